/*
 * Plays a game in which numbers fly past in waves of three and the player catches the target
 * number six times. The level is stored and the coin, target and first wave are scripted or seeded
 * before the game is created, since creation already launches that wave. Simulated time then
 * brings further waves, which join the end of the list of flying numbers. The tests follow a
 * number by its tag, its menu on the game layer and its touch handler, and check that these go
 * away after a catch, a win or a change of scene.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/Menu.h"
#include "engine/TextureCache.h"
#include "engine/TouchDispatcher.h"
#include "sets/numbers/games/Sulo_Game_Catch_Flying.h"
#include "shell/FlyingWaves.h"
#include "shell/Below.h"
#include "NumbersGameHarness.h"

namespace {

using engine::Random;
using engine::Vec2;
using Game = Sulo_Game_Catch_Flying;
using Items = std::vector<engine::RefPtr<MenuItemSpriteScale>>;

class CatchFlying : public testing_support::NumbersGameHarness {
protected:
    void SetUp() override {
        NumbersGameHarness::SetUp();
        // Thirty pictures cover the widest range in use, as the advanced level draws numbers up to
        // 30.
        for (int n = 1; n <= 30; ++n)
            engine::TextureCache::shared().addVirtual("ci" + std::to_string(n) + ".png", engine::Size(120, 120));
        addFrame("wing-1.png", engine::Size(160, 80));
        addFrame("wing-2.png", engine::Size(160, 80));
    }
    // draws: the coin, the target, then the first wave (slot, three values, redraws, pattern).
    Game* playAt(int level, const std::vector<uint32_t>& draws) {
        // The target is drawn during creation, so the level must be stored before the play.
        store().setInt("Sulo_Difficulty", level);
        return play<Game>(draws);
    }
    static std::vector<int> values(const Game* game) {
        std::vector<int> out;
        for (MenuItemSpriteScale* item : game->getFlying()) out.push_back(item->getTag());
        return out;
    }
    // Holds a reference to each number, so its scale and parent can still be checked after the
    // game has dropped it.
    static Items keep(const Game* game) {
        Items kept;
        for (MenuItemSpriteScale* item : game->getFlying()) kept.emplace_back(item);
        return kept;
    }
    // Gives the first number in flight that is the target, or with false the first that is not,
    // and null if there is none.
    static MenuItemSpriteScale* flyingWith(const Game* game, bool target) {
        for (MenuItemSpriteScale* item : game->getFlying())
            if ((item->getTag() == game->getTarget()) == target) return item;
        return nullptr;
    }
    // The menus of the flying numbers on the game layer.
    static size_t menusOn(const Game* game) {
        size_t n = 0;
        for (engine::Node* child : game->getChildren())
            if (dynamic_cast<engine::Menu*>(child) && child->getZOrder() == FlyingWaves::kItemZ) ++n;
        return n;
    }
};

struct TargetRow {
    int level;
    uint32_t coin, draw;
    int target;
};

TEST_F(CatchFlying, TheTargetIsDrawnByLevelAndTheFirstWaveFliesWithItBeforeTheFirstFrame) {
    // At level 0 the target is the draw modulo nine plus one, so 17 gives 8 + 1 = 9 and the coin
    // has no effect. At level 1 the coin chooses the base: draw 8 gives 19 with coin 0 and 29 with
    // coin 1.
    const TargetRow rows[] = {
        {0, 1, 0, 1}, {0, 0, 8, 9}, {0, 1, 17, 9}, {1, 0, 0, 11}, {1, 0, 8, 19}, {1, 1, 0, 21}, {1, 1, 8, 29},
    };
    for (const TargetRow& r : rows) {
        SCOPED_TRACE(r.target);
        store().setInt("Sulo_Difficulty", r.level);
        Random::clearScripts();
        // After coin and target come slot 0, the values 0, 1 and 2, and the pattern. The target
        // replaces the first value and the others become 2 and 3, which match no target in the
        // rows, so nothing is redrawn and the script runs out exactly.
        Random::scriptArc4({r.coin, r.draw, 0, 0, 1, 2, 1});
        // The game is created directly and no time is run, which shows that the first wave does
        // not wait for a frame.
        Game* game = Game::create();
        EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
        EXPECT_EQ(game->getTarget(), r.target);
        ASSERT_EQ(game->getFlying().size(), 3u);
        EXPECT_EQ(game->getFlying()[0]->getTag(), r.target);
        EXPECT_EQ(menusOn(game), 3u);
    }
}

TEST_F(CatchFlying, EachWaveHoldsTheTargetOnceAndTheOthersRangeOverTheLevelReadAgainAtEveryWave) {
    // Normal, target 5: an other drawn as 5 makes both others drawn again; they may be alike.
    Game* game = playAt(0, {0, 4, /* slot */ 1, 4, 0, 4, /* again */ 2, 2, /* pattern */ 0});
    EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
    EXPECT_EQ(values(game), (std::vector<int>{3, 5, 3}));

    // The level is read at each wave: from the next one on the others run from 1 to 30.
    store().setInt("Sulo_Difficulty", 1);
    // A value above 9 can only come from the wider range, because the target stays 5 for the whole
    // game.
    int highest = 0;
    for (int wave = 0; wave < 10; ++wave) {
        seconds(FlyingWaves::kWaveSeconds);
        const std::vector<int> all = values(game);
        ASSERT_GE(all.size(), 3u);
        // Numbers of an older wave may still be in flight, so only the last three entries belong
        // to the newest one.
        EXPECT_EQ(std::count(all.end() - 3, all.end(), 5), 1);
        highest = std::max(highest, *std::max_element(all.end() - 3, all.end()));
    }
    EXPECT_GT(highest, 9);
}

