/*
 * Drives the play layer from the pick of a game, through a win, to the slide or reward that
 * follows. Many of the tests put test games under a copy of a set's profile, set up switches,
 * stored numbers or scripted draws, show the scene, and read the outcome from the store, logs and
 * node tree. Two stored numbers carry over between scenes: lastQuestionNumber, which the pick
 * avoids and then overwrites, and nbRightQuestionsInRow, which returns to nought when the reward
 * opens. All of this has to be set before the scene is shown, because the pick happens as it
 * appears.
 */
#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/Transition.h"
#include "sets/colouring/Dravo_Stamps.h"
#include "sets/cooking/Orvi_Stamps.h"
#include "sets/home/Nilka_Stamps.h"
#include "shell/DrawAgain.h"
#include "PlayHarness.h"

namespace {

using engine::Random;
using testing_support::HostedTestGame;

// Reaches past the sixteen home games on purpose: switchOnly walks only the profile's own range,
// so 17 and 18 have no effect there.
const std::set<int> kEvery = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};

class PlayChain : public testing_support::PlayHarness {
protected:
    // Shows a play scene of the profile and the frame in which it picks.
    PlayLayer* showPlay(const PlayProfile& profile) {
        show(profile.playScene());
        return playLayer();
    }
    // Null if the layer or host is absent, or if the host does not hold exactly one child of the
    // test game type. An empty host therefore reads as null, which the pick test relies on.
    HostedTestGame* game() const {
        PlayLayer* layer = playLayer();
        GameHost* host = layer ? layer->getHost() : nullptr;
        if (!host || host->getChildrenCount() != 1) return nullptr;
        return dynamic_cast<HostedTestGame*>(host->getChildren().front());
    }
};

// One row: the switches, last number and scripted draws going in, then the expected outcome. A
// draw counts from nought and wraps at the size of the set, so 16 gives game 1 among sixteen games
// but game 17 among eighteen.
struct PickCase {
    const char* set;
    const char* what;
    // testProfile keeps the address of the table, so the function must return one that outlives
    // the scene, as the function-local statics here do.
    const GameTable& (*games)();
    std::set<int> on;
    int last;
    std::vector<uint32_t> draws;
    int picked;
    bool built;
    // Nought shows that the pick went on to the last scripted draw. With last game 5 and draws 4
    // and 9, the first gives game 5 and is refused, the second gives 10.
    size_t drawsLeft;
};

TEST_F(PlayChain, PicksAGameThatIsOnAndNotTheLastOne) {
    using testing_support::allTestGames;
    using testing_support::noGames;
    using testing_support::twoTestGames;
    const std::vector<PickCase> cases = {
        {"home", "the first draw fits", &allTestGames, kEvery, 0, {4}, 5, true, 0},
        {"home", "sixteen games: a draw of 16 is game 1", &allTestGames, kEvery, 0, {16}, 1, true, 0},
        {"cooking", "eighteen games: a draw of 16 is game 17", &allTestGames, kEvery, 0, {16}, 17, true, 0},
        {"colouring", "eighteen games: a draw of 17 is game 18", &allTestGames, kEvery, 0, {17}, 18, true, 0},
        {"home", "the last game is drawn again", &allTestGames, kEvery, 5, {4, 9}, 10, true, 0},
        {"cooking", "the last game is drawn again", &allTestGames, kEvery, 17, {16, 0}, 1, true, 0},
        {"colouring", "a game switched off is drawn again", &allTestGames, {2, 8}, 0, {0, 7}, 8, true, 0},
        {"home", "the only game on comes even when it was the last", &allTestGames, {7}, 7, {3}, 7, true, 0},
        {"cooking", "the only game on comes even when it was the last", &allTestGames, {12}, 12, {0}, 12, true, 0},
        {"home", "a last number of the cooking set excludes nothing", &allTestGames, kEvery, 17, {15}, 16, true, 0},
        {"cooking", "a last number of the home set excludes that game", &allTestGames, kEvery, 3, {2, 3}, 4, true, 0},
        {"home", "no switch on counts as every switch on", &allTestGames, {}, 0, {11}, 12, true, 0},
        {"colouring", "no switch on still avoids the last game", &allTestGames, {}, 12, {11, 12}, 13, true, 0},
        {"colouring", "a game the host cannot build leaves it empty", &twoTestGames, {9}, 0, {0}, 9, false, 0},
        {"home", "no game the host can build: it stays empty", &noGames, kEvery, 0, {6}, 7, false, 0},
    };
    for (const PickCase& c : cases) {
        SCOPED_TRACE(std::string(c.set) + ": " + c.what);
        const PlayProfile& profile = testProfile(testing_support::playSet(c.set).profile(), c.games());
        // Must follow testProfile, which switches on exactly the games the table can build.
        // Overriding that lets a row switch on game 9 while the table holds only 2 and 5.
        switchOnly(profile, c.on);
        store().setInt("lastQuestionNumber", c.last);
        // Draws left over from a failed row would otherwise shift the picks of the next one.
        Random::clearScripts();
        Random::scriptArc4(c.draws);
        logs().clear();

        PlayLayer* layer = showPlay(profile);

        ASSERT_NE(layer, nullptr);
        ASSERT_NE(layer->getHost(), nullptr);
        EXPECT_EQ(layer->getHost()->getNumber(), c.picked);
        // The number is stored even when the host cannot build the game, as in the rows that
        // expect built to be false.
        EXPECT_EQ(store().getInt("lastQuestionNumber"), c.picked);
        EXPECT_EQ(layer->getChildByTag(GameHost::kTag), layer->getHost());
        EXPECT_EQ(layer->getHost()->getZOrder(), profile.hostZ);
        EXPECT_EQ(game() != nullptr, c.built);
        EXPECT_EQ(logs().contains("no game " + std::to_string(c.picked) + "; the host stays empty"), !c.built);
        EXPECT_EQ(logs().count("no game is switched on"), c.on.empty() ? 1u : 0u);
        EXPECT_EQ(Random::scriptedArc4Remaining(), c.drawsLeft);
    }
}

