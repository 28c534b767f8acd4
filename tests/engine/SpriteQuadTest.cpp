/*
 * Draws a sprite, changes one thing about it, draws it again, and compares each draw with corners
 * worked out directly from the sprite. LastQuad takes the renderer's place and holds the vertices
 * of the latest triangle draw, while expected() rebuilds them without going through visit(). The
 * draw before each change is essential: only a sprite that has already been drawn can hold a quad
 * that the change makes stale.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/TextureCache.h"
#include "harness/EngineHarness.h"

using namespace engine;

namespace {

// Keeps the corners of the last quad drawn.
class LastQuad : public Renderer {
public:
    void drawTriangles(Texture2D*, const Vertex* v, int count, const int*, int, BlendFunc) override {
        // Replaces the earlier corners, so a test that needs them after another visit has to copy
        // them first.
        corners.assign(v, v + count);
    }
    void drawLine(const Vec2&, const Vec2&, float, Color4B) override {}
    std::vector<Vertex> corners;
};

class SpriteQuad : public testing_support::EngineHarness {};

// What the sprite should draw now, worked out from scratch.
std::vector<Vertex> expected(const Sprite& s) {
    Vec2 pos[4], uv[4];
    s.quadInNodeSpace(pos, uv);
    std::vector<Vertex> v;
    // The tests visit with an identity transform, so the sprite's own transform to its parent
    // already gives the drawn positions. The member left empty is not compared.
    for (int i = 0; i < 4; ++i) v.push_back(Vertex{s.nodeToParentTransform().apply(pos[i]), {}, uv[i]});
    return v;
}

// Compares exactly, with no tolerance, so both sides must come out of the same arithmetic.
bool sameCorners(const std::vector<Vertex>& a, const std::vector<Vertex>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].position != b[i].position || a[i].uv != b[i].uv) return false;
    return true;
}

// The quad is kept from one frame to the next; every change that moves its corners or its
// picture coordinates is drawn from the next frame on.
TEST_F(SpriteQuad, EveryChangeAfterADrawIsDrawn) {
    Texture2D* sheet = TextureCache::shared().addVirtual("sheet.png", Size(256, 128));
    Texture2D* other = TextureCache::shared().addVirtual("other.png", Size(64, 32));
    const std::vector<std::pair<std::string, std::function<void(Sprite*)>>> changes = {
        {"flip x", [](Sprite* s) { s->setFlipX(true); }},
        {"flip y", [](Sprite* s) { s->setFlipY(true); }},
        {"texture rect", [](Sprite* s) { s->setTextureRect(Rect(100, 20, 30, 50)); }},
        {"another frame", [sheet](Sprite* s) {
             s->setSpriteFrame(SpriteFrame::create(sheet, Rect(10, 10, 40, 60), true, Vec2(3, -2), Size(70, 70)));
         }},
        {"another picture", [other](Sprite* s) { s->setTexture(other); }},
        {"content size, which flips mirror in", [](Sprite* s) {
             // The flip is drawn once before the size changes, so a mirrored quad for the old size
             // exists when setContentSize() runs.
             s->setFlipX(true);
             LastQuad r;
             s->visit(r, AffineTransform::identity(), 1);
             s->setContentSize(Size(200, 40));
         }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        Sprite* s = Sprite::createWithTexture(sheet, Rect(0, 0, 64, 64));
        s->setPosition(Vec2(100, 50));
        LastQuad r;
        s->visit(r, AffineTransform::identity(), 1);
        const std::vector<Vertex> before = r.corners;
        EXPECT_TRUE(sameCorners(before, expected(*s)));
        change(s);
        s->visit(r, AffineTransform::identity(), 1);
        EXPECT_TRUE(sameCorners(r.corners, expected(*s)));
        // Without this a change with no effect would pass, since a stale quad would then match as
        // well.
        EXPECT_FALSE(sameCorners(r.corners, before)) << "the change moved nothing";
    }
}

}  // namespace