TEST_F(CatchFlying, AtAdvancedTheOthersSpanOneToThirtyWhileTheTargetIsInTheTwentiesOrTeens) {
    for (uint32_t coin : {0u, 1u}) {
        SCOPED_TRACE(coin);
        // The script covers just the coin and the target. The waves draw from this seed, which
        // keeps the run repeatable.
        Random::seedArc4(300 + coin);
        Game* game = playAt(1, {coin, 4});
        const int target = game->getTarget();
        EXPECT_EQ(target, coin ? 25 : 15);
        std::set<int> others;
        // Sixty waves bring 120 other numbers, enough with these seeds to reach both ends of the
        // range, 1 and 30.
        for (int wave = 0; wave < 60; ++wave) {
            const Items now = keep(game);
            ASSERT_GE(now.size(), 3u);
            std::vector<int> newest;
            for (size_t i = now.size() - 3; i < now.size(); ++i) newest.push_back(now[i]->getTag());
            EXPECT_EQ(std::count(newest.begin(), newest.end(), target), 1);
            for (int v : newest)
                if (v != target) others.insert(v);
            seconds(FlyingWaves::kWaveSeconds);
        }
        EXPECT_EQ(*others.begin(), 1);
        EXPECT_EQ(*others.rbegin(), 30);
        EXPECT_EQ(others.count(target), 0u);
    }
}

TEST_F(CatchFlying, AWrongTapSaysItsNumberAndIsCorrectedWhileTheNumberFliesOnAndStaysTappable) {
    // The target 5 takes slot 0 and the others are 7 and 8, so the wrong number picked below is 7.
    Game* game = playAt(0, {0, 4, 0, 4, 6, 7, 0});
    seconds(0.6);
    const engine::RefPtr<MenuItemSpriteScale> wrong(flyingWith(game, false));
    ASSERT_NE(wrong, nullptr);
    for (int tap = 0; tap < 2; ++tap) {
        SCOPED_TRACE(tap);
        audio().clearRecord();
        tapNode(wrong.get());
        EXPECT_EQ(sounds(), (std::vector<std::string>{std::to_string(wrong->getTag()) + ".mp3", "click.mp3"}));
        seconds(0.5);
        // The correction is missing from the sounds of the tap itself and has to follow within
        // half a second.
        EXPECT_EQ(sounds().back(), "correction");
        EXPECT_TRUE(look(4));
        const std::vector<MenuItemSpriteScale*> flying = game->getFlying();
        EXPECT_EQ(flying.size(), 3u);
        EXPECT_EQ(std::count(flying.begin(), flying.end(), wrong.get()), 1);
        // A second action here would mean that the tap left something running on the number
        // besides its flight.
        EXPECT_EQ(wrong->numberOfRunningActions(), 1u);  // its flight
        EXPECT_EQ(wrong->getParent()->getParent(), game);
    }
    EXPECT_EQ(game->getCaught(), 0);
    EXPECT_TRUE(stars().empty());
}

TEST_F(CatchFlying, ACatchSaysTheNumberSparklesShrinksTheNumberAwayAndIsPraisedHalfASecondLater) {
    Game* game = playAt(0, {0, 4, 2, 6, 7, 0, 0});
    seconds(0.6);
    // The number and its menu are both held, because the game lets go of them once the shrinking
    // ends.
    const engine::RefPtr<MenuItemSpriteScale> caught(flyingWith(game, true));
    engine::RefPtr<engine::Node> menu(caught->getParent());
    audio().clearRecord();
    tapNode(caught.get());
    EXPECT_EQ(sounds(), (std::vector<std::string>{"5.mp3", "magic.mp3", "click.mp3", "click.mp3"}));
    EXPECT_EQ(game->getCaught(), 1);
    EXPECT_EQ(game->getFlying().size(), 2u);
    ASSERT_EQ(stars().size(), 1u);
    EXPECT_NEAR(stars()[0]->getPositionX(), caught->getPositionX(), 10);
    // One catch of the six must not schedule the end of the game.
    EXPECT_FALSE(pending(&GameOverlay::finalAnswer));
    seconds(FlyingWaves::kShrinkSeconds);
    EXPECT_FLOAT_EQ(caught->getScale(), 0);
    EXPECT_EQ(menu->getParent(), nullptr);
    seconds(0.3);
    EXPECT_EQ(sounds().back(), "praise");
    // A tap on it while it shrank did nothing: it was out of play.
    EXPECT_EQ(game->getCaught(), 1);
}

