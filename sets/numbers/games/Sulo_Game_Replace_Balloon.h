#pragma once
#include <vector>

#include "engine/Ref.h"
#include "shell/DragPieces.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

// Numbers game 7: a row of five balloons counting up from 1, 2, 3, 4 or 5, one of them missing
// and shown as an empty frame, and three loose balloons below, one of them the missing number.
// The child drags it into the frame, which turns into the missing balloon; then the row is
// counted aloud and the game ends. Any other drop goes home, corrected with the missing number
// unless it was only a tap.
class Sulo_Game_Replace_Balloon : public DragPieces {
public:
    static constexpr int kGameId = 7;
    static constexpr int kRow = 5;
    static constexpr int kCandidates = 3;
    // The right candidate and the frame's hidden balloon.
    static constexpr int kRightTag = 10;
    static constexpr float kRowStep = 140;
    static constexpr float kTapDistance = 20;
    static constexpr float kCountEvery = 1.25f;
    static constexpr float kPulseSeconds = 0.25f;
    static constexpr float kPulseScale = 1.15f;
    static constexpr float kParticlesAfter = 0.5f;

    // Makes the game layer itself, under the numbers overlay.
    static engine::Scene* scene();

    void onEnter() override;
    void startGameSound(float dt) override;
    // The right balloon is in: sparkles, praise and the count; once.
    void rightAnswer(DragPiece* balloon);
    // The next balloon of the row pulses and says its number; the fifth ends the game.
    void countItems(float dt);
    void particlesEnd(float dt);

    int firstNumber() const { return first_; }
    int missingPlace() const { return missing_; }
    int missingNumber() const { return first_ + missing_; }
    // Left to right, the frame in the missing place.
    const std::vector<engine::RefPtr<engine::Sprite>>& getRow() const { return row_; }
    engine::Sprite* getFrame() const { return frame_; }
    // The frame's hidden balloon; null, logged, when the frame has none.
    engine::Sprite* innerBalloon() const;
    // In making order: the right one first.
    const std::vector<engine::RefPtr<DragPiece>>& getCandidates() const { return pieces(); }
    bool isFinished() const { return finished_; }

    Sulo_Game_Replace_Balloon();

protected:
    void dropped(DragPiece* balloon, const engine::Vec2& p) override;

private:
    int first_ = 1;
    int missing_ = 0;
    std::vector<engine::RefPtr<engine::Sprite>> row_;
    engine::Sprite* frame_ = nullptr;
    int step_ = 0;
    bool finished_ = false;
};
