#pragma once
#include "sets/numbers/WhatComesNext.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

// Numbers game 31: a row of one picture, big and small, B S S B S in one play and B B S B B in
// the next, each item an edge-to-edge gap from the one before and all standing on one base line;
// a big and a small copy wait below. The small one always comes next: wherever it is let go it
// answers, and the big one goes back.
class Sulo_Game_What_Comes_Next : public WhatComesNext {
public:
    static constexpr int kGameId = 31;
    static constexpr const char* kKindKey = "game_what_comes";
    static constexpr int kPictures = 4;
    static constexpr float kSmall = 0.5f;
    static constexpr float kChoicesHeight = 125;
    static constexpr float kChoiceFromMiddle = 40;

    static engine::Scene* scene();
    static Sulo_Game_What_Comes_Next* create();

    // The win, given the empty box; nothing once answered.
    void rightAnswer(engine::Node* node);

    // The picture number, 1 to 4.
    int getPicture() const { return picture_; }

    Sulo_Game_What_Comes_Next();

private:
    void dropped(DragPiece* piece, const engine::Vec2& p) override;

    int picture_;
};