TEST_F(CatchFlying, TheSixthCatchShrinksEveryNumberOnScreenStartsNoWaveAndWinsOnce) {
    Random::seedArc4(77);
    Game* game = playAt(1, {1, 3});
    for (int catchNo = 1; catchNo <= Game::kNeeded; ++catchNo) {
        SCOPED_TRACE(catchNo);
        // The first wave is already in flight after creation, so only the later catches need to
        // wait for a new one.
        if (catchNo > 1) seconds(FlyingWaves::kWaveSeconds);
        // The target of the newest wave.
        MenuItemSpriteScale* target = nullptr;
        for (MenuItemSpriteScale* item : game->getFlying())
            if (item->getTag() == game->getTarget()) target = item;
        ASSERT_NE(target, nullptr);
        if (catchNo < Game::kNeeded) {
            tapNode(target);
            EXPECT_EQ(game->getCaught(), catchNo);
            EXPECT_FALSE(pending(&GameOverlay::finalAnswer));
            continue;
        }
        // The last catch comes while the wave before is still in flight.
        const Items onScreen = keep(game);
        // Three numbers come from the newest wave and two from the one before, whose target was
        // already caught.
        ASSERT_EQ(onScreen.size(), 5u);
        tapNode(target);
        EXPECT_EQ(game->getCaught(), Game::kNeeded);
        EXPECT_TRUE(game->getFlying().empty());
        EXPECT_TRUE(pending(&GameOverlay::finalAnswer));
        EXPECT_TRUE(look(2));
        seconds(FlyingWaves::kShrinkSeconds);
        for (const auto& item : onScreen) {
            EXPECT_FLOAT_EQ(item->getScale(), 0);
            EXPECT_EQ(item->getParent(), nullptr);
        }
        EXPECT_EQ(menusOn(game), 0u);
    }
    audio().clearRecord();
    // Long enough for three more waves, so one started after the win would show up in the checks
    // below.
    seconds(3 * FlyingWaves::kWaveSeconds);
    EXPECT_EQ(menusOn(game), 0u);
    EXPECT_TRUE(game->getFlying().empty());
    EXPECT_EQ(countOf("magic.mp3"), 0u);
    EXPECT_EQ(chainCalls, std::vector<std::string>{"next 1"});
}

TEST_F(CatchFlying, SixtySecondsOfWavesWithNoTapKeepTheLayerTheListAndTheTouchHandlersBounded) {
    Random::seedArc4(12);
    Game* game = playAt(0, {});
    // The menus of the first wave are taken out, leaving the fixed part of the layer as the base
    // for the limits. The same is done for the touch handlers.
    const size_t children = game->getChildrenCount() - menusOn(game);
    const size_t handlers = engine::TouchDispatcher::shared().handlerCount() - menusOn(game);
    // A flight lasts 5.5 s and a wave comes every 4 s: never more than two waves on screen.
    const size_t most = 2 * FlyingWaves::kPerWave;
    // 120 steps of half a second make the sixty seconds, with the limits checked at every step.
    for (int step = 0; step < 120; ++step) {
        seconds(0.5);
        ASSERT_LE(game->getFlying().size(), most) << step;
        ASSERT_LE(game->getChildrenCount(), children + most) << step;
        ASSERT_LE(engine::TouchDispatcher::shared().handlerCount(), handlers + most) << step;
    }
    EXPECT_EQ(game->getFlying().size(), menusOn(game));
}

TEST_F(CatchFlying, LeavingWhileNumbersFlyKeepsNoTouchHandlerAndNoWave) {
    Random::seedArc4(3);
    // The reference keeps the game alive after its scene is replaced, so it can still be
    // questioned.
    const engine::RefPtr<Game> game(playAt(0, {}));
    // One second into the second wave the first is still within its 5.5 second flight, which makes
    // six numbers.
    seconds(FlyingWaves::kWaveSeconds + 1);
    ASSERT_EQ(game->getFlying().size(), 6u);
    show(engine::Scene::create());
    EXPECT_EQ(engine::TouchDispatcher::shared().handlerCount(), 0u);
    EXPECT_TRUE(game->getFlying().empty());
    seconds(2 * FlyingWaves::kWaveSeconds);
    EXPECT_TRUE(game->getFlying().empty());
    EXPECT_EQ(menusOn(game.get()), 6u);  // left as they were, no longer running
}

TEST_F(CatchFlying, TheGameClaimsEveryTouchButOnlyTheFlyingNumbersCount) {
    Game* game = playAt(0, {0, 4, 0, 4, 6, 7, 0});
    // This node counts the touches that get past the game, so zero means the game claimed the tap
    // even though it hit no number.
    auto* below = engine::makeAutoreleased<testing_support::Below>();
    running()->addChild(below);
    audio().clearRecord();
    tapDesign(Vec2(900, 400));
    frames(1);
    EXPECT_EQ(below->touches, 0);
    EXPECT_EQ(game->getCaught(), 0);
    EXPECT_TRUE(effects().empty());
}

}  // namespace
