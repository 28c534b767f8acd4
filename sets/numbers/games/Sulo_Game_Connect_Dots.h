#pragma once
#include <vector>

#include "engine/Ref.h"
#include "shell/OverlayGame.h"

namespace engine {
class DrawNode;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

// Numbers game 6: ten numbered dots lie over the screen and a frog sits by the first. The child
// touches them in counting order, tapping or sliding one finger over them; the frog hops onto
// each right dot and a red line joins it to the one before. A dot out of order is corrected, at
// most once a second. The tenth dot wins. The dots carry 1 to 10 at Normal, 11 to 20 or 21 to
// 30 at Advanced.
class Sulo_Game_Connect_Dots : public OverlayGame {
public:
    static constexpr int kGameId = 6;
    static constexpr int kDots = 10;
    static constexpr float kDotScale = 0.5f;
    static constexpr float kJumperScale = 0.7f;
    static constexpr int kJumperZ = 20;
    // Below the dots and the frog, above the overlay's background at −2.
    static constexpr int kLinesZ = -1;
    static constexpr float kLineWidth = 5;
    static constexpr float kJumpSeconds = 0.4f;
    static constexpr float kJumpHeight = 150;
    static constexpr float kCorrectAgainAfter = 1;

    static engine::Scene* scene();
    static Sulo_Game_Connect_Dots* create();

    void onEnter() override;
    void onExit() override;
    void startGameSound(float dt) override;

    // A touch reached the dot: the next one in order joins, any other is corrected.
    void rightAnswer(engine::Sprite* dot);
    // The correction, at most once a second.
    void wrongAnswer(engine::Sprite* dot);
    void canWrongAgain(float dt);

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;

    bool isFinished() const { return finished_; }
    engine::Sprite* getJumper() const { return jumper_; }
    engine::DrawNode* getLines() const { return lines_; }
    // In counting order, the next one first.
    const std::vector<engine::RefPtr<engine::Sprite>>& getToJoin() const { return toJoin_; }
    // In the order joined.
    const std::vector<engine::RefPtr<engine::Sprite>>& getJoined() const { return joined_; }

    Sulo_Game_Connect_Dots();

private:
    // Every dot still to join under the point, in counting order.
    void touchDotsAt(const engine::Vec2& point);
    void drawLines();

    engine::Sprite* jumper_ = nullptr;
    engine::DrawNode* lines_ = nullptr;
    std::vector<engine::RefPtr<engine::Sprite>> toJoin_;
    std::vector<engine::RefPtr<engine::Sprite>> joined_;
    bool finished_ = false;
    bool mayCorrect_ = true;
};
