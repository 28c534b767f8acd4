#pragma once
#include "shell/OverlayGame.h"
#include "shell/TapAnswers.h"

namespace engine {
class MenuItem;
class Ref;
class Scene;
}  // namespace engine

// Party game 1: eight copies of one gift in two rows of four, all of different sizes but the
// wrong ones among themselves; the child touches the biggest, or in the next play the smallest.
// One right tap wins; wrong taps are corrected as often as they come.
class Talo_Game_Biggest_Smallest : public OverlayGame {
public:
    static constexpr int kGameId = 1;
    static constexpr int kGifts = 8;
    static constexpr float kSmallestScale = 0.3f;
    static constexpr float kBiggestScale = 0.9f;
    static constexpr float kVanishSeconds = 0.25f;

    static engine::Scene* scene();
    static Talo_Game_Biggest_Smallest* create();

    void onEnter() override;
    void startGameSound(float dt) override;

    // Where gift i stands on its row's line: the middle of its bottom edge.
    static engine::Vec2 slotPoint(int slot, const engine::Size& visible);

    bool asksSmallest() const { return smallest_; }
    bool isAnswered() const { return answers_.isWon(); }
    const TapAnswers& getAnswers() const { return answers_; }

    Talo_Game_Biggest_Smallest();

private:
    void tapGift(engine::Ref* sender);
    void rightAnswer(engine::MenuItem* gift);
    void wrongAnswer(engine::MenuItem* gift);

    bool smallest_;
    TapAnswers answers_;
};
