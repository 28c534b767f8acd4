#pragma once
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine
class DragPiece;

// One step of a right drop; a drag game's steps run in its own order.
struct DragStep {
    enum class Kind {
        // An eased move onto the landing point.
        MoveToLanding,
        // A shrink to nothing where the piece is.
        ShrinkAway,
        // The named effect.
        Effect,
        // The piece's own sound, as the game keeps it.
        PieceSound,
        // The host's right answer.
        Praise,
    };
    Kind kind;
    float seconds = 0;
    const char* effect = nullptr;
    // A move or a shrink eases out (PieceDrag::kEaseRate); otherwise it runs at an even pace.
    bool eased = true;

    static DragStep move(float seconds) { return {Kind::MoveToLanding, seconds, nullptr}; }
    static DragStep shrink(float seconds) { return {Kind::ShrinkAway, seconds, nullptr}; }
    static DragStep plainShrink(float seconds) { return {Kind::ShrinkAway, seconds, nullptr, false}; }
    static DragStep sound(const char* effect) { return {Kind::Effect, 0, effect}; }
    static DragStep pieceSound() { return {Kind::PieceSound, 0, nullptr}; }
    static DragStep praise() { return {Kind::Praise, 0, nullptr}; }
};

// How a drag game's pieces answer a second finger, a pick-up, a drop that is not right and a
// cancel, and what a right drop leaves; the defaults are the home games' choices.
struct DragChoices {
    static constexpr float kResizeSeconds = 0.1f;

    // A finger that goes down while a piece is held.
    enum class SecondFinger {
        // Is not claimed.
        Declined,
        // Takes the piece it picks, if any: the piece held before stays where it is, still
        // draggable, and the earlier finger moves and drops nothing from then on.
        TakesOver,
    };
    // Where a wrong drop sends a piece.
    enum class StartPoint {
        // Where it was taken, each time.
        TakenFrom,
        // Where it was shown, or where the game last put it.
        Kept,
    };
    // What a cancelled touch does with the piece it holds.
    enum class Cancel {
        // Judged as a release where the finger last was, so no piece stays held.
        Release,
        // Let go where it is, with no answer and no move.
        LetGo,
        // Judged as a drop on no place: the piece goes home by the wrong-drop rule.
        Miss,
        // Sent home as a drop that is not right, with nothing judged, counted or said.
        Home,
    };
    // A piece that is running an action (sliding home, scaling back) when a finger comes.
    enum class Busy {
        // Is taken, and its actions stop.
        Taken,
        // Is out of reach until they have ended.
        OutOfReach,
    };
    // The draw order a taken piece rises to.
    enum class Lift {
        // Above every picture of the game (PieceDrag::kLiftZ).
        Top,
        // The number of pick-ups so far, so the piece taken last is drawn above the others.
        Counted,
    };
    // When a held piece runs its lift scale.
    enum class Grow {
        WhenTaken,
        // At every move; each one replaces the one running.
        AtEveryMove,
    };
    // Which of the pieces under a finger it takes.
    enum class Overlap {
        // The first in creation order.
        FirstHit,
        // The last in creation order, as where the numbers games' cards overlap.
        LastHit,
    };
    // A touch that takes no piece.
    enum class Miss {
        Declined,
        // Claimed: its moves and its release change nothing.
        Claimed,
    };
    // How a piece that is not placed goes home: a wrong drop, and a cancel that sends it home.
    struct WrongDrop {
        static constexpr float kHomeSeconds = 0.4f;

        // Scaled back to this in scaleSeconds.
        std::optional<float> scale;
        // A drop that counts as wrong first stops the piece's running actions.
        bool stopsActions = false;
        float homeSeconds = kHomeSeconds;
        // The slide home slows down as it arrives; otherwise it runs at one speed.
        bool eased = true;
        float scaleSeconds = kResizeSeconds;
    };

