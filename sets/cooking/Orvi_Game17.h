#pragma once
#include <string>

#include "sets/cooking/Orvi_SortingGame.h"

// Add the berries the bowl shows to the cereal: blueberries or strawberries, never the same as in
// the game before, across launches; in Farsi always strawberries.
class Orvi_Game17 : public Orvi_SortingGame {
public:
    static constexpr const char* kLastBerryKey = "cereal_last";
    static constexpr int kBlueberries = 1;
    static constexpr int kStrawberries = 2;

    static Orvi_Game17* create() { return engine::makeAutoreleased<Orvi_Game17>(); }
    Orvi_Game17();

    int getBerry() const { return berry_; }

protected:
    // Draws the berry and lays its picture over the bowl.
    void containerAdded(engine::Sprite* bowl) override;
    int asked() const override { return berry_; }
    GameFrame::Title title() override;

private:
    int berry_ = kBlueberries;
};
