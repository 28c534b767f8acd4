/*
 * Tests the two pair games, 2 and 16, with shared parameterised tests that read their expectations
 * from kPairRows, then with tests of titles, questions and card sounds by language. A deal first
 * draws one number for each pair, then two slots for each number in turn, drawing again when a
 * number or slot is taken. The tests of play use the sideBySide deal, in which slots 0 and 1 match
 * and slots 0 and 2 do not, so the choice of slots decides between a right and a wrong pair. After
 * the second card comes a pause without taps, and the tests step time past it to see the cards
 * rest or vanish.
 */
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Random.h"
#include "kids/CookingGamesHarness.h"
#include "sets/cooking/Orvi_Card.h"
#include "shell/DrawAgain.h"
#include "shell/MenuItemSpriteScale.h"
#include "shell/PairCardGame.h"

namespace {

using engine::Vec2;

// One of the two pair games and what its deal and its board must be.
struct PairRow {
    // Also used as the test's name suffix, where gtest accepts letters, digits and underscores and
    // needs each name to be unique.
    const char* name;
    int game;
    int pairs;
    // The highest card number a deal may show. It exceeds the number of pairs in both games, so a
    // deal uses just some of the numbers.
    int highestNumber;
    // The values, with redraws, then the slots, with redraws, after the pick.
    std::vector<uint32_t> deal;
    // The card number expected on each slot once the deal above has been played out.
    std::vector<int> bySlot;
    // Tells whether resting cards show the back. It also selects the picture deck, as the
    // face-down game uses the match pictures and the other the pop pictures.
    bool faceDown;
    // The two games spell this file name with different capitals, and the recorded names are
    // compared as text, so the spellings must not be unified.
    const char* flipSound;
    // Slot s lies in column s % 4 and row s / 4. In game 2 slot 5 is therefore at (504, 310), and
    // the first row has the largest y.
    std::vector<float> columns, rows;
};

void PrintTo(const PairRow& row, std::ostream* os) { *os << row.name; }

// In game 2 the first number, 1, gets slots 11 and 0. The next number, 8, draws 12, which wraps to
// the taken slot 0, and then gets 1 and 2, which is why bySlot starts 1, 8, 8 and ends with 1.
const PairRow kPairRows[] = {
    // Values (random & 7) + 1: 1, 1 again (8), 8, 2 to 5. Slots random % 12: 12 is slot 0 again.
    {"Game2",
     2,
     6,
     8,
     {0, 8, 7, 1, 2, 3, 4, 11, 0, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
     {1, 8, 8, 2, 2, 3, 3, 4, 4, 5, 5, 1},
     true,
     "cardFlip.mp3",
     {364, 504, 644, 784},
     {450, 310, 170}},
    // Values random % 7 + 1: 7, 7 again (13), 1, 2, 3. Slots random & 7: 8 is slot 0 again.
    {"Game16",
     16,
     4,
     7,
     {6, 13, 0, 1, 2, 0, 8, 1, 2, 3, 4, 5, 6, 7},
     {7, 7, 1, 1, 2, 2, 3, 3},
     false,
     "cardflip.mp3",
     {300, 440, 580, 720},
     {400, 160}},
};

class CookingPairGames : public testing_support::CookingGamesHarness,
                         public ::testing::WithParamInterface<PairRow> {
protected:
    PairCardGame* start(const PairRow& row) { return showGame<PairCardGame>(row.game, row.deal); }

    // The pair of slots 2k and 2k + 1 holds value k + 1.
    PairCardGame* sideBySide(const PairRow& row) {
        // Numbers come first and slots second, as the deal reads them. For four pairs the draws
        // are 0 to 3 and then 0 to 7, without repeats, so nothing is drawn twice.
        std::vector<uint32_t> draws;
        for (int k = 0; k < row.pairs; ++k) draws.push_back(static_cast<uint32_t>(k));
        for (int slot = 0; slot < 2 * row.pairs; ++slot) draws.push_back(static_cast<uint32_t>(slot));
        return showGame<PairCardGame>(row.game, draws);
    }

    static std::string picture(const PairRow& row, int value) {
        return (row.faceDown ? "match" : "pop") + std::to_string(value) + ".png";
    }
    // Checks the normal and the selected image together, since a card that changed just one of
    // them would flash another picture while pressed.
    static bool showsFrame(FlipCard* card, const std::string& frame) {
        return shows(static_cast<engine::Sprite*>(card->getNormalImage()), frame) &&
               shows(static_cast<engine::Sprite*>(card->getSelectedImage()), frame);
    }
    // A chosen card rocks within 5 degrees either way, with a little room for float error, and
    // stays disabled meanwhile. The exact angle depends on the frame, so a range is checked.
    static void expectWiggling(FlipCard* card) {
        EXPECT_EQ(card->numberOfRunningActions(), 1u);
        EXPECT_GE(card->getRotation(), -5.01f);
        EXPECT_LE(card->getRotation(), 5.01f);
        EXPECT_FALSE(card->isEnabled());
    }
    // The counterpart of expectWiggling: a card at rest must be upright again, not merely stopped,
    // and able to take taps.
    static void expectResting(FlipCard* card) {
        EXPECT_EQ(card->numberOfRunningActions(), 0u);
        EXPECT_FLOAT_EQ(card->getRotation(), 0);
        EXPECT_TRUE(card->isEnabled());
    }

    void tapCard(PairCardGame* game, int slot) { tapNode(game->cardAt(slot)); }
};

TEST_P(CookingPairGames, AScriptedDealPutsEachDistinctNumberOnExactlyTwoSlotsOfTheGrid) {
    const PairRow& row = GetParam();
    PairCardGame* game = start(row);
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->getCardCount(), 2 * row.pairs);
    EXPECT_EQ(game->getPairsNeeded(), row.pairs);
    for (int slot = 0; slot < game->getCardCount(); ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        FlipCard* card = game->cardAt(slot);
        const int value = row.bySlot[static_cast<size_t>(slot)];
        EXPECT_NE(dynamic_cast<Orvi_Card*>(card), nullptr);
        EXPECT_EQ(card->getCardNumber(), value);
        EXPECT_EQ(card->getCardID(), slot);
        EXPECT_EQ(card->getFileName(), picture(row, value));
        // In game 2 the card's file name is already its face while the back is on show; in game 16
        // the two are the same picture.
        EXPECT_TRUE(showsFrame(card, row.faceDown ? "card_back.png" : picture(row, value)));
        EXPECT_TRUE(card->getIsColors());
        // Both games name the match sound here, even though game 16 shows pop pictures.
        EXPECT_EQ(card->getSoundFile(), "match" + std::to_string(value) + ".mp3");
        EXPECT_EQ(card->getPosition(),
                  Vec2(row.columns[static_cast<size_t>(slot % 4)], row.rows[static_cast<size_t>(slot / 4)]));
        EXPECT_FLOAT_EQ(card->getScale(), 0.9f);
    }
}

TEST_P(CookingPairGames, AnyDealShowsDistinctNumbersOfItsRangeTwiceEach) {
    const PairRow& row = GetParam();
    // Seeded streams in place of a script, so the rules of a deal are checked over twenty
    // different boards and a failure can be repeated from its seed.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        switchOnly(Orvi_GameLayer::profile(), {row.game});
        engine::Random::seedArc4(seed);
        show(Orvi_GameLayer::scene());
        std::vector<PairCardGame*> found = findAll<PairCardGame>();
        ASSERT_EQ(found.size(), 1u);
        std::map<int, int> cards;
        for (int slot = 0; slot < found.front()->getCardCount(); ++slot) ++cards[found.front()->cardAt(slot)->getCardNumber()];
        EXPECT_EQ(cards.size(), static_cast<size_t>(row.pairs));
        for (const auto& [value, count] : cards) {
            EXPECT_EQ(count, 2) << "value " << value;
            EXPECT_GE(value, 1);
            EXPECT_LE(value, row.highestNumber);
        }
    }
}

