/*
 * Runs waves of flying buttons on a small game layer and checks the values they carry, the paths
 * they fly and the ways they leave play. Some tests script the random draws and others seed them;
 * a scripted draw d gives the target's slot as d % 3 and a value as d % highest + 1. Buttons are
 * read back through waves.items(), with the tag as the value. Time moves on through seconds(), and
 * buttons that are looked at after their removal are first held in RefPtrs.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ShellHarness.h"
#include "engine/AnimationCache.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/TouchDispatcher.h"
#include "shell/FlyingWaves.h"
#include "shell/MenuItemSpriteScale.h"

namespace {

using engine::Random;
using engine::Size;
using engine::Vec2;

// A catching game as the sets build one: its items are "ball.png" buttons whose handler writes
// down the tapped value; the values besides the target run to `highest`.
class WavesGame : public engine::Layer {
public:
    // The callbacks capture this and read highest when they are called, so a later change of
    // highest still counts. The counters and the tap list are declared before waves and are
    // therefore initialised before it is built.
    explicit WavesGame(Size area)
        : waves(this, {"TestWaves", area, [this] { return highest; }, [this](int value) { return item(value); }}) {}

    MenuItemSpriteScale* item(int value) {
        ++made;
        (void)value;
        // The value is not put on the button here, so the tag that tapped() and newestWave() read
        // as the value has to be set by the waves.
        return MenuItemSpriteScale::itemWithFiles("ball.png", "ball.png", this, &WavesGame::tapped);
    }
    void tapped(engine::Ref* sender) { taps.push_back(static_cast<engine::Node*>(sender)->getTag()); }

    int highest = 9;
    int made = 0;
    std::vector<int> taps;
    FlyingWaves waves;
};

class ShellFlyingWaves : public testing_support::ShellHarness {
protected:
    void SetUp() override {
        ShellHarness::SetUp();
        // The 80 by 60 size puts the middle of a button at (40, 30), which is where the wings are
        // expected to sit.
        engine::TextureCache::shared().addVirtual("ball.png", Size(80, 60));
        for (const char* name : {"wing-1.png", "wing-2.png"}) {
            engine::Texture2D* texture = engine::TextureCache::shared().addVirtual(name, Size(40, 20));
            engine::SpriteFrameCache::shared().addSpriteFrame(
                engine::SpriteFrame::create(texture, engine::Rect(0, 0, 40, 20)), name);
        }
        // Comes after both wing frames are in the cache; the flapping test finds them there under
        // the same two names.
        FlyingWaves::addWingsAnimation();
    }

    // The game set up, not yet shown; its first wave is drawn from the scripted draws.
    WavesGame* startGame(int target, const std::vector<uint32_t>& draws, int highest = 9,
                         Size area = Size(1152, 640)) {
        // Drops draws left over from an earlier round of the same test, which would otherwise be
        // mixed with this round's script.
        Random::clearScripts();
        Random::scriptArc4(draws);
        game = engine::makeAutoreleased<WavesGame>(area);
        // Has to be set before start(), which makes the first wave at once and asks for the range
        // while doing so.
        game->highest = highest;
        game->waves.start(target);
        return game;
    }
    void showStarted() {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(game);
        show(scene);
    }
    // Set up before it is shown: the first wave is there for the first frame.
    WavesGame* showGame(int target, const std::vector<uint32_t>& draws, int highest = 9,
                        Size area = Size(1152, 640)) {
        startGame(target, draws, highest, area);
        showStarted();
        return game;
    }
    std::vector<int> newestWave() const {
        const std::vector<MenuItemSpriteScale*> items = game->waves.items();
        std::vector<int> values;
        // New buttons are added at the end of the list, so the last three are the newest wave. The
        // size is compared first because size() - 3 would wrap round to a huge index on a shorter
        // list.
        for (size_t i = items.size() >= 3 ? items.size() - 3 : 0; i < items.size(); ++i)
            values.push_back(items[i]->getTag());
        return values;
    }
    // The references keep the buttons alive after the waves and their menus let go of them, so a
    // test can still ask for their position, parent or actions.
    std::vector<engine::RefPtr<MenuItemSpriteScale>> keepItems() const {
        std::vector<engine::RefPtr<MenuItemSpriteScale>> kept;
        for (MenuItemSpriteScale* item : game->waves.items()) kept.emplace_back(item);
        return kept;
    }
    static engine::Sprite* wingsOf(MenuItemSpriteScale* item) {
        // The wings are found by elimination, as the child that is neither of the button's two
        // images. Null means there is no such child, or that it is no sprite.
        for (engine::Node* child : item->getChildren())
            if (child != item->getNormalImage() && child != item->getSelectedImage())
                return dynamic_cast<engine::Sprite*>(child);
        return nullptr;
    }

    // Not an owning pointer: the scene the game is added to holds it. Each startGame() points it
    // at a new layer.
    WavesGame* game = nullptr;
};

// For {0, 2, 6, 7, 1} with a highest of 9, slot 0 is chosen, the values come out as 3, 7 and 8,
// and the target 5 then replaces the 3, giving {5, 7, 8}.
struct WaveCase {
    const char* what;
    int highest, target;
    std::vector<uint32_t> draws;  // slot, three values, redraws of the other two, pattern
    std::vector<int> wave;
};

// In the redraw case the values start as 5, 1, 9 with the target in the middle slot. The first one
// equals the target, so both others are drawn again: 5 and 5, then 3 and 5, then 1 and 9, which
// fits.
TEST_F(ShellFlyingWaves, EachWaveHoldsTheTargetOnceInItsSlotAndTwoOthersThatMayBeAlike) {
    const std::vector<WaveCase> cases = {
        {"the target first", 9, 5, {0, 2, 6, 7, 1}, {5, 7, 8}},
        {"the target last, the others alike", 9, 5, {2, 0, 0, 3, 1}, {1, 1, 5}},
        {"the slot wraps at three", 9, 5, {4, 0, 0, 0, 1}, {1, 5, 1}},
        {"an other drawn as the target redraws both, until neither is",
         9, 5, {1, 4, 0, 8, /* again */ 4, 4, /* again */ 2, 4, /* fits */ 0, 8, 1}, {1, 5, 9}},
        {"the values wrap at the highest", 30, 21, {2, 29, 40, 3, 0}, {30, 11, 21}},
        {"a drawn value of the target in its own slot needs no redraw", 9, 5, {1, 0, 4, 1, 2}, {1, 5, 2}},
    };
    for (const WaveCase& c : cases) {
        SCOPED_TRACE(c.what);
        showGame(c.target, c.draws, c.highest);
        EXPECT_EQ(newestWave(), c.wave);
        // An empty script shows that exactly the listed draws were used. A needless redraw, or a
        // missing one, would shift the pattern draw or leave draws behind.
        EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
        EXPECT_EQ(game->waves.target(), c.target);
    }
}

