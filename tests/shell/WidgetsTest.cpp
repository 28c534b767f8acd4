/*
 * Tests a menu button that grows while pressed, shrinks back on release or cancel, and can pulse
 * by itself. The button measures its rest scale when it first enters a running scene, and its
 * maximum and its step come with that measure, so the tests set the scale before showing it.
 * Touches are sent to the middle of the window and the scale is read frame by frame, while Target
 * collects the senders of completed taps.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "shell/MenuItemSpriteScale.h"
#include "ShellHarness.h"

namespace {

struct Target {
    std::vector<engine::Ref*> taps;
    void tapped(engine::Ref* sender) { taps.push_back(sender); }
};

class ShellMenuItemSpriteScale : public testing_support::ShellHarness {
protected:
    // A button in a menu at the middle of the window, scaled before it is shown.
    MenuItemSpriteScale* showButton(float scale) {
        scene = engine::Scene::create();
        menu = engine::Menu::create();
        scene->addChild(menu);
        MenuItemSpriteScale* item = MenuItemSpriteScale::itemWithFiles("bt_Back.png", "bt_Back.png", &target,
                                                                       &Target::tapped);
        item->setScale(scale);
        menu->addChild(item);
        show(scene);
        return item;
    }
    const engine::Vec2 middle{576, 320};

    Target target;
    engine::Scene* scene = nullptr;
    engine::Menu* menu = nullptr;
};

TEST_F(ShellMenuItemSpriteScale, MeasuresItsRestScaleOnItsFirstEntryOnly) {
    MenuItemSpriteScale* item = MenuItemSpriteScale::itemWithFiles("a.png", "a.png", &target, &Target::tapped);
    // The item has no parent before it is added and again after the removal below, so this
    // reference keeps it alive in between.
    engine::RefPtr<MenuItemSpriteScale> keep(item);
    // Values set before the first entry are there to be wiped: that entry resets the flags and the
    // picture slot.
    item->gameFlag1 = item->gameFlag2 = true;
    item->pictureSlot2 = engine::Node::create();
    item->setScale(0.7f);
    EXPECT_FALSE(item->isPrepared());

    engine::Scene* s = engine::Scene::create();
    show(s);
    // The scene is already running, so adding the item makes it enter at once and the measure can
    // be checked without a frame.
    s->addChild(item);
    EXPECT_TRUE(item->isPrepared());
    EXPECT_FLOAT_EQ(item->getScaleBase(), 0.7f);
    // The maximum lies 0.1 above the rest scale, 0.7 + 0.1, and is five steps of 0.02 away.
    EXPECT_FLOAT_EQ(item->getScaleMax(), 0.8f);
    EXPECT_FLOAT_EQ(item->getScaleStep(), 0.02f);
    EXPECT_FALSE(item->gameFlag1);
    EXPECT_FALSE(item->gameFlag2);
    EXPECT_FALSE(item->pictureSlot2);

    // Off the screen and back with another scale: the first measure holds, the game's state too.
    item->gameFlag1 = true;
    item->removeFromParentAndCleanup(false);
    item->setScale(1.0f);
    s->addChild(item);
    EXPECT_FLOAT_EQ(item->getScaleBase(), 0.7f);
    EXPECT_FLOAT_EQ(item->getScaleMax(), 0.8f);
    EXPECT_TRUE(item->gameFlag1);
}

// Ten frames of steps of 0.02 towards the bound, which the scale never passes and ends on exactly.
void expectStepsTo(MenuItemSpriteScale* item, float bound, void (MenuItemSpriteScale::*step)(float)) {
    // Turns growing and shrinking into one case: multiplied by this sign, the distance to the
    // bound and the change per frame are positive both ways.
    const float direction = bound > item->getScale() ? 1 : -1;
    float previous = item->getScale();
    for (int frame = 1; frame <= 10; ++frame) {
        engine::Director::shared().mainLoop();
        SCOPED_TRACE(frame);
        float now = item->getScale();
        EXPECT_GE((bound - now) * direction, 0);
        // A frame that lands on the bound is exempt from the step check, since that last step may
        // be cut short and the frames after it do not move.
        if (now != bound) {
            EXPECT_NEAR((now - previous) * direction, 0.02f, 1e-5);
        }
        previous = now;
    }
    EXPECT_EQ(item->getScale(), bound);
    // The step must unschedule itself at the bound rather than keep running each frame.
    EXPECT_FALSE(item->isScheduled(step));
}

TEST_F(ShellMenuItemSpriteScale, GrowsByAStepEachFrameWhilePressedAndStopsAtTheMaximum) {
    MenuItemSpriteScale* item = showButton(0.7f);
    touchBegin(0, middle);
    expectStepsTo(item, item->getScaleMax(), &MenuItemSpriteScale::scaleUpBut);
    touchEnd(0);
    // The tap is reported at the release, without waiting for the button to shrink back.
    EXPECT_EQ(target.taps, std::vector<engine::Ref*>{item});
    expectStepsTo(item, item->getScaleBase(), &MenuItemSpriteScale::scaleDownBut);
}

TEST_F(ShellMenuItemSpriteScale, AnEarlyReleaseShrinksFromTheScaleReached) {
    MenuItemSpriteScale* item = showButton(1.0f);
    touchBegin(0, middle);
    frames(2);
    // Two steps up, 1.0 + 2 × 0.02. The release then turns around from there, so one frame gives
    // 1.02 instead of a jump to the maximum or to the rest scale.
    EXPECT_NEAR(item->getScale(), 1.04f, 1e-5);
    touchEnd(0);
    frames(1);
    EXPECT_NEAR(item->getScale(), 1.02f, 1e-5);
    frames(5);
    EXPECT_EQ(item->getScale(), 1.0f);
}

TEST_F(ShellMenuItemSpriteScale, ACancelledPressShrinksBackToo) {
    MenuItemSpriteScale* item = showButton(1.0f);
    touchBegin(0, middle);
    // Three steps reach about 1.06; the ten frames after the cancel are more than the three needed
    // to come back.
    frames(3);
    touchCancel(0);
    frames(10);
    EXPECT_EQ(item->getScale(), 1.0f);
    EXPECT_TRUE(target.taps.empty());
}

TEST_F(ShellMenuItemSpriteScale, PulseStartsAfterAPauseAndSwingsEvery0_7s) {
    MenuItemSpriteScale* item = showButton(1.0f);
    item->startScaleUpDown();
    // The pause is 0.05 s, three frames, so after two there is neither a pulse nor a running
    // action.
    frames(2);
    EXPECT_FALSE(item->isPulsing());
    EXPECT_EQ(item->numberOfRunningActions(), 0u);
    frames(1);  // 0.05 s
    EXPECT_TRUE(item->isPulsing());
    EXPECT_EQ(item->numberOfRunningActions(), 1u);
    EXPECT_EQ(item->getScale(), 1.0f);

    struct Checkpoint {
        int frames;
        float scale;
    };
    // At 60 frames a second 21 frames are 0.35 s, half of the 0.7 s cycle, so the checkpoints fall
    // alternately on the top and on the rest scale.
    const Checkpoint checkpoints[] = {{21, 1.1f}, {21, 1.0f}, {21, 1.1f}, {21, 1.0f}};
    for (const Checkpoint& c : checkpoints) {
        frames(c.frames);
        EXPECT_NEAR(item->getScale(), c.scale, 2e-3) << "frame " << engine::Director::shared().frameCount();
    }
}

TEST_F(ShellMenuItemSpriteScale, PressingAPulsingButtonLeavesOnePulseThatKeepsSwinging) {
    MenuItemSpriteScale* item = showButton(1.0f);
    item->startScaleUpDown();
    // Well past the three-frame pause, so the presses meet a pulse that is already running.
    frames(10);
    for (int press = 0; press < 3; ++press) {
        touchBegin(0, middle);
        frames(4);
        touchEnd(0);
        frames(4);
    }
    EXPECT_EQ(item->numberOfRunningActions(), 1u);
    EXPECT_EQ(target.taps.size(), 3u);

    // Both start outside the expected range of 1.0 to 1.1, so the first frame replaces them. The
    // 84 frames cover two full cycles of 42, enough to meet both ends whatever phase the presses
    // left.
    float lowest = 2, highest = 0;
    for (int frame = 0; frame < 84; ++frame) {
        frames(1);
        lowest = std::min(lowest, item->getScale());
        highest = std::max(highest, item->getScale());
    }
    EXPECT_NEAR(highest, 1.1f, 2e-3);
    EXPECT_NEAR(lowest, 1.0f, 2e-3);
}

}  // namespace
