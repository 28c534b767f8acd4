/*
 * Runs a reward screen where prizes fly past until the child taps one and gets a sticker.
 * startLaunching starts a timer on spawnStamp, which builds a prize with makeGift, gives it a menu
 * of its own and sends it off through fly. tappedGift stops the timer, places the sticker, records
 * it on board_ and schedules goBack, which continues the chain. profile_ chooses the pictures,
 * wings, sounds and sticker place, and landingSoundId_ lets a tap silence the latest landing.
 */
#include "shell/FlyingGiftReward.h"

#include <algorithm>
#include <utility>

#include "engine/ActionsComposite.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsInterval.h"
#include "engine/Animate.h"
#include "engine/AnimationCache.h"
#include "engine/AudioEngine.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "shell/InnerLayer.h"
#include "shell/LabelFit.h"
#include "shell/ServicesCommon.h"
#include "shell/StickerBoard.h"
#include "shell/Vesk_Utilities.h"

using engine::Vec2;

namespace {

// The y of 320 is half of kDesignHeight, so the two have to change together.
const Vec2 kDesignCentre(576, 320);
constexpr float kBackdropScale = 1.4f;
constexpr float kDesignHeight = 640;
constexpr float kTitleBelowTop = 43;
constexpr float kTitleWidth = 830;
constexpr float kTitleSize = 40;
constexpr float kFarAway = 10000;
constexpr float kCaptionWidth = 750;
constexpr float kCaptionSize = 40;

// The burst removes itself from its parent when it finishes, so callers add it and keep no
// pointer.
engine::ParticleSystem* burstAt(const Vec2& at) {
    engine::ParticleSystem* burst = engine::ParticleSystem::create("big_explosion.plist");
    burst->setPosition(at);
    burst->setAutoRemoveOnFinish(true);
    return burst;
}

}  // namespace

// The board is held by reference and has to outlive this layer.
FlyingGiftReward::FlyingGiftReward(StickerBoard& board, Profile profile)
    : board_(board), profile_(std::move(profile)) {}

void FlyingGiftReward::startLaunching() {
    // The timer first fires after a full interval, so this direct call sends the first prize at
    // once; spawnStamp ignores its argument.
    spawnStamp(0);
    schedule(&FlyingGiftReward::spawnStamp, kLaunchInterval);
}

// Stickers redrawn by drawBoard and the one just caught both come from here, so a number has the
// same picture in both.
engine::Node* FlyingGiftReward::makeSticker(int number) const {
    const std::string picture = ServicesCommon::append("rw", number, ".png");
    return profile_.stickersAreFrames ? engine::Sprite::createWithSpriteFrameName(picture)
                                      : engine::Sprite::create(picture);
}

void FlyingGiftReward::drawBoard() {
    board_.drawOn(this, [this](int number) { return makeSticker(number); }, kStickerZ);
}

void FlyingGiftReward::addBackdrop(const std::string& file, int z) {
    engine::Sprite* backdrop = engine::Sprite::create(file);
    backdrop->setPosition(kDesignCentre);
    backdrop->setScale(kBackdropScale);
    addChild(backdrop, z);
}

void FlyingGiftReward::addBackdropFromCorner(const std::string& file, float scale, const Vec2& at) {
    engine::Sprite* backdrop = engine::Sprite::create(file);
    backdrop->setScale(scale);
    // With the anchor in the lower left corner, at is where that corner goes and the scale spreads
    // the picture up and to the right.
    backdrop->setAnchorPoint(Vec2(0, 0));
    backdrop->setPosition(at);
    addChild(backdrop);
}

void FlyingGiftReward::addTitleUnderTop(const std::string& text, bool shrink, const engine::Color3B& colour) {
    engine::Label* title = engine::Label::create(text, "GROBOLDpro.ttf", kTitleSize);
    title->setColor(colour);
    // Dividing the layer's y by its scale gives the offset in the layer's own units: at y -64 and
    // scale 0.8 the title stands at 640 + 80 - 43 = 677. It is worked out once, so the layer has
    // to be placed and scaled first.
    title->setPosition(kDesignCentre.x, kDesignHeight - getPositionY() / getScale() - kTitleBelowTop);
    if (shrink) LabelFit::shrinkToWidth(title, kTitleWidth);
    addChild(title, kTitleZ);
}

void FlyingGiftReward::addCatchGiftCaption(const engine::Color3B& colour, float belowTop) {
    const bool english = Vesk_Utilities::isEng();
    const std::string text = english ? "Catch your flying gift!" : Vesk_Utilities::localizedString("catch_flying_gift");
    engine::Label* caption = engine::Label::create(text, Vesk_Utilities::localFont(), kCaptionSize);
    caption->setColor(colour);
    // Only a translation is shrunk; the English caption keeps its full size.
    if (!english) LabelFit::shrinkToWidth(caption, kCaptionWidth);
    const engine::Size visible = InnerLayer::visibleArea();
    caption->setPosition(visible.width / 2, visible.height - belowTop);
    addChild(caption);
}

void FlyingGiftReward::speakCue(const std::string& english, const std::string& translated) {
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    if (ServicesCommon::isEng()) {
        audio.preloadEffect(english);
        audio.playEffect(english);
    } else {
        audio.playEffect(ServicesCommon::localizedSound(translated));
    }
}

// This burst plays 10000 units away, out of sight, so when it is called before a tap the particle
// file has already been read once.
void FlyingGiftReward::warmUpBurst() { addChild(burstAt(Vec2(kFarAway, kFarAway)), 0); }