TEST_F(ShellFlyingWaves, TheRangeOfTheOthersIsReadAgainAtEveryWave) {
    // The same draw 29 is used at both ranges: 29 % 9 + 1 is 3, while 29 % 30 + 1 is 30. The
    // change in the second wave can therefore come only from the new highest.
    showGame(5, {0, 29, 29, 29, 1});
    EXPECT_EQ(newestWave(), (std::vector<int>{5, 3, 3}));
    game->highest = 30;
    Random::scriptArc4({0, 29, 29, 29, 1});
    seconds(FlyingWaves::kWaveSeconds);
    EXPECT_EQ(newestWave(), (std::vector<int>{5, 30, 30}));
}

TEST_F(ShellFlyingWaves, AStreamThatKeepsGivingTheTargetTakesTheWayOutAndLogsOnce) {
    std::vector<uint32_t> draws = {0, 4, 4, 4};
    // A thousand pairs of redraws, each draw giving 4 % 9 + 1 = 5, the target. The single draw
    // after them is for the pattern, so the empty script at the end also pins the number of
    // attempts. The way out then gives 6 to both others.
    draws.insert(draws.end(), 2 * 1000, 4);
    draws.push_back(1);
    showGame(5, draws);
    EXPECT_EQ(newestWave(), (std::vector<int>{5, 6, 6}));
    EXPECT_EQ(logs().count("TestWaves: no fitting draw"), 1u);
    EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
}

TEST_F(ShellFlyingWaves, ManyWavesAtEitherRangeHoldOneTargetAndOthersInRange) {
    for (int highest : {9, 30}) {
        SCOPED_TRACE(highest);
        Random::seedArc4(4711 + highest);
        // The script is empty here, so the draws come from the seeded stream. Adding highest to
        // the seed gives the two ranges different streams.
        showGame(highest == 9 ? 7 : 23, {}, highest);
        for (int wave = 0; wave < 40; ++wave) {
            SCOPED_TRACE(wave);
            const std::vector<int> values = newestWave();
            ASSERT_EQ(values.size(), 3u);
            EXPECT_EQ(std::count(values.begin(), values.end(), game->waves.target()), 1);
            for (int v : values) {
                EXPECT_GE(v, 1);
                EXPECT_LE(v, highest);
            }
            // Moves on after the checks, so the wave that start() made is looked at as well.
            seconds(FlyingWaves::kWaveSeconds);
        }
    }
}

