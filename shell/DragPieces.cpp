/*
 * Fits the shared drag core to games that judge every drop themselves. rulesOf turns the game's
 * profile into DragRules once, at construction, and touches then go to drag_ with their point and
 * ID. A piece that is let go comes back through released to the game's dropped, which can settle
 * it with takeOut, glideHome or scaleBack. The rest scale and time are also kept here, because
 * scaleBack runs its own action.
 */
#include "shell/DragPieces.h"

#include "engine/ActionsInterval.h"
#include "engine/Touch.h"

namespace {

DragRules rulesOf(const DragPiecesProfile& profile) {
    DragChoices choices;
    choices.liftScale = profile.liftScale;
    choices.liftSeconds = profile.liftSeconds;
    choices.grow = profile.grow;
    choices.wrongDrop.scale = profile.restScale;
    choices.wrongDrop.scaleSeconds = profile.restSeconds;
    choices.wrongDrop.homeSeconds = DragPieces::kHomeSeconds;
    choices.wrongDrop.eased = false;
    choices.cancel = DragChoices::Cancel::Home;
    choices.busy = DragChoices::Busy::OutOfReach;
    choices.lift = DragChoices::Lift::Counted;
    choices.miss = DragChoices::Miss::Claimed;
    choices.overlap = profile.overlap;
    choices.scalesFromTaken = profile.scalesFromTaken;
    // Any factor of 0 or below falls back to the box test.
    DragRules::PickUpTest hit =
        profile.hitFactor > 0 ? PieceDrag::insidePictureTimes(profile.hitFactor) : &PieceDrag::insideBox;
    // The game judges every release, so the core's radius, wrong rule and steps are never used.
    return DragRules(std::move(hit), 0, DragRules::WrongWhen::Always, {}, 0, false, choices);
}

}  // namespace

// Fields not set here keep the struct's defaults: a piece that grows does so when taken, and
// scales are not relative to the taken one. An absent liftScale replaces the default 1.3, so the
// piece keeps its size while held.
DragPiecesProfile DragPiecesProfile::numbers(float restScale, std::optional<float> liftScale, float hitFactor) {
    constexpr float kNumbersResizeSeconds = 0.1f;
    DragPiecesProfile profile;
    profile.hitFactor = hitFactor;
    profile.liftScale = liftScale;
    profile.restScale = restScale;
    profile.liftSeconds = kNumbersResizeSeconds;
    profile.restSeconds = kNumbersResizeSeconds;
    profile.overlap = DragChoices::Overlap::LastHit;
    return profile;
}

// drag_ is built from rules_, so rules_ has to stay declared before it in the class.
DragPieces::DragPieces(SetId set, int gameId, const DragPiecesProfile& profile)
    : OverlayGame(set, gameId),
      restScale_(profile.restScale),
      restSeconds_(profile.restSeconds),
      rules_(rulesOf(profile)),
      drag_(rules_, *this) {}

void DragPieces::onEnter() {
    OverlayGame::onEnter();
    takeTouches();
}

bool DragPieces::touchBegan(engine::Touch* touch) { return drag_.began(touchPoint(touch), touch->getID()); }

void DragPieces::touchMoved(engine::Touch* touch) { drag_.moved(touchPoint(touch), touch->getID()); }

void DragPieces::touchEnded(engine::Touch* touch) { drag_.ended(touchPoint(touch), touch->getID()); }

void DragPieces::touchCancelled(engine::Touch* touch) { drag_.cancelled(touchPoint(touch), touch->getID()); }

DragPiece* DragPieces::addPiece(const std::string& picture, const engine::Vec2& at, int tag) {
    DragPiece* piece = DragPiece::create(picture);
    piece->setTag(tag);
    drag_.add(this, piece, at, 0);
    return piece;
}

// Clears only the flag: the piece stays on screen and in the list, and DragPiece::onEnter would
// set the flag again if the piece re-entered the scene.
void DragPieces::takeOut(DragPiece* piece) { piece->draggable = false; }

void DragPieces::glideHome(DragPiece* piece) { drag_.sendHome(piece); }

void DragPieces::scaleBack(DragPiece* piece) const {
    // While this action runs the piece counts as busy, so no finger can take it until it has
    // reached its rest scale.
    piece->runAction(engine::ScaleTo::create(restSeconds_, drag_.scaleFor(*piece, restScale_)));
}

bool DragPieces::overlaps(const engine::Node& a, const engine::Node& b) {
    return a.getBoundingBox().intersectsRect(b.getBoundingBox());
}

void DragPieces::released(PieceDrag&, DragPiece* piece, const engine::Vec2& end) { dropped(piece, end); }
