#pragma once
#include <vector>

#include "sets/party/PartyNumberChoice.h"
#include "shell/OverlayGame.h"
#include "shell/SpokenQuestion.h"

namespace engine {
class Ref;
class Scene;
class Sprite;
}  // namespace engine

// Party game 8: two to eight party things of one kind (goody bags, balloons, candies or hats)
// in two rows; the child taps their number among four. After the right one they are counted
// aloud, column by column and top before bottom, and the game is won.
class Talo_Game_How_Many : public OverlayGame {
public:
    static constexpr int kGameId = 8;
    static constexpr int kColumns = 4;
    static constexpr int kThings = 2 * kColumns;
    static constexpr int kFewest = 2;
    static constexpr float kThingScale = 0.9f;

    static engine::Scene* scene();
    static Talo_Game_How_Many* create();
    Talo_Game_How_Many();

    void onEnter() override;
    // In English in three parts, the kind's word between them; elsewhere one sound.
    void startGameSound(float dt) override;

    // 0 goody bags, 1 balloons, 2 candies, 3 hats.
    int getKind() const { return kind_; }
    // All eight things, top before bottom in each column; those beyond the count are hidden.
    const std::vector<engine::Sprite*>& getThings() const { return things_; }
    const PartyNumberChoice& getNumbers() const { return numbers_; }

private:
    void addThings(int picture);
    void tapNumber(engine::Ref* sender);
    void countEnded();

    int kind_;
    PartyNumberChoice numbers_;
    SpokenQuestion question_;
    std::vector<engine::Sprite*> things_;
};
