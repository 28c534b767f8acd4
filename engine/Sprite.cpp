/*
 * Shows a region of a texture as a quad of four coloured vertices. The factories and texture
 * setters lead to setSpriteFrame, apart from a null texture, which just clears the frame; the
 * frame gives the node its content size. On drawing, quad() reuses or rebuilds the corners in node
 * space, and draw() moves them to world space, tints them and passes them to the renderer.
 */
#include "engine/Sprite.h"

#include "engine/NameResolver.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace engine {

Sprite::Sprite() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

Sprite* Sprite::create() { return makeAutoreleased<Sprite>(); }

Sprite* Sprite::create(const std::string& file) {
    return createWithTexture(TextureCache::shared().addImage(NameResolver::resolve(NameUse::Picture, file)));
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return createWithTexture(TextureCache::shared().addImage(NameResolver::resolve(NameUse::Picture, file)), rect);
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    Sprite* s = create();
    s->setTexture(texture);
    return s;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    Sprite* s = create();
    s->setSpriteFrame(SpriteFrame::create(texture, rect));
    return s;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* s = create();
    s->setSpriteFrame(frame);
    return s;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(SpriteFrameCache::shared().spriteFrameByName(name));
}

void Sprite::setTexture(Texture2D* texture) {
    if (!texture) {
        // The cached quad needs no mark here: draw() stops without a frame, and the next
        // setSpriteFrame() marks it.
        frame_.reset();
        setContentSize(Size());
        return;
    }
    const Size& s = texture->getContentSize();
    setSpriteFrame(SpriteFrame::create(texture, Rect(0, 0, s.width, s.height)));
}

void Sprite::setTextureRect(const Rect& rect) {
    // The new frame takes its own reference to the texture before the old frame is let go.
    setSpriteFrame(SpriteFrame::create(getTexture(), rect));
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    frame_ = frame;
    quadDirty_ = true;
    setContentSize(frame ? frame->getOriginalSize() : Size());
}

// Compares texture and region as well as the pointer, because setTexture() and setTextureRect()
// make a new frame on each call.
bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    if (!frame || !frame_) return false;
    return frame == frame_.get() ||
           (frame->getTexture() == frame_->getTexture() && frame->getRect() == frame_->getRect());
}

// Needs a frame; draw() checks for one before it gets here.
void Sprite::quadInNodeSpace(Vec2 pos[4], Vec2 uv[4]) const {
    const Rect& r = frame_->getRect();
    const Size& orig = frame_->getOriginalSize();
    float w = r.size.width, h = r.size.height;
    // Puts the trimmed picture back in its place in the untrimmed one: 40x20 cut from 60x40 with
    // offset (5,-2) starts at (15,8) and ends at (55,28).
    float x0 = (orig.width - w) / 2 + frame_->getOffset().x;
    float y0 = (orig.height - h) / 2 + frame_->getOffset().y;
    pos[0] = Vec2(x0, y0);
    pos[1] = Vec2(x0 + w, y0);
    pos[2] = Vec2(x0, y0 + h);
    pos[3] = Vec2(x0 + w, y0 + h);
    const Size& size = getContentSize();
    for (int i = 0; i < 4; ++i) {
        // Only the positions are mirrored, the texture coordinates stay: in a width of 60, x from
        // 15 to 55 becomes 45 to 5.
        if (flipX_) pos[i].x = size.width - pos[i].x;
        if (flipY_) pos[i].y = size.height - pos[i].y;
    }
    Texture2D* t = frame_->getTexture();
    float tw = t ? t->getPixelsWide() : 1, th = t ? t->getPixelsHigh() : 1;
    // Keeps the divisions below from dividing by zero.
    if (tw <= 0) tw = 1;
    if (th <= 0) th = 1;
    float x = r.origin.x, y = r.origin.y;
    if (!frame_->isRotated()) {
        // Texture rows count downwards, so the lower corners take y + h.
        uv[0] = Vec2(x / tw, (y + h) / th);
        uv[1] = Vec2((x + w) / tw, (y + h) / th);
        uv[2] = Vec2(x / tw, y / th);
        uv[3] = Vec2((x + w) / tw, y / th);
    } else {
        // Stored turned a quarter clockwise: the region is h wide and w high.
        uv[0] = Vec2(x / tw, y / th);
        // The picture's bottom edge runs down the left side of the region: 40x20 at (100,50)
        // covers columns 100 to 120 and rows 50 to 90.
        uv[1] = Vec2(x / tw, (y + w) / th);
        uv[2] = Vec2((x + h) / tw, y / th);
        uv[3] = Vec2((x + h) / tw, (y + w) / th);
    }
}

const Sprite::Quad& Sprite::quad() {
    if (quadDirty_ || quadSize_ != getContentSize()) {
        quadInNodeSpace(quad_.pos, quad_.uv);
        quadSize_ = getContentSize();
        quadDirty_ = false;
    }
    return quad_;
}

void Sprite::draw(Renderer& r, const AffineTransform& toWorld, float opacity) {
    if (!frame_ || opacity <= 0) return;
    const Quad& q = quad();
    Color4B c;
    // With these source factors the blend does not multiply by alpha, so the colour is scaled
    // here: white at opacity 0.5 gives 127 in all four channels, otherwise 255 with alpha 127.
    bool premultiply = blend_.src == BlendFactor::One || blend_.src == BlendFactor::Zero;
    float k = premultiply ? opacity : 1.0f;
    c.r = static_cast<uint8_t>(color_.r * k);
    c.g = static_cast<uint8_t>(color_.g * k);
    c.b = static_cast<uint8_t>(color_.b * k);
    c.a = static_cast<uint8_t>(255 * opacity);
    // Built in place: a default-made array would be cleared first, four vertices each frame.
    const Vertex v[4] = {Vertex{toWorld.apply(q.pos[0]), c, q.uv[0]}, Vertex{toWorld.apply(q.pos[1]), c, q.uv[1]},
                         Vertex{toWorld.apply(q.pos[2]), c, q.uv[2]}, Vertex{toWorld.apply(q.pos[3]), c, q.uv[3]}};
    r.drawQuad(frame_->getTexture(), v, blend_);
}

}  // namespace engine
