/*
 * Plays four card games with ids 15 to 18, where the card with the right number is dragged into
 * the empty slot of a sum or difference, and checks what they deal and how they judge a drop. A
 * test gives the fixture scripted random draws and a level; the fixture starts the game, and the
 * test reads back rows, cards and slots or drags cards and lets time run. Level and sound record
 * are shared state, so the level is stored before the game starts, and the record is emptied
 * before the action whose sounds are compared.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "NumbersGameHarness.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "sets/numbers/SumCardsGame.h"
#include "sets/numbers/games/Sulo_Game_Add_Sub.h"
#include "sets/numbers/games/Sulo_Game_Add_Sub_2.h"
#include "sets/numbers/games/Sulo_Game_Add_Sub_Mult.h"
#include "sets/numbers/games/Sulo_Game_Add_Sub_Mult_2.h"
#include "shell/DrawAgain.h"

namespace {

using engine::Random;
using engine::Vec2;

// The drop tests rest on this size: two unscaled cards overlap while their middles are less than
// 150 apart on both axes, so 149 counts as on the slot and 151 does not.
constexpr engine::Size kCardSize{150, 150};
constexpr engine::Size kDotsSize{120, 40};

// A list of one name, so that it compares directly with what dotsOn() reads from a card; a bare
// card gives an empty list.
std::vector<std::string> dotsOf(int n) { return {"dot" + std::to_string(n) + ".png"}; }

// Fixture that handles all four games through their common type SumCardsGame, so one table can mix
// sums and differences, with one row or three.
class SumCards : public testing_support::NumbersGameHarness {
protected:
    void SetUp() override {
        NumbersGameHarness::SetUp();
        engine::TextureCache& cache = engine::TextureCache::shared();
        for (int n = 1; n <= 9; ++n) {
            cache.addVirtual("sq" + std::to_string(n) + ".png", kCardSize);
            cache.addVirtual("dot" + std::to_string(n) + ".png", kDotsSize);
        }
        cache.addVirtual("sq-empty.png", kCardSize);
        for (const char* sign : {"plus.png", "minus.png", "equal.png"}) cache.addVirtual(sign, engine::Size(60, 60));
    }

    // Game 15, 16, 17 or 18 at Normal.
    SumCardsGame* playId(int id, const std::vector<uint32_t>& draws, int level = 0) {
        // Stored before the game is made, because the rows are laid out by it: with dots at 0,
        // without them at 1.
        store().setInt("Sulo_Difficulty", level);
        switch (id) {
            case Sulo_Game_Add_Sub::kGameId: return play<Sulo_Game_Add_Sub>(draws);
            case Sulo_Game_Add_Sub_Mult::kGameId: return play<Sulo_Game_Add_Sub_Mult>(draws);
            case Sulo_Game_Add_Sub_2::kGameId: return play<Sulo_Game_Add_Sub_2>(draws);
            case Sulo_Game_Add_Sub_Mult_2::kGameId: return play<Sulo_Game_Add_Sub_Mult_2>(draws);
        }
        // ADD_FAILURE() marks the test as failed but does not leave it, so a caller with an
        // unknown id goes on with a null pointer.
        ADD_FAILURE() << "no sum game " << id;
        return nullptr;
    }
    // The same, shown for a second and the question's sounds forgotten.
    SumCardsGame* settled(int id, const std::vector<uint32_t>& draws, int level = 0) {
        SumCardsGame* game = playId(id, draws, level);
        settle();
        return game;
    }
    // The pictures of the rows (not the answer cards), left to right, at the height.
    std::vector<engine::Sprite*> rowAt(const SumCardsGame* game, float y) const {
        // Heights are compared exactly, so the caller must compute y as the game does. Answer
        // cards are skipped because a placed card sits at its slot's position and would count as a
        // sixth picture of the row.
        std::vector<engine::Sprite*> row;
        for (engine::Node* child : game->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child);
                sprite && !dynamic_cast<DragPiece*>(child) && sprite->getPositionY() == y)
                row.push_back(sprite);
        // Sorting by x gives the indexes a fixed meaning: 0 the first number, 1 the sign, 2 the
        // second number, 3 the equals sign, 4 the slot.
        std::sort(row.begin(), row.end(), [](auto* l, auto* r) { return l->getPositionX() < r->getPositionX(); });
        return row;
    }

    // The pictures on a card or slot, by name.
    static std::vector<std::string> dotsOn(engine::Node* node) {
        std::vector<std::string> names;
        for (engine::Node* child : node->getChildren()) names.push_back(textureOf(child));
        return names;
    }

    static DragPiece* cardShowing(const SumCardsGame* game, int n) {
        // In the three-row game a placed card drops out of getCards(), so look a card up before
        // dropping it. The numbers of a deal differ, so the first match is the only one.
        for (DragPiece* card : game->getCards())
            if (SumCardsGame::numberOf(card) == n) return card;
        ADD_FAILURE() << "no card " << n;
        return nullptr;
    }

};

struct DealRow {
    const char* what;
    int game;
    std::vector<uint32_t> draws;
    std::vector<SumRow> rows;
    // The answer cards in making order and the bottom place of each.
    std::vector<int> cards;
    std::vector<int> places;
};

// Pins down the order in which draws are used: rows, other answer numbers, places. In the first
// table row 2 gives a = 3; 7 gives b = 8, too much at 11, so 3 gives b = 4 and the sum is 7. For
// the other cards 6 gives 7, which is taken, then 0 gives 1; 0 is taken again and 8 gives 9. Place
// 2 comes twice, so the second is dropped, then 0 and 1 follow.
TEST_F(SumCards, TheDrawsGiveRowsOfTheirKindDifferentResultsAndDifferentAnswerCardsOnePerPlace) {
    // In the row of three sums, 0 and 1 make 1 + 2 = 3; the next 0 and 1 make 3 again and are
    // dropped whole; 3 and 4 make 9. Then 7 and 7 give 8 + 8, b alone becomes 1, but 8 + 1 = 9 is
    // taken, so both are drawn anew as 2 + 4 = 6. The other number passes over 3 and 9 and settles
    // on 4.
    const DealRow rows[] = {
        {"sum: b drawn again while a + b > 9, a kept; c and d unlike the sum and each other",
         15,
         {2, 7, 3, 6, 0, 0, 8, 2, 2, 0, 1},
         {{3, 4, 7}},
         {7, 1, 9},
         {2, 0, 1}},
        {"difference: the pair drawn again whole while a - b < 1",
         17,
         {2, 2, 5, 1, 3, 4, 4, 3, 5, 1, 0, 2},
         {{6, 2, 4}},
         {4, 5, 6},
         {1, 0, 2}},
        {"three sums: a row whose sum is taken is drawn again whole, b alone while above 9",
         16,
         {0, 1, 0, 1, 3, 4, 7, 7, 0, 1, 3, 2, 8, 3, 3, 3, 2, 1, 0},
         {{1, 2, 3}, {4, 5, 9}, {2, 4, 6}},
         {3, 9, 6, 4},
         {3, 2, 1, 0}},
        {"three differences: pairs below 1 and taken differences drawn again; the other number unlike all three",
         18,
         {1, 4, 6, 2, 4, 0, 3, 3, 7, 0, 2, 1, 3, 6, 0, 8, 0, 1, 2, 3},
         {{7, 3, 4}, {8, 1, 7}, {3, 2, 1}},
         {4, 7, 1, 9},
         {0, 1, 2, 3}},
    };
    for (const DealRow& r : rows) {
        SCOPED_TRACE(r.what);
        SumCardsGame* game = playId(r.game, r.draws);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
        ASSERT_EQ(game->getRows().size(), r.rows.size());
        for (size_t i = 0; i < r.rows.size(); ++i) {
            EXPECT_EQ(game->getRows()[i].a, r.rows[i].a);
            EXPECT_EQ(game->getRows()[i].b, r.rows[i].b);
            EXPECT_EQ(game->getRows()[i].result, r.rows[i].result);
        }
        const std::vector<DragPiece*> cards = game->getCards();
        ASSERT_EQ(cards.size(), r.cards.size());
        const bool three = r.rows.size() == 3;
        const float W = game->visibleSize().width;
        const std::vector<float> xs = three ? std::vector<float>{-240, -80, 80, 240} : std::vector<float>{-220, 0, 220};
        for (size_t i = 0; i < cards.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(SumCardsGame::numberOf(cards[i]), r.cards[i]);
            // With three rows the tag also carries the making index in hundreds: the second card,
            // showing 9, has tag 109.
            EXPECT_EQ(cards[i]->getTag(), r.cards[i] + (three ? 100 * static_cast<int>(i) : 0));
            // Card i belongs to row i, but the fourth card, which fits nowhere, is counted to row
            // 2 as well. The row alone therefore does not tell whether a card is right.
            EXPECT_EQ(game->rowOf(cards[i]), three ? std::min<int>(static_cast<int>(i), 2) : 0);
            EXPECT_EQ(textureOf(cards[i]), "sq" + std::to_string(r.cards[i]) + ".png");
            EXPECT_EQ(cards[i]->getPosition(), Vec2(W / 2 + xs[static_cast<size_t>(r.places[i])], three ? 60 : 100));
            EXPECT_FLOAT_EQ(cards[i]->getScale(), three ? 0.65f : 1);
            EXPECT_TRUE(dotsOn(cards[i]).empty());
        }
    }
}

// Repeats one value so that redrawing cannot succeed and the game must end its search by itself.
// Which numbers it falls back on is left open; checked are the rules that must still hold: results
// from 1 to 9, all different, a card for each, and no two cards with the same number or place.
TEST_F(SumCards, EveryStreamEndsInRowsOfTheirRangeAndNineDifferentAnswerCards) {
    struct Stream {
        const char* what;
        int game;
        uint32_t value;
    };
    // 7s never give a sum up to 9 with 8 + 8, 0s never give a difference above 0 nor a second
    // sum unlike 1 + 1.
    const Stream streams[] = {{"sum of 8s", 15, 7},
                              {"difference of 1s", 17, 0},
                              {"three sums of 1s", 16, 0},
                              {"three differences of 1s", 18, 0}};
    for (const Stream& s : streams) {
        SCOPED_TRACE(s.what);
        SumCardsGame* game = playId(s.game, std::vector<uint32_t>(10 * DrawAgain::kMostDraws, s.value));
        ASSERT_NE(game, nullptr);
        std::set<int> results, numbers;
        for (const SumRow& row : game->getRows()) {
            results.insert(row.result);
            EXPECT_EQ(row.result, s.game <= 16 ? row.a + row.b : row.a - row.b);
            EXPECT_GE(row.result, 1);
            EXPECT_LE(row.result, 9);
        }
        EXPECT_EQ(results.size(), game->getRows().size());
        std::set<float> places;
        for (DragPiece* card : game->getCards()) {
            numbers.insert(SumCardsGame::numberOf(card));
            places.insert(card->getPositionX());
        }
        EXPECT_EQ(numbers.size(), game->getCards().size());
        EXPECT_EQ(places.size(), game->getCards().size());
        for (int result : results) EXPECT_EQ(numbers.count(result), 1u);
    }
}

}  // namespace

namespace {

// Game 15: 3 + 4 = 7; the cards 7, 1 and 9 at the right, left and middle places.
const std::vector<uint32_t> kSum = {2, 7, 3, 6, 0, 0, 8, 2, 2, 0, 1};
// Game 16: 1 + 2 = 3, 4 + 5 = 9, 2 + 4 = 6 and the other number 4.
const std::vector<uint32_t> kThreeSums = {0, 1, 0, 1, 3, 4, 7, 7, 0, 1, 3, 2, 8, 3, 3, 3, 2, 1, 0};

// Expected pictures are built from getRows(), so the draws need not be made for the game: read as
// differences, kSum turns down 3 - 8, 4 - 7 and 1 - 1 and settles on 9 - 3.
TEST_F(SumCards, TheRowsStandInTheirPlacesWithTheirDotsAtNormalOnly) {
    struct Row {
        int game;
        std::vector<uint32_t> draws;
        int level;
    };
    const Row rows[] = {{15, kSum, 0}, {15, kSum, 1}, {16, kThreeSums, 0}, {16, kThreeSums, 1}, {17, kSum, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.game) + " at level " + std::to_string(r.level));
        SumCardsGame* game = playId(r.game, r.draws, r.level);
        const bool three = game->getRows().size() == 3;
        const float W = game->visibleSize().width, H = game->visibleSize().height;
        // The second number stands in the middle of the five pictures. With 155 between them the
        // slot is at W / 2 + 310, with 115 at W / 2 + 230; cards at scale 0.65 are 97.5 wide and
        // still fit side by side.
        const float column = three ? 115 : 155;
        const std::string sign = r.game == 17 ? "minus.png" : "plus.png";
        for (size_t i = 0; i < game->getRows().size(); ++i) {
            SCOPED_TRACE(i);
            const SumRow& sum = game->getRows()[i];
            const std::vector<engine::Sprite*> row = rowAt(game, three ? H - 180 - 140 * i : H - 300);
            ASSERT_EQ(row.size(), 5u);
            const std::string names[] = {"sq" + std::to_string(sum.a) + ".png", sign,
                                         "sq" + std::to_string(sum.b) + ".png", "equal.png", "sq-empty.png"};
            for (int k = 0; k < 5; ++k) {
                EXPECT_EQ(textureOf(row[k]), names[k]);
                EXPECT_FLOAT_EQ(row[k]->getPositionX(), W / 2 + column * static_cast<float>(k - 2));
                EXPECT_FLOAT_EQ(row[k]->getScale(), three ? 0.65f : 1);
            }
            EXPECT_EQ(game->getSlots()[i], row[4]);
            const bool normal = r.level == 0;
            EXPECT_EQ(dotsOn(row[0]), normal ? dotsOf(sum.a) : std::vector<std::string>{});
            EXPECT_EQ(dotsOn(row[2]), normal ? dotsOf(sum.b) : std::vector<std::string>{});
            EXPECT_EQ(dotsOn(row[4]), normal ? dotsOf(sum.result) : std::vector<std::string>{});
            EXPECT_TRUE(dotsOn(row[1]).empty());
            if (normal) {
                // In the card's own coordinates this is (75, 182), centred and 32 above the upper
                // edge.
                EXPECT_EQ(row[0]->getChildren()[0]->getPosition(), Vec2(kCardSize.width / 2, kCardSize.height + 32));
            }
        }
    }
}

// One drop in game 15 dealt with kSum, and what must follow. With onSlot, right and corrected all
// false the row means a tap: the test then ignores fromSlot and moves the card a little from its
// start.
struct OneRowDrop {
    const char* what;
    int card;
    // Where the card's middle is let go, from the slot; far means (200, 400) of the layer.
    bool onSlot;
    Vec2 fromSlot;
    int level;
    bool right;
    std::vector<std::string> heard;
    bool corrected;
};

// A drop wins on two conditions, the right number and an overlap with the slot. The offset (149,
// -149) leaves one unit of overlap on both axes and counts; (151, 0) misses by one.
TEST_F(SumCards, AOneRowDropIsJudgedByTheCardAndWhereItIsLetGo) {
    const OneRowDrop rows[] = {
        {"the sum on the slot", 7, true, {0, 0}, 0, true, {"7.mp3", "magic.mp3", "click.mp3"}, false},
        {"the sum only just over the slot's corner",
         7,
         true,
         {149, -149},
         0,
         true,
         {"7.mp3", "magic.mp3", "click.mp3"},
         false},
        {"the sum on the slot at Advanced", 7, true, {0, 0}, 1, true, {"7.mp3", "magic.mp3", "click.mp3"}, false},
        {"another number on the slot", 1, true, {0, 0}, 0, false, {"1.mp3", "click.mp3"}, true},
        {"the sum beside the slot", 7, true, {151, 0}, 0, false, {"7.mp3", "click.mp3"}, true},
        {"the sum far away", 7, false, {200, 400}, 0, false, {"7.mp3", "click.mp3"}, true},
        {"the sum moved 20 is a tap", 7, false, {0, 0}, 0, false, {"click.mp3"}, false},
    };
    for (const OneRowDrop& r : rows) {
        SCOPED_TRACE(r.what);
        SumCardsGame* game = settled(15, kSum, r.level);
        engine::Sprite* slot = game->getSlots()[0];
        DragPiece* card = cardShowing(game, r.card);
        ASSERT_NE(card, nullptr);
        const Vec2 start = card->getPosition();
        // The target is an offset from the slot, a point of the layer, or for the tap a shift of
        // (12, 16), which is 20 long since 144 + 256 = 400.
        const Vec2 target = r.onSlot                 ? slot->getPosition() + r.fromSlot
                            : r.right || r.corrected ? r.fromSlot
                                                     : start + Vec2(12, 16);
        dropAt(card, target);
        EXPECT_EQ(sounds(), r.heard);
        EXPECT_EQ(game->isDone(), r.right);
        if (r.right) {
            EXPECT_EQ(card->getPosition(), slot->getPosition());
            EXPECT_FALSE(slot->isVisible());
            EXPECT_EQ(dotsOn(card), r.level == 0 ? dotsOf(7) : std::vector<std::string>{});
            ASSERT_EQ(stars().size(), 1u);
            // The star appears where the card was let go; in the three-row game it appears at the
            // slot instead.
            EXPECT_EQ(stars()[0]->getPosition(), target);
            EXPECT_TRUE(pending(&GameOverlay::finalAnswer));
            seconds(0.55);
            EXPECT_EQ(sounds().back(), "praise");
            EXPECT_EQ(countOf("magic.mp3"), 1u);
            continue;
        }
        EXPECT_TRUE(slot->isVisible());
        EXPECT_TRUE(stars().empty());
        EXPECT_EQ(pending(&GameOverlay::wrongAnswer), r.corrected);
        // The way home takes time: after 0.3 s the card is still off its place, after 0.4 s it is
        // back. By 0.55 s a wrong drop has also brought the correction, while after a tap the
        // click is still the last sound.
        seconds(0.3);
        EXPECT_NE(card->getPosition(), start);
        seconds(0.1);
        EXPECT_EQ(card->getPosition(), start);
        seconds(0.15);
        EXPECT_EQ(sounds().back(), r.corrected ? "correction" : "click.mp3");
        EXPECT_FALSE(pending(&GameOverlay::finalAnswer));
    }
}

// A finished one-row game locks the placed card as well as the others. The drag of (100, 100) is
// far longer than the 20 that pass for a tap, so a card that still reacted would show or be heard.
TEST_F(SumCards, OnceTheSumIsInItsSlotNoCardMoves) {
    SumCardsGame* game = settled(15, kSum);
    DragPiece* right = cardShowing(game, 7);
    DragPiece* other = cardShowing(game, 9);
    const Vec2 otherAt = other->getPosition();
    dropAt(right, game->getSlots()[0]->getPosition());
    ASSERT_TRUE(game->isDone());
    audio().clearRecord();
    for (engine::Node* card : {static_cast<engine::Node*>(right), static_cast<engine::Node*>(other)}) {
        const Vec2 at = card->getPosition();
        dropAt(card, at + Vec2(100, 100));
        EXPECT_EQ(card->getPosition(), at);
    }
    EXPECT_EQ(other->getPosition(), otherAt);
    EXPECT_TRUE(effects().empty());
}

// Wrong drops come first, while all three slots are empty, then the right ones in row order. Both
// levels run, since judging must not depend on the dots.
TEST_F(SumCards, ThreeRowsTakeEachResultOnlyInItsOwnSlotAndTheThirdEndsTheGame) {
    for (int level : {0, 1}) {
        SCOPED_TRACE(level);
        SumCardsGame* game = settled(16, kThreeSums, level);
        const std::vector<engine::Sprite*>& slots = game->getSlots();
        DragPiece* three = cardShowing(game, 3);
        DragPiece* nine = cardShowing(game, 9);
        DragPiece* six = cardShowing(game, 6);
        DragPiece* other = cardShowing(game, 4);

        struct Wrong {
            DragPiece* card;
            size_t slot;
        };
        // Another row's slot, still empty, and the other number anywhere.
        for (const Wrong& w : {Wrong{nine, 0}, Wrong{three, 1}, Wrong{six, 1}, Wrong{other, 0}, Wrong{other, 2}}) {
            const Vec2 start = w.card->getPosition();
            audio().clearRecord();
            dropAt(w.card, slots[w.slot]->getPosition());
            EXPECT_EQ(sounds(),
                      (std::vector<std::string>{std::to_string(SumCardsGame::numberOf(w.card)) + ".mp3", "click.mp3"}));
            // Long enough for the way home and the correction, so the next drop starts with the
            // cards at rest.
            seconds(0.6);
            EXPECT_EQ(w.card->getPosition(), start);
            EXPECT_EQ(sounds().back(), "correction");
        }
        EXPECT_EQ(game->placedCount(), 0);

        struct Right {
            DragPiece* card;
            size_t slot;
        };
        const Right rights[] = {{three, 0}, {nine, 1}, {six, 2}};
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const Right& r = rights[i];
            audio().clearRecord();
            const size_t starsBefore = stars().size();
            // Let go off the slot's middle on purpose, so that the card's snap and the star's
            // place can be told from the drop point.
            dropAt(r.card, slots[r.slot]->getPosition() + Vec2(30, -30));
            const int n = SumCardsGame::numberOf(r.card);
            EXPECT_EQ(sounds(), (std::vector<std::string>{std::to_string(n) + ".mp3", "magic.mp3", "click.mp3"}));
            EXPECT_EQ(r.card->getPosition(), slots[r.slot]->getPosition());
            EXPECT_FALSE(slots[r.slot]->isVisible());
            // Placed cards get their dots at both levels here, while in the one-row game level 1
            // leaves them bare.
            EXPECT_EQ(dotsOn(r.card), dotsOf(n));
            ASSERT_EQ(stars().size(), starsBefore + 1);
            EXPECT_EQ(stars().back()->getPosition(), slots[r.slot]->getPosition());
            // Four cards were dealt and i + 1 of them are placed by now, which leaves 3 - i.
            EXPECT_EQ(game->getCards().size(), 3 - i);
            EXPECT_EQ(game->isDone(), i == 2);
            EXPECT_EQ(pending(&GameOverlay::finalAnswer), i == 2);
            seconds(0.55);
            EXPECT_EQ(sounds().back(), "praise");
            // A placed card stays.
            dropAt(r.card, r.card->getPosition() + Vec2(0, -200));
            EXPECT_EQ(r.card->getPosition(), slots[r.slot]->getPosition());
        }
        // The other number stays below to the end.
        EXPECT_EQ(game->getCards(), std::vector<DragPiece*>{other});
        EXPECT_TRUE(rowAt(game, game->visibleSize().height - 180)[0]->getChildren().empty() == (level == 1));
    }
}

// Finger 0 drags the 7 while finger 1 tries the card 1, which must not move. The cancel comes with
// the 7 exactly on its slot, where letting go would win, to show that a cancelled drag is not
// judged at all.
TEST_F(SumCards, ACancelledDragSendsTheCardHomeSilentlyAndASecondFingerIsRefused) {
    SumCardsGame* game = settled(15, kSum);
    DragPiece* right = cardShowing(game, 7);
    DragPiece* other = cardShowing(game, 1);
    const Vec2 start = right->getPosition(), otherAt = other->getPosition();
    touchBegin(0, designToWindow(start));
    frames(1);
    touchBegin(1, designToWindow(otherAt));
    frames(1);
    touchMove(1, designToWindow(otherAt + Vec2(0, 200)));
    touchMove(0, designToWindow(game->getSlots()[0]->getPosition()));
    frames(1);
    EXPECT_EQ(other->getPosition(), otherAt);
    EXPECT_EQ(right->getPosition(), game->getSlots()[0]->getPosition());
    touchEnd(1);
    touchCancel(0);
    seconds(0.4);
    EXPECT_EQ(right->getPosition(), start);
    EXPECT_TRUE(effects().empty());
    EXPECT_FALSE(game->isDone());
    EXPECT_FALSE(pending(&GameOverlay::wrongAnswer));
    // The same card can be dragged again and wins, so the cancelled drag has not blocked it.
    dropAt(right, game->getSlots()[0]->getPosition());
    EXPECT_TRUE(game->isDone());
}

}  // namespace
