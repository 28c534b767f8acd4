/*
 * Draws two different weights and two different animals, builds a tappable scale for each pair,
 * and marks the scale that fits the question as the answer. Which question is asked is settled
 * once, in the constructor, and read again for the overlay's text and the spoken prompt, so all
 * three agree. Taps go through the answers object, which calls the right or the wrong handler.
 * Those handlers drive the overlay when there is one and play the click either way.
 */
#include "sets/numbers/games/Sulo_Game_Which_Heavier.h"

#include <vector>

#include "engine/AudioEngine.h"
#include "engine/MenuItem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/numbers/NumbersDifficulty.h"
#include "sets/numbers/NumbersWords.h"
#include "sets/numbers/Sulo_Game.h"
#include "sets/numbers/Sulo_Utilities.h"
#include "shell/AlternatingChoice.h"
#include "shell/DrawAgain.h"
#include "shell/MenuItemSpriteScale.h"

namespace {

using engine::Vec2;

struct Range {
    int low, high;
};
constexpr Range kNormal{1, 10};
constexpr Range kAdvanced{11, 30};

// The animal stands a little off the scale's middle, towards the other scale.
constexpr float kAnimalOffMiddle = 9;
constexpr float kAnimalFloor = 30;
const Vec2 kPoundSign(270, 425);
constexpr float kWeightBelowTop = 6;

void click() { engine::AudioEngine::shared().playEffect("click.mp3"); }

}  // namespace

engine::Scene* Sulo_Game_Which_Heavier::scene() { return sceneOf<Sulo_Game_Which_Heavier, Sulo_Game>(); }

Sulo_Game_Which_Heavier* Sulo_Game_Which_Heavier::create() {
    return engine::makeAutoreleased<Sulo_Game_Which_Heavier>();
}

Sulo_Game_Which_Heavier::Sulo_Game_Which_Heavier()
    : OverlayGame(SetId::Numbers, kGameId),
      heavier_(AlternatingChoice::take(kKindKey)),
      scales_(
          this, [this](engine::MenuItem* scale) { wrongAnswer(scale); },
          [this](engine::MenuItem* scale, const TapAnswers::Find&) { rightAnswer(scale); }) {
    using engine::Random;
    const Range range = NumbersDifficulty::isAdvanced() ? kAdvanced : kNormal;
    // The weights must differ, or neither scale would be the heavier one. The remainder runs over
    // high - low + 1 values: at Advanced that is 20, so 0 to 19 becomes 11 to 30.
    const std::vector<int> weights = DrawAgain::distinct(
        2, [&] { return static_cast<int>(Random::arc4random() % (range.high - range.low + 1)) + range.low; },
        range.low, range.high, "Sulo_Game_Which_Heavier weights");
    // The mask gives 0 to 3 and the added one makes it 1 to 4, which matches kAnimals only as long
    // as that stays 4.
    const std::vector<int> animals = DrawAgain::distinct(
        2, [] { return static_cast<int>(Random::arc4random() & 3) + 1; }, 1, kAnimals,
        "Sulo_Game_Which_Heavier animals");

    const bool leftHeavier = weights[0] > weights[1];
    MenuItemSpriteScale* left = addScale(weights[0], animals[0], leftHeavier, false);
    MenuItemSpriteScale* right = addScale(weights[1], animals[1], !leftHeavier, true);
    // The left scale is right when being heavier and being asked for the heavier agree. With
    // weights 4 and 7 leftHeavier is false, so left wins only if the lighter is asked; the other
    // scale gets the opposite, leaving exactly one answer.
    const bool leftIsRight = heavier_ == leftHeavier;
    scales_.add(left, leftIsRight);
    scales_.add(right, !leftIsRight);
}

MenuItemSpriteScale* Sulo_Game_Which_Heavier::addScale(int weight, int animal, bool heavier, bool onTheRight) {
    using engine::Sprite;
    const engine::Size& size = visibleSize();
    // Mirrors the layout: -1 puts the left scale left of the middle, and subtracting the same sign
    // below moves its animal to the right.
    const float side = onTheRight ? 1 : -1;
    MenuItemSpriteScale* scale = scales_.button(
        "scale.png", weight, Vec2(size.width / 2 + side * kScaleFromMiddle, size.height / 2 - kScalesBelowMiddle));
    const engine::Size& body = scale->getContentSize();

    Sprite* beast = Sprite::create(Sulo_Utilities::append("an", animal, ".png"));
    beast->setAnchorPoint(Vec2(0.5f, 0));
    beast->setScale(heavier ? kHeavierScale : kLighterScale);
    beast->setPosition(body.width / 2 - side * kAnimalOffMiddle, kAnimalFloor);
    beast->setFlipX(onTheRight);
    scale->addChild(beast);

    Sprite* pound = Sprite::create("pound.png");
    pound->setPosition(kPoundSign);
    scale->addChild(pound);

    Sprite* sign = Sprite::create(Sulo_Utilities::append("ci", weight, ".png"));
    // Half the sign's height is taken off so that signs of different heights still have their top
    // edge 6 below the scale's top.
    sign->setPosition(body.width / 2, body.height - sign->getContentSize().height / 2 - kWeightBelowTop);
    scale->addChild(sign);
    return scale;
}

void Sulo_Game_Which_Heavier::onEnter() {
    OverlayGame::onEnter();
    if (GameOverlay* overlay = getOverlay()) {
        if (heavier_)
            overlay->setGameQuestion("Do you know which animal is heavier?", "which_animal_heavier");
        else
            overlay->setGameQuestion("Do you know which animal is lighter?", "which_animal_lighter");
    }
}

void Sulo_Game_Which_Heavier::startGameSound(float) {
    if (heavier_)
        NumbersWords::say("game25-1.mp3", "which_heavier.mp3");
    else
        NumbersWords::say("game25-2.mp3", "which_lighter.mp3");
}

void Sulo_Game_Which_Heavier::rightAnswer(engine::MenuItem* scale) {
    GameOverlay* overlay = getOverlay();
    if (overlay) {
        overlay->particle(scale->getPosition());
        overlay->rightAnswer();
    }
    click();
    if (overlay) overlay->preFinalAnswer();
}

void Sulo_Game_Which_Heavier::wrongAnswer(engine::MenuItem*) {
    if (GameOverlay* overlay = getOverlay()) overlay->wrongAnswer();
    click();
}
