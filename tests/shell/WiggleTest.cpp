/*
 * Checks an endless swinging motion for nodes in two styles that differ in tilt and speed.
 * Wiggle::start sets the node to the style's tilt and swings it to the opposite tilt and back,
 * while Wiggle::swing makes the same movement around from the node's own rotation. Either one
 * replaces its own earlier run on that node, and stopping the node's actions ends a started
 * wiggle.
 */
#include "engine/ActionsInterval.h"
#include "engine/Scene.h"
#include "harness/EngineHarness.h"
#include "shell/Wiggle.h"

namespace {

class ShellWiggle : public testing_support::EngineHarness {
protected:
    engine::Node* shownNode() {
        engine::Scene* scene = engine::Scene::create();
        engine::Node* node = engine::Node::create();
        scene->addChild(node);
        show(scene);
        return node;
    }
};

struct StyleCase {
    const char* what;
    Wiggle::Style style;
    int swingFrames;  // frames of 1/60 s in one swing
};

const StyleCase kStyles[] = {
    {"cards: 5°, 10° each way every 0.2 s", Wiggle::kSlow, 12},
    {"party pictures: -5°, 10° each way every 0.15 s", Wiggle::kQuick, 9},
};

TEST_F(ShellWiggle, TiltsThenSwingsTwiceTheTiltEachWayForEver) {
    for (const StyleCase& c : kStyles) {
        SCOPED_TRACE(c.what);
        engine::Node* node = shownNode();
        // A rotation unlike either tilt, to show that start() overwrites it instead of adding to
        // it.
        node->setRotation(30);
        Wiggle::start(node, c.style);
        EXPECT_FLOAT_EQ(node->getRotation(), c.style.tilt);
        frames(c.swingFrames / 3);
        // A swing covers twice the tilt, so after a third of it tilt − 2/3 tilt = tilt/3 is left:
        // for 5° and 12 frames, about 1.67° after 4 frames.
        EXPECT_NEAR(node->getRotation(), c.style.tilt / 3, 0.05) << "a third of the way down";
        for (int cycle = 0; cycle < 20; ++cycle) {
            // The first swing has already used a third of its frames above, so only the rest is
            // run: 8 of 12, or 6 of 9. Twenty cycles would make any drift per swing add up and
            // show.
            frames(c.swingFrames - (cycle == 0 ? c.swingFrames / 3 : 0));
            EXPECT_NEAR(node->getRotation(), -c.style.tilt, 1e-3);
            frames(c.swingFrames);
            EXPECT_NEAR(node->getRotation(), c.style.tilt, 1e-3);
        }
        EXPECT_EQ(node->numberOfRunningActions(), 1u) << "still wiggling";
        node->stopAllActions();
        node->setRotation(0);
        frames(c.swingFrames);
        EXPECT_FLOAT_EQ(node->getRotation(), 0) << "stopping the node's actions ends it";
    }
}

TEST_F(ShellWiggle, AStartAgainReplacesTheRunningWiggleAndNothingElse) {
    for (const StyleCase& c : kStyles) {
        SCOPED_TRACE(c.what);
        engine::Node* node = shownNode();
        // The fade lasts 10 s, far longer than this test runs, so it is still active at the end
        // and must survive the restarts.
        node->runAction(engine::FadeTo::create(10, 0));
        Wiggle::start(node, c.style);
        // Restarts in mid-swing, where the rotation is away from the tilt, so the check below can
        // tell a fresh start from a continued one.
        frames(c.swingFrames / 2);
        for (int again = 0; again < 5; ++again) Wiggle::start(node, c.style);
        EXPECT_EQ(node->numberOfRunningActions(), 2u) << "one wiggle beside the fade";
        EXPECT_FLOAT_EQ(node->getRotation(), c.style.tilt) << "the new wiggle starts from the tilt";
        frames(c.swingFrames);
        EXPECT_NEAR(node->getRotation(), -c.style.tilt, 1e-3);
        EXPECT_LT(node->getOpacity(), 255) << "the fade goes on";
    }
}

TEST_F(ShellWiggle, ASwingKeepsTheNodesOwnRotationAndSwingsAsTheTiltedOneDoes) {
    engine::Node* tilted = shownNode();
    engine::Node* along = engine::Node::create();
    tilted->getParent()->addChild(along);
    along->setRotation(-90);
    Wiggle::start(tilted, Wiggle::kQuick);
    Wiggle::swing(along, Wiggle::kQuick);
    Wiggle::swing(along, Wiggle::kQuick);
    EXPECT_FLOAT_EQ(along->getRotation(), -90);
    EXPECT_EQ(along->numberOfRunningActions(), 1u) << "a second swing replaces the first";
    for (int swing = 0; swing < 6; ++swing) {
        frames(9);
        // The quick style tilts to -5° and swings to 5°, a shift of +10°. After odd swings the
        // nodes stand at 5° and -80°, after even ones back at -5° and -90°.
        const float off = swing % 2 == 0 ? 10.0f : 0.0f;
        EXPECT_NEAR(tilted->getRotation(), -5 + off, 1e-3);
        EXPECT_NEAR(along->getRotation(), -90 + off, 1e-3);
    }
}

}  // namespace
