/*
 * Redirects drawing into a texture that a child sprite then shows. begin and end switch the
 * renderer's target, and drawing_ remembers whether this texture has a target open. clear and
 * visitNode open and close it themselves when it is not. With several textures open, they must end
 * in reverse order, since endTarget does not name its target.
 */
#include "engine/RenderTexture.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Renderer.h"

namespace engine {

namespace {
// Adding 0.5 rounds to nearest: 0.5 becomes 128.
uint8_t byteOf(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

RenderTexture* RenderTexture::create(int width, int height) { return makeAutoreleased<RenderTexture>(width, height); }

RenderTexture::RenderTexture(int width, int height) {
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        log("RenderTexture: size %dx%d is out of range; using 1x1", width, height);
        width = height = 1;
    }
    Texture2D* t = renderer().createRenderTarget(Size(static_cast<float>(width), static_cast<float>(height)));
    texture_ = t;
    // texture_ has taken its own reference, so the one that came from creation is given up. Done
    // before the assignment, this would free the texture.
    t->release();
    sprite_ = Sprite::createWithTexture(t);
    addChild(sprite_.get());
}

RenderTexture::~RenderTexture() {
    // A texture destroyed between begin and end still gives the renderer its previous target back.
    if (drawing_) renderer().endTarget();
}

Renderer& RenderTexture::renderer() const { return Director::shared().renderer(); }

void RenderTexture::begin() {
    if (drawing_) {
        log("RenderTexture: begin while already drawing into it ignored");
        return;
    }
    drawing_ = true;
    renderer().beginTarget(this);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    // Runs even when begin was ignored, so the texture already being drawn into is cleared.
    renderer().clear(Color4B(byteOf(r), byteOf(g), byteOf(b), byteOf(a)));
}

void RenderTexture::end() {
    // Without this, a stray end would close a target that someone else began.
    if (!drawing_) return;
    drawing_ = false;
    renderer().endTarget();
}

void RenderTexture::clear(float r, float g, float b, float a) {
    bool wasDrawing = drawing_;
    if (!wasDrawing) begin();
    renderer().clear(Color4B(byteOf(r), byteOf(g), byteOf(b), byteOf(a)));
    if (!wasDrawing) end();
}

void RenderTexture::visitNode(Node* node) {
    if (!node) return;
    // Holds the node until the visit is over, even if drawing drops other references to it.
    RefPtr<Node> keep(node);
    bool wasDrawing = drawing_;
    if (!wasDrawing) begin();
    // The node's own transform only: its parent-to-world is the texture's own space.
    node->visit(renderer(), AffineTransform::identity(), 1.0f);
    if (!wasDrawing) end();
}

bool RenderTexture::readPixels(PixelImage& out) const { return renderer().readPixels(texture_.get(), out); }

bool RenderTexture::saveToFile(const std::string& path) const { return renderer().writePNG(texture_.get(), path); }

}  // namespace engine
