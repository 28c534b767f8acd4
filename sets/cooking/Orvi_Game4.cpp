/*
 * Builds a table-setting puzzle from the rows of kPieces. onEnter gives each piece a start on the
 * screen and a target on the shadows' picture, and hands it to the shared drag. On a drop, landing
 * asks the drag whether the piece is on its target, then refuses if another unplaced piece covers
 * that point.
 */
#include "sets/cooking/Orvi_Game4.h"

#include <iterator>

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "sets/cooking/Orvi_DragSprite.h"
#include "sets/cooking/Orvi_Games.h"
#include "sets/cooking/Orvi_Utilities.h"
#include "shell/GamePictures.h"

namespace {

const DragRules kRules{&PieceDrag::insidePicture,
                       60,
                       DragRules::WrongWhen::Always,
                       {DragStep::sound("game4.mp3"), DragStep::praise(), DragStep::move(0.15f)},
                       0,
                       false,
                       {DragChoices::SecondFinger::TakesOver, DragChoices::StartPoint::Kept, std::nullopt, {},
                        DragChoices::Cancel::Release, true}};

constexpr float kScale = 0.8f;
const engine::Vec2 kCloth{576, 160};

struct Piece {
    int picture;
    // From the cloth, where the piece is shown.
    engine::Vec2 start;
    // From the shadows' picture, where the piece belongs.
    engine::Vec2 place;
};
// Offsets are in screen units and are not multiplied by kScale. The first row starts at (726, 432)
// and belongs at (539.2, 153.6).
const Piece kPieces[] = {
    {1, {150, 272}, {-36.8f, -6.4f}},
    {3, {-140, 272}, {-160, -3.2f}},
    {4, {-200, 272}, {92.8f, 1.6f}},
    {5, {-260, 272}, {145.6f, 0}},
};

}  // namespace

Orvi_Game4::Orvi_Game4() : DragGame(Orvi_Games::frame(), "qgame4.mp3", kRules) {}

void Orvi_Game4::onEnter() {
    DragGame::onEnter();
    // Taken from the table, so a row added there is also needed to win.
    drag().setNeeded(static_cast<int>(std::size(kPieces)));
    GamePictures::add(this, "tc.png", kCloth)->setScale(kScale);
    engine::Sprite* shadows = GamePictures::add(this, "shadow.png", kCloth);
    shadows->setScale(kScale);
    for (const Piece& row : kPieces) {
        Orvi_DragSprite* piece = Orvi_DragSprite::itemWithSpriteFrameName1(Orvi_Utilities::append("u", row.picture, ".png"));
        piece->setScale(kScale);
        // The shadows lie at the cloth's position, so start and place are measured from the same
        // point; moving the shadows moves the targets with them.
        piece->targetPoint = shadows->getPosition() + row.place;
        drag().add(this, piece, kCloth + row.start);
    }
    addFrame({"Can you set the table?", "set_table", ""});
}

bool Orvi_Game4::touchBegan(engine::Touch* touch) {
    const engine::Vec2 p = designPoint(touch);
    engine::log("%f, %f", p.x, p.y);
    // The logging changes nothing; the base class still has to get the touch, or no piece could be
    // picked up.
    return DragGame::touchBegan(touch);
}

std::optional<engine::Vec2> Orvi_Game4::landing(const PieceDrag& drag, DragPiece* piece, const engine::Vec2&) {
    const std::optional<engine::Vec2> target = drag.onTarget(*piece);
    // The test is on the target point, not on the finger or the piece. The player has to move the
    // covering piece away first, then drop this one again.
    if (target && coveredByAnother(piece, *target)) return std::nullopt;
    return target;
}

bool Orvi_Game4::coveredByAnother(const DragPiece* piece, const engine::Vec2& point) const {
    for (const engine::RefPtr<DragPiece>& other : drag().pieces()) {
        // The dragged piece would cover its own target, and pieces that can no longer be dragged
        // are not in the way, so both are passed over.
        if (other.get() == piece || !other->draggable) continue;
        // The box starts half the drawn picture below and left of the piece's centre but spans
        // the whole unscaled picture.
        const engine::Size& size = other->getContentSize();
        const engine::Vec2 origin = other->getPosition() - engine::Vec2(size.width, size.height) * (0.5f * other->getScale());
        if (engine::Rect(origin.x, origin.y, size.width, size.height).containsPoint(point)) return true;
    }
    return false;
}
