#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "kids/CookingSortingHarness.h"
#include "sets/cooking/Orvi_Game6.h"
#include "sets/cooking/Orvi_Game7.h"
#include "sets/cooking/Orvi_SizeOrderGame.h"
#include "shell/DrawAgain.h"

namespace {

using engine::Vec2;

// The sizes by their draw: 0 the biggest to 4 the smallest.
constexpr float kSizes[] = {0.8f, 0.65f, 0.5f, 0.32f, 0.2f};
constexpr uint32_t kNarrow = 0;
// The 500-wide picture.
constexpr uint32_t kWide = 5;

Vec2 slot(int k) { return Orvi_SizeOrderGame::slotPoints()[static_cast<size_t>(k)]; }

class CookingSizeOrder : public testing_support::CookingSortingHarness {
protected:
    // Game 6 or 7 with the sizes of slots 0 to 4 drawn in this order.
    Orvi_SizeOrderGame* showRow(int game, const std::array<uint32_t, 5>& sizes, uint32_t picture = kNarrow) {
        std::vector<uint32_t> draws{picture};
        draws.insert(draws.end(), sizes.begin(), sizes.end());
        return showGame<Orvi_SizeOrderGame>(game, draws);
    }

    bool won() { return playLayer()->getHost()->isFinished(); }
};

TEST_F(CookingSizeOrder, BothGamesShowFiveSizesOfOnePictureInTheDrawnOrder) {
    struct Case {
        int game;
        const char* title;
        const char* hint;
        const char* question;
    };
    const Case cases[] = {
        {6, "Can you arrange from biggest to smallest?", "bigtosmall.png", "qgame6.mp3"},
        {7, "Can you arrange from smallest to biggest?", "smalltobig.png", "qgame7.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        // The second and third draws hit sizes already drawn.
        auto* game = showGame<Orvi_SizeOrderGame>(c.game, {2, 3, 3, 0, 0, 4, 1, 2});
        ASSERT_NE(game, nullptr);
        EXPECT_TRUE(c.game == 6 ? dynamic_cast<Orvi_Game6*>(game) != nullptr : dynamic_cast<Orvi_Game7*>(game) != nullptr);
        const float scales[] = {0.32f, 0.8f, 0.2f, 0.65f, 0.5f};
        for (int k = 0; k < 5; ++k) {
            DragPiece* piece = pieceOf(game, k);
            EXPECT_TRUE(shows(piece, "arrange3.png"));
            expectAt(piece, slot(k));
            EXPECT_EQ(piece->startPoint, slot(k));
            EXPECT_FLOAT_EQ(piece->getScale(), scales[k]);
        }
        EXPECT_EQ(game->getTitleLabel()->getString(), c.title);
        EXPECT_EQ(game->getQuestion(), c.question);
        int hints = 0;
        for (engine::Sprite* sprite : findAll<engine::Sprite>())
            hints += shows(sprite, c.hint) && sprite->getPosition() == Vec2(576, 499) && sprite->getZOrder() == 255;
        EXPECT_EQ(hints, 1);
    }
}

TEST_F(CookingSizeOrder, ARowDrawnInOrderHasItsFirstAndThirdPiecesExchangedAndOneSwapWinsIt) {
    struct Case {
        int game;
        std::array<uint32_t, 5> sizes;
    };
    for (const Case& c : {Case{6, {0, 1, 2, 3, 4}}, Case{7, {4, 3, 2, 1, 0}}}) {
        SCOPED_TRACE(c.game);
        Orvi_SizeOrderGame* game = showRow(c.game, c.sizes);
        DragPiece* first = pieceOf(game, 0);
        DragPiece* third = pieceOf(game, 2);
        expectAt(first, slot(2));
        expectAt(third, slot(0));
        EXPECT_EQ(first->startPoint, slot(2));
        EXPECT_EQ(third->startPoint, slot(0));
        EXPECT_FALSE(game->checkIfAlreadyWon());
        for (int k : {1, 3, 4}) expectAt(pieceOf(game, k), slot(k));

        dropOn(first, slot(0));
        seconds(0.2);
        expectAt(first, slot(0));
        expectAt(third, slot(2));
        EXPECT_TRUE(won());
        EXPECT_EQ(wrongSounds(), 0);
    }
    // A row out of order stays as drawn.
    Orvi_SizeOrderGame* game = showRow(6, {1, 0, 2, 3, 4});
    for (int k = 0; k < 5; ++k) expectAt(pieceOf(game, k), slot(k));
}

TEST_F(CookingSizeOrder, AStreamThatRepeatsOneSizeEndsOnTheSmallestFreeOnes) {
    // The first piece takes size 0; each later one gives up on the repeated 0 after its tries.
    std::vector<uint32_t> draws(2 + 4 * DrawAgain::kMostDraws, 0);
    auto* game = showGame<Orvi_SizeOrderGame>(7, draws);
    ASSERT_NE(game, nullptr);
    for (int k = 0; k < 5; ++k) EXPECT_FLOAT_EQ(pieceOf(game, k)->getScale(), kSizes[k]);
    EXPECT_TRUE(logs().contains("arrange sizes"));
}

// ---- The swap rule ---------------------------------------------------------------------------

enum class Side { Right, At, Left };

struct SwapCase {
    int game;
    Side side;
    bool heldBigger;
    bool swaps;
};

void PrintTo(const SwapCase& c, std::ostream* os) {
    *os << "game " << c.game << (c.side == Side::Right ? ", right" : c.side == Side::At ? ", at" : ", left")
        << (c.heldBigger ? ", bigger" : ", smaller");
}

class CookingSwapRule : public CookingSizeOrder, public ::testing::WithParamInterface<SwapCase> {};

// The held piece stands on slot 2, the other on slot 3 (its home right of the held one's, or
// declared at it) or on slot 1.
TEST_P(CookingSwapRule, APieceSwapsOnlyWhenTheSwapPutsTheTwoInTheAskedOrder) {
    const SwapCase& c = GetParam();
    const bool right = c.side != Side::Left;
    std::array<uint32_t, 5> sizes{};
    if (right)
        sizes = c.heldBigger ? std::array<uint32_t, 5>{4, 0, 1, 3, 2} : std::array<uint32_t, 5>{4, 0, 3, 1, 2};
    else
        sizes = c.heldBigger ? std::array<uint32_t, 5>{4, 3, 1, 0, 2} : std::array<uint32_t, 5>{4, 1, 3, 0, 2};
    Orvi_SizeOrderGame* game = showRow(c.game, sizes);
    const int otherIndex = right ? 3 : 1;
    DragPiece* held = pieceOf(game, 2);
    DragPiece* other = pieceOf(game, otherIndex);
    ASSERT_EQ(held->getScale() > other->getScale(), c.heldBigger);
    if (c.side == Side::At) other->startPoint = held->startPoint;
    const Vec2 heldHome = held->startPoint;
    const Vec2 otherHome = other->startPoint;

    // Over the other piece only.
    dropOn(held, other->getPosition() + Vec2(right ? -60 : 60, 0));
    EXPECT_EQ(wrongSounds(), c.swaps ? 0 : 1);
    EXPECT_EQ(count("pop.mp3"), c.swaps ? otherIndex + 1 : 5);
    seconds(0.15);
    if (c.swaps) {
        expectAt(held, otherHome);
        expectAt(other, heldHome);
        EXPECT_EQ(held->startPoint, otherHome);
        EXPECT_EQ(other->startPoint, heldHome);
    } else {
        expectAt(held, heldHome);
        expectAt(other, slot(otherIndex));
        EXPECT_EQ(held->startPoint, heldHome);
    }
    EXPECT_TRUE(held->draggable);
    EXPECT_TRUE(other->draggable);
}

// Biggest first, a piece may go right only as the smaller of the two and left only as the
// bigger; smallest first the other way round. A home at the held one's counts as right of it.
const SwapCase kSwapCases[] = {
    {6, Side::Right, true, false}, {6, Side::Right, false, true}, {6, Side::At, true, false},
    {6, Side::At, false, true},    {6, Side::Left, true, true},   {6, Side::Left, false, false},
    {7, Side::Right, true, true},  {7, Side::Right, false, false}, {7, Side::At, true, true},
    {7, Side::At, false, false},   {7, Side::Left, true, false},  {7, Side::Left, false, true},
};

INSTANTIATE_TEST_SUITE_P(Table, CookingSwapRule, ::testing::ValuesIn(kSwapCases),
                         [](const ::testing::TestParamInfo<SwapCase>& info) {
                             const SwapCase& c = info.param;
                             return "Game" + std::to_string(c.game) +
                                    (c.side == Side::Right ? "_Right" : c.side == Side::At ? "_At" : "_Left") +
                                    (c.heldBigger ? "_Bigger" : "_Smaller");
                         });

TEST_F(CookingSizeOrder, ADropOverTwoNeighboursSwapsWithTheFirstThatQualifiesInListOrder) {
    struct Case {
        const char* what;
        std::array<uint32_t, 5> sizes;
        int partner;
    };
    // The held piece, 0.5 on slot 2, drops where it stands: wide, it covers both neighbours.
    const Case cases[] = {
        {"both qualify", {0, 3, 2, 1, 4}, 1},
        {"only the right one qualifies", {4, 1, 2, 0, 3}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Orvi_SizeOrderGame* game = showRow(6, c.sizes, kWide);
        DragPiece* held = pieceOf(game, 2);
        // Taken below its middle, out of its neighbours' reach.
        dropOn(held, slot(2), Vec2(0, -190));
        EXPECT_EQ(wrongSounds(), 0);
        EXPECT_EQ(count("pop.mp3"), c.partner + 1);
        EXPECT_EQ(held->startPoint, slot(c.partner));
        EXPECT_EQ(pieceOf(game, c.partner)->startPoint, slot(2));
    }
}

TEST_F(CookingSizeOrder, AWrongDropPopsOncePerPieceAndSlidesHomeIn0_15s) {
    Orvi_SizeOrderGame* game = showRow(6, {1, 0, 2, 3, 4});
    DragPiece* piece = pieceOf(game, 3);
    dropOn(piece, Vec2(576, 560));
    EXPECT_EQ(count("pop.mp3"), 5);
    EXPECT_EQ(wrongSounds(), 1);
    seconds(0.15);
    expectAt(piece, slot(3));

    // A swap with the list's second piece pops twice.
    audio().clearRecord();
    dropOn(pieceOf(game, 0), slot(1) + Vec2(-40, 0));
    EXPECT_EQ(count("pop.mp3"), 2);
    EXPECT_EQ(wrongSounds(), 0);
}

// ---- The win ---------------------------------------------------------------------------------

TEST_F(CookingSizeOrder, TheLastSwapWinsThoughTheDroppedPiecePassesNearAThirdSlotAtTheCheck) {
    // Biggest first with the two biggest exchanged; the wide picture lets the smaller one be
    // dropped far right of the bigger one and still over it.
    Orvi_SizeOrderGame* game = showRow(6, {1, 0, 2, 3, 4}, kWide);
    DragPiece* held = pieceOf(game, 0);
    dropOn(held, Vec2(824, 345));
    ASSERT_EQ(count("pop.mp3"), 2) << "the drop did not swap with the second piece";
    int waited = 0;
    while (game->isScheduled(&Orvi_SizeOrderGame::checkForWin) && waited < 10) {
        frames(1);
        ++waited;
    }
    ASSERT_LT(waited, 10);
    // Where the check found it: sliding home over slot 2, whose size it is not.
    EXPECT_LT(held->getPosition().distance(slot(2)), Orvi_SizeOrderGame::kOnSlot);
    EXPECT_TRUE(won());
    EXPECT_EQ(sparkles(), 5);
    EXPECT_EQ(count("magic.mp3"), 1) << "a won row gets the final answer only";
    EXPECT_TRUE(playLayer()->isScheduled(&PlayLayer::nextQuestion));
}

TEST_F(CookingSizeOrder, ACancelledPieceLeftInAWrongHomeKeepsTheRowFromWinning) {
    // Biggest first: 0.65, 0.5, 0.8, 0.32, 0.2.
    Orvi_SizeOrderGame* game = showRow(6, {1, 2, 0, 3, 4});
    DragPiece* cancelled = pieceOf(game, 0);
    press(1, slot(0));
    moveTo(1, Vec2(212, 200));
    touchCancel(1);
    frames(1);
    seconds(0.3);
    expectAt(cancelled, Vec2(212, 200));
    EXPECT_EQ(cancelled->startPoint, slot(0));
    EXPECT_EQ(wrongSounds(), 0);

    // 0.5 onto 0.8: the two at rest on slots 3 and 4 are right, the swapped pair is moving and
    // the cancelled piece is off every slot, yet slots 0 and 1 hold the wrong homes.
    dropOn(pieceOf(game, 1), Vec2(520, 345));
    seconds(0.5);
    EXPECT_EQ(pieceOf(game, 1)->startPoint, slot(2));
    EXPECT_FALSE(won());

    // The cancelled piece's next drop swaps it into place.
    dropOn(cancelled, slot(1) + Vec2(-50, 0));
    seconds(0.2);
    EXPECT_EQ(cancelled->startPoint, slot(1));
    EXPECT_TRUE(won());
}

TEST_F(CookingSizeOrder, AfterTheWinEveryDropIsWrong) {
    Orvi_SizeOrderGame* game = showRow(7, {4, 3, 1, 2, 0});
    dropOn(pieceOf(game, 2), slot(3));
    seconds(0.2);
    ASSERT_TRUE(won());
    for (int k = 0; k < 5; ++k) {
        dropOn(pieceOf(game, k), slot(k == 4 ? 3 : k + 1) + Vec2(-30, 0));
        seconds(0.2);
    }
    EXPECT_EQ(wrongSounds(), 5);
}

}  // namespace
