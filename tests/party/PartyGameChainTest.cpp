/*
 * Runs the party game chain with its overlay: choosing a game from the switches, opening it,
 * moving on after a win and going back to the title menu. The tests steer the random choice by
 * leaving a single game switched on, then let the clock run and look up the game and the overlay
 * by tag in the running scene. The store's gameChosen and nb_wins_tl tell which game was opened
 * and how many have been opened in a row.
 */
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
#include "sets/party/games/Talo_Game_Cut_Fruit.h"
#include "sets/party/games/Talo_Game_Give_Balloon.h"
#include "sets/party/games/Talo_Game_Give_Prop.h"
#include "sets/party/games/Talo_Game_Happy_Birthday.h"
#include "sets/party/games/Talo_Game_Hats.h"
#include "sets/party/games/Talo_Game_How_Many.h"
#include "sets/party/games/Talo_Game_How_Old.h"
#include "sets/party/games/Talo_Game_Memory.h"
#include "sets/party/games/Talo_Game_Music.h"
#include "sets/party/games/Talo_Game_Put_Candles.h"
#include "sets/party/games/Talo_Game_Put_Number.h"
#include "sets/party/games/Talo_Game_Similar_Gifts.h"
#include "sets/party/games/Talo_Game_Sort_Candies.h"
#include "sets/party/games/Talo_Game_Sort_Fruit.h"
#include "sets/party/games/Talo_Game_Take_Picture.h"
#include "sets/party/games/Talo_Game_Touch_Balloons.h"
#include "sets/party/games/Talo_Game_Youngest_Oldest.h"
#include "shell/GameSwitches.h"
#include "shell/OverlayHarness.h"

