/*
 * Asks for a number on an eight-mark dial. onEnter draws number_, shows it plus one on the label,
 * and gives DialGame the arm with the angle that number stands at. rightSetting then speaks the
 * same number as the label.
 */
#include "sets/cooking/Orvi_Game14.h"

#include "engine/ActionEase.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Sprite.h"
#include "sets/cooking/Orvi_Games.h"
#include "sets/cooking/Orvi_Utilities.h"
#include "shell/SpokenNames.h"

namespace {

// The arm points up at rotation 0, the mark of 1, and turns clockwise.
const Dial kArm(90, -Dial::kDegreesPerRadian);

// Eight marks share the 360 degrees. The mark of 1 is at 0, so a number n lies at 45 * (n - 1).
constexpr int kStep = 45;
const engine::Vec2 kTimerAt{576, 250};
constexpr float kTimerScale = 0.8f;
const engine::Vec2 kNumberAt{576, 510};
constexpr float kNumberSize = 80;
const engine::Color3B kNumberColour{255, 100, 0};
constexpr float kPulseScale = 1.1f;
constexpr float kSpinAfter = 0.3f;
constexpr float kSpinSeconds = 1.5f;
// Two whole turns, so an undisturbed spin ends where it began, on the mark of 1.
constexpr float kSpinDegrees = 720;
constexpr float kSpinEase = 2;

}  // namespace

Orvi_Game14* Orvi_Game14::create() { return engine::makeAutoreleased<Orvi_Game14>(); }

Orvi_Game14::Orvi_Game14() : DialGame(Orvi_Games::frame(), "qgame14.mp3", kArm) {}

void Orvi_Game14::onEnter() {
    DialGame::onEnter();
    engine::Sprite* timer = engine::Sprite::createWithSpriteFrameName("timer.png");
    timer->setPosition(kTimerAt);
    timer->setScale(kTimerScale);
    addChild(timer, 0);

    // 1 to 7, shown as 2 to 8. The 1 is left out because the arm already rests on it.
    number_ = Orvi_Games::draw(kDraws) + 1;
    label_ = addNumber(std::to_string(number_ + 1),
                       {Orvi_Utilities::localFont(), kNumberSize, kNumberAt, kNumberColour, kPulseScale});

    engine::Sprite* arm = engine::Sprite::createWithSpriteFrameName("timer-arm.png");
    // The middle of the arm's lower edge is its pivot, so it turns about the timer's centre and
    // not about its own.
    arm->setAnchorPoint(engine::Vec2(0.5f, 0));
    arm->setScale(kTimerScale);
    arm->setPosition(kTimerAt);
    addChild(arm, 0);
    arm->runAction(engine::Sequence::create(
        engine::DelayTime::create(kSpinAfter),
        engine::EaseOut::create(engine::RotateBy::create(kSpinSeconds, kSpinDegrees), kSpinEase)));
    // With number_ 3 the label reads 4 and the angle is 135 degrees.
    setHand(arm, kStep * number_);

    addFrame({"Set the timer on this number.", "set_the_timer", ""});
}

void Orvi_Game14::rightSetting() { engine::AudioEngine::shared().playEffect(SpokenNames::number(number_ + 1)); }
