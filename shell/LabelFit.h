#pragma once

namespace engine {
class Node;
}

// Shrinks a label in steps of 0.01 of scale until its scaled width fits a bound. A label with
// no width (an empty text, a missing font) or a bound that is not positive is left as it is,
// and the scale never reaches 0.01, so no text can hang a screen or vanish.
class LabelFit {
public:
    static constexpr float kStep = 0.01f;

    static void shrinkToWidth(engine::Node* label, float maxWidth);
};
