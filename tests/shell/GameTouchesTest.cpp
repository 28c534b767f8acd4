#include <vector>

#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "shell/GameTouches.h"
#include "shell/MenuItemSpriteScale.h"
#include "Below.h"
#include "ShellHarness.h"

namespace {

using engine::Vec2;

// A game that takes its own touches when shown and keeps each claimed point in design units of
// the node that holds its design area.
class TouchGame : public engine::Layer {
public:
    void onEnter() override {
        engine::Layer::onEnter();
        GameTouches::take(this);
    }
    bool touchBegan(engine::Touch* touch) override {
        points.push_back(GameTouches::designPoint(touch, space ? space : this));
        return true;
    }
    void tapped(engine::Ref*) { ++buttonTaps; }

    engine::Node* space = nullptr;
    std::vector<Vec2> points;
    int buttonTaps = 0;
};

using testing_support::Below;

class ShellGameTouches : public testing_support::ShellHarness {
protected:
    // A play layer placed and scaled as the inner layer of the window, holding the game.
    void showOnPlayLayer(float width, float height) {
        setWindow(width, height);
        scene = engine::Scene::create();
        playLayer = engine::Layer::create();
        playLayer->setAnchorPoint(Vec2(0, 0));
        playLayer->setPosition(designToWindow({0, 0}));
        playLayer->setScale(designToWindow({1, 0}).x - designToWindow({0, 0}).x);
        scene->addChild(playLayer);
        game = engine::makeAutoreleased<TouchGame>();
        game->space = playLayer;
        playLayer->addChild(game);
        show(scene);
    }

    engine::Scene* scene = nullptr;
    engine::Layer* playLayer = nullptr;
    TouchGame* game = nullptr;
};

struct Window {
    float width, height;
};

class ShellGameTouchesWindows : public ShellGameTouches, public ::testing::WithParamInterface<Window> {};

TEST_P(ShellGameTouchesWindows, ATouchBecomesTheDesignPointUnderIt) {
    showOnPlayLayer(GetParam().width, GetParam().height);
    for (const Vec2& design : {Vec2(0, 0), Vec2(576, 320), Vec2(1152, 640), Vec2(100.5f, 600)}) {
        game->points.clear();
        tapDesign(design);
        ASSERT_EQ(game->points.size(), 1u);
        EXPECT_NEAR(game->points[0].x, design.x, 0.01f);
        EXPECT_NEAR(game->points[0].y, design.y, 0.01f);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, ShellGameTouchesWindows,
                         ::testing::Values(Window{1152, 640}, Window{2048, 1536}, Window{2400, 1080}));

TEST_F(ShellGameTouches, AGameLayerWithTheInnerScaleIsItsOwnDesignSpace) {
    setWindow(2048, 1536);
    const float s = designToWindow({1, 0}).x - designToWindow({0, 0}).x;
    scene = engine::Scene::create();
    game = engine::makeAutoreleased<TouchGame>();
    game->setAnchorPoint(Vec2(0, 0));
    game->setScale(s);
    scene->addChild(game);
    show(scene);

    tap(Vec2(800, 400));
    ASSERT_EQ(game->points.size(), 1u);
    EXPECT_NEAR(game->points[0].x, 800 / s, 0.01f);
    EXPECT_NEAR(game->points[0].y, 400 / s, 0.01f);
}

TEST_F(ShellGameTouches, ButtonsComeFirstAndAClaimedTouchGoesNoFurther) {
    showOnPlayLayer(1152, 640);
    auto* below = engine::makeAutoreleased<Below>();
    scene->addChild(below);
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    MenuItemSpriteScale* button = MenuItemSpriteScale::itemWithFiles("bt_Speaker.png", "bt_Speaker.png", game,
                                                                     &TouchGame::tapped);
    button->setPosition(Vec2(1109, 597));
    menu->addChild(button);
    game->addChild(menu);
    frames(1);

    tapDesign({1109, 597});
    EXPECT_EQ(game->buttonTaps, 1);
    EXPECT_TRUE(game->points.empty());

    tapDesign({300, 300});
    EXPECT_EQ(game->points.size(), 1u);
    EXPECT_EQ(below->touches, 0);
}

TEST_F(ShellGameTouches, TheGameGivesItsTouchesUpWhenItsSceneLeaves) {
    showOnPlayLayer(1152, 640);
    engine::RefPtr<TouchGame> keep(game);
    EXPECT_TRUE(engine::TouchDispatcher::shared().isRegistered(game));

    show(engine::Scene::create());
    EXPECT_FALSE(engine::TouchDispatcher::shared().isRegistered(game));
    tapDesign({300, 300});
    EXPECT_TRUE(game->points.empty());
}

}  // namespace