    SecondFinger secondFinger = SecondFinger::Declined;
    StartPoint startPoint = StartPoint::TakenFrom;
    // A held piece is scaled to this in liftSeconds, as grow says.
    std::optional<float> liftScale;
    WrongDrop wrongDrop;
    Cancel cancel = Cancel::Release;
    // A right drop leaves the piece placed: no longer draggable, counted and sparkled. Otherwise
    // it only runs its steps and the game's landed() (a game that swaps pieces).
    bool places = true;
    Busy busy = Busy::Taken;
    Lift lift = Lift::Top;
    float liftSeconds = kResizeSeconds;
    Grow grow = Grow::WhenTaken;
    Miss miss = Miss::Declined;
    Overlap overlap = Overlap::FirstHit;
    // The lift scale and the wrong drop's scale are times the scale the piece had when it was
    // taken (pieces of one game at sizes of their own); otherwise they are the scales themselves.
    bool scalesFromTaken = false;
};

// What one drag game differs in.
struct DragRules {
    // Whether a piece takes a finger at p, p in the space the pieces stand in.
    using PickUpTest = std::function<bool(const engine::Sprite& piece, const engine::Vec2& p)>;
    // When a drop that is not right counts as a wrong answer; one that does not only goes home.
    enum class WrongWhen {
        Always,
        // Only when the finger ended more than PieceDrag::kTapDistance from where it went down,
        // so a tap on a piece is no wrong answer.
        Moved,
        // Only when the piece ended PieceDrag::kStayDistance or more from its start point.
        LeftStart,
    };

    DragRules(PickUpTest pickUp, float dropRadius, WrongWhen wrongWhen, std::vector<DragStep> rightDrop, int pieceZ,
              bool closesWhenWon, DragChoices choices = {})
        : pickUp(pickUp),
          dropRadius(dropRadius),
          wrongWhen(wrongWhen),
          rightDrop(std::move(rightDrop)),
          pieceZ(pieceZ),
          closesWhenWon(closesWhenWon),
          choices(choices) {}

    PickUpTest pickUp;
    // A drop is right when the piece ends strictly nearer its target than this.
    float dropRadius;
    WrongWhen wrongWhen;
    std::vector<DragStep> rightDrop;
    // Draw order of the pieces among the game's pictures when they are added.
    int pieceZ;
    // Once the last needed piece is placed no touch is taken, though pieces that no drop reaches
    // may remain.
    bool closesWhenWon;
    DragChoices choices;
};

// The drag of a game's pieces, one at a time. A touch takes the first draggable piece in creation
// order that passes the game's pick-up test, or the last one by the game's choices (a touch that takes none is declined or claimed, and
// a second finger while a piece is held is declined or takes over, by the game's choices): the
// piece stops whatever moves it was running (or, by the choices, a piece still running one is
// out of reach), rises above the game's pictures, keeps its start point or takes where it was
// taken as its new one, and follows its finger without jumping to it. On release it is judged,
// unless the game judges it itself: a right drop runs the game's steps, is no longer draggable and
// is counted, and the last needed one wins the game; any other drop slides back to the start
// point, with a wrong answer by the game's rule.
class PieceDrag {
public:
    static constexpr int kLiftZ = 255;
    static constexpr float kTapDistance = 30;
    static constexpr float kStayDistance = 20;
    static constexpr float kResizeSeconds = DragChoices::kResizeSeconds;
    static constexpr float kEaseRate = 2;
    static constexpr float kGrownBy = 15;

    // The pick-up tests of the games.
    // Nearer the piece's position than its picture's unscaled width / 2.5.
    static bool nearCentre(const engine::Sprite& piece, const engine::Vec2& p);
    // Inside the piece's box as it is drawn.
    static bool insideBox(const engine::Sprite& piece, const engine::Vec2& p);
    // Inside its unscaled picture centred on its position, whatever its scale.
    static bool insidePicture(const engine::Sprite& piece, const engine::Vec2& p);
    // Inside its unscaled picture centred on its position, grown by kGrownBy on every side.
    static bool insideGrownPicture(const engine::Sprite& piece, const engine::Vec2& p);
    // Inside a rectangle of factor times its unscaled picture, centred on its position.
    static DragRules::PickUpTest insidePictureTimes(float factor);

