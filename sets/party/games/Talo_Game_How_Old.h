#pragma once
#include <vector>

#include "sets/party/PartyNumberChoice.h"
#include "shell/OverlayGame.h"

namespace engine {
class Ref;
class Scene;
class Sprite;
}  // namespace engine

// Party game 2: an animal beside a cake with a row of lit candles; the child counts them and taps
// the animal's age among four odd numbers. After the right one the candles are counted aloud and
// the birthday song leads on to the next game.
class Talo_Game_How_Old : public OverlayGame {
public:
    static constexpr int kGameId = 2;
    static constexpr int kCandles = 9;
    static constexpr int kMiddleCandle = 4;
    static constexpr float kCandleScale = 0.85f;
    static constexpr float kCandleStep = 33;

    static engine::Scene* scene();
    static Talo_Game_How_Old* create();
    Talo_Game_How_Old();

    void onEnter() override;
    void startGameSound(float dt) override;

    // 1 turtle, 2 giraffe, 3 monkey, 4 unicorn.
    int getAnimal() const { return animal_; }
    // All nine candles, left to right; those beyond the age are hidden.
    const std::vector<engine::Sprite*>& getCandles() const { return candles_; }
    const PartyNumberChoice& getNumbers() const { return numbers_; }

private:
    void addCandles(int age);
    void tapNumber(engine::Ref* sender);

    int animal_;
    PartyNumberChoice numbers_;
    std::vector<engine::Sprite*> candles_;
};
