/*
 * Tests the chain that runs from a title menu's Play button through game after game to a reward,
 * and back to the menu. A step, taken by gameRandom, picks a game that is on, avoids the last one
 * where another is on, stores the pick and raises the menu's counter. A step taken with the
 * counter at 3 shows the set's reward instead and returns it to 0. The two numbers menus share a
 * counter and a reward; the party has its own. The tests prepare store, registry and scripted
 * draws, then read the shown scene, sounds and logs.
 */
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "OverlayMenusHarness.h"
#include "sets/numbers/Sulo_Stamps2.h"
#include "sets/party/Talo_Stamps.h"
#include "shell/DrawAgain.h"

namespace {

using engine::Random;
using testing_support::OverlayMenu;
using testing_support::overlayMenu;
using testing_support::overlayMenus;

// Every game of a range.
std::set<int> range(int first, int last) {
    std::set<int> games;
    // Both ends count: range(19, 34) holds sixteen games.
    for (int n = first; n <= last; ++n) games.insert(n);
    return games;
}

// Numbers 1 offers the same range, so its cases below use kParty too.
const std::set<int> kParty = range(1, 18);
const std::set<int> kSecond = range(19, 34);

class PlayChainProfiles : public testing_support::OverlayMenusHarness {
protected:
    // A step of the menu's chain from a game of its own, as the overlay takes it.
    void stepFromAGame(const OverlayMenu& m) {
        // The scene is replaced first, so the step starts neither from the menu nor from a reward
        // left by the step before.
        show(namedScene("a game"));
        audio().clearRecord();
        m.gameRandom();
        frames(1);
    }
    // The set's reward is on show: the party's, or the one both numbers menus share.
    bool rewardShown(const OverlayMenu& m) const {
        // Exactly one reward must be found; the std::string makes this a comparison of text, not
        // of pointers.
        return m.setWord == std::string("Talo") ? findAll<Talo_Stamps>().size() == 1
                                                : findAll<Sulo_Stamps2>().size() == 1;
    }
};

struct PickCase {
    const char* menu;
    const char* what;
    std::set<int> on;
    int last;
    // Scripted random values, used in order. A value is taken modulo the size of the menu's range
    // and added to its first game: for numbers 2, 15 gives 34, 16 gives 19 and 31 gives 34 again.
    std::vector<uint32_t> draws;
    int opened;
    // Values not used up, which shows how many draws the pick made: with a single game on, the one
    // scripted value is left.
    size_t drawsLeft;
};

// With 4 and 9 on and 4 played last, the draws 3 and 3 both give game 4 and are refused, then 8
// gives 9. A last game outside the menu's own range excludes nothing, so 25 does not matter to
// numbers 1.
TEST_F(PlayChainProfiles, EachMenuOpensAGameThatIsOnAndNotTheLastOne) {
    const std::vector<PickCase> cases = {
        {"party", "the first draw fits", kParty, 0, {4}, 5, 0},
        {"party", "the only game on comes without a draw", {7}, 3, {2}, 7, 1},
        {"party", "the only game on comes even when it was the last", {7}, 7, {2}, 7, 1},
        {"numbers 2", "the only game on comes even when it was the last", {26}, 26, {}, 26, 0},
        {"party", "two on never come twice running", {4, 9}, 4, {3, 3, 8}, 9, 0},
        {"numbers 1", "two on never come twice running", {2, 3}, 3, {2, 2, 1}, 2, 0},
        {"party", "the last game of another set is avoided too", kParty, 5, {4, 10}, 11, 0},
        {"numbers 1", "the last game of the second menu excludes nothing", kParty, 25, {6}, 7, 0},
        {"numbers 2", "a last game of 1 to 18 excludes nothing", kSecond, 3, {3}, 22, 0},
        {"numbers 2", "a draw of 15 is game 34", kSecond, 0, {15}, 34, 0},
        {"numbers 2", "a draw of 16 is game 19", kSecond, 0, {16}, 19, 0},
        {"numbers 2", "the second menu draws the sixteen alike", kSecond, 0, {31}, 34, 0},
        {"numbers 1", "a draw of 17 is game 18", kParty, 0, {17}, 18, 0},
        {"party", "no switch on counts as every switch on", {}, 0, {6}, 7, 0},
        {"numbers 2", "no switch on still avoids the last game", {}, 19, {0, 1}, 20, 0},
    };
    for (const PickCase& c : cases) {
        SCOPED_TRACE(std::string(c.menu) + ": " + c.what);
        const OverlayMenu& m = overlayMenu(c.menu);
        SetRegistry::clear();
        registerGames(m, everyGameOf(m));
        switchOnly(m, c.on);
        store().setInt("lastGame", c.last);
        store().setInt("gameChosen", 0);
        // Starting from 0 makes sure that the step opens a game and not the reward.
        store().setInt(m.counter, 0);
        // Values left over by an earlier case, such as the single-game rows, would shift this
        // case's draws.
        Random::clearScripts();
        Random::scriptArc4(c.draws);
        show(namedScene("before"));
        logs().clear();

        m.gameRandom();
        frames(1);

        EXPECT_EQ(shownName(), gameName(m.setWord, c.opened));
        EXPECT_EQ(store().getInt("lastGame"), c.opened);
        EXPECT_EQ(store().getInt("gameChosen"), c.opened);
        EXPECT_EQ(store().getInt(m.counter), 1);
        // The fallback is logged once per pick, and only when every switch is off.
        EXPECT_EQ(logs().count("no game is switched on; every game counts as on"), c.on.empty() ? 1u : 0u);
        EXPECT_EQ(Random::scriptedArc4Remaining(), c.drawsLeft);
    }
}

TEST_F(PlayChainProfiles, ADrawThatNeverFitsEndsOnTheFirstGameThatDoes) {
    for (const OverlayMenu& m : overlayMenus()) {
        SCOPED_TRACE(m.name);
        SetRegistry::clear();
        registerGames(m, everyGameOf(m));
        switchOnly(m, {m.first + 2, m.last});
        // The scripted 2 gives the game at first + 2, which is 3 for the menus starting at 1 and
        // 21 for numbers 2. It is on but was played last, so each draw is refused until kMostDraws
        // is reached, and m.last is the one game left that fits.
        store().setInt("lastGame", m.first + 2);
        Random::clearScripts();
        Random::scriptArc4(std::vector<uint32_t>(DrawAgain::kMostDraws, 2));  // always the last game
        logs().clear();
        m.gameRandom();
        frames(1);
        EXPECT_EQ(shownName(), gameName(m.setWord, m.last));
        EXPECT_EQ(logs().count("no fitting draw"), 1u);
    }
}

TEST_F(PlayChainProfiles, TheFirstGameAfterPlayComesInPlainlyAndLaterOnesByTheMenusEntrance) {
    struct Case {
        const char* menu;
        bool slides;
    };
    for (const Case& c : {Case{"party", true}, Case{"numbers 1", true}, Case{"numbers 2", false}}) {
        SCOPED_TRACE(c.menu);
        const OverlayMenu& m = overlayMenu(c.menu);
        registerGames(m, everyGameOf(m));
        // Each turn of the loop opens two games. Without the reset numbers 2 would start at 2,
        // reach 3 with Play, and its next step would show the reward in place of a game.
        store().setInt(m.counter, 0);  // the numbers menus count together
        store().setBool("didPlaySecondSong", true);
        ASSERT_NE(showMenu(m), nullptr);
        // Set while the menu is up and cleared once it has left; the game opened from the menu
        // comes in plainly, the one after it by the entrance.
        EXPECT_TRUE(*m.fromMenu);
        audio().clearRecord();
        tapItem(menu->getPlayButton());
        EXPECT_FALSE(sliding());
        EXPECT_NE(shownName().find(" game "), std::string::npos) << shownName();
        EXPECT_EQ(effects(), std::vector<std::string>{"click.mp3"});
        EXPECT_FALSE(*m.fromMenu) << "the menu has left";

        stepFromAGame(m);
        EXPECT_NE(shownName().find(" game "), std::string::npos) << shownName();
        EXPECT_EQ(effects(), std::vector<std::string>{"page.mp3"});
        EXPECT_EQ(sliding(), c.slides);
        if (c.slides) {
            EXPECT_FLOAT_EQ(dynamic_cast<engine::TransitionScene*>(running())->getDuration(), 0.5f);
            // Just past the half-second slide.
            seconds(0.55);
            EXPECT_FALSE(sliding());
        }
    }
}

TEST_F(PlayChainProfiles, ThreeFinishedGamesLeadToTheSetsRewardAndTheCountStartsAgain) {
    for (const OverlayMenu& m : overlayMenus()) {
        SCOPED_TRACE(m.name);
        registerGames(m, everyGameOf(m));
        store().setInt(m.counter, 0);
        store().setBool("didPlaySecondSong", true);
        ASSERT_NE(showMenu(m), nullptr);
        tapItem(menu->getPlayButton());
        EXPECT_EQ(store().getInt(m.counter), 1);
        stepFromAGame(m);
        stepFromAGame(m);
        // The counter counts opened games, so it stands at 3 while the third is being played; the
        // reward waits for the step that ends it.
        EXPECT_EQ(store().getInt(m.counter), 3);
        EXPECT_FALSE(rewardShown(m));
        stepFromAGame(m);  // the end of the third game
        EXPECT_EQ(store().getInt(m.counter), 0);
        EXPECT_TRUE(rewardShown(m)) << shownName();
        stepFromAGame(m);
        EXPECT_EQ(store().getInt(m.counter), 1);
        EXPECT_NE(shownName().find(" game "), std::string::npos) << shownName();
    }
}

TEST_F(PlayChainProfiles, BothNumbersMenusCountTowardsOneReward) {
    const OverlayMenu& first = overlayMenu("numbers 1");
    const OverlayMenu& second = overlayMenu("numbers 2");
    registerGames(first, everyGameOf(first));
    registerGames(second, everyGameOf(second));
    store().setInt("nb_wins_sulo_1", 0);
    ASSERT_NE(showMenu(first), nullptr);
    tapItem(menu->getPlayButton());
    stepFromAGame(first);
    stepFromAGame(first);
    EXPECT_EQ(store().getInt("nb_wins_sulo_1"), 3);
    // This step finds the 3 left by the first menu's games, so the second menu gives the reward
    // without having opened a game itself.
    stepFromAGame(second);
    EXPECT_EQ(store().getInt("nb_wins_sulo_1"), 0);
    EXPECT_TRUE(rewardShown(second));
    EXPECT_EQ(store().getInt("nb_wins_tl"), 0) << "the party's counter is its own";
}

TEST_F(PlayChainProfiles, ACounterOutsideItsRangeCountsFromNoughtAndSaysSoOnce) {
    struct Case {
        int stored;
        int after;
        bool logged;
    };
    // Valid values are 0 to 3. The stored 7, -2 and 4 are taken as 0, so the step opens a game and
    // leaves 1; 3 gives the reward and leaves 0; 2 simply becomes 3.
    const Case cases[] = {{7, 1, true}, {-2, 1, true}, {4, 1, true}, {3, 0, false}, {2, 3, false}};
    for (const OverlayMenu& m : overlayMenus()) {
        registerGames(m, everyGameOf(m));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(m.name) + " at " + std::to_string(c.stored));
            store().setInt(m.counter, c.stored);
            logs().clear();
            stepFromAGame(m);
            EXPECT_EQ(store().getInt(m.counter), c.after);
            EXPECT_EQ(logs().count("out of range; counting from 0"), c.logged ? 1u : 0u);
            EXPECT_EQ(rewardShown(m), c.after == 0) << shownName();
        }
    }
}

TEST_F(PlayChainProfiles, LeavingAGameReturnsToItsOwnMenuAndStartsTheCountAgain) {
    struct Case {
        const char* menu;
        std::vector<std::string> sounds;
    };
    // The numbers overlay's back button has clicked already.
    const Case cases[] = {{"party", {"back.mp3"}}, {"numbers 1", {}}, {"numbers 2", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        const OverlayMenu& m = overlayMenu(c.menu);
        // Two games in, so the 0 expected below has to come from leaving.
        store().setInt(m.counter, 2);
        store().setBool("didPlaySecondSong", true);
        store().setString("active_game", m.setWord);
        show(namedScene("a game"));
        audio().clearRecord();
        m.gameBack();
        frames(1);
        EXPECT_EQ(effects(), c.sounds);
        EXPECT_EQ(store().getInt(m.counter), 0);
        std::vector<KidsTitleMenu*> menus = findAll<KidsTitleMenu>();
        ASSERT_EQ(menus.size(), 1u);
        EXPECT_TRUE(m.isMenu(menus.front()));
        // Set again, as after any showing of the menu, so the next Play starts a fresh chain.
        EXPECT_TRUE(*m.fromMenu);
    }
}

}  // namespace
