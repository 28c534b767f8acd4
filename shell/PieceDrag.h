#pragma once
#include <optional>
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
        // An eased shrink to nothing where the piece is.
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

    static DragStep move(float seconds) { return {Kind::MoveToLanding, seconds, nullptr}; }
    static DragStep shrink(float seconds) { return {Kind::ShrinkAway, seconds, nullptr}; }
    static DragStep sound(const char* effect) { return {Kind::Effect, 0, effect}; }
    static DragStep pieceSound() { return {Kind::PieceSound, 0, nullptr}; }
    static DragStep praise() { return {Kind::Praise, 0, nullptr}; }
};

// What one drag game differs in.
struct DragRules {
    // Whether a piece takes a finger at p, p in the space the pieces stand in.
    using PickUpTest = bool (*)(const engine::Sprite& piece, const engine::Vec2& p);
    // When a drop that is not right counts as a wrong answer.
    enum class WrongWhen {
        Always,
        // Only when the finger ended more than PieceDrag::kTapDistance from where it went down,
        // so a tap on a piece is no wrong answer.
        Moved,
    };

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
};

// The drag of a game's pieces, one at a time, by one finger. A touch takes the first draggable
// piece in creation order that passes the game's pick-up test (a touch that takes none is not
// claimed, nor is a second finger while a piece is held): the piece stops whatever moves it was
// running, rises above the game's pictures, keeps where it was taken as its start point and
// follows the finger without jumping to it. On release it is judged: a right drop runs the game's
// steps, is no longer draggable and is counted, and the last needed one wins the game; any other
// drop slides back to the start point, with a wrong answer by the game's rule.
class PieceDrag {
public:
    static constexpr int kLiftZ = 255;
    static constexpr float kTapDistance = 30;
    static constexpr float kHomeSeconds = 0.4f;
    static constexpr float kEaseRate = 2;
    static constexpr float kGrownBy = 15;

    // The pick-up tests of the games.
    // Nearer the piece's position than its picture's unscaled width / 2.5.
    static bool nearCentre(const engine::Sprite& piece, const engine::Vec2& p);
    // Inside the piece's box as it is drawn.
    static bool insideBox(const engine::Sprite& piece, const engine::Vec2& p);
    // Inside its unscaled picture centred on its position, grown by kGrownBy on every side.
    static bool insideGrownPicture(const engine::Sprite& piece, const engine::Vec2& p);

    // The game's side of a drag: its answers, and where it adds steps of its own.
    class Player {
    public:
        virtual ~Player() = default;
        // Every piece a touch looks at, in creation order up to the one it takes, before the
        // piece's own test (a placed piece can still say its sound).
        virtual void passing(DragPiece* piece, const engine::Vec2& p);
        // Where a released piece lands, none for a drop that is not right; end is where the finger
        // left. By default the piece's target, when it is nearer than the game's radius.
        virtual std::optional<engine::Vec2> landing(const PieceDrag& drag, DragPiece* piece, const engine::Vec2& end);
        virtual void pieceSound(DragPiece* piece);
        // After the right drop's steps, before the piece is counted.
        virtual void landed(DragPiece* piece);
        virtual void praise() = 0;
        virtual void correct() = 0;
        virtual void sparkle(DragPiece* piece) = 0;
        // The last needed piece is placed.
        virtual void won() = 0;
    };

    PieceDrag(const DragRules& rules, Player& player);

    // Puts the piece at position, adds it to the game at the rules' draw order and to the pieces.
    void add(engine::Node* game, DragPiece* piece, const engine::Vec2& position);
    // A piece that starts the game in its place: on its target, not draggable, counted.
    void placeAtStart(DragPiece* piece);
    void setNeeded(int needed) { needed_ = needed; }
    void needOneMore() { ++needed_; }

    // A finger down at p; true when it takes a piece.
    bool began(const engine::Vec2& p);
    void moved(const engine::Vec2& p);
    // The finger up at p (a cancelled one where it last was): the held piece is judged.
    void ended(const engine::Vec2& p);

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

private:
    DragPiece* pieceAt(const engine::Vec2& p);
    void rightDrop(DragPiece* piece, const engine::Vec2& landing);
    void wrongDrop(DragPiece* piece, const engine::Vec2& end);

    const DragRules& rules_;
    Player& player_;
    std::vector<engine::RefPtr<DragPiece>> pieces_;
    DragPiece* held_ = nullptr;
    engine::Vec2 grabOffset_;
    engine::Vec2 touchStart_;
    int needed_ = 0;
    int placed_ = 0;
    bool won_ = false;
};