TEST_P(CookingPairGames, AStreamStuckOnOneValueStillDealsAFullBoard) {
    const PairRow& row = GetParam();
    switchOnly(Orvi_GameLayer::profile(), {row.game});
    engine::Random::clearScripts();
    // Each draw is 0, which asks for number 1 and slot 0 over and over. The deal must give up on
    // the draws and still finish the board.
    engine::Random::scriptArc4(std::vector<uint32_t>(40 * DrawAgain::kMostDraws, 0));
    logs().clear();
    show(Orvi_GameLayer::scene());
    std::vector<PairCardGame*> found = findAll<PairCardGame>();
    ASSERT_EQ(found.size(), 1u);
    // The smallest number not dealt yet, on the lowest free slots.
    for (int slot = 0; slot < 2 * row.pairs; ++slot)
        EXPECT_EQ(found.front()->cardAt(slot)->getCardNumber(), slot / 2 + 1) << "slot " << slot;
    EXPECT_TRUE(logs().contains("no fitting draw"));
}

TEST_P(CookingPairGames, TheOpenCardAndEveryCardInThePauseAfterAPairTakeNoTap) {
    const PairRow& row = GetParam();
    PairCardGame* game = sideBySide(row);
    tapCard(game, 0);
    // A second tap on the open card must not pair it with itself: there is one flip sound, and the
    // game still waits for a second card.
    tapCard(game, 0);
    EXPECT_EQ(count(row.flipSound), 1);
    EXPECT_TRUE(game->isFirstChosen());

    // Slot 2 holds number 2 against number 1 on slot 0, so this wrong pair starts the pause.
    tapCard(game, 2);
    // Taken after the wrong pair's own sounds, so that anything added later can come only from the
    // taps in the pause.
    const size_t heard = effects().size();
    tapCard(game, 4);
    tapCard(game, 3);
    // Five frames into the pause, and as many again.
    seconds(0.08);
    EXPECT_EQ(effects().size(), heard) << "a tap in the pause was taken";
    EXPECT_FALSE(game->isFirstChosen());
    // The pair must still be wiggling here, which shows that the taps really fell inside the
    // pause.
    for (int slot : {0, 2}) expectWiggling(game->cardAt(slot));
    expectResting(game->cardAt(4));
}

