/*
 * Drives three cooking drag games with simulated fingers and checks where pieces end up, which
 * sounds played and how many pieces count as placed. Two parameterised tests make the same
 * gestures in Games 1, 4 and 5, with a row saying how each game answers; the others check one
 * game's layout, radii and refusals. A test shows a game, presses, moves and releases by finger
 * number, then lets time pass so that slides finish before positions are compared. Touches a game
 * declines are counted by the harness's below node. Tests that show several games in a loop rely
 * on the sound counts starting anew each time.
 */
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/Sprite.h"
#include "kids/CookingGamesHarness.h"
#include "sets/cooking/Orvi_DragSprite.h"
#include "sets/cooking/Orvi_Game1.h"
#include "sets/cooking/Orvi_Game4.h"
#include "sets/cooking/Orvi_Game5.h"
#include "shell/DragGame.h"

namespace {

using engine::Vec2;

// The tolerance absorbs float rounding: places such as 153.6 have no exact float value.
void expectAt(const engine::Node* node, const Vec2& at) {
    EXPECT_NEAR(node->getPositionX(), at.x, 0.01f);
    EXPECT_NEAR(node->getPositionY(), at.y, 0.01f);
}

// The index is the piece's place in the drag core's list and is not range-checked. The pointer
// does not own the piece, so it must not be used after another game has been shown.
DragPiece* pieceOf(const DragGame* game, int i) { return game->drag().pieces()[static_cast<size_t>(i)].get(); }

class CookingDragGames : public testing_support::CookingGamesHarness {};

// ---- The drag core's cooking choices, game by game -------------------------------------------

struct DragRow {
    const char* name;
    int game;
    // Random numbers handed to showGame, which fix what the game would otherwise draw. An empty
    // list suits the games whose rows need no particular draw.
    std::vector<uint32_t> draws;
    // Two draggable pieces in reach that belong far from where the rows take them.
    int piece;
    int other;
    // True when a second finger takes its own piece and the first finger loses hold; false when
    // the second touch is declined and reaches the node below.
    bool takesOver;
    // Says which startPoint a piece has after being caught in mid-slide: its original home if
    // true, the spot where it was caught if false. That is also where the next wrong drop sends
    // it.
    bool keepsStart;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DragRow. Without it a failure would print the row's raw bytes.
void PrintTo(const DragRow& row, std::ostream* os) { *os << row.name; }

const DragRow kDragRows[] = {
    // Vanilla all the way up: the bottom scoops 3 and 6 are of other flavours.
    {"Game1", 1, {0, 0, 0}, 3, 6, false, false},
    {"Game4", 4, {}, 0, 1, true, true},
    {"Game5", 5, {}, 0, 1, true, true},
};

class CookingDragCore : public CookingDragGames, public ::testing::WithParamInterface<DragRow> {};

// Both fingers press exactly on a piece's centre, so a held piece stands wherever its finger is,
// and the expected positions are simply the finger positions.
TEST_P(CookingDragCore, ASecondTouchWhileAPieceIsHeldIsDeclinedOrTakesTheOtherPiece) {
    const DragRow& row = GetParam();
    DragGame* game = showGame<DragGame>(row.game, row.draws);
    ASSERT_NE(game, nullptr);
    DragPiece* piece = pieceOf(game, row.piece);
    DragPiece* other = pieceOf(game, row.other);
    const Vec2 home = piece->getPosition();
    const Vec2 otherHome = other->getPosition();
    const Vec2 left = home + Vec2(30, -60);
    press(1, home);
    moveTo(1, left);
    // In Game 1 this touch must fall through, so below counts 1 and the first piece stays held. In
    // Games 4 and 5 it is taken, so below counts 0 and the other piece becomes the held one.
    press(2, otherHome);
    EXPECT_EQ(below->touches, row.takesOver ? 0 : 1);
    EXPECT_EQ(game->drag().held(), row.takesOver ? other : piece);
    moveTo(2, otherHome + Vec2(40, 30));
    // The first finger moves last on purpose. After a takeover this move must change nothing, so
    // the piece stays at left; without a takeover it must still carry the piece on by (-20, -20).
    moveTo(1, left + Vec2(-20, -20));
    expectAt(piece, row.takesOver ? left : left + Vec2(-20, -20));
    expectAt(other, row.takesOver ? otherHome + Vec2(40, 30) : otherHome);

    // Just one of these releases drops a held piece: the second finger's after a takeover, the
    // first finger's otherwise. The other finger holds nothing, hence a single wrong sound in both
    // cases.
    release(2);
    release(1);
    seconds(0.5);
    EXPECT_EQ(game->drag().held(), nullptr);
    EXPECT_EQ(wrongSounds(), 1);
    // The first piece stays where the first finger left it, still draggable, not sent home.
    expectAt(piece, row.takesOver ? left : home);
    EXPECT_TRUE(piece->draggable);
    expectAt(other, otherHome);
    EXPECT_TRUE(other->draggable);
}

// Two wrong drops are made: the first starts the slide in which the piece is caught, the second
// shows where its start now lies. Each gives one wrong sound.
TEST_P(CookingDragCore, APiecePickedUpWhileSlidingHomeFollowsTheFingerAndKeepsOrResetsItsStart) {
    const DragRow& row = GetParam();
    DragGame* game = showGame<DragGame>(row.game, row.draws);
    ASSERT_NE(game, nullptr);
    DragPiece* piece = pieceOf(game, row.piece);
    const Vec2 home = piece->getPosition();
    dropAt(piece, home + Vec2(150, -120));
    seconds(0.1);
    const Vec2 sliding = piece->getPosition();
    // Guards the test itself: if the slide had already ended, home and the sliding position would
    // coincide and both values of keepsStart would pass.
    ASSERT_GT(sliding.distance(home), 5) << "the piece was already home";
    // The finger lands (10, -5) off the centre and that grip must be kept. Moving it to (50, 25)
    // therefore puts the piece at (50 - 10, 25 + 5) = (40, 30) from where it was caught.
    press(3, sliding + Vec2(10, -5));
    EXPECT_EQ(game->drag().held(), piece);
    EXPECT_EQ(piece->startPoint, row.keepsStart ? home : sliding);
    moveTo(3, sliding + Vec2(50, 25));
    expectAt(piece, sliding + Vec2(40, 30));
    // The finger rests for longer than a slide takes. If the pick-up had not stopped the slide,
    // the piece would be pulled out from under the finger here.
    seconds(0.5);
    expectAt(piece, sliding + Vec2(40, 30));
    release(3);
    seconds(0.5);
    expectAt(piece, row.keepsStart ? home : sliding);
    EXPECT_EQ(wrongSounds(), 2);
}

// The name becomes part of the test's name, so it must be unique and hold nothing but letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Games, CookingDragCore, ::testing::ValuesIn(kDragRows),
                         [](const ::testing::TestParamInfo<DragRow>& info) { return std::string(info.param.name); });

// ---- Game 1: the ice cream -------------------------------------------------------------------

// The background is 802 wide: its quarter is 200.5, so the columns stand at 355 and 791.
constexpr float kLeftColumn = 355;
constexpr float kRightColumn = 791;

// Collects the scoops now on offer. Counting starts at 1 because piece 0 is the cone. The height
// is compared exactly, so a scoop that is held or still sliding towards the row does not count.
std::set<int> standingInTheRow(const Orvi_Game1* game) {
    std::set<int> out;
    for (int i = 1; i < Orvi_Game1::kPieces; ++i)
        if (game->getPiece(i)->getPositionY() == Orvi_Game1::kRowY) out.insert(i);
    return out;
}

// One order to build: the draws that produce it, the piece numbers that answer it and the pictures
// the model must show. The arrays share one index, the stage.
struct IceCream {
    std::vector<uint32_t> flavours;
    // The scoop that fits at each stage, bottom first.
    int right[Orvi_Game1::kScoops];
    const char* model[Orvi_Game1::kScoops];
};

// Plays both orders from the bottom scoop to the top. Each round of the stage loop checks the row
// on offer, then places the right scoop, which brings on the row the next round expects.
TEST_F(CookingDragGames, Game1OffersEachStagesThreeScoopsAndTakesOnlyTheFlavourShown) {
    const IceCream creams[] = {
        {{0, 0, 0}, {9, 2, 7}, {"layer1a.png", "layer2a.png", "layer3a.png"}},
        // Drawn by remainder: 5 is "c", 4 is "b", 3 is "a".
        {{5, 4, 3}, {3, 5, 7}, {"layer1c.png", "layer2b.png", "layer3a.png"}},
    };
    // The empty fourth set is the row after the last scoop has landed, when nothing may be left on
    // offer.
    const std::set<int> stages[] = {{3, 6, 9}, {2, 5, 8}, {1, 4, 7}, {}};
    for (const IceCream& cream : creams) {
        SCOPED_TRACE(cream.model[0]);
        auto* game = showGame<Orvi_Game1>(1, cream.flavours);
        ASSERT_NE(game, nullptr);
        for (int i = 1; i < Orvi_Game1::kPieces; ++i) {
            // The right scoops of all stages are marked from the start, not just those of the
            // stage on show.
            const bool right = i == cream.right[0] || i == cream.right[1] || i == cream.right[2];
            EXPECT_EQ(game->getPiece(i)->rightPiece, right) << "piece " << i;
        }
        // These are the cone's height of 120 plus the offsets used for the targets further down:
        // 120 + 100, 120 + 132 and 120 + 148. The model and the player's ice cream thus stack
        // alike in their two columns.
        const float modelY[] = {220, 252, 268};
        for (int scoop = 0; scoop < Orvi_Game1::kScoops; ++scoop) {
            int shown = 0;
            // The cast leaves out draggable scoops, so that a sprite is counted as part of the
            // model just when it is a plain picture at the model's place.
            for (engine::Sprite* sprite : findAll<engine::Sprite>())
                shown += shows(sprite, cream.model[scoop]) && sprite->getPosition() == Vec2(kRightColumn, modelY[scoop]) &&
                         dynamic_cast<Orvi_DragSprite*>(sprite) == nullptr;
            EXPECT_EQ(shown, 1) << cream.model[scoop];
        }
        expectAt(game->getPiece(0), Vec2(kLeftColumn, 120));

        for (int stage = 0; stage < Orvi_Game1::kScoops; ++stage) {
            SCOPED_TRACE("stage " + std::to_string(stage + 1));
            EXPECT_EQ(standingInTheRow(game), stages[stage]);
            // Scoops of other stages must wait off stage. Those already placed are no longer
            // draggable and stand on the cone, so the draggable test exempts them.
            for (int i = 1; i < Orvi_Game1::kPieces; ++i)
                if (stages[stage].count(i) == 0 && game->getPiece(i)->draggable) {
                    EXPECT_EQ(game->getPiece(i)->getPositionY(), Orvi_Game1::kOffStageY) << "piece " << i;
                }
            Orvi_DragSprite* scoop = game->getPiece(cream.right[stage]);
            const float above[] = {100, 132, 148};
            EXPECT_EQ(scoop->targetPoint, Vec2(kLeftColumn, 120 + above[stage]));
            // The drop is about 36 from the target, well within reach, so the scoop has to be
            // moved the rest of the way by the game.
            dropAt(scoop, scoop->targetPoint + Vec2(20, -30));
            seconds(0.2);
            expectAt(scoop, scoop->targetPoint);
            EXPECT_FALSE(scoop->draggable);
        }
        EXPECT_EQ(standingInTheRow(game), stages[3]);
        EXPECT_EQ(count("pop.mp3"), 3);
        EXPECT_TRUE(playLayer()->getHost()->isFinished());
        // The win must also have queued the next question, or play would stop at the finished ice
        // cream.
        EXPECT_TRUE(playLayer()->isScheduled(&PlayLayer::nextQuestion));
    }
}

// Checks the fit from both sides of its limit: 100 away is refused and 99 is accepted, so the
// comparison is strict.
TEST_F(CookingDragGames, Game1sConePicksNothingAndAScoopFitsOnlyNearerThan100ToItsPlace) {
    auto* game = showGame<Orvi_Game1>(1, {0, 0, 0});
    ASSERT_NE(game, nullptr);
    press(1, game->getPiece(0)->getPosition());
    EXPECT_EQ(below->touches, 1);
    EXPECT_EQ(game->drag().held(), nullptr);
    release(1);

    // Another flavour on the place, then the flavour shown 100 away: both slide home.
    Orvi_DragSprite* chocolate = game->getPiece(3);
    // The distance is 0 here, so the refusal can come from the flavour alone.
    dropAt(chocolate, chocolate->targetPoint);
    Orvi_DragSprite* vanilla = game->getPiece(9);
    dropAt(vanilla, vanilla->targetPoint + Vec2(100, 0));
    seconds(0.5);
    EXPECT_EQ(wrongSounds(), 2);
    expectAt(chocolate, Vec2(396, 404));
    expectAt(vanilla, Vec2(768, 404));
    EXPECT_EQ(game->drag().placed(), 0);

    dropAt(vanilla, vanilla->targetPoint + Vec2(0, 99));
    EXPECT_EQ(game->drag().placed(), 1);
    EXPECT_EQ(sparkles(), 1);
}

// Two things compete for the wrong scoop's position: its slide back to the row and the stage
// change that takes it away. The stage change has to win.
TEST_F(CookingDragGames, Game1sStageChangeTakesAScoopSlidingHomeOffTheRowForGood) {
    auto* game = showGame<Orvi_Game1>(1, {0, 0, 0});
    ASSERT_NE(game, nullptr);
    Orvi_DragSprite* chocolate = game->getPiece(3);
    dropAt(chocolate, chocolate->targetPoint);
    seconds(0.1);
    ASSERT_GT(chocolate->numberOfRunningActions(), 0u) << "the wrong scoop is not sliding home";
    Orvi_DragSprite* vanilla = game->getPiece(9);
    dropAt(vanilla, vanilla->targetPoint);
    // Long enough for a slide that had survived the stage change to finish, which would put the
    // scoop back in the row.
    seconds(0.6);
    EXPECT_EQ(chocolate->getPositionY(), Orvi_Game1::kOffStageY);
    EXPECT_EQ(standingInTheRow(game), (std::set<int>{2, 5, 8}));
    // The next stage's bottom-row place takes the middle scoop, not the old one.
    press(1, Vec2(396, 404));
    EXPECT_EQ(game->drag().held(), game->getPiece(2));
    release(1);
}

// ---- Game 4: the table -----------------------------------------------------------------------

TEST_F(CookingDragGames, Game4TakesEachPieceOnItsOwnPlaceOnly) {
    auto* game = showGame<Orvi_Game4>(4);
    ASSERT_NE(game, nullptr);
    const Vec2 places[] = {{539.2f, 153.6f}, {416, 156.8f}, {668.8f, 161.6f}, {721.6f, 160}};
    const Vec2 starts[] = {{726, 432}, {436, 432}, {376, 432}, {316, 432}};
    // Running total over all pieces: 3 + 3 + 2 + 2 = 10, since the last two pieces skip each
    // other's place.
    int wrongs = 0;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("piece " + std::to_string(i));
        DragPiece* piece = pieceOf(game, i);
        expectAt(piece, starts[i]);
        EXPECT_NEAR(piece->targetPoint.distance(places[i]), 0, 0.01f);
        for (int j = 0; j < 4; ++j) {
            // The last two places lie 52.8 apart, nearer than the radius: a piece let go on the
            // other's place lands on its own.
            if (j == i || places[j].distance(places[i]) < 60) continue;
            dropAt(piece, places[j]);
            seconds(0.5);
            expectAt(piece, starts[i]);
            EXPECT_EQ(wrongSounds(), ++wrongs) << "on place " << j;
        }
        EXPECT_EQ(game->drag().placed(), i);
        // An offset of 40 on both axes is about 56.6 from the place, so this also shows that a
        // clearly inexact drop is accepted.
        dropAt(piece, places[i] + Vec2(-40, 40));
        seconds(0.2);
        expectAt(piece, places[i]);
        EXPECT_EQ(game->drag().placed(), i + 1);
    }
    EXPECT_EQ(count("game4.mp3"), 4);
    EXPECT_TRUE(playLayer()->getHost()->isFinished());
}

