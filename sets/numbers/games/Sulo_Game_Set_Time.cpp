/*
 * Asks for a full hour and lets the child turn a clock hand to it. A touch becomes an angle in
 * angleOf, the hand follows that angle while the finger moves, and on release hourAt turns it into
 * an hour for chooseHour. A right hour sets finished_, which shuts out further touches, and
 * schedules endGame; that starts the alarm and the shaking, and stopAlarm ends both. alarm_ holds
 * the id of the ringing sound and is kInvalidId when none rings.
 */
#include "sets/numbers/games/Sulo_Game_Set_Time.h"

#include "engine/AudioEngine.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/numbers/NumbersPrompt.h"
#include "sets/numbers/NumbersWords.h"
#include "sets/numbers/Sulo_Game.h"
#include "sets/numbers/Sulo_Utilities.h"
#include "shell/Dial.h"
#include "shell/DrawAgain.h"
#include "shell/Wiggle.h"

namespace {

constexpr int kHours = 12;
// Twelve sectors of 30 degrees fill the circle; changing one of the two constants means changing
// the other and the table.
constexpr float kSector = 30;

// Sector k runs from 30k − 15 to 30k + 15 degrees, 3 o'clock first, going counter-clockwise.
const Sulo_Game_Set_Time::Hour kSectors[kHours] = {
    {3, 0},     {2, -30},   {1, -60},   {12, -90},  {11, -120}, {10, -150},
    {9, -180},  {8, -210},  {7, -240},  {6, -270},  {5, -300},  {4, -330},
};

// The finger's angle counter-clockwise from 3 o'clock; the hand turns clockwise to follow it.
const Dial kClock(0, Dial::kClockDegreesPerRadian);

constexpr Wiggle::Style kShake{Sulo_Game_Set_Time::kRingingTilt, 0.1f};

// Made once and shared by later games; the game's own question and follow-up are passed in with
// each ask.
const NumbersPrompt& prompt() {
    static const LanguageDelays delays({{"jp", 1.2f},
                                        {"fr", 1.7f},
                                        {"ge", 1.8f},
                                        {"tc", 1.6f},
                                        {"sc", 1.6f},
                                        {"ko", 1.1f},
                                        {"sp", 1.8f},
                                        {"ru", 2.4f},
                                        {"fa", 2.7f},
                                        {"bp", 2.6f},
                                        {"ar", 1.52f}},
                                       0);
    static const NumbersPrompt p{"game24-part1.mp3", Sulo_Game_Set_Time::kEnglishHourDelay, "set_alarm.mp3", delays};
    return p;
}

}  // namespace

// Adding half a sector makes the whole division round to the nearest hour: 80 gives 95 / 30,
// sector 3, which is 12 o'clock. The remainder closes the circle: 350 gives 365 / 30 = 12, which
// becomes sector 0, 3 o'clock again.
const Sulo_Game_Set_Time::Hour& Sulo_Game_Set_Time::hourAt(float degrees) {
    const int sector = static_cast<int>((Dial::wrapped(degrees) + kSector / 2) / kSector) % kHours;
    return kSectors[sector];
}

engine::Scene* Sulo_Game_Set_Time::scene() { return sceneOf<Sulo_Game_Set_Time, Sulo_Game>(); }

Sulo_Game_Set_Time* Sulo_Game_Set_Time::create() { return engine::makeAutoreleased<Sulo_Game_Set_Time>(); }

Sulo_Game_Set_Time::Sulo_Game_Set_Time()
    : OverlayGame(SetId::Numbers, kGameId), question_(this) {
    // kRestingHour is drawn again, so the child is not asked for it.
    asked_ = DrawAgain::until([] { return static_cast<int>(engine::Random::arc4random() % kHours) + 1; },
                              [](int hour) { return hour != kRestingHour; }, 1, kHours, "Sulo_Game_Set_Time hour");

    const engine::Size& size = visibleSize();
    const engine::Vec2 centre(size.width / 2, size.height / 2 - kBodyBelowMiddle);
    body_ = engine::Sprite::create("clocka.png");
    hand_ = engine::Sprite::create("clockb.png");
    front_ = engine::Sprite::create("clcokc.png");
    // All three share one centre. They are added from back to front, which puts the hand between
    // the body and the front.
    for (engine::Sprite* piece : {body_, hand_, front_}) {
        piece->setPosition(centre);
        addChild(piece);
    }
}