namespace {

using Game = Talo_Game_Biggest_Smallest;

// The party chain and the party overlay together, as the app runs them.
class PartyGameChain : public testing_support::OverlayHarness {
protected:
    // The harness is set up first and the sets are registered before the switches are used. All
    // games start on; a test that needs one particular game narrows this itself.
    void SetUp() override {
        OverlayHarness::SetUp();
        SetCatalog::registerAll();
        const GameSwitches& switches = Talo_Settings::switches();
        for (int n = switches.first(); n <= switches.last(); ++n) switches.set(n, true);
        // A static flag that outlives a test, so it is put back both here and in TearDown.
        Talo_MainMenu::fromMenu = false;
    }
    void TearDown() override {
        Talo_MainMenu::fromMenu = false;
        OverlayHarness::TearDown();
    }
    // Gives null when the running scene has no game layer or when its game is of another class, so
    // a non-null result also proves which game is shown.
    Game* shownGame() const { return dynamic_cast<Game*>(running()->getChildByTag(OverlayGame::kTag)); }
    Talo_Game* shownOverlay() const { return dynamic_cast<Talo_Game*>(running()->getChildByTag(GameOverlay::kTag)); }
};

TEST_F(PartyGameChain, TheChainOpensGame1UnderThePartyOverlayAndAWonGameLeadsToTheNextOne) {
    const GameSwitches& switches = Talo_Settings::switches();
    // With game 1 alone on, both the first choice and the one after the win have to be game 1.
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
    // Together with the short wait below, this puts the change of scene between 4.25 and 4.4
    // seconds after the right answer: at 4.25 the old game is still up and no page has turned.
    seconds(4.25);
    EXPECT_EQ(shownGame(), first);
    const std::vector<std::string> beforeNext = effects();
    EXPECT_EQ(std::count(beforeNext.begin(), beforeNext.end(), std::string("page.mp3")), 0);
    seconds(0.15);
    // The next game slides in from the top, with the page sound.
    EXPECT_NE(dynamic_cast<engine::TransitionMoveInT*>(running()), nullptr);
    EXPECT_EQ(effects().back(), "page.mp3");
    // Lets the slide end, so that the running scene is the new game's own and no longer the
    // transition.
    seconds(0.6);
    ASSERT_NE(shownGame(), nullptr);
    // The same class but a new object: the chain builds game 1 afresh instead of keeping the
    // finished one.
    EXPECT_NE(shownGame(), first);
    // The count goes up when a game opens: 1 for the first and 2 for this one.
    EXPECT_EQ(store().getInt("nb_wins_tl"), 2);
}

TEST_F(PartyGameChain, TheOverlaysBackButtonReturnsToThePartyTitleMenuAndStartsTheCountAgain) {
    Talo_MainMenu::gameRandom();
    seconds(0.6);
    ASSERT_NE(shownOverlay(), nullptr);
    audio().clearRecord();
    tapNode(shownOverlay()->getBackButton());
    EXPECT_EQ(effects().front(), "back.mp3");
    // The change of scene needs a frame before the title menu can be found.
    frames(1);
    EXPECT_EQ(findAll<Talo_MainMenu>().size(), 1u);
    EXPECT_EQ(store().getInt("nb_wins_tl"), 0);
}

// Turns a class into a plain function, so that a table row can hold the type it expects as a
// pointer.
template <class Shown>
bool is(engine::Node* layer) {
    return dynamic_cast<Shown*>(layer) != nullptr;
}

TEST_F(PartyGameChain, EachGameIdOpensItsGameAndTheSpeakerReplaysThatGamesQuestion) {
    struct Row {
        int id;
        bool (*isTheGame)(engine::Node* layer);
    };
    const Row rows[] = {
        {1, &is<Talo_Game_Biggest_Smallest>}, {2, &is<Talo_Game_How_Old>},       {3, &is<Talo_Game_Touch_Balloons>},
        {4, &is<Talo_Game_Similar_Gifts>},    {5, &is<Talo_Game_Hats>},          {6, &is<Talo_Game_Give_Balloon>},
        {7, &is<Talo_Game_Put_Candles>},      {8, &is<Talo_Game_How_Many>},      {9, &is<Talo_Game_Happy_Birthday>},
        {10, &is<Talo_Game_Put_Number>},      {11, &is<Talo_Game_Sort_Candies>}, {12, &is<Talo_Game_Give_Prop>},
        {13, &is<Talo_Game_Take_Picture>},    {14, &is<Talo_Game_Youngest_Oldest>}, {15, &is<Talo_Game_Sort_Fruit>},
        {16, &is<Talo_Game_Cut_Fruit>},       {17, &is<Talo_Game_Music>},        {18, &is<Talo_Game_Memory>},
    };
    const GameSwitches& switches = Talo_Settings::switches();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        // Leaves the draw a single candidate, so the random choice must open this row's game.
        for (int n = switches.first(); n <= switches.last(); ++n) switches.set(n, n == r.id);
        // Each row starts a fresh count, whatever the row before it left.
        store().setInt("nb_wins_tl", 0);
        audio().clearRecord();
        Talo_MainMenu::gameRandom();
        // Long enough for the game to open and begin its question, which the checks below need in
        // the record.
        seconds(1.2);
        // Looked up by the common base, because the class differs from row to row; the row's own
        // function then checks the exact game.
        auto* game = dynamic_cast<OverlayGame*>(running()->getChildByTag(OverlayGame::kTag));
        ASSERT_NE(game, nullptr);
        EXPECT_TRUE(r.isTheGame(game));
        EXPECT_EQ(game->getGameId(), r.id);
        EXPECT_EQ(store().getInt("gameChosen"), r.id);
        ASSERT_NE(shownOverlay(), nullptr);
        // Past the page turn of a game that follows another.
        std::vector<std::string> asked = effects();
        // A record of page.mp3 followed by the question leaves the question in front, and that is
        // the sound the speaker has to repeat.
        asked.erase(std::remove(asked.begin(), asked.end(), std::string("page.mp3")), asked.end());
        ASSERT_FALSE(asked.empty());
        const std::string question = asked.front();

        // Without this the first asking would still be in the record and the search below would
        // succeed even with a silent speaker.
        audio().clearRecord();
        tapNode(shownOverlay()->getSpeakerButton());
        const std::vector<std::string> replayed = effects();
        // Searches the whole record, so other sounds around the question do not matter.
        EXPECT_NE(std::find(replayed.begin(), replayed.end(), question), replayed.end()) << question;
    }
}

}  // namespace
