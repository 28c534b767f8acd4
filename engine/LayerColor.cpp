/*
 * Fills its content rectangle with one colour, sending four transformed corners to the renderer
 * without a texture. The constructor splits the given colour into the node's own colour and
 * opacity, and draw reads the colour back from there.
 */
#include "engine/LayerColor.h"

#include "engine/Renderer.h"

namespace engine {

LayerColor::LayerColor(const Color4B& c) {
    color_ = Color3B(c.r, c.g, c.b);
    opacity_ = c.a;
}

LayerColor* LayerColor::create(const Color4B& color) { return makeAutoreleased<LayerColor>(color); }

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    LayerColor* l = create(color);
    l->setContentSize(Size(width, height));
    return l;
}

void LayerColor::draw(Renderer& r, const AffineTransform& toWorld, float opacity) {
    if (opacity <= 0) return;
    // Opacity goes into alpha alone, 0.5 giving 127; unlike in Label::draw, the colour is not
    // multiplied by it.
    Color4B c(color_.r, color_.g, color_.b, static_cast<uint8_t>(255 * opacity));
    const float w = getContentSize().width, h = getContentSize().height;
    Vertex v[4] = {{toWorld.apply(Vec2(0, 0)), c, {}},
                   {toWorld.apply(Vec2(w, 0)), c, {}},
                   {toWorld.apply(Vec2(0, h)), c, {}},
                   {toWorld.apply(Vec2(w, h)), c, {}}};
    r.drawQuad(nullptr, v, blend_);
}

}  // namespace engine
