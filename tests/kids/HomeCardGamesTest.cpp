/*
 * Plays the card-pairing games 1, 2 and 10 through the home play scene and checks their deals,
 * pictures, grids, words and tap cycle. The way in is start, which leaves one game switched on,
 * scripts the random draws and shows the scene; the other helpers then read and tap cards by slot.
 * A script holds the pick's draw first, then a draw for each value, then two slot draws for each
 * value. Where a test needs a language, speak comes before start, because title and question are
 * checked on the game that start brings up.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Random.h"
#include "sets/home/Nilka_Card.h"
#include "sets/home/Nilka_Game1.h"
#include "sets/home/Nilka_Game10.h"
#include "sets/home/Nilka_Game2.h"
#include "sets/home/Nilka_Settings.h"
#include "sets/home/Nilka_Utilities.h"
#include "shell/DrawAgain.h"
#include "shell/MenuItemSpriteScale.h"
#include "shell/PlayHarness.h"

namespace {

using engine::Random;
using engine::Vec2;

// Holds French texts only. The English titles expected further down are not in it, so those checks
// also show that English does without the table.
constexpr const char* kTable = R"({
  "pair_sandals": {"fr": "Associe les tongs."},
  "match_color_shirt": {"fr": "Associe les chemises aux shorts de la meme couleur, chacune avec le sien."},
  "find_matching_letters": {"fr": "Trouve les lettres pareilles."}
})";

// The pair of slots 2k and 2k + 1 holds value k + 1: the draws after the game's pick.
std::vector<uint32_t> sideBySide(int pairs) {
    // The leading 0 is the pick's own draw. For two pairs the whole script is 0, then 0 1 for the
    // values 1 and 2, then 0 1 2 3 for the slots, which deals 1 1 2 2.
    std::vector<uint32_t> draws{0};
    for (int k = 0; k < pairs; ++k) draws.push_back(static_cast<uint32_t>(k));
    for (int slot = 0; slot < 2 * pairs; ++slot) draws.push_back(static_cast<uint32_t>(slot));
    return draws;
}

class HomeCardGames : public testing_support::PlayHarness {
protected:
    void SetUp() override {
        PlayHarness::SetUp();
        testing_support::writeFile(assets / "zornilka.j", kTable);
        engine::TextureCache::shared().addVirtual("bt_Speaker.png", engine::Size(90, 90));
        // Game 10's letters run to 26, while games 1 and 2 stay within 1 to 8. Giving each stem
        // the full run means that the numbered names frameOf tries are all registered.
        for (int n = 1; n <= 26; ++n)
            for (const char* stem : {"f", "s", "t", "vesk"}) addFrame(stem + std::to_string(n) + ".png", {120, 150});
        addFrame("card_back.png", {120, 150});
    }

    // The language is changed before the utilities are set up, so they start under the new one.
    // Call this before start, not on a game already showing.
    void speak(const char* code) {
        useLanguage(code);
        Nilka_Utilities::initUtilities();
    }

    // The home play scene with only this game switched on, dealt from the draws that follow the
    // pick's own.
    PairCardGame* start(int number, bool easy, const std::vector<uint32_t>& draws) {
        // With a single game on, the pick has one candidate, and a first draw of 0 lands on it.
        switchOnly(Nilka_GameLayer::profile(), {number});
        store().setBool(Nilka_Settings::kEasyModeKey, easy);
        // Tests win games in a loop, and a row of wins from one round must not carry into the
        // next.
        store().setInt("nbRightQuestionsInRow", 0);
        Random::clearScripts();
        Random::scriptArc4(draws);
        // Cleared before the scene is shown, so the question spoken on entry is the first effect
        // in the record.
        audio().clearRecord();
        show(Nilka_GameLayer::scene());
        std::vector<PairCardGame*> found = findAll<PairCardGame>();
        // Null unless the scene holds exactly one card game.
        return found.size() == 1 ? found.front() : nullptr;
    }

    // Reads in slot order, not in the order of the deal, so the result can be compared directly
    // with a board written out by hand.
    static std::vector<int> values(const PairCardGame* game) {
        std::vector<int> out;
        for (int slot = 0; slot < game->getCardCount(); ++slot) out.push_back(game->cardAt(slot)->getCardNumber());
        return out;
    }

    static std::string normalFrame(FlipCard* card) { return frameOf(card->getNormalImage()); }
    static std::string selectedFrame(FlipCard* card) { return frameOf(card->getSelectedImage()); }
    // A sprite is recognised by trying each known name until one matches. The cast is unchecked,
    // so the image has to be a sprite.
    static std::string frameOf(engine::Node* image) {
        auto* sprite = static_cast<engine::Sprite*>(image);
        for (int n = 1; n <= 26; ++n)
            for (const char* stem : {"f", "s", "t", "vesk"}) {
                const std::string name = stem + std::to_string(n) + ".png";
                if (shows(sprite, name)) return name;
            }
        // "?" is no frame's name, so an unknown picture fails the comparison and shows up in its
        // message.
        return shows(sprite, "card_back.png") ? "card_back.png" : "?";
    }

    void tapCard(PairCardGame* game, int slot) { tapNode(game->cardAt(slot)); }
};

// ---- Deals ----------------------------------------------------------------------------------

struct Deal {
    // Printed with a failure, to tell which deal of the list went wrong.
    const char* what;
    int game;
    bool easy;
    std::vector<uint32_t> draws;  // the pick, the values, the slots
    // The value expected on each slot, slot 0 first; its length is also the number of cards.
    std::vector<int> bySlot;
};

// Draws wrap round the number of values or slots, and one that gives something already taken is
// drawn again. In the younger game 2 the values 0, 8, 1, 2, 3 give 1, 1 again, 2, 3 and 4. The
// slots 7 and 0 then go to value 1, 6 and 1 to value 2, 5 and 2 to value 3, 4 and 3 to value 4,
// which reads 1 2 3 4 4 3 2 1 from slot 0.
TEST_F(HomeCardGames, ScriptedDrawsDealEachValueOnTwoCards) {
    const std::vector<Deal> deals = {
        // Value 4 twice more (3 and 11 both give 4), then slot 5 twice more (5 and 21).
        {"game 1, older", 1, false, {0, 3, 3, 11, 0, 1, 2, 4, 5, 6, 7, 5, 5, 21, 6, 0, 1, 2, 3, 4, 7, 8, 9, 10, 11, 12,
                                     13, 14, 15},
         {1, 1, 2, 2, 3, 4, 4, 3, 5, 5, 6, 6, 7, 7, 8, 8}},
        {"game 2, younger", 2, true, {0, 0, 8, 1, 2, 3, 7, 0, 6, 1, 5, 2, 4, 3}, {1, 2, 3, 4, 4, 3, 2, 1}},
        {"game 2, older", 2, false, {0, 7, 6, 5, 4, 3, 2, 1, 0, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
         {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8}},
        // Letter 26 twice (25 and 51), 13 twice.
        {"game 10, older", 10, false, {0, 25, 51, 0, 12, 12, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,
                                       13, 14, 15},
         {26, 26, 1, 1, 13, 13, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8}},
        {"game 10, younger", 10, true, {0, 20, 21, 22, 23, 0, 1, 2, 3, 4, 5, 6, 7}, {21, 21, 22, 22, 23, 23, 24, 24}},
    };
    for (const Deal& d : deals) {
        SCOPED_TRACE(d.what);
        PairCardGame* game = start(d.game, d.easy, d.draws);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(values(game), d.bySlot);
        // The younger age plays 8 cards and the older 16.
        EXPECT_EQ(game->getPairsNeeded(), d.easy ? 4 : 8);
        // Nothing left over means the deal took the repeats as well as the fitting draws, and
        // stopped after the last slot.
        EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
    }
}

// Checks what must hold for any deal, not for one script. The draws passed in are empty, so even
// the pick comes from the seeded stream.
TEST_F(HomeCardGames, TheOlderFlipFlopAndClothesGamesUseAllEightValuesAndLettersNeverRepeat) {
    for (int number : {1, 2, 10}) {
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE("game " + std::to_string(number) + ", seed " + std::to_string(seed));
            Random::seedArc4(seed);
            PairCardGame* game = start(number, false, {});
            std::map<int, int> cards;
            // A value not met before starts at 0 in the map, so each entry ends up as the number
            // of cards that carry it.
            for (int v : values(game)) ++cards[v];
            EXPECT_EQ(cards.size(), 8u);
            for (const auto& [value, count] : cards) {
                EXPECT_EQ(count, 2) << "value " << value;
                EXPECT_GE(value, 1);
                // In games 1 and 2, eight different values within 1 to 8 can only be the full set.
                // Game 10 takes its eight from 26 letters.
                EXPECT_LE(value, number == 10 ? 26 : 8);
            }
        }
    }
}

// An older board needs 24 choices, 8 values and 16 slots, and after the first of each kind a draw
// of 0 no longer fits. The deal must give up on the stream, say so in the log and still end.
TEST_F(HomeCardGames, AStuckStreamStillDealsAFullBoard) {
    for (int number : {1, 10}) {
        SCOPED_TRACE(number);
        logs().clear();
        PairCardGame* game = start(number, false, std::vector<uint32_t>(40 * DrawAgain::kMostDraws, 0));
        ASSERT_NE(game, nullptr);
        // Values and slots come out in rising order, which is what taking the next free one gives
        // when no draw fits.
        EXPECT_EQ(values(game), (std::vector<int>{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8}));
        EXPECT_TRUE(logs().contains("no fitting draw"));
    }
}

// The dealing order must not decide which card of a colour shows which picture. Slots 0 to 3 come
// first for colours 1 to 4 and show an s frame; slots 4 to 7 hold the second card of each and show
// a t frame.
TEST_F(HomeCardGames, TheShortsOfAColourComeBeforeItsShirtInSlotOrder) {
    // Colour 1 is dealt to slot 7 first, then slot 0; slot 0 still shows the shorts.
    PairCardGame* game = start(2, true, {0, 0, 1, 2, 3, 7, 0, 6, 1, 5, 2, 4, 3});
    const char* normal[] = {"s1.png", "s2.png", "s3.png", "s4.png", "t4.png", "t3.png", "t2.png", "t1.png"};
    // Both cards of a colour share one selected picture, although their normal ones differ.
    const char* selected[] = {"f1.png", "f2.png", "f3.png", "f4.png", "f4.png", "f3.png", "f2.png", "f1.png"};
    for (int slot = 0; slot < 8; ++slot) {
        SCOPED_TRACE(slot);
        FlipCard* card = game->cardAt(slot);
        EXPECT_EQ(normalFrame(card), normal[slot]);
        EXPECT_EQ(selectedFrame(card), selected[slot]);
        EXPECT_EQ(card->getFileName(), normal[slot]);
    }
    // Turned, a card keeps the picture it shows.
    tapCard(game, 7);
    EXPECT_EQ(normalFrame(game->cardAt(7)), "t1.png");
}

// Game 1 lies open, so its normal, selected and face pictures are one and the same. Game 10 starts
// on the card back, and its face is known only from the file name until the card is turned.
TEST_F(HomeCardGames, CardsShowTheirGamesPicturesAndFaces) {
    struct Pictures {
        int game;
        const char* normal;  // of the card with value 1
        const char* selected;
        const char* face;
    };
    for (const Pictures& p : {Pictures{1, "f1.png", "f1.png", "f1.png"},
                              Pictures{10, "card_back.png", "card_back.png", "vesk1.png"}}) {
        SCOPED_TRACE(p.game);
        PairCardGame* game = start(p.game, true, sideBySide(4));
        // With the pairs side by side, slots 0 and 1 both hold value 1.
        for (int slot : {0, 1}) {
            FlipCard* card = game->cardAt(slot);
            EXPECT_NE(dynamic_cast<Nilka_Card*>(card), nullptr);
            EXPECT_EQ(normalFrame(card), p.normal);
            EXPECT_EQ(selectedFrame(card), p.selected);
            EXPECT_EQ(card->getFileName(), p.face);
            EXPECT_TRUE(card->getIsColors());
        }
    }
}

// ---- Grids ----------------------------------------------------------------------------------

struct Grid {
    int game;
    bool easy;
    float scale;
    // Centres of the columns from the left and of the rows from the top.
    std::vector<float> columns, rows;
};

// Slots fill a row of four before starting the next. Slot 5 is in column 1 and row 1, so in the
// younger game 1 it stands at (504, 235).
TEST_F(HomeCardGames, EachAgePlaysItsGameOnTheGridOfTheTable) {
    const std::vector<Grid> grids = {
        {1, true, 1.0f, {364, 504, 644, 784}, {400, 235}},
        {1, false, 0.8f, {364, 504, 644, 784}, {480, 340, 200, 60}},
        {2, true, 1.15f, {305, 477, 649, 821}, {420, 220}},
        {2, false, 0.95f, {365, 500, 635, 770}, {485, 350, 215, 80}},
        {10, true, 1.0f, {339, 499, 659, 819}, {400, 240}},
        {10, false, 0.75f, {384, 510, 636, 762}, {470, 344, 218, 92}},
    };
    for (const Grid& g : grids) {
        SCOPED_TRACE("game " + std::to_string(g.game) + (g.easy ? ", younger" : ", older"));
        PairCardGame* game = start(g.game, g.easy, sideBySide(g.easy ? 4 : 8));
        ASSERT_EQ(game->getCardCount(), static_cast<int>(4 * g.rows.size()));
        for (int slot = 0; slot < game->getCardCount(); ++slot) {
            FlipCard* card = game->cardAt(slot);
            EXPECT_EQ(card->getPosition(), Vec2(g.columns[static_cast<size_t>(slot % 4)],
                                                g.rows[static_cast<size_t>(slot / 4)]))
                << "slot " << slot;
            EXPECT_FLOAT_EQ(card->getScale(), g.scale);
        }
    }
}

// ---- Titles, questions and letters -----------------------------------------------------------

struct Words {
    int game;
    const char* language;
    const char* title;
    const char* question;
};

// French recordings carry the prefix fr_ and English ones have none. The long French title of game
// 2 is there to press on the width limit.
TEST_F(HomeCardGames, TitleAndQuestionByGameAndLanguage) {
    const std::vector<Words> words = {
        {1, "en", "Pair the flip flops.", "qgame1.mp3"},
        {1, "fr", "Associe les tongs.", "fr_qgame1.mp3"},
        {2, "en", "Match same color shirts with shorts.", "qgame2.mp3"},
        {2, "fr", "Associe les chemises aux shorts de la meme couleur, chacune avec le sien.", "fr_qgame2.mp3"},
        {10, "en", "Can you find matching letters?", "qgame10.mp3"},
        {10, "fr", "Trouve les lettres pareilles.", "fr_qgame10.mp3"},
    };
    for (const Words& w : words) {
        SCOPED_TRACE("game " + std::to_string(w.game) + " in " + w.language);
        speak(w.language);
        PairCardGame* game = start(w.game, true, sideBySide(4));
        engine::Label* title = game->getTitleLabel();
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getString(), w.title);
        // The width counts after scaling, so a long title may be shrunk to fit but must not run
        // past 830.
        EXPECT_LE(title->getContentSize().width * title->getScale(), 830);
        EXPECT_EQ(effects(), std::vector<std::string>{w.question});
        tapNode(game->getSpeakerButton());
        // The speaker button plays the same question once more, hence two entries.
        EXPECT_EQ(effects(), (std::vector<std::string>{w.question, w.question}));
    }
}

// French and ge have letter recordings of their own. For jp and ar the plain English file is
// expected, with no prefix.
TEST_F(HomeCardGames, Game10SaysEachLetterInTheLanguagesThatRecordedThem) {
    struct Letter {
        const char* language;
        const char* sound;
    };
    for (const Letter& l : {Letter{"en", "l3.mp3"}, Letter{"fr", "fr_l3.mp3"}, Letter{"jp", "l3.mp3"},
                            Letter{"ge", "ge_l3.mp3"}, Letter{"ar", "l3.mp3"}}) {
        SCOPED_TRACE(l.language);
        speak(l.language);
        // Letter 3 on slots 0 and 1.
        PairCardGame* game = start(10, true, {0, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 6, 7});
        EXPECT_EQ(game->cardAt(0)->getSoundFile(), l.sound);
        audio().clearRecord();
        tapCard(game, 0);
        // The letter sounds before the pop, and a first card brings no praise or wrong sound.
        EXPECT_EQ(effects(), (std::vector<std::string>{l.sound, "pop.mp3"}));
        EXPECT_EQ(game->cardAt(0)->getFileName(), "vesk3.png");
    }
}

// ---- The tap cycle, game by game ----------------------------------------------------------------

TEST_F(HomeCardGames, AWrongPairTurnsBackInGame10AndStaysUpInGames1And2) {
    // Slots 0 and 2 hold values 1 and 2, so the two taps make a wrong pair in each of the three
    // games.
    for (int number : {1, 2, 10}) {
        SCOPED_TRACE(number);
        PairCardGame* game = start(number, true, sideBySide(4));
        const std::string before[] = {normalFrame(game->cardAt(0)), normalFrame(game->cardAt(2))};
        tapCard(game, 0);
        tapCard(game, 2);
        // Input closes at once on the second card, so a third cannot join before the pair is
        // settled.
        EXPECT_FALSE(game->isInputOpen());
        EXPECT_EQ(normalFrame(game->cardAt(2)), number == 10 ? "vesk2.png" : before[1]);
        // Still locked at 0.15 s and free again at 0.2 s, which brackets the moment the pair is
        // released.
        seconds(0.15);
        EXPECT_FALSE(game->cardAt(0)->isEnabled());
        seconds(0.05);
        for (int i : {0, 1}) {
            FlipCard* card = game->cardAt(2 * i);
            EXPECT_TRUE(card->isEnabled());
            EXPECT_FLOAT_EQ(card->getRotation(), 0);
            // No action may still be running, or it could move the card after it has become
            // tappable again.
            EXPECT_EQ(card->numberOfRunningActions(), 0u);
            EXPECT_EQ(normalFrame(card), number == 10 ? "card_back.png" : before[i]);
        }
        // Either way the two can be chosen again.
        tapCard(game, 2);
        EXPECT_TRUE(game->isFirstChosen());
        // The chosen card is disabled, so tapping it twice cannot pair it with itself.
        EXPECT_FALSE(game->cardAt(2)->isEnabled());
    }
}

// Follows a whole game to its successor. A pair sits on slots 2 × pair and 2 × pair + 1, and the
// host may report the end only at the fourth.
TEST_F(HomeCardGames, TheLastPairWinsAndTheNextGameSlidesIn3_5sLater) {
    for (int number : {1, 2, 10}) {
        SCOPED_TRACE(number);
        PairCardGame* game = start(number, true, sideBySide(4));
        GameHost* host = playLayer()->getHost();
        for (int pair = 0; pair < 4; ++pair) {
            tapCard(game, 2 * pair);
            tapCard(game, 2 * pair + 1);
            EXPECT_EQ(host->isFinished(), pair == 3);
            // Gives input time to open again; after the last pair there is nothing left to tap.
            if (pair < 3) seconds(0.25);
        }
        // Three praises and the won game's sparkle; the last pair brings no praise of its own.
        seconds(0.05);
        const std::vector<std::string> sounds = effects();
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "magic.mp3"), 4);
        // The step that reopens input must not be pending once the game is won.
        EXPECT_FALSE(game->isScheduled(&PairCardGame::canPlayAgain));
        // Together with the 0.05 s above this makes 3.4 s, when no slide may be there yet. The
        // next 0.1 s reaches 3.5 s, when it must be.
        seconds(3.35);
        EXPECT_EQ(slide(), nullptr);
        seconds(0.1);
        ASSERT_NE(slide(), nullptr);
        seconds(0.6);
        // The next game is the only one on: the same game anew.
        std::vector<PairCardGame*> next = findAll<PairCardGame>();
        // The won game has to be gone once the slide is over, or two would be found here.
        ASSERT_EQ(next.size(), 1u);
        EXPECT_TRUE(next.front()->isPlaying());
    }
}

}  // namespace
