#include <string>
#include <vector>

#include "sets/numbers/Sulo_Game.h"
#include "sets/party/Talo_Game.h"
#include "shell/OverlayHarness.h"

namespace {

using testing_support::OverlayTestGame;

class NumbersOverlay : public testing_support::OverlayHarness {};

TEST_F(NumbersOverlay, TheChainGoesOnInTheFirstMenuUpToId18AndInTheSecondAbove) {
    struct Row {
        const GameOverlayProfile& (*profile)();
        int chosen;
        const char* call;
    };
    const Row rows[] = {{&Talo_Game::profile, 18, "next 1"}, {&Sulo_Game::profile, 18, "next 1"},
                        {&Sulo_Game::profile, 19, "next 2"}, {&Sulo_Game::profile, -3, "next 1"},
                        {&Sulo_Game::profile, 99, "next 2"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.chosen);
        showUnderOverlay(OverlayTestGame::create(r.profile().services, 3), r.profile(), r.chosen);
        chainCalls.clear();
        overlay()->randomGame();
        EXPECT_EQ(chainCalls, std::vector<std::string>{r.call});
    }
}

TEST_F(NumbersOverlay, OnlyTheNumbersOverlayLogsItsCelebrationAndItsReturnToRest) {
    for (const GameOverlayProfile& (*profile)() : {&Talo_Game::profile, &Sulo_Game::profile}) {
        const bool numbers = profile().services == SetId::Numbers;
        SCOPED_TRACE(numbers ? "numbers" : "party");
        showUnderOverlay(OverlayTestGame::create(profile().services, 3), profile());
        logs().clear();
        overlay()->wrongAnswer();
        seconds(1.6);
        EXPECT_EQ(logs().count("RESET"), numbers ? 1u : 0u);
        overlay()->preFinalAnswer();
        seconds(0.9);
        EXPECT_EQ(logs().count("FINAL"), numbers ? 1u : 0u);
    }
}

}  // namespace
