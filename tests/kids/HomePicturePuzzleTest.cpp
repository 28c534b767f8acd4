/*
 * Plays the picture puzzle of the home set, in which pieces are dragged from a tray onto one
 * picture (younger) or two (older). Scripted draws decide which pictures appear and where each
 * piece waits, so the tables can name exact positions. The first tests check a fresh board: pieces
 * in play and out of play, shared targets, and the fallback when the draws never fit. The later
 * ones drop pieces and follow position, sounds and counters, so each drop in a list depends on
 * those before it.
 */
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "sets/home/Nilka_Game14.h"
#include "HomeBoardHarness.h"

namespace {

using engine::Vec2;
using testing_support::expectAt;

// The target of a piece that is out of play, far beyond the board. An unused target of a piece in
// play is this offset added to its picture's position instead: (576, 310) gives (20576, 20310).
const Vec2 kNowhere{20000, 20000};

class HomePicturePuzzle : public testing_support::HomeBoardHarness {
protected:
    // Gives null if the scene shows some other game. The draws begin with the two pictures; the
    // draw that picks game 14 is not among them.
    Nilka_Game14* startPuzzle(bool easy, const std::vector<uint32_t>& draws) {
        return dynamic_cast<Nilka_Game14*>(start(14, easy, draws));
    }
};

// Targets are the sum of a picture's position and an offset, so they are compared with a small
// tolerance for float rounding.
void expectNear(const Vec2& got, const Vec2& want) {
    EXPECT_NEAR(got.x, want.x, 0.01f);
    EXPECT_NEAR(got.y, want.y, 0.01f);
}

// ---- Set-ups ---------------------------------------------------------------------------------

struct Shown {
    // Pieces count from 1, seven to a picture, while places count from 0: piece 16 has place 15 as
    // its first target.
    int piece;
    Vec2 at;
    Vec2 target;
};

// The younger set-up shows one picture but still draws two, then seven slots. The older one fills
// fourteen slots, and the first piece of each picture goes to slot 7 or 8: its draw is added to 7,
// so a draw of 1 means slot 8. Slots are drawn in order of piece number, whichever picture was
// drawn first. A rejected draw costs one more number in the list.
struct Puzzle {
    const char* what;
    bool easy;
    // The two pictures, then the tray slots of the pieces shown.
    std::vector<uint32_t> draws;
    // Where each picture shown stands, by its number.
    std::map<int, Vec2> pictures;
    std::vector<Shown> shown;
};

TEST_F(HomePicturePuzzle, ThePiecesOfThePicturesShownStandInTheTrayAndTheOthersAreOutOfPlay) {
    const std::vector<Puzzle> puzzles = {
        // Picture 2 (a draw of 1); the second picture is drawn again while it is the same.
        {"younger, picture 2: one row of seven",
         true,
         {1, 1, 0, 0, 1, 2, 3, 4, 5, 6},
         {{2, {576, 358}}},
         {{8, {576, 160}, {430, 364}},
          {9, {276, 160}, {540, 364}},
          {10, {876, 160}, {604, 364}},
          {11, {476, 160}, {682, 394}},
          {12, {676, 160}, {746, 394}},
          {13, {376, 160}, {682, 332}},
          {14, {776, 160}, {746, 332}}},
        },
        // Pictures 3 and 1: piece 1 takes slot 8, piece 15 slot 7 (after a draw of the taken 8);
        // the other pieces draw again on 7 and 8.
        {"older, pictures 3 and 1: the first pieces beside the board",
         false,
         {2, 0, 1, 7, 8, 0, 1, 2, 3, 4, 5, 1, 0, 6, 9, 10, 11, 12, 13},
         {{3, {576, 450}}, {1, {576, 310}}},
         {{1, {276, 298}, {430, 326}},
          {2, {576, 130}, {540, 326}},
          {3, {176, 466}, {602, 326}},
          {4, {976, 466}, {712, 354}},
          {5, {476, 130}, {712, 300}},
          {6, {676, 130}, {712, 354}},
          {7, {376, 130}, {712, 354}},
          {15, {276, 466}, {430, 456}},
          {16, {776, 130}, {540, 456}},
          {17, {276, 130}, {540, 456}},
          {18, {876, 466}, {682, 488}},
          {19, {876, 298}, {682, 488}},
          {20, {876, 130}, {682, 488}},
          {21, {976, 298}, {682, 488}}},
        },
    };
    for (const Puzzle& p : puzzles) {
        SCOPED_TRACE(p.what);
        Nilka_Game14* game = startPuzzle(p.easy, p.draws);
        ASSERT_NE(game, nullptr);
        // All three pictures have their pieces created in either mode; only the number needed to
        // win depends on how many are shown.
        ASSERT_EQ(game->drag().pieces().size(), 21u);
        EXPECT_EQ(game->drag().needed(), static_cast<int>(p.shown.size()));
        EXPECT_EQ(game->drag().placed(), 0);
        std::set<int> shown;
        for (const Shown& s : p.shown) {
            SCOPED_TRACE("piece " + std::to_string(s.piece));
            shown.insert(s.piece);
            DragSprite* got = piece(game, s.piece);
            EXPECT_TRUE(shows(got, "sp" + std::to_string(s.piece) + ".png"));
            EXPECT_TRUE(got->isVisible());
            EXPECT_TRUE(got->draggable);
            expectAt(got, s.at);
            expectNear(got->targetPoint, s.target);
            // Integer division maps pieces 1 to 7 to picture 1, 8 to 14 to picture 2 and 15 to 21
            // to picture 3. Piece 14 gives 13 / 7 + 1 = 2, and piece 15 gives 14 / 7 + 1 = 3.
            const int picture = (s.piece - 1) / 7 + 1;
            auto* outline = dynamic_cast<engine::Sprite*>(got->targetNode);
            ASSERT_NE(outline, nullptr);
            EXPECT_TRUE(shows(outline, "board-sm4-s" + std::to_string(picture) + ".png"));
            EXPECT_EQ(outline->getPosition(), p.pictures.at(picture));
        }
        for (int k = 1; k <= 21; ++k) {
            if (shown.count(k)) continue;
            SCOPED_TRACE("hidden piece " + std::to_string(k));
            DragSprite* hidden = piece(game, k);
            EXPECT_FALSE(hidden->isVisible());
            EXPECT_FALSE(hidden->draggable);
            for (const Vec2& t :
                 {hidden->targetPoint, hidden->targetPoint2, hidden->targetPoint3, hidden->targetPoint4})
                EXPECT_EQ(t, kNowhere);
            // A hidden piece must not swallow a touch. The press at its position picks nothing up
            // and is counted by what lies below the game.
            const int left = below->touches;
            press(1, hidden->getPosition());
            EXPECT_EQ(game->drag().held(), nullptr);
            EXPECT_EQ(below->touches, left + 1);
            release(1);
        }
    }
}

// Pieces of one kind are interchangeable, so each carries the places of its whole kind as targets,
// its own first or not. Piece 21 fits four places, piece 17 two and piece 5 only one.
TEST_F(HomePicturePuzzle, AlikePiecesTakeEveryPlaceOfTheirKind) {
    Nilka_Game14* game = startPuzzle(false, {2, 0, 1, 7, 8, 0, 1, 2, 3, 4, 5, 1, 0, 6, 9, 10, 11, 12, 13});
    struct Targets {
        int piece;
        std::vector<Vec2> points;
    };
    // Picture 1 at (576, 310), picture 3 at (576, 450); a target a piece does not need is out of reach.
    for (const Targets& t : {Targets{4, {{712, 354}, {680, 298}, {744, 298}, {20576, 20310}}},
                             Targets{5, {{712, 300}, {20576, 20310}, {20576, 20310}, {20576, 20310}}},
                             Targets{17, {{540, 456}, {604, 456}, {20576, 20450}, {20576, 20450}}},
                             Targets{21, {{682, 488}, {744, 488}, {682, 426}, {744, 426}}}}) {
        SCOPED_TRACE("piece " + std::to_string(t.piece));
        DragSprite* p = piece(game, t.piece);
        expectNear(p->targetPoint, t.points[0]);
        expectNear(p->targetPoint2, t.points[1]);
        expectNear(p->targetPoint3, t.points[2]);
        expectNear(p->targetPoint4, t.points[3]);
    }
}

TEST_F(HomePicturePuzzle, AStreamThatNeverFitsStillShowsTwoPicturesWithEveryPieceOnItsOwnSlot) {
    for (bool easy : {true, false}) {
        SCOPED_TRACE(easy ? "younger" : "older");
        // Cleared for each age, so that the message looked for at the end comes from this pass.
        logs().clear();
        auto* game = dynamic_cast<Nilka_Game14*>(startOnAStuckStream(14, easy));
        ASSERT_NE(game, nullptr);
        // Equal positions collapse into one entry, so the full count proves that no two visible
        // pieces share a slot.
        std::set<std::pair<float, float>> starts;
        for (const auto& p : game->drag().pieces())
            if (p->isVisible()) starts.insert({p->getPositionX(), p->getPositionY()});
        EXPECT_EQ(starts.size(), easy ? 7u : 14u);
        // Picture 1, then the first other picture.
        EXPECT_TRUE(piece(game, 1)->isVisible());
        // The second picture is shown to the older group only.
        EXPECT_EQ(piece(game, 8)->isVisible(), !easy);
        EXPECT_FALSE(piece(game, 15)->isVisible());
        if (!easy) {
            // These are slots 7 and 8, the two kept for first pieces. With no fitting draw, piece
            // 1 gets the lower one and piece 8 the next free one.
            EXPECT_TRUE(starts.count({276, 466}) && starts.count({276, 298}));
            expectAt(piece(game, 1), {276, 466});
            expectAt(piece(game, 8), {276, 298});
        }
        EXPECT_TRUE(logs().contains("no fitting draw"));
    }
}

// ---- Drops -----------------------------------------------------------------------------------

struct Drop {
    int piece;
    Vec2 release;
    // Where it lands, none when it comes back.
    std::optional<Vec2> lands;
};

// One game played from a fresh start; won tells whether the game is finished after the last drop.
struct Drops {
    const char* what;
    bool easy;
    std::vector<uint32_t> draws;
    std::vector<Drop> drops;
    bool won;
};

// Picture 3 alone at (576, 358): places 15 (540, 364), 16 (604, 364) and 20 (744, 334).
const std::vector<uint32_t> kPicture3 = {2, 0, 0, 1, 2, 3, 4, 5, 6};
// Picture 1 alone at (576, 358): places 0 (430, 374) and 3 (712, 402).
const std::vector<uint32_t> kPicture1 = {0, 1, 0, 1, 2, 3, 4, 5, 6};

// A drop counts only near a free place of the piece's own kind, and the piece then snaps to the
// exact spot: piece 17 released at (610, 360) lands at (604, 364). The sideways limit lies between
// 29, which is accepted, and 30, which is not. With two pictures, piece 16 comes back from (540,
// 456), the matching spot in picture 2, because its own picture stands 140 lower.
TEST_F(HomePicturePuzzle, ADropFillsAFreePlaceOfThePieceAtItsPicturesHeightOrComesBack) {
    const std::vector<Drops> table = {
        {"picture 3: piece 18 on place 20, then another piece there",
         true,
         kPicture3,
         {{18, {744, 334}, Vec2(744, 334)}, {19, {744, 334}, std::nullopt}, {19, {682, 332}, Vec2(682, 334)}},
         false},
        {"picture 3: pieces 16 and 17 one after the other on place 15",
         true,
         kPicture3,
         {{16, {540, 364}, Vec2(540, 364)}, {17, {540, 364}, std::nullopt}, {17, {610, 360}, Vec2(604, 364)}},
         false},
        // Picture 2 at (576, 450) over picture 3 at (576, 310): places 8 and 15 have the same offset.
        {"pictures 2 and 3: every piece placed, piece 17 once turned away from place 15",
         false,
         {1, 2, 0, 0, 1, 2, 3, 4, 5, 0, 1, 6, 9, 10, 11, 12, 13},
         {{16, {540, 456}, std::nullopt},
          {16, {540, 316}, Vec2(540, 316)},
          {17, {540, 316}, std::nullopt},
          {17, {604, 316}, Vec2(604, 316)},
          {15, {430, 316}, Vec2(430, 316)},
          {18, {682, 348}, Vec2(682, 348)},
          {19, {744, 348}, Vec2(744, 348)},
          {20, {682, 286}, Vec2(682, 286)},
          {21, {744, 286}, Vec2(744, 286)},
          {8, {430, 456}, Vec2(430, 456)},
          {9, {540, 456}, Vec2(540, 456)},
          {10, {604, 456}, Vec2(604, 456)},
          {11, {682, 486}, Vec2(682, 486)},
          {12, {746, 486}, Vec2(746, 486)},
          {13, {682, 424}, Vec2(682, 424)},
          {14, {746, 424}, Vec2(746, 424)}},
         true},
        {"picture 1: piece 4 at place 3, 7 higher first",
         true,
         kPicture1,
         {{4, {712, 409}, std::nullopt}, {4, {712, 402}, Vec2(712, 402)}},
         false},
        {"picture 1: piece 1 released 30, then 29 to the left of place 0",
         true,
         kPicture1,
         {{1, {400, 374}, std::nullopt}, {1, {401, 374}, Vec2(430, 374)}},
         false},
    };
    for (const Drops& d : table) {
        SCOPED_TRACE(d.what);
        Nilka_Game14* game = startPuzzle(d.easy, d.draws);
        ASSERT_NE(game, nullptr);
        int placed = 0;
        int backs = 0;
        for (const Drop& drop : d.drops) {
            SCOPED_TRACE(testing::Message() << "piece " << drop.piece << " at " << drop.release.x << ", "
                                            << drop.release.y);
            DragSprite* p = piece(game, drop.piece);
            // A piece that has landed can no longer be dragged, so a list may name a piece again
            // only after it came back.
            ASSERT_TRUE(p->draggable);
            // Taken before the drag, since a refused piece must return to exactly this spot.
            const Vec2 home = p->getPosition();
            dropAt(p, drop.release);
            // Gives the piece time to settle before its position is compared.
            seconds(0.5);
            // Running totals for this game: each landing adds one pop and each return one wrong
            // sound. They restart at zero with every row, so the recorded sounds must do so too.
            placed += drop.lands ? 1 : 0;
            backs += drop.lands ? 0 : 1;
            expectAt(p, drop.lands ? *drop.lands : home);
            EXPECT_EQ(p->draggable, !drop.lands);
            EXPECT_EQ(game->drag().placed(), placed);
            EXPECT_EQ(wrongSounds(), backs);
            EXPECT_EQ(count("pop.mp3"), placed);
        }
        // Only the list with fourteen landings, one for each piece of both pictures, finishes the
        // game.
        EXPECT_EQ(playLayer()->getHost()->isFinished(), d.won);
    }
}

TEST_F(HomePicturePuzzle, AFilledPlaceStaysFilledAndOnlyItsOwn) {
    Nilka_Game14* game = startPuzzle(true, kPicture3);
    dropAt(piece(game, 16), {540, 364});
    // Goes through all the places, so a drop that also marked a neighbour would be caught.
    for (int place = 0; place < Nilka_Game14::kPlaces; ++place) EXPECT_EQ(game->isFilled(place), place == 15) << place;
}

}  // namespace