TEST_F(PlayChain, ADrawThatNeverFitsEndsOnTheFirstGameThatDoes) {
    const PlayProfile& profile = testProfile(Nilka_GameLayer::profile(), testing_support::allTestGames());
    switchOnly(profile, {3, 9});
    store().setInt("lastQuestionNumber", 3);
    // Each draw of 2 gives game 3, which is switched on but was the last one, so it is refused
    // every time. One draw more than the limit keeps the script from running out first. The search
    // in order then passes over 1 and 2, which are off, and 3, and ends on 9.
    Random::scriptArc4(std::vector<uint32_t>(DrawAgain::kMostDraws + 1, 2));
    PlayLayer* layer = showPlay(profile);
    EXPECT_EQ(layer->getHost()->getNumber(), 9);
    EXPECT_TRUE(logs().contains("no fitting draw"));
}

TEST_F(PlayChain, TheColouringSetTurnsAPageAtEveryPick) {
    for (const testing_support::PlaySet& set : testing_support::threeSets()) {
        SCOPED_TRACE(set.name);
        audio().clearRecord();
        show(set.scene());
        // Before the game's own question, if the set has games.
        const std::vector<std::string> played = effects();
        const bool colouring = std::string(set.name) == "colouring";
        EXPECT_EQ(std::count(played.begin(), played.end(), "page.mp3"), colouring ? 1 : 0);
        if (colouring) {
            ASSERT_FALSE(played.empty());
            EXPECT_EQ(played.front(), "page.mp3");
        }
    }
}

TEST_F(PlayChain, TwoWinsSlideInTheNextGameAndTheThirdOpensTheReward) {
    // The reward is replaced by an empty named scene, so that runningName() can tell that it was
    // reached.
    const PlayProfile& profile =
        testProfile(Orvi_GameLayer::profile(), testing_support::allTestGames(), [] { return namedScene("reward"); });
    store().setInt("nbRightQuestionsInRow", 0);
    showPlay(profile);
    for (int win = 1; win <= 2; ++win) {
        SCOPED_TRACE(win);
        PlayLayer* before = playLayer();
        ASSERT_NE(game(), nullptr);
        game()->win();
        seconds(3.45);
        EXPECT_EQ(playLayer(), before);
        // Winning does not raise the count by itself; that happens when nextQuestion runs, a few
        // frames after this point.
        EXPECT_EQ(store().getInt("nbRightQuestionsInRow"), win - 1);
        frames(6);
        ASSERT_NE(slide(), nullptr);
        EXPECT_FLOAT_EQ(slide()->getDuration(), PlayLayer::kSlideSeconds);
        EXPECT_EQ(store().getInt("nbRightQuestionsInRow"), win);
        // Outlasts the slide. Until it ends the running scene is the transition, and the next win
        // needs the new scene's layer and game.
        seconds(0.55);
        ASSERT_EQ(slide(), nullptr);
        ASSERT_NE(playLayer(), nullptr);
        EXPECT_NE(playLayer(), before);
    }
    // The count stands at 2 here, so this win opens the reward without a slide and puts the count
    // back to nought.
    game()->win();
    seconds(3.55);
    EXPECT_EQ(slide(), nullptr);
    EXPECT_EQ(runningName(), "reward");
    EXPECT_EQ(store().getInt("nbRightQuestionsInRow"), 0);
}

