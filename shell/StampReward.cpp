/*
 * Runs a reward screen on which a stamp is dragged and dropped to print a sticker. A drag goes
 * through touchBegan() and touchMoved(), and touchEnded() then picks print() or miss() by the
 * subclass's printsAt(). print() puts the sticker on the screen and its record on the shared
 * board, and its action sequence ends in continueChain(); miss() ends in stampBack(), which starts
 * the pulse again. addStamp() has to come before touches are taken, since the handlers use stamp_
 * and designSpace_ without a check.
 */
#include "shell/StampReward.h"

#include <utility>

#include "engine/ActionsComposite.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "shell/ServicesCommon.h"
#include "shell/StickerBoard.h"
#include "shell/StickerRecord.h"

namespace {
constexpr int kPulseTag = 0x5354;  // so a new pulse replaces one still running
constexpr float kFarAway = 10000;
}  // namespace

StampReward::StampReward(StickerBoard& board, Settings settings) : board_(board), settings_(std::move(settings)) {}

void StampReward::addStamp(engine::Sprite* stamp, engine::Node* parent, const engine::Node* designSpace) {
    stamp_ = stamp;
    designSpace_ = designSpace;
    stamp_->setPosition(settings_.home);
    parent->addChild(stamp_, kStampZ);
    pulse();
}

// Both a fresh print and a redrawn board come through here, so a recorded number gives the same
// picture and size again.
engine::Sprite* StampReward::makeSticker(int number) {
    engine::Sprite* sticker = engine::Sprite::createWithSpriteFrameName(ServicesCommon::append("st", number, ".png"));
    sticker->setScale(kStickerScale);
    return sticker;
}

void StampReward::drawBoard(engine::Node* parent) const { board_.drawOn(parent, &StampReward::makeSticker, kStickerZ); }

void StampReward::startTakingTouches() {
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

void StampReward::warmUpSparkle(engine::Node* parent) {
    engine::ParticleSystem* warmUp = engine::ParticleSystem::create("star.plist");
    warmUp->setPosition(kFarAway, kFarAway);
    warmUp->setAutoRemoveOnFinish(true);
    parent->addChild(warmUp, kSparkleZ);
}

engine::Vec2 StampReward::designPoint(const engine::Touch* touch) const {
    // With the design space at (100, 0) and scale 2, a touch at (300, 50) becomes (100, 25).
    const float s = designSpace_->getScale();
    return (touch->getLocation() - designSpace_->getPosition()) / s;
}

void StampReward::pulse() {
    stamp_->stopActionByTag(kPulseTag);
    auto* swing = engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(kPulseHalf, kPulseScale), engine::ScaleTo::create(kPulseHalf, 1)));
    swing->setTag(kPulseTag);
    stamp_->runAction(swing);
}

void StampReward::showPicture(const std::string& picture) {
    if (settings_.picturesAreFrames)
        stamp_->setSpriteFrame(engine::SpriteFrameCache::shared().spriteFrameByName(picture));
    else
        stamp_->setTexture(engine::TextureCache::shared().addImage(picture));
}

bool StampReward::touchBegan(engine::Touch* touch) {
    const engine::Vec2 p = designPoint(touch);
    touchStart_ = p;
    engine::log("TOUCH : %f, %f", p.x, p.y);
    // A pulse stopped midway leaves the stamp at the scale it had reached, up to 1.2, and the box
    // tested below has that size. stampBack() sets the scale to 1 again.
    stamp_->stopAllActions();
    if (dragging_) return false;
    if (!stamp_->getBoundingBox().containsPoint(p)) {
        engine::log("RETURN FALSE");
        return false;
    }
    engine::log("RETURN TRUE");
    dragging_ = true;
    lastTouch_ = p;
    return true;
}

void StampReward::touchMoved(engine::Touch* touch) {
    const engine::Vec2 p = designPoint(touch);
    // Moving by the difference keeps the stamp's offset from the finger, so it does not jump to
    // centre itself under the touch.
    stamp_->setPosition(stamp_->getPosition() + (p - lastTouch_));
    lastTouch_ = p;
}

void StampReward::touchEnded(engine::Touch* touch) {
    const engine::Vec2 p = designPoint(touch);
    if (printsAt(p, touch->getLocation()))
        print();
    else
        miss(p);
    dragging_ = false;
}

void StampReward::touchCancelled(engine::Touch* touch) {
    miss(designPoint(touch));
    dragging_ = false;
}

void StampReward::print() {
    showPicture(settings_.printingPicture);
    // The remainder is 0 to 18, so the number is 7 to 25.
    const int number = static_cast<int>(engine::Random::arc4random() % kStickerKinds) + kFirstSticker;
    engine::Sprite* sticker = makeSticker(number);
    sticker->setPosition(stamp_->getPosition());
    engine::Node* parent = stamp_->getParent();
    // One below the stamp, so the stamp covers the new sticker until it moves away.
    parent->addChild(sticker, stamp_->getZOrder() - 1);
    // Touches must be off while the sequence below runs: touchBegan() stops every action of the
    // stamp, which would drop the sequence and with it the call that goes on with the chain.
    setTouchEnabled(false);

    // The resting picture returns at 0.3 s, the stamp is home at 1.3 s and the chain goes on at
    // 4.3 s.
    stamp_->runAction(engine::Sequence::create(
        engine::DelayTime::create(kPrintPause), engine::CallFunc::create([this] { goBackCorner(); }),
        engine::MoveTo::create(kHomeSeconds, settings_.home), engine::DelayTime::create(kPauseBeforeChain),
        engine::CallFunc::create([this] { goBackMenu(); })));
    engine::ParticleSystem* stars = engine::ParticleSystem::create("star.plist");
    stars->setPosition(stamp_->getPosition());
    stars->setAutoRemoveOnFinish(true);
    parent->addChild(stars, kSparkleZ);
    // The record takes the sticker's position, not the lift point, so a redrawn sticker lies where
    // it was printed, cut to whole units.
    board_.add(makeRecord(sticker->getPosition(), number));
    engine::AudioEngine::shared().playEffect("stamp-fx.mp3");
    scheduleOnce(&StampReward::applause, kApplauseDelay);
}

void StampReward::miss(const engine::Vec2& point) {
    // With a tapDistance of 10, a touch lifted 10 units from its start still counts as a tap, and
    // one lifted 11 units away glides home.
    if (settings_.tapDistance < 0 || touchStart_.distance(point) > settings_.tapDistance) {
        stamp_->runAction(engine::Sequence::create(engine::MoveTo::create(kHomeSeconds, settings_.home),
                                                   engine::CallFunc::create([this] { stampBack(); })));
        return;
    }
    stamp_->setPosition(settings_.home);
    stampBack();
}

void StampReward::goBackCorner() { showPicture(settings_.restingPicture); }

void StampReward::stampBack() {
    stamp_->setScale(1);
    pulse();
}

void StampReward::applause(float) { engine::AudioEngine::shared().playEffect("applause.mp3"); }

void StampReward::goBackMenu() { continueChain(); }
