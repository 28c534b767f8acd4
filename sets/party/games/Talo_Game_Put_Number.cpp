/*
 * Asks for the one candle whose number matches a robot's age and takes it when it is dropped on
 * the cake. Age and slot are drawn while the members are initialised, and the constructor then
 * fills the other places with different numbers and adds cake and robot. dropped() sends a candle
 * either home with a correction or onto the cake, where rightAnswer() gives the praise and
 * schedules playSong(). The written and the spoken question both take the age from age_, which is
 * also what a candle's tag is compared with.
 */
#include "sets/party/games/Talo_Game_Put_Number.h"

#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/party/PartySong.h"
#include "sets/party/Talo_Game.h"
#include "sets/party/Talo_Utilities.h"
#include "shell/DrawAgain.h"
#include "shell/UnlikeLast.h"

namespace {

constexpr int kYoungest = 2;
constexpr int kOldest = 9;
constexpr int kRobots = 4;
constexpr float kRowFromMiddle = 300;
constexpr float kCandleStep = 180;
constexpr float kCandlesBelowTop = 190;
constexpr float kCakeRightOfMiddle = 175;
constexpr float kCakeAboveBottom = 25;
constexpr float kRobotLeftOfMiddle = 200;
constexpr float kRobotAboveCake = 25;
// Offset from the cake's position to the place where the right candle comes to rest.
const engine::Vec2 kOnTheCake(0, 230);
constexpr float kAgeAfterQuestion = 1.9f;
constexpr float kLastPartAfterAge = 1.7f;

void play(const std::string& sound) { engine::AudioEngine::shared().playEffect(sound); }

// Both ends are included: 9 - 2 + 1 gives eight values, 0 to 7, which become 2 to 9. The
// constructor uses the same draw for the other candles.
int drawAge() { return engine::Random::arc4randomBelow(kOldest - kYoungest + 1) + kYoungest; }

// Never the slot of the last play, kept across restarts.
int drawSlot() {
    return UnlikeLast::draw(
        Talo_Game_Put_Number::kSlotKey, [] { return engine::Random::arc4randomBelow(Talo_Game_Put_Number::kCandles); },
        0, Talo_Game_Put_Number::kCandles - 1, "Talo_Game_Put_Number slot");
}

// A language the table lacks waits its most common delay.
const LanguageDelays& requestDelays() {
    static const LanguageDelays delays({{"jp", 2.85f},
                                        {"fr", 1.7f},
                                        {"ge", 3.8f},
                                        {"tc", 2.1f},
                                        {"sc", 2.5f},
                                        {"ko", 2.5f},
                                        {"sp", 2.3f},
                                        {"ru", 2.4f},
                                        {"fa", 2.9f},
                                        {"bp", 2.3f},
                                        {"ar", 2.5f}},
                                       2.5f);
    return delays;
}

}  // namespace

engine::Scene* Talo_Game_Put_Number::scene() { return sceneOf<Talo_Game_Put_Number, Talo_Game>(); }

Talo_Game_Put_Number* Talo_Game_Put_Number::create() { return engine::makeAutoreleased<Talo_Game_Put_Number>(); }

