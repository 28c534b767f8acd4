#pragma once
#include <string>
#include <vector>

#include "shell/DragGame.h"
#include "shell/DragPiece.h"

namespace engine {
class Sprite;
}

// Pieces of one picture in a sorting game.
struct Orvi_SortingPieces {
    // The picture, or, when drawn, the start of its name: frame + (draw(drawn) + from) + ".png",
    // a new draw for every piece.
    const char* frame;
    int count;
    // What the pieces are; a piece belongs in the container when this is what the game asks
    // for. 0 is never asked for.
    int kind;
    int drawn = 0;
    int from = 0;
};

// What one sorting game is made of.
struct Orvi_SortingRow {
    // Where a right drop is judged.
    enum class Judge {
        // The piece nearer its target than the rules' radius.
        PieceNear,
        // The finger in the box around the target.
        FingerInBox,
        // The piece's centre in the box around the target.
        PieceInBox,
    };

    GameFrame::Title title;
    const char* question;
    const char* container;
    engine::Vec2 containerAt;
    // Right ones last.
    std::vector<Orvi_SortingPieces> pieces;
    float scale;
    int needed;
    // One place each, from (576, 0), drawn among the free ones; without slots the pieces stand at
    // the places in the order they are made.
    std::vector<engine::Vec2> slots;
    std::vector<engine::Vec2> places;
    // Where a right piece belongs, from the container.
    engine::Vec2 intoContainer;
    Judge judge;
    // The box from the target, for the judges in a box.
    engine::Rect box;
    DragRules rules;
};

// A game in which the child drags the right things into a container: the pieces lie around it,
// each on its own place; a right one vanishes where it was dropped (or stays there, as the rules
// say), any other goes home. The games differ in their row and in a few hooks that run, in this
// order, while the game is shown.
class Orvi_SortingGame : public DragGame {
public:
    // Where a piece that never belongs in the container is sent: no drop reaches it.
    static constexpr engine::Vec2 kNowhere{10000, 10000};

    void onEnter() override;

    const Orvi_SortingRow& row() const { return row_; }
    engine::Sprite* getContainer() const { return container_; }
    bool isFinished() const { return drag().isWon(); }

protected:
    explicit Orvi_SortingGame(const Orvi_SortingRow& row);

    // How many right pieces win the game.
    virtual int neededCount();
    virtual std::string containerFrame();
    // The container is in place; the pieces are not made yet.
    virtual void containerAdded(engine::Sprite* container);
    // The kind of piece the game asks for.
    virtual int asked() const;
    // Every piece is in place; the title is not made yet.
    virtual void piecesAdded();
    virtual GameFrame::Title title();

    std::optional<engine::Vec2> landing(const PieceDrag& drag, DragPiece* piece, const engine::Vec2& end) override;

private:
    void addPieces();

    const Orvi_SortingRow& row_;
    engine::Sprite* container_ = nullptr;
};
