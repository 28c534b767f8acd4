#pragma once
#include <array>

#include "sets/cooking/Orvi_SortingGame.h"

// Toast as many breads as the question says, 2 to 4 of the four: each one in the toaster shows
// the next toast slice and is counted aloud; the breads beyond the count are never taken.
class Orvi_Game18 : public Orvi_SortingGame {
public:
    static constexpr int kBreads = 4;

    static Orvi_Game18* create() { return engine::makeAutoreleased<Orvi_Game18>(); }
    Orvi_Game18();

    // In English the question, then the count's part 1.2 s later.
    void askQuestion() override;

    engine::Sprite* getToast(int i) const { return toasts_[static_cast<size_t>(i)]; }

protected:
    int neededCount() override;
    // The toast slices, hidden until their bread is in.
    void piecesAdded() override;
    GameFrame::Title title() override;
    // Shows the next toast slice and says the count.
    void landed(DragPiece* piece) override;

private:
    int breads_ = 0;
    std::array<engine::Sprite*, kBreads> toasts_{};
};
