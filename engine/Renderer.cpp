/*
 * Holds the renderer code that needs no graphics backend: quads as triangles, a plain render
 * target and pixel lookup.
 */
#include "engine/Renderer.h"

#include "engine/Texture2D.h"

namespace engine {

void Renderer::drawQuad(Texture2D* texture, const Vertex corners[4], BlendFunc blend) {
    // Both triangles share the diagonal from lower right (1) to upper left (2).
    static const int kIndices[6] = {0, 1, 2, 2, 1, 3};
    drawTriangles(texture, corners, 4, kIndices, 6, blend);
}

Texture2D* Renderer::createRenderTarget(const Size& pixels) { return new Texture2D("<render texture>", pixels); }

Color4B PixelImage::at(float x, float y) const {
    // Rows are stored top first, so with height 10 a y of 0 reads row 9.
    int col = static_cast<int>(x), row = height - 1 - static_cast<int>(y);
    // x and y are tested as floats too, because -0.5 truncates to 0.
    if (x < 0 || y < 0 || col < 0 || col >= width || row < 0 || row >= height) return Color4B(0, 0, 0, 0);
    size_t i = (static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(col)) * 4;
    return Color4B(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]);
}

}  // namespace engine
