/*
 * Checks how a game layer and its overlay share a scene: their scaling, the places of the
 * overlay's parts, touches, the question timer and the clean-up on leaving. Most tests run for
 * windows of several shapes, for both sets, or for both. A game is shown with showUnderOverlay,
 * which puts the two layers side by side, and time is then moved on with seconds. Replacing the
 * scene is what ends a game, so the last checks look at what is still held after that.
 */
#include <string>
#include <vector>

#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "sets/numbers/Sulo_Game.h"
#include "sets/party/Talo_Game.h"
#include "shell/OverlayHarness.h"

namespace {

using engine::Size;
using engine::Vec2;

// A game that takes its own touches and keeps each claimed point in its design units.
class TouchingGame : public OverlayGame {
public:
    explicit TouchingGame(SetId set) : OverlayGame(set, 2) {}
    // The base class enters first; after that the game registers for touches.
    void onEnter() override {
        OverlayGame::onEnter();
        takeTouches();
    }
    // Silent, so that showing this game needs no sound of its own.
    void startGameSound(float) override {}
    bool touchBegan(engine::Touch* touch) override {
        points.push_back(touchPoint(touch));
        // Returning true claims the touch.
        return true;
    }
    std::vector<Vec2> points;
};

struct Window {
    float width, height;
    // The smaller of width / 1152 and height / 640, so the whole design area fits into the window.
    float scale;
    // The window divided by the scale, in design units. For 1024 by 768 the scale is 0.889 and the
    // visible area 1152 by 864, so the spare room is above the design height of 640.
    Size visible;
};
const Window kWindows[] = {
    {1152, 640, 1, {1152, 640}},
    {1600, 640, 1, {1600, 640}},
    {2304, 1280, 2, {1152, 640}},
    {1280, 720, 1280.0f / 1152, {1152, 648}},
    {1024, 768, 1024.0f / 1152, {1152, 864}},
};

struct SetRow {
    const char* name;
    // A pointer to the function, so the profile is fetched when a test runs and not while this
    // table is being set up.
    const GameOverlayProfile& (*profile)();
};
const SetRow kSets[] = {{"party", &Talo_Game::profile}, {"numbers", &Sulo_Game::profile}};

class OverlayGameFixture : public testing_support::OverlayHarness {};

TEST_F(OverlayGameFixture, TheSceneHoldsTheGameAndTheOverlayAtItsOriginScaledAsTheInnerLayerOnTheVisibleArea) {
    for (const Window& w : kWindows) {
        for (const SetRow& set : kSets) {
            SCOPED_TRACE(std::string(set.name) + " " + std::to_string(w.width) + "x" + std::to_string(w.height));
            setWindow(w.width, w.height);
            auto* game = testing_support::OverlayTestGame::create(set.profile().services, 3);
            showUnderOverlay(game, set.profile());
            engine::Scene* scene = running();
            ASSERT_EQ(scene->getChildrenCount(), 2u);
            EXPECT_EQ(scene->getChildByTag(OverlayGame::kTag), game);
            EXPECT_EQ(scene->getChildByTag(GameOverlay::kTag), overlay());
            // Both layers must have the same corner, anchor and scale, or a point in one would not
            // match the same point in the other. With the anchor at the corner, scaling leaves the
            // origin where it is.
            for (engine::Node* layer : {static_cast<engine::Node*>(game), static_cast<engine::Node*>(overlay())}) {
                EXPECT_EQ(layer->getZOrder(), 0);
                EXPECT_EQ(layer->getAnchorPoint(), Vec2(0, 0));
                EXPECT_EQ(layer->getPosition(), Vec2(0, 0));
                EXPECT_FLOAT_EQ(layer->getScale(), w.scale);
            }
            // Compared with a small tolerance, because scales such as 1280 / 1152 are not exact.
            EXPECT_NEAR(game->visibleSize().width, w.visible.width, 0.01);
            EXPECT_NEAR(game->visibleSize().height, w.visible.height, 0.01);
            EXPECT_EQ(overlay()->visibleSize(), game->visibleSize());
        }
    }
}

TEST_F(OverlayGameFixture, TheBarButtonsAndChildrenKeepToTheEdgesOfTheVisibleArea) {
    for (const Window& w : kWindows) {
        for (const SetRow& set : kSets) {
            SCOPED_TRACE(std::string(set.name) + " " + std::to_string(w.width) + "x" + std::to_string(w.height));
            setWindow(w.width, w.height);
            showUnderOverlay(testing_support::OverlayTestGame::create(set.profile().services, 3), set.profile());
            // Design units, not window units: on the window of 1280 by 720 they are 1152 and 648,
            // which puts the bar at height 608 and the speaker at x 1107.
            const float W = overlay()->visibleSize().width;
            const float H = overlay()->visibleSize().height;
            engine::Sprite* bar = overlay()->getTitleBar();
            EXPECT_EQ(bar->getPosition(), Vec2(W / 2, H - 40));
            EXPECT_FLOAT_EQ(bar->getScaleX(), 2);
            EXPECT_EQ(bar->getZOrder(), GameOverlay::kTitleBarZ);

            MenuItemSpriteScale* back = overlay()->getBackButton();
            MenuItemSpriteScale* speaker = overlay()->getSpeakerButton();
            EXPECT_EQ(back->getPosition(), Vec2(45, H - 40));
            EXPECT_EQ(speaker->getPosition(), Vec2(W - 45, H - 40));
            // Both buttons share one parent placed at the origin, so their positions can be read
            // as positions in the overlay.
            EXPECT_EQ(back->getParent(), speaker->getParent());
            EXPECT_EQ(back->getParent()->getZOrder(), GameOverlay::kButtonsZ);
            EXPECT_EQ(back->getParent()->getPosition(), Vec2(0, 0));

            ReactingKids& kids = overlay()->getKids();
            // Half the picture plus a margin of 5 from the left and bottom edges; the girl mirrors
            // this on the right.
            EXPECT_EQ(kids.getBoy()->getPosition(), Vec2(kBoySize.width / 2 + 5, kBoySize.height / 2 + 5));
            EXPECT_EQ(kids.getGirl()->getPosition(), Vec2(W - kGirlSize.width / 2 - 5, kGirlSize.height / 2 + 5));
            EXPECT_EQ(kids.getBoy()->getZOrder(), GameOverlay::kBoyZ);
            EXPECT_EQ(kids.getGirl()->getZOrder(), GameOverlay::kGirlZ);
            EXPECT_EQ(kids.getBoyBlink()->getZOrder(), GameOverlay::kBoyZ);
            EXPECT_TRUE(look(1));
            EXPECT_FALSE(kids.getBoyBlink()->isVisible());
            EXPECT_FALSE(kids.getGirlBlink()->isVisible());
        }
    }
}

TEST_F(OverlayGameFixture, AGameTakesItsTouchesInDesignUnitsAfterTheOverlaysButtonsAndGivesThemUpWhenItLeaves) {
    // One window at scale 1 and one at scale 2, since only the second can show that points are
    // converted.
    for (const Window& w : {kWindows[0], kWindows[2]}) {
        SCOPED_TRACE(w.width);
        setWindow(w.width, w.height);
        // Held by a counted reference, because the game is still asked about its points and
        // registration after its scene has been replaced.
        engine::RefPtr<TouchingGame> game(engine::makeAutoreleased<TouchingGame>(SetId::Party));
        showUnderOverlay(game.get(), Talo_Game::profile());
        EXPECT_TRUE(engine::TouchDispatcher::shared().isRegistered(game.get()));
        EXPECT_EQ(game->getTouchPriority(), 1);

        // At scale 2 the tap lands at 600, 400 in the window, and the game must still see 300,
        // 200.
        tap(Vec2(300, 200) * w.scale);
        ASSERT_EQ(game->points.size(), 1u);
        EXPECT_EQ(game->points[0], Vec2(300, 200));

        // The speaker's menu is served first and swallows the touch.
        tapNode(overlay()->getSpeakerButton());
        EXPECT_EQ(game->points.size(), 1u);

        show(engine::Scene::create());
        EXPECT_FALSE(engine::TouchDispatcher::shared().isRegistered(game.get()));
    }
}

TEST_F(OverlayGameFixture, AGameAsksItsQuestion0_5sAfterItIsShownAndFindsTheOverlayBesideIt) {
    for (const SetRow& set : kSets) {
        SCOPED_TRACE(set.name);
        auto* game = testing_support::OverlayTestGame::create(set.profile().services, 7);
        showUnderOverlay(game, set.profile());
        EXPECT_EQ(game->getOverlay(), overlay());
        // Looks just before and just after the half second: nothing at 0.45, one question at 0.55.
        // The five seconds after that show that the timer fires once and does not repeat.
        seconds(0.45);
        EXPECT_TRUE(game->questions.empty());
        seconds(0.1);
        EXPECT_EQ(game->questions.size(), 1u);
        seconds(5);
        EXPECT_EQ(game->questions.size(), 1u);
    }
}

TEST_F(OverlayGameFixture, AGameWithoutAnOverlayBesideItLogsAndStillAsksItsQuestion) {
    auto* game = testing_support::OverlayTestGame::create(SetId::Party, 1);
    engine::Scene* scene = engine::Scene::create();
    // The game is added by hand under its usual tag, with no overlay next to it. It has to get by
    // with a null overlay.
    scene->addChild(game, 0, OverlayGame::kTag);
    show(scene);
    EXPECT_EQ(game->getOverlay(), nullptr);
    EXPECT_TRUE(logs().contains("no overlay beside the game"));
    seconds(0.6);
    EXPECT_EQ(game->questions.size(), 1u);
}

TEST_F(OverlayGameFixture, LeavingDuringTheCelebrationDropsEveryTimerAndTouchAndFreesBothLayers) {
    for (const SetRow& set : kSets) {
        SCOPED_TRACE(set.name);
        // These references keep both layers alive after the scene is gone, so that their timers
        // and counts can still be read.
        engine::RefPtr<TouchingGame> game(engine::makeAutoreleased<TouchingGame>(set.profile().services));
        showUnderOverlay(game.get(), set.profile());
        engine::RefPtr<GameOverlay> shown(overlay());
        shown->setGameQuestion("Which one?", "unused");
        shown->rightAnswer();
        shown->preFinalAnswer();
        seconds(1);
        // Makes sure there is a timer to drop; without it the checks below would pass for the
        // wrong reason.
        ASSERT_TRUE(pending(&GameOverlay::randomGame));

        show(engine::Scene::create());
        // Time for any timer that outlived the scene to fire and leave a next game call.
        seconds(5);
        EXPECT_TRUE(chainCalls.empty());
        EXPECT_FALSE(shown->isScheduled(&GameOverlay::randomGame));
        EXPECT_FALSE(shown->isScheduled(&GameOverlay::resetKids));
        EXPECT_FALSE(engine::TouchDispatcher::shared().isRegistered(game.get()));
        // A count of 1 is the test's own reference: neither the old scene, the touch dispatcher
        // nor a timer still holds the layer, so it is freed when the test lets go.
        EXPECT_EQ(game->referenceCount(), 1u);
        EXPECT_EQ(shown->referenceCount(), 1u);
    }
}

}  // namespace
