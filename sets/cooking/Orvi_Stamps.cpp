/*
 * Fills in the cooking set's parts of the flying sticker reward that FlyingGiftReward runs. The
 * constructor hands the base a board and a flight profile, onEnter() lays the scene and then
 * starts the launches, and the protected overrides supply a sticker to fly, the record of a catch
 * and the scene that follows.
 */
#include "sets/cooking/Orvi_Stamps.h"

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/KeyValueStore.h"
#include "engine/MenuItem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/cooking/Orvi_GameLayer.h"
#include "sets/cooking/Orvi_Stamp.h"
#include "sets/cooking/Orvi_Utilities.h"
#include "shell/InnerLayer.h"
#include "shell/StickerBoard.h"

namespace {

constexpr float kFlightEndWidths = 1.1f;

}  // namespace

engine::Scene* Orvi_Stamps::scene() {
    return InnerLayer::centredScene(create(), Orvi_Utilities::getScaleNeededForInnerLayer(),
                                    Orvi_Utilities::getLayerPositionForInnerLayer());
}

Orvi_Stamps* Orvi_Stamps::create() { return engine::makeAutoreleased<Orvi_Stamps>(); }

StickerBoard& Orvi_Stamps::board() { return StickerBoard::of<Orvi_Stamps>(); }

FlyingGiftReward::Profile Orvi_Stamps::makeProfile() {
    Profile profile;
    profile.flight.endWidthFactor = kFlightEndWidths;
    profile.flight.endBeyond = 0;
    profile.wingFrame = "wings1.png";
    profile.catchSounds = {"stickercatch.mp3", "reward.mp3", "magic.mp3"};
    return profile;
}

// Both base arguments come from static functions, because no member of this object exists yet
// while they are evaluated.
Orvi_Stamps::Orvi_Stamps() : FlyingGiftReward(board(), makeProfile()) { warmUpBurst(); }

void Orvi_Stamps::onEnter() {
    FlyingGiftReward::onEnter();
    addBackdrop("bg.png");
    addBackdrop("reward-overlay.png");
    drawBoard();
    const bool english = engine::KeyValueStore::shared().getBool("EN");
    addTitleUnderTop(english ? "Catch your flying sticker!" : Orvi_Utilities::localizedString("catch_flying_sticker"),
                     !english, engine::Color3B::white());
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    for (const char* sound : {"applause.mp3", "stickercatch.mp3"}) audio.preloadEffect(sound);
    audio.playEffect(Orvi_Utilities::localizedSound("sticker.mp3"));
    // Launching comes last, once the backdrops, the board's stickers and the title are in place
    // and the catch sound has been preloaded.
    startLaunching();
}

engine::MenuItem* Orvi_Stamps::makeGift() {
    // The remainder is 0 to 24, so the number runs from 1 to 25: a draw of 49 leaves 24 and gives
    // "rw25.png".
    const int number = static_cast<int>(engine::Random::arc4random() % kStickers) + 1;
    const std::string frame = Orvi_Utilities::append("rw", number, ".png");
    // Normal and selected state use the same frame but need a sprite each; the sticker looks no
    // different while pressed.
    engine::MenuItemSprite* sticker = engine::MenuItemSprite::create(
        engine::Sprite::createWithSpriteFrameName(frame), engine::Sprite::createWithSpriteFrameName(frame));
    sticker->setTag(number);
    return sticker;
}

StickerRecord* Orvi_Stamps::makeRecord(const engine::Vec2& point, int number) {
    return Orvi_Stamp::stampWithPosition(point, number);
}

void Orvi_Stamps::continueChain() { engine::Director::shared().replaceScene(Orvi_GameLayer::scene()); }
