/*
 * Draws the host's overlay last, on top of the app's frame.
 */
#include "platform/OverlayRenderer.h"

#include "platform/HostOverlay.h"

void OverlayRenderer::endFrame() {
    overlay_.draw(inner_);
    inner_.endFrame();
}
