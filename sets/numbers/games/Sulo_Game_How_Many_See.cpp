/*
 * Fills a grid with two kinds of shape, offers three numbers, and after the right one counts the
 * asked shapes aloud. The constructor draws the shapes and numbers, works out the cells, and only
 * then places shapes and buttons, which need those values. placeShapes also fills uncounted_, the
 * list that countShapes later empties tick by tick. A right tap only starts that count; the
 * closing steps come from countEnded when no asked shape is left.
 */
#include "sets/numbers/games/Sulo_Game_How_Many_See.h"

#include <string>

#include "engine/ActionsComposite.h"
#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/MenuItem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/numbers/NumbersShapes.h"
#include "sets/numbers/NumbersWords.h"
#include "sets/numbers/Sulo_Game.h"
#include "sets/numbers/Sulo_Utilities.h"
#include "shell/DrawAgain.h"
#include "shell/FreeSlots.h"
#include "shell/LanguageDelays.h"
#include "shell/MenuItemSpriteScale.h"

namespace {

// The grid from the visible area's middle: the left column and the top row.
constexpr float kFirstColumn = -147;
// Heights grow upwards, so lower rows are reached by subtracting kRowStep.
constexpr float kTopRow = 165;
constexpr float kColumnStep = 150;
constexpr float kRowStep = 120;
// The number buttons' row, from the left slot's distance to the middle.
constexpr float kButtonStep = 225;
constexpr float kButtonsHeight = 100;

constexpr float kWordAfterQuestion = 0.9f;
constexpr float kEndAfterWord = 1;

// How long each language's "count_all.mp3" runs before the shapes' word; a language without a
// row hears no word.
const LanguageDelays& wordDelays() {
    static const LanguageDelays delays(
        {{"jp", 0.01f}, {"fr", 0.93f}, {"ge", 0.97f}, {"tc", 1.07f}, {"sc", 0.97f}, {"ko", 0.96f},
         {"sp", 0.79f}, {"ru", 1.05f}, {"fa", 0.01f}, {"bp", 0.97f}, {"ar", 1.06f}},
        0);
    return delays;
}

void play(const char* sound) { engine::AudioEngine::shared().playEffect(sound); }

}  // namespace

engine::Scene* Sulo_Game_How_Many_See::scene() {
    return sceneWith(engine::makeAutoreleased<Sulo_Game_How_Many_See>(), Sulo_Game::create());
}

// Members are set up in the order the class declares them, and the draw of other_ reads asked_, so
// asked_ must stay declared first. The count is a draw of 0 to 5 plus 2, giving 2 to 7, which
// leaves at least two cells for the other shape.
Sulo_Game_How_Many_See::Sulo_Game_How_Many_See()
    : OverlayGame(SetId::Numbers, kGameId),
      asked_(engine::Random::arc4randomBelow(NumbersShapes::kCount) + 1),
      other_(DrawAgain::until([] { return engine::Random::arc4randomBelow(NumbersShapes::kCount) + 1; },
                              [this](int d) { return d != asked_; }, 1, NumbersShapes::kCount,
                              "Sulo_Game_How_Many_See other shape")),
      count_(engine::Random::arc4randomBelow(kMostAsked - kFewestAsked + 1) + kFewestAsked),
      answers_(
          this, [this](engine::MenuItem* button) { wrongAnswer(button); },
          [this](engine::MenuItem* button, const TapAnswers::Find&) { rightAnswer(button); }),
      question_(this) {
    // Wrong numbers run from 1 to 9, wider than the possible counts. The second draw also shuts
    // out the first, so the three buttons show different numbers.
    const auto drawWrong = [] { return engine::Random::arc4randomBelow(kHighestWrong) + 1; };
    const int a = DrawAgain::until(drawWrong, [this](int n) { return n != count_; }, 1, kHighestWrong,
                                   "Sulo_Game_How_Many_See first wrong number");
    const int b = DrawAgain::until(drawWrong, [this, a](int n) { return n != count_ && n != a; }, 1, kHighestWrong,
                                   "Sulo_Game_How_Many_See second wrong number");

    const engine::Vec2 topLeft =
        engine::Vec2(visibleSize().width / 2, visibleSize().height / 2) + engine::Vec2(kFirstColumn, kTopRow);
    // The remainder gives the column and the quotient the row: cell 5 is column 2, row 1, which
    // lies at (153, 45) from the middle. Cell numbers therefore follow reading order, which
    // countShapes relies on.
    for (int cell = 0; cell < kCells; ++cell)
        cells_.push_back(topLeft + engine::Vec2(kColumnStep * static_cast<float>(cell % kColumns),
                                                -kRowStep * static_cast<float>(cell / kColumns)));
    placeShapes();
    addButtons({count_, a, b});
}

