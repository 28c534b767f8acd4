/*
 * Checks the home set's drag games, where pieces are pulled from a tray to their places on a
 * board. A test starts a game by number and age with fixed draws, fetches pieces by their number,
 * counted from 1, and drops them; it then reads positions, sounds and the placed and needed counts
 * of the game's drag object. A piece dropped on its place lands there with praise, and one dropped
 * elsewhere slides home in under half a second, which is why the tests wait that long before
 * looking at a position. The last piece needed also finishes the play layer's host.
 */
#include <set>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "sets/home/Nilka_Utilities.h"
#include "shell/MenuItemSpriteScale.h"
#include "HomeBoardHarness.h"

namespace {

using engine::Vec2;
using testing_support::expectAt;

// The target expected of a piece that belongs nowhere on the board. It lies far outside the
// screen, so no drop can come near it.
const Vec2 kNoPlace{10000, 10000};

class HomeBoardGames : public testing_support::HomeBoardHarness {};

// ---- Set-ups ---------------------------------------------------------------------------------

struct Piece {
    const char* frame;
    Vec2 at;
    Vec2 target;
    // False for a piece in its place from the start.
    bool draggable = true;
};

// One game at one age with its expected layout. The pieces are listed by piece number, so index 0
// is piece 1. The needed count includes pieces that are in place from the start: the younger game
// 15 needs 8 although only four bars can be dragged. In the younger game 13 it is 3 of nine parts,
// since the other six have no place.
struct Board {
    const char* what;
    int game;
    bool easy;
    // The draws after the pick.
    std::vector<uint32_t> draws;
    std::vector<Piece> pieces;
    int needed;
    float scale = 1;
    int z = 0;
};

TEST_F(HomeBoardGames, EachGameSetsUpItsPiecesByAgeFromTheDraws) {
    // A draw is reduced modulo the number of slots and drawn again while its slot is taken. In the
    // older game 11, 10 goes to shape 1; 21 mod 11 is 10 again, so the next draw, 0, serves shape
    // 2. Pieces fixed from the start use up no draws: in the younger game 15 the loose bars 2, 3,
    // 5 and 7 take 3, 2, 1 and 0, with 6 mod 4 = 2 refused on the way. In the younger game 16, 9
    // mod 5 = 4 is refused in the same way.
    const std::vector<Board> boards = {
        // Slots 0, 10 and 5 are no slots of the small tray and are drawn again, as are slots taken.
        {"game 11, younger: six shapes on the six small slots",
         11,
         true,
         {0, 1, 1, 12, 8, 10, 2, 4, 5, 6, 7},
         {{"sh2.png", {576, 60}, {570, 310}},
          {"sh3.png", {416, 164}, {564, 446}},
          {"sh5.png", {576, 164}, {420, 316}},
          {"sh7.png", {736, 60}, {718, 446}},
          {"sh8.png", {736, 164}, {416, 446}},
          {"sh9.png", {416, 60}, {717, 317}}},
         6},
        {"game 11, older: eleven shapes",
         11,
         false,
         {10, 21, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         {{"sh1.png", {576, 154}, {252, 442}},
          {"sh2.png", {252, 60}, {406, 444}},
          {"sh3.png", {414, 154}, {560, 445}},
          {"sh4.png", {360, 60}, {719, 445}},
          {"sh5.png", {252, 154}, {886, 451}},
          {"sh6.png", {495, 60}, {242, 320}},
          {"sh7.png", {657, 60}, {382, 319}},
          {"sh8.png", {792, 60}, {512, 320}},
          {"sh9.png", {738, 154}, {634, 320}},
          {"sh10.png", {900, 60}, {756, 312}},
          {"sh11.png", {900, 154}, {889, 320}}},
         11},
        // Start 8 (a draw of 7); then each colour's cell and tray slot, drawn again while taken.
        {"game 12, younger: colours 8, 9, 1 and 2",
         12,
         true,
         {7, 2, 1, 2, 0, 3, 1, 1, 5, 0, 3, 2},
         {{"co8.png", {636, 130}, {837, 440}},
          {"co9.png", {756, 130}, {698, 440}},
          {"co1.png", {516, 130}, {698, 302}},
          {"co2.png", {396, 130}, {837, 302}}},
         4,
         1,
         3},
        {"game 12, older: all nine colours",
         12,
         false,
         {0, 8, 1, 7, 2, 6, 3, 5, 4, 4, 5, 3, 6, 2, 7, 1, 8, 0},
         {{"co1.png", {356, 52}, {658.6f, 481}},
          {"co2.png", {796, 52}, {770, 481}},
          {"co3.png", {466, 52}, {879.6f, 481}},
          {"co4.png", {686, 52}, {658.6f, 371}},
          {"co5.png", {576, 52}, {770, 370}},
          {"co6.png", {412, 142}, {879.6f, 371}},
          {"co7.png", {740, 142}, {658.6f, 263.4f}},
          {"co8.png", {522, 142}, {770, 263.4f}},
          {"co9.png", {630, 142}, {879.6f, 263.4f}}},
         9,
         0.8f,
         3},
        // Robot 2 (a draw of 1): the other robots' parts lie in the tray with no place.
        {"game 13, younger: robot 2",
         13,
         true,
         {1, 8, 7, 6, 5, 4, 3, 2, 1, 17, 0},
         {{"r1.png", {876, 60}, kNoPlace},
          {"r2.png", {676, 170}, kNoPlace},
          {"r3.png", {726, 60}, kNoPlace},
          {"r4.png", {876, 170}, {568, 459}},
          {"r5.png", {576, 60}, {566, 368}},
          {"r6.png", {276, 170}, {567, 331}},
          {"r7.png", {426, 60}, kNoPlace},
          {"r8.png", {476, 170}, kNoPlace},
          {"r9.png", {276, 60}, kNoPlace}},
         3},
        {"game 13, older: three robots, the robot drawn all the same",
         13,
         false,
         {2, 0, 1, 2, 3, 4, 5, 6, 7, 8},
         {{"r1.png", {276, 60}, {294, 479}},
          {"r2.png", {476, 170}, {293, 376}},
          {"r3.png", {426, 60}, {293, 317}},
          {"r4.png", {276, 170}, {561, 461}},
          {"r5.png", {576, 60}, {562, 369}},
          {"r6.png", {876, 170}, {561, 331}},
          {"r7.png", {726, 60}, {838, 463}},
          {"r8.png", {676, 170}, {838, 367}},
          {"r9.png", {876, 60}, {838, 319}}},
         9},
        {"game 15, younger: bars 1, 4, 6 and 8 on the frame",
         15,
         true,
         {3, 2, 6, 1, 0},
         {{"m1.png", {270, 396}, {270, 396}, false},
          {"m2.png", {816, 120}, {356, 396}},
          {"m3.png", {336, 120}, {440, 396}},
          {"m4.png", {524, 396}, {524, 396}, false},
          {"m5.png", {648, 120}, {610, 396}},
          {"m6.png", {696, 394}, {696, 394}, false},
          {"m7.png", {504, 120}, {780, 396}},
          {"m8.png", {866, 396}, {866, 396}, false}},
         8},
        {"game 15, older: eight bars in the tray",
         15,
         false,
         {0, 1, 2, 3, 4, 5, 6, 7},
         {{"m1.png", {504, 120}, {270, 396}},
          {"m2.png", {648, 120}, {356, 396}},
          {"m3.png", {360, 120}, {440, 396}},
          {"m4.png", {792, 120}, {524, 396}},
          {"m5.png", {432, 120}, {610, 396}},
          {"m6.png", {576, 120}, {696, 394}},
          {"m7.png", {288, 120}, {780, 396}},
          {"m8.png", {720, 120}, {866, 396}}},
         8},
        {"game 16, younger: parts 1, 4, 6 and 8 in place",
         16,
         true,
         {4, 9, 3, 2, 1, 0},
         {{"tr1.png", {212, 389}, {212, 389}, false},
          {"tr2.png", {316, 102}, {302, 385}},
          {"tr3.png", {446, 150}, {310, 477}},
          {"tr4.png", {298, 313}, {298, 313}, false},
          {"tr5.png", {576, 102}, {416, 421}},
          {"tr6.png", {416, 329}, {416, 329}, false},
          {"tr7.png", {706, 150}, {544, 371}},
          {"tr8.png", {702, 371}, {702, 371}, false},
          {"tr9.png", {836, 102}, {848, 371}}},
         9},
        {"game 16, older: nine parts in the tray",
         16,
         false,
         {0, 1, 2, 3, 4, 5, 6, 7, 8},
         {{"tr1.png", {216, 110}, {212, 389}},
          {"tr2.png", {306, 180}, {302, 385}},
          {"tr3.png", {396, 110}, {310, 477}},
          {"tr4.png", {486, 180}, {298, 313}},
          {"tr5.png", {576, 102}, {416, 421}},
          {"tr6.png", {666, 180}, {416, 329}},
          {"tr7.png", {756, 102}, {544, 371}},
          {"tr8.png", {846, 180}, {702, 371}},
          {"tr9.png", {936, 110}, {848, 371}}},
         9},
    };
    for (const Board& s : boards) {
        SCOPED_TRACE(s.what);
        DragGame* game = start(s.game, s.easy, s.draws);
        ASSERT_NE(game, nullptr);
        // The sizes must agree before the loop, which pairs each expected piece with the game's
        // piece of the same number.
        ASSERT_EQ(game->drag().pieces().size(), s.pieces.size());
        int inPlace = 0;
        for (size_t i = 0; i < s.pieces.size(); ++i) {
            const Piece& want = s.pieces[i];
            SCOPED_TRACE(want.frame);
            DragSprite* got = piece(game, static_cast<int>(i) + 1);
            ASSERT_NE(got, nullptr);
            EXPECT_TRUE(shows(got, want.frame));
            expectAt(got, want.at);
            EXPECT_NEAR(got->targetPoint.x, want.target.x, 0.01f);
            EXPECT_NEAR(got->targetPoint.y, want.target.y, 0.01f);
            EXPECT_EQ(got->draggable, want.draggable);
            EXPECT_TRUE(got->isVisible());
            EXPECT_FLOAT_EQ(got->getScale(), s.scale);
            EXPECT_EQ(got->getZOrder(), s.z);
            EXPECT_EQ(got->getParent(), game);
            inPlace += want.draggable ? 0 : 1;
        }
        // Pieces that cannot be dragged count as placed before the first touch, so the younger
        // games 15 and 16 start at 4.
        EXPECT_EQ(game->drag().placed(), inPlace);
        EXPECT_EQ(game->drag().needed(), s.needed);
    }
}

// When the draws keep giving a slot that does not fit, set-up has to stop drawing, write a log
// line and still find a free slot for each piece. The log is cleared for each case, so that a line
// from an earlier game cannot satisfy the check.
TEST_F(HomeBoardGames, AStreamThatNeverFitsStillSetsUpEveryPieceOnItsOwnSlot) {
    struct Case {
        int game;
        bool easy;
        size_t pieces;
    };
    for (const Case& c : {Case{11, true, 6}, Case{11, false, 11}, Case{12, true, 4}, Case{12, false, 9},
                          Case{13, true, 9}, Case{15, false, 8}, Case{16, true, 9}}) {
        SCOPED_TRACE("game " + std::to_string(c.game) + (c.easy ? ", younger" : ", older"));
        logs().clear();
        DragGame* game = startOnAStuckStream(c.game, c.easy);
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game->drag().pieces().size(), c.pieces);
        // A set drops equal points, so two pieces on one slot would make it smaller than the
        // number of pieces.
        std::set<std::pair<float, float>> starts;
        for (const auto& p : game->drag().pieces()) starts.insert({p->getPositionX(), p->getPositionY()});
        EXPECT_EQ(starts.size(), c.pieces);
        EXPECT_TRUE(logs().contains("no fitting draw"));
    }
}

// The title is read from its label and the question is heard by tapping the speaker. Game 13
// appears at both ages because its words and its recording differ between one robot and three.
TEST_F(HomeBoardGames, EachGameAsksItsQuestionAndGame13ByAge) {
    struct Words {
        int game;
        bool easy;
        const char* title;
        const char* question;
    };
    const std::vector<Words> words = {
        {11, true, "Can you solve this shape puzzle?", "qgame11.mp3"},
        {12, false, "Can you make this color pattern?", "qgame12.mp3"},
        {13, true, "Can you build this robot?", "qgame13-1.mp3"},
        {13, false, "Can you build these robots?", "qgame13-2.mp3"},
        {15, true, "Can you make this xylophone?", "qgame15.mp3"},
        {16, false, "Can you build this train?", "qgame16.mp3"},
    };
    for (const Words& w : words) {
        SCOPED_TRACE("game " + std::to_string(w.game) + (w.easy ? ", younger" : ", older"));
        DragGame* game = start(w.game, w.easy, {});
        ASSERT_NE(game->getTitleLabel(), nullptr);
        EXPECT_EQ(game->getTitleLabel()->getString(), w.title);
        tapNode(game->getSpeakerButton());
        EXPECT_EQ(effects(), std::vector<std::string>{w.question});
    }
}

// ---- Drops -----------------------------------------------------------------------------------

const std::vector<uint32_t> kColoursFrom8 = {7, 2, 1, 2, 0, 3, 1, 1, 5, 0, 3, 2};

// The pattern to copy stands on the left and the cells to fill on the right, 400 apart: colour 8
// is shown at (437, 440) and belongs at (837, 440). A drop on the pattern counts as wrong even
// where the colours match.
TEST_F(HomeBoardGames, Game12TileOnThePatternGridComesBackEvenOnItsColoursCell) {
    // 7 makes colour 8 the first, followed by 9, 1 and 2. Each colour then draws a cell and a tray
    // slot, modulo four. Colour 8 gets cell 2 and slot 1. Colour 9 is refused cell 2, then gets
    // cell 0 and slot 3. Colour 1 gets cell 1, is refused slot 1 twice, as 5 mod 4 is 1, and gets
    // slot 0. Colour 2 gets cell 3 and slot 2.
    DragGame* game = start(12, true, kColoursFrom8);
    DragSprite* tile = piece(game, 1);
    // The pattern's tile of colour 8 stands where the tile would go on the left grid.
    const Vec2 patternCell{437, 440};
    // The dragged tile shows the same picture, so it is left out of the search; otherwise it could
    // pass for the pattern's tile.
    bool patternShown = false;
    for (engine::Sprite* sprite : findAll<engine::Sprite>())
        patternShown |= sprite != tile && shows(sprite, "co8.png") && sprite->getPosition() == patternCell &&
                        sprite->getZOrder() == 3;
    EXPECT_TRUE(patternShown);

    dropAt(tile, patternCell);
    seconds(0.5);
    expectAt(tile, {636, 130});
    EXPECT_EQ(wrongSounds(), 1);
    EXPECT_EQ(game->drag().placed(), 0);
    EXPECT_TRUE(tile->draggable);

    audio().clearRecord();
    // A drop 20 off on both axes is still accepted, and the tile then settles on the exact target.
    dropAt(tile, tile->targetPoint + Vec2(20, -20));
    EXPECT_EQ(effects(), (std::vector<std::string>{"magic.mp3", "pop.mp3", "co8.mp3"}));
    seconds(0.5);
    expectAt(tile, {837, 440});
    EXPECT_EQ(game->drag().placed(), 1);
}

TEST_F(HomeBoardGames, Game13RobotTwoWinsWithItsThreePartsAndDeclinesEveryTouchAfter) {
    // The draw 1 picks robot 2, and the others are tray slots for parts 1 to 9. Part 1 takes slot
    // 8, so for part 9 the draw 17, which is 8 modulo 9, is refused and 0 is used.
    DragGame* game = start(13, true, {1, 8, 7, 6, 5, 4, 3, 2, 1, 17, 0});
    DragSprite* head = piece(game, 1);
    // Part 1 comes back from robot 1's place on the small board and from its place among three.
    for (const Vec2& at : {Vec2(572, 479), Vec2(294, 479)}) {
        dropAt(head, at);
        seconds(0.5);
        expectAt(head, {876, 60});
    }
    EXPECT_EQ(wrongSounds(), 2);
    GameHost* host = playLayer()->getHost();
    // Parts 4, 5 and 6 make up robot 2. The host is checked before each drop, so the game may not
    // finish before the third part lies in place.
    for (int k : {4, 5, 6}) {
        EXPECT_FALSE(host->isFinished());
        dropAt(piece(game, k), piece(game, k)->targetPoint);
    }
    EXPECT_TRUE(host->isFinished());
    EXPECT_TRUE(playLayer()->isScheduled(&PlayLayer::nextQuestion));
    // Three praises and the won game's sparkle.
    EXPECT_EQ(count("magic.mp3"), 4);

    // These parts were never placed, so the won game itself must be what declines them. The touch
    // has to pass on to the node below.
    for (int k : {1, 2, 9}) {
        const int left = below->touches;
        press(1, piece(game, k)->getPosition());
        EXPECT_EQ(game->drag().held(), nullptr) << "part " << k;
        EXPECT_EQ(below->touches, left + 1) << "part " << k;
        release(1);
    }
}

// The picture reaches 40 to each side of the centre and 30 up and down, so its right edge is at
// 616 and its top at 132. Fingers 10 outside are accepted, and so is (521, 67), which is 15 left
// of the picture and 5 under it. Fingers 16 outside, at x 632 or y 148, are refused.
TEST_F(HomeBoardGames, Game16TakesAPartByAFingerJustOutsideItsPicture) {
    DragGame* game = start(16, false, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    DragSprite* part = piece(game, 5);  // 80 × 60 at (576, 102)
    struct Finger {
        Vec2 at;
        bool takes;
    };
    for (const Finger& f : {Finger{{626, 102}, true}, Finger{{576, 142}, true}, Finger{{521, 67}, true},
                            Finger{{632, 102}, false}, Finger{{576, 148}, false}}) {
        SCOPED_TRACE(testing::Message() << f.at.x << ", " << f.at.y);
        press(1, f.at);
        EXPECT_EQ(game->drag().held(), f.takes ? part : nullptr);
        release(1);
        // A part that was taken and let go off its place needs time to get home before the next
        // finger is tried.
        seconds(0.5);
    }
}

// A press sounds a bar whether or not it can be dragged. Bar 4 is fixed on the frame, so it gives
// its note but is not held.
TEST_F(HomeBoardGames, Game15PlaysABarsNoteAtTheFingerPlacedOrNotAndAgainWhenItLands) {
    DragGame* game = start(15, true, {3, 2, 6, 1, 0});
    DragSprite* fourth = piece(game, 4);
    press(1, fourth->getPosition());
    EXPECT_EQ(game->drag().held(), nullptr);
    release(1);
    EXPECT_EQ(effects(), std::vector<std::string>{"m4.mp3"});
    expectAt(fourth, {524, 396});

    audio().clearRecord();
    DragSprite* third = piece(game, 3);
    press(1, third->getPosition());
    EXPECT_EQ(effects(), std::vector<std::string>{"m3.mp3"});
    moveTo(1, third->targetPoint);
    release(1);
    // The first m3.mp3 comes from the press and the second from the landing. Here the note sounds
    // before the pop, whereas in games 11 and 12 the piece's name follows it.
    EXPECT_EQ(effects(), (std::vector<std::string>{"m3.mp3", "magic.mp3", "m3.mp3", "pop.mp3"}));

    GameHost* host = playLayer()->getHost();
    // With bar 3 placed, these are the remaining loose bars; together with the four fixed ones
    // they bring the count to 8.
    for (int k : {2, 5, 7}) {
        EXPECT_FALSE(host->isFinished());
        dropAt(piece(game, k), piece(game, k)->targetPoint);
    }
    EXPECT_TRUE(host->isFinished());
    EXPECT_EQ(game->drag().placed(), 8);
}

// The recording's name changes in more than its language prefix: shape 3 is s3.mp3 in English but
// fr_st3.mp3 in French. Piece 2 is that shape, because the younger board begins with sh2.png.
TEST_F(HomeBoardGames, Game11NamesAShapeInEnglishOrUnderItsOtherRecordings) {
    struct Language {
        const char* code;
        const char* title;
        const char* name;
    };
    for (const Language& l : {Language{"en", "Can you solve this shape puzzle?", "s3.mp3"},
                              Language{"fr", "Resous le puzzle des formes.", "fr_st3.mp3"}}) {
        SCOPED_TRACE(l.code);
        useLanguage(l.code);
        // This comes after the language is chosen and before the game starts, so that the title
        // and the sounds are made for the new language.
        Nilka_Utilities::initUtilities();
        DragGame* game = start(11, true, {0, 1, 1, 12, 8, 10, 2, 4, 5, 6, 7});
        EXPECT_EQ(game->getTitleLabel()->getString(), l.title);
        DragSprite* shape = piece(game, 2);
        EXPECT_EQ(shape->sound, l.name);
        dropAt(shape, {564, 446});
        EXPECT_EQ(effects(), (std::vector<std::string>{"magic.mp3", "pop.mp3", l.name}));
    }
}

// Taking a piece on its way home has to stop the slide, or the slide would pull it out from under
// the finger.
TEST_F(HomeBoardGames, APieceTakenWhileItSlidesHomeStaysUnderTheFingerThenLands) {
    struct Case {
        const char* what;
        int game;
        bool easy;
        std::vector<uint32_t> draws;
        int piece;
        Vec2 grab;
    };
    const std::vector<Case> cases = {
        {"game 11", 11, false, {10, 21, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 1, {10, -5}},
        // Picture 1; taken 14 outside its picture, within the grown rectangle.
        {"game 14", 14, true, {0, 1, 0, 1, 2, 3, 4, 5, 6}, 2, {44, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DragGame* game = start(c.game, c.easy, c.draws);
        DragSprite* p = piece(game, c.piece);
        const Vec2 home = p->getPosition();
        dropAt(p, home + Vec2(200, 200));
        seconds(0.1);
        const Vec2 sliding = p->getPosition();
        // If the slide were already over, the rest would test an ordinary grab from the tray, so
        // the case stops here.
        ASSERT_GT(sliding.distance(home), 5) << "already home";
        press(2, sliding + c.grab);
        EXPECT_EQ(game->drag().held(), p);
        // Half a second is enough for a slide to finish, so a piece that is still where it was
        // caught is no longer sliding. It has not jumped to the finger either.
        seconds(0.5);
        expectAt(p, sliding);
        // The piece keeps its distance from the finger, so adding the same offset to the target
        // puts the piece itself exactly on its place.
        moveTo(2, p->targetPoint + c.grab);
        release(2);
        seconds(0.5);
        expectAt(p, p->targetPoint);
        EXPECT_EQ(game->drag().placed(), 1);
    }
}

// A cancel works as a drop where the piece is: here off its target, so there is one wrong sound
// and the part slides home. The second press shows that the game is ready for a new finger and the
// part can be taken again.
TEST_F(HomeBoardGames, ACancelledTouchLeavesNoPieceHeld) {
    DragGame* game = start(16, true, {4, 9, 3, 2, 1, 0});
    DragSprite* part = piece(game, 2);
    press(1, part->getPosition());
    moveTo(1, part->getPosition() + Vec2(150, 150));
    touchCancel(1);
    frames(1);
    EXPECT_EQ(game->drag().held(), nullptr);
    EXPECT_EQ(wrongSounds(), 1);
    seconds(0.5);
    expectAt(part, {316, 102});
    press(1, part->getPosition());
    EXPECT_EQ(game->drag().held(), part);
    release(1);
}

}  // namespace
