#pragma once
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Node.h"

namespace engine {

// A node with its own draw step: a list of lines of a width and colour in its own space, drawn
// after its children (so they lie on top of them).
class DrawNode : public Node {
public:
    struct Line {
        Vec2 from, to;
        float width = 1;
        Color4B color;
        bool roundEnds = false;
    };

    static DrawNode* create();

    // A straight line; widths are in the node's space (scaled with it), at least one pixel.
    void drawLine(const Vec2& from, const Vec2& to, float width, const Color4B& color);
    // A line with round ends (a stroke of a pen): the end caps are discs of the line's width.
    void drawSegment(const Vec2& from, const Vec2& to, float width, const Color4B& color);
    // Consecutive points joined by round-ended segments.
    void drawPolyline(const std::vector<Vec2>& points, float width, const Color4B& color);
    void clear() { lines_.clear(); }
    const std::vector<Line>& lines() const { return lines_; }

    void drawAfterChildren(Renderer& r, const AffineTransform& toWorld, float opacity) override;

private:
    std::vector<Line> lines_;
};

}  // namespace engine
