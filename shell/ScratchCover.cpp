/*
 * Keeps the cover as a render texture and draws into it: the cover pictures to fill it, the eraser
 * brush to cut holes. The brush's position carries over between calls, because each stroke starts
 * where the brush was left. A new touch therefore needs moveBrushTo or cutAt before cutAlong.
 */
#include "shell/ScratchCover.h"

#include <utility>

#include "engine/BlendFunc.h"

namespace {

engine::Vec2 truncated(const engine::Vec2& p) {
    return engine::Vec2(static_cast<float>(static_cast<int>(p.x)), static_cast<float>(static_cast<int>(p.y)));
}

}  // namespace

ScratchCover::ScratchCover(engine::Node* layer, const engine::Size& area, int z, const Brush& brush)
    : look_(brush) {
    texture_ = engine::RenderTexture::create(static_cast<int>(area.width), static_cast<int>(area.height));
    texture_->setPosition(area.width / 2, area.height / 2);
    layer->addChild(texture_.get(), z);
    brush_ = engine::Sprite::create(brush.picture);
    brush_->setScale(brush.restScale);
    brush_->setBlendFunc(engine::BlendFunc::eraser());
}

// Draws over whatever the texture already holds; only refill clears it first.
void ScratchCover::fill(std::vector<engine::RefPtr<engine::Node>> pictures) {
    pictures_ = std::move(pictures);
    drawPictures();
}

void ScratchCover::refill() {
    texture_->clear(0, 0, 0, 0);
    drawPictures();
}

void ScratchCover::drawPictures() {
    texture_->begin();
    for (const auto& picture : pictures_) texture_->visitNode(picture.get());
    texture_->end();
}

void ScratchCover::moveBrushTo(const engine::Vec2& p) { brush_->setPosition(p); }

void ScratchCover::cutAt(const engine::Vec2& p) {
    brush_->setPosition(p);
    // The cutting scale lasts just for the draw, so anyone measuring the brush between cuts finds
    // its rest scale.
    brush_->setScale(look_.cutScale);
    texture_->visitNode(brush_.get());
    brush_->setScale(look_.restScale);
}

void ScratchCover::cutAlong(const engine::Vec2& p, int steps) {
    brush_->setScale(look_.cutScale);
    strokeAlong(texture_.get(), brush_.get(), p, steps);
    brush_->setScale(look_.restScale);
}

void ScratchCover::strokeAlong(engine::RenderTexture* into, engine::Sprite* brush, const engine::Vec2& to, int steps) {
    // Taken before the loop, which moves the brush itself and would otherwise shift the start of
    // the line.
    const engine::Vec2 from = brush->getPosition();
    into->begin();
    for (int i = 0; i < steps; ++i) {
        // From (0, 0) to (10, 0) in 4 steps the fractions are 0, 0.25, 0.5 and 0.75, so the brush
        // draws at x 0, 2, 5 and 7.
        brush->setPosition(truncated(from + (to - from) * (static_cast<float>(i) / steps)));
        into->visitNode(brush);
    }
    into->end();
    // The end point left out here becomes the first point of the next stroke, so joined strokes do
    // not draw it twice. With 0 steps nothing is drawn, but the brush still moves.
    brush->setPosition(to);
}
