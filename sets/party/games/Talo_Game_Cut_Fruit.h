#pragma once
#include <vector>

#include "engine/Ref.h"
#include "shell/OverlayGame.h"
#include "shell/SpokenQuestion.h"

namespace engine {
class Scene;
class Sprite;
class Touch;
}  // namespace engine

// Party game 16: a fruit is thrown up from below the bottom edge every second in a high arc; the
// child slices the fruits of the asked kind by touching or swiping through them. A sliced fruit
// falls apart in two halves with a burst of bubbles; touching a fruit of another kind is
// corrected once. The fifth slice wins the game.
class Talo_Game_Cut_Fruit : public OverlayGame {
public:
    static constexpr int kGameId = 16;
    static constexpr int kKinds = 7;
    static constexpr int kSlices = 5;
    static constexpr int kFruitZ = 255;
    static constexpr float kThrowEvery = 1;
    static constexpr float kFlightSeconds = 2;
    static constexpr float kHalfJumpSeconds = 1;
    static constexpr float kHalfTurnSeconds = 2;
    static constexpr float kHalfSideways = 250;
    static constexpr float kHalfJumpHeight = 120;
    static constexpr float kShrinkSeconds = 0.25f;
    static constexpr float kKindNameAfter = 1.8f;

    static engine::Scene* scene();
    static Talo_Game_Cut_Fruit* create();
    Talo_Game_Cut_Fruit();

    void onEnter() override;
    // In English the question, then the kind's name; elsewhere one sound.
    void startGameSound(float dt) override;
    void finishGameSound(float dt);
    // Throws one fruit.
    void addFruit(float dt);
    // Slices or strikes the first fruit in reach of p, in design units.
    void processTouch(const engine::Vec2& p);

    // The finger down, every move and the release test their point; a cancelled swipe just ends.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // The asked kind, 1 to 7.
    int getKind() const { return kind_; }
    // The thrown fruits still to be sliced or struck, in throwing order.
    const std::vector<engine::RefPtr<engine::Sprite>>& getFruits() const { return fruits_; }
    int getCutCount() const { return cut_; }
    bool isAnswered() const { return answered_; }

private:
    void slice(engine::Sprite* fruit);
    void addHalf(const engine::Vec2& at, float sideways, float turn);
    void addBubbles(const engine::Vec2& at);
    // The fifth slice, at the fruit's position.
    void won(const engine::Vec2& at);
    void forget(engine::Sprite* fruit);

    int kind_;
    int cut_ = 0;
    bool answered_ = false;
    std::vector<engine::RefPtr<engine::Sprite>> fruits_;
    SpokenQuestion question_;
};
