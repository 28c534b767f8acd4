#pragma once
#include "sets/numbers/DoorGame.h"

namespace engine {
class Scene;
}

// Numbers game 5: three doors of three different pictures stand in a row, each signed with a
// number, and the child knocks on the door of the asked number. The numbers differ and run
// from 1 to 10 at Normal; at Advanced the asked one is 10 to 30 and the others 1 to 30. Every
// knock says its door's number; the right door opens a second later.
class Sulo_Game_Knock_Door : public DoorGame {
public:
    static constexpr int kGameId = 5;
    static constexpr int kDoors = 3;
    static constexpr float kSlotStep = 250;
    static constexpr float kSignScale = 0.5f;
    static constexpr float kOpenAfter = 1;
    static constexpr float kEnglishNumberDelay = 2;

    static engine::Scene* scene();
    static Sulo_Game_Knock_Door* create();

    void onEnter() override;
    void startGameSound(float dt) override;
    // The asked number, the second part of the question.
    void finishGameSound(float dt);

    int getAsked() const { return asked_; }

    Sulo_Game_Knock_Door();

private:
    int asked_ = 1;
};
