#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "shell/DragPiece.h"
#include "shell/OverlayGame.h"
#include "shell/PieceDrag.h"

namespace engine {
class Touch;
}

// What one party or numbers drag game differs in; the defaults are the party games' choices.
struct DragPiecesProfile {
    static constexpr float kPartyResizeSeconds = 0.15f;

    // Where a piece takes a finger: 0 its box as drawn; otherwise a rectangle this many times its
    // unscaled picture, centred on it.
    float hitFactor = 0;
    // A held piece grows to this in liftSeconds, when taken or at every move; none keeps its
    // scale.
    std::optional<float> liftScale = 1.3f;
    DragChoices::Grow grow = DragChoices::Grow::WhenTaken;
    // The scale a piece goes back to, in restSeconds.
    float restScale = 1;
    float liftSeconds = kPartyResizeSeconds;
    float restSeconds = kPartyResizeSeconds;
    // Which of the pieces under a finger it takes.
    DragChoices::Overlap overlap = DragChoices::Overlap::FirstHit;
    // The lift and rest scales are times each piece's scale when it was taken.
    bool scalesFromTaken = false;

    // The numbers games' choices: where pieces overlap the last one hit is taken, and a piece
    // grows (if it does) and shrinks back in 0.1 s.
    static DragPiecesProfile numbers(float restScale, std::optional<float> liftScale = std::nullopt,
                                     float hitFactor = 0);
};

// A party or numbers game whose pieces the child drags, one finger at a time, on the drag core.
// The pieces are plain pictures in a list; a touch takes the first one in list order (the last
// one, by the profile) whose hit area holds the touch point and that runs no action (a piece
// still gliding home is out of reach until it arrives), and a touch that takes none is still
// claimed and changes nothing. The piece taken remembers where it was taken, rises above every
// piece taken before it and follows the finger without jumping to it; a second finger is declined while a piece is held. The release is
// the game's to judge (dropped). A cancelled touch sends the piece home as a release off every
// target, with nothing judged or said.
class DragPieces : public OverlayGame, public PieceDrag::Player {
public:
    static constexpr float kLiftSeconds = DragPiecesProfile::kPartyResizeSeconds;
    static constexpr float kHomeSeconds = 0.35f;
    static constexpr float kRestSeconds = DragPiecesProfile::kPartyResizeSeconds;

    // Takes touches. Games that override it call it first.
    void onEnter() override;

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    const PieceDrag& drag() const { return drag_; }
    // In the order they were added; a piece taken out stays listed.
    const std::vector<engine::RefPtr<DragPiece>>& pieces() const { return drag_.pieces(); }

    // The one of among whose position is nearest to, by the distance cut to a whole number; the
    // earlier one wins a tie. None when among is empty.
    template <class Node>
    static Node* nearest(const std::vector<Node*>& among, const engine::Vec2& to) {
        Node* best = nullptr;
        int bestDistance = 0;
        for (Node* node : among) {
            const int distance = static_cast<int>(node->getPosition().distance(to));
            if (!best || distance < bestDistance) {
                best = node;
                bestDistance = distance;
            }
        }
        return best;
    }

    // Whether the two bounding boxes meet (a drop onto a target).
    static bool overlaps(const engine::Node& a, const engine::Node& b);

protected:
    DragPieces(SetId set, int gameId, const DragPiecesProfile& profile);

    // A new piece of the picture at the end of the list, tagged, at draw order 0.
    DragPiece* addPiece(const std::string& picture, const engine::Vec2& at, int tag);
    // Out of play for good (placed): no finger takes it again.
    static void takeOut(DragPiece* piece);
    // Back to where it was taken in kHomeSeconds at one speed, scaling back as it goes.
    void glideHome(DragPiece* piece);
    // Back to the rest scale in the profile's time, where it is.
    void scaleBack(DragPiece* piece) const;
    // Every touch is refused from now on (the game is answered).
    void close() { drag_.close(); }

    // The finger let the held piece go at p (the touch point); its start point is where it was
    // taken.
    virtual void dropped(DragPiece* piece, const engine::Vec2& p) = 0;

private:
    void released(PieceDrag& drag, DragPiece* piece, const engine::Vec2& end) override;

    float restScale_;
    float restSeconds_;
    DragRules rules_;
    PieceDrag drag_;
};
