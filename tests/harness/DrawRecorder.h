/*
 * Records draws instead of showing them, so tests can ask what was drawn, into which target, how
 * large and in what order. beginTarget and endTarget keep a stack whose top is the target that
 * each draw is filed under. Triangles are reduced to their bounding box, lines are kept as given,
 * and one counter numbers both so that their order can be compared across the two lists. The
 * stored pointers are not owned.
 */
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/BlendFunc.h"
#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "engine/Texture2D.h"

namespace testing_support {

// A renderer that keeps every draw with the render texture it went into (null: the frame).
class DrawRecorder : public engine::Renderer {
public:
    struct Quad {
        engine::RenderTexture* target;
        engine::Texture2D* texture;
        engine::BlendFunc blend;
        engine::Vec2 centre;
        engine::Size size;
        size_t sequence;  // place among every quad and line drawn
    };
    struct Line {
        engine::RenderTexture* target;
        engine::Vec2 from, to;
        float width;
        engine::Color4B colour;
        size_t sequence;
    };
    // A clear of a render texture, in the order of the quads: how many quads came before it.
    struct Clear {
        engine::RenderTexture* target;
        size_t quadsBefore;
    };

    void drawTriangles(engine::Texture2D* texture, const engine::Vertex* v, int count, const int*, int,
                       engine::BlendFunc blend) override {
        // The first vertex is read right below, so an empty draw has to leave here. It takes no
        // sequence number.
        if (count <= 0) return;
        engine::Vec2 low = v[0].position, high = v[0].position;
        for (int i = 1; i < count; ++i) {
            low = engine::Vec2(std::min(low.x, v[i].position.x), std::min(low.y, v[i].position.y));
            high = engine::Vec2(std::max(high.x, v[i].position.x), std::max(high.y, v[i].position.y));
        }
        // Corners spanning (10, 20) to (50, 80) give centre (30, 50) and size 40 by 60. A rotated
        // quad is recorded as the upright box around it.
        quads.push_back(
            {current(), texture, blend, (low + high) / 2, engine::Size(high.x - low.x, high.y - low.y), sequence_++});
    }
    void drawLine(const engine::Vec2& from, const engine::Vec2& to, float width, engine::Color4B colour) override {
        lines.push_back({current(), from, to, width, colour, sequence_++});
    }
    void beginTarget(engine::RenderTexture* target) override { targets_.push_back(target); }
    void endTarget() override {
        // An end without a begin is ignored, as pop_back() on an empty vector is undefined.
        if (!targets_.empty()) targets_.pop_back();
    }
    void clear(engine::Color4B) override {
        // A clear of the frame itself is not recorded. The stored count is also the index in quads
        // of the first quad drawn after the clear.
        if (current()) clears.push_back({current(), quads.size()});
    }

    // The quads drawn into a texture with a picture of this name, in order.
    std::vector<Quad> into(engine::RenderTexture* target, const std::string& picture) const {
        // The name is read now and not when the quad was drawn, so the recorded textures must
        // still be alive. Quads without a texture are passed over.
        std::vector<Quad> out;
        for (const Quad& q : quads)
            if (q.target == target && q.texture && q.texture->getName() == picture) out.push_back(q);
        return out;
    }
    // Matches the texture object itself, so two textures of the same name stay apart, and a null
    // texture finds the quads drawn without one.
    std::vector<Quad> into(engine::RenderTexture* target, const engine::Texture2D* texture) const {
        std::vector<Quad> out;
        for (const Quad& q : quads)
            if (q.target == target && q.texture == texture) out.push_back(q);
        return out;
    }
    // Leaves the target stack and the counter alone, so it can be called between beginTarget and
    // endTarget, and sequence numbers go on rising.
    void forget() {
        quads.clear();
        lines.clear();
        clears.clear();
    }

    std::vector<Quad> quads;
    std::vector<Line> lines;
    std::vector<Clear> clears;

private:
    engine::RenderTexture* current() const { return targets_.empty() ? nullptr : targets_.back(); }
    std::vector<engine::RenderTexture*> targets_;
    size_t sequence_ = 0;
};

}  // namespace testing_support
