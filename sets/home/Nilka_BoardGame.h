#pragma once
#include <string>

#include "shell/DragGame.h"
#include "shell/DragSprite.h"

class TraySlots;

// What a home board game is besides its own set-up: its title, its question and its drag.
struct Nilka_BoardRow {
    GameFrame::Title title;
    const char* question;
    DragRules rules;
};

// A home board game: the child drags pieces from a tray onto their places on a board. When
// shown it takes its touches, sets up its board and pieces by the age chosen in the settings,
// then builds the frame from its row.
class Nilka_BoardGame : public DragGame {
public:
    // Where a piece belongs that has no place in this game: no drop reaches it.
    static const engine::Vec2 kNoPlace;
    // A board game's drop is right nearer its place than this.
    static constexpr float kDropRadius = 50;
    static constexpr float kSlideSeconds = 0.4f;

    void onEnter() override;

protected:
    explicit Nilka_BoardGame(const Nilka_BoardRow& row);

    // The board and the pieces, before the frame.
    virtual void setUp() = 0;

    // The board's picture file and over it, at the same point, the frame of its outlines.
    void addBoard(const std::string& file, const std::string& outlines, const engine::Vec2& at);
    // A piece from its frame that belongs at target, standing at `at`, among the pieces.
    DragSprite* addPiece(const std::string& frame, const engine::Vec2& target, const engine::Vec2& at);
    // A piece of a game that lays some pieces for the younger age group: pieces 1, 4, 6 and 8
    // then start on their places and are counted; any other piece takes a free slot of the tray.
    DragSprite* addPieceOrLayIt(const std::string& frame, int k, const engine::Vec2& target, TraySlots& tray);

private:
    const Nilka_BoardRow& row_;
};
