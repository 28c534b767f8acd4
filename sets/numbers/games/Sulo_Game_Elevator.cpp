/*
 * Asks the child to press the floor button that matches a drawn target. The constructor places the
 * elevator with its robot, draws target_ and builds a two-column panel of numbers that includes
 * it; the question, in text and in speech, names the same target_. Button taps pass through
 * buttons_ to wrongAnswer, which corrects and leaves the panel as it is, or to rightAnswer, which
 * shrinks the other buttons and sends the elevator up or down by a whole screen height.
 */
#include "sets/numbers/games/Sulo_Game_Elevator.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/MenuItem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/numbers/NumbersDifficulty.h"
#include "sets/numbers/NumbersPrompt.h"
#include "sets/numbers/NumbersWords.h"
#include "sets/numbers/Sulo_Game.h"
#include "sets/numbers/Sulo_Utilities.h"
#include "shell/MenuItemSpriteScale.h"

namespace {

using engine::Vec2;

const Vec2 kElevatorFromMiddle(-90, -50);
constexpr float kRobotFloor = 12;
// The panel's top right button, from the elevator's position.
const Vec2 kPanelFromElevator(275, 178);
constexpr float kPanelStep = 90;
// Buttons 0 to 4 are the lower floors: the elevator goes down from them.
constexpr int kLowestUpper = 5;

const NumbersPrompt& prompt() {
    // Each wait has to suit the length of that language's own phrase, since finishGameSound speaks
    // the number as a separate clip.
    static const LanguageDelays delays({{"jp", 2.3f},
                                        {"fr", 2.9f},
                                        {"ge", 2.7f},
                                        {"tc", 2.4f},
                                        {"sc", 2.3f},
                                        {"ko", 1.1f},
                                        {"sp", 3.4f},
                                        {"ru", 3.5f},
                                        {"fa", 3.2f},
                                        {"bp", 3.1f},
                                        {"ar", 3.95f}},
                                       0);
    static const NumbersPrompt p{"game4.mp3", Sulo_Game_Elevator::kEnglishNumberDelay, "help_robot.mp3", delays};
    return p;
}

// Where button i stands: two columns, the numbers rising row by row, left before right.
Vec2 buttonPlace(int i, const Vec2& panel) {
    // Row 0 is the bottom one. Button 0 lands at (-90, -360) from the panel point; button 9, in
    // row 4 and column 1, lands on the point itself.
    const int row = i / 2, column = i % 2;
    return panel + Vec2(kPanelStep * (column - 1), -kPanelStep * (4 - row));
}

void click() { engine::AudioEngine::shared().playEffect("click.mp3"); }

}  // namespace

engine::Scene* Sulo_Game_Elevator::scene() { return sceneOf<Sulo_Game_Elevator, Sulo_Game>(); }

Sulo_Game_Elevator* Sulo_Game_Elevator::create() { return engine::makeAutoreleased<Sulo_Game_Elevator>(); }

Sulo_Game_Elevator::Sulo_Game_Elevator()
    : OverlayGame(SetId::Numbers, kGameId),
      buttons_(
          this, [this](engine::MenuItem* button) { wrongAnswer(button); },
          [this](engine::MenuItem* button, const TapAnswers::Find&) { rightAnswer(button); }),
      question_(this) {
    using namespace engine;
    const bool upperTens = (Random::arc4random() & 1) != 0;
    const bool advanced = NumbersDifficulty::isAdvanced();

    const Size& size = visibleSize();
    elevator_ = Sprite::create("elevator.png");
    elevator_->setPosition(Vec2(size.width / 2, size.height / 2) + kElevatorFromMiddle);
    addChild(elevator_);
    // The low two bits give 0 to 3, so the picture is robot1.png to robot4.png.
    robot_ = Sprite::create(Sulo_Utilities::append("robot", static_cast<int>(Random::arc4random() & 3) + 1, ".png"));
    // With the anchor at the bottom middle, the position sets where the robot's lower edge stands.
    // It is in the elevator's coordinates, and as its child the robot rides along when the
    // elevator leaves.
    robot_->setAnchorPoint(Vec2(0.5f, 0));
    robot_->setPosition(elevator_->getContentSize().width / 2, kRobotFloor);
    elevator_->addChild(robot_);

    const int base = advanced ? (upperTens ? 21 : 11) : 1;
    // The target is one of nine numbers from base on, so 1 to 9, 11 to 19 or 21 to 29.
    target_ = static_cast<int>(Random::arc4random() % 9) + base;

    // Recovers the panel's first number from the target: 24 gives 21, which puts the right button
    // at index 3.
    const int first = target_ > 20 ? 21 : target_ > 10 ? 11 : 1;
    const Vec2 panel = elevator_->getPosition() + kPanelFromElevator;
    for (int i = 0; i < kFloors; ++i) {
        const int n = first + i;
        MenuItemSpriteScale* button =
            buttons_.button(Sulo_Utilities::append("ci", n, ".png"), n, buttonPlace(i, panel));
        button->setScale(kButtonScale);
        buttons_.add(button, n == target_);
    }
}

void Sulo_Game_Elevator::onEnter() {
    OverlayGame::onEnter();
    takeTouches();
    if (GameOverlay* overlay = getOverlay())
        overlay->setGameQuestion2("Can you help this robot go to level " + Sulo_Utilities::toString(target_) + "?",
                                  NumbersWords::textWithNumber("help_robot_level_x", target_));
}

bool Sulo_Game_Elevator::touchBegan(engine::Touch*) { return true; }

void Sulo_Game_Elevator::startGameSound(float) { prompt().ask(question_, [this] { finishGameSound(0); }); }

void Sulo_Game_Elevator::finishGameSound(float) { NumbersWords::sayNumber(target_); }

void Sulo_Game_Elevator::rightAnswer(engine::MenuItem* button) {
    using namespace engine;
    GameOverlay* overlay = getOverlay();
    if (overlay) overlay->particle(button->getPosition());
    AudioEngine::shared().playEffect("magic.mp3");
    click();
    scheduleOnOverlay(&GameOverlay::rightAnswer, kReactionDelay);
    NumbersWords::sayNumber(button->getTag());
    buttons_.shrinkOthers(button, kShrinkSeconds);

    const std::vector<MenuItem*> panel = buttons_.items();
    // The direction depends on the button's place in the panel, not its number: 24 at index 3 goes
    // down, 26 at index 5 goes up. This needs items() to keep the order of adding, and to keep the
    // buttons that shrinkOthers has just been told to shrink.
    const auto index = std::find(panel.begin(), panel.end(), button) - panel.begin();
    const float away = index < kLowestUpper ? -visibleSize().height : visibleSize().height;
    elevator_->runAction(MoveBy::create(kLeaveSeconds, Vec2(0, away)));
    if (overlay) overlay->preFinalAnswer();
}

void Sulo_Game_Elevator::wrongAnswer(engine::MenuItem* button) {
    NumbersWords::sayNumber(button->getTag());
    click();
    scheduleOnOverlay(&GameOverlay::wrongAnswer, kReactionDelay);
}