TEST_F(CookingDragGames, Game4sPiecesNextToEachOthersPlacesLandOnTheirOwn) {
    auto* game = showGame<Orvi_Game4>(4);
    DragPiece* fork = pieceOf(game, 2);
    dropAt(fork, pieceOf(game, 3)->targetPoint);
    seconds(0.2);
    expectAt(fork, fork->targetPoint);
    EXPECT_EQ(game->drag().placed(), 1);
}

struct Cover {
    const char* what;
    // Where the other piece's centre lies from the place.
    Vec2 from;
    // True when the cup's area contains the place itself, in which case the plate must be refused.
    bool covers;
};

// The other piece, 50 × 120 at 0.8, covers from 20 left of its centre to 30 right, and from 48
// below to 72 above.
TEST_F(CookingDragGames, Game4RefusesADropOnAPlaceWhileAnotherPieceStillToBePlacedLiesOverIt) {
    // Relative to the place, a cup 25 to the left spans x from -45 to 5 and contains 0, while 25
    // to the right it spans 5 to 55 and does not. Likewise 60 below spans y from -108 to 12, and
    // 60 above spans 12 to 132.
    const Cover cases[] = {
        {"left of the place", {-25, 0}, true},   {"right of the place", {25, 0}, false},
        {"below the place", {0, -60}, true},     {"above the place", {0, 60}, false},
    };
    for (const Cover& c : cases) {
        SCOPED_TRACE(c.what);
        auto* game = showGame<Orvi_Game4>(4);
        DragPiece* plate = pieceOf(game, 0);
        DragPiece* cup = pieceOf(game, 1);
        const Vec2 place = plate->targetPoint;
        press(1, cup->getPosition());
        moveTo(1, place + c.from);
        // A second finger takes the plate over; the cup stays over the place.
        press(2, plate->getPosition());
        // So close to the place that distance cannot be the reason for a refusal; the cup decides
        // alone.
        moveTo(2, place + Vec2(5, 5));
        release(2);
        // This finger lost the cup to the takeover, so letting go neither drops the cup nor sends
        // it home.
        release(1);
        seconds(0.5);
        expectAt(cup, place + c.from);
        EXPECT_TRUE(cup->draggable);
        EXPECT_EQ(game->drag().placed(), c.covers ? 0 : 1);
        EXPECT_EQ(wrongSounds(), c.covers ? 1 : 0);
        expectAt(plate, c.covers ? Vec2(726, 432) : place);
    }
}

