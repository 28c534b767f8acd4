/*
 * Carries the steps that home board games share: onEnter() starts the drag base, lets the
 * subclass's setUp() place board and pieces, then adds the titled frame. The helpers give setUp()
 * its pictures and pieces, and a piece has its target before it joins the drag. The row is held by
 * reference, so it must outlive the game.
 */
#include "sets/home/Nilka_BoardGame.h"

#include <algorithm>
#include <iterator>

#include "sets/home/Nilka_Games.h"
#include "sets/home/Nilka_Pictures.h"
#include "shell/TraySlots.h"

const engine::Vec2 Nilka_BoardGame::kNoPlace{10000, 10000};

namespace {

const int kLaidForYounger[] = {1, 4, 6, 8};

}  // namespace

Nilka_BoardGame::Nilka_BoardGame(const Nilka_BoardRow& row)
    : DragGame(Nilka_Games::frame(), row.question, row.rules), row_(row) {}

void Nilka_BoardGame::onEnter() {
    DragGame::onEnter();
    setUp();
    addFrame(row_.title);
}

void Nilka_BoardGame::addBoard(const std::string& file, const std::string& outlines, const engine::Vec2& at) {
    Nilka_Pictures::addFile(this, file, at);
    Nilka_Pictures::add(this, outlines, at);
}

DragSprite* Nilka_BoardGame::addPiece(const std::string& frame, const engine::Vec2& target, const engine::Vec2& at) {
    DragSprite* piece = DragSprite::itemWithSpriteFrameName1(frame);
    piece->targetPoint = target;
    drag().add(this, piece, at);
    return piece;
}

DragSprite* Nilka_BoardGame::addPieceOrLayIt(const std::string& frame, int k, const engine::Vec2& target,
                                             TraySlots& tray) {
    const bool laid = Nilka_Games::easy() &&
                      std::find(std::begin(kLaidForYounger), std::end(kLaidForYounger), k) != std::end(kLaidForYounger);
    // A laid piece draws no slot, so pieces 1 to 9 would use up only five slots.
    DragSprite* piece = addPiece(frame, target, laid ? target : tray.take());
    if (laid) drag().placeAtStart(piece);
    return piece;
}