TEST_F(ShellFlyingWaves, AnItemIsTheGamesButtonAloneInItsMenuWithFlappingWings) {
    showGame(5, {0, 2, 6, 7, 1});
    const std::vector<MenuItemSpriteScale*> items = game->waves.items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(game->made, 3);
    for (MenuItemSpriteScale* item : items) {
        auto* menu = dynamic_cast<engine::Menu*>(item->getParent());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->getChildrenCount(), 1u);
        EXPECT_EQ(menu->getPosition(), Vec2(0, 0));
        EXPECT_EQ(menu->getParent(), game);
        EXPECT_EQ(menu->getZOrder(), FlyingWaves::kItemZ);
        engine::Sprite* wings = wingsOf(item);
        ASSERT_NE(wings, nullptr);
        EXPECT_EQ(wings->getZOrder(), -1);
        EXPECT_EQ(wings->getPosition(), Vec2(40, 30));
    }
    // The game's own handler gets the tap.
    items[2]->activate();
    // The last draw, 7, made the third value 7 % 9 + 1 = 8, and that tag reaches the game's own
    // handler.
    EXPECT_EQ(game->taps, std::vector<int>{8});

    engine::Sprite* wings = wingsOf(items[0]);
    const engine::SpriteFrameCache& frames = engine::SpriteFrameCache::shared();
    EXPECT_EQ(wings->getSpriteFrame(), frames.findSpriteFrame("wing-1.png"));
    seconds(0.25);
    // The second frame shows at 0.25 s and the first is back at 0.45 s, so the animation repeats
    // instead of stopping on its last frame.
    EXPECT_EQ(wings->getSpriteFrame(), frames.findSpriteFrame("wing-2.png"));
    seconds(0.2);
    EXPECT_EQ(wings->getSpriteFrame(), frames.findSpriteFrame("wing-1.png"));
}

// The three buttons have their own start and end but share one jump height. A height of 0 is a
// straight flight, and a negative one dips down from above the area. Where start and end are
// equal, the button goes out and comes back to the same point.
struct PatternCase {
    uint32_t draw;
    Vec2 from[3], to[3];
    float height;
};

TEST_F(ShellFlyingWaves, TheItemsJumpAlongTheDrawnPatternOfTheAreaAndLeaveTheGameAtItsEnd) {
    // Another shape than the design area, so the pattern follows the area it was given.
    const float w = 1000, h = 700;
    const std::vector<PatternCase> cases = {
        {0, {{-100, 80}, {200, -100}, {400, -100}}, {{w + 200, 500}, {w + 200, 250}, {w + 200, 0}}, 200},
        {5,
         {{w / 2 - 100, -120}, {w / 2 + 100, -220}, {w / 2 + 300, -120}},
         {{w / 2 - 100, h + 200}, {w / 2 + 100, h + 100}, {w / 2 + 300, h + 200}},
         0},
        {2,
         {{w / 2 - 100, -120}, {w / 2 + 100, -220}, {w / 2 + 300, -120}},
         {{w / 2 - 100, -120}, {w / 2 + 100, -220}, {w / 2 + 300, -120}},
         525},
        {7,
         {{w / 2 - 100, h + 120}, {w / 2 + 100, h + 220}, {w / 2 + 300, h + 120}},
         {{w / 2 - 100, h + 120}, {w / 2 + 100, h + 220}, {w / 2 + 300, h + 120}},
         -525},
    };
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(c.draw);
        startGame(5, {0, 0, 1, 2, c.draw}, 9, Size(w, h));
        // Taken before the flight, since the list drops the buttons once they land.
        const std::vector<engine::RefPtr<MenuItemSpriteScale>> wave = keepItems();
        ASSERT_EQ(wave.size(), 3u);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(wave[i]->getPosition(), c.from[i]);
        showStarted();
        // Half way the jump is at its top: half way along, the whole height up.
        seconds(FlyingWaves::kFlightSeconds / 2);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            // For draw 0 the first button goes from (-100, 80) to (1200, 500). The middle of that
            // line is (550, 290), and the height of 200 lifts it to (550, 490).
            const Vec2 mid = (c.from[i] + c.to[i]) / 2 + Vec2(0, c.height);
            EXPECT_NEAR(wave[i]->getPositionX(), mid.x, 6);
            EXPECT_NEAR(wave[i]->getPositionY(), mid.y, 6);
        }
        // The total is now just past one flight, 5.55 s, so the first wave has landed and the
        // second, begun at 4 s, is still in the air.
        seconds(FlyingWaves::kFlightSeconds / 2 + 0.05);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(wave[i]->getPosition(), c.to[i]);
            EXPECT_EQ(wave[i]->getParent(), nullptr);
            EXPECT_FALSE(game->waves.inPlay(wave[i].get()));
        }
        EXPECT_EQ(game->waves.items().size(), 3u);  // only the second wave flies
    }
}

