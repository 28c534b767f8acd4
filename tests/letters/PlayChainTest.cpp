/*
 * Scripts the random draws and checks what the chain does with them: a draw d names activity d %
 * 14 + 1, and drawing goes on, up to a limit, until it names a game that is on and was not the
 * last. The tests share the store with the chain, so switches, lastGame and nbGoodInRow are set
 * before a call and read after it. The counter goes 1, 2, 3 over three games, and the fourth call
 * shows the reward and sets it to 0. Going back to the title menu starts that count again.
 */
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/Transition.h"
#include "sets/letters/LettersPlayChain.h"
#include "sets/letters/Vesk_MainMenu.h"
#include "sets/letters/Vesk_Stamps.h"
#include "GameFrameHarness.h"

namespace {

using engine::Random;

const std::set<int> kAll = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

class PlayChain : public testing_support::LettersGameHarness {
protected:
    void SetUp() override {
        LettersGameHarness::SetUp();
        show(engine::Scene::create());
    }
    void switchOnOnly(const std::set<int>& on) {
        // All fourteen are written, so a switch left on by an earlier row goes off.
        for (int n = 1; n <= 14; ++n) store().setBool(switchKey(n), on.count(n) > 0);
    }
    // One call of the chain and the frame that shows what it opened.
    void next() {
        LettersPlayChain::randomGame();
        frames(1);
    }
    // During the slide the running scene is the transition itself, so the reward is looked for in
    // the scene coming in. Once the slide has ended this is false even with the stamps on screen.
    bool showingReward() const {
        auto* slide = dynamic_cast<engine::TransitionMoveInT*>(running());
        return slide && findIn<Vesk_Stamps>(slide->getIncoming());
    }
    template <class T>
    static bool findIn(engine::Node* root) {
        if (!root) return false;
        if (dynamic_cast<T*>(root)) return true;
        for (engine::Node* child : root->getChildren())
            if (findIn<T>(child)) return true;
        return false;
    }
};

struct PickCase {
    const char* what;
    std::set<int> built;
    std::set<int> on;
    int lastGame;
    std::vector<uint32_t> draws;
    int picked;
    size_t drawsLeft;
};

TEST_F(PlayChain, PicksAGameThatIsOnAndNotTheLastOne) {
    // With last game 5, draw 4 gives 4 % 14 + 1 = 5 and is refused, then 9 gives 10. Draw
    // 0xFFFFFFFF leaves remainder 3 and gives 4, which a signed remainder would miss. With game 7
    // alone on, no draw is read, so the scripted one is left over.
    const std::vector<PickCase> cases = {
        {"the first draw fits", kAll, kAll, 0, {4}, 5, 0},
        {"a draw of the last game is drawn again", kAll, kAll, 5, {4, 9}, 10, 0},
        {"a draw of a game switched off is drawn again", kAll, {2, 8}, 0, {0, 7}, 8, 0},
        {"the only game on is picked even when it was the last", kAll, {7}, 7, {3}, 7, 1},
        {"of games 3 and 9 the other one comes", kAll, {3, 9}, 3, {2, 8}, 9, 0},
        {"and back again", kAll, {3, 9}, 9, {8, 2}, 3, 0},
        {"a last game of another set excludes nothing", kAll, kAll, 17, {16}, 3, 0},
        {"a large draw", kAll, kAll, 0, {0xFFFFFFFFu}, 4, 0},
        {"activity 14 is the last", kAll, kAll, 0, {13}, 14, 0},
        {"every switch off counts as every switch on", kAll, {}, 0, {11}, 12, 0},
        {"and still avoids the last game", kAll, {}, 12, {11, 12}, 13, 0},
    };
    for (const PickCase& c : cases) {
        SCOPED_TRACE(c.what);
        buildGames(c.built);
        switchOnOnly(c.on);
        store().setInt("lastGame", c.lastGame);
        store().setInt("nbGoodInRow", 0);
        // These two start at values the chain must change, so the checks below can't pass on what
        // was already stored.
        store().setBool("tracing_from_menu", false);
        store().setInt("mainGameType", 3);
        // The row with one game on leaves a draw unread; it would otherwise come first in the next
        // row.
        Random::clearScripts();
        Random::scriptArc4(c.draws);

        next();

        EXPECT_EQ(runningName(), gameName(c.picked));
        EXPECT_EQ(store().getInt("lastGame"), c.picked);
        EXPECT_EQ(store().getBool("isCaps"), c.picked <= 6);
        EXPECT_TRUE(store().getBool("tracing_from_menu"));
        EXPECT_EQ(store().getInt("mainGameType"), 1);
        EXPECT_EQ(Random::scriptedArc4Remaining(), c.drawsLeft);
        EXPECT_EQ(store().getInt("nbGoodInRow"), 1);
    }
}

TEST_F(PlayChain, CapitalsForActivitiesOneToSixOnly) {
    for (int n = 1; n <= 14; ++n) {
        SCOPED_TRACE(n);
        switchOnOnly({n});
        // Keeps the count below 3, so no pass of the loop meets the reward.
        store().setInt("nbGoodInRow", 0);
        next();
        EXPECT_EQ(runningName(), gameName(n));
        EXPECT_EQ(store().getBool("isCaps"), n <= 6);
    }
}

TEST_F(PlayChain, WithEverySwitchOffItSaysSoOnce) {
    switchOnOnly({});
    Random::scriptArc4({0});
    next();
    EXPECT_EQ(runningName(), gameName(1));
    EXPECT_EQ(logs().count("no game is switched on"), 1u);
}

TEST_F(PlayChain, DrawingStopsWhenNoDrawFits) {
    switchOnOnly({3, 9});
    store().setInt("lastGame", 3);
    // Every draw names the last game.
    Random::scriptArc4(std::vector<uint32_t>(LettersPlayChain::kMostDraws, 2));
    next();
    EXPECT_EQ(runningName(), gameName(9));
    // None left means the chain read all kMostDraws before it gave up and took game 9.
    EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
    EXPECT_TRUE(logs().contains("no fitting draw"));
}

TEST_F(PlayChain, AGameTheRegistryLacksIsLoggedAndTheScreenStays) {
    buildGames({4});
    switchOnOnly({5});
    engine::Scene* before = running();
    next();
    EXPECT_EQ(running(), before);
    EXPECT_TRUE(logs().contains("no game 5 in \"Vesk\""));
}

TEST_F(PlayChain, TheFourthCallShowsTheRewardSlidingInWithMagic) {
    store().setInt("nbGoodInRow", 0);  // as the title menu leaves it
    for (int call = 1; call <= 3; ++call) {
        SCOPED_TRACE(call);
        audio().clearRecord();
        next();
        EXPECT_EQ(runningName().rfind("game ", 0), 0u) << runningName();
        EXPECT_EQ(store().getInt("nbGoodInRow"), call);
        EXPECT_TRUE(audio().played().empty());
    }
    const int lastGame = store().getInt("lastGame");
    audio().clearRecord();
    next();
    ASSERT_TRUE(showingReward());
    // The cast leans on the assertion above, which found a TransitionMoveInT running.
    EXPECT_FLOAT_EQ(static_cast<engine::TransitionScene*>(running())->getDuration(), 0.6f);
    ASSERT_FALSE(audio().played().empty());
    EXPECT_EQ(audio().played().front(), "magic.mp3");
    EXPECT_EQ(store().getInt("nbGoodInRow"), 0);
    // The reward is no activity, so the game before it still counts as the last one at the next
    // pick.
    EXPECT_EQ(store().getInt("lastGame"), lastGame);

    seconds(0.6);
    frames(1);
    EXPECT_NE(only<Vesk_Stamps>(), nullptr);
    EXPECT_EQ(dynamic_cast<engine::TransitionScene*>(running()), nullptr);

    // After the reward the count starts again from 1.
    next();
    EXPECT_EQ(store().getInt("nbGoodInRow"), 1);
    EXPECT_EQ(runningName().rfind("game ", 0), 0u);
}

TEST_F(PlayChain, AStoredCounterOutOfRangeCountsFromNought) {
    // The counter may be 0 to 3; 4 is the first value past the end. Each of these is taken as 0,
    // so the call opens a game and leaves 1.
    for (int stored : {-3, 4, 9}) {
        SCOPED_TRACE(stored);
        store().setInt("nbGoodInRow", stored);
        logs().clear();
        next();
        EXPECT_EQ(runningName().rfind("game ", 0), 0u);
        EXPECT_EQ(store().getInt("nbGoodInRow"), 1);
        EXPECT_TRUE(logs().contains("out of range"));
    }
}

TEST_F(PlayChain, BackSaysGoodbyeInTheLanguageAndOpensTheTitleMenu) {
    struct Case {
        const char* language;
        const char* goodbye;
    };
    for (const Case& c : std::vector<Case>{{"en", "Goodbye.mp3"}, {"fr", "fr_Goodbye.mp3"}, {"ko", "ko_Goodbye.mp3"}}) {
        SCOPED_TRACE(c.language);
        useLanguage(c.language);
        // A blank scene replaces the menu opened for the previous language, which would otherwise
        // satisfy the name check.
        show(engine::Scene::create());
        audio().clearRecord();
        LettersPlayChain::back();
        EXPECT_EQ(audio().played(), std::vector<std::string>{c.goodbye});
        frames(1);
        EXPECT_EQ(runningName(), kTitleMenuName);
    }
}

// With the real title menu: Play, two won games, back, Play again; the reward comes after
// three more wins, not one.
TEST_F(PlayChain, BackAndPlayStartTheCountAgain) {
    SetRegistry::registerTitleMenu("Vesk", [] { return Vesk_MainMenu::scene(); });
    show(Vesk_MainMenu::scene());
    Vesk_MainMenu::randomGame();  // Play
    frames(1);
    next();  // first win
    next();  // second win
    // Play counts as a call too: 1 for Play, then 2 and 3 for the wins, so one more call would
    // bring the reward.
    EXPECT_EQ(store().getInt("nbGoodInRow"), 3);

    Vesk_MainMenu::back();
    frames(1);
    ASSERT_NE(only<Vesk_MainMenu>(), nullptr);
    Vesk_MainMenu::randomGame();  // Play
    frames(1);
    // Play has set the count to 1 again; these wins leave 2 and 3, and the win after the loop is
    // the fourth call.
    for (int win = 1; win <= 2; ++win) {
        SCOPED_TRACE(win);
        next();
        EXPECT_FALSE(showingReward());
    }
    next();
    EXPECT_TRUE(showingReward());
}

}  // namespace
