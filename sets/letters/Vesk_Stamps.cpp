/*
 * Fills in the shared flying-gift reward for the letters set. makeProfile() gives the base class
 * its wing picture, sticker count and catch sound, onEnter() puts up the backdrop and the board
 * before the gifts start, and the overrides supply the gift's picture, the sticker record and the
 * next game.
 */
#include "sets/letters/Vesk_Stamps.h"

#include "engine/MenuItem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/letters/LettersPlayChain.h"
#include "sets/letters/Vesk_Stamp.h"
#include "shell/FrameAnimations.h"
#include "shell/InnerLayer.h"
#include "shell/StickerBoard.h"
#include "shell/Vesk_Utilities.h"

namespace {

constexpr float kOverlayScale = 1.3f;
constexpr float kTitleBelowTop = 45;

}  // namespace

engine::Scene* Vesk_Stamps::scene() { return InnerLayer::sceneAtCorner(create()); }

Vesk_Stamps* Vesk_Stamps::create() { return engine::makeAutoreleased<Vesk_Stamps>(); }

StickerBoard& Vesk_Stamps::board() { return StickerBoard::of<Vesk_Stamps>(); }

FlyingGiftReward::Profile Vesk_Stamps::makeProfile() {
    Profile profile;
    profile.wingFrame = "wing-1.png";
    profile.stickersAreFrames = false;
    profile.stickerKinds = kStickers;
    profile.catchSounds = {"reward.mp3"};
    return profile;
}

Vesk_Stamps::Vesk_Stamps() : FlyingGiftReward(board(), makeProfile()) {}

void Vesk_Stamps::onEnter() {
    FlyingGiftReward::onEnter();
    // Registered before startLaunching(), so the wing animation can be found by name once gifts
    // fly.
    FrameAnimations::add("wings", {"wing-1.png", "wing-2.png"}, 0.2f);

    addBackdropFromCorner("reward-overlay-universal.png", kOverlayScale, engine::Vec2(0, 0));
    drawBoard();

    speakCue("gift.mp3", "catch_gift.mp3");
    startLaunching();
    addCatchGiftCaption(engine::Color3B::white(), kTitleBelowTop);
}

engine::MenuItem* Vesk_Stamps::makeGift() {
    // The remainder runs from 0 to 5, and the added 1 turns it into picture numbers 1 to 6.
    const int picture = static_cast<int>(engine::Random::arc4random() % kGiftPictures) + 1;
    const std::string file = Vesk_Utilities::append("giftbox", picture, ".png");
    // Each of the item's two states needs a sprite of its own, as a node has one parent at most.
    return engine::MenuItemSprite::create(engine::Sprite::create(file), engine::Sprite::create(file));
}

StickerRecord* Vesk_Stamps::makeRecord(const engine::Vec2& point, int number) {
    return Vesk_Stamp::stampWithPosition(point, number);
}

void Vesk_Stamps::continueChain() { LettersPlayChain::randomGame(); }
