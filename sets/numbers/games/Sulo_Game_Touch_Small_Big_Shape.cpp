/*
 * Shows one random shape at three sizes and takes a tap on the extreme size that was asked for.
 * The choice between biggest and smallest is fixed in the constructor, and the right button, the
 * written question and the sound are all picked from it, so they agree. Taps reach the two
 * handlers through the answers member, and both handlers react on the overlay at once instead of
 * scheduling it.
 */
#include "sets/numbers/games/Sulo_Game_Touch_Small_Big_Shape.h"

#include <string>

#include "engine/AudioEngine.h"
#include "engine/MenuItem.h"
#include "engine/Random.h"
#include "sets/numbers/NumbersShapes.h"
#include "sets/numbers/Sulo_Game.h"
#include "sets/numbers/Sulo_Utilities.h"
#include "shell/AlternatingChoice.h"
#include "shell/FreeSlots.h"
#include "shell/MenuItemSpriteScale.h"

namespace {

// The slots from the visible area's middle: the middle, the right, the left.
constexpr float kSlotSides[Sulo_Game_Touch_Small_Big_Shape::kSizes] = {0, 1, -1};

void play(const std::string& sound) { engine::AudioEngine::shared().playEffect(sound); }

}  // namespace

engine::Scene* Sulo_Game_Touch_Small_Big_Shape::scene() {
    return sceneOf<Sulo_Game_Touch_Small_Big_Shape, Sulo_Game>();
}

Sulo_Game_Touch_Small_Big_Shape* Sulo_Game_Touch_Small_Big_Shape::create() {
    return engine::makeAutoreleased<Sulo_Game_Touch_Small_Big_Shape>();
}

Sulo_Game_Touch_Small_Big_Shape::Sulo_Game_Touch_Small_Big_Shape()
    : OverlayGame(SetId::Numbers, kGameId),
      biggest_(AlternatingChoice::take(kKindKey)),
      shape_(engine::Random::arc4randomBelow(NumbersShapes::kCount)),
      answers_(
          this, [this](engine::MenuItem*) { wrongAnswer(); },
          [this](engine::MenuItem* shape, const TapAnswers::Find&) { rightAnswer(shape); }),
      question_(this) {
    const engine::Vec2 middle(visibleSize().width / 2, visibleSize().height / 2);
    // kScales runs from smallest to biggest, so index 2 is right when the biggest is asked and
    // index 0 when the smallest is; reordering the scales would break this.
    const int right = biggest_ ? kSizes - 1 : 0;
    FreeSlots slots(kSizes);
    for (int i = 0; i < kSizes; ++i) {
        const int slot =
            slots.take([] { return engine::Random::arc4randomBelow(kSizes); }, "Sulo_Game_Touch_Small_Big_Shape slots");
        // The slot decides only the place: slot 2 has side -1 and lies 290 left of the middle. The
        // buttons need no tag, because being right is passed to add() and the handlers read no
        // tag.
        MenuItemSpriteScale* shape = answers_.button(NumbersShapes::at(shape_).picture, engine::kNoTag,
                                                     middle + engine::Vec2(kSlotStep * kSlotSides[slot], 0));
        shape->setScale(kScales[i]);
        answers_.add(shape, i == right);
    }
}

void Sulo_Game_Touch_Small_Big_Shape::onEnter() {
    OverlayGame::onEnter();
    // Only the English question names the shape; the others leave it to the pictures.
    if (GameOverlay* overlay = getOverlay())
        overlay->setGameQuestion(std::string(biggest_ ? "Touch the biggest " : "Touch the smallest ") +
                                     NumbersShapes::at(shape_).name + "!",
                                 biggest_ ? "which_biggest" : "which_smallest");
}

// The follow-up that speaks the name is queued in English alone; the other languages pass an empty
// list, so finishGameSound is not reached from here.
void Sulo_Game_Touch_Small_Big_Shape::startGameSound(float) {
    if (Sulo_Utilities::isEng())
        question_.ask(biggest_ ? "game23-1.mp3" : "game23-2.mp3",
                      {{kNameAfterQuestion, [this] { finishGameSound(0); }}});
    else
        question_.ask(Sulo_Utilities::localizedSound(biggest_ ? "biggestShape.mp3" : "smallestShape.mp3"), {});
}

void Sulo_Game_Touch_Small_Big_Shape::finishGameSound(float) { play(NumbersShapes::at(shape_).nameSound); }

// Without an overlay the sounds still play, but there is no sparkle and no win. The overlay's
// reaction is followed directly by preFinalAnswer, as a single right tap ends the game.
void Sulo_Game_Touch_Small_Big_Shape::rightAnswer(engine::MenuItem* shape) {
    GameOverlay* overlay = getOverlay();
    if (overlay) overlay->particle(shape->getPosition());
    play("magic.mp3");
    if (overlay) {
        overlay->rightAnswer();
        overlay->preFinalAnswer();
    }
    play("click.mp3");
}

void Sulo_Game_Touch_Small_Big_Shape::wrongAnswer() {
    if (GameOverlay* overlay = getOverlay()) overlay->wrongAnswer();
    play("click.mp3");
}