// The first count_ shapes are the asked ones and the rest the other kind; the random cell is what
// mixes them on the grid.
void Sulo_Game_How_Many_See::placeShapes() {
    FreeSlots cells(kCells);
    for (int i = 0; i < kCells; ++i) {
        const int number = i < count_ ? asked_ : other_;
        const int cell =
            cells.take([] { return engine::Random::arc4randomBelow(kCells); }, "Sulo_Game_How_Many_See cells");
        engine::Sprite* shape = engine::Sprite::create(NumbersShapes::numbered(number).picture);
        shape->setScale(kShapeScale);
        shape->setPosition(cells_[static_cast<size_t>(cell)]);
        // The shape number serves as the tag, by which countShapes tells the asked shapes from the
        // others.
        addChild(shape, 0, number);
        shapes_.push_back(shape);
        // Keeps the cell with the shape, since the list itself stays in order of placing and not
        // of the grid.
        uncounted_.push_back(Placed{engine::RefPtr<engine::Sprite>(shape), cell});
    }
}

void Sulo_Game_How_Many_See::addButtons(const int (&numbers)[kButtons]) {
    FreeSlots slots(kButtons);
    for (int i = 0; i < kButtons; ++i) {
        const int slot =
            slots.take([] { return engine::Random::arc4randomBelow(kButtons); }, "Sulo_Game_How_Many_See buttons");
        // Slots 0, 1 and 2 become -225, 0 and 225 from the middle.
        const engine::Vec2 at(visibleSize().width / 2 + kButtonStep * static_cast<float>(slot - 1), kButtonsHeight);
        // The constructor passes count_ first, so index 0 is the right answer wherever its slot
        // puts it.
        answers_.add(answers_.button(std::to_string(numbers[i]) + ".png", numbers[i], at), i == 0);
    }
}

void Sulo_Game_How_Many_See::onEnter() {
    OverlayGame::onEnter();
    // Shape numbers start at 1, but the word and question lookups start at 0.
    const int index = asked_ - 1;
    if (GameOverlay* overlay = getOverlay())
        overlay->setGameQuestion2(std::string("How many ") + NumbersShapes::at(index).word + " do you see?",
                                  NumbersShapes::otherQuestion("count_x", index));
}

void Sulo_Game_How_Many_See::startGameSound(float) {
    if (Sulo_Utilities::isEng()) {
        question_.ask("game22-part1.mp3", {{kWordAfterQuestion, [this] { finishGameSound(0); }},
                                           {kEndAfterWord, [this] { finishGameSound2(0); }}});
        return;
    }
    // Only the word follows the prompt here; the third sound is used in English alone.
    question_.askIn(Sulo_Utilities::languageString(), Sulo_Utilities::localizedSound("count_all.mp3"), wordDelays(),
                    [this] { finishGameSound(0); });
}

void Sulo_Game_How_Many_See::finishGameSound(float) { NumbersShapes::sayWord(asked_ - 1); }

void Sulo_Game_How_Many_See::finishGameSound2(float) { play("game22-part3.mp3"); }

// The tapped number is spoken at once, while the overlay hears of the answer after kReactionDelay.
// The counting is spread over timer ticks, so each number word has its own 0.8 s.
void Sulo_Game_How_Many_See::rightAnswer(engine::MenuItem* button) {
    play("click.mp3");
    play("magic.mp3");
    if (GameOverlay* overlay = getOverlay()) overlay->particle(button->getPosition());
    scheduleOnOverlay(&GameOverlay::rightAnswer, kReactionDelay);
    schedule(&Sulo_Game_How_Many_See::countShapes, kCountEvery);
    NumbersWords::sayNumber(button->getTag());
}

void Sulo_Game_How_Many_See::wrongAnswer(engine::MenuItem* button) {
    play("click.mp3");
    scheduleOnOverlay(&GameOverlay::wrongAnswer, kReactionDelay);
    NumbersWords::sayNumber(button->getTag());
}

void Sulo_Game_How_Many_See::countShapes(float) {
    // The asked shape on the first cell in reading order.
    auto next = uncounted_.end();
    // Finds the lowest cell among the asked shapes still in the list. With asked shapes on cells
    // 7, 2 and 4, the ticks take 2, then 4, then 7.
    for (auto it = uncounted_.begin(); it != uncounted_.end(); ++it)
        if (it->shape->getTag() == asked_ && (next == uncounted_.end() || it->cell < next->cell)) next = it;
    // Reached on the tick after the last asked shape: with a count of 3, the fourth tick.
    // Unscheduling here keeps countEnded from running again on every later tick, and clearing lets
    // go of the other shapes' references.
    if (next == uncounted_.end()) {
        uncounted_.clear();
        unschedule(&Sulo_Game_How_Many_See::countShapes);
        countEnded();
        return;
    }
    // Raised before it is spoken, so the count starts at one and ends at count_.
    NumbersWords::sayNumber(++counted_);
    // Both halves together take 0.5 s, so a pulse is over before the next tick at 0.8 s, and the
    // shape ends at its usual scale.
    next->shape->runAction(engine::Sequence::create(engine::ScaleTo::create(kPulseHalf, kCountedScale),
                                                    engine::ScaleTo::create(kPulseHalf, kShapeScale)));
    // Must come last, because erasing makes next unusable. The sprite stays on the screen, as it
    // is still a child of the game.
    uncounted_.erase(next);
}

void Sulo_Game_How_Many_See::countEnded() {
    if (GameOverlay* overlay = getOverlay()) {
        overlay->preFinalAnswer();
        overlay->particle(engine::Vec2(visibleSize().width / 2, visibleSize().height / 2));
    }
}