// The expected text has six decimals for each coordinate. The second touch is away from every
// piece's start, so touches that pick nothing up are logged too.
TEST_F(CookingDragGames, Game4LogsWhereEachTouchWentDown) {
    showGame<Orvi_Game4>(4);
    press(1, Vec2(726, 432));
    release(1);
    press(1, Vec2(100.5f, 20));
    release(1);
    EXPECT_TRUE(logs().contains("726.000000, 432.000000"));
    EXPECT_TRUE(logs().contains("100.500000, 20.000000"));
}

// ---- Game 5: the fruit face ------------------------------------------------------------------

TEST_F(CookingDragGames, Game5sFacesTakeTurnsAcrossGames) {
    struct Turn {
        bool stored;
        int before;
        int face;
        int after;
    };
    // A missing or zero value gives face 2 and stores 1; a non-zero value, even 7, gives face 1
    // and stores 0. In the first three turns each stored result is the next turn's input, which is
    // the alternation itself.
    const Turn turns[] = {{false, 0, 2, 1}, {true, 1, 1, 0}, {true, 0, 2, 1}, {true, 7, 1, 0}};
    for (const Turn& t : turns) {
        SCOPED_TRACE("stored " + std::to_string(t.before));
        if (t.stored)
            store().setInt(Orvi_Game5::kLastFaceKey, t.before);
        else
            store().remove(Orvi_Game5::kLastFaceKey);
        auto* game = showGame<Orvi_Game5>(5);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->getFace(), t.face);
        EXPECT_EQ(store().getInt(Orvi_Game5::kLastFaceKey), t.after);
        int outlines = 0;
        for (engine::Sprite* sprite : findAll<engine::Sprite>())
            outlines += shows(sprite, "face" + std::to_string(t.face) + ".png") && sprite->getPosition() == Vec2(576, 280);
        EXPECT_EQ(outlines, 1);
    }
}

