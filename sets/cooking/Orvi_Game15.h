#pragma once
#include "sets/cooking/Orvi_SortingGame.h"

// Add the slices of the named fruit to the fruit pop: twelve slices of four fruits lie around it,
// and the three of the fruit asked for stay where they are dropped on the pop.
class Orvi_Game15 : public Orvi_SortingGame {
public:
    static constexpr int kKiwis = 1;
    static constexpr int kStrawberries = 4;
    // When the English question's last part follows its first.
    static constexpr float kLastPartAfter = 3.8f;

    static Orvi_Game15* create() { return engine::makeAutoreleased<Orvi_Game15>(); }
    Orvi_Game15();

    // In English the question, the fruit's part 2.4 s later and the last part at 3.8 s; asking
    // again starts the three over.
    void askQuestion() override;
    // The English question's last part.
    void playSound(float dt);

    // 1 kiwis, 2 limes, 3 oranges, 4 strawberries.
    int getFruit() const { return fruit_; }

protected:
    std::string containerFrame() override;
    // Draws the fruit.
    void containerAdded(engine::Sprite* pop) override;
    int asked() const override { return fruit_; }
    GameFrame::Title title() override;

private:
    int fruit_ = kKiwis;
};
