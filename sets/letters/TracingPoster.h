#pragma once
#include "engine/Geometry.h"

namespace engine {
class Node;
class RenderTexture;
}  // namespace engine

// The poster of the whole-alphabet tracing path: a picture the size of the window in design
// units, in which every traced letter leaves its strokes at a quarter of their size in its own
// cell of a grid of seven letters a row. It travels from letter to letter and ends on the
// closing poster screen.
class TracingPoster {
public:
    static constexpr int kLetters = 26;

    // The window in design units: the size of the poster and of the screens that show it.
    static engine::Size area();
    // A new, empty picture of the area (truncated to whole units).
    static engine::RenderTexture* createBlank();
    // The centre of a letter's cell, relative to the centre of the poster.
    static engine::Vec2 cellOffset(int letter);
    // Puts the poster on a layer, centred on the area. A poster still shown by an earlier
    // layer is taken off it first, as a node has one parent.
    static void showOn(engine::Node* layer, engine::RenderTexture* poster, int z);
    // Draws a picture into a texture of the area, centred on it.
    static void drawCentred(engine::RenderTexture* into, engine::Node* picture);
};