TEST_F(CookingDragGames, Game5TakesOnlyTheShownFacesFruitAndNoTouchOnceTheFaceIsDone) {
    // With no stored value the game shows face 2, which the piece numbers below depend on.
    store().remove(Orvi_Game5::kLastFaceKey);
    auto* game = showGame<Orvi_Game5>(5);
    ASSERT_EQ(game->getFace(), 2);
    // Pieces 1, 3, 4 and 5 are the first face's: on the plate, on their own face's places or
    // on the places of the face shown, they slide back.
    const Vec2 plate(576, 280);
    int wrongs = 0;
    for (int i : {1, 3, 4, 5}) {
        DragPiece* fruit = pieceOf(game, i);
        const Vec2 start = fruit->getPosition();
        for (const Vec2& at : {plate, plate + Vec2(7.2f, 21.6f), pieceOf(game, 7)->targetPoint}) {
            dropAt(fruit, at);
            seconds(0.5);
            expectAt(fruit, start);
            EXPECT_EQ(wrongSounds(), ++wrongs);
        }
    }
    const Vec2 places[] = {{504, 368.8f}, {652.8f, 373.6f}, {578.4f, 229.6f}, {578.4f, 292}};
    // Piece numbers in the order of places: piece 0 belongs on the first place, 2 on the second, 6
    // on the third and 7 on the fourth.
    const int secondFace[] = {0, 2, 6, 7};
    for (int k = 0; k < 4; ++k) {
        DragPiece* fruit = pieceOf(game, secondFace[k]);
        EXPECT_NEAR(fruit->targetPoint.distance(places[k]), 0, 0.01f);
        EXPECT_FALSE(game->isFinished());
        // About 92 from the place, yet still accepted: fruit has a wider reach than Game 4's
        // pieces are tested with.
        dropAt(fruit, places[k] + Vec2(60, -70));
        seconds(0.2);
        expectAt(fruit, places[k]);
    }
    EXPECT_TRUE(game->isFinished());
    EXPECT_EQ(count("pop.mp3"), 4);
    EXPECT_TRUE(playLayer()->getHost()->isFinished());
    // Clears the count so that the 1 expected below stands for the next press alone, made on a
    // fruit that was never placed.
    below->touches = 0;
    press(1, pieceOf(game, 1)->getPosition());
    EXPECT_EQ(below->touches, 1);
    EXPECT_EQ(game->drag().held(), nullptr);
}

// The limit is a distance, so the width also governs the vertical offset: 48.5 below the centre
// takes the fruit, 48.7 to the side does not.
TEST_F(CookingDragGames, Game5TakesAFruitNearerItsCentreThanItsWidthOver1_85) {
    auto* game = showGame<Orvi_Game5>(5);
    DragPiece* fruit = pieceOf(game, 4);
    // 90 / 1.85 = 48.6.
    press(1, fruit->getPosition() + Vec2(0, -48.5f));
    EXPECT_EQ(game->drag().held(), fruit);
    release(1);
    press(1, fruit->getPosition() + Vec2(48.7f, 0));
    EXPECT_EQ(game->drag().held(), nullptr);
    EXPECT_EQ(below->touches, 1);
    release(1);
}

}  // namespace
