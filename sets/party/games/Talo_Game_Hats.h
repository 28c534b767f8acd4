#pragma once
#include <vector>

#include "shell/DragPieces.h"
#include "shell/SpokenQuestion.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

// Party game 5: four children along the bottom, each dressed in one colour, and four party hats
// (or, every other play, four goody bags) of the same colours in a row above them. The child
// drags each item to the child nearest it; the right colour keeps it there (a hat on the head, a
// bag in the hand), another goes back. The fourth right drop wins the game.
class Talo_Game_Hats : public DragPieces {
public:
    static constexpr int kGameId = 5;
    static constexpr int kKids = 4;
    static constexpr const char* kKindKey = "game_is_hat";

    static engine::Scene* scene();
    static Talo_Game_Hats* create();
    Talo_Game_Hats();

    void onEnter() override;
    void startGameSound(float dt) override;

    bool isBags() const { return bags_; }
    // Left to right; each tagged with its colour.
    const std::vector<engine::Sprite*>& getKids() const { return kids_; }

protected:
    void dropped(DragPiece* item, const engine::Vec2& p) override;

private:
    bool bags_;
    std::vector<engine::Sprite*> kids_;
    int left_ = kKids;
    SpokenQuestion question_;
};
