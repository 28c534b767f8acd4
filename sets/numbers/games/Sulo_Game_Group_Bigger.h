#pragma once
#include "sets/numbers/NumbersAnswers.h"
#include "shell/OverlayGame.h"

namespace engine {
class MenuItem;
class Scene;
}  // namespace engine
class MenuItemSpriteScale;

// Numbers game 28: two groups of animals side by side, each one kind in a little pattern of 1,
// 2, 3, 4 or 6, and the child taps the group that has more, or in the next play the one that has
// less. After the right tap both groups rock and drift off the screen.
class Sulo_Game_Group_Bigger : public OverlayGame {
public:
    static constexpr int kGameId = 28;
    static constexpr const char* kKindKey = "is_biggest_group";
    static constexpr int kSizes = 5;
    static constexpr int kAnimals = 4;
    static constexpr float kGroupFromMiddle = 250;
    static constexpr float kFrameScale = 1.4f;
    static constexpr float kAnimalScale = 0.5f;
    static constexpr float kLeftLeaveSeconds = 3;
    static constexpr float kRightLeaveSeconds = 4;

    static engine::Scene* scene();
    static Sulo_Game_Group_Bigger* create();

    void onEnter() override;
    void startGameSound(float dt) override;

    bool asksMore() const { return more_; }
    // The left group first; each is tagged with its size.
    const NumbersAnswers& getGroups() const { return groups_; }

    Sulo_Game_Group_Bigger();

private:
    MenuItemSpriteScale* addGroup(int size, int animal, float fromMiddle);
    void leave(engine::MenuItem* group) const;
    void rightAnswer(engine::MenuItem* group);
    void wrongAnswer(engine::MenuItem* group);

    bool more_;
    NumbersAnswers groups_;
};
