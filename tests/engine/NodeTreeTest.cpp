/*
 * Exercises the node tree through small trees built by hand: draw order, visibility, tags,
 * coordinate spaces, sprites, labels and opacity. Marker and Probe override draw() so that a
 * visit() leaves a trace the test can read, while refusals and mismatches are read from the
 * harness's log. Expected positions are written as worked-out numbers, so a change of convention
 * in the engine shows up here directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "harness/EngineHarness.h"

using namespace engine;

namespace {

class NodeTree : public testing_support::EngineHarness {};

// Records the order in which nodes draw.
class Marker : public Node {
public:
    Marker(int id, std::vector<int>* out) : id_(id), out_(out) {}
    void draw(Renderer&, const AffineTransform&, float) override { out_->push_back(id_); }

private:
    int id_;
    std::vector<int>* out_;
};

void expectNear(const Vec2& a, const Vec2& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

TEST_F(NodeTree, ZOrderTiesBreakByArrivalAndReorderRefreshesArrival) {
    std::vector<int> order;
    auto* root = makeAutoreleased<Marker>(0, &order);
    Marker* kids[4];
    for (int i = 0; i < 4; ++i) kids[i] = makeAutoreleased<Marker>(i + 1, &order);
    // Ids are index + 1, so 0 stays free for the root. With z of 1, -1, 1 and 0 the drawing order
    // is 2, the root, then 4, 1 and 3: a child with z 0 already comes after its parent.
    root->addChild(kids[0], 1);
    root->addChild(kids[1], -1);
    root->addChild(kids[2], 1);
    root->addChild(kids[3], 0);
    NullRenderer r;
    root->visit(r, AffineTransform::identity(), 1);
    EXPECT_EQ(order, (std::vector<int>{2, 0, 4, 1, 3})) << "negative z before the parent, ties by arrival";
    order.clear();
    root->reorderChild(kids[0], 1);  // same z, arrives again: now after kid 3
    root->visit(r, AffineTransform::identity(), 1);
    EXPECT_EQ(order, (std::vector<int>{2, 0, 4, 3, 1}));
}

TEST_F(NodeTree, HiddenNodeDrawsNeitherItselfNorChildren) {
    std::vector<int> order;
    auto* root = makeAutoreleased<Marker>(0, &order);
    auto* kid = makeAutoreleased<Marker>(1, &order);
    root->addChild(kid);
    // The kid's own flag is left alone; isVisibleInTree() turns false because of its parent.
    root->setVisible(false);
    NullRenderer r;
    root->visit(r, AffineTransform::identity(), 1);
    EXPECT_TRUE(order.empty());
    EXPECT_FALSE(kid->isVisibleInTree());
}

TEST_F(NodeTree, TagLookupAndRemovalByTag) {
    Node* root = Node::create();
    Node* a = Node::create();
    root->addChild(a, 0, 66);
    EXPECT_EQ(root->getChildByTag(66), a);
    EXPECT_EQ(root->getChildByTag(67), nullptr);
    root->removeChildByTag(67);
    EXPECT_TRUE(logs().contains("no child with tag 67"));
    root->removeChildByTag(66);
    EXPECT_EQ(root->getChildrenCount(), 0u);
}

TEST_F(NodeTree, TransformsComposeScaleRotationAndAnchor) {
    struct Case {
        Vec2 anchor;
        float sx, sy, rot;
        Vec2 local, parentExpected;
    };
    // In the second row local (10, 20) is (5, 10) from the anchor, the x scale makes that (10,
    // 10), and adding (100, 200) gives (110, 210). In the last row the corner's offset (-5, -10)
    // turns to (5, 10), giving (105, 210).
    const Case cases[] = {
        {{0.5f, 0.5f}, 1, 1, 0, {0, 0}, {95, 190}},     // 10×20 content, anchor centre at (100, 200)
        {{0.5f, 0.5f}, 2, 1, 0, {10, 20}, {110, 210}},  // per-axis scale about the anchor
        {{0, 0}, 1, 1, 90, {10, 0}, {100, 190}},        // clockwise: +x turns to −y
        {{0.5f, 0.5f}, 1, 1, 180, {0, 0}, {105, 210}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rot " << c.rot << " sx " << c.sx);
        Node* n = Node::create();
        n->setContentSize(Size(10, 20));
        n->setAnchorPoint(c.anchor);
        n->setPosition(100, 200);
        n->setScaleX(c.sx);
        n->setScaleY(c.sy);
        n->setRotation(c.rot);
        expectNear(n->nodeToParentTransform().apply(c.local), c.parentExpected);
    }
}

TEST_F(NodeTree, BoundingBoxIsTheTransformedContentRectInParentSpace) {
    Node* n = Node::create();
    n->setContentSize(Size(10, 20));
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    n->setPosition(100, 100);
    n->setRotation(90);
    n->setScale(2);
    // Scaling makes the content 20 by 40 and the quarter turn swaps the sides to 40 by 20. The
    // centre stays at (100, 100) because the anchor is the centre.
    Rect b = n->boundingBox();
    EXPECT_NEAR(b.size.width, 40, 1e-3);
    EXPECT_NEAR(b.size.height, 20, 1e-3);
    EXPECT_NEAR(b.midX(), 100, 1e-3);
    EXPECT_NEAR(b.midY(), 100, 1e-3);
}

TEST_F(NodeTree, SpaceConversionsRoundTripThroughNestedNodes) {
    Layer* layer = Layer::create();
    layer->setScale(0.5f);
    layer->setPosition(100, 0);
    Node* child = Node::create();
    child->setPosition(40, 60);
    child->setRotation(30);
    layer->addChild(child);
    Vec2 world = child->convertToWorldSpace(Vec2(7, 9));
    expectNear(child->convertToNodeSpace(world), Vec2(7, 9));
    // Layers scale about their centre but place their lower-left corner at the position.
    Vec2 origin = layer->convertToWorldSpace(Vec2(0, 0));
    // The layer is 1152 by 640, so its centre is (576, 320) and the pivot (676, 320); going back
    // half of the centre's offset from there gives (388, 160).
    expectNear(origin, Vec2(100 + 1152 * 0.25f, 640 * 0.25f));
}

TEST_F(NodeTree, SpriteContentSizeComesFromItsPictureAndMissingPicturesAreBoxes) {
    TextureCache::shared().addVirtual("card.png", Size(120, 80));
    Sprite* s = Sprite::create("card.png");
    EXPECT_EQ(s->getContentSize(), Size(120, 80));
    Sprite* missing = Sprite::create("nowhere.png");
    EXPECT_GT(missing->getContentSize().width, 0);
    EXPECT_TRUE(missing->getTexture()->isPlaceholder());
    // Asks again so that the count below can tell one report per name from one per request.
    Sprite::create("nowhere.png");
    EXPECT_EQ(logs().count("nowhere.png"), 1u) << "a missing picture is reported once";
}

TEST_F(NodeTree, NamesThatLeaveTheAssetFolderAreRefused) {
    // The last name enters a folder first and then climbs two levels, so a look at the beginning
    // of the name alone would let it through.
    for (const char* name : {"../secret.png", "/etc/passwd", "a/../../b.png"}) {
        SCOPED_TRACE(name);
        Sprite* s = Sprite::create(name);
        EXPECT_TRUE(s->getTexture()->isPlaceholder());
    }
}

TEST_F(NodeTree, UserDataIsNotOwned) {
    int payload = 5;
    Node* n = Node::create();
    n->setUserData(&payload);
    EXPECT_EQ(n->getUserData(), &payload);
}

TEST_F(NodeTree, CheckedCastLogsAMismatch) {
    Node* root = Node::create();
    root->addChild(Node::create(), 0, 7);
    EXPECT_EQ(nodeCast<Sprite>(root->getChildByTag(7), "card"), nullptr);
    EXPECT_TRUE(logs().contains("card with tag 7"));
}

}  // namespace

namespace {

TEST_F(NodeTree, OpacityDoesNotCascadeToChildren) {
    struct Probe : Node {
        // -1 is no opacity, so a child that was not drawn at all cannot pass for one drawn at 0 or
        // 1.
        float seen = -1;
        void draw(Renderer&, const AffineTransform&, float opacity) override { seen = opacity; }
    };
    Node* parent = Node::create();
    auto* child = makeAutoreleased<Probe>();
    parent->addChild(child);
    // Unlike a hidden parent, one with opacity 0 still has its children visited.
    parent->setOpacity(0);
    NullRenderer r;
    parent->visit(r, AffineTransform::identity(), 1);
    EXPECT_FLOAT_EQ(child->seen, 1.0f);
}

TEST_F(NodeTree, SettingTheSameLabelTextAgainCostsNothing) {
    Label* l = Label::create("Play", "Arial", 24);
    // The checks compare against this starting count, since creating the label may itself count as
    // a layout.
    unsigned layouts = l->layoutCount();
    l->setString("Play");
    EXPECT_EQ(l->layoutCount(), layouts);
    l->setString("Jouer");
    EXPECT_EQ(l->layoutCount(), layouts + 1);
    Label* empty = Label::create("", "Arial", 24);
    EXPECT_EQ(empty->getContentSize().width, 0) << "fit loops rely on an empty text measuring 0";
}

}  // namespace
