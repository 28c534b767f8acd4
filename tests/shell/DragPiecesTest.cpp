/*
 * Checks how DragPieces picks up, carries and drops pieces. Three pieces, two of which overlap,
 * are touched, moved, released and cancelled, and a layer underneath counts the touches the game
 * lets through. PiecesGame notes each drop and sends the piece home, so a test can tell a judged
 * release from a cancelled one. The same pick-up check runs under the default profile and under
 * that of the numbers games, which differ in which of two overlapping pieces is taken.
 */
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/ActionsInterval.h"
#include "engine/TextureCache.h"
#include "sets/party/Talo_Game.h"
#include "shell/DragPieces.h"
#include "OverlayHarness.h"

namespace {

using engine::Vec2;

// Three pieces of 100 × 80: the first two overlap (boxes 250 to 350 and 310 to 410 across, 260
// to 340 up), the third stands apart.
const Vec2 kPlaces[] = {{300, 300}, {360, 300}, {600, 300}};
// A box reaches 50 to each side and 40 up and down from a piece's place; the touch points in the
// tables are chosen around these limits.
constexpr float kPieceWidth = 100;
constexpr float kPieceHeight = 80;

// A drag game over the three pieces that notes each drop and sends the piece home.
class PiecesGame : public DragPieces {
public:
    // create() takes no arguments, so the profile is handed over here and read by the constructor.
    // It must be set before create().
    static DragPiecesProfile nextProfile;
    static PiecesGame* create() { return engine::makeAutoreleased<PiecesGame>(); }

    PiecesGame() : DragPieces(SetId::Party, 5, nextProfile) {
        for (int i = 0; i < 3; ++i) addPiece("piece.png", kPlaces[i], i + 1);
    }
    void startGameSound(float) override {}

    DragPiece* piece(int i) const { return pieces()[static_cast<size_t>(i)].get(); }
    // Gives -1 for null too, so that a touch that takes nothing can be compared like any other
    // row.
    int index(const DragPiece* p) const {
        for (int i = 0; i < 3; ++i)
            if (piece(i) == p) return i;
        return -1;
    }
    // Lets a test close the game in the middle of play without playing it to its end.
    void refuseFromNowOn() { close(); }

    struct Drop {
        int piece;
        Vec2 at;
    };
    std::vector<Drop> drops;

protected:
    // The drop is noted first, then the piece is sent home. Going home after a drop is this game's
    // choice, made here by calling glideHome().
    void dropped(DragPiece* p, const Vec2& at) override {
        drops.push_back({index(p), at});
        glideHome(p);
    }
};
DragPiecesProfile PiecesGame::nextProfile;

class DragPiecesHarness : public testing_support::OverlayHarness {
protected:
    void SetUp() override {
        OverlayHarness::SetUp();
        engine::TextureCache::shared().addVirtual("piece.png", engine::Size(kPieceWidth, kPieceHeight));
        // The profile is static and outlives a test, so it is put back to the defaults each time.
        PiecesGame::nextProfile = DragPiecesProfile{};
    }

