/*
 * Works out scales against a width or the window: growNode sets the one it finds on the node,
 * while cover only returns it.
 */
#include "shell/FitScale.h"

#include "engine/Director.h"
#include "engine/Node.h"

namespace {
constexpr float kStep = 0.01f;
}  // namespace

float FitScale::growNode(engine::Node* node, float bound) {
    const float start = node->getScale();
    const float width = node->getContentSize().width;
    if (width <= 0 || bound <= 0) return start;
    // Counted in whole steps from the start, so the additions do not drift.
    int steps = 0;
    while (width * (start + steps * kStep) < bound) ++steps;
    // The first step that reaches the bound is kept, so the width may pass it slightly: 100 wide
    // at scale 1 with a bound of 105.5 takes 6 steps, to 1.06.
    const float scale = start + steps * kStep;
    node->setScale(scale);
    return scale;
}

float FitScale::cover(float pictureHeight, float widthUnits, float heightUnits, float layerScale) {
    const engine::Director& director = engine::Director::shared();
    const float c = director.getContentScaleFactor();
    const engine::Size& win = director.getWinSize();
    float scale = c * win.width / widthUnits / layerScale;
    // With content and layer scales of 1, a 1000 by 800 window, and 1000 and 640 units, a picture
    // 640 high gets 1 from the width; 640 is below 800, so the height gives 1.25.
    if (scale * pictureHeight < win.height) scale = c * win.height / heightUnits / layerScale;
    return scale;
}
