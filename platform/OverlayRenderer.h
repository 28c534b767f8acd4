/*
 * Wraps a renderer so that the host can add its own drawing without the app knowing. Calls go
 * straight through with their arguments and results unchanged; endFrame() alone does more, letting
 * the overlay draw first.
 */
#pragma once
#include "engine/Renderer.h"

class HostOverlay;

// Passes every call on to the real renderer, and has the host's overlay drawn over each frame
// just before the frame ends.
class OverlayRenderer : public engine::Renderer {
public:
    // Keeps references and owns neither object, so both must outlive this one.
    OverlayRenderer(engine::Renderer& inner, HostOverlay& overlay) : inner_(inner), overlay_(overlay) {}

    void beginFrame() override { inner_.beginFrame(); }
    // The overlay draws to the inner renderer directly, not back through this wrapper.
    void endFrame() override;
    void drawTriangles(engine::Texture2D* texture, const engine::Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount, engine::BlendFunc blend) override {
        inner_.drawTriangles(texture, vertices, vertexCount, indices, indexCount, blend);
    }
    void drawLine(const engine::Vec2& from, const engine::Vec2& to, float width, engine::Color4B color) override {
        inner_.drawLine(from, to, width, color);
    }
    void beginTarget(engine::RenderTexture* target) override { inner_.beginTarget(target); }
    void endTarget() override { inner_.endTarget(); }
    engine::Texture2D* createRenderTarget(const engine::Size& pixels) override {
        return inner_.createRenderTarget(pixels);
    }
    void clear(engine::Color4B color) override { inner_.clear(color); }
    // The overlay is added only in endFrame(), so a read made earlier in a frame does not hold
    // that frame's overlay.
    bool readPixels(engine::Texture2D* target, engine::PixelImage& out) override {
        return inner_.readPixels(target, out);
    }
    bool writePNG(engine::Texture2D* target, const std::string& path) override { return inner_.writePNG(target, path); }

private:
    engine::Renderer& inner_;
    HostOverlay& overlay_;
};
