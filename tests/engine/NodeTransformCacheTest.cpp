/*
 * Checks that a node's transforms, read once and then disturbed, still match a matrix worked out
 * from scratch. composed() rebuilds that matrix from the node's getters and expectSame() compares
 * it with the node's own answer, so the expected value follows whatever the properties have
 * become. The order inside a test matters: the transform is read before the change, since
 * otherwise a stale matrix could not show up.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/ActionsInterval.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "harness/EngineHarness.h"

using namespace engine;

namespace {

class NodeTransformCache : public testing_support::EngineHarness {};

// The transform composed from scratch, matrix by matrix: pivot · rotation · scale · −anchor.
AffineTransform composed(const Node& n) {
    const Vec2 anchor = n.getAnchorPointInPoints();
    // With the anchor ignored, the position says where the unscaled, unrotated lower-left corner
    // goes, so the anchor is added back to find the pivot. For position (30, 40) and an anchor at
    // (576, 320) points the pivot is (606, 360), and taking the anchor off again puts the corner
    // at (30, 40).
    const Vec2 pivot = n.isIgnoreAnchorPointForPosition() ? n.getPosition() + anchor : n.getPosition();
    return AffineTransform::translation(pivot.x, pivot.y)
        .after(AffineTransform::rotationClockwise(n.getRotation()))
        .after(AffineTransform::scaling(n.getScaleX(), n.getScaleY()))
        .after(AffineTransform::translation(-anchor.x, -anchor.y));
}

void expectSame(const AffineTransform& got, const AffineTransform& want) {
    // Translations reach the hundreds, where neighbouring floats lie about 3e-5 apart, so they
    // need a wider margin than the 1e-5 used for the rotation and scale terms.
    const float tolerance = 1e-3f;
    EXPECT_NEAR(got.a, want.a, 1e-5f);
    EXPECT_NEAR(got.b, want.b, 1e-5f);
    EXPECT_NEAR(got.c, want.c, 1e-5f);
    EXPECT_NEAR(got.d, want.d, 1e-5f);
    EXPECT_NEAR(got.tx, want.tx, tolerance);
    EXPECT_NEAR(got.ty, want.ty, tolerance);
}

// Every way the engine moves, turns, scales or resizes a node, each applied after the node's
// transform was read.
TEST_F(NodeTransformCache, EveryChangeAfterAReadIsSeen) {
    TextureCache::shared().addVirtual("wide.png", Size(120, 30));
    const std::vector<std::pair<std::string, std::function<void(Sprite*)>>> changes = {
        {"position", [](Sprite* s) { s->setPosition(Vec2(-40, 300)); }},
        {"position x", [](Sprite* s) { s->setPositionX(17); }},
        {"position y", [](Sprite* s) { s->setPositionY(-3); }},
        {"anchor", [](Sprite* s) { s->setAnchorPoint(Vec2(0, 1)); }},
        {"ignore anchor", [](Sprite* s) { s->ignoreAnchorPointForPosition(true); }},
        {"content size", [](Sprite* s) { s->setContentSize(Size(10, 90)); }},
        {"picture", [](Sprite* s) { s->setTexture(TextureCache::shared().textureForKey("wide.png")); }},
        {"scale", [](Sprite* s) { s->setScale(0.25f); }},
        {"scale x", [](Sprite* s) { s->setScaleX(-2); }},
        {"scale y", [](Sprite* s) { s->setScaleY(3); }},
        {"scale 0", [](Sprite* s) { s->setScale(0); }},
        {"rotation", [](Sprite* s) { s->setRotation(-135); }},
        {"rotation back to 0", [](Sprite* s) { s->setRotation(0); }},
        {"a move action", [](Sprite* s) {
             s->runAction(MoveBy::create(1, Vec2(60, -30)));
         }},
        {"a rotate action", [](Sprite* s) { s->runAction(RotateTo::create(1, 90)); }},
        {"a scale action", [](Sprite* s) { s->runAction(ScaleTo::create(1, 2, 0.5f)); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        Scene* scene = Scene::create();
        Sprite* s = Sprite::createWithTexture(TextureCache::shared().addVirtual("square.png", Size(40, 40)));
        // Starts shifted, turned and scaled, so that even going back to rotation 0 is a real
        // change.
        s->setPosition(Vec2(100, 50));
        s->setRotation(30);
        s->setScale(1.5f);
        scene->addChild(s);
        show(scene);
        // Kept as a copy: the getter returns a reference, as its address is taken further down,
        // and holding that would compare the matrix with itself.
        const AffineTransform before = s->nodeToParentTransform();
        (void)s->getBoundingBox();
        change(s);
        frames(30);
        expectSame(s->nodeToParentTransform(), composed(*s));
        expectSame(s->nodeToWorldTransform(), composed(*s));
        const Rect box = s->getBoundingBox();
        const Rect want = composed(*s).apply(Rect(0, 0, s->getContentSize().width, s->getContentSize().height));
        EXPECT_NEAR(box.origin.x, want.origin.x, 1e-3f);
        EXPECT_NEAR(box.size.height, want.size.height, 1e-3f);
        // Guards the comparisons above, which would also pass if the change had no effect at all.
        EXPECT_NE(std::memcmp(&before, &s->nodeToParentTransform(), sizeof before), 0) << "the change moved nothing";
    }
}

TEST_F(NodeTransformCache, ALabelsNewTextMovesItsAnchor) {
    Label* label = Label::create("i", "Arial", 20);
    label->setPosition(Vec2(50, 50));
    // Read before the new text is set, so that a matrix for the narrow label exists and has to be
    // replaced.
    const Vec2 corner = label->convertToWorldSpace(Vec2(0, 0));
    label->setString("a much longer text");
    expectSame(label->nodeToParentTransform(), composed(*label));
    EXPECT_LT(label->convertToWorldSpace(Vec2(0, 0)).x, corner.x) << "centred, so a wider text starts further left";
}

TEST_F(NodeTransformCache, WorldTransformsFollowParentsAndNewParents) {
    Scene* scene = Scene::create();
    Layer* left = Layer::create();
    Node* right = Node::create();
    right->setPosition(Vec2(500, 0));
    right->setScale(2);
    Node* child = Node::create();
    child->setPosition(Vec2(10, 10));
    left->addChild(child);
    scene->addChild(left);
    scene->addChild(right);
    show(scene);
    EXPECT_EQ(child->convertToWorldSpace(Vec2(0, 0)), Vec2(10, 10));

    left->setPosition(Vec2(0, 100));
    EXPECT_EQ(child->convertToWorldSpace(Vec2(0, 0)), Vec2(10, 110)) << "a parent moved after its child was read";
    left->setRotation(90);
    expectSame(child->nodeToWorldTransform(), composed(*left).after(composed(*child)));

    // Removal drops the old parent's hold on the child, so this reference keeps it alive until the
    // new parent takes it.
    RefPtr<Node> keep(child);
    child->removeFromParentAndCleanup(false);
    right->addChild(child);
    // 500 + 2 × 10 = 520 and 0 + 2 × 10 = 20: the new parent's scale acts on the child's position
    // too.
    EXPECT_EQ(child->convertToWorldSpace(Vec2(0, 0)), Vec2(520, 20)) << "a new parent";
    EXPECT_EQ(child->convertToNodeSpace(Vec2(520, 20)), Vec2(0, 0));
}

TEST_F(NodeTransformCache, ScenesAndLayersKeepTheirCornerAtThePosition) {
    Layer* layer = Layer::create();
    layer->setPosition(Vec2(30, 40));
    EXPECT_EQ(layer->convertToWorldSpace(Vec2(0, 0)), Vec2(30, 40));
    layer->setScale(0.5f);
    expectSame(layer->nodeToParentTransform(), composed(*layer));
    // From here the anchor point, not the corner, is put at the position, so the corner ends up
    // left of and below (30, 40).
    layer->ignoreAnchorPointForPosition(false);
    expectSame(layer->nodeToParentTransform(), composed(*layer));
    EXPECT_NE(layer->convertToWorldSpace(Vec2(0, 0)), Vec2(30, 40));
}

TEST_F(NodeTransformCache, WholeTurnsOfAnEndlessRotationLeaveTheTransformAsAtItsRemainder) {
    Node* base = Node::create();
    Node* turned = Node::create();
    for (Node* n : {base, turned}) {
        n->setContentSize(Size(40, 20));
        n->setAnchorPoint(Vec2(0.5f, 0.5f));
        n->setPosition(100, 50);
    }
    for (const float remainder : {30.0f, -150.0f, 179.5f}) {
        for (const int turns : {-3, 1, 40, 2000}) {
            SCOPED_TRACE(std::to_string(remainder) + " + " + std::to_string(turns) + " turns");
            base->setRotation(remainder);
            // These sums are exact in a float: even 720179.5 falls on the 0.0625 grid at that
            // size. Float radians would not be, as values near 12567 lie about 0.001 apart, far
            // beyond the 1e-5 margin, so whole turns have to come off first.
            turned->setRotation(remainder + 360.0f * static_cast<float>(turns));
            expectSame(turned->nodeToParentTransform(), base->nodeToParentTransform());
        }
    }
}

}  // namespace
