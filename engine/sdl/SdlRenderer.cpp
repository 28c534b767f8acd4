/*
 * Draws the engine's triangles, lines and render textures through an SDL_Renderer and reads the
 * results back as images or PNG files. Pictures are premultiplied on upload and wrapped in a
 * Texture2D whose handle remembers which renderer made it. A frame runs from beginFrame through
 * draws to endFrame, which saves a requested capture and then presents. Between them, beginTarget
 * and endTarget keep a stack of targets, and its top decides where drawing goes and which height
 * is used to flip y. A target that cannot be used stays on the stack, and its drawing is skipped.
 */
#include "engine/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "engine/sdl/GlFrameFence.h"

namespace engine {

namespace {

// What Texture2D::getHandle holds for this renderer's textures. The weak owner tells whether the
// renderer (and so the SDL renderer the texture belongs to) is still there when it is freed.
struct SdlTextureHandle {
    SDL_Texture* texture;
    std::weak_ptr<int> owner;
    // Compared with the renderer's own token to tell whether this renderer made the texture. An
    // address can be reused after a free, so sdlTexture checks owner as well.
    const int* ownerKey;
    bool opaque;  // every pixel has full alpha: drawn without blending when nothing shows through
    // The filter last set on the texture. It must match SDL's state, because drawTriangles changes
    // the filter only when this differs.
    SDL_ScaleMode mode;
};

// The tolerance absorbs float rounding: 3.0004 counts as whole, 3.4 does not.
bool whole(float v) { return std::fabs(v - std::round(v)) < 1e-3f; }

// A quad (LL, LR, UL, UR) that copies texels one to one onto whole pixels: no rotation, no
// scale, corners on pixel corners. Nearest sampling then gives exactly what linear sampling
// gives, at a fraction of the cost on a software rasterizer.
bool pixelExact(const Vertex* v, int vertexCount, int indexCount, float texW, float texH) {
    if (vertexCount != 4 || indexCount != 6) return false;
    if (v[0].position.y != v[1].position.y || v[2].position.y != v[3].position.y ||
        v[0].position.x != v[2].position.x || v[1].position.x != v[3].position.x)
        return false;
    if (v[0].uv.y != v[1].uv.y || v[2].uv.y != v[3].uv.y || v[0].uv.x != v[2].uv.x || v[1].uv.x != v[3].uv.x)
        return false;
    for (int i = 0; i < 4; ++i)
        if (!whole(v[i].position.x) || !whole(v[i].position.y)) return false;
    // Example: a 64x32 texture with uv from 0 to 1 passes on a 64x32 quad and fails on a 128x64
    // one. The absolute values let a mirrored quad pass too.
    float w = std::fabs(v[1].position.x - v[0].position.x), h = std::fabs(v[2].position.y - v[0].position.y);
    float tw = std::fabs(v[1].uv.x - v[0].uv.x) * texW, th = std::fabs(v[2].uv.y - v[0].uv.y) * texH;
    return std::fabs(w - tw) < 1e-3f && std::fabs(h - th) < 1e-3f;
}

SDL_BlendFactor factorFor(BlendFactor f) {
    switch (f) {
        case BlendFactor::Zero: return SDL_BLENDFACTOR_ZERO;
        case BlendFactor::One: return SDL_BLENDFACTOR_ONE;
        case BlendFactor::SrcAlpha: return SDL_BLENDFACTOR_SRC_ALPHA;
        case BlendFactor::OneMinusSrcAlpha: return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::DstColor: return SDL_BLENDFACTOR_DST_COLOR;
        case BlendFactor::OneMinusDstColor: return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
        case BlendFactor::SrcColor: return SDL_BLENDFACTOR_SRC_COLOR;
        case BlendFactor::OneMinusSrcColor: return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
    }
    return SDL_BLENDFACTOR_ONE;
}

SDL_Surface* toArgb(SDL_Surface* s) {
    if (s->format->format == SDL_PIXELFORMAT_ARGB8888) {
        // The extra reference lets the caller free the result the same way whether it was
        // converted or is the surface passed in.
        s->refcount++;
        return s;
    }
    return SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
}

}  // namespace

SDL_BlendMode SdlRenderer::blendModeFor(BlendFunc b) {
    // Colour uses the factors as given. Alpha keeps a render texture's coverage right: a source
    // alpha factor becomes one for the alpha channel (alpha = a + dst (1 - a)).
    SDL_BlendFactor src = factorFor(b.src), dst = factorFor(b.dst);
    // Example: alpha 0.5 drawn onto a transparent target stores 0.5 * 1 + 0 = 0.5; with the source
    // alpha factor it would store only 0.25.
    SDL_BlendFactor srcA = b.src == BlendFactor::SrcAlpha ? SDL_BLENDFACTOR_ONE : src;
    return SDL_ComposeCustomBlendMode(src, dst, SDL_BLENDOPERATION_ADD, srcA, dst, SDL_BLENDOPERATION_ADD);
}

// alive_ holds the only lasting strong reference to the token; texture handles hold weak ones. The
// output height is read here so that drawing before the first beginFrame can already flip y.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), alive_(std::make_shared<int>(0)), fence_(std::make_unique<GlFrameFence>(renderer)) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        maxTextureW_ = info.max_texture_width;
        maxTextureH_ = info.max_texture_height;
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    outputHeight_ = h;
}

