/*
 * Moves puzzle pieces with a finger and settles what happens when they are let go. A touch runs
 * through began(), moved() and then ended() or cancelled(), with held_ naming the piece under the
 * finger in between. A release goes to the Player, whose default passes it to judge(), and that
 * leads to rightDrop() or wrongDrop(). DragRules decides the variations at each step, and the
 * Player supplies the game's own reactions. The tests near the top are ready-made pick-up rules
 * for it.
 */
#include "shell/PieceDrag.h"

#include "engine/ActionEase.h"
#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Sprite.h"
#include "shell/DragPiece.h"

namespace {

constexpr float kNearCentreDivisor = 2.5f;
// Marks the lift scale, so a lift that runs again replaces it.
constexpr int kLiftActionTag = 0x11F7;

engine::Action* eased(engine::ActionInterval* action) { return engine::EaseOut::create(action, PieceDrag::kEaseRate); }

// Wraps the action in the ease-out only if the step asks for it.
engine::Action* paced(const DragStep& step, engine::ActionInterval* action) {
    return step.eased ? eased(action) : action;
}

}  // namespace

// A circle around the piece's position, taken from its unscaled width: 100 / 2.5 gives a piece 100
// wide a radius of 40.
bool PieceDrag::nearCentre(const engine::Sprite& piece, const engine::Vec2& p) {
    return p.distance(piece.getPosition()) < piece.getContentSize().width / kNearCentreDivisor;
}

// The bounding box follows the piece's current scale, unlike the tests that use its content size.
bool PieceDrag::insideBox(const engine::Sprite& piece, const engine::Vec2& p) {
    return piece.getBoundingBox().containsPoint(p);
}

namespace {

// Inside a rectangle of the given size centred on the piece's position.
bool insideCentred(const engine::Sprite& piece, const engine::Vec2& p, float width, float height) {
    const engine::Vec2& at = piece.getPosition();
    return engine::Rect(at.x - width / 2, at.y - height / 2, width, height).containsPoint(p);
}

// The margin is added on both sides: grown by 10, a picture of 80 by 60 is tested as 100 by 80.
bool insideUnscaled(const engine::Sprite& piece, const engine::Vec2& p, float grownBy) {
    const engine::Size& size = piece.getContentSize();
    return insideCentred(piece, p, size.width + 2 * grownBy, size.height + 2 * grownBy);
}

}  // namespace

bool PieceDrag::insidePicture(const engine::Sprite& piece, const engine::Vec2& p) { return insideUnscaled(piece, p, 0); }

bool PieceDrag::insideGrownPicture(const engine::Sprite& piece, const engine::Vec2& p) {
    return insideUnscaled(piece, p, kGrownBy);
}

// The returned test holds its own copy of the factor, so it can outlive this call. Factor 1.5 on a
// piece 80 wide reaches 60 to either side.
DragRules::PickUpTest PieceDrag::insidePictureTimes(float factor) {
    return [factor](const engine::Sprite& piece, const engine::Vec2& p) {
        const engine::Size& size = piece.getContentSize();
        return insideCentred(piece, p, factor * size.width, factor * size.height);
    };
}

void PieceDrag::Player::passing(DragPiece*, const engine::Vec2&) {}

// An override that does not call judge() leaves the drop without an outcome.
void PieceDrag::Player::released(PieceDrag& drag, DragPiece* piece, const engine::Vec2& end) { drag.judge(piece, end); }

// Goes by where the piece lies, not by where the finger left it, as the two differ by the grab
// offset.
std::optional<engine::Vec2> PieceDrag::Player::landing(const PieceDrag& drag, DragPiece* piece, const engine::Vec2&) {
    return drag.onTarget(*piece);
}

void PieceDrag::Player::pieceSound(DragPiece*) {}

void PieceDrag::Player::landed(DragPiece*) {}

PieceDrag::PieceDrag(const DragRules& rules, Player& player) : rules_(rules), player_(player) {}

void PieceDrag::add(engine::Node* game, DragPiece* piece, const engine::Vec2& position) {
    add(game, piece, position, rules_.pieceZ);
}

void PieceDrag::add(engine::Node* game, DragPiece* piece, const engine::Vec2& position, int z) {
    piece->setPosition(position);
    game->addChild(piece, z);
    pieces_.emplace_back(piece);
}

