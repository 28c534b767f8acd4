/*
 * Links the touches of a drag game to its PieceDrag and the drag's answers to the host. Touches go
 * to drag_ as design points with their IDs, and drag_ holds this game as its Player for sounds,
 * praise, corrections, sparkles and the win.
 */
#include "shell/DragGame.h"

#include "engine/AudioEngine.h"
#include "engine/Touch.h"
#include "shell/DragSprite.h"
#include "shell/GameHost.h"

// The bases are built before drag_, so the Player reference it takes is ready, but the derived
// game is not constructed yet.
DragGame::DragGame(const GameFrameProfile& frame, std::string question, const DragRules& rules)
    : GameFrame(frame, std::move(question)), drag_(rules, *this) {}

void DragGame::onEnter() {
    GameFrame::onEnter();
    takeTouches();
}

bool DragGame::touchBegan(engine::Touch* touch) { return drag_.began(designPoint(touch), touch->getID()); }

void DragGame::touchMoved(engine::Touch* touch) { drag_.moved(designPoint(touch), touch->getID()); }

void DragGame::touchEnded(engine::Touch* touch) { drag_.ended(designPoint(touch), touch->getID()); }

void DragGame::touchCancelled(engine::Touch* touch) { drag_.cancelled(designPoint(touch), touch->getID()); }

void DragGame::pieceSound(DragPiece* piece) {
    // A piece that is not a DragSprite, or one with an empty sound, stays silent.
    auto* sprite = dynamic_cast<DragSprite*>(piece);
    if (sprite && !sprite->sound.empty()) engine::AudioEngine::shared().playEffect(sprite->sound);
}

void DragGame::praise() {
    if (GameHost* h = host()) h->rightAnswer(1);
}

void DragGame::correct() {
    if (GameHost* h = host()) h->wrongAnswer(1);
}

void DragGame::sparkle(DragPiece* piece) {
    if (GameHost* h = host()) h->particle(piece);
}

void DragGame::won() { finishGame(); }
