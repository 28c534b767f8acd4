#pragma once
#include "shell/DragGame.h"

// Lay a fruit face on the plate: eight fruit pieces lie around it, and only the four of the face
// outlined on the plate have a place there. The two faces take turns from one game to the next,
// across launches.
class Orvi_Game5 : public DragGame {
public:
    static constexpr const char* kLastFaceKey = "LAST_TIME_FRUIT_FACE";

    static Orvi_Game5* create() { return engine::makeAutoreleased<Orvi_Game5>(); }
    Orvi_Game5();

    void onEnter() override;

    // 1 or 2.
    int getFace() const { return face_; }
    bool isFinished() const { return drag().isWon(); }

private:
    int face_ = 0;
};