TEST_F(PlayChain, TheThirdWinOfEachSetOpensItsOwnRewardPlainly) {
    struct Case {
        const char* set;
        std::function<bool()> rewardShown;
    };
    const std::vector<Case> cases = {
        {"home", [this] { return findAll<Nilka_Stamps>().size() == 1; }},
        {"cooking", [this] { return findAll<Orvi_Stamps>().size() == 1; }},
        {"colouring", [this] { return findAll<Dravo_Stamps>().size() == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        // With two wins already stored, a single direct call to nextQuestion acts as the third.
        store().setInt("nbRightQuestionsInRow", 2);
        show(testing_support::playSet(c.set).scene());
        playLayer()->nextQuestion(0);
        frames(1);
        EXPECT_EQ(slide(), nullptr);
        EXPECT_TRUE(c.rewardShown());
        EXPECT_EQ(store().getInt("nbRightQuestionsInRow"), 0);
    }
}

TEST_F(PlayChain, NextQuestionScheduledTwiceRunsOnce) {
    const PlayProfile& profile = testProfile(Nilka_GameLayer::profile(), testing_support::allTestGames());
    store().setInt("nbRightQuestionsInRow", 0);
    PlayLayer* layer = showPlay(profile);
    game()->win();
    seconds(1);
    // A second win's schedule keeps the first one's time.
    layer->schedule(&PlayLayer::nextQuestion, PlayLayer::kNextAfterWin);
    // Brings the time to 3.55 seconds after the win. Had the second schedule restarted the wait at
    // one second, no slide would be running yet.
    seconds(2.55);
    ASSERT_NE(slide(), nullptr);
    EXPECT_FALSE(layer->isScheduled(&PlayLayer::nextQuestion));
    EXPECT_EQ(store().getInt("nbRightQuestionsInRow"), 1);
    // Long enough for a second run, counted from the later schedule, to show up as a count of 2.
    seconds(4);
    EXPECT_EQ(store().getInt("nbRightQuestionsInRow"), 1);
}

TEST_F(PlayChain, ADamagedCountCountsFromNought) {
    struct Case {
        int stored;
        bool logged;
        int after;
    };
    // Stored counts below 0 or above 2 are logged and taken as 0, so this win makes them 1. Even 3
    // is out of range, since the third win resets the count. A stored 2 is left out because it
    // would open the reward instead of a slide.
    const Case cases[] = {{-1, true, 1}, {3, true, 1}, {7, true, 1}, {0, false, 1}, {1, false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        store().setInt("nbRightQuestionsInRow", c.stored);
        show(Nilka_GameLayer::scene());
        logs().clear();
        playLayer()->nextQuestion(0);
        frames(1);
        EXPECT_NE(slide(), nullptr);
        EXPECT_EQ(store().getInt("nbRightQuestionsInRow"), c.after);
        EXPECT_EQ(logs().contains("nbRightQuestionsInRow " + std::to_string(c.stored) + " out of range"), c.logged);
        // Lets the slide finish before the next row shows its own scene.
        seconds(0.55);
    }
}

TEST_F(PlayChain, GamesFindTheirHostAndPlayLayerOnlyThroughTheCheckedLookup) {
    const PlayProfile& profile = testProfile(Dravo_GameLayer::profile(), testing_support::allTestGames());
    PlayLayer* layer = showPlay(profile);
    HostedTestGame* hosted = game();
    ASSERT_NE(hosted, nullptr);
    EXPECT_EQ(hosted->host, layer->getHost());
    EXPECT_EQ(hosted->layer, layer);
    EXPECT_EQ(hosted->host->getPlayLayer(), layer);

    logs().clear();
    // The profile was copied from this set, but the layer built from it is a TestPlayLayer, so
    // asking for the set's own type must give null and a log entry.
    EXPECT_EQ(PlayLayer::of<Dravo_GameLayer>(hosted), nullptr);
    EXPECT_TRUE(logs().contains("play layer with tag"));

    // Two ways to find nothing: first a node with no parent at all, then one whose parent is not a
    // host. The log entry is checked for the second.
    engine::RefPtr<engine::Node> loose(engine::Node::create());
    EXPECT_EQ(GameHost::of(loose.get()), nullptr);
    EXPECT_EQ(PlayLayer::of(loose.get()), nullptr);
    engine::Node* parent = engine::Node::create();
    parent->addChild(loose.get());
    logs().clear();
    EXPECT_EQ(GameHost::of(loose.get()), nullptr);
    EXPECT_TRUE(logs().contains("game host with tag"));
}

}  // namespace
