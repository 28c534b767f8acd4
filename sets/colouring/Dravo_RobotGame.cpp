/*
 * Shows three robots of one random design with their heights shuffled over fixed places, and marks
 * as right the one whose height equals the asked one. The Ask is held by reference and must
 * outlive the game.
 */
#include "sets/colouring/Dravo_RobotGame.h"

#include <array>
#include <vector>

#include "engine/Random.h"
#include "sets/colouring/Dravo_Games.h"
#include "sets/colouring/Dravo_Utilities.h"
#include "shell/DrawAgain.h"

namespace {

constexpr ColouringTapGame::Rules kRules{1, ColouringTapGame::Naming::Silent, ColouringTapGame::Correction::AtOnce,
                                         GameFrame::TitleFit::OutsideEnglish};
const std::array<engine::Vec2, Dravo_RobotGame::kRobots> kPlaces = {{{358, 370}, {576, 370}, {794, 370}}};
constexpr float kScale = 0.95f;

int drawOneOfThree() { return static_cast<int>(engine::Random::arc4random() % 3) + 1; }

}  // namespace

Dravo_RobotGame::Dravo_RobotGame(const Ask& ask, std::string question)
    : ColouringTapGame(Dravo_Games::taps(), kRules, std::move(question)), ask_(ask) {}

void Dravo_RobotGame::addItems() {
    const int design = drawOneOfThree();
    // Three distinct draws from 1 to 3 use up all three heights, so exactly one robot is right as
    // long as the asked height lies in that range.
    const std::vector<int> heights = DrawAgain::distinct(kRobots, &drawOneOfThree, 1, kRobots, "Dravo_RobotGame heights");
    for (size_t i = 0; i < kPlaces.size(); ++i) {
        // Design 2 at height 3 gives "r2c.png".
        const std::string frame = "r" + Dravo_Utilities::toString(design) + static_cast<char>('a' + heights[i] - 1) + ".png";
        addItem(frame, kPlaces[i], kScale, heights[i] == ask_.height);
    }
}

GameFrame::Title Dravo_RobotGame::title() const { return {ask_.englishTitle, ask_.key, ""}; }
