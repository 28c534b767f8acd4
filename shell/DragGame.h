#pragma once
#include <string>

#include "shell/GameFrame.h"
#include "shell/PieceDrag.h"

// A game of the frame whose pieces the child drags onto their places: it takes its touches when
// shown and hands them to its drag in design units, finger by finger (a cancelled one is released
// where it last was or lets its piece go, as the rules say, so no piece stays held); the drag's
// answers go to the host, and the last needed piece ends the game. A game adds its pieces through
// drag() as it sets itself up.
class DragGame : public GameFrame, public PieceDrag::Player {
public:
    void onEnter() override;

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    PieceDrag& drag() { return drag_; }
    const PieceDrag& drag() const { return drag_; }

protected:
    DragGame(const GameFrameProfile& frame, std::string question, const DragRules& rules);

    // The sound a DragSprite carries.
    void pieceSound(DragPiece* piece) override;
    void praise() override;
    void correct() override;
    void sparkle(DragPiece* piece) override;
    void won() override;

private:
    PieceDrag drag_;
};
