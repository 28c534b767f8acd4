#include "engine/sdl/GlFrameFence.h"

#include <cstring>

namespace engine {

namespace {
constexpr GLuint64 kWaitStepNs = 100000000;  // a wait is asked again every 0.1 s until the frame is drawn
}

GlFrameFence::GlFrameFence(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strcmp(info.name, "opengl") != 0)
        return;
    context_ = SDL_GL_GetCurrentContext();
    if (!context_) return;
    finish_ = reinterpret_cast<void(APIENTRY*)()>(SDL_GL_GetProcAddress("glFinish"));
    if (SDL_GL_ExtensionSupported("GL_ARB_sync")) {
        fenceSync_ = reinterpret_cast<PFNGLFENCESYNCPROC>(SDL_GL_GetProcAddress("glFenceSync"));
        clientWaitSync_ = reinterpret_cast<PFNGLCLIENTWAITSYNCPROC>(SDL_GL_GetProcAddress("glClientWaitSync"));
        deleteSync_ = reinterpret_cast<PFNGLDELETESYNCPROC>(SDL_GL_GetProcAddress("glDeleteSync"));
    }
    if (!fenceSync_ || !clientWaitSync_ || !deleteSync_) fenceSync_ = nullptr;
}

GlFrameFence::~GlFrameFence() {
    if (previous_ && SDL_GL_GetCurrentContext() == context_) deleteSync_(previous_);
}

void GlFrameFence::afterPresent() {
    // The renderer's own context is current after its present; under another one, stand aside.
    if (!finish_ || SDL_GL_GetCurrentContext() != context_) return;
    if (!fenceSync_) {
        finish_();
        return;
    }
    GLsync current = fenceSync_(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (previous_) {
        GLenum r;
        do r = clientWaitSync_(previous_, GL_SYNC_FLUSH_COMMANDS_BIT, kWaitStepNs);
        while (r == GL_TIMEOUT_EXPIRED);
        deleteSync_(previous_);
    }
    previous_ = current;
    if (!current) finish_();  // the driver gave no fence: wait for this frame itself
}

}  // namespace engine
