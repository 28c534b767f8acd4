#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/BlendFunc.h"
#include "engine/Color.h"
#include "engine/Geometry.h"

namespace engine {

class Texture2D;
class RenderTexture;

// Pixels read back from the frame or a render texture: RGBA bytes, the top row first.
struct PixelImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    // The pixel under a point given with the engine's lower-left origin; transparent black outside.
    Color4B at(float x, float y) const;
};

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
    // Targets nest: end returns to the one that was current before.
    virtual void beginTarget(RenderTexture* target) { (void)target; }
    virtual void endTarget() {}
    // A texture that can be drawn into (pixel size), owned by the caller (one reference). The
    // null renderer gives a texture of that size with nothing behind it.
    virtual Texture2D* createRenderTarget(const Size& pixels);
    // Fills the current target (or the frame) with a colour, replacing what is there.
    virtual void clear(Color4B color) { (void)color; }
    // Reads back a render target (or the frame, with null): false when there are no pixels.
    virtual bool readPixels(Texture2D* target, PixelImage& out) { (void)target; out = PixelImage(); return false; }
    // Writes a render target (or the frame, with null) to a PNG file.
    virtual bool writePNG(Texture2D* target, const std::string& path) { (void)target; (void)path; return false; }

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
