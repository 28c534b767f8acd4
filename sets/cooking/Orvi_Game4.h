#pragma once
#include "shell/DragGame.h"

// Set the table: four pieces of tableware onto their shadows on the cloth. A piece only lands on
// its own shadow, and only while no other piece still to be placed lies over it.
class Orvi_Game4 : public DragGame {
public:
    static Orvi_Game4* create() { return engine::makeAutoreleased<Orvi_Game4>(); }
    Orvi_Game4();

    void onEnter() override;
    // Logs where each touch went down.
    bool touchBegan(engine::Touch* touch) override;

protected:
    std::optional<engine::Vec2> landing(const PieceDrag& drag, DragPiece* piece, const engine::Vec2& end) override;

private:
    // Whether another piece still to be placed lies over the point.
    bool coveredByAnother(const DragPiece* piece, const engine::Vec2& point) const;
};