TEST_P(CookingPairGames, AWrongPairRestsFaceDownOrFaceUpAfterThePause) {
    const PairRow& row = GetParam();
    PairCardGame* game = sideBySide(row);
    tapCard(game, 0);
    tapCard(game, 2);
    EXPECT_EQ(wrongSounds(), 1);
    // During the pause both cards show their faces in either game, so the player can see what was
    // wrong.
    for (int slot : {0, 2}) EXPECT_TRUE(showsFrame(game->cardAt(slot), game->cardAt(slot)->getFileName()));
    seconds(0.2);
    for (int slot : {0, 2}) {
        SCOPED_TRACE(slot);
        FlipCard* card = game->cardAt(slot);
        expectResting(card);
        EXPECT_TRUE(showsFrame(card, row.faceDown ? "card_back.png" : card->getFileName()));
    }
    // A card from the wrong pair must be usable again and counts as the first card of a new try.
    tapCard(game, 2);
    EXPECT_TRUE(game->isFirstChosen());
    expectWiggling(game->cardAt(2));
}

TEST_P(CookingPairGames, FoundCardsVanishForGoodAndTheLastPairEndsTheGameWithoutPraise) {
    const PairRow& row = GetParam();
    PairCardGame* game = sideBySide(row);
    GameHost* host = playLayer()->getHost();
    for (int pair = 0; pair < row.pairs; ++pair) {
        SCOPED_TRACE("pair " + std::to_string(pair));
        // Cleared before the last pair, so the sound count after the loop leaves out what the
        // earlier pairs played.
        if (pair == row.pairs - 1) audio().clearRecord();
        tapCard(game, 2 * pair);
        tapCard(game, 2 * pair + 1);
        // Checked straight after the tap, before any time is stepped: the game ends with the last
        // match and does not wait for the cards to vanish.
        EXPECT_EQ(host->isFinished(), pair == row.pairs - 1);
        seconds(0.35);
        for (int slot = 0; slot < game->getCardCount(); ++slot) {
            FlipCard* card = game->cardAt(slot);
            // Pairs are found from slot 0 upwards, so after pair 1 slots 0 to 3 are gone and the
            // rest must still be in play.
            const bool found = slot <= 2 * pair + 1;
            EXPECT_EQ(game->isInPlay(slot), !found) << "slot " << slot;
            EXPECT_EQ(card->isEnabled(), !found && pair < row.pairs - 1) << "slot " << slot;
            if (found) {
                EXPECT_EQ(card->getOpacity(), 0) << "slot " << slot;
            }
            // Found cards fade where they lie. The remaining cards must not move up to fill the
            // gaps.
            EXPECT_EQ(card->getPosition(),
                      Vec2(row.columns[static_cast<size_t>(slot % 4)], row.rows[static_cast<size_t>(slot / 4)]));
        }
    }
    // The won game's sparkle alone: the last pair brings no praise.
    EXPECT_EQ(count("magic.mp3"), 1);
    EXPECT_FALSE(game->isPlaying());
    EXPECT_TRUE(playLayer()->isScheduled(&PlayLayer::nextQuestion));
}

