#pragma once
#include <array>

#include "sets/party/PartyColours.h"
#include "shell/OverlayGame.h"
#include "shell/SpokenQuestion.h"
#include "shell/TapAnswers.h"

namespace engine {
class MenuItem;
class Ref;
class Scene;
}  // namespace engine

// Party game 3: twelve flat balloons in three colours, four of each, in three rows of four; the
// child touches the four of the colour asked for, and each blows up and floats away. The fourth
// wins the game.
class Talo_Game_Touch_Balloons : public OverlayGame {
public:
    static constexpr int kGameId = 3;
    static constexpr int kColumns = 4;
    static constexpr int kRows = 3;
    static constexpr int kBalloons = kColumns * kRows;
    static constexpr int kColoursShown = 3;
    static constexpr int kPerColour = kBalloons / kColoursShown;
    static constexpr int kColours = PartyColours::kCount;
    static constexpr float kBlownScale = 0.25f;
    static constexpr float kBlowSeconds = 0.25f;
    static constexpr float kRiseSeconds = 5;
    static constexpr float kRise = 1500;
    static constexpr int kBlownZ = 1000;

    static engine::Scene* scene();
    static Talo_Game_Touch_Balloons* create();
    Talo_Game_Touch_Balloons();

    void onEnter() override;
    // In English in three parts, the colour's word between them; elsewhere one sound.
    void startGameSound(float dt) override;

    // The colours on show, and the one asked for (1 purple ... 7 pink).
    const std::array<int, kColoursShown>& getColours() const { return colours_; }
    int getTarget() const { return target_; }
    const TapAnswers& getAnswers() const { return answers_; }

private:
    void tapBalloon(engine::Ref* sender);
    void rightAnswer(engine::MenuItem* balloon, const TapAnswers::Find& find);
    void wrongAnswer(engine::MenuItem* balloon);

    std::array<int, kColoursShown> colours_{};
    int target_ = 0;
    TapAnswers answers_;
    SpokenQuestion question_;
};