// For a piece that is in place from the start. It counts towards the total, but the win is not
// checked here.
void PieceDrag::placeAtStart(DragPiece* piece) {
    piece->setPosition(piece->targetPoint);
    piece->draggable = false;
    ++placed_;
}

// Gives back the exact target, so a near drop can be moved onto it. A distance equal to dropRadius
// is already a miss.
std::optional<engine::Vec2> PieceDrag::onTarget(const DragPiece& piece) const {
    if (piece.targetPoint.distance(piece.getPosition()) < rules_.dropRadius) return piece.targetPoint;
    return std::nullopt;
}

DragPiece* PieceDrag::pieceAt(const engine::Vec2& p) {
    DragPiece* taken = nullptr;
    for (const engine::RefPtr<DragPiece>& piece : pieces_) {
        // Told before the checks, so the player also hears of pieces that cannot be dragged. Under
        // FirstHit, those after the piece taken are not reached.
        player_.passing(piece.get(), p);
        if (!piece->draggable || !inReach(*piece) || !rules_.pickUp(*piece, p)) continue;
        taken = piece.get();
        // Without this stop the search runs on, and of overlapping pieces the one added last wins.
        if (rules_.choices.overlap == DragChoices::Overlap::FirstHit) break;
    }
    return taken;
}

// Unless the rules let busy pieces be taken, one that is still moving or scaling cannot be picked
// up.
bool PieceDrag::inReach(const DragPiece& piece) const {
    return rules_.choices.busy == DragChoices::Busy::Taken || piece.numberOfRunningActions() == 0;
}

bool PieceDrag::began(const engine::Vec2& p, int finger) {
    if (isClosed()) return false;
    if (held_ && rules_.choices.secondFinger == DragChoices::SecondFinger::Declined) return false;
    DragPiece* piece = pieceAt(p);
    // A claimed miss keeps the touch for this drag although no piece was lifted.
    if (!piece) return rules_.choices.miss == DragChoices::Miss::Claimed;
    held_ = piece;
    heldFinger_ = finger;
    touchStart_ = p;
    // A piece still sliding home would otherwise be pulled away from the finger until it arrives.
    piece->stopAllActions();
    ++lifts_;
    // Pieces lifted without the fixed top layer get the running count as their order, so the third
    // lift lies above the first two.
    if (engine::Node* game = piece->getParent())
        game->reorderChild(piece, rules_.choices.lift == DragChoices::Lift::Top ? kLiftZ : lifts_);
    // Home becomes the place the piece was taken from; otherwise the startPoint it already had
    // stands.
    if (rules_.choices.startPoint == DragChoices::StartPoint::TakenFrom) piece->startPoint = piece->getPosition();
    // Must be noted before grow(), which may work out its goal from it.
    piece->takenScale = piece->getScale();
    // Keeps the piece from jumping to the finger: touched at (110, 205) while at (100, 200), it
    // stays (10, 5) behind, and a move to (150, 205) puts it at (140, 200).
    grabOffset_ = p - piece->getPosition();
    if (rules_.choices.grow == DragChoices::Grow::WhenTaken) grow(piece);
    return true;
}

void PieceDrag::grow(DragPiece* piece) {
    if (!rules_.choices.liftScale) return;
    // Just the earlier lift is stopped. Other actions on the piece run on.
    piece->stopActionByTag(kLiftActionTag);
    engine::Action* lift =
        engine::ScaleTo::create(rules_.choices.liftSeconds, scaleFor(*piece, *rules_.choices.liftScale));
    lift->setTag(kLiftActionTag);
    piece->runAction(lift);
}

void PieceDrag::moved(const engine::Vec2& p, int finger) {
    if (!holds(finger)) return;
    held_->setPosition(p - grabOffset_);
    // Each move starts the scaling afresh from the present size, so the full liftSeconds count
    // from the last move.
    if (rules_.choices.grow == DragChoices::Grow::AtEveryMove) grow(held_);
}

void PieceDrag::ended(const engine::Vec2& p, int finger) {
    if (!holds(finger)) return;
    DragPiece* piece = held_;
    // Let go before the player is told, so nothing counts as held while its code runs.
    held_ = nullptr;
    player_.released(*this, piece, p);
}

