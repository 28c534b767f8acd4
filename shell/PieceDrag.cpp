#include "shell/PieceDrag.h"

#include "engine/ActionEase.h"
#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Sprite.h"
#include "shell/DragPiece.h"

namespace {

constexpr float kNearCentreDivisor = 2.5f;

engine::Action* eased(engine::ActionInterval* action) { return engine::EaseOut::create(action, PieceDrag::kEaseRate); }

}  // namespace

bool PieceDrag::nearCentre(const engine::Sprite& piece, const engine::Vec2& p) {
    return p.distance(piece.getPosition()) < piece.getContentSize().width / kNearCentreDivisor;
}

bool PieceDrag::insideBox(const engine::Sprite& piece, const engine::Vec2& p) {
    return piece.getBoundingBox().containsPoint(p);
}

bool PieceDrag::insideGrownPicture(const engine::Sprite& piece, const engine::Vec2& p) {
    const engine::Size& size = piece.getContentSize();
    const engine::Vec2& at = piece.getPosition();
    return engine::Rect(at.x - size.width / 2 - kGrownBy, at.y - size.height / 2 - kGrownBy,
                        size.width + 2 * kGrownBy, size.height + 2 * kGrownBy)
        .containsPoint(p);
}

void PieceDrag::Player::passing(DragPiece*, const engine::Vec2&) {}

std::optional<engine::Vec2> PieceDrag::Player::landing(const PieceDrag& drag, DragPiece* piece, const engine::Vec2&) {
    return drag.onTarget(*piece);
}

void PieceDrag::Player::pieceSound(DragPiece*) {}

void PieceDrag::Player::landed(DragPiece*) {}

PieceDrag::PieceDrag(const DragRules& rules, Player& player) : rules_(rules), player_(player) {}

void PieceDrag::add(engine::Node* game, DragPiece* piece, const engine::Vec2& position) {
    piece->setPosition(position);
    game->addChild(piece, rules_.pieceZ);
    pieces_.emplace_back(piece);
}

void PieceDrag::placeAtStart(DragPiece* piece) {
    piece->setPosition(piece->targetPoint);
    piece->draggable = false;
    ++placed_;
}

std::optional<engine::Vec2> PieceDrag::onTarget(const DragPiece& piece) const {
    if (piece.targetPoint.distance(piece.getPosition()) < rules_.dropRadius) return piece.targetPoint;
    return std::nullopt;
}

DragPiece* PieceDrag::pieceAt(const engine::Vec2& p) {
    for (const engine::RefPtr<DragPiece>& piece : pieces_) {
        player_.passing(piece.get(), p);
        if (piece->draggable && rules_.pickUp(*piece, p)) return piece.get();
    }
    return nullptr;
}

bool PieceDrag::began(const engine::Vec2& p) {
    if (held_ || (won_ && rules_.closesWhenWon)) return false;
    touchStart_ = p;
    DragPiece* piece = pieceAt(p);
    if (!piece) return false;
    held_ = piece;
    // A piece still sliding home would otherwise be pulled away from the finger until it arrives.
    piece->stopAllActions();
    if (engine::Node* game = piece->getParent()) game->reorderChild(piece, kLiftZ);
    piece->startPoint = piece->getPosition();
    grabOffset_ = p - piece->getPosition();
    return true;
}

void PieceDrag::moved(const engine::Vec2& p) {
    if (held_) held_->setPosition(p - grabOffset_);
}

void PieceDrag::ended(const engine::Vec2& p) {
    if (!held_) return;
    DragPiece* piece = held_;
    held_ = nullptr;
    if (const std::optional<engine::Vec2> at = player_.landing(*this, piece, p))
        rightDrop(piece, *at);
    else
        wrongDrop(piece, p);
}

void PieceDrag::rightDrop(DragPiece* piece, const engine::Vec2& landing) {
    for (const DragStep& step : rules_.rightDrop) {
        switch (step.kind) {
            case DragStep::Kind::MoveToLanding:
                piece->runAction(eased(engine::MoveTo::create(step.seconds, landing)));
                break;
            case DragStep::Kind::ShrinkAway:
                piece->runAction(eased(engine::ScaleTo::create(step.seconds, 0)));
                break;
            case DragStep::Kind::Effect:
                engine::AudioEngine::shared().playEffect(step.effect);
                break;
            case DragStep::Kind::PieceSound:
                player_.pieceSound(piece);
                break;
            case DragStep::Kind::Praise:
                player_.praise();
                break;
        }
    }
    player_.landed(piece);
    piece->draggable = false;
    ++placed_;
    player_.sparkle(piece);
    if (placed_ != needed_) return;
    won_ = true;
    player_.won();
}

void PieceDrag::wrongDrop(DragPiece* piece, const engine::Vec2& end) {
    if (rules_.wrongWhen == DragRules::WrongWhen::Always || end.distance(touchStart_) > kTapDistance)
        player_.correct();
    piece->runAction(eased(engine::MoveTo::create(kHomeSeconds, piece->startPoint)));
}