// Expires the owner in each handle, so textures freed later leave the SDL texture alone.
SdlRenderer::~SdlRenderer() { alive_.reset(); }

// Gives null for a texture without a handle or made by another renderer. The cast comes before the
// owner check, so a non-null handle passed here must be an SdlTextureHandle.
SDL_Texture* SdlRenderer::sdlTexture(const Texture2D* texture) const {
    if (!texture || !texture->getHandle()) return nullptr;
    auto* h = static_cast<SdlTextureHandle*>(texture->getHandle());
    return h->ownerKey == alive_.get() && !h->owner.expired() ? h->texture : nullptr;
}

// The caller keeps its surface: toArgb takes a reference or makes a copy, and only that is
// released here. Returns null for an empty or oversized picture and when conversion or upload
// fails.
Texture2D* SdlRenderer::createTexture(const std::string& name, SDL_Surface* surface, bool placeholder) {
    if (!surface || surface->w <= 0 || surface->h <= 0) return nullptr;
    // A maximum of zero means the renderer named no limit, so the check is skipped.
    if ((maxTextureW_ > 0 && surface->w > maxTextureW_) || (maxTextureH_ > 0 && surface->h > maxTextureH_)) {
        log("SdlRenderer: picture '%s' is %dx%d, more than the renderer's %dx%d", name.c_str(), surface->w, surface->h,
            maxTextureW_, maxTextureH_);
        return nullptr;
    }
    SDL_Surface* s = toArgb(surface);
    if (!s) {
        log("SdlRenderer: cannot convert picture '%s': %s", name.c_str(), SDL_GetError());
        return nullptr;
    }
    // Premultiplied alpha, as every engine texture is.
    std::vector<uint32_t> px(static_cast<size_t>(s->w) * static_cast<size_t>(s->h));
    bool opaque = true;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch, which can be larger than w * 4 because of padding; px is
        // packed without gaps.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        uint32_t* out = &px[static_cast<size_t>(y) * static_cast<size_t>(s->w)];
        for (int x = 0; x < s->w; ++x) {
            uint32_t p = row[x];
            uint32_t a = p >> 24;
            // One pixel below full alpha is enough to clear the flag for the whole picture.
            opaque = opaque && a == 255;
            if (a == 255) {
                out[x] = p;
            } else if (a == 0) {
                out[x] = 0;
            } else {
                // Example: red 200 at alpha 128 becomes 200 * 128 / 255 = 100. The division rounds
                // down, so no colour exceeds its alpha.
                uint32_t r = ((p >> 16) & 0xFF) * a / 255, g = ((p >> 8) & 0xFF) * a / 255, b = (p & 0xFF) * a / 255;
                out[x] = (a << 24) | (r << 16) | (g << 8) | b;
            }
        }
    }
    SDL_UnlockSurface(s);
    int w = s->w, h = s->h;
    SDL_FreeSurface(s);
    SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!tex || SDL_UpdateTexture(tex, nullptr, px.data(), w * 4) != 0) {
        log("SdlRenderer: cannot upload picture '%s': %s", name.c_str(), SDL_GetError());
        if (tex) SDL_DestroyTexture(tex);
        return nullptr;
    }
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    auto* handle = new SdlTextureHandle{tex, alive_, alive_.get(), opaque, SDL_ScaleModeLinear};
    return new Texture2D(
        name, Size(static_cast<float>(w), static_cast<float>(h)), handle,
        [](void* p) {
            auto* h = static_cast<SdlTextureHandle*>(p);
            // SDL_DestroyRenderer frees the textures that belong to it, so destroying one after
            // the renderer is gone would touch freed memory.
            if (!h->owner.expired()) SDL_DestroyTexture(h->texture);
            delete h;
        },
        placeholder);
}

