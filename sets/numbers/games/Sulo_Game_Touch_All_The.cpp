/*
 * Builds a grid of two kinds of shape and answers the taps on it. The constructor draws both kinds
 * and the number of right answers, then scatters the buttons and registers each with the answer
 * tracker as right or wrong. The tracker calls back into the two handlers, which play sounds and
 * pass the reaction to the overlay. The spoken question ends by naming the same asked shape that
 * the constructor drew.
 */
#include "sets/numbers/games/Sulo_Game_Touch_All_The.h"

#include <string>

#include "engine/AudioEngine.h"
#include "engine/MenuItem.h"
#include "engine/Random.h"
#include "sets/numbers/NumbersShapes.h"
#include "sets/numbers/Sulo_Game.h"
#include "sets/numbers/Sulo_Utilities.h"
#include "shell/DrawAgain.h"
#include "shell/FreeSlots.h"
#include "shell/LanguageDelays.h"
#include "shell/MenuItemSpriteScale.h"

namespace {

// The middle row's height above the visible area's middle.
constexpr float kMiddleRowAbove = -35;
constexpr float kWordAfterQuestion = 1;

// How long each language's "touch.mp3" runs before the shapes' word; a language without a row
// hears no word.
const LanguageDelays& wordDelays() {
    static const LanguageDelays delays(
        {{"jp", 0.01f}, {"fr", 0.84f}, {"ge", 0.94f}, {"tc", 0.97f}, {"sc", 0.95f}, {"ko", 0.96f},
         {"sp", 0.75f}, {"ru", 0.95f}, {"fa", 0.01f}, {"bp", 0.98f}, {"ar", 0.95f}},
        0);
    return delays;
}

void play(const std::string& sound) { engine::AudioEngine::shared().playEffect(sound); }

}  // namespace

engine::Scene* Sulo_Game_Touch_All_The::scene() { return sceneOf<Sulo_Game_Touch_All_The, Sulo_Game>(); }

Sulo_Game_Touch_All_The* Sulo_Game_Touch_All_The::create() {
    return engine::makeAutoreleased<Sulo_Game_Touch_All_The>();
}

// The members are initialised in the order the header declares them: asked_ has to come before
// other_, whose draw is repeated until it differs from asked_. The number of right answers is a
// draw of 0 to 4 plus 2, so 2 to 6, which leaves at least three cells for the other shape.
Sulo_Game_Touch_All_The::Sulo_Game_Touch_All_The()
    : OverlayGame(SetId::Numbers, kGameId),
      asked_(engine::Random::arc4randomBelow(NumbersShapes::kCount)),
      other_(DrawAgain::until([] { return engine::Random::arc4randomBelow(NumbersShapes::kCount); },
                              [this](int d) { return d != asked_; }, 0, NumbersShapes::kCount - 1,
                              "Sulo_Game_Touch_All_The other shape")),
      answers_(
          this, engine::Random::arc4randomBelow(kMostAsked - kFewestAsked + 1) + kFewestAsked,
          [this](engine::MenuItem* shape) { wrongAnswer(shape); },
          [this](engine::MenuItem* shape, const TapAnswers::Find& find) { rightAnswer(shape, find); }),
      question_(this) {
    const engine::Vec2 middleCell(visibleSize().width / 2, visibleSize().height / 2 + kMiddleRowAbove);
    FreeSlots cells(kCells);
    for (int i = 0; i < kCells; ++i) {
        const bool right = i < answers_.needed();
        const int shape = right ? asked_ : other_;
        // Cell 5, for example, has column 5 % 3 - 1 = 1 and row 1 - 5 / 3 = 0, so it lies 185
        // right of the middle cell at the same height; cell 0 lies 185 left and 185 up.
        const int cell =
            cells.take([] { return engine::Random::arc4randomBelow(kCells); }, "Sulo_Game_Touch_All_The cells");
        // Cells in reading order: the top row first, each row from the left.
        const engine::Vec2 at = middleCell + engine::Vec2(kCellStep * static_cast<float>(cell % kColumns - 1),
                                                          kCellStep * static_cast<float>(1 - cell / kColumns));
        // The tag is the shape index plus one; both tap handlers subtract one to get the index
        // back, so the two sides must change together.
        MenuItemSpriteScale* button = answers_.button(NumbersShapes::at(shape).picture, shape + 1, at);
        button->setScale(kShapeScale);
        answers_.add(button, right);
    }
}

void Sulo_Game_Touch_All_The::onEnter() {
    OverlayGame::onEnter();
    if (GameOverlay* overlay = getOverlay())
        overlay->setGameQuestion2(std::string("Touch all the ") + NumbersShapes::at(asked_).word + "!",
                                  NumbersShapes::otherQuestion("touch_x", asked_));
}

void Sulo_Game_Touch_All_The::startGameSound(float) {
    if (Sulo_Utilities::isEng()) {
        question_.ask("game21-part1.mp3", {{kWordAfterQuestion, [this] { finishGameSound(0); }}});
        return;
    }
    question_.askIn(Sulo_Utilities::languageString(), Sulo_Utilities::localizedSound("touch.mp3"), wordDelays(),
                    [this] { finishGameSound(0); });
}

void Sulo_Game_Touch_All_The::finishGameSound(float) { NumbersShapes::sayWord(asked_); }

// The sparkle and the spoken name come with every find, but the overlay's praise and magic.mp3 are
// left out for the last one.
void Sulo_Game_Touch_All_The::rightAnswer(engine::MenuItem* shape, const TapAnswers::Find& find) {
    if (GameOverlay* overlay = getOverlay()) overlay->particle(shape->getPosition());
    if (!find.last) {
        scheduleOnOverlay(&GameOverlay::rightAnswer, kReactionDelay);
        play("magic.mp3");
    }
    NumbersShapes::sayName(shape->getTag() - 1);
    play("click.mp3");
}

void Sulo_Game_Touch_All_The::wrongAnswer(engine::MenuItem* shape) {
    play("click.mp3");
    scheduleOnOverlay(&GameOverlay::wrongAnswer, kReactionDelay);
    NumbersShapes::sayName(shape->getTag() - 1);
}