void Sulo_Game_Set_Time::onEnter() {
    OverlayGame::onEnter();
    takeTouches();
    if (GameOverlay* overlay = getOverlay()) {
        // The hour's own phrase, looked up under a key such as 7_oclock, replaces the XXXX in the
        // translated sentence.
        const std::string local = Sulo_Utilities::replaceStringWithStringFromString(
            "XXXX", Sulo_Utilities::localizedString(Sulo_Utilities::toString(asked_) + "_oclock"),
            Sulo_Utilities::localizedString("set_alarm_for_x"));
        overlay->setGameQuestion2(
            "Can you set the alarm clock for " + Sulo_Utilities::toString(asked_) + " o'clock?", local);
    }
}

void Sulo_Game_Set_Time::onExit() {
    // Leaving while the alarm rings silences it here, without relying on the timer set in endGame.
    if (alarm_ != engine::AudioEngine::kInvalidId) stopAlarm(0);
    OverlayGame::onExit();
}

void Sulo_Game_Set_Time::startGameSound(float) { prompt().ask(question_, [this] { finishGameSound(0); }); }

void Sulo_Game_Set_Time::finishGameSound(float) { NumbersWords::say(Sulo_Utilities::append("", asked_, "oclock.mp3")); }

// Measured from the clock's centre and wrapped, so it can go straight to hourAt.
float Sulo_Game_Set_Time::angleOf(const engine::Touch* touch) const {
    return Dial::wrapped(kClock.towards(body_->getPosition(), touchPoint(touch)));
}

bool Sulo_Game_Set_Time::touchBegan(engine::Touch* touch) {
    if (finished_) return false;
    // Rotation counts clockwise and the angle counter-clockwise, hence the minus. A touch straight
    // above the centre is at 90 and turns the hand to -90, the table's value for 12.
    hand_->setRotation(-angleOf(touch));
    return true;
}

void Sulo_Game_Set_Time::touchMoved(engine::Touch* touch) {
    if (!finished_) hand_->setRotation(-angleOf(touch));
}

void Sulo_Game_Set_Time::touchEnded(engine::Touch* touch) {
    if (!finished_) chooseHour(hourAt(angleOf(touch)));
}

// A cancelled touch chooses no hour, and the hand stays where the finger left it.
void Sulo_Game_Set_Time::touchCancelled(engine::Touch*) {}

void Sulo_Game_Set_Time::chooseHour(const Hour& chosen) {
    // Snaps the hand to the exact hour: a release at 100 degrees still falls in the sector of 12,
    // so the hand goes from -100 to -90.
    hand_->setRotation(chosen.rotation);
    engine::AudioEngine::shared().playEffect("click.mp3");
    NumbersWords::say(Sulo_Utilities::append("a", chosen.hour, "clock.mp3"),
                      Sulo_Utilities::append("", chosen.hour, "oclock.mp3"));
    // The chosen hour has been said either way. After a wrong one finished_ stays false, so the
    // child can try again.
    if (chosen.hour != asked_) {
        scheduleOnOverlay(&GameOverlay::wrongAnswer, kReactionDelay);
        return;
    }
    finished_ = true;
    scheduleOnOverlay(&GameOverlay::rightAnswer, kReactionDelay);
    scheduleOnce(&Sulo_Game_Set_Time::endGame, kRingAfter);
}

void Sulo_Game_Set_Time::endGame(float) {
    // The id is kept because stopAlarm needs it to stop this very sound.
    alarm_ = engine::AudioEngine::shared().playEffect("alarmclock.mp3");
    scheduleOnce(&Sulo_Game_Set_Time::stopAlarm, kRingSeconds);
    Wiggle::start(body_, kShake);
    Wiggle::swing(front_, kShake);
    Wiggle::swing(hand_, kShake);
    if (GameOverlay* overlay = getOverlay()) {
        overlay->preFinalAnswer();
        overlay->particle(body_->getPosition());
    }
}

// Runs from the timer or from onExit. Only the body is turned back to 0; doing that to the hand
// would move it to 3 o'clock. Clearing the id last tells onExit that nothing is ringing any more.
void Sulo_Game_Set_Time::stopAlarm(float) {
    for (engine::Sprite* piece : {body_, hand_, front_}) piece->stopAllActions();
    body_->setRotation(0);
    engine::AudioEngine::shared().stopEffect(alarm_);
    alarm_ = engine::AudioEngine::kInvalidId;
}
