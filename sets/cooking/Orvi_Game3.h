#pragma once
#include <cstdint>

#include "shell/DragGame.h"

namespace engine {
class Sprite;
}
class OwnedLoop;

// Fry as many eggs as the question says, 2 to 5 of the five on the shelf, over a frying sound
// that lasts while the game is shown: an egg let go with the finger over the pan is pulled into
// it, fries and is counted aloud.
class Orvi_Game3 : public DragGame {
public:
    static constexpr int kEggs = 5;
    // When the English question's last part follows its first.
    static constexpr float kLastPartAfter = 1.9f;

    // Id of the looping "fry-loop.mp3" while the game is shown; all-ones until it first runs.
    static uint32_t eggSound;

    static Orvi_Game3* create() { return engine::makeAutoreleased<Orvi_Game3>(); }
    Orvi_Game3();

    void onEnter() override;
    // In English the question, the count 1.2 s later and the last part at 1.9 s; asking again
    // starts the three over.
    void askQuestion() override;
    // The English question's last part.
    void playSound(float dt);

    engine::Sprite* getPan() const { return pan_; }
    OwnedLoop* getFryingLoop() const { return loop_; }

protected:
    // The finger over the frying area.
    std::optional<engine::Vec2> landing(const PieceDrag& drag, DragPiece* piece, const engine::Vec2& end) override;
    // The egg is pulled into the pan, fries and fades, and the count is said.
    void landed(DragPiece* piece) override;

private:
    int eggs_ = 0;
    engine::Sprite* pan_ = nullptr;
    OwnedLoop* loop_ = nullptr;
};
