#pragma once
#include <vector>

#include "sets/numbers/WhatComesNext.h"

namespace engine {
class Scene;
}

// Numbers game 32: a washing line of socks of two kinds, A B A A B with A next in one play and
// A A B A A with B next in the other, and three different socks below (A, B and a third kind
// that is never on the line) in random places. The sock that comes next must be dropped on the
// box, or merely tapped.
class Sulo_Game_What_Comes_Next_2 : public WhatComesNext {
public:
    static constexpr int kGameId = 32;
    static constexpr const char* kKindKey = "game_what_comes_2";
    static constexpr int kKinds = 4;
    static constexpr int kChoices = 3;
    static constexpr float kSockStep = 150;
    static constexpr float kChoicesHeight = 130;
    static constexpr float kChoiceStep = 200;
    static constexpr float kReaction = 0.01f;
    // A release within this of where the sock was taken is a tap.
    static constexpr float kTapDistance = 20;

    static engine::Scene* scene();
    static Sulo_Game_What_Comes_Next_2* create();

    // The sock kinds A, B and C, 1 to 4.
    const std::vector<int>& getSocks() const { return socks_; }

    Sulo_Game_What_Comes_Next_2();

private:
    void dropped(DragPiece* piece, const engine::Vec2& p) override;

    std::vector<int> socks_;
};