Talo_Game_Put_Number::Talo_Game_Put_Number()
    : DragPieces(SetId::Party, kGameId, {}), age_(drawAge()), slot_(drawSlot()), question_(this) {
    // Three different numbers, none equal to the age, so that a single candle is right.
    std::vector<int> numbers = DrawAgain::distinct(
        kCandles - 1, &drawAge, [this](int n) { return n != age_; }, kYoungest, kOldest,
        "Talo_Game_Put_Number numbers");
    // Later numbers move one place to the right. With age 5, slot 2 and the numbers 3, 8, 6 the
    // row becomes 3, 8, 5, 6. Slot 3 inserts at the end, which is still a valid position.
    numbers.insert(numbers.begin() + slot_, age_);

    const float x0 = visibleSize().width / 2 - kRowFromMiddle;
    for (int i = 0; i < kCandles; ++i) {
        const int number = numbers[static_cast<size_t>(i)];
        // The number is handed over along with the picture and is what dropped() reads back as the
        // candle's tag. The four places lie at -300, -120, 60 and 240 from the middle.
        addPiece(Talo_Utilities::append("candle-", number, ".png"),
                 engine::Vec2(x0 + kCandleStep * static_cast<float>(i), visibleSize().height - kCandlesBelowTop),
                 number);
    }
    cake_ = engine::Sprite::create("cake.png");
    cake_->setScale(kCakeScale);
    cake_->setPosition(visibleSize().width / 2 + kCakeRightOfMiddle,
                       cake_->getContentSize().height / 2 + kCakeAboveBottom);
    addChild(cake_);
    // The robot's picture, 1 to 4, is drawn independently of the age and gives no hint of the
    // answer.
    robot_ = engine::Random::arc4randomBelow(kRobots) + 1;
    engine::Sprite* robot = engine::Sprite::create(Talo_Utilities::append("robot-", robot_, ".png"));
    robot->setScale(kRobotScale);
    robot->setPosition(visibleSize().width / 2 - kRobotLeftOfMiddle, cake_->getPositionY() + kRobotAboveCake);
    addChild(robot);
}

void Talo_Game_Put_Number::onEnter() {
    DragPieces::onEnter();
    // The localized text is joined from two entries: a sentence chosen by the age, such as
    // this_robot_5, and the request, which is the same for each age.
    if (GameOverlay* overlay = getOverlay())
        overlay->setGameQuestion2(Talo_Utilities::append("This robot is ", age_, " years old. Put the candle on the cake!"),
                                  Talo_Utilities::localizedString(Talo_Utilities::append("this_robot_", age_, "")) +
                                      " " + Talo_Utilities::localizedString("put_candles_cake"));
}

void Talo_Game_Put_Number::startGameSound(float) {
    if (Talo_Utilities::isEng()) {
        question_.ask("game10-part1.mp3", {SpokenQuestion::saying(kAgeAfterQuestion, Talo_Utilities::append("", age_, "yo.mp3")),
                                           SpokenQuestion::saying(kLastPartAfterAge, "game10-part3.mp3")});
        return;
    }
    const std::string request = Talo_Utilities::localizedSound("put_candle_cake.mp3");
    // The order differs from English: the age is spoken first and the request is the delayed part.
    // The request is captured by copy so that it outlives this call.
    question_.askIn(Talo_Utilities::languageString(),
                    Talo_Utilities::localizedSound(Talo_Utilities::append("robot_", age_, ".mp3")), requestDelays(),
                    [request] { play(request); }, SpokenQuestion::NoRow::Fallback);
}

void Talo_Game_Put_Number::dropped(DragPiece* candle, const engine::Vec2&) {
    // Both conditions are needed. A wrong number on the cake and the right one dropped elsewhere
    // both end in the correction below.
    if (candle->getTag() == age_ && overlaps(*candle, *cake_)) {
        takeOut(candle);
        // Has to happen before rightAnswer(), which places the particles at the candle's position.
        candle->setPosition(cake_->getPosition() + kOnTheCake);
        rightAnswer(candle);
        close();
        // The right candle is left out by pointer, as it would otherwise shrink away from the cake
        // with the rest.
        for (const engine::RefPtr<DragPiece>& other : pieces())
            if (other.get() != candle) other->runAction(engine::ScaleTo::create(kVanishSeconds, 0));
    } else {
        glideHome(candle);
        if (GameOverlay* overlay = getOverlay()) overlay->wrongAnswer();
    }
    play("click.mp3");
}

void Talo_Game_Put_Number::rightAnswer(DragPiece* candle) {
    play("magic.mp3");
    if (GameOverlay* overlay = getOverlay()) {
        overlay->particle(candle->getPosition());
        overlay->rightAnswer();
    }
    // Scheduled outside the overlay check, so the song step follows one second later in either
    // case.
    scheduleOnce(&Talo_Game_Put_Number::playSong, kSongAfter);
}

// Asks for the overlay anew when the delay is over instead of keeping a pointer from the time of
// the drop.
void Talo_Game_Put_Number::playSong(float) { PartySong::sing(getOverlay(), PartySong::Kids::Jump); }
