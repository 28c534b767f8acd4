#pragma once
#include <cstdint>

#include "sets/cooking/Orvi_SortingGame.h"

class OwnedLoop;

// Drag the vegetables into the frying pot, over a frying sound and rising clouds of steam, both
// kept up until the game leaves.
class Orvi_Game10 : public Orvi_SortingGame {
public:
    static constexpr float kSmokeEvery = 0.5f;

    // Id of the looping "fry-loop.mp3" while the game is shown; all-ones until it first runs.
    static uint32_t eggSound;

    static Orvi_Game10* create() { return engine::makeAutoreleased<Orvi_Game10>(); }
    Orvi_Game10();

    // A new cloud rises from the pot.
    void smoke(float dt);
    void removeSmoke(engine::Node* cloud);

    OwnedLoop* getFryingLoop() const { return loop_; }

protected:
    void piecesAdded() override;

private:
    OwnedLoop* loop_ = nullptr;
};
