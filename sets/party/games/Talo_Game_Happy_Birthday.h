#pragma once
#include <vector>

#include "shell/DragPieces.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

// Party game 9: HAPPY and BIRTHDAY stand in outline letters near the top; the thirteen coloured
// letters lie scattered in two rows at the bottom, and the child drags each onto an outline of
// its letter. Only the outline nearest the dropped letter counts. When all are in place the
// greeting is spelled out letter by letter and the children jump to the birthday song.
class Talo_Game_Happy_Birthday : public DragPieces {
public:
    static constexpr int kGameId = 9;
    static constexpr int kLetters = 13;
    static constexpr float kLetterStep = 100;
    static constexpr float kSpellEvery = 0.85f;
    static constexpr float kBounceScale = 1.2f;
    static constexpr float kBounceSeconds = 0.2f;

    static engine::Scene* scene();
    static Talo_Game_Happy_Birthday* create();
    Talo_Game_Happy_Birthday();

    void onEnter() override;
    void startGameSound(float dt) override;
    // Spells the next letter of the greeting, and after the last one starts the song.
    void countLettersEnd(float dt);

    // In reading order, H A P P Y B I R T H D A Y; tagged by their letter (a = 1).
    const std::vector<engine::Sprite*>& getOutlines() const { return outlines_; }
    int getSpelled() const { return spelled_; }
    int getLeft() const { return left_; }

protected:
    void dropped(DragPiece* piece, const engine::Vec2& p) override;

private:
    void rightDrop(DragPiece* letter, engine::Sprite* outline);

    std::vector<engine::Sprite*> outlines_;
    int left_ = kLetters;
    int spelled_ = 0;
};
