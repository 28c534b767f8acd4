/*
 * Runs a sorting game from its row: onEnter() places the container, deals the pieces around it and
 * adds the title, calling the hooks between these steps. Each piece gets its target when it is
 * made, and landing() later judges a drop against that target alone. The row is kept by reference,
 * so it must outlive the game.
 */
#include "sets/cooking/Orvi_SortingGame.h"

#include "engine/Sprite.h"
#include "sets/cooking/Orvi_DragSprite.h"
#include "sets/cooking/Orvi_Games.h"
#include "sets/cooking/Orvi_Utilities.h"
#include "shell/FreeSlots.h"
#include "shell/GamePictures.h"

namespace {

constexpr float kMiddleX = 576;

}  // namespace

Orvi_SortingGame::Orvi_SortingGame(const Orvi_SortingRow& row)
    : DragGame(Orvi_Games::frame(), row.question, row.rules), row_(row) {}

int Orvi_SortingGame::neededCount() { return row_.needed; }

// A row with a null container needs an override here, since a std::string cannot be made from
// null.
std::string Orvi_SortingGame::containerFrame() { return row_.container; }

void Orvi_SortingGame::containerAdded(engine::Sprite*) {}

int Orvi_SortingGame::asked() const { return 1; }

void Orvi_SortingGame::piecesAdded() {}

GameFrame::Title Orvi_SortingGame::title() { return row_.title; }

void Orvi_SortingGame::onEnter() {
    DragGame::onEnter();
    // Asked through the hook, so a game can set its own count in place of the row's.
    drag().setNeeded(neededCount());
    // Must come before addPieces(), which works out the targets from the container's position.
    container_ = GamePictures::add(this, containerFrame(), row_.containerAt);
    containerAdded(container_);
    addPieces();
    piecesAdded();
    addFrame(title());
}

void Orvi_SortingGame::addPieces() {
    FreeSlots slots(static_cast<int>(row_.slots.size()));
    size_t made = 0;
    for (const Orvi_SortingPieces& pieces : row_.pieces) {
        for (int i = 0; i < pieces.count; ++i, ++made) {
            // With frame "nv", drawn 9 and from 1, the draw gives nv1.png to nv9.png; two pieces
            // may get the same picture.
            const std::string frame =
                pieces.drawn > 0
                    ? Orvi_Utilities::append(pieces.frame, Orvi_Games::draw(pieces.drawn) + pieces.from, ".png")
                    : std::string(pieces.frame);
            Orvi_DragSprite* piece = Orvi_DragSprite::itemWithSpriteFrameName1(frame);
            piece->setScale(row_.scale);
            // Kind 0 is excluded even if asked() were to return 0.
            piece->targetPoint =
                pieces.kind != 0 && pieces.kind == asked() ? container_->getPosition() + row_.intoContainer : kNowhere;
            engine::Vec2 at;
            if (row_.slots.empty()) {
                // Places are reused from the first once they run out, and a row without slots must
                // name at least one.
                at = row_.places[made % row_.places.size()];
            } else {
                const int count = slots.count();
                const int slot = slots.take([count] { return Orvi_Games::draw(count); }, "sorting slots");
                // Slots count x from the middle: {-384, 440} becomes (192, 440).
                at = engine::Vec2(kMiddleX, 0) + row_.slots[static_cast<size_t>(slot)];
            }
            drag().add(this, piece, at);
        }
    }
}

std::optional<engine::Vec2> Orvi_SortingGame::landing(const PieceDrag& drag, DragPiece* piece, const engine::Vec2& end) {
    const engine::Vec2& target = piece->targetPoint;
    // For a target at (576, 250), the box {-134, -270, 268, 540} covers x from 442 to 710 and y
    // from -20 to 520. Around kNowhere it lies far from the screen.
    const engine::Rect box(target.x + row_.box.origin.x, target.y + row_.box.origin.y, row_.box.size.width,
                           row_.box.size.height);
    switch (row_.judge) {
        case Orvi_SortingRow::Judge::PieceNear:
            return drag.onTarget(*piece);
        case Orvi_SortingRow::Judge::FingerInBox:
            if (box.containsPoint(end)) return target;
            return std::nullopt;
        case Orvi_SortingRow::Judge::PieceInBox:
            if (box.containsPoint(piece->getPosition())) return target;
            return std::nullopt;
    }
    return std::nullopt;
}
