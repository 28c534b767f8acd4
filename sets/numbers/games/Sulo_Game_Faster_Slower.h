#pragma once
#include <cstdint>

#include "sets/numbers/NumbersAnswers.h"
#include "shell/OverlayGame.h"

namespace engine {
class MenuItem;
class Scene;
class Sprite;
}  // namespace engine
class OwnedLoop;

// Numbers game 26: three cars of three pictures drive back and forth in three lanes at three
// speeds to a looping engine sound, and the child taps the fastest car, or in the next play the
// slowest. The right tap stops the cars and the sound and shows the chosen car big and still in
// the middle.
class Sulo_Game_Faster_Slower : public OverlayGame {
public:
    static constexpr int kGameId = 26;
    static constexpr const char* kKindKey = "is_faster";
    static constexpr int kCars = 3;
    static constexpr int kPictures = 6;
    static constexpr float kLaneStart = 80;
    static constexpr float kTurnSeconds = 0.1f;
    static constexpr float kBigScale = 2;

    // Id of the engine loop of the car game last set up; all-ones when none plays. The
    // lifecycle's background stop silences it.
    static uint32_t engineSound;

    static engine::Scene* scene();
    static Sulo_Game_Faster_Slower* create();

    void onEnter() override;
    void startGameSound(float dt) override;

    bool asksFaster() const { return faster_; }
    // The cars, the slowest first; each is tagged with its picture number.
    const NumbersAnswers& getCars() const { return cars_; }
    // The engine loop of this game, playing from its set-up until the right tap or its leaving.
    const OwnedLoop* getEngine() const { return engine_; }
    // The chosen car shown big once won; null before.
    engine::Sprite* getBigCar() const { return bigCar_; }

    Sulo_Game_Faster_Slower();

private:
    void rightAnswer(engine::MenuItem* car);
    void wrongAnswer(engine::MenuItem* car);

    bool faster_;
    NumbersAnswers cars_;
    OwnedLoop* engine_ = nullptr;
    engine::Sprite* bigCar_ = nullptr;
};
