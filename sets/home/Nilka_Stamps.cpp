/*
 * Supplies the home set's part of the flying gift reward: its profile, the eggs, the sticker
 * records and the scene that follows. The base class is given the board and the profile on
 * construction and calls back through the overrides. The board is shared through a static
 * accessor, so it outlives any single reward scene. onEnter sets the screen up first and starts
 * the launching last.
 */
#include "sets/home/Nilka_Stamps.h"

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/KeyValueStore.h"
#include "engine/MenuItem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/home/Nilka_GameLayer.h"
#include "sets/home/Nilka_Stamp.h"
#include "sets/home/Nilka_Utilities.h"
#include "shell/InnerLayer.h"
#include "shell/StickerBoard.h"

namespace {

const engine::Color3B kTitleColour(204, 0, 153);
// Inside the design area by a sticker's half.
const engine::Rect kStickerBounds(40, 40, 1112 - 40, 600 - 40);

}  // namespace

engine::Scene* Nilka_Stamps::scene() {
    return InnerLayer::centredScene(create(), Nilka_Utilities::getScaleNeededForInnerLayer(),
                                    Nilka_Utilities::getLayerPositionForInnerLayer());
}

Nilka_Stamps* Nilka_Stamps::create() { return engine::makeAutoreleased<Nilka_Stamps>(); }

// The class itself is the key, so each call made here reaches the same board.
StickerBoard& Nilka_Stamps::board() { return StickerBoard::of<Nilka_Stamps>(); }

FlyingGiftReward::Profile Nilka_Stamps::makeProfile() {
    Profile profile;
    profile.flight.path = PrizeFlight::Path::Level;
    profile.landingSound = "boing.mp3";
    profile.stickerBounds = kStickerBounds;
    profile.catchSounds = {"stickercatch.mp3", "reward.mp3"};
    return profile;
}

// Both arguments come from static functions, as no member can be used before the base class is
// constructed.
Nilka_Stamps::Nilka_Stamps() : FlyingGiftReward(board(), makeProfile()) { warmUpBurst(); }

void Nilka_Stamps::onEnter() {
    FlyingGiftReward::onEnter();
    addBackdrop("bg.png");
    const bool english = engine::KeyValueStore::shared().getBool("EN");
    addTitleUnderTop(english ? "Touch your surprise egg!" : Nilka_Utilities::localizedString("touch_surprise_Egg"),
                     !english, kTitleColour);
    // Shows the stickers caught earlier before the first egg is launched.
    drawBoard();
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    // Loaded ahead so that the first landing or catch need not wait for its sound.
    for (const char* sound : {"applause.mp3", "boing.mp3", "stickercatch.mp3"}) audio.preloadEffect(sound);
    audio.playEffect(Nilka_Utilities::localizedSound("sticker.mp3"));
    startLaunching();
}

// The egg's look and its number are drawn separately, so the picture gives no hint of the sticker.
// A random 7 gives 7 % 5 + 1 = 3 and the frame "segg3.png", while the tag is a second draw from 1
// to 25.
engine::MenuItem* Nilka_Stamps::makeGift() {
    const int picture = static_cast<int>(engine::Random::arc4random() % kEggPictures) + 1;
    const std::string frame = Nilka_Utilities::append("segg", picture, ".png");
    // Both states of the item show the same frame, each through a sprite of its own.
    engine::MenuItemSprite* egg = engine::MenuItemSprite::create(engine::Sprite::createWithSpriteFrameName(frame),
                                                                  engine::Sprite::createWithSpriteFrameName(frame));
    egg->setTag(static_cast<int>(engine::Random::arc4random() % kStickers) + 1);
    return egg;
}

// Gives the base class this set's own record type.
StickerRecord* Nilka_Stamps::makeRecord(const engine::Vec2& point, int number) {
    return Nilka_Stamp::stampWithPosition(point, number);
}

void Nilka_Stamps::continueChain() { engine::Director::shared().replaceScene(Nilka_GameLayer::scene()); }
