#pragma once
#include "shell/DragPieces.h"
#include "shell/SpokenQuestion.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

// Party game 6: a panda at the bottom and four balloons of different colours above it; the
// question asks for one colour (never orange). The balloon of that colour, let go anywhere, lands
// in the panda's hand and wins the game; another colour floats back to its place.
class Talo_Game_Give_Balloon : public DragPieces {
public:
    static constexpr int kGameId = 6;
    static constexpr int kBalloons = 4;
    // Never asked for.
    static constexpr int kOrange = 5;
    static constexpr float kSecondPartAfter = 2.24f;

    static engine::Scene* scene();
    static Talo_Game_Give_Balloon* create();
    Talo_Game_Give_Balloon();

    void onEnter() override;
    // In English in two parts, the colour's last; elsewhere one sound.
    void startGameSound(float dt) override;

    int getTarget() const { return target_; }
    engine::Sprite* getPanda() const { return panda_; }
    // Where the given balloon goes; invisible.
    engine::Sprite* getHandMark() const { return handMark_; }

protected:
    void dropped(DragPiece* balloon, const engine::Vec2& p) override;

private:
    int target_;
    engine::Sprite* panda_ = nullptr;
    engine::Sprite* handMark_ = nullptr;
    SpokenQuestion question_;
};