// The suffix function puts the row's name in place of gtest's running index, so a failing test
// names its game.
INSTANTIATE_TEST_SUITE_P(Games, CookingPairGames, ::testing::ValuesIn(kPairRows),
                         [](const ::testing::TestParamInfo<PairRow>& info) { return std::string(info.param.name); });

class CookingPairWords : public testing_support::CookingGamesHarness {};

// The deal is left unscripted because neither the title nor the question depends on it. The French
// titles come from the harness's table.
TEST_F(CookingPairWords, TitleAndQuestionByGameAndLanguage) {
    struct Words {
        int game;
        const char* language;
        const char* title;
        const char* question;
    };
    const Words words[] = {
        {2, "en", "Find matching fruits.", "qgame2.mp3"},
        {2, "fr", "Trouve les fruits pareils.", "fr_find_matching_cards.mp3"},
        {16, "en", "Can you pair the fruit pops?", "qgame16.mp3"},
        {16, "fr", "Peux-tu associer les glaces aux fruits ?", "fr_qgame16.mp3"},
    };
    for (const Words& w : words) {
        SCOPED_TRACE("game " + std::to_string(w.game) + " in " + w.language);
        speak(w.language);
        // Cleared after the language change and before the scene appears, so the question must be
        // the single effect that showing the game plays.
        audio().clearRecord();
        switchOnly(Orvi_GameLayer::profile(), {w.game});
        show(Orvi_GameLayer::scene());
        std::vector<PairCardGame*> found = findAll<PairCardGame>();
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found.front()->getTitleLabel()->getString(), w.title);
        EXPECT_EQ(effects(), std::vector<std::string>{w.question});
        // The speaker button has to repeat the same question, so the record then holds it twice.
        tapNode(found.front()->getSpeakerButton());
        EXPECT_EQ(effects(), (std::vector<std::string>{w.question, w.question}));
    }
}

// In game 2 a tap plays the fruit's word before the flip: the card's match sound in English, a
// file prefixed with the language code in the two other languages tried. Game 16 plays the flip
// alone.
TEST_F(CookingPairWords, Game2sCardsSayTheirFruitAndGame16sAreSilent) {
    struct Tap {
        int game;
        const char* language;
        std::vector<std::string> heard;
    };
    // Value 3 on slot 0: the strawberries.
    const Tap taps[] = {
        {2, "en", {"match3.mp3", "cardFlip.mp3"}},
        {2, "fr", {"fr_p-strawberries.mp3", "cardFlip.mp3"}},
        {2, "ge", {"ge_p-strawberries.mp3", "cardFlip.mp3"}},
        {16, "fr", {"cardflip.mp3"}},
    };
    for (const Tap& t : taps) {
        SCOPED_TRACE("game " + std::to_string(t.game) + " in " + t.language);
        speak(t.language);
        // The first draw, 2, gives number 3. Four numbers are enough for game 16, and game 2 needs
        // two more for its six pairs.
        std::vector<uint32_t> deal{2, 0, 1, 3};
        if (t.game == 2) deal.insert(deal.end(), {4, 5});
        // Worked out before the loop, because the loop appends to the same list: 12 slots for game
        // 2 and 8 for game 16. Number 3 gets the first two of them.
        const uint32_t cards = static_cast<uint32_t>(2 * deal.size());
        for (uint32_t slot = 0; slot < cards; ++slot) deal.push_back(slot);
        PairCardGame* game = showGame<PairCardGame>(t.game, deal);
        ASSERT_NE(game, nullptr);
        tapNode(game->cardAt(0));
        EXPECT_EQ(effects(), t.heard);
    }
}

}  // namespace
