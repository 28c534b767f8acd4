/*
 * Lets three cars drive at fixed, different speeds and judges taps on them. The constructor makes
 * all the random choices, gives each car its wheels and its endless drive, and starts the engine
 * loop. After that, onEnter and startGameSound put the question already chosen in faster_ into
 * writing and speech. Taps come back through the two callbacks handed to cars_, and the right one
 * ends the driving and puts a still, larger copy of the car in its place.
 */
#include "sets/numbers/games/Sulo_Game_Faster_Slower.h"

#include <vector>

#include "engine/ActionsComposite.h"
#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/MenuItem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/numbers/NumbersWords.h"
#include "sets/numbers/Sulo_Game.h"
#include "sets/numbers/Sulo_Utilities.h"
#include "shell/AlternatingChoice.h"
#include "shell/DrawAgain.h"
#include "shell/FreeSlots.h"
#include "shell/MenuItemSpriteScale.h"
#include "shell/OwnedLoop.h"

uint32_t Sulo_Game_Faster_Slower::engineSound = engine::AudioEngine::kInvalidId;

namespace {

using engine::Vec2;

// The lanes from the top, below the window's top edge.
const float kLanesBelowTop[Sulo_Game_Faster_Slower::kCars] = {150, 275, 400};
// The slowest car, the middle one and the fastest: the seconds of one crossing and of one turn
// of a wheel.
struct Speed {
    float crossing;
    float wheelTurn;
};
// The order matters: the constructor takes the first entry as the answer to the slowest question
// and the last as the answer to the fastest. Each crossing takes half as long as the one before.
const Speed kSpeeds[Sulo_Game_Faster_Slower::kCars] = {{16, 1.5f}, {8, 1}, {4, 0.5f}};
// The wheels from the car's bottom corners.
constexpr float kWheelIn = 25;
constexpr float kWheelUp = 10;

void click() { engine::AudioEngine::shared().playEffect("click.mp3"); }

// Two wheels on the car's picture; turning ones take the given seconds a turn.
void addWheels(engine::Node* car, float turnSeconds = 0) {
    // The wheels are placed in the car's own coordinates and become its children, so they move,
    // mirror and scale with it.
    const float width = car->getContentSize().width;
    for (const float x : {kWheelIn, width - kWheelIn}) {
        engine::Sprite* wheel = engine::Sprite::create("wheel.png");
        wheel->setPosition(x, kWheelUp);
        // At 0 seconds no turning is started, which is how the big car gets its still wheels.
        if (turnSeconds > 0) wheel->runAction(engine::RepeatForever::create(engine::RotateBy::create(turnSeconds, 360)));
        car->addChild(wheel);
    }
}

// Across the screen and back for ever, turning round at each end.
engine::Action* driving(float crossing, float width) {
    using namespace engine;
    // Keeps the same margin at both ends: on a screen 1000 wide the span is 840, so a car runs
    // between x 80 and x 920.
    const float span = width - 2 * Sulo_Game_Faster_Slower::kLaneStart;
    const float turn = Sulo_Game_Faster_Slower::kTurnSeconds;
    // The two moves cancel out, so each round starts where the last one did. ScaleTo sets an
    // absolute scale, so the car has to be at scale 1 for the mirroring to leave its size alone.
    return RepeatForever::create(Sequence::create(MoveBy::create(crossing, Vec2(span, 0)), ScaleTo::create(turn, -1, 1),
                                                  MoveBy::create(crossing, Vec2(-span, 0)), ScaleTo::create(turn, 1, 1)));
}

}  // namespace

engine::Scene* Sulo_Game_Faster_Slower::scene() { return sceneOf<Sulo_Game_Faster_Slower, Sulo_Game>(); }

Sulo_Game_Faster_Slower* Sulo_Game_Faster_Slower::create() {
    return engine::makeAutoreleased<Sulo_Game_Faster_Slower>();
}

Sulo_Game_Faster_Slower::Sulo_Game_Faster_Slower()
    : OverlayGame(SetId::Numbers, kGameId),
      faster_(AlternatingChoice::take(kKindKey)),
      cars_(
          this, [this](engine::MenuItem* car) { wrongAnswer(car); },
          [this](engine::MenuItem* car, const TapAnswers::Find&) { rightAnswer(car); }) {
    using engine::Random;
    // The remainder plus 1 gives 1 to 6, the same range as the bounds passed after it.
    const std::vector<int> pictures = DrawAgain::distinct(
        kCars, [] { return static_cast<int>(Random::arc4random() % kPictures) + 1; }, 1, kPictures,
        "Sulo_Game_Faster_Slower pictures");
    // The lane is drawn apart from the speed, so a car's height on the screen does not give the
    // answer away.
    FreeSlots lanes(kCars);
    const engine::Size& size = visibleSize();
    for (int i = 0; i < kCars; ++i) {
        const int picture = pictures[static_cast<size_t>(i)];
        const std::string file = Sulo_Utilities::append("car", picture, ".png");
        const int lane = lanes.take([] { return static_cast<int>(Random::arc4random() % kCars); },
                                    "Sulo_Game_Faster_Slower lanes");
        // The picture number goes in as the tag, from which rightAnswer later rebuilds the file
        // name. Heights count up from the bottom, hence the subtraction.
        MenuItemSpriteScale* car =
            cars_.button(file, picture, Vec2(kLaneStart, size.height - kLanesBelowTop[lane]));
        cars_.add(car, faster_ ? i == kCars - 1 : i == 0);
        addWheels(car, kSpeeds[i].wheelTurn);
        car->runAction(driving(kSpeeds[i].crossing, size.width));
    }
    engine_ = OwnedLoop::create(engineSound);
    addChild(engine_);
    engine_->start("car.mp3");
}

void Sulo_Game_Faster_Slower::onEnter() {
    OverlayGame::onEnter();
    if (GameOverlay* overlay = getOverlay()) {
        if (faster_)
            overlay->setGameQuestion("Can you touch the fastest car?", "touch_fastest_car");
        else
            overlay->setGameQuestion("Can you touch the slowest car?", "touch_slowest_car");
    }
}

void Sulo_Game_Faster_Slower::startGameSound(float) {
    if (faster_)
        NumbersWords::say("game26-1.mp3", "fastest_car.mp3");
    else
        NumbersWords::say("game26-2.mp3", "slowest_car.mp3");
}

// The cars are hidden and not removed, so the tapped one can still be asked for its tag
// afterwards. Without an overlay the picture and the click still come, but nothing is reported.
void Sulo_Game_Faster_Slower::rightAnswer(engine::MenuItem* car) {
    GameOverlay* overlay = getOverlay();
    if (overlay) overlay->rightAnswer();
    engine_->stop();
    for (engine::MenuItem* each : cars_.items()) {
        each->stopAllActions();
        each->setVisible(false);
    }
    const engine::Size& size = visibleSize();
    bigCar_ = engine::Sprite::create(Sulo_Utilities::append("car", car->getTag(), ".png"));
    bigCar_->setPosition(size.width / 2, size.height / 2);
    addWheels(bigCar_);
    bigCar_->setScale(kBigScale);
    addChild(bigCar_);
    if (overlay) overlay->particle(bigCar_->getPosition());
    click();
    if (overlay) overlay->preFinalAnswer();
}

void Sulo_Game_Faster_Slower::wrongAnswer(engine::MenuItem*) {
    click();
    if (GameOverlay* overlay = getOverlay()) overlay->wrongAnswer();
}
