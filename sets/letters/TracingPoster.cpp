/*
 * Works out the size, centre and letter cells of the tracing poster afresh from the window at each
 * call, and places or draws pictures around that same centre, keeping no state.
 */
#include "sets/letters/TracingPoster.h"

#include "engine/Director.h"
#include "engine/RenderTexture.h"
#include "shell/Vesk_Utilities.h"

namespace {

constexpr int kColumns = 7;
constexpr float kFirstCellX = -330;
constexpr float kFirstCellY = 197;
constexpr float kCellWidth = 105;
constexpr float kCellHeight = 123;

engine::Vec2 centre() {
    const engine::Size a = TracingPoster::area();
    return engine::Vec2(a.width / 2, a.height / 2);
}

}  // namespace

engine::Size TracingPoster::area() {
    const engine::Size& win = engine::Director::shared().getWinSize();
    const float s = Vesk_Utilities::getScaleNeededForInnerLayer();
    return engine::Size(win.width / s, win.height / s);
}

engine::RenderTexture* TracingPoster::createBlank() {
    const engine::Size a = area();
    return engine::RenderTexture::create(static_cast<int>(a.width), static_cast<int>(a.height));
}

// Letters count from 1 and rows run downward: letter 9 is row 1, column 1, at (-225, 74).
engine::Vec2 TracingPoster::cellOffset(int letter) {
    const int row = (letter - 1) / kColumns;
    const int column = letter - 1 - kColumns * row;
    return engine::Vec2(kFirstCellX + kCellWidth * column, kFirstCellY - kCellHeight * row);
}

void TracingPoster::showOn(engine::Node* layer, engine::RenderTexture* poster, int z) {
    if (!poster) return;
    // Holds the poster while it has no parent, since removal could otherwise drop its last
    // reference.
    engine::RefPtr<engine::RenderTexture> keep(poster);
    if (poster->getParent() && poster->getParent() != layer) poster->removeFromParentAndCleanup(false);
    poster->setPosition(centre());
    if (!poster->getParent()) layer->addChild(poster, z);
}

// Moves the picture itself, and leaves begin and end of the texture to the caller.
void TracingPoster::drawCentred(engine::RenderTexture* into, engine::Node* picture) {
    picture->setPosition(centre());
    into->visitNode(picture);
}
