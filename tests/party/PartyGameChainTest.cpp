#include <algorithm>
#include <string>
#include <vector>

#include "engine/MenuItem.h"
#include "engine/Transition.h"
#include "sets/SetCatalog.h"
#include "sets/party/Talo_Game.h"
#include "sets/party/Talo_MainMenu.h"
#include "sets/party/Talo_Settings.h"
#include "sets/party/games/Talo_Game_Biggest_Smallest.h"
#include "shell/GameSwitches.h"
#include "shell/OverlayHarness.h"

namespace {

using Game = Talo_Game_Biggest_Smallest;

// The party chain and the party overlay together, as the app runs them.
class PartyGameChain : public testing_support::OverlayHarness {
protected:
    void SetUp() override {
        OverlayHarness::SetUp();
        SetCatalog::registerAll();
        const GameSwitches& switches = Talo_Settings::switches();
        for (int n = switches.first(); n <= switches.last(); ++n) switches.set(n, true);
        Talo_MainMenu::fromMenu = false;
    }
    void TearDown() override {
        Talo_MainMenu::fromMenu = false;
        OverlayHarness::TearDown();
    }
    Game* shownGame() const { return dynamic_cast<Game*>(running()->getChildByTag(OverlayGame::kTag)); }
    Talo_Game* shownOverlay() const { return dynamic_cast<Talo_Game*>(running()->getChildByTag(GameOverlay::kTag)); }
};

TEST_F(PartyGameChain, TheChainOpensGame1UnderThePartyOverlayAndAWonGameLeadsToTheNextOne) {
    const GameSwitches& switches = Talo_Settings::switches();
    for (int n = switches.first(); n <= switches.last(); ++n) switches.set(n, n == Game::kGameId);
    Talo_MainMenu::gameRandom();
    seconds(0.6);
    Game* first = shownGame();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(shownOverlay(), nullptr);
    EXPECT_EQ(first->getOverlay(), shownOverlay());
    EXPECT_EQ(store().getInt("gameChosen"), 1);
    EXPECT_EQ(store().getInt("nb_wins_tl"), 1);

    audio().clearRecord();
    tapNode(firstAnswer(first->getAnswers(), true));
    seconds(4.25);
    EXPECT_EQ(shownGame(), first);
    const std::vector<std::string> beforeNext = effects();
    EXPECT_EQ(std::count(beforeNext.begin(), beforeNext.end(), std::string("page.mp3")), 0);
    seconds(0.15);
    // The next game slides in from the top, with the page sound.
    EXPECT_NE(dynamic_cast<engine::TransitionMoveInT*>(running()), nullptr);
    EXPECT_EQ(effects().back(), "page.mp3");
    seconds(0.6);
    ASSERT_NE(shownGame(), nullptr);
    EXPECT_NE(shownGame(), first);
    EXPECT_EQ(store().getInt("nb_wins_tl"), 2);
}

TEST_F(PartyGameChain, TheOverlaysBackButtonReturnsToThePartyTitleMenuAndStartsTheCountAgain) {
    Talo_MainMenu::gameRandom();
    seconds(0.6);
    ASSERT_NE(shownOverlay(), nullptr);
    audio().clearRecord();
    tapNode(shownOverlay()->getBackButton());
    EXPECT_EQ(effects().front(), "back.mp3");
    frames(1);
    EXPECT_EQ(findAll<Talo_MainMenu>().size(), 1u);
    EXPECT_EQ(store().getInt("nb_wins_tl"), 0);
}

}  // namespace