    // Builds the game under the overlay and adds the counting layer below it. The sound record is
    // cleared after a second, so what it holds later comes from the test's own touches.
    PiecesGame* showGame(const DragPiecesProfile& profile = {}) {
        PiecesGame::nextProfile = profile;
        PiecesGame* game = showUnderOverlay(PiecesGame::create(), Talo_Game::profile());
        addBelow();
        seconds(1);
        audio().clearRecord();
        return game;
    }
};

// Allows for rounding in a glide or in the grab offset, which an exact comparison would not.
void expectAt(const engine::Node* node, const Vec2& at) {
    EXPECT_NEAR(node->getPositionX(), at.x, 0.01f);
    EXPECT_NEAR(node->getPositionY(), at.y, 0.01f);
}

struct PickRow {
    const char* name;
    float hitFactor;
    // The piece still running an action when the finger comes, or −1.
    int gliding;
    Vec2 touch;
    // The piece taken, or −1.
    int picked;
};

// Found by GoogleTest through the row's type, so a failing row is reported by its name instead of
// its bytes.
void PrintTo(const PickRow& row, std::ostream* os) { *os << row.name; }

class DragPiecesPickUp : public DragPiecesHarness, public ::testing::WithParamInterface<PickRow> {
protected:
    // The row's touch under the profile: the piece it takes, claimed either way.
    void expectPickUp(const PickRow& row, const DragPiecesProfile& profile) {
        PiecesGame* game = showGame(profile);
        if (row.gliding >= 0) {
            DragPiece* gliding = game->piece(row.gliding);
            // Moves the piece to the place where it already stands. It runs an action for 2 s but
            // stays in reach, so only the running action can be the reason for passing it over.
            gliding->runAction(engine::MoveTo::create(2, gliding->getPosition()));
        }
        press(1, row.touch);
        DragPiece* held = game->drag().held();
        EXPECT_EQ(game->index(held), row.picked);
        // The layer below gets nothing even when no piece was hit: an open game claims the touch
        // either way.
        EXPECT_EQ(below->touches, 0);
        if (held) {
            // The first lift raises the piece to z order 1, above the others at 0.
            EXPECT_EQ(held->getZOrder(), 1);
            // The offset is the finger minus the piece's place. Kept through the drag, it stops
            // the piece from jumping to centre itself under the finger.
            EXPECT_EQ(game->drag().grabOffset(), row.touch - kPlaces[row.picked]);
        }
        release(1);
        EXPECT_EQ(game->drops.size(), held ? 1u : 0u);
    }
};

TEST_P(DragPiecesPickUp, ATouchTakesTheFirstPieceInReachWhoseHitAreaHoldsItAndIsClaimedEitherWay) {
    const PickRow& row = GetParam();
    DragPiecesProfile profile;
    profile.hitFactor = row.hitFactor;
    expectPickUp(row, profile);
}

// A hit factor of 0 means the plain box, whose edge at 340 still counts. A factor of 1.5 reaches
// 75 across and 60 up from the centre: (670, 355) is 70 and 55 away from the third piece and takes
// it, while 676 is 76 away and does not.
INSTANTIATE_TEST_SUITE_P(
    Table, DragPiecesPickUp,
    ::testing::Values(PickRow{"WhereTwoOverlapTheEarlier", 0, -1, {340, 300}, 0},
                      PickRow{"OnlyTheLater", 0, -1, {400, 300}, 1},
                      PickRow{"TheBoxTopEdge", 0, -1, {300, 340}, 0},
                      PickRow{"JustAboveTheBox", 0, -1, {300, 341}, -1},
                      PickRow{"TheGlidingOneIsPassedOver", 0, 0, {340, 300}, 1},
                      PickRow{"TheGlidingOneAlone", 0, 0, {300, 300}, -1},
                      PickRow{"ALaterGlidingOneTakesNothingAway", 0, 1, {340, 300}, 0},
                      PickRow{"BesideThePictureInsideOneAndAHalf", 1.5f, -1, {670, 355}, 2},
                      PickRow{"BesideThePictureByTheBox", 0, -1, {670, 355}, -1},
                      PickRow{"PastOneAndAHalf", 1.5f, -1, {676, 300}, -1},
                      PickRow{"OneAndAHalfGliding", 1.5f, 2, {600, 300}, -1},
                      PickRow{"EmptySpace", 0, -1, {900, 500}, -1}),
    [](const ::testing::TestParamInfo<PickRow>& info) { return std::string(info.param.name); });

// Follows one piece through a whole drag and then checks the stacking order over several.
TEST_F(DragPiecesHarness, AHeldPieceFollowsItsFingerRisesByTheLiftCountAndGlidesHomeAtOneSpeed) {
    PiecesGame* game = showGame();
    DragPiece* first = game->piece(0);
    press(1, kPlaces[0] + Vec2(10, -5));
    seconds(DragPieces::kLiftSeconds);
    EXPECT_FLOAT_EQ(first->getScale(), 1.3f);
    moveTo(1, Vec2(500, 450));
    // The piece was grabbed 10 right of and 5 below its centre, so a finger at (500, 450) puts it
    // at 500 - 10 = 490 and 450 + 5 = 455.
    expectAt(first, Vec2(490, 455));
    release(1);
    ASSERT_EQ(game->drops.size(), 1u);
    EXPECT_EQ(game->drops[0].piece, 0);
    EXPECT_EQ(game->drops[0].at, Vec2(500, 450));
    // Dragging leaves the start point alone, as it is where the glide home leads.
    EXPECT_EQ(first->startPoint, kPlaces[0]);

    // Half-way in time is half-way in distance: no easing.
    seconds(DragPieces::kHomeSeconds / 2);
    // Half-way, both ends are about equally far. The whole way is about 245 long, and the
    // tolerance of 50 leaves room for the frames that the release takes.
    EXPECT_NEAR(first->getPosition().distance(kPlaces[0]), first->getPosition().distance(Vec2(490, 455)), 50);
    seconds(DragPieces::kHomeSeconds / 2);
    expectAt(first, kPlaces[0]);
    EXPECT_FLOAT_EQ(first->getScale(), 1);

    // Each pick-up counts, so the piece taken last is drawn above the others.
    for (int i : {2, 0, 1}) {
        dropAt(game->piece(i), kPlaces[i] + Vec2(0, 150));
        // Long enough for the glide to end, so no piece is still moving when the next one is
        // taken.
        seconds(0.5);
    }
    // The first drag was lift 1, so pieces 2, 0 and 1 get 2, 3 and 4. The z order is the running
    // count, not a fixed value for a held piece.
    EXPECT_EQ(game->drag().lifts(), 4);
    EXPECT_EQ(game->piece(2)->getZOrder(), 2);
    EXPECT_EQ(game->piece(0)->getZOrder(), 3);
    EXPECT_EQ(game->piece(1)->getZOrder(), 4);
    EXPECT_TRUE(effects().empty());
}

TEST_F(DragPiecesHarness, APieceGlidingHomeIsTakenOnlyOnceItHasArrived) {
    PiecesGame* game = showGame();
    DragPiece* piece = game->piece(2);
    dropAt(piece, Vec2(800, 500));
    seconds(0.2);
    const Vec2 onTheWay = piece->getPosition();
    // Makes sure that the piece is still well away from home; otherwise the refusal below would
    // show nothing about gliding.
    ASSERT_GT(onTheWay.distance(kPlaces[2]), 5);
    // The finger lands on the middle of the piece, so a miss cannot explain why it is not taken.
    press(2, onTheWay);
    EXPECT_EQ(game->drag().held(), nullptr);
    EXPECT_EQ(below->touches, 0);
    release(2);
    // Still only the drop that began the glide; the release of the refused finger added none.
    EXPECT_EQ(game->drops.size(), 1u);

    seconds(0.2);
    expectAt(piece, kPlaces[2]);
    press(3, kPlaces[2]);
    EXPECT_EQ(game->drag().held(), piece);
    release(3);
}

// The piece is chosen when the finger goes down. Sliding over pieces 0 and 2 later picks up
// neither, although the touch belongs to the game.
TEST_F(DragPiecesHarness, ATouchOnNoPieceIsClaimedAndItsMovesAndReleaseChangeNothing) {
    PiecesGame* game = showGame();
    press(1, Vec2(900, 500));
    moveTo(1, kPlaces[0]);
    moveTo(1, kPlaces[2]);
    release(1);
    seconds(0.5);
    EXPECT_EQ(below->touches, 0);
    EXPECT_TRUE(game->drops.empty());
    for (int i = 0; i < 3; ++i) {
        expectAt(game->piece(i), kPlaces[i]);
        EXPECT_EQ(game->piece(i)->getZOrder(), 0);
    }
    EXPECT_EQ(game->drag().lifts(), 0);
    EXPECT_TRUE(effects().empty());
}

TEST_F(DragPiecesHarness, ACancelMidDragSendsThePieceHomeToItsRestScaleWithNothingJudgedOrSaid) {
    // The second scale shows that the piece returns to the profile's rest scale and not simply to
    // 1. At 0.6 the box of the second piece reaches 30 to each side of 360, so the later touch at
    // 380 is inside it and past the first piece's edge at 350.
    for (float rest : {1.0f, 0.6f}) {
        SCOPED_TRACE(rest);
        DragPiecesProfile profile;
        profile.restScale = rest;
        PiecesGame* game = showGame(profile);
        DragPiece* piece = game->piece(1);
        press(1, kPlaces[1]);
        moveTo(1, Vec2(700, 520));
        // Leaves the growth time to act, so that the cancel has a changed scale to take back.
        seconds(0.2);
        touchCancel(1);
        frames(1);
        EXPECT_EQ(game->drag().held(), nullptr);
        seconds(DragPieces::kHomeSeconds);
        expectAt(piece, kPlaces[1]);
        EXPECT_FLOAT_EQ(piece->getScale(), rest);
        // A cancel does not go through dropped(), so nothing is judged.
        EXPECT_TRUE(game->drops.empty());
        EXPECT_TRUE(effects().empty());

        // Nothing stays held: the next touch takes it again (right of the first piece, inside
        // the second even at its smaller rest scale).
        press(2, kPlaces[1] + Vec2(20, 0));
        EXPECT_EQ(game->drag().held(), piece);
        release(2);
        EXPECT_EQ(game->drops.size(), 1u);
    }
}

// Unlike a touch on empty space, a second finger during a drag is passed on to the layer below.
TEST_F(DragPiecesHarness, ASecondFingerWhileAPieceIsHeldIsDeclinedAndTheFirstKeepsItsPiece) {
    PiecesGame* game = showGame();
    DragPiece* first = game->piece(0);
    press(1, kPlaces[0]);
    press(2, kPlaces[2]);
    EXPECT_EQ(below->touches, 1);
    EXPECT_EQ(game->drag().held(), first);
    moveTo(2, Vec2(800, 100));
    release(2);
    // The refused finger's moves and release must not reach the game, neither for the piece under
    // it nor for the one held.
    expectAt(game->piece(2), kPlaces[2]);
    EXPECT_TRUE(game->drops.empty());

    moveTo(1, Vec2(200, 500));
    expectAt(first, Vec2(200, 500));
    release(1);
    ASSERT_EQ(game->drops.size(), 1u);
    EXPECT_EQ(game->drops[0].piece, 0);
}

// Closing the game stops the claiming as well: the touch reaches the layer below even though it
// lies on a piece.
TEST_F(DragPiecesHarness, AClosedGameRefusesEveryTouch) {
    PiecesGame* game = showGame();
    game->refuseFromNowOn();
    press(1, kPlaces[2]);
    moveTo(1, Vec2(800, 500));
    release(1);
    EXPECT_EQ(below->touches, 1);
    EXPECT_EQ(game->drag().held(), nullptr);
    expectAt(game->piece(2), kPlaces[2]);
    EXPECT_TRUE(game->drops.empty());
}

TEST_F(DragPiecesHarness, AGrowthAtEveryMoveReplacesTheOneRunning) {
    DragPiecesProfile profile;
    profile.grow = DragChoices::Grow::AtEveryMove;
    PiecesGame* game = showGame(profile);
    DragPiece* piece = game->piece(2);
    press(1, kPlaces[2]);
    seconds(0.3);
    // Holding still does not make the piece grow under this setting; the first move does.
    EXPECT_FLOAT_EQ(piece->getScale(), 1);
    EXPECT_EQ(piece->numberOfRunningActions(), 0u);
    for (int i = 1; i <= 5; ++i) {
        moveTo(1, kPlaces[2] + Vec2(10.0f * static_cast<float>(i), 0));
        // Each move starts the growth anew in place of the one running. Without the replacement,
        // five moves would leave five actions pulling at the same scale.
        EXPECT_EQ(piece->numberOfRunningActions(), 1u);
    }
    // A full growth time is counted from the last move, since that one restarted it.
    seconds(DragPieces::kLiftSeconds);
    EXPECT_FLOAT_EQ(piece->getScale(), 1.3f);
    release(1);
}

// nearest is the index in among, or -1 when there is nothing to choose from.
struct NearestRow {
    const char* name;
    std::vector<Vec2> among;
    Vec2 to;
    int nearest;
};

void PrintTo(const NearestRow& row, std::ostream* os) { *os << row.name; }

class DragPiecesNearest : public DragPiecesHarness, public ::testing::WithParamInterface<NearestRow> {};

TEST_P(DragPiecesNearest, TheNearestByWholeDistanceTheEarlierWinningATie) {
    const NearestRow& row = GetParam();
    // The nodes have no parent, so these references keep them alive while the plain pointers in
    // among are used.
    std::vector<engine::RefPtr<engine::Node>> keep;
    std::vector<engine::Node*> among;
    for (const Vec2& at : row.among) {
        keep.emplace_back(engine::Node::create());
        keep.back()->setPosition(at);
        among.push_back(keep.back().get());
    }
    engine::Node* found = DragPieces::nearest(among, row.to);
    // Stays at -1 when the result is null or not one of the given nodes.
    int index = -1;
    for (size_t i = 0; i < among.size(); ++i)
        if (among[i] == found) index = static_cast<int>(i);
    EXPECT_EQ(index, row.nearest);
}

// Distances are compared without their fraction. In the fourth row 101 stays 101 and 100.9 becomes
// 100, so the second is nearer; in the third both become 100 and the earlier wins.
INSTANTIATE_TEST_SUITE_P(
    Table, DragPiecesNearest,
    ::testing::Values(NearestRow{"TheNearer", {{0, 100}, {0, 50}, {0, 300}}, {0, 0}, 1},
                      NearestRow{"AnExactTie", {{100, 0}, {0, 100}}, {0, 0}, 0},
                      // 100.9 and 100.4 are both 100 once cut.
                      NearestRow{"ATieOnceCut", {{100.9f, 0}, {0, 100.4f}}, {0, 0}, 0},
                      NearestRow{"StrictlyNearerOnceCut", {{101, 0}, {0, 100.9f}}, {0, 0}, 1},
                      NearestRow{"NoneAmongNone", {}, {0, 0}, -1}),
    [](const ::testing::TestParamInfo<NearestRow>& info) { return std::string(info.param.name); });

// The numbers games' choices over the same pieces: where two overlap the later one is taken.
class NumbersDragPickUp : public DragPiecesPickUp {};

TEST_P(NumbersDragPickUp, ATouchTakesTheLastPieceInReachWhoseHitAreaHoldsItAndIsClaimedEitherWay) {
    const PickRow& row = GetParam();
    // The arguments are the rest scale, the scale while held and the hit factor. With no scale
    // while held, the piece keeps its size when it is taken.
    expectPickUp(row, DragPiecesProfile::numbers(1, std::nullopt, row.hitFactor));
}

// At x = 340 both boxes hold the finger and the later piece wins; 260 lies only in the first, as
// the second begins at 310. A factor of 1.1 reaches 55 across and 44 up: (654, 343) is 54 and 43
// away and counts, while 656 is 56 away and does not.
INSTANTIATE_TEST_SUITE_P(
    Table, NumbersDragPickUp,
    ::testing::Values(PickRow{"WhereTwoOverlapTheLater", 0, -1, {340, 300}, 1},
                      PickRow{"OnlyTheEarlier", 0, -1, {260, 300}, 0},
                      PickRow{"TheLaterGlidingLeavesTheEarlier", 0, 1, {340, 300}, 0},
                      PickRow{"TheEarlierGlidingLeavesTheLater", 0, 0, {340, 300}, 1},
                      PickRow{"TheGlidingOneAlone", 0, 1, {400, 300}, -1},
                      PickRow{"InsideOnePointOneTimesThePicture", 1.1f, -1, {654, 343}, 2},
                      PickRow{"PastOnePointOne", 1.1f, -1, {656, 300}, -1},
                      PickRow{"EmptySpace", 0, -1, {900, 500}, -1}),
    [](const ::testing::TestParamInfo<PickRow>& info) { return std::string(info.param.name); });

// Plays two games in turn, one whose pieces grow from 0.5 to 0.9 while held and one whose pieces
// keep their size.
TEST_F(DragPiecesHarness, TheNumbersChoicesGrowAndShrinkBackInATenthOrKeepTheScaleWithoutALift) {
    PiecesGame* game = showGame(DragPiecesProfile::numbers(0.5f, 0.9f));
    DragPiece* piece = game->piece(2);
    piece->setScale(0.5f);
    press(1, kPlaces[2]);
    seconds(0.1);
    EXPECT_FLOAT_EQ(piece->getScale(), 0.9f);
    moveTo(1, Vec2(800, 500));
    release(1);
    seconds(0.1);
    EXPECT_FLOAT_EQ(piece->getScale(), 0.5f);
    // The scale is back after 0.1 s while the piece is still on its way, so shrinking and gliding
    // run side by side with different lengths.
    EXPECT_GT(piece->getPosition().distance(kPlaces[2]), 5);
    seconds(0.25);
    expectAt(piece, kPlaces[2]);

    game = showGame(DragPiecesProfile::numbers(1));
    piece = game->piece(2);
    press(1, kPlaces[2]);
    frames(1);
    // Without a growth scale, taking a piece starts no action at all.
    EXPECT_EQ(piece->numberOfRunningActions(), 0u);
    seconds(0.2);
    EXPECT_FLOAT_EQ(piece->getScale(), 1);
    release(1);
}

// Repeats the cancel and second-finger checks with the numbers profile, both within one drag, so
// that its different choice of piece is shown not to change them.
TEST_F(DragPiecesHarness, UnderTheNumbersChoicesACancelSendsThePieceHomeAndASecondFingerIsRefused) {
    PiecesGame* game = showGame(DragPiecesProfile::numbers(1));
    DragPiece* piece = game->piece(1);
    press(1, kPlaces[1]);
    press(2, kPlaces[2]);
    EXPECT_EQ(below->touches, 1);
    EXPECT_EQ(game->drag().held(), piece);
    moveTo(2, Vec2(800, 100));
    moveTo(1, Vec2(700, 520));
    // The refused finger lifts while the first still holds its piece, which must not end that drag
    // or count as a drop.
    release(2);
    expectAt(game->piece(2), kPlaces[2]);
    touchCancel(1);
    frames(1);
    EXPECT_EQ(game->drag().held(), nullptr);
    seconds(DragPieces::kHomeSeconds);
    expectAt(piece, kPlaces[1]);
    EXPECT_TRUE(game->drops.empty());
    EXPECT_TRUE(effects().empty());
    // The piece can be taken again after the cancel, and this ordinary release is the first to
    // count as a drop.
    press(3, kPlaces[1]);
    EXPECT_EQ(game->drag().held(), piece);
    release(3);
    EXPECT_EQ(game->drops.size(), 1u);
}

}  // namespace
