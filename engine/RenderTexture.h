#pragma once
#include <string>

#include "engine/Color.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

namespace engine {

class Renderer;
struct PixelImage;

// A picture that nodes are drawn into. It shows itself through a sprite child centred on its
// position. Drawing works at any time, also before it is in a running scene; headless (the null
// renderer) it keeps its size and draws nothing.
class RenderTexture : public Node {
public:
    static RenderTexture* create(int width, int height);
    RenderTexture(int width, int height);
    ~RenderTexture() override;

    // Draw calls between begin and end go into the texture. Pairs may not nest on one texture.
    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void end();
    // Fills the whole texture with one colour (components 0..1), replacing what is there.
    void clear(float r, float g, float b, float a);
    // Draws a node into the texture with the node's own transform relative to its parent (its
    // parents' transforms do not count), its children with it. Outside begin/end it begins and
    // ends by itself.
    void visitNode(Node* node);
    bool isDrawing() const { return drawing_; }

    Sprite* getSprite() const { return sprite_.get(); }
    Texture2D* getTexture() const { return texture_.get(); }
    Size getPixelSize() const { return texture_ ? texture_->getContentSize() : Size(); }
    // Reads the pixels back (false headless) and writes them to a PNG.
    bool readPixels(PixelImage& out) const;
    bool saveToFile(const std::string& path) const;

private:
    Renderer& renderer() const;
    RefPtr<Texture2D> texture_;
    RefPtr<Sprite> sprite_;
    bool drawing_ = false;
};

}  // namespace engine
