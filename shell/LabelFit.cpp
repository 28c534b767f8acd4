#include "shell/LabelFit.h"

#include "engine/Node.h"

namespace {

// Half a step above the last scale allowed, so float drift cannot slip below it.
constexpr float kSmallestScale = 2 * LabelFit::kStep - LabelFit::kStep / 2;

}  // namespace

void LabelFit::shrinkToWidth(engine::Node* label, float maxWidth) {
    const float width = label->getContentSize().width;
    if (width <= 0 || maxWidth <= 0) return;
    float scale = label->getScale();
    while (width * scale > maxWidth && scale - kStep >= kSmallestScale) scale -= kStep;
    label->setScale(scale);
}
