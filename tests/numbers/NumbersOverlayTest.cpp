#include <string>
#include <vector>

#include "sets/numbers/Sulo_Game.h"
#include "sets/numbers/Sulo_MainMenu1.h"
#include "sets/numbers/Sulo_MainMenu2.h"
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

TEST_F(NumbersOverlay, TheBackButtonReturnsToTheTitleMenuOfTheGamesMenu) {
    struct Row {
        int game;
        bool first;
    };
    for (const Row& r : {Row{18, true}, Row{19, false}}) {
        SCOPED_TRACE(r.game);
        store().setInt("gameChosen", r.game);
        store().setInt("nb_wins_sulo_1", 2);
        show(OverlayGame::sceneWith(OverlayTestGame::create(SetId::Numbers, r.game), Sulo_Game::create()));
        auto* shown = dynamic_cast<Sulo_Game*>(running()->getChildByTag(GameOverlay::kTag));
        ASSERT_NE(shown, nullptr);
        tapNode(shown->getBackButton());
        frames(1);
        EXPECT_EQ(findAll<Sulo_MainMenu1>().size(), r.first ? 1u : 0u);
        EXPECT_EQ(findAll<Sulo_MainMenu2>().size(), r.first ? 0u : 1u);
        EXPECT_EQ(store().getInt("nb_wins_sulo_1"), 0);
    }
}

}  // namespace
