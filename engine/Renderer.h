#pragma once
#include <cstdint>

#include "engine/BlendFunc.h"
#include "engine/Color.h"
#include "engine/Geometry.h"

namespace engine {

class Texture2D;
class RenderTexture;

struct Vertex {
    Vec2 position;  // world (window) points, origin lower left
    Color4B color;
    Vec2 uv;        // texture coordinates in [0, 1], origin top left of the picture
};

// What the node tree draws with. The null renderer only counts; the SDL one draws.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void beginFrame() {}
    virtual void endFrame() {}
    // Triangles; a null texture fills with the vertex colours.
    virtual void drawTriangles(Texture2D* texture, const Vertex* vertices, int vertexCount, const int* indices,
                               int indexCount, BlendFunc blend) = 0;
    virtual void drawLine(const Vec2& from, const Vec2& to, float width, Color4B color) = 0;
    // Draw calls between begin and end go into the render texture instead of the frame.
    virtual void beginTarget(RenderTexture* target) { (void)target; }
    virtual void endTarget() {}

    // Convenience: a quad from four corners (lower left, lower right, upper left, upper right).
    void drawQuad(Texture2D* texture, const Vertex corners[4], BlendFunc blend);
};

class NullRenderer : public Renderer {
public:
    void drawTriangles(Texture2D*, const Vertex*, int, const int*, int indexCount, BlendFunc) override {
        triangles_ += indexCount / 3;
        ++drawCalls_;
    }
    void drawLine(const Vec2&, const Vec2&, float, Color4B) override { ++drawCalls_; }
    uint64_t drawCalls() const { return drawCalls_; }
    uint64_t triangles() const { return triangles_; }

private:
    uint64_t drawCalls_ = 0;
    uint64_t triangles_ = 0;
};

}  // namespace engine