void FlyingGiftReward::spawnStamp(float) {
    const engine::Size visible = InnerLayer::visibleArea();
    engine::log("SIZE : X : %f", visible.width);
    engine::MenuItem* gift = makeGift();
    gift->setTarget(this, &FlyingGiftReward::tappedGift);
    fly(gift, visible);
    if (!profile_.wingFrame.empty()) {
        engine::Sprite* wings = engine::Sprite::createWithSpriteFrameName(profile_.wingFrame);
        // A child's position counts from the prize's lower left corner, so half the content size
        // is the middle; z -1 puts the wings behind the prize. The "wings" animation has to be in
        // the cache by now.
        wings->setPosition(gift->getContentSize().width / 2, gift->getContentSize().height / 2);
        gift->addChild(wings, -1);
        wings->runAction(engine::RepeatForever::create(
            engine::Animate::create(engine::AnimationCache::shared().getAnimation("wings"))));
    }
    // One menu per prize: fly and tappedGift remove a prize by removing its parent, which would
    // take other prizes along if they shared a menu.
    engine::Menu* menu = engine::Menu::create({gift});
    // With the menu at the origin, a prize's position is also its place in this layer, which
    // stickerPlace relies on.
    menu->setPosition(0, 0);
    addChild(menu, kGiftZ);
}

void FlyingGiftReward::fly(engine::MenuItem* gift, const engine::Size& visible) {
    const PrizeFlight::Course course = profile_.flight.draw(visible);
    gift->setPosition(course.start);
    engine::FiniteTimeAction* flight = engine::JumpTo::create(kFlightSeconds, course.end, course.height, course.hops);
    if (!profile_.landingSound.empty()) {
        // One landing per hop, spread evenly: with 4 hops, land runs after each quarter of the
        // flight. hops divides here, so it has to be at least 1.
        auto* landings = engine::Repeat::create(
            engine::Sequence::create({engine::DelayTime::create(kFlightSeconds / static_cast<float>(course.hops)),
                                      engine::CallFunc::create([this] { land(); })}),
            static_cast<unsigned>(course.hops));
        flight = engine::Spawn::create({flight, landings});
    }
    // Landed, it waits beyond the edge while the next ones fly, then goes with its menu.
    const float waitLanded = kLandedPrizesKept * kLaunchInterval;
    gift->runAction(engine::Sequence::create({flight, engine::DelayTime::create(waitLanded),
                                              engine::CallFuncN::create([](engine::Node* prize) {
                                                  if (engine::Node* menu = prize->getParent()) menu->removeFromParent();
                                              })}));
}

// Each landing overwrites the ID, so with several prizes in the air it belongs to whichever landed
// last.
void FlyingGiftReward::land() { landingSoundId_ = engine::AudioEngine::shared().playEffect(profile_.landingSound); }

int FlyingGiftReward::stickerNumber(const engine::MenuItem* gift) const {
    // 6 kinds give a random number from 1 to 6. Without kinds the prize's tag is the sticker
    // number, so makeGift has to set it.
    if (profile_.stickerKinds > 0) return engine::Random::arc4randomBelow(profile_.stickerKinds) + 1;
    return gift->getTag();
}

Vec2 FlyingGiftReward::stickerPlace(const engine::MenuItem* gift, const engine::Node* sticker) const {
    Vec2 caughtAt = gift->getPosition();
    // A sticker 80 high for a prize 100 high caught at y 300 goes to 300 + 80 - 50 = 330.
    if (profile_.stickerAbovePrize)
        caughtAt.y += sticker->getContentSize().height - gift->getContentSize().height / 2;
    if (!profile_.stickerBounds) return caughtAt;
    const engine::Rect& bounds = *profile_.stickerBounds;
    // Limiting comes after raising, so a raised sticker is held in too: with bounds that end at y
    // 320, a place at 330 becomes 320.
    const Vec2 at(std::max(bounds.minX(), std::min(caughtAt.x, bounds.maxX())),
                  std::max(bounds.minY(), std::min(caughtAt.y, bounds.maxY())));
    engine::log("STAMP : %f, %f", at.x, at.y);
    return at;
}

void FlyingGiftReward::tappedGift(engine::Ref* sender) {
    auto* gift = dynamic_cast<engine::MenuItem*>(sender);
    if (!gift) {
        engine::log("FlyingGiftReward: the tapped prize is not a menu item");
        return;
    }
    // Only new launches stop. Prizes already in the air can still be tapped, and each gives a
    // sticker of its own.
    unschedule(&FlyingGiftReward::spawnStamp);
    const int number = stickerNumber(gift);
    engine::Node* sticker = makeSticker(number);
    const Vec2 at = stickerPlace(gift, sticker);
    sticker->setPosition(at);
    addChild(sticker, kStickerZ);
    board_.add(makeRecord(at, number));

    engine::AudioEngine& audio = engine::AudioEngine::shared();
    audio.playEffect("applause.mp3");
    // A second catch during the wait leaves the first timer running, so the chain goes on
    // kSecondsToNextGame after the first catch.
    if (!isScheduled(&FlyingGiftReward::goBack)) scheduleOnce(&FlyingGiftReward::goBack, kSecondsToNextGame);

    // Stopping the actions ends this prize's remaining landing sounds. Removing the menu may then
    // free the prize, so its number and place are read above and nothing below uses it.
    gift->stopAllActions();
    if (engine::Node* menu = gift->getParent()) menu->removeFromParent();
    if (!profile_.landingSound.empty()) audio.stopEffect(landingSoundId_);

    addChild(burstAt(at));
    for (const std::string& sound : profile_.catchSounds) audio.playEffect(sound);
}

void FlyingGiftReward::goBack(float) { continueChain(); }
