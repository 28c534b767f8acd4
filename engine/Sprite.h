#pragma once
#include <string>

#include "engine/BlendFunc.h"
#include "engine/Node.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"

namespace engine {

// A textured quad. Anchor in the middle; content size is the frame's untrimmed size.
class Sprite : public Node {
public:
    static Sprite* create();
    // The file name goes through the app's name hook first.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);
    Sprite();

    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }
    void setTextureRect(const Rect& rect);
    void setSpriteFrame(SpriteFrame* frame);
    void setDisplayFrame(SpriteFrame* frame) { setSpriteFrame(frame); }
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    bool isFrameDisplayed(SpriteFrame* frame) const;

    void setFlipX(bool f) {
        flipX_ = f;
        quadDirty_ = true;
    }
    void setFlipY(bool f) {
        flipY_ = f;
        quadDirty_ = true;
    }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }
    void setBlendFunc(const BlendFunc& b) { blend_ = b; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void draw(Renderer& r, const AffineTransform& toWorld, float opacity) override;
    // The four corners (LL, LR, UL, UR) in node space and their texture coordinates.
    void quadInNodeSpace(Vec2 pos[4], Vec2 uv[4]) const;

private:
    struct Quad {
        Vec2 pos[4], uv[4];
    };
    // The quad as last drawn: frames and pictures do not change, so it is worked out anew only
    // when the frame, a flip or the content size (which flips mirror in) changed.
    const Quad& quad();

    RefPtr<SpriteFrame> frame_;
    bool flipX_ = false;
    bool flipY_ = false;
    bool quadDirty_ = true;
    BlendFunc blend_ = BlendFunc::normal();
    Size quadSize_;
    Quad quad_;
};

}  // namespace engine
