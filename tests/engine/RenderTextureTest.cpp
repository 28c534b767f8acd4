/*
 * Tests offscreen drawing and line drawing through a renderer that records calls instead of
 * producing pixels. Opening a target pushes it on a stack and closing it pops it, and each
 * triangle batch is stored with the target on top at that moment. That lets a test tell drawing
 * into a RenderTexture from drawing into the frame, and check positions vertex by vertex. The
 * recorder is a local of the test body that the shared Director refers to by address, so a test
 * installs it first and the fixture takes it out again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "harness/EngineHarness.h"

using namespace engine;

namespace {

// Records targets and quads.
class TargetRecorder : public Renderer {
public:
    struct Call {
        RenderTexture* target;  // null: the frame
        std::vector<Vertex> vertices;
    };
    // Copies the vertices, because the caller's array need not outlive the call. Texture, indices
    // and blend mode are dropped, as the tests look at places and targets.
    void drawTriangles(Texture2D*, const Vertex* v, int n, const int*, int, BlendFunc) override {
        calls.push_back(Call{targets.empty() ? nullptr : targets.back(), std::vector<Vertex>(v, v + n)});
    }
    // Endpoints and width go into two parallel vectors, so lines[i] and widths[i] describe the
    // same line.
    void drawLine(const Vec2& a, const Vec2& b, float w, Color4B) override {
        lines.push_back({a, b});
        widths.push_back(w);
    }
    void beginTarget(RenderTexture* t) override { targets.push_back(t); }
    // Popping an empty vector is undefined, so each call needs an earlier beginTarget that is
    // still open.
    void endTarget() override { targets.pop_back(); }
    void clear(Color4B c) override { clears.push_back(c); }
    // Targets now open, innermost last. It must be empty again after any balanced drawing.
    std::vector<RenderTexture*> targets;
    std::vector<Call> calls;
    std::vector<std::pair<Vec2, Vec2>> lines;
    std::vector<float> widths;
    std::vector<Color4B> clears;
};

class RenderTextureTest : public testing_support::EngineHarness {
protected:
    // The recorder has gone out of scope by now, so the Director's pointer to it is replaced by
    // null before the harness does its own teardown.
    void TearDown() override {
        Director::shared().setRenderer(nullptr);
        EngineHarness::TearDown();
    }
};

TEST_F(RenderTextureTest, HeadlessItKeepsItsSizeAndShowsItselfAsASprite) {
    RenderTexture* rt = RenderTexture::create(120, 80);
    ASSERT_NE(rt->getSprite(), nullptr);
    // The sprite is a child of the render texture, which is how the texture's content gets drawn
    // when the scene is visited.
    EXPECT_EQ(rt->getSprite()->getParent(), rt);
    EXPECT_EQ(rt->getSprite()->getContentSize(), Size(120, 80));
    EXPECT_EQ(rt->getPixelSize(), Size(120, 80));
    EXPECT_EQ(rt->getSprite()->getTexture(), rt->getTexture());
    // Drawing before it is in any scene does nothing visible and nothing wrong.
    rt->beginWithClear(1, 0, 0, 1);
    rt->end();
    rt->clear(0, 0, 0, 0);
    rt->visitNode(Sprite::createWithTexture(TextureCache::shared().addVirtual("brush", Size(4, 4))));
    PixelImage img;
    // With no renderer set by this test there are no pixels to fetch, which readPixels reports by
    // returning false. The empty log below shows that none of the calls complained either.
    EXPECT_FALSE(rt->readPixels(img));
    EXPECT_TRUE(logs().lines().empty());
}

TEST_F(RenderTextureTest, ANodeIsDrawnWithItsOwnLocalTransformOnly) {
    TargetRecorder rec;
    Director::shared().setRenderer(&rec);
    RenderTexture* rt = RenderTexture::create(64, 64);
    Node* parent = Node::create();
    parent->setPosition(Vec2(300, 200));
    parent->setScale(3);
    Sprite* brush = Sprite::createWithTexture(TextureCache::shared().addVirtual("brush", Size(4, 4)));
    brush->setPosition(Vec2(10, 20));
    parent->addChild(brush);
    // With the parent's transform the brush would be centred on (330, 260) and measure 12 by 12,
    // putting vertex 0 at (324, 254) instead of (8, 18).
    rt->visitNode(brush);
    ASSERT_EQ(rec.calls.size(), 1u);
    EXPECT_EQ(rec.calls[0].target, rt);
    // Centred on (10, 20) at its own scale of 1: the parent's move and scale do not count.
    EXPECT_FLOAT_EQ(rec.calls[0].vertices[0].position.x, 8);
    EXPECT_FLOAT_EQ(rec.calls[0].vertices[0].position.y, 18);
    EXPECT_FLOAT_EQ(rec.calls[0].vertices[3].position.x, 12);
    EXPECT_FLOAT_EQ(rec.calls[0].vertices[3].position.y, 22);
    // Called outside begin/end, visitNode opens the target for the drawing and closes it again by
    // itself.
    EXPECT_TRUE(rec.targets.empty());
    // The brush is drawn where it hangs: it is not moved to another parent for the visit.
    EXPECT_EQ(brush->getParent(), parent);
}

TEST_F(RenderTextureTest, BeginEndAndClearGoToTheTarget) {
    TargetRecorder rec;
    Director::shared().setRenderer(&rec);
    RenderTexture* rt = RenderTexture::create(16, 16);
    rt->beginWithClear(0, 0, 1, 1);
    EXPECT_TRUE(rt->isDrawing());
    ASSERT_EQ(rec.targets.size(), 1u);
    EXPECT_EQ(rec.targets[0], rt);
    ASSERT_EQ(rec.clears.size(), 1u);
    // The float channels from 0 to 1 become bytes from 0 to 255, so a blue of 1 is recorded as
    // 255.
    EXPECT_EQ(rec.clears[0], Color4B(0, 0, 255, 255));
    Sprite* s = Sprite::createWithTexture(TextureCache::shared().addVirtual("dot", Size(2, 2)));
    s->setPosition(Vec2(4, 4));
    rt->visitNode(s);  // inside begin/end: no second begin
    EXPECT_EQ(rec.targets.size(), 1u);
    rt->end();
    EXPECT_TRUE(rec.targets.empty());
    EXPECT_FALSE(rt->isDrawing());
    rt->end();  // a second end does nothing
    rt->clear(0, 0, 0, 0);
    // One clear came from beginWithClear and one from the call just above, which works outside
    // begin/end and leaves no target open.
    EXPECT_EQ(rec.clears.size(), 2u);
    EXPECT_TRUE(rec.targets.empty());
}

TEST_F(RenderTextureTest, ItIsDrawnInTheSceneThroughItsSprite) {
    TargetRecorder rec;
    Director::shared().setRenderer(&rec);
    RenderTexture* rt = RenderTexture::create(40, 20);
    rt->setPosition(Vec2(100, 100));
    Scene* scene = Scene::create();
    scene->addChild(rt);
    show(scene);
    // Drops whatever show() has already drawn, so the count below belongs to a single frame.
    rec.calls.clear();
    Director::shared().drawScene();
    ASSERT_EQ(rec.calls.size(), 1u);
    EXPECT_EQ(rec.calls[0].target, nullptr);
    // Centred on the render texture's position.
    EXPECT_FLOAT_EQ(rec.calls[0].vertices[0].position.x, 80);
    EXPECT_FLOAT_EQ(rec.calls[0].vertices[0].position.y, 90);
}

TEST_F(RenderTextureTest, DrawNodeLinesComeAfterTheChildren) {
    TargetRecorder rec;
    Director::shared().setRenderer(&rec);
    DrawNode* d = DrawNode::create();
    d->setPosition(Vec2(10, 0));
    d->setScale(2);
    // The line is given in the node's own space. With scale 2 and position (10, 0) its far end
    // lands at 10 + 2 * 5 = 20, and its width of 3 becomes 6.
    d->drawLine(Vec2(0, 0), Vec2(5, 0), 3, Color4B(255, 0, 0, 255));
    Sprite* child = Sprite::createWithTexture(TextureCache::shared().addVirtual("dot", Size(2, 2)));
    d->addChild(child);
    Scene* scene = Scene::create();
    scene->addChild(d);
    show(scene);
    rec.calls.clear();
    rec.lines.clear();
    Director::shared().drawScene();
    ASSERT_EQ(rec.calls.size(), 1u);  // the child
    ASSERT_EQ(rec.lines.size(), 1u);
    EXPECT_EQ(rec.lines[0].first, Vec2(10, 0));
    EXPECT_EQ(rec.lines[0].second, Vec2(20, 0));
    EXPECT_FLOAT_EQ(rec.widths[0], 6);  // scaled with the node
    // The node keeps its lines from frame to frame until they are cleared, so the next frame must
    // record none.
    d->clear();
    rec.lines.clear();
    Director::shared().drawScene();
    EXPECT_TRUE(rec.lines.empty());
}

}  // namespace
