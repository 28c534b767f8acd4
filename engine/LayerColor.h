#pragma once
#include "engine/BlendFunc.h"
#include "engine/Layer.h"

namespace engine {

// A filled rectangle of a colour and opacity; it takes no touches.
class LayerColor : public Layer {
public:
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    explicit LayerColor(const Color4B& color);

    void draw(Renderer& r, const AffineTransform& toWorld, float opacity) override;
    void setBlendFunc(const BlendFunc& b) { blend_ = b; }

private:
    BlendFunc blend_ = BlendFunc::alpha();
};

}  // namespace engine
