#pragma once
#include <array>

#include "shell/OverlayGame.h"
#include "shell/TapAnswers.h"

namespace engine {
class MenuItem;
class Ref;
class Scene;
}  // namespace engine

// Party game 14: three kids stand on three cakes, each candle showing the kid's age; the child
// taps the cake of the oldest, or in the next play the youngest. The right cake ends the game
// with the birthday song; wrong ones are corrected as often as they are tapped.
class Talo_Game_Youngest_Oldest : public OverlayGame {
public:
    static constexpr int kGameId = 14;
    static constexpr int kCakes = 3;
    static constexpr int kKidPictures = 7;
    static constexpr int kYoungest = 2;
    static constexpr int kOldest = 9;

    static engine::Scene* scene();
    static Talo_Game_Youngest_Oldest* create();
    Talo_Game_Youngest_Oldest();

    void onEnter() override;
    void startGameSound(float dt) override;

    bool asksOldest() const { return oldest_; }
    // Cake by cake, left to right.
    const std::array<int, kCakes>& getAges() const { return ages_; }
    const std::array<int, kCakes>& getKids() const { return kids_; }
    const TapAnswers& getAnswers() const { return answers_; }

private:
    void tapCake(engine::Ref* sender);
    void rightAnswer(engine::MenuItem* cake);
    void wrongAnswer(engine::MenuItem* cake);

    bool oldest_;
    std::array<int, kCakes> kids_{};
    std::array<int, kCakes> ages_{};
    TapAnswers answers_;
};
