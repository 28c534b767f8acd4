/*
 * Asks which of two different numbers is higher or lower. The constructor fixes the kind of
 * question, draws the numbers and makes the two cards; onEnter and startGameSound then put that
 * same question in writing and speech. Each card carries its number as its tag, and the handlers
 * and the dots read the number from there. A tap goes through answers_ to rightAnswer or
 * wrongAnswer, which speak the number and schedule the overlay's reaction.
 */
#include "sets/numbers/games/Sulo_Game_Bigger_Smaller.h"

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

struct Range {
    int low, high;
};
constexpr Range kNormal{1, 9};
constexpr Range kAdvanced{11, 30};

void click() { engine::AudioEngine::shared().playEffect("click.mp3"); }

}  // namespace

engine::Scene* Sulo_Game_Bigger_Smaller::scene() { return sceneOf<Sulo_Game_Bigger_Smaller, Sulo_Game>(); }

Sulo_Game_Bigger_Smaller* Sulo_Game_Bigger_Smaller::create() {
    return engine::makeAutoreleased<Sulo_Game_Bigger_Smaller>();
}

Sulo_Game_Bigger_Smaller::Sulo_Game_Bigger_Smaller()
    : OverlayGame(SetId::Numbers, kGameId),
      higher_(AlternatingChoice::take(kKindKey)),
      answers_(
          this, [this](engine::MenuItem* card) { wrongAnswer(card); },
          [this](engine::MenuItem* card, const TapAnswers::Find&) { rightAnswer(card); }) {
    const Range range = NumbersDifficulty::isAdvanced() ? kAdvanced : kNormal;
    // The + 1 lets the upper end come up: at Normal a random 26 gives 26 % 9 + 1 = 9. The two
    // numbers must differ, since a tie would leave no true answer and yet mark card b as right.
    const std::vector<int> drawn = DrawAgain::distinct(
        2, [&] { return static_cast<int>(engine::Random::arc4random() % (range.high - range.low + 1)) + range.low; },
        range.low, range.high, "Sulo_Game_Bigger_Smaller numbers");
    const int a = drawn[0], b = drawn[1];
    // With the numbers distinct, !aIsRight is exactly card b's answer: for 3 and 7 when lower is
    // asked, a is right and b is wrong.
    const bool aIsRight = higher_ ? a > b : a < b;

    const engine::Size& size = visibleSize();
    const engine::Vec2 middle(size.width / 2, size.height / 2);
    MenuItemSpriteScale* cardA =
        answers_.button(Sulo_Utilities::append("sq", a, ".png"), a, middle - engine::Vec2(kCardFromMiddle, 0));
    MenuItemSpriteScale* cardB =
        answers_.button(Sulo_Utilities::append("sq", b, ".png"), b, middle + engine::Vec2(kCardFromMiddle, 0));
    answers_.addTogether({{cardA, aIsRight}, {cardB, !aIsRight}});
    if (NumbersDifficulty::isNormal()) {
        addDots(cardA);
        addDots(cardB);
    }
}

// The dots become a child of the card, so their position is in the card's own coordinates and they
// move and scale with it.
void Sulo_Game_Bigger_Smaller::addDots(engine::MenuItem* card) const {
    engine::Sprite* dots = engine::Sprite::create(Sulo_Utilities::append("dot", card->getTag(), ".png"));
    dots->setPosition(card->getContentSize().width / 2, kDotsHeight);
    card->addChild(dots);
}

void Sulo_Game_Bigger_Smaller::onEnter() {
    OverlayGame::onEnter();
    if (GameOverlay* overlay = getOverlay()) {
        if (higher_)
            overlay->setGameQuestion("Do you know which number is higher?", "which_number_higher");
        else
            overlay->setGameQuestion("Do you know which number is lower?", "which_number_lower");
    }
}

void Sulo_Game_Bigger_Smaller::startGameSound(float) {
    if (higher_)
        NumbersWords::say("game8-1.mp3", "which_higher.mp3");
    else
        NumbersWords::say("game8-2.mp3", "which_lower.mp3");
}

void Sulo_Game_Bigger_Smaller::rightAnswer(engine::MenuItem* card) {
    NumbersWords::sayNumber(card->getTag());
    scheduleOnOverlay(&GameOverlay::rightAnswer, kReactionDelay);
    if (GameOverlay* overlay = getOverlay()) {
        overlay->particle(card->getPosition());
        overlay->preFinalAnswer();
    }
    // The winning card keeps its size while the other shrinks away.
    answers_.shrinkOthers(card, kShrinkSeconds);
    click();
}

void Sulo_Game_Bigger_Smaller::wrongAnswer(engine::MenuItem* card) {
    NumbersWords::sayNumber(card->getTag());
    scheduleOnOverlay(&GameOverlay::wrongAnswer, kReactionDelay);
    click();
}
