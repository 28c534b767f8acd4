#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Renderer.h"
#include "engine/Texture2D.h"

namespace engine {

// The renderer on SDL_Renderer (the opengl driver): triangles through SDL_RenderGeometry with the
// engine's blend functions as custom blend modes, lines as quads, render textures as SDL target
// textures. Engine points have their origin at the lower left; SDL's is the upper left, so every
// y is flipped against the height of what is being drawn into.
class GlFrameFence;

class SdlRenderer : public Renderer {
public:
    // Does not own the SDL renderer; it must outlive this object.
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void beginFrame() override;
    void endFrame() override;
    void drawTriangles(Texture2D* texture, const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                       BlendFunc blend) override;
    void drawLine(const Vec2& from, const Vec2& to, float width, Color4B color) override;
    void beginTarget(RenderTexture* target) override;
    void endTarget() override;
    Texture2D* createRenderTarget(const Size& pixels) override;
    void clear(Color4B color) override;
    // Raw pixels: render textures hold premultiplied colour.
    bool readPixels(Texture2D* target, PixelImage& out) override;
    // PNG files get straight (not premultiplied) colour.
    bool writePNG(Texture2D* target, const std::string& path) override;

    // A texture from a surface of any format, premultiplied on the way. Null (and a log line)
    // when the surface is too big for the renderer or the upload fails.
    Texture2D* createTexture(const std::string& name, SDL_Surface* surface, bool placeholder = false);
    // The SDL texture behind an engine texture, or null when it is not one of this renderer's.
    SDL_Texture* sdlTexture(const Texture2D* texture) const;

    SDL_Renderer* sdl() const { return renderer_; }
    // Whether endFrame shows the frame (SDL_RenderPresent). Tests and benchmarks that read the
    // frame back turn it off: after a present the back buffer's content is undefined.
    void setAutoPresent(bool on) { autoPresent_ = on; }
    // Shows the frame; returns once the frame before it has been drawn, so the driver never
    // queues more than two frames however fast they come.
    void present();
    void setClearColor(Color4B c) { clearColor_ = c; }
    // The next endFrame writes the frame to this PNG before presenting it.
    void captureNextFrame(const std::string& path) { capturePath_ = path; }
    // Waits until everything queued has been drawn (by reading one pixel back).
    void finish();
    uint64_t drawCalls() const { return drawCalls_; }
    static SDL_BlendMode blendModeFor(BlendFunc blend);

private:
    struct Target {
        SDL_Texture* texture;  // null: the window
        int height;
        bool discard;          // a render texture that is not this renderer's: draws go nowhere
    };
    void applyTarget(const Target& t);
    int currentHeight() const;
    bool currentDiscards() const { return !targets_.empty() && targets_.back().discard; }
    bool readInto(SDL_Texture* texture, PixelImage& out);

    SDL_Renderer* renderer_;
    std::shared_ptr<int> alive_;  // textures check it before they free their SDL texture
    std::unique_ptr<GlFrameFence> fence_;
    std::vector<Target> targets_;
    int outputHeight_ = 0;
    bool autoPresent_ = true;
    Color4B clearColor_{0, 0, 0, 255};
    std::string capturePath_;
    std::vector<SDL_Vertex> scratch_;
    uint64_t drawCalls_ = 0;
    int maxTextureW_ = 0, maxTextureH_ = 0;
};

}  // namespace engine
