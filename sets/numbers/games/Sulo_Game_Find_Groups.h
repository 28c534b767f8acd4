#pragma once
#include <array>
#include <vector>

#include "engine/Geometry.h"
#include "sets/numbers/FindEveryAnswer.h"
#include "shell/OverlayGame.h"

namespace engine {
class MenuItem;
class Scene;
}  // namespace engine

// Numbers game 13: five framed groups of four numbers; two hold only odd numbers and three only
// even ones, or the other way round, and the child finds the two groups of the parity asked
// for, odd in one play and even in the next. Each group found spins away; the second wins. The
// numbers are 1 to 10 at Normal and 11 to 30 at Advanced.
class Sulo_Game_Find_Groups : public OverlayGame {
public:
    static constexpr int kGameId = 13;
    static constexpr const char* kOddKey = "game_find_group_odd";
    static constexpr int kGroups = 5;
    static constexpr int kRightGroups = 2;
    static constexpr int kNumbersPerGroup = 4;
    static constexpr float kNumberScale = 0.5f;
    // Even numbers sit this much further left in their group.
    static constexpr float kEvenShift = 0.75f;

    static engine::Scene* scene();
    static Sulo_Game_Find_Groups* create();
    Sulo_Game_Find_Groups();

    void onEnter() override;
    void startGameSound(float dt) override;

    bool asksOdd() const { return odd_; }
    // Both right groups first, then the three wrong ones.
    const FindEveryAnswer& getAnswers() const { return answers_; }
    // Each group's numbers, in the order of the answers.
    const std::vector<std::vector<int>>& getNumbers() const { return numbers_; }

private:
    // The four places of a group's numbers, from the size of the asked parity's picture.
    static std::array<engine::Vec2, kNumbersPerGroup> numberPlaces(const engine::Size& picture);
    static const char* pictureOf(bool odd);
    std::vector<int> drawNumbers(bool odd) const;
    void rightAnswer(engine::MenuItem* group, const TapAnswers::Find& find);
    void wrongAnswer();

    bool odd_;
    FindEveryAnswer answers_;
    std::vector<std::vector<int>> numbers_;
};
