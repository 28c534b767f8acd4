#pragma once

namespace engine {
class Node;
}

// Scales that fit a picture to the window. (Labels shrink to a width with LabelFit.)
class FitScale {
public:
    // Grows the node's scale by 0.01 at a time while its content width times its scale stays
    // below the bound. A width or a bound that is not positive leaves the scale as it is, so a
    // missing picture cannot hang a screen.
    static float growNode(engine::Node* node, float bound);

    // A background's scale that covers the window: the window width over widthUnits, or, when
    // the picture's height at that scale stays below the window height, the height over
    // heightUnits; both divided by the scale of the layer the picture sits in.
    static float cover(float pictureHeight, float widthUnits, float heightUnits, float layerScale = 1);
};