// What an interrupted touch does to the piece: Release treats it as a normal drop, LetGo leaves
// the piece where it is, Miss handles it as a wrong drop, and Home sends it back without any
// correction.
void PieceDrag::cancelled(const engine::Vec2& p, int finger) {
    switch (rules_.choices.cancel) {
        case DragChoices::Cancel::Release:
            ended(p, finger);
            return;
        case DragChoices::Cancel::LetGo:
            if (holds(finger)) held_ = nullptr;
            return;
        case DragChoices::Cancel::Miss:
        case DragChoices::Cancel::Home: {
            if (!holds(finger)) return;
            DragPiece* piece = held_;
            held_ = nullptr;
            if (rules_.choices.cancel == DragChoices::Cancel::Miss)
                wrongDrop(piece, p);
            else
                sendHome(piece);
            return;
        }
    }
}

void PieceDrag::judge(DragPiece* piece, const engine::Vec2& end) {
    if (const std::optional<engine::Vec2> at = player_.landing(*this, piece, end))
        rightDrop(piece, *at);
    else
        wrongDrop(piece, end);
}

// Works through the steps in list order without waiting: a move and a shrink run side by side, and
// a sound listed after them starts at once.
void PieceDrag::rightDrop(DragPiece* piece, const engine::Vec2& landing) {
    for (const DragStep& step : rules_.rightDrop) {
        switch (step.kind) {
            case DragStep::Kind::MoveToLanding:
                piece->runAction(paced(step, engine::MoveTo::create(step.seconds, landing)));
                break;
            case DragStep::Kind::ShrinkAway:
                piece->runAction(paced(step, engine::ScaleTo::create(step.seconds, 0)));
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
    // In games that do not place pieces, this one stays draggable and is not counted, so no win
    // comes from here.
    if (!rules_.choices.places) {
        player_.landed(piece);
        return;
    }
    piece->draggable = false;
    ++placed_;
    // The count already includes this piece when the player hears of it, and won() comes last,
    // after the sparkle.
    player_.landed(piece);
    player_.sparkle(piece);
    if (placed_ != needed_) return;
    won_ = true;
    player_.won();
}

// Decides whether a missed drop deserves a correction. Moved measures the finger's path from the
// first touch: from (0, 0) to (3, 4) is 5, which counts if kTapDistance is less. LeftStart
// measures how far the piece itself lies from its startPoint.
bool PieceDrag::countsAsWrong(const DragPiece& piece, const engine::Vec2& end) const {
    switch (rules_.wrongWhen) {
        case DragRules::WrongWhen::Always:
            return true;
        case DragRules::WrongWhen::Moved:
            return end.distance(touchStart_) > kTapDistance;
        case DragRules::WrongWhen::LeftStart:
            return piece.getPosition().distance(piece.startPoint) >= kStayDistance;
    }
    return true;
}

// The piece goes home in either case; a drop that does not count just skips the correction.
void PieceDrag::wrongDrop(DragPiece* piece, const engine::Vec2& end) {
    const bool counts = countsAsWrong(*piece, end);
    // Has to come before sendHome(), or it would stop the slide home as well.
    if (counts && rules_.choices.wrongDrop.stopsActions) piece->stopAllActions();
    if (counts) player_.correct();
    sendHome(piece);
}

// With scalesFromTaken the number is a factor: 1.2 on a piece taken at 0.5 gives 0.6. Otherwise it
// is the final scale, 1.2.
float PieceDrag::scaleFor(const DragPiece& piece, float scale) const {
    return rules_.choices.scalesFromTaken ? scale * piece.takenScale : scale;
}

// The scaling, if the rules set one, and the slide run at the same time, each with its own length.
void PieceDrag::sendHome(DragPiece* piece) {
    const DragChoices::WrongDrop& home = rules_.choices.wrongDrop;
    if (home.scale) piece->runAction(engine::ScaleTo::create(home.scaleSeconds, scaleFor(*piece, *home.scale)));
    engine::ActionInterval* slide = engine::MoveTo::create(home.homeSeconds, piece->startPoint);
    piece->runAction(home.eased ? eased(slide) : slide);
}
