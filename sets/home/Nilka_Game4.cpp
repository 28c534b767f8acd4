/*
 * Lays out clothes in one or two rows of six and marks some of them dirty. onEnter decides for
 * each piece whether it is dirty, and that one choice sets the count needed, the target and the
 * stain picture, so the three cannot disagree. A clean piece is dragged like the others but has a
 * target out of reach.
 */
#include "sets/home/Nilka_Game4.h"

#include "sets/home/Nilka_Games.h"
#include "sets/home/Nilka_Pictures.h"
#include "sets/home/Nilka_Utilities.h"
#include "shell/DragSprite.h"

namespace {

const DragRules kRules{&PieceDrag::nearCentre,
                       125,
                       DragRules::WrongWhen::Always,
                       {DragStep::shrink(0.2f), DragStep::move(0.15f), DragStep::praise(), DragStep::sound("pop.mp3")},
                       2,
                       true};

constexpr int kColumns = 6;
constexpr float kFirstX = 176;
constexpr float kColumnStep = 160;
constexpr float kUpperY = 460;
constexpr float kLowerY = 290;
// The younger children's six clothes take the upper row's places, moved down.
constexpr float kEasyDrop = 120;
constexpr int kShirtPictures = 8;
const engine::Vec2 kBasket{564, 100};
// Where a clean piece belongs: no drop reaches it.
const engine::Vec2 kNowhere{10000, 10000};

// Index 0 to 5 is the upper row, 6 to 11 the lower. Index 7 gives column 1, so x is 176 + 160 =
// 336 and y is 290.
engine::Vec2 place(int i) {
    return {kFirstX + static_cast<float>(i % kColumns) * kColumnStep, i < kColumns ? kUpperY : kLowerY};
}

}  // namespace

Nilka_Game4::Nilka_Game4() : DragGame(Nilka_Games::frame(), "qgame4.mp3", kRules) {}

void Nilka_Game4::onEnter() {
    DragGame::onEnter();
    Nilka_Pictures::add(this, "lbasket.png", kBasket);
    const bool easy = Nilka_Games::easy();
    const int clothes = easy ? kColumns : 2 * kColumns;
    const engine::Vec2 offset(0, easy ? -kEasyDrop : 0);
    for (int i = 0; i < clothes; ++i) {
        // The first piece is dirty so that there is something to put in the basket, and the last
        // is clean so that there is something to leave. Those two use no draw; each piece between
        // them is dirty when a draw of two gives 0.
        const bool dirty = i == 0 || (i != clothes - 1 && Nilka_Games::draw(2) == 0);
        if (dirty) drag().needOneMore();
        DragSprite* piece =
            DragSprite::itemWithSpriteFrameName1(Nilka_Utilities::append("t", Nilka_Games::draw(kShirtPictures) + 1, ".png"));
        drag().add(this, piece, offset + place(i));
        piece->targetPoint = dirty ? kBasket : kNowhere;
        if (dirty) Nilka_Pictures::addAtCentre(piece, "tdirty.png");
    }
    addFrame({"Put all the dirty clothes in the basket.", "put_dirty", ""});
}
