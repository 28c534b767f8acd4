/*
 * Runs the turn rules of PairTurns through both pair games, to show that choosing, matching,
 * mismatching and winning work alike in them. A test loops over kGames, which holds the sounds and
 * pictures the games differ in, deals a known board with start(), and picks cards by value and
 * board order. Taps go through tapNode or tapCard where time may pass, and through releaseOn where
 * the state must be read on the very frame of the tap. The clock runs at 60 frames a second, so 9
 * frames are 0.15 s.
 */
#include <string>
#include <vector>

#include "PairGamesHarness.h"

namespace {

using Strings = std::vector<std::string>;

// One of the party's pair games, dealt the plain board 1 2 3 4 / 5 6 1 2 / 3 4 5 6.
struct PairGame {
    const char* name;
    int id;
    // What choosing a card of the value plays.
    Strings (*chooseSounds)(int value);
    // What a found pair plays after the second card's own sounds.
    Strings pairSounds;
    // Faces turned on the tap: the picture a chosen card of a value shows.
    std::string (*face)(int value);
};

// The lambdas capture nothing, so they fit plain function pointers. A null face, as for game 4,
// skips the picture checks.
const PairGame kGames[] = {
    {"matching pairs (4)", Talo_Game_Similar_Gifts::kGameId, [](int) { return Strings{"cardflip.mp3"}; },
     {"magic.mp3", "praise"}, nullptr},
    {"party memory (18)", Talo_Game_Memory::kGameId,
     [](int value) { return Strings{"cardflip.mp3", std::to_string(value) + ".mp3"}; }, {"magic.mp3"},
     [](int value) { return "Talo_memory-" + std::to_string(value) + ".png"; }},
};

class PairTurnsOverBothGames : public testing_support::PairGamesHarness {
protected:
    // Both games reach the same board from different draws: game 18 halves its place draws, so it
    // is given 0 2 4 6 for the places 0 1 2 3, and game 4 takes a kind before the deal. The
    // reference belongs to the game on show, so do not keep it across the next start().
    const PairTurns& start(const PairGame& g) {
        if (g.id == Talo_Game_Memory::kGameId) return play<Talo_Game_Memory>(plainDeal(true))->getTurns();
        return play<Talo_Game_Similar_Gifts>(withKind(1, plainDeal(false)))->getTurns();
    }
    // Presses and lets go a card, leaving the clock on the frame the tap was taken.
    std::vector<std::string> releaseOn(MenuItemSpriteScale* card) {
        const engine::Size& size = card->getContentSize();
        touchBegin(0, card->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
        frames(1);
        // The press has had its frame by now, so the record holds what the release alone plays.
        audio().clearRecord();
        touchEnd(0);
        return sounds();
    }
    void findPair(const PairTurns& turns, int value) {
        for (MenuItemSpriteScale* card : cardsOf(turns, value)) tapNode(card);
    }
};

Strings joined(Strings a, const Strings& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The wobble is read at its turning points: the tap sets -5 degrees, 9 frames take it to 5 and
// another 9 back, so after six swings it is at -5 again. A second tap that started another wobble
// would show as two running actions.
TEST_F(PairTurnsOverBothGames, TheFirstCardWobblesAndASecondTapOnItDoesNothingNotEvenItsSound) {
    for (const PairGame& g : kGames) {
        SCOPED_TRACE(g.name);
        const PairTurns& turns = start(g);
        ASSERT_EQ(values(turns), (std::vector<int>{1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6}));
        MenuItemSpriteScale* first = cardsOf(turns, 3)[0];
        EXPECT_EQ(releaseOn(first), g.chooseSounds(3));
        EXPECT_TRUE(PairTurns::isChosen(first));
        EXPECT_EQ(turns.picked(), 1);
        EXPECT_EQ(turns.firstValue(), 3);
        EXPECT_FLOAT_EQ(first->getRotation(), -5);
        if (g.face) {
            EXPECT_EQ(pictureOf(first), g.face(3));
            EXPECT_EQ(pressedPictureOf(first), g.face(3));
        }
        // −5°, then 10° each way every 0.15 s, for ever.
        for (int swing = 0; swing < 6; ++swing) {
            frames(9);
            EXPECT_NEAR(first->getRotation(), swing % 2 == 0 ? 5 : -5, 1e-3);
        }
        EXPECT_TRUE(tapCard(first).empty());
        EXPECT_EQ(turns.picked(), 1);
        EXPECT_EQ(first->numberOfRunningActions(), 1u);
        for (const auto& card : turns.cards()) {
            EXPECT_FALSE(PairTurns::isMatched(card.get()));
            if (card.get() != first) {
                EXPECT_FLOAT_EQ(card->getRotation(), 0);
            }
        }
    }
}

// The turn is over on the tap itself: picked() and firstValue() are back at 0 while the cards
// still shrink. After 0.25 s they are visible but deaf to taps, and 0.3 s more takes them past the
// half second the shrinking needs.
TEST_F(PairTurnsOverBothGames, APairIsMatchedWithSparklesOnBothAndShrinksToNothingTakingNoMoreTaps) {
    for (const PairGame& g : kGames) {
        SCOPED_TRACE(g.name);
        const PairTurns& turns = start(g);
        const std::vector<MenuItemSpriteScale*> pair = cardsOf(turns, 5);
        tapNode(pair[0]);
        EXPECT_EQ(releaseOn(pair[1]), joined(g.chooseSounds(5), g.pairSounds));
        EXPECT_EQ(turns.picked(), 0);
        EXPECT_EQ(turns.firstValue(), 0);
        ASSERT_EQ(stars().size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_TRUE(PairTurns::isMatched(pair[i]));
            EXPECT_EQ(stars()[i]->getPosition(), pair[i]->getPosition());
        }
        seconds(0.25);
        for (MenuItemSpriteScale* card : pair) {
            EXPECT_GT(card->getScale(), 0.05f) << "still shrinking";
            EXPECT_TRUE(tapCard(card).empty());
        }
        seconds(0.3);
        for (MenuItemSpriteScale* card : pair) EXPECT_FLOAT_EQ(card->getScale(), 0);
        EXPECT_FALSE(turns.isWon());
        EXPECT_FALSE(pending(&GameOverlay::finalAnswer));
    }
}

TEST_F(PairTurnsOverBothGames, AMismatchLocksEveryTapForAMomentThenBothCardsCanBeChosenAgain) {
    for (const PairGame& g : kGames) {
        SCOPED_TRACE(g.name);
        const PairTurns& turns = start(g);
        MenuItemSpriteScale* one = cardsOf(turns, 1)[0];
        MenuItemSpriteScale* two = cardsOf(turns, 2)[0];
        tapNode(one);
        // Lets the first card's wobble get going, so that the rotation of 0 below proves it was
        // stopped and straightened.
        frames(4);
        EXPECT_EQ(releaseOn(two), joined(g.chooseSounds(2), {"correction"}));
        EXPECT_TRUE(look(4));
        EXPECT_TRUE(turns.isBusy());
        for (MenuItemSpriteScale* card : {one, two}) {
            EXPECT_FLOAT_EQ(card->getRotation(), 0);
            EXPECT_EQ(card->numberOfRunningActions(), 0u);
            EXPECT_FALSE(PairTurns::isMatched(card));
        }
        // Every card is locked, the two of the mismatch as well, until 0.65 s have passed.
        for (MenuItemSpriteScale* card : {cardsOf(turns, 3)[0], one, two, cardsOf(turns, 1)[1]})
            EXPECT_TRUE(tapCard(card).empty());
        frames(30);  // 0.6 s since the mismatch, with the taps
        EXPECT_TRUE(turns.isBusy());
        frames(4);
        EXPECT_FALSE(turns.isBusy());
        if (g.face) {
            EXPECT_EQ(pictureOf(one), "Talo_memory-back.png");
            EXPECT_EQ(pressedPictureOf(two), "Talo_memory-back.png");
        }
        // Chosen in the other order the two mismatch again, and after that lock the first card
        // still pairs with its twin.
        EXPECT_EQ(tapCard(two), g.chooseSounds(2));
        EXPECT_EQ(turns.firstValue(), 2);
        EXPECT_EQ(tapCard(one), joined(g.chooseSounds(1), {"correction"}));
        seconds(0.7);
        EXPECT_EQ(tapCard(one), g.chooseSounds(1));
        EXPECT_EQ(tapCard(cardsOf(turns, 1)[1]), joined(g.chooseSounds(1), g.pairSounds));
    }
}

// The pair is still shrinking when the mismatch is cleared. If that clearing reached beyond its
// own two cards, the pair would stop at part size or turn its pictures back; the falling scale and
// the kept face rule this out.
TEST_F(PairTurnsOverBothGames, AMismatchRightAfterAPairLetsThePairShrinkAwayMatchedAndUntappable) {
    for (const PairGame& g : kGames) {
        SCOPED_TRACE(g.name);
        const PairTurns& turns = start(g);
        const std::vector<MenuItemSpriteScale*> pair = cardsOf(turns, 4);
        findPair(turns, 4);
        // Within the half second of the shrinking: the mismatch stops and stands up only its own.
        frames(6);
        MenuItemSpriteScale* three = cardsOf(turns, 3)[0];
        MenuItemSpriteScale* six = cardsOf(turns, 6)[1];
        tapNode(three);
        tapNode(six);
        ASSERT_TRUE(turns.isBusy());
        const float half = pair[0]->getScale();
        EXPECT_GT(half, 0.1f);
        frames(6);
        EXPECT_LT(pair[0]->getScale(), half) << "the pair shrinks on";
        seconds(0.6);
        ASSERT_FALSE(turns.isBusy());
        for (MenuItemSpriteScale* card : pair) {
            EXPECT_FLOAT_EQ(card->getScale(), 0);
            EXPECT_TRUE(PairTurns::isMatched(card));
            EXPECT_TRUE(PairTurns::isChosen(card));
            if (g.face) {
                EXPECT_EQ(pictureOf(card), g.face(4)) << "only the cards let go turn back";
            }
            audio().clearRecord();
            // Called directly, because a card at scale 0 has no area left for a touch to hit.
            card->activate();
            EXPECT_TRUE(effects().empty());
        }
        for (MenuItemSpriteScale* card : {three, six}) EXPECT_FALSE(PairTurns::isChosen(card));
        EXPECT_EQ(turns.picked(), 0);
    }
}

// The win is recorded on the sixth pair's tap, while the final answer waits 0.01 s and so comes
// with the next frame, 1/60 s later.
TEST_F(PairTurnsOverBothGames, TheSixthPairLeadsToOneFinalAnswerAHundredthOfASecondLater) {
    for (const PairGame& g : kGames) {
        SCOPED_TRACE(g.name);
        const PairTurns& turns = start(g);
        // Both games run in one fixture, so the first game's chain call would otherwise show up in
        // the second.
        chainCalls.clear();
        // A mismatch right after each of the first four pairs.
        for (int value = 1; value <= 5; ++value) {
            findPair(turns, value);
            frames(3);
            // The mismatch takes a 6 and the second card of the next value, neither found yet:
            // after the 1s it taps a 6 and a 2. After the 5s the next value would be 6 itself, a
            // pair that wins too early.
            if (value < 5) {
                tapNode(cardsOf(turns, 6)[0]);
                tapNode(cardsOf(turns, value + 1)[1]);
            }
            // Longer than the 0.65 s lock, so the next pair's taps are taken.
            seconds(0.7);
        }
        EXPECT_FALSE(turns.isWon());
        const std::vector<MenuItemSpriteScale*> last = cardsOf(turns, 6);
        tapNode(last[0]);
        EXPECT_EQ(releaseOn(last[1]), joined(g.chooseSounds(6), g.pairSounds));
        EXPECT_TRUE(turns.isWon());
        EXPECT_FALSE(pending(&GameOverlay::finalAnswer)) << "not yet";
        audio().clearRecord();
        frames(1);
        EXPECT_EQ(sounds(), Strings{"magic.mp3"}) << "the overlay's preFinalAnswer";
        EXPECT_TRUE(pending(&GameOverlay::finalAnswer));
        EXPECT_TRUE(look(2));
        for (const auto& card : turns.cards()) EXPECT_TRUE(tapCard(card.get()).empty());
        seconds(12);
        EXPECT_EQ(chainCalls, Strings{"next 1"});
        // tapCard empties the record for each card, so this counts what played from the last tap
        // through the 12 seconds.
        int magics = 0;
        for (const std::string& s : effects()) magics += s == "magic.mp3";
        EXPECT_EQ(magics, 0) << "no second win";
    }
}

}  // namespace
