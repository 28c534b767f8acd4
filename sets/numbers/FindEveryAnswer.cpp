/*
 * Wraps the game's right step: the last find wins on the overlay first, then the game's step runs,
 * and the spin comes last.
 */
#include "sets/numbers/FindEveryAnswer.h"

#include <utility>

#include "engine/ActionsComposite.h"
#include "engine/ActionsInterval.h"
#include "engine/MenuItem.h"
#include "shell/GameOverlay.h"
#include "shell/OverlayGame.h"

FindEveryAnswer::FindEveryAnswer(OverlayGame* game, int needed, WrongStep wrong, RightStep right)
    : NumbersAnswers(game, std::move(wrong), [game, right = std::move(right)](engine::MenuItem* item, const Find& find) {
          if (find.last)
              if (GameOverlay* overlay = game->getOverlay()) overlay->preFinalAnswer();
          // The step may be empty; when it runs, the button has not yet been disabled or begun to
          // shrink.
          if (right) right(item, find);
          spinAway(item);
      }) {
    setNeeded(needed);
}

void FindEveryAnswer::spinAway(engine::MenuItem* found) {
    // A press would grow the vanishing button back to its own size.
    found->setEnabled(false);
    // Spawn runs both actions at once, so turn and shrink end together.
    found->runAction(engine::Spawn::create(engine::RotateBy::create(kSpinSeconds, kTurn),
                                           engine::ScaleTo::create(kSpinSeconds, 0)));
}
