/*
 * Checks two matching-pairs games, one of numbers and one of shapes with their shadows, by playing
 * them under the overlay with scripted random draws and a clock stepped frame by frame. A table
 * gives, for each game in English and French, the pictures, sounds, delays and texts to expect,
 * and most tests run the same steps over its rows. The fixture opens a game in its language, taps
 * cards and turns the audio record into sounds with times. Taps and listening share that one
 * record and clear it as they go, so the order in which a test calls them decides what it hears.
 * The tests go from the deal and the layout through choosing, mismatching and matching cards to
 * the win, the question and the touch handling.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/Menu.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "engine/TouchDispatcher.h"
#include "sets/numbers/NumbersPairGame.h"
#include "sets/numbers/games/Sulo_Game_Matching_Cards.h"
#include "sets/numbers/games/Sulo_Game_Matching_Cards_Shadows.h"
#include "shell/Below.h"
#include "shell/DrawAgain.h"
#include "NumbersGameHarness.h"

namespace {

using engine::Random;
using engine::Vec2;
using Numbers = Sulo_Game_Matching_Cards;
using Shapes = Sulo_Game_Matching_Cards_Shadows;
using Strings = std::vector<std::string>;

// The step the tests count time in. Delays are checked as whole frames: 0.65 s is 39 of them, and
// 0.01 s is less than one, so it shows up on the next frame.
constexpr double kFrame = 1.0 / 60;

// Holds French texts only, so the English rows of kGames expect wording that does not come from
// here. The French rows must repeat these two strings letter for letter.
constexpr const char* kMatchingTable = R"({
  "find_matching_numbers": {"fr": "Trouve les nombres pareils."},
  "match_shape": {"fr": "Associe chaque forme et son ombre."}
})";

std::string named(const char* before, int n, const char* after) { return before + std::to_string(n) + after; }

// One of the two games in one language.
struct PairGame {
    const char* name;
    int id;
    const char* language;
    const char* leftBefore;
    const char* rightBefore;
    const char* rightAfter;
    // What choosing a card of the number plays.
    Strings (*choose)(int n);
    // How long after the second card the overlay praises or corrects.
    double reaction;
    // The question shown and spoken.
    const char* text;
    const char* question;
    // The play chain's step after the win.
    const char* next;
};

// The choose lambdas capture nothing, which is what lets them sit in a plain function pointer. The
// French shapes row differs from the others: its cards play only the flip, with no sound for the
// number, and its reaction comes after 0.01 s instead of 0.5 s.
const PairGame kGames[] = {
    {"numbers (14), English", Numbers::kGameId, "en", "sq", "n", ".png",
     [](int n) { return Strings{"cardflip.mp3", named("", n, ".mp3")}; }, 0.5, "Find the matching numbers.",
     "game14-2.mp3", "next 1"},
    {"numbers (14), French", Numbers::kGameId, "fr", "sq", "n", ".png",
     [](int n) { return Strings{"cardflip.mp3", named("fr_", n, ".mp3")}; }, 0.5, "Trouve les nombres pareils.",
     "fr_find_matching.mp3", "next 1"},
    {"shapes (19), English", Shapes::kGameId, "en", "card", "card", "shad.png",
     [](int n) { return Strings{"cardflip.mp3", named("card", n, ".mp3")}; }, 0.5,
     "Match each shape and its silhouette.", "game19.mp3", "next 2"},
    {"shapes (19), French", Shapes::kGameId, "fr", "card", "card", "shad.png",
     [](int) { return Strings{"cardflip.mp3"}; }, 0.01, "Associe chaque forme et son ombre.",
     "fr_match_shape_silouhette.mp3", "next 2"},
};

// For number 3 the numbers game pairs "sq3.png" with "n3.png", and the shapes game pairs
// "card3.png" with "card3shad.png".
std::string leftPicture(const PairGame& g, int n) { return named(g.leftBefore, n, ".png"); }
std::string rightPicture(const PairGame& g, int n) { return named(g.rightBefore, n, g.rightAfter); }

Strings joined(Strings a, const Strings& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Adds to the harness what a two-block pair game needs: opening it with a known deal, finding
// cards by number and block, and tapping while keeping track of what each tap played.
class MatchingCards : public testing_support::NumbersGameHarness {
protected:
    // The time is in seconds from the call to listen and is a whole number of frames, so
    // comparisons with a delay need a tolerance of about a frame.
    struct Heard {
        std::string sound;
        double at;
    };

    void SetUp() override {
        NumbersGameHarness::SetUp();
        testing_support::writeFile(assets / "sulo.j", kMatchingTable);
        engine::TextureCache& textures = engine::TextureCache::shared();
        // A deal picks eight of the numbers 1 to 9, so pictures are registered for all nine,
        // whichever one is left out.
        for (int n = 1; n <= 9; ++n)
            for (const char* before : {"sq", "n", "card"}) {
                textures.addVirtual(named(before, n, ".png"), engine::Size(110, 110));
                textures.addVirtual(named("card", n, "shad.png"), engine::Size(110, 110));
            }
    }

    // The game shown in its language after its draws are scripted.
    NumbersPairGame* open(const PairGame& g, const std::vector<uint32_t>& draws = plainDeal()) {
        // The language is set before the game is made, so that the game is built and its question
        // chosen in that language.
        speak(g.language);
        if (g.id == Numbers::kGameId) return play<Numbers>(draws);
        return play<Shapes>(draws);
    }
    // The same past its spoken question, the record started afresh.
    NumbersPairGame* start(const PairGame& g, const std::vector<uint32_t>& draws = plainDeal()) {
        NumbersPairGame* game = open(g, draws);
        // Runs 0.05 s, three frames, past the question's delay. The records are cleared only
        // afterwards; clearing them first would leave the spoken question among the sounds a test
        // then checks. A test about the question itself has to use open instead.
        seconds(OverlayGame::kQuestionDelay + 0.05);
        audio().clearRecord();
        chainCalls.clear();
        logs().clear();
        return game;
    }

    // The numbers 1 to 8 in order, number n in left cell n − 1 and in right cell 8 − n.
    static std::vector<uint32_t> plainDeal() {
        // The first eight draws pick the numbers, a draw d giving number d + 1. Then each number
        // takes two draws, its left cell and its right cell: number 3 draws 2 and 5. No draw
        // repeats a number or a cell, so none has to be made again.
        std::vector<uint32_t> draws = {0, 1, 2, 3, 4, 5, 6, 7};
        for (uint32_t k = 0; k < 8; ++k) {
            draws.push_back(k);
            draws.push_back(7 - k);
        }
        return draws;
    }

    // The two cards of a number, the left one first.
    static std::vector<MenuItemSpriteScale*> cardsOf(const NumbersPairGame* game, int n) {
        // Relies on the list holding each number's left card before its right one, and on found
        // cards staying in the list. A number that was not dealt gives an empty result.
        std::vector<MenuItemSpriteScale*> out;
        for (const auto& card : game->getTurns().cards())
            if (card->getTag() == n) out.push_back(card.get());
        return out;
    }
    // Uses at, so asking for a number that was not dealt throws instead of reading past the end.
    // The plain deal has no 9.
    static MenuItemSpriteScale* left(const NumbersPairGame* game, int n) { return cardsOf(game, n).at(0); }
    static MenuItemSpriteScale* right(const NumbersPairGame* game, int n) { return cardsOf(game, n).at(1); }

    // The cards of one block by cell, their numbers; 0 for an empty cell.
    std::vector<int> block(const NumbersPairGame* game, bool rightBlock) const {
        std::vector<int> byCell(NumbersPairGame::kCells, 0);
        // Left cards stand at even places in the list and right cards at odd ones, hence the step
        // of two. Positions are compared exactly with cell, so a card standing off the grid leaves
        // its cell at 0.
        for (size_t i = rightBlock ? 1 : 0; i < game->getTurns().cards().size(); i += 2) {
            MenuItemSpriteScale* card = game->getTurns().cards()[i].get();
            for (int k = 0; k < NumbersPairGame::kCells; ++k)
                if (card->getPosition() == NumbersPairGame::cell(rightBlock, k, game->visibleSize()))
                    byCell[static_cast<size_t>(k)] = card->getTag();
        }
        return byCell;
    }

    static std::string pictureOf(engine::Node* node) {
        // A menu item is read by its normal image. To check the pressed look, pass its selected
        // image instead. A node without a sprite or a texture gives an empty string.
        if (auto* item = dynamic_cast<engine::MenuItemSprite*>(node)) node = item->getNormalImage();
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        return sprite && sprite->getTexture() ? sprite->getTexture()->getName() : std::string();
    }

    // What was played, the overlay's voices by kind in every language ("praise", "correction").
    Strings played() {
        Strings out;
        for (const std::string& sound : effects()) {
            // Past a language's "fr_".
            const size_t plain = sound.size() > 3 && sound[2] == '_' ? 3 : 0;
            out.push_back(sound.compare(plain, 8, "correct_") == 0 ? "praise"
                          : sound.compare(plain, 6, "wrong_") == 0 ? "correction"
                                                                   : sound);
        }
        return out;
    }

    // Presses the card, lets go a frame later and returns what the tap played, the clock left
    // on the frame the tap was taken.
    Strings tapCard(MenuItemSpriteScale* card) {
        const engine::Size& size = card->getContentSize();
        // The press is at the middle of the card, converted to world space, so it follows the
        // card's current position and scale.
        touchBegin(0, card->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)));
        frames(1);
        // Cleared between the press and the release, so that a reaction falling in that frame is
        // not taken for an answer to this tap. It also drops whatever was recorded before the
        // call. Each call moves the clock on by one frame, which the timing tests count on.
        audio().clearRecord();
        touchEnd(0);
        return played();
    }
    void findPair(const NumbersPairGame* game, int n) {
        // Leaves the clock wherever the second tap put it; a caller that wants the pair gone has
        // to run the shrink out itself.
        for (MenuItemSpriteScale* card : cardsOf(game, n)) tapNode(card);
    }

    // Runs the clock on for this long and returns what was played, each sound with the time it
    // came after the call, the overlay's voices by kind.
    std::vector<Heard> listen(double s) {
        audio().clearRecord();
        std::vector<Heard> heard;
        // Rounds up to whole frames. The small amount taken off keeps a quotient such as
        // 60.0000000001 from becoming 61 frames.
        const int n = static_cast<int>(std::ceil(s / kFrame - 1e-6));
        for (int i = 1; i <= n; ++i) {
            frames(1);
            for (const std::string& sound : played()) heard.push_back({sound, i * kFrame});
            // Emptied after each frame, so a sound is listed once, with the frame it came on.
            // Nothing is left in the record for a caller to count afterwards.
            audio().clearRecord();
        }
        return heard;
    }
    // When the sound came; −1 when it did not.
    static double when(const std::vector<Heard>& heard, const std::string& sound) {
        for (const Heard& h : heard)
            if (h.sound == sound) return h.at;
        return -1;
    }
    static size_t howOften(const std::vector<Heard>& heard, const std::string& sound) {
        return static_cast<size_t>(
            std::count_if(heard.begin(), heard.end(), [&](const Heard& h) { return h.sound == sound; }));
    }
};

TEST_F(MatchingCards, TheDrawsDealEightDifferentNumbersToAFreeCellOfEachBlockInPairsUnderOneMenu) {
    // Numbers 5 1 9 2 3 4 6 7: the repeats 5 (4) and 2 (10) are drawn again, 8 is left out. For
    // each number its left cell, then its right one; the left cell 3 (11 & 7) is drawn again.
    const std::vector<uint32_t> draws = {4, 4, 0, 8, 1, 10, 2, 3, 5, 6,  //
                                         3, 3, 11, 0, 7, 1, 0, 2, 1, 4, 2, 5, 4, 6, 5, 7, 6};
    const struct {
        int n, leftCell, rightCell;
    } dealt[] = {{5, 3, 3}, {1, 0, 7}, {9, 1, 0}, {2, 2, 1}, {3, 4, 2}, {4, 5, 4}, {6, 6, 5}, {7, 7, 6}};
    for (const PairGame& g : kGames) {
        SCOPED_TRACE(g.name);
        NumbersPairGame* game = start(g, draws);
        // Nothing left over shows that the deal used the script to the end, with the repeated
        // draws made again as the script expects.
        EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
        const auto& cards = game->getTurns().cards();
        ASSERT_EQ(cards.size(), 16u);
        for (size_t i = 0; i < 8; ++i) {
            const int n = dealt[i].n;
            // Cards are listed in the order they were dealt, two to a number, so the pair dealt
            // i-th is at 2i and 2i + 1.
            MenuItemSpriteScale* l = cards[2 * i].get();
            MenuItemSpriteScale* r = cards[2 * i + 1].get();
            EXPECT_EQ(l->getTag(), n);
            EXPECT_EQ(r->getTag(), n);
            EXPECT_EQ(pictureOf(l), leftPicture(g, n));
            EXPECT_EQ(pictureOf(l->getSelectedImage()), leftPicture(g, n));
            EXPECT_EQ(pictureOf(r), rightPicture(g, n));
            EXPECT_EQ(pictureOf(r->getSelectedImage()), rightPicture(g, n));
            EXPECT_EQ(l->getPosition(), NumbersPairGame::cell(false, dealt[i].leftCell, game->visibleSize()));
            EXPECT_EQ(r->getPosition(), NumbersPairGame::cell(true, dealt[i].rightCell, game->visibleSize()));
            for (MenuItemSpriteScale* card : {l, r}) {
                EXPECT_FLOAT_EQ(card->getScale(), 0.8f);
                EXPECT_FALSE(PairTurns::isChosen(card));
                EXPECT_FALSE(PairTurns::isMatched(card));
            }
            // The pair's menu holds both cards, at the game's origin.
            ASSERT_EQ(l->getParent(), r->getParent());
            EXPECT_EQ(l->getParent()->getChildrenCount(), 2u);
            EXPECT_EQ(l->getParent()->getPosition(), Vec2(0, 0));
            EXPECT_EQ(l->getParent()->getParent(), game);
        }
    }
}

TEST_F(MatchingCards, TheCellsStandInTwoBlocksOfTwoColumnsByFourRows120Apart) {
    const engine::Size design(1152, 640);
    // Cells count along a row first and then down: cell 3 is the right column of the second row,
    // so in the right block it stands at 681 + 120 = 801 and 475 − 120 = 355.
    const struct {
        bool rightBlock;
        int k;
        Vec2 at;
    } rows[] = {
        {false, 0, {341, 475}}, {false, 1, {461, 475}}, {false, 2, {341, 355}}, {false, 7, {461, 115}},
        {true, 0, {681, 475}},  {true, 3, {801, 355}},  {true, 4, {681, 235}},  {true, 7, {801, 115}},
    };
    for (const auto& r : rows) EXPECT_EQ(NumbersPairGame::cell(r.rightBlock, r.k, design), r.at) << r.k;
    // Wider and taller windows keep the blocks about the middle.
    EXPECT_EQ(NumbersPairGame::cell(true, 7, engine::Size(1400, 700)), Vec2(925, 145));
}

TEST_F(MatchingCards, EveryPlayDealsTheSameEightNumbersToBothBlocksEachInAnOrderOfItsOwn) {
    Random::clearScripts();
    int ordersApart = 0;
    for (int playNo = 0; playNo < 40; ++playNo) {
        SCOPED_TRACE(playNo);
        speak("en");
        // With no script left the draws are random again. The game is shown without play, which
        // takes a list of draws.
        Random::clearScripts();
        NumbersPairGame* game = showUnderOverlay(Numbers::create(), Sulo_Game::profile());
        const std::vector<int> l = block(game, false);
        const std::vector<int> r = block(game, true);
        const std::set<int> leftNumbers(l.begin(), l.end());
        const std::set<int> rightNumbers(r.begin(), r.end());
        EXPECT_EQ(leftNumbers.size(), 8u) << "every cell taken by a number of its own";
        EXPECT_EQ(leftNumbers, rightNumbers);
        // An empty cell reads as 0, so this lower bound also proves that each cell holds a card;
        // eight different values alone would allow one gap.
        EXPECT_GE(*leftNumbers.begin(), 1);
        EXPECT_LE(*leftNumbers.rbegin(), 9);
        ordersApart += l != r;
    }
    // Two independent orders of eight agree once in 40320 deals, so more than 30 of 40 differing
    // is as good as certain, while blocks sharing one order would give 0.
    EXPECT_GT(ordersApart, 30);
}

TEST_F(MatchingCards, AStreamThatNeverFitsStillDealsEightDifferentNumbersOnSixteenCells) {
    // The first number and the first cell of each block fit at once; every later draw gives up.
    const size_t enough = 1 + 7 * DrawAgain::kMostDraws + 2 * (1 + 7 * DrawAgain::kMostDraws);
    logs().clear();
    NumbersPairGame* game = open(kGames[0], std::vector<uint32_t>(enough, 0));
    EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
    // One line for each draw that gave up.
    EXPECT_EQ(logs().count("PairDeal pictures"), 7u);
    // Seven for each block, since only the first cell there fits at once.
    EXPECT_EQ(logs().count("Sulo game 14"), 14u);
    // Each number the lowest one still free, each on the lowest free cell of either block.
    EXPECT_EQ(block(game, false), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(block(game, true), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(MatchingCards, AChosenCardSaysWhatItShowsAndWobblesAndASecondTapOnItDoesNothing) {
    for (const PairGame& g : kGames) {
        SCOPED_TRACE(g.name);
        NumbersPairGame* game = start(g);
        MenuItemSpriteScale* first = right(game, 3);
        EXPECT_EQ(tapCard(first), g.choose(3));
        EXPECT_TRUE(PairTurns::isChosen(first));
        EXPECT_EQ(game->getTurns().picked(), 1);
        EXPECT_FLOAT_EQ(first->getRotation(), -5);
        // The face stays up: nothing turns.
        EXPECT_EQ(pictureOf(first), rightPicture(g, 3));
        // The wobble swings from −5 to 5 in nine frames and back in nine more, so after both steps
        // the card is where it began.
        frames(9);
        EXPECT_NEAR(first->getRotation(), 5, 1e-3);
        frames(9);
        EXPECT_NEAR(first->getRotation(), -5, 1e-3);
        EXPECT_TRUE(tapCard(first).empty());
        EXPECT_EQ(game->getTurns().picked(), 1);
        EXPECT_EQ(game->getTurns().firstValue(), 3);
        // A second tap that was taken would start another action on the card and show here as two.
        EXPECT_EQ(first->numberOfRunningActions(), 1u) << "one wobble";
        EXPECT_TRUE(listen(1).empty()) << "no reaction to one card";
    }
}

TEST_F(MatchingCards, TwoCardsOfOneBlockNeverMatchAndAMismatchLocksEveryTapFor065Seconds) {
    for (const PairGame& g : kGames) {
        for (bool rightBlock : {false, true}) {
            SCOPED_TRACE(std::string(g.name) + (rightBlock ? ", right block" : ", left block"));
            NumbersPairGame* game = start(g);
            // The flag serves as the index: false is 0, the left card, and true is 1, the right
            // one.
            MenuItemSpriteScale* one = cardsOf(game, 1)[rightBlock];
            MenuItemSpriteScale* two = cardsOf(game, 2)[rightBlock];
            tapNode(one);
            EXPECT_EQ(tapCard(two), g.choose(2));
            EXPECT_TRUE(game->getTurns().isBusy());
            for (MenuItemSpriteScale* card : {one, two}) {
                EXPECT_FALSE(PairTurns::isMatched(card));
                EXPECT_FLOAT_EQ(card->getRotation(), 0);
                // The mismatch ends the wobble at once and puts both cards upright, although taps
                // stay locked for a while longer.
                EXPECT_EQ(card->numberOfRunningActions(), 0u);
            }
            EXPECT_TRUE(stars().empty());
            // Every tap is ignored, the other card of each number too: 18 frames of taps.
            for (int i = 0; i < 6; ++i)
                for (MenuItemSpriteScale* card : {cardsOf(game, 1)[!rightBlock], cardsOf(game, 2)[!rightBlock], one}) {
                    Strings played = tapCard(card);
                    // The overlay may speak its correction while these taps go on; it answers the
                    // mismatch, not the tap, so it is taken out before the check.
                    played.erase(std::remove(played.begin(), played.end(), "correction"), played.end());
                    EXPECT_TRUE(played.empty());
                }
            EXPECT_FALSE(PairTurns::isChosen(cardsOf(game, 1)[!rightBlock]));
            EXPECT_FALSE(PairTurns::isChosen(cardsOf(game, 2)[!rightBlock]));
            EXPECT_EQ(game->getTurns().picked(), 0);
            frames(18);  // 0.6 s since the mismatch
            EXPECT_TRUE(game->getTurns().isBusy());
            // That makes 40 frames since the mismatch, one more than the 39 of the lock.
            frames(4);
            EXPECT_FALSE(game->getTurns().isBusy());
            EXPECT_EQ(tapCard(two), g.choose(2));
            // A card let go after a mismatch can be chosen again and still finds its partner in
            // the other block.
            EXPECT_EQ(tapCard(cardsOf(game, 2)[!rightBlock]), joined(g.choose(2), {"magic.mp3"}));
        }
    }
}

TEST_F(MatchingCards, ThePraiseAndTheCorrectionComeAsLongAfterTheSecondCardAsTheGameSays) {
    for (const PairGame& g : kGames) {
        SCOPED_TRACE(g.name);
        NumbersPairGame* game = start(g);
        tapNode(left(game, 6));
        // Leaves the clock on the frame of the second card, so the times from listen are measured
        // from that card.
        tapCard(right(game, 6));
        std::vector<Heard> heard = listen(1);
        ASSERT_EQ(howOften(heard, "praise"), 1u);
        EXPECT_NEAR(when(heard, "praise"), g.reaction, 1.5 * kFrame);
        EXPECT_TRUE(look(2)) << "the right look until the rest";
        tapNode(left(game, 4));
        tapCard(right(game, 5));
        heard = listen(1);
        ASSERT_EQ(howOften(heard, "correction"), 1u);
        EXPECT_NEAR(when(heard, "correction"), g.reaction, 1.5 * kFrame);
    }
}

TEST_F(MatchingCards, APairSparklesOnBothCardsPlaysMagicAndShrinksThemAwayTakingNoMoreTaps) {
    for (const PairGame& g : kGames) {
        SCOPED_TRACE(g.name);
        NumbersPairGame* game = start(g);
        const std::vector<MenuItemSpriteScale*> pair = cardsOf(game, 5);
        // The right card goes first, so the order of the sparkles checked below cannot come from
        // the order of the taps.
        tapNode(pair[1]);
        EXPECT_EQ(tapCard(pair[0]), joined(g.choose(5), {"magic.mp3"}));
        EXPECT_EQ(game->getTurns().picked(), 0);
        ASSERT_EQ(stars().size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_TRUE(PairTurns::isMatched(pair[i]));
            EXPECT_TRUE(PairTurns::isChosen(pair[i]));
        }
        // In list order: the left card's sparkle first.
        EXPECT_EQ(stars()[0]->getPosition(), pair[0]->getPosition());
        EXPECT_EQ(stars()[1]->getPosition(), pair[1]->getPosition());
        frames(15);
        for (MenuItemSpriteScale* card : pair) {
            EXPECT_GT(card->getScale(), 0.05f) << "still shrinking";
            EXPECT_TRUE(tapCard(card).empty());
        }
        // With the 15 frames and the two taps above, this makes 35 frames, about 0.58 s, by which
        // time the shrink has ended.
        seconds(0.3);
        for (MenuItemSpriteScale* card : pair) {
            EXPECT_FLOAT_EQ(card->getScale(), 0);
            EXPECT_TRUE(tapCard(card).empty());
        }
        EXPECT_FALSE(game->getTurns().isWon());
    }
}

TEST_F(MatchingCards, TheEighthPairPlaysNoMagicEndsTheGameAHundredthOfASecondLaterAndIsPraisedAfterItsDelay) {
    for (const PairGame& g : kGames) {
        SCOPED_TRACE(g.name);
        NumbersPairGame* game = start(g);
        for (int n = 1; n <= 7; ++n) {
            // The 0.6 s lets each pair finish shrinking before the next one is tapped.
            findPair(game, n);
            seconds(0.6);
        }
        tapNode(left(game, 8));
        EXPECT_EQ(tapCard(right(game, 8)), g.choose(8)) << "no magic.mp3 from the game";
        EXPECT_TRUE(game->getTurns().isWon());
        // Winning and ending the game are separate steps: the turns are won on the tap itself, but
        // the overlay is told only 0.01 s later.
        EXPECT_FALSE(pending(&GameOverlay::finalAnswer));
        const std::vector<Heard> heard = listen(1);
        // The overlay's preFinalAnswer plays the one "magic.mp3".
        ASSERT_EQ(howOften(heard, "magic.mp3"), 1u);
        EXPECT_NEAR(when(heard, "magic.mp3"), 0.01, 1.5 * kFrame);
        ASSERT_EQ(howOften(heard, "praise"), 1u);
        EXPECT_NEAR(when(heard, "praise"), g.reaction, 1.5 * kFrame);
        // The celebration 0.85 s after the end.
        EXPECT_EQ(logs().count("FINAL"), 1u);
        // Tried on all sixteen cards after the win, where a tap that was taken could end the game
        // a second time.
        for (const auto& card : game->getTurns().cards()) EXPECT_TRUE(tapCard(card.get()).empty());
        seconds(4);
        // The chain must move on exactly once, with the step of this game; a second ending would
        // add another entry.
        EXPECT_EQ(chainCalls, Strings{g.next});
        EXPECT_EQ(logs().count("FINAL"), 1u);
    }
}

// The fault mended: a mismatch stopping every card would leave a pair still shrinking half-size,
// and letting go every card would make that pair tappable and able to win the game again.
TEST_F(MatchingCards, AMismatchDuringAPairsShrinkLeavesThePairShrinkingMatchedAndUntappableAndTheGameIsWonOnce) {
    // The pairs before the chosen one are found first, so the mismatch comes early or late in the
    // game as well as early or late in the shrink. The pair can be 6 at most: with 7, the two
    // wrong cards below would both be 8 and would match.
    const struct {
        int pair;        // the pair whose shrink the mismatch comes into
        double into;     // seconds into its shrink
    } rows[] = {{1, 0.2}, {6, 0.2}, {3, 2 * kFrame}, {5, 0.45}};
    for (const PairGame& g : kGames) {
        for (const auto& r : rows) {
            SCOPED_TRACE(std::string(g.name) + ", pair " + std::to_string(r.pair) + " +" + std::to_string(r.into));
            NumbersPairGame* game = start(g);
            size_t magics = 0;
            for (int n = 1; n < r.pair; ++n) {
                findPair(game, n);
                seconds(0.7);
            }
            const std::vector<MenuItemSpriteScale*> pair = cardsOf(game, r.pair);
            tapNode(pair[0]);
            tapCard(pair[1]);
            // Two cards of numbers not yet found, the second let go r.into after the pair's.
            frames(static_cast<int>(std::lround(r.into / kFrame)) - 2);
            MenuItemSpriteScale* wrongOne = left(game, r.pair + 1);
            MenuItemSpriteScale* wrongTwo = right(game, 8);
            tapCard(wrongOne);
            tapCard(wrongTwo);
            ASSERT_TRUE(game->getTurns().isBusy());
            // Read before the clock moves again, so the comparison three frames later shows
            // whether the mismatch stopped the shrink.
            const float atMismatch = pair[0]->getScale();
            ASSERT_GT(atMismatch, 0);
            frames(3);
            for (MenuItemSpriteScale* card : pair) EXPECT_LT(card->getScale(), atMismatch) << "the shrink runs on";
            // Long enough to outlast both the 0.65 s lock and what is left of the shrink.
            seconds(0.7);
            ASSERT_FALSE(game->getTurns().isBusy());
            for (MenuItemSpriteScale* card : pair) {
                EXPECT_FLOAT_EQ(card->getScale(), 0);
                EXPECT_TRUE(PairTurns::isMatched(card));
                EXPECT_TRUE(PairTurns::isChosen(card));
                EXPECT_TRUE(tapCard(card).empty());
            }
            EXPECT_FALSE(PairTurns::isChosen(wrongOne));
            EXPECT_FALSE(PairTurns::isChosen(wrongTwo));
            // The rest, with the matched pair tapped again before each.
            for (int n = r.pair + 1; n <= 8; ++n) {
                // Besides testing the matched pair, each of these taps clears the record, so the
                // count after findPair covers that pair alone.
                for (MenuItemSpriteScale* card : pair) EXPECT_TRUE(tapCard(card).empty());
                findPair(game, n);
                magics += countOf("magic.mp3");
                // The clock is not run on after the last pair, so that listen below catches the
                // sound of the win; listen clears the record as it starts.
                if (n < 8) seconds(0.7);
            }
            EXPECT_TRUE(game->getTurns().isWon());
            // For pair 1, the numbers 2 to 7 give six and the win one more, which makes the 7 of 8
            // − 1.
            magics += howOften(listen(5), "magic.mp3");
            EXPECT_EQ(magics, static_cast<size_t>(8 - r.pair)) << "one for each later pair but the last, one for the win";
            EXPECT_EQ(chainCalls, Strings{g.next});
            EXPECT_EQ(logs().count("FINAL"), 1u);
        }
    }
}

TEST_F(MatchingCards, TheQuestionIsShownAndSpokenHalfASecondAfterTheShowAndAgainFromTheSpeaker) {
    for (const PairGame& g : kGames) {
        SCOPED_TRACE(g.name);
        // Opened without start, which would run past the question and clear it from the record.
        open(g);
        audio().clearRecord();
        const std::vector<engine::Label*> labels = questionLabels();
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0]->getString(), g.text);
        seconds(0.55);
        EXPECT_EQ(sounds(), Strings{g.question});
        audio().clearRecord();
        tapNode(overlay()->getSpeakerButton());
        EXPECT_EQ(sounds(), (Strings{"click.mp3", g.question}));
    }
}

TEST_F(MatchingCards, TheGameClaimsEveryTouchOffTheCardsAndGivesItsHandlerUpWhenItLeaves) {
    NumbersPairGame* game = start(kGames[0]);
    auto* below = engine::makeAutoreleased<testing_support::Below>();
    running()->addChild(below);
    audio().clearRecord();
    // Above the top row of cards, whose centres are at 475, and between the two blocks, so the
    // touch lands on no card.
    tapDesign(Vec2(576, 600));
    frames(1);
    EXPECT_EQ(below->touches, 0);
    EXPECT_TRUE(effects().empty());
    // Cards still answer while the game is claiming the touches around them.
    EXPECT_FALSE(tapCard(left(game, 1)).empty());
    show(engine::Scene::create());
    // Replacing the scene must leave no handler registered; one left behind would go on receiving
    // touches for a game that is no longer shown.
    EXPECT_EQ(engine::TouchDispatcher::shared().handlerCount(), 0u);
}

}  // namespace