Texture2D* SdlRenderer::createRenderTarget(const Size& pixels) {
    // Sizes round to whole pixels and never fall below one: 99.6 becomes 100, and 0.3 becomes 1.
    int w = std::max(1, static_cast<int>(std::lround(pixels.width)));
    int h = std::max(1, static_cast<int>(std::lround(pixels.height)));
    SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!tex) {
        log("SdlRenderer: cannot create a %dx%d render texture: %s", w, h, SDL_GetError());
        return Renderer::createRenderTarget(pixels);
    }
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    // Starts transparent.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, tex);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // The earlier target is put back, since a render texture may be created while another is being
    // drawn into.
    SDL_SetRenderTarget(renderer_, previous);
    // Never marked opaque, because its contents change and start out transparent; it is therefore
    // drawn with blending.
    auto* handle = new SdlTextureHandle{tex, alive_, alive_.get(), false, SDL_ScaleModeLinear};
    return new Texture2D("<render texture>", Size(static_cast<float>(w), static_cast<float>(h)), handle, [](void* p) {
        auto* h = static_cast<SdlTextureHandle*>(p);
        if (!h->owner.expired()) SDL_DestroyTexture(h->texture);
        delete h;
    });
}

void SdlRenderer::beginFrame() {
    // Leftover targets are dropped before the clear below, which has to reach the window and is
    // skipped while the current target discards.
    if (!targets_.empty()) {
        log("SdlRenderer: a render texture was still being drawn into at the start of a frame");
        targets_.clear();
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    int w = 0, h = 0;
    // Read anew each frame, so a resized window flips y with its new height.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    outputHeight_ = h;
    clear(clearColor_);
}

void SdlRenderer::endFrame() {
    if (!capturePath_.empty()) {
        std::string path;
        // The swap empties capturePath_, so one request saves one frame. The read comes before
        // presenting, after which the back buffer's contents are no longer defined.
        path.swap(capturePath_);
        if (!writePNG(nullptr, path)) log("SdlRenderer: cannot write the frame to %s", path.c_str());
    }
    if (autoPresent_) present();
}

void SdlRenderer::present() {
    SDL_RenderPresent(renderer_);
    fence_->afterPresent();
}

int SdlRenderer::currentHeight() const { return targets_.empty() ? outputHeight_ : targets_.back().height; }

void SdlRenderer::applyTarget(const Target& t) {
    // For a discarded target SDL keeps its old target; clear and drawTriangles return early
    // instead, so nothing lands there.
    if (!t.discard) SDL_SetRenderTarget(renderer_, t.texture);
}

void SdlRenderer::beginTarget(RenderTexture* target) {
    Texture2D* tex = target ? target->getTexture() : nullptr;
    SDL_Texture* sdlTex = sdlTexture(tex);
    int h = 0;
    if (sdlTex) SDL_QueryTexture(sdlTex, nullptr, nullptr, nullptr, &h);
    Target t{sdlTex, h, sdlTex == nullptr};
    // Pushed even when there is no usable texture, so the matching endTarget pops this entry and
    // not the enclosing one.
    targets_.push_back(t);
    applyTarget(t);
}

void SdlRenderer::endTarget() {
    if (targets_.empty()) return;
    // Targets nest: the one below becomes current again, or the window once the stack is empty. A
    // surplus endTarget is ignored above.
    targets_.pop_back();
    if (targets_.empty()) {
        SDL_SetRenderTarget(renderer_, nullptr);
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        outputHeight_ = h;
    } else {
        applyTarget(targets_.back());
    }
}

void SdlRenderer::clear(Color4B c) {
    if (currentDiscards()) return;
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::drawTriangles(Texture2D* texture, const Vertex* vertices, int vertexCount, const int* indices,
                                int indexCount, BlendFunc blend) {
    if (vertexCount <= 0 || !vertices || currentDiscards()) return;
    // Engine y grows upward and SDL's downward: at height 640, y 100 becomes 540. Inside a render
    // texture, that texture's height is used.
    const float h = static_cast<float>(currentHeight());
    scratch_.resize(static_cast<size_t>(vertexCount));
    bool allOpaque = true;
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        // A single translucent vertex rules out the unblended path, since the picture would no
        // longer hide what is below.
        allOpaque = allOpaque && v.color.a == 255;
        scratch_[i].position = SDL_FPoint{v.position.x, h - v.position.y};
        scratch_[i].color = SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a};
        scratch_[i].tex_coord = SDL_FPoint{v.uv.x, v.uv.y};
    }
    // Null for a missing texture or one of another renderer; the triangles are then filled with
    // their vertex colours.
    SDL_Texture* tex = sdlTexture(texture);
    // An opaque picture at full opacity under normal or alpha blending replaces what is below:
    // drawing it without blending gives the same pixels for less work.
    bool replace = tex && allOpaque && static_cast<SdlTextureHandle*>(texture->getHandle())->opaque &&
                   (blend == BlendFunc::normal() || blend == BlendFunc::alpha());
    SDL_BlendMode mode = replace ? SDL_BLENDMODE_NONE : blendModeFor(blend);
    if (tex) {
        auto* handle = static_cast<SdlTextureHandle*>(texture->getHandle());
        SDL_ScaleMode scale = pixelExact(vertices, vertexCount, indexCount, texture->getPixelsWide(),
                                         texture->getPixelsHigh())
                                  ? SDL_ScaleModeNearest
                                  : SDL_ScaleModeLinear;
        if (scale != handle->mode) {
            // The filter is texture state that SDL sets at once, not per queued draw.
            SDL_RenderFlush(renderer_);
            SDL_SetTextureScaleMode(tex, scale);
            handle->mode = scale;
        }
        // SDL_RenderGeometry takes the blend mode from the texture, or from the renderer's draw
        // state when there is none, so each case sets its own.
        SDL_SetTextureBlendMode(tex, mode);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, mode);
    }
    ++drawCalls_;
    // Without indices, each three vertices in order form a triangle.
    if (SDL_RenderGeometry(renderer_, tex, scratch_.data(), vertexCount, indexCount > 0 ? indices : nullptr,
                           indexCount > 0 ? indexCount : 0) != 0) {
        // Reported once per process, because a failing draw would otherwise log on every call.
        static bool reported = false;
        if (!reported) {
            reported = true;
            log("SdlRenderer: SDL_RenderGeometry failed: %s", SDL_GetError());
        }
    }
}

