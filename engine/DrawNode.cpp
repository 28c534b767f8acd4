/*
 * Records lines in the node's own space and turns them into renderer calls when the node is drawn.
 * The list is kept between frames, so lines are redrawn until clear is called. Position, width and
 * opacity are worked out afresh at each draw, leaving the stored lines unchanged.
 */
#include "engine/DrawNode.h"

#include <algorithm>
#include <cmath>

#include "engine/Renderer.h"

namespace engine {

DrawNode* DrawNode::create() { return makeAutoreleased<DrawNode>(); }

void DrawNode::drawLine(const Vec2& from, const Vec2& to, float width, const Color4B& color) {
    lines_.push_back(Line{from, to, width, color, false});
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float width, const Color4B& color) {
    lines_.push_back(Line{from, to, width, color, true});
}

void DrawNode::drawPolyline(const std::vector<Vec2>& points, float width, const Color4B& color) {
    // n points give n - 1 segments; an empty list or a single point draws nothing.
    for (size_t i = 1; i < points.size(); ++i) drawSegment(points[i - 1], points[i], width, color);
}

void DrawNode::drawAfterChildren(Renderer& r, const AffineTransform& toWorld, float opacity) {
    if (lines_.empty() || opacity <= 0) return;
    // Widths scale with the node: the length of a unit vector through the transform (its mean).
    float sx = std::sqrt(toWorld.a * toWorld.a + toWorld.b * toWorld.b);
    float sy = std::sqrt(toWorld.c * toWorld.c + toWorld.d * toWorld.d);
    // Scales of 2 and 4 average to 3, so a width of 5 is drawn as 15.
    float scale = (sx + sy) / 2;
    for (const Line& l : lines_) {
        Color4B c = l.color;
        // Rounds to nearest: 255 at opacity 0.5 gives 128. Only alpha is scaled, which suits the
        // alpha blend used for the caps.
        c.a = static_cast<uint8_t>(c.a * opacity + 0.5f);
        if (c.a == 0) continue;
        Vec2 a = toWorld.apply(l.from), b = toWorld.apply(l.to);
        float w = std::max(1.0f, l.width * scale);
        r.drawLine(a, b, w, c);
        // Equal ends have no direction to place caps by, and at 2 pixels or less no caps are
        // drawn.
        if (l.roundEnds && w > 2 && a != b) {
            // Half discs beyond both ends, as triangle fans, so a translucent line is not blended twice.
            const int kSteps = std::clamp(static_cast<int>(w / 2), 6, 24);
            const float rad = w / 2;
            const float along = std::atan2(b.y - a.y, b.x - a.x);
            const float kHalfPi = 1.5707963f;
            struct Cap {
                Vec2 centre;
                // Each cap sweeps half a turn from here. For a line pointing right, the one at a
                // runs from 90 to 270 degrees, the one at b from -90 to 90.
                float from;
            } caps[2] = {{a, along + kHalfPi}, {b, along - kHalfPi}};
            for (const Cap& cap : caps) {
                // Sized for 24 steps: a centre plus 25 rim points, and 24 triangles of 3 indices.
                // Raising the step limit means enlarging both arrays.
                Vertex v[26];
                int ix[72];
                int n = 0;
                v[0] = Vertex{cap.centre, c, {}};
                for (int i = 0; i <= kSteps; ++i) {
                    float t = cap.from + 3.14159265f * static_cast<float>(i) / static_cast<float>(kSteps);
                    v[i + 1] = Vertex{cap.centre + Vec2(std::cos(t) * rad, std::sin(t) * rad), c, {}};
                    if (i > 0) {
                        ix[n++] = 0;
                        ix[n++] = i;
                        ix[n++] = i + 1;
                    }
                }
                r.drawTriangles(nullptr, v, kSteps + 2, ix, n, BlendFunc::alpha());
            }
        }
    }
}

}  // namespace engine
