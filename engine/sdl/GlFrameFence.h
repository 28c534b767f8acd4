#pragma once
#include <SDL.h>
#include <SDL_opengl.h>

namespace engine {

// Keeps the GL driver from running ahead of the app: after each shown frame it waits until the
// frame before that one has been drawn, so at most two frames of drawing are ever queued. A
// software rasterizer (Mesa's llvmpipe) otherwise takes every frame an unpaced run submits, and
// memory and frame times grow with the length of the run. Needs the opengl render driver; on any
// other it does nothing. Without fences in the driver it waits for each frame instead.
class GlFrameFence {
public:
    explicit GlFrameFence(SDL_Renderer* renderer);
    ~GlFrameFence();
    GlFrameFence(const GlFrameFence&) = delete;
    GlFrameFence& operator=(const GlFrameFence&) = delete;

    // Call right after each present.
    void afterPresent();
    // Whether this renderer's drawing is waited for at all.
    bool active() const { return finish_ != nullptr; }

private:
    SDL_GLContext context_ = nullptr;
    PFNGLFENCESYNCPROC fenceSync_ = nullptr;
    PFNGLCLIENTWAITSYNCPROC clientWaitSync_ = nullptr;
    PFNGLDELETESYNCPROC deleteSync_ = nullptr;
    void(APIENTRY* finish_)() = nullptr;
    GLsync previous_ = nullptr;
};

}  // namespace engine
