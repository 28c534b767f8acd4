#pragma once
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"

// A cover that a finger scratches off the coloured picture under it: a picture of the game's
// visible area, filled with the cover pictures, and an eraser brush whose every draw clears the
// cover under the brush's opaque pixels. The brush is never shown itself.
class ScratchCover {
public:
    // The eraser: its picture, the scale it cuts at and the scale it keeps between cuts (the
    // size a game measures it at).
    struct Brush {
        std::string picture;
        float cutScale = 1;
        float restScale = 1;
    };

    // The cover is added to the layer at z, centred on the area, whole units in size.
    ScratchCover(engine::Node* layer, const engine::Size& area, int z, const Brush& brush);
    ScratchCover(const ScratchCover&) = delete;
    ScratchCover& operator=(const ScratchCover&) = delete;

    // The pictures the cover shows, kept and drawn into it now.
    void fill(std::vector<engine::RefPtr<engine::Node>> pictures);
    // Clears the cover and draws its pictures again: every cut is undone.
    void refill();

    // Puts the brush at a point without cutting, so the next stroke does not join the last.
    void moveBrushTo(const engine::Vec2& p);
    // One cut, centred on the point; the brush stays there.
    void cutAt(const engine::Vec2& p);
    // A stroke: cuts at `steps` points evenly spaced from where the brush is towards the point,
    // the point itself excluded, and leaves the brush on the point.
    void cutAlong(const engine::Vec2& p, int steps);

    // The same stroke with any brush into any picture. The points are truncated to whole units.
    static void strokeAlong(engine::RenderTexture* into, engine::Sprite* brush, const engine::Vec2& to, int steps);

    engine::RenderTexture* getTexture() const { return texture_.get(); }
    engine::Sprite* getBrush() const { return brush_.get(); }

private:
    void drawPictures();

    Brush look_;
    engine::RefPtr<engine::RenderTexture> texture_;
    engine::RefPtr<engine::Sprite> brush_;
    std::vector<engine::RefPtr<engine::Node>> pictures_;
};