    // The game's side of a drag: its answers, and where it adds steps of its own.
    class Player {
    public:
        virtual ~Player() = default;
        // Every piece a touch looks at, in creation order up to the one it takes (all of them when
        // the last hit is taken), before the
        // piece's own test (a placed piece can still say its sound).
        virtual void passing(DragPiece* piece, const engine::Vec2& p);
        // The finger let the held piece go at end. By default the drag judges the drop by the
        // game's rules (judge); a game that judges its own drops takes them here, and none of
        // the hooks below is called.
        virtual void released(PieceDrag& drag, DragPiece* piece, const engine::Vec2& end);
        // Where a released piece lands, none for a drop that is not right; end is where the finger
        // left. By default the piece's target, when it is nearer than the game's radius.
        virtual std::optional<engine::Vec2> landing(const PieceDrag& drag, DragPiece* piece, const engine::Vec2& end);
        virtual void pieceSound(DragPiece* piece);
        // After the right drop's steps; a placed piece is counted by then and not yet sparkled.
        virtual void landed(DragPiece* piece);
        virtual void praise() {}
        virtual void correct() {}
        virtual void sparkle(DragPiece*) {}
        // The last needed piece is placed.
        virtual void won() {}
    };

    PieceDrag(const DragRules& rules, Player& player);

    // Puts the piece at position, adds it to the game at the rules' draw order and to the pieces.
    void add(engine::Node* game, DragPiece* piece, const engine::Vec2& position);
    // The same at a draw order of the piece's own.
    void add(engine::Node* game, DragPiece* piece, const engine::Vec2& position, int z);
    // A piece that starts the game in its place: on its target, not draggable, counted.
    void placeAtStart(DragPiece* piece);
    void setNeeded(int needed) { needed_ = needed; }
    void needOneMore() { ++needed_; }

    // A finger down at p; true when it takes a piece.
    bool began(const engine::Vec2& p, int finger);
    // Only the finger that holds the piece moves and drops it.
    void moved(const engine::Vec2& p, int finger);
    // The finger up at p: the held piece is judged.
    void ended(const engine::Vec2& p, int finger);
    // The finger cancelled where it last was, at p.
    void cancelled(const engine::Vec2& p, int finger);
    // From now on no touch is taken (the game is answered).
    void close() { closed_ = true; }

    // A released piece judged by the game's rules: the right drop's steps, or home.
    void judge(DragPiece* piece, const engine::Vec2& end);
    // The piece back to its start point and scale, as a drop that is not right goes.
    void sendHome(DragPiece* piece);
    // A lift or rest scale for the piece, by the choices.
    float scaleFor(const DragPiece& piece, float scale) const;

    // The piece's target, when the piece is nearer it than the game's radius.
    std::optional<engine::Vec2> onTarget(const DragPiece& piece) const;

    const DragRules& rules() const { return rules_; }
    const std::vector<engine::RefPtr<DragPiece>>& pieces() const { return pieces_; }
    DragPiece* held() const { return held_; }
    const engine::Vec2& grabOffset() const { return grabOffset_; }
    const engine::Vec2& touchStart() const { return touchStart_; }
    int needed() const { return needed_; }
    int placed() const { return placed_; }
    bool isWon() const { return won_; }
    bool isClosed() const { return closed_ || (won_ && rules_.closesWhenWon); }
    // Pick-ups so far.
    int lifts() const { return lifts_; }

private:
    DragPiece* pieceAt(const engine::Vec2& p);
    bool inReach(const DragPiece& piece) const;
    void grow(DragPiece* piece);
    bool holds(int finger) const { return held_ && finger == heldFinger_; }
    void rightDrop(DragPiece* piece, const engine::Vec2& landing);
    void wrongDrop(DragPiece* piece, const engine::Vec2& end);
    bool countsAsWrong(const DragPiece& piece, const engine::Vec2& end) const;

    const DragRules& rules_;
    Player& player_;
    std::vector<engine::RefPtr<DragPiece>> pieces_;
    DragPiece* held_ = nullptr;
    int heldFinger_ = 0;
    engine::Vec2 grabOffset_;
    engine::Vec2 touchStart_;
    int needed_ = 0;
    int placed_ = 0;
    bool won_ = false;
    bool closed_ = false;
    int lifts_ = 0;
};
