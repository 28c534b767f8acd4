/*
 * Runs a round in which a finger turns a hand to a target angle. A touch turns the hand through
 * pointAt while it moves, and its release snaps the hand and compares the stop with the target.
 * turning_ keeps a second finger out, and finished_ closes the round after the right setting.
 * Until setHand has been given a hand, touches are refused.
 */
#include "shell/DialGame.h"

#include "engine/ActionsComposite.h"
#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "shell/GameHost.h"

DialGame::DialGame(const GameFrameProfile& frame, std::string question, const Dial& dial)
    : GameFrame(frame, std::move(question)), dial_(dial) {}

void DialGame::onEnter() {
    GameFrame::onEnter();
    finished_ = false;
    takeTouches();
}

engine::Label* DialGame::addNumber(const std::string& text, const DialNumber& look) {
    engine::Label* number = engine::Label::create(text, look.font, look.size);
    number->setPosition(look.at);
    number->setColor(look.colour);
    addChild(number, 0);
    // One pulse takes 1 s: 0.5 s up to pulseScale and 0.5 s back to scale 1.
    number->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(kPulseSeconds, look.pulseScale), engine::ScaleTo::create(kPulseSeconds, 1))));
    return number;
}

void DialGame::setHand(engine::Sprite* hand, int targetAngle) {
    hand_ = hand;
    targetAngle_ = targetAngle;
}

// The hand's own position is the centre of the turn, so p has to be in the same coordinates.
void DialGame::pointAt(const engine::Vec2& p) { hand_->setRotation(dial_.towards(hand_->getPosition(), p)); }

bool DialGame::touchBegan(engine::Touch* touch) {
    if (finished_ || turning_ || !hand_) return false;
    // The opening spin would turn the hand away from the finger.
    hand_->stopAllActions();
    pointAt(designPoint(touch));
    turning_ = true;
    return true;
}

void DialGame::touchMoved(engine::Touch* touch) {
    if (!finished_) pointAt(designPoint(touch));
}

void DialGame::touchEnded(engine::Touch*) {
    if (finished_) return;
    turning_ = false;
    const int snapped = Dial::snappedTo45(hand_->getRotation());
    hand_->setRotation(static_cast<float>(snapped));
    engine::AudioEngine::shared().playEffect("pop.mp3");
    GameHost* game = host();
    // The comparison is exact and snapped is a multiple of 45 from 0 to 315, so a target of 360 or
    // 50 could never be met.
    if (snapped != targetAngle_) {
        if (game) game->wrongAnswer(1);
        return;
    }
    // Set before the calls below, so a touch that arrives while they run is refused.
    finished_ = true;
    rightSetting();
    if (game) {
        game->rightAnswer(1);
        game->particle(hand_);
    }
    finishGame();
}

void DialGame::touchCancelled(engine::Touch* touch) { touchEnded(touch); }
