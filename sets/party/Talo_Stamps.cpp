/*
 * Supplies the party set's side of the flying gift reward, while the base class runs the flights
 * and catches. The constructor hands the base a shared board and a filled profile. onEnter then
 * lays the backdrop and the board, speaks the cue, starts the launches and adds the caption. The
 * three overrides give a gift its picture, a catch its record, and the play chain its next step.
 */
#include "sets/party/Talo_Stamps.h"

#include "engine/MenuItem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/letters/Vesk_Stamp.h"
#include "sets/party/Talo_MainMenu.h"
#include "sets/party/Talo_Utilities.h"
#include "shell/FrameAnimations.h"
#include "shell/InnerLayer.h"
#include "shell/StickerBoard.h"

namespace {

const engine::Color3B kCaptionColour(255, 0, 133);
constexpr float kCaptionBelowTop = 45;
constexpr float kBackgroundScale = 1.35f;
const engine::Vec2 kBackgroundAt(0, -50);
const engine::Rect kStickerBounds(40, 40, 1240 - 40, 600 - 40);

}  // namespace

engine::Scene* Talo_Stamps::scene() { return InnerLayer::sceneAtCorner(create()); }

Talo_Stamps* Talo_Stamps::create() { return engine::makeAutoreleased<Talo_Stamps>(); }

StickerBoard& Talo_Stamps::board() { return StickerBoard::of<Talo_Stamps>(); }

FlyingGiftReward::Profile Talo_Stamps::makeProfile() {
    Profile profile;
    profile.stickersAreFrames = false;
    profile.stickerKinds = kStickers;
    profile.stickerAbovePrize = true;
    profile.stickerBounds = kStickerBounds;
    profile.catchSounds = {"stickercatch.mp3"};
    return profile;
}

// board() and makeProfile() are static, so calling them before the base is built touches no
// unfinished member of this object.
Talo_Stamps::Talo_Stamps() : FlyingGiftReward(board(), makeProfile()) {}

void Talo_Stamps::onEnter() {
    FlyingGiftReward::onEnter();
    FrameAnimations::add("wings", {"wing-1.png", "wing-2.png"}, 0.2f);
    addBackdropFromCorner("bg.png", kBackgroundScale, kBackgroundAt);
    drawBoard();

    speakCue("reward.mp3", "catch_flying_b.mp3");
    startLaunching();
    addCatchGiftCaption(kCaptionColour, kCaptionBelowTop * Talo_Utilities::getScaleNeededForInnerLayer());
}

engine::MenuItem* Talo_Stamps::makeGift() {
    // The remainder runs from 0 to 3, so the picture number is 1 to 4: a draw of 10 leaves 2 and
    // picks picture 3.
    const int picture = static_cast<int>(engine::Random::arc4random() % kGiftPictures) + 1;
    const std::string file = Talo_Utilities::append("gift-big", picture, ".png");
    // A node can have one parent only, so the normal and the pressed state need a sprite each,
    // even with the same file.
    return engine::MenuItemSprite::create(engine::Sprite::create(file), engine::Sprite::create(file));
}

StickerRecord* Talo_Stamps::makeRecord(const engine::Vec2& point, int number) {
    return Vesk_Stamp::stampWithPosition(point, number);
}

void Talo_Stamps::continueChain() { Talo_MainMenu::gameRandom(); }