TEST_F(ShellFlyingWaves, SixtySecondsOfWavesWithNoTapKeepTheGameTheListAndTheTouchHandlersBounded) {
    Random::seedArc4(99);
    engine::Scene* scene = engine::Scene::create();
    game = engine::makeAutoreleased<WavesGame>(Size(1152, 640));
    scene->addChild(game);
    show(scene);
    // Both counts are taken before start(), so what comes on top of them belongs to the waves: one
    // menu and one touch handler for each button.
    const size_t children = game->getChildrenCount();
    const size_t handlers = engine::TouchDispatcher::shared().handlerCount();
    game->waves.start(3);
    // A wave lives 5.5 s and one starts every 4 s: never more than two in flight.
    const size_t most = 2 * FlyingWaves::kPerWave;
    for (int step = 0; step < 120; ++step) {
        seconds(0.5);
        ASSERT_LE(game->waves.items().size(), most) << step;
        ASSERT_LE(game->getChildrenCount(), children + most) << step;
        ASSERT_LE(engine::TouchDispatcher::shared().handlerCount(), handlers + most) << step;
    }
    // Waves start at 0, 4 and so on up to 56 s, which makes 15 waves of three. A lower bound is
    // used because another wave may start right at 60 s.
    EXPECT_GE(game->made, 45);
}

TEST_F(ShellFlyingWaves, ACaughtItemLeavesPlayAtOnceAndShrinksAwayInAQuarterOfASecond) {
    showGame(5, {0, 2, 6, 7, 1});
    const std::vector<engine::RefPtr<MenuItemSpriteScale>> wave = keepItems();
    // The menu is held too, because the end of the shrink takes it off the game and the test asks
    // for its parent afterwards.
    engine::RefPtr<engine::Node> menu(wave[0]->getParent());
    game->waves.shrinkAway(wave[0].get());
    EXPECT_FALSE(game->waves.inPlay(wave[0].get()));
    EXPECT_EQ(game->waves.items().size(), 2u);
    EXPECT_EQ(wave[0]->numberOfRunningActions(), 1u);  // the shrink, not the flight
    // Checks on both sides of the end: the menu is still on the game just before the shrink is
    // over and gone just after it.
    seconds(FlyingWaves::kShrinkSeconds - 0.05);
    EXPECT_EQ(menu->getParent(), game);
    seconds(0.1);
    EXPECT_FLOAT_EQ(wave[0]->getScale(), 0);
    EXPECT_EQ(menu->getParent(), nullptr);
    // The others fly on.
    EXPECT_TRUE(game->waves.inPlay(wave[1].get()));
    EXPECT_EQ(wave[1]->getParent()->getParent(), game);
}

TEST_F(ShellFlyingWaves, TheFinishShrinksEveryItemInPlayAndStartsNoFurtherWave) {
    Random::seedArc4(5);
    showGame(5, {});
    // At 5 s the first wave has half a second left to fly and the second is one second old, so six
    // buttons are in play.
    seconds(FlyingWaves::kWaveSeconds + 1);
    const std::vector<engine::RefPtr<MenuItemSpriteScale>> flying = keepItems();
    ASSERT_EQ(flying.size(), 6u);
    const int made = game->made;
    game->waves.finish();
    EXPECT_TRUE(game->waves.items().empty());
    for (const auto& item : flying) EXPECT_EQ(item->numberOfRunningActions(), 1u);
    seconds(FlyingWaves::kShrinkSeconds + 0.05);
    for (const auto& item : flying) EXPECT_EQ(item->getParent(), nullptr);
    // Long enough for three more waves, so an unchanged count of made buttons shows that the wave
    // timer has stopped.
    seconds(3 * FlyingWaves::kWaveSeconds);
    EXPECT_EQ(game->made, made);
    EXPECT_TRUE(findAll<engine::Menu>().empty());
}

TEST_F(ShellFlyingWaves, RemovingAnItemTakesItOutOfTheListAndItsMenuOffTheGame) {
    showGame(5, {0, 2, 6, 7, 1});
    const std::vector<engine::RefPtr<MenuItemSpriteScale>> wave = keepItems();
    engine::RefPtr<engine::Node> menu(wave[1]->getParent());
    // No time passes between this call and the checks, so the removal has to be immediate, without
    // a shrink.
    game->waves.removeMenuItem(wave[1].get());
    EXPECT_FALSE(game->waves.inPlay(wave[1].get()));
    EXPECT_EQ(menu->getParent(), nullptr);
    EXPECT_EQ(game->waves.items().size(), 2u);

    // A game that leaves forgets its items; their flights still take their menus away.
    game->waves.clear();
    EXPECT_TRUE(game->waves.items().empty());
    seconds(FlyingWaves::kFlightSeconds + 0.05);
    // The held menu is still the parent of wave[1], though it is off the game itself. The other
    // buttons may have lost their menu altogether, so both endings are accepted.
    for (const auto& item : wave) EXPECT_EQ(item->getParent() ? item->getParent()->getParent() : nullptr, nullptr);
}

}  // namespace
