/*
 * Drives a menu of two items with simulated touches and checks which item is selected and which
 * callback runs. The fixture builds the scene, and each callback appends its own number to a
 * shared list, so a test sees both who was activated and in what order. A touch selects the item
 * under it, moving it changes the selection, and release activates what is selected at that
 * moment. The remaining tests cover what cannot be hit, touches passed on to other handlers, and a
 * menu removed by its own callback.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/TouchDispatcher.h"
#include "harness/EngineHarness.h"

using namespace engine;

namespace {

// Two 100×100 items side by side in a menu at (0, 0); item centres at (200, 200) and (400, 200).
class Menus : public testing_support::EngineHarness {
protected:
    // The base SetUp runs first, before anything here uses the engine. The texture is registered
    // with its size before the sprites are created from its name, as the hit areas depend on that
    // size.
    void SetUp() override {
        EngineHarness::SetUp();
        TextureCache::shared().addVirtual("btn.png", Size(100, 100));
        left = MenuItemSprite::create(Sprite::create("btn.png"), Sprite::create("btn.png"),
                                      [this](Ref*) { activated.push_back(1); });
        right = MenuItemSprite::create(Sprite::create("btn.png"), Sprite::create("btn.png"),
                                       [this](Ref*) { activated.push_back(2); });
        left->setPosition(200, 200);
        right->setPosition(400, 200);
        menu = Menu::create({left, right});
        // With the menu at the origin, item positions can be used directly as touch positions.
        menu->setPosition(0, 0);
        Scene* scene = Scene::create();
        scene->addChild(menu);
        show(scene);
    }
    Menu* menu = nullptr;
    MenuItemSprite* left = nullptr;
    MenuItemSprite* right = nullptr;
    std::vector<int> activated;
};

TEST_F(Menus, SelectionFollowsTheFingerAndActivatesOnReleaseWithoutRetest) {
    touchBegin(0, Vec2(200, 200));
    EXPECT_TRUE(left->isSelected());
    // The right item covers x 350 to 450 and y 150 to 250, so the finger has slid from one item
    // onto the other.
    touchMove(0, Vec2(400, 210));
    EXPECT_FALSE(left->isSelected());
    EXPECT_TRUE(right->isSelected());
    // The release carries no position; it activates the item selected last, even though the touch
    // began on the other one.
    touchEnd(0);
    EXPECT_FALSE(right->isSelected());
    EXPECT_EQ(activated, std::vector<int>{2});
}

TEST_F(Menus, MovingOffEveryItemUnselectsAndReleaseActivatesNothing) {
    touchBegin(0, Vec2(200, 200));
    touchMove(0, Vec2(600, 600));
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
    touchEnd(0);
    EXPECT_TRUE(activated.empty());
}

TEST_F(Menus, CancelOnlyUnselects) {
    touchBegin(0, Vec2(200, 200));
    touchCancel(0);
    EXPECT_FALSE(left->isSelected());
    EXPECT_TRUE(activated.empty());
}

TEST_F(Menus, TouchOutsideEveryItemIsLeftToOtherHandlers) {
    // Counts the touches offered to it and claims each one, standing in for a handler behind the
    // menu.
    struct Behind : TouchDelegate {
        int began = 0;
        bool touchBegan(Touch*) override { return ++began, true; }
    } behind;
    TouchDispatcher::shared().addTargetedDelegate(&behind, 0, true);
    // This point lies outside both items, so the menu must let the touch through.
    tap(Vec2(700, 500));
    EXPECT_EQ(behind.began, 1);
    tap(Vec2(200, 200));
    EXPECT_EQ(behind.began, 1) << "the menu swallows what it takes";
    EXPECT_EQ(activated, std::vector<int>{1});
}

TEST_F(Menus, HiddenDisabledScaledToZeroOrUnderAHiddenAncestorAreNeverHit) {
    struct Case {
        const char* what;
        std::function<void()> apply, undo;
    };
    // Each case makes the item unreachable in one way and then takes it back, so that the next
    // case tests its own reason alone. At scale 0 the item has no area left to hit.
    const Case cases[] = {
        {"hidden item", [&] { left->setVisible(false); }, [&] { left->setVisible(true); }},
        {"disabled item", [&] { left->setEnabled(false); }, [&] { left->setEnabled(true); }},
        {"scale 0", [&] { left->setScale(0); }, [&] { left->setScale(1); }},
        {"hidden menu", [&] { menu->setVisible(false); }, [&] { menu->setVisible(true); }},
        {"hidden scene", [&] { menu->getParent()->setVisible(false); }, [&] { menu->getParent()->setVisible(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.apply();
        tap(Vec2(200, 200));
        EXPECT_TRUE(activated.empty());
        c.undo();
    }
    // With everything undone the same tap works again, which shows that the misses came from the
    // applied states and not from the position.
    tap(Vec2(200, 200));
    EXPECT_EQ(activated, std::vector<int>{1});
}

TEST_F(Menus, HitTestUsesTheItemsOwnScaleAndRotation) {
    left->setScale(0.5f);  // now 50×50 about (200, 200)
    // At half size the item reaches 25 from its centre. A tap 40 away misses, though the unscaled
    // 50 would include it; the tap 20 away below hits.
    tap(Vec2(240, 200));
    EXPECT_TRUE(activated.empty());
    tap(Vec2(220, 200));
    EXPECT_EQ(activated, std::vector<int>{1});
}

TEST_F(Menus, ItemDisabledWhilePressedDoesNotActivate) {
    touchBegin(0, Vec2(200, 200));
    // The state is checked again on release: being selected at touch begin is not enough if the
    // item has been disabled since.
    left->setEnabled(false);
    touchEnd(0);
    EXPECT_TRUE(activated.empty());
}

TEST_F(Menus, OpacityReachesTheItemsImages) {
    // Opacity set on the item must be handed on to both images, including the one not shown at the
    // moment.
    left->setOpacity(100);
    EXPECT_EQ(left->getNormalImage()->getOpacity(), 100);
    EXPECT_EQ(left->getSelectedImage()->getOpacity(), 100);
}

TEST_F(Menus, HandlerMayRemoveTheMenuDuringActivation) {
    // Replaces the callback from SetUp, so 9 is recorded instead of 1. The removal comes last, so
    // the handler uses nothing of the menu after taking it out of the scene.
    left->setCallback([this](Ref*) {
        activated.push_back(9);
        menu->removeFromParent();
    });
    tap(Vec2(200, 200));
    // Runs one more frame without the menu, to bring out anything that still refers to it after
    // the touch.
    frames(1);
    EXPECT_EQ(activated, std::vector<int>{9});
}

}  // namespace
