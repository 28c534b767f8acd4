/*
 * Checks the sorting games, where nine items showing three different numbers are dragged into
 * three boxes. Both variants, one with number boxes and one with dot boxes, are driven through
 * their common base type, with the draws scripted so that numbers and box order are known. The
 * drop tests use the number variant and let an item go at measured distances from its start or
 * from a box, then follow the sounds, the stars and the way home. Items taken by a box leave the
 * game's list, and the last one ends the game.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "NumbersGameHarness.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "sets/numbers/SortNumbersGame.h"
#include "sets/numbers/games/Sulo_Game_Sort_Numbers_Dots.h"
#include "sets/numbers/games/Sulo_Game_Sort_Numbers_Num.h"
#include "shell/DrawAgain.h"

namespace {

using engine::Random;
using engine::Vec2;

// Items are shown at half scale, so they cover 80 points, while the boxes are 200 wide and stand
// 250 apart. That leaves a gap of 50, which an item can span, touching both boxes at once.
constexpr engine::Size kItemSize{160, 160};
constexpr engine::Size kBoxSize{200, 150};

class SortNumbers : public testing_support::NumbersGameHarness {
protected:
    void SetUp() override {
        NumbersGameHarness::SetUp();
        engine::TextureCache& cache = engine::TextureCache::shared();
        for (int n = 1; n <= 9; ++n) {
            cache.addVirtual("ci" + std::to_string(n) + ".png", kItemSize);
            cache.addVirtual("box" + std::to_string(n) + ".png", kBoxSize);
            cache.addVirtual("boxn" + std::to_string(n) + ".png", kBoxSize);
        }
    }
    // Any id but that of the dot game starts the number game; the tests use 9 for numbers and 10
    // for dots.
    SortNumbersGame* playId(int id, const std::vector<uint32_t>& draws) {
        if (id == Sulo_Game_Sort_Numbers_Dots::kGameId) return play<Sulo_Game_Sort_Numbers_Dots>(draws);
        return play<Sulo_Game_Sort_Numbers_Num>(draws);
    }
    SortNumbersGame* settled(const std::vector<uint32_t>& draws) {
        SortNumbersGame* game = playId(9, draws);
        settle();
        return game;
    }
    // Reads the box numbers from left to right by their tags; the deal test checks the same boxes
    // by picture as well.
    static std::vector<int> boxOrder(const SortNumbersGame* game) {
        std::vector<int> order;
        for (engine::Sprite* box : game->getBoxes()) order.push_back(box->getTag());
        return order;
    }
    // Three items share each number, and this gives the first one still in the game's list. If
    // none is left, the test is marked as failed and null comes back.
    static DragPiece* itemShowing(const SortNumbersGame* game, int n) {
        for (DragPiece* item : game->getItems())
            if (item->getTag() == n) return item;
        ADD_FAILURE() << "no item " << n;
        return nullptr;
    }
};

struct DealRow {
    const char* what;
    int game;
    std::vector<uint32_t> draws;
    std::vector<int> numbers;
    std::vector<int> boxes;
    const char* boxPrefix;
};

TEST_F(SortNumbers, ThreeDifferentNumbersStandInTheFixedPatternAboveTheirBoxesInTheDrawnOrder) {
    // Draws count from zero. In the first case 2 gives 3, the second 2 is refused, and 6 and 8
    // give 7 and 9. For the boxes 0 means 1, which is not shown and is refused; 8 gives 9, the
    // next 8 is refused, and 6 and 2 give 7 and 3. In the dot case 5 wraps round the four numbers
    // to 2.
    const DealRow rows[] = {
        {"numbers: b like a drawn again; boxes: numbers not shown and boxes given drawn again",
         9,
         {2, 2, 6, 8, 0, 8, 8, 6, 2},
         {3, 7, 9},
         {9, 7, 3},
         "box"},
        {"dot boxes: three of 1 to 4", 10, {5, 1, 2, 3, 0, 3, 1, 2}, {2, 3, 4}, {4, 2, 3}, "boxn"},
    };
    for (const DealRow& r : rows) {
        SCOPED_TRACE(r.what);
        SortNumbersGame* game = playId(r.game, r.draws);
        EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
        EXPECT_EQ(game->getNumbers(), r.numbers);
        EXPECT_EQ(boxOrder(game), r.boxes);
        const float W = game->visibleSize().width, H = game->visibleSize().height;
        // Five items stand in the upper row and four below them, each in the middle of a gap: the
        // upper ones are 200 apart, the lower ones shifted by 100.
        const std::vector<Vec2> places = {{W / 2 - 400, H - 200}, {W / 2 - 200, H - 200}, {W / 2, H - 200},
                                          {W / 2 + 200, H - 200}, {W / 2 + 400, H - 200}, {W / 2 - 300, H - 350},
                                          {W / 2 - 100, H - 350}, {W / 2 + 100, H - 350}, {W / 2 + 300, H - 350}};
        const std::vector<DragPiece*> items = game->getItems();
        ASSERT_EQ(items.size(), 9u);
        for (size_t i = 0; i < items.size(); ++i) {
            SCOPED_TRACE(i);
            // The three numbers repeat in turn along the pattern, so each of them appears on three
            // items.
            const int n = r.numbers[i % 3];
            EXPECT_EQ(items[i]->getTag(), n);
            EXPECT_EQ(textureOf(items[i]), "ci" + std::to_string(n) + ".png");
            EXPECT_EQ(items[i]->getPosition(), places[i]);
            EXPECT_FLOAT_EQ(items[i]->getScale(), 0.5f);
        }
        for (size_t i = 0; i < 3; ++i) {
            engine::Sprite* box = game->getBoxes()[i];
            EXPECT_EQ(textureOf(box), r.boxPrefix + std::to_string(r.boxes[i]) + ".png");
            // The left box stands at a whole coordinate: with a width of 1365, 682.5 - 255 = 427.5
            // becomes 427. The height is 75 + 25 = 100, which keeps the lower edge 25 points above
            // the bottom.
            EXPECT_EQ(box->getPosition(),
                      Vec2(std::trunc(W / 2 - 255) + 250 * static_cast<float>(i), kBoxSize.height / 2 + 25));
        }
    }
}

TEST_F(SortNumbers, EveryBoxOrderOccursAndTheDotGameNeverShowsMoreThanThreeOfOneToFour) {
    std::set<std::vector<int>> orders;
    std::vector<int> perm = {1, 2, 3};
    // The list starts sorted, so the loop passes through all six orders. The draws 0, 1, 2 fix the
    // numbers as 1, 2, 3, and the other three are the box numbers less one.
    do {
        SortNumbersGame* game = playId(9, {0, 1, 2, static_cast<uint32_t>(perm[0] - 1),
                                           static_cast<uint32_t>(perm[1] - 1), static_cast<uint32_t>(perm[2] - 1)});
        orders.insert(boxOrder(game));
    } while (std::next_permutation(perm.begin(), perm.end()));
    EXPECT_EQ(orders.size(), 6u);

    for (int play = 0; play < 40; ++play) {
        // These rounds run without scripted draws, so forty deals are checked against the rules
        // rather than against known results.
        Random::clearScripts();
        SortNumbersGame* game = playId(10, {});
        std::set<int> numbers(game->getNumbers().begin(), game->getNumbers().end());
        EXPECT_EQ(numbers.size(), 3u);
        EXPECT_GE(*numbers.begin(), 1);
        EXPECT_LE(*numbers.rbegin(), 4);
        std::vector<int> boxes = boxOrder(game);
        std::sort(boxes.begin(), boxes.end());
        // Sorted, the boxes must equal the shown numbers, so no box is without items and no item
        // is without a box.
        EXPECT_EQ(boxes, std::vector<int>(numbers.begin(), numbers.end()));
    }
}

// Numbers 1, 2 and 3 over the boxes 1, 2 and 3 from the left.
const std::vector<uint32_t> kOneTwoThree = {0, 1, 2, 0, 1, 2};

struct DropRow {
    const char* what;
    int item;
    // Where the item's middle is let go: beside its start, or from the first box's centre.
    bool fromStart;
    Vec2 offset;
    bool right;
    std::vector<std::string> heard;
    bool corrected;
};

TEST_F(SortNumbers, AReleaseCountsAgainstTheNearestBoxOnlyAndAShortMoveCountsForNothing) {
    // The second box is 250 from the first. An offset of 130 leaves the item 120 from the second
    // box, so that one counts; at 120 it is 130 away and the first counts. At 125 both are equally
    // near and the first box wins, whether or not it is the item's own.
    const DropRow rows[] = {
        {"moved 39 goes home silently", 1, true, {0, -39}, false, {}, false},
        {"moved 40 onto no box is wrong", 1, true, {0, -40}, false, {"1.mp3", "click.mp3"}, true},
        {"onto its box", 1, false, {0, 0}, true, {"1.mp3", "magic.mp3", "click.mp3"}, false},
        {"onto another box", 2, false, {0, 0}, false, {"2.mp3", "click.mp3"}, true},
        {"across two boxes, nearer its own", 2, false, {130, 0}, true, {"2.mp3", "magic.mp3", "click.mp3"}, false},
        {"across two boxes, nearer the other", 2, false, {120, 0}, false, {"2.mp3", "click.mp3"}, true},
        {"halfway between two boxes counts against the first", 2, false, {125, 0}, false, {"2.mp3", "click.mp3"}, true},
        {"halfway, the first box its own", 1, false, {125, 0}, true, {"1.mp3", "magic.mp3", "click.mp3"}, false},
    };
    for (const DropRow& r : rows) {
        SCOPED_TRACE(r.what);
        SortNumbersGame* game = settled(kOneTwoThree);
        DragPiece* item = itemShowing(game, r.item);
        const Vec2 start = item->getPosition();
        // Offsets for short moves start from the item's own place, the others from the centre of
        // the first box, which holds the number 1.
        const Vec2 target = (r.fromStart ? start : game->getBoxes()[0]->getPosition()) + r.offset;
        dropAt(item, target);
        EXPECT_EQ(sounds(), r.heard);
        if (r.right) {
            EXPECT_FALSE(item->draggable);
            EXPECT_EQ(game->getItems().size(), 8u);
            ASSERT_EQ(stars().size(), 1u);
            // The star appears where the item was let go, not at the centre of the box.
            EXPECT_EQ(stars()[0]->getPosition(), target);
            seconds(0.25);
            EXPECT_FLOAT_EQ(item->getScale(), 0);
            EXPECT_EQ(item->getPosition(), target);
            seconds(0.3);
            EXPECT_EQ(sounds().back(), "praise");
            // Gone for good.
            dropAt(item, start);
            // The item has left the game, so a second drag must not move it from where it shrank
            // away.
            EXPECT_EQ(item->getPosition(), target);
            continue;
        }
        EXPECT_TRUE(stars().empty());
        // A refused item is home within 0.4 s, and the correction follows by 0.55 s. After a move
        // that was too short the same wait must stay silent.
        seconds(0.4);
        EXPECT_EQ(item->getPosition(), start);
        seconds(0.15);
        if (r.corrected)
            EXPECT_EQ(sounds().back(), "correction");
        else
            EXPECT_TRUE(sounds().empty());
    }
}

TEST_F(SortNumbers, TheNinthRightDropEndsTheGameWithTheSparklesOnTheBox) {
    SortNumbersGame* game = settled(kOneTwoThree);
    // This is a copy, because the game's own list gets shorter with each right drop.
    const std::vector<DragPiece*> items = game->getItems();
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        // The boxes stand in the order 1, 2, 3 here, so the tag less one is the box's index.
        engine::Sprite* box = game->getBoxes()[static_cast<size_t>(items[i]->getTag() - 1)];
        audio().clearRecord();
        // The offset separates the drop point from the centre of the box, so the check below can
        // tell which of the two the star took.
        dropAt(items[i], box->getPosition() + Vec2(10, 20));
        seconds(0.6);
        ASSERT_EQ(stars().size(), i + 1);
        const bool last = i + 1 == items.size();
        EXPECT_EQ(stars().back()->getPosition(), last ? box->getPosition() : box->getPosition() + Vec2(10, 20));
        // The final answer must be scheduled after the ninth drop and not after any earlier one.
        EXPECT_EQ(pending(&GameOverlay::finalAnswer), last);
    }
    EXPECT_TRUE(game->getItems().empty());
    seconds(4);
    EXPECT_EQ(chainCalls, std::vector<std::string>{"next 1"});
}

TEST_F(SortNumbers, ACancelledDragOverItsBoxGoesHomeUnjudged) {
    SortNumbersGame* game = settled(kOneTwoThree);
    // Item 1 is held over its own box, where a judged release would have taken it and left eight
    // items.
    expectCancelledDragGoesHome(itemShowing(game, 1), game->getBoxes()[0]->getPosition());
    EXPECT_EQ(game->getItems().size(), 9u);
}

TEST_F(SortNumbers, AStreamThatNeverGivesAnotherNumberStillDealsThreeAndLogsTheWayOut) {
    for (int id : {9, 10}) {
        SCOPED_TRACE(id);
        logs().clear();
        // Each zero means the number 1, so the second number is refused until the redraw limit is
        // reached, and 2 and 3 are filled in. The box order meets the same repeats and also ends
        // as 1, 2, 3, with a log line of its own.
        SortNumbersGame* game = playId(id, std::vector<uint32_t>(10 * DrawAgain::kMostDraws, 0));
        EXPECT_EQ(game->getNumbers(), (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(boxOrder(game), (std::vector<int>{1, 2, 3}));
        EXPECT_TRUE(logs().contains("SortNumbersGame numbers"));
        EXPECT_TRUE(logs().contains("SortNumbersGame box order"));
    }
}

}  // namespace