// Builds a quad around the segment by moving both ends half the width sideways. From (0,0) to
// (10,0) with width 2, n is (0,1) and the quad spans y -1 to 1. Widths below one are drawn as one,
// and a segment without length draws nothing, which also avoids dividing by zero.
void SdlRenderer::drawLine(const Vec2& from, const Vec2& to, float width, Color4B color) {
    Vec2 d = to - from;
    float len = d.length();
    if (len <= 0) return;
    float hw = std::max(width, 1.0f) / 2;
    Vec2 n(-d.y / len * hw, d.x / len * hw);
    Vertex v[4] = {{from - n, color, {}}, {to - n, color, {}}, {from + n, color, {}}, {to + n, color, {}}};
    drawQuad(nullptr, v, BlendFunc::alpha());
}

// A null texture means the window. The image is emptied first and again if reading fails, so a
// false result never leaves partial pixels behind.
bool SdlRenderer::readInto(SDL_Texture* texture, PixelImage& out) {
    out = PixelImage();
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    int w = 0, h = 0;
    if (texture) {
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    }
    if (SDL_SetRenderTarget(renderer_, texture) != 0) return false;
    // Asked only after the switch, because SDL reports the size of the current target; before it,
    // a bound render texture would give its own size.
    if (!texture) SDL_GetRendererOutputSize(renderer_, &w, &h);
    bool ok = w > 0 && h > 0;
    if (ok) {
        out.width = w;
        out.height = h;
        out.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        // ABGR8888 is R, G, B, A in memory on little-endian machines; RGBA32 says so everywhere.
        ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4) == 0;
        if (!ok) out = PixelImage();
    }
    SDL_SetRenderTarget(renderer_, previous);
    return ok;
}

bool SdlRenderer::readPixels(Texture2D* target, PixelImage& out) {
    SDL_Texture* tex = nullptr;
    if (target) {
        tex = sdlTexture(target);
        // Without this check the null texture would make readInto read the window in place of the
        // requested target.
        if (!tex) {
            out = PixelImage();
            return false;
        }
    }
    return readInto(tex, out);
}

bool SdlRenderer::writePNG(Texture2D* target, const std::string& path) {
    PixelImage img;
    if (!readPixels(target, img)) return false;
    // Straight colour in the file.
    for (size_t i = 0; i < img.rgba.size(); i += 4) {
        unsigned a = img.rgba[i + 3];
        if (a == 0 || a == 255) continue;
        // Undoes the premultiplication: red 100 at alpha 128 becomes 100 * 255 / 128 = 199. The
        // cap holds colours brighter than their alpha, which blending can produce, at 255.
        for (int k = 0; k < 3; ++k) img.rgba[i + k] = static_cast<uint8_t>(std::min(255u, img.rgba[i + k] * 255u / a));
    }
    // The surface borrows img's memory without copying it, so img has to outlive it.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(img.rgba.data(), img.width, img.height, 32, img.width * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

void SdlRenderer::finish() {
    uint8_t px[4];
    SDL_Rect one{0, 0, 1, 1};
    // Reading a pixel back makes SDL run its queued draws and wait for the result; the pixel
    // itself is not used.
    SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, px, 4);
}

}  // namespace engine
