/*
 * Plays the Talo memory game under the pair-games harness and checks its deal, its faces and
 * sounds, and what a pair or a mismatch sets off. Where the board matters, play gets a list of raw
 * draws, so the layout is known beforehand; the tests then find cards by value through getTurns
 * and tap them. A tap hands back the sounds it caused, while pictures, stars, logs and pending
 * calls are read afterwards. The store lives on between plays of one test, so the number or colour
 * flag carries over from deal to deal.
 */
#include <string>
#include <vector>

#include "engine/KeyValueStore.h"
#include "engine/Random.h"
#include "shell/AssetNames.h"
#include "shell/DrawAgain.h"
#include "PairGamesHarness.h"

namespace {

using engine::Random;
using engine::Vec2;
using Game = Talo_Game_Memory;
using Strings = std::vector<std::string>;

class PartyMemory : public testing_support::PairGamesHarness {
protected:
    Strings choose(MenuItemSpriteScale* card) { return tapCard(card); }
};

TEST_F(PartyMemory, NumberAndColourCardsAlternateFromPlayToPlayAFreshStoreShowingNumbers) {
    struct Row {
        bool numbers;
        const char* face;   // of value 3
        const char* sound;  // of value 3
    };
    const Row rows[] = {
        {true, "Talo_memory-3.png", "3.mp3"},
        {false, "Talo_mem-3.png", "co3.mp3"},
        {true, "Talo_memory-3.png", "3.mp3"},
        {false, "Talo_mem-3.png", "co3.mp3"},
    };
    // Each play turns the stored flag over and saves the new value, so the order of the rows
    // matters: a fresh store gives numbers, then colours, then numbers again.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.face);
        Game* game = play<Game>(plainDeal(true));
        EXPECT_EQ(game->showsNumbers(), r.numbers);
        EXPECT_EQ(store().getBool("game_memory_type"), r.numbers);
        MenuItemSpriteScale* card = cardsOf(game->getTurns(), 3)[1];
        EXPECT_EQ(pictureOf(card), "memory-back.png");
        EXPECT_EQ(pressedPictureOf(card), "memory-back.png");
        // The flip is heard before the value's name, and the comparison is of the whole list, so
        // an extra sound fails too.
        EXPECT_EQ(choose(card), (Strings{"cardflip.mp3", r.sound}));
        EXPECT_EQ(pictureOf(card), r.face);
        EXPECT_EQ(pressedPictureOf(card), r.face);
    }
}

TEST_F(PartyMemory, SixDifferentValuesEachOnTwoCardsNeverTwiceInOneRow) {
    // Values 9 2 5 1 8 4, repeats drawn again; places (draw % 12) / 2, the halves 4 and 5 drawn
    // again like taken places.
    std::vector<uint32_t> draws = {8, 1, 10, 4, 13, 0, 7, 3};
    // Traced for the first row: 6 gives place 3, 9 and 11 give the halves 4 and 5 and are passed
    // over, 0 gives 0, 8 is passed over, 2 gives 1 and 4 gives 2. The six values are dealt in
    // order, twice over, four to a row.
    for (uint32_t place : {6u, 9u, 11u, 0u, 8u, 2u, 4u, 2u, 17u, 12u, 7u, 0u, 1u, 5u, 6u, 3u})
        draws.push_back(place);
    Game* game = play<Game>(draws);
    EXPECT_EQ(Random::scriptedArc4Remaining(), 0u) << "one draw a try";
    // Row 0: 9 2 5 1 on places 3 0 1 2; row 1: 8 4 9 2 on 1 2 0 3; row 2: 5 1 8 4 on 0 2 3 1.
    EXPECT_EQ(values(game->getTurns()), (std::vector<int>{2, 5, 1, 9, 9, 8, 4, 2, 5, 4, 1, 8}));
    const auto& cards = game->getTurns().cards();
    for (size_t k = 0; k < cards.size(); ++k)
        EXPECT_EQ(cards[k]->getPosition(), Vec2(336 + 160 * static_cast<float>(k % 4), 440 - 165 * static_cast<float>(k / 4)));

    // Without a script the deals vary, so forty of them are held only to the rules that fit any
    // board.
    Random::clearScripts();
    for (int playNo = 0; playNo < 40; ++playNo) {
        SCOPED_TRACE(playNo);
        const std::vector<int> board = values(play<Game>({})->getTurns());
        expectPairsInTwoRows(board);
        for (int v : board) {
            EXPECT_GE(v, 1);
            EXPECT_LE(v, 9);
        }
    }
}

TEST_F(PartyMemory, AStreamThatOnlyGivesTheHalvesFourAndFiveStillDealsTheBoard) {
    // Values 1 to 6, then every place draw halves to 4 or 5: each place gives up after its
    // bounded tries and takes the lowest free one of its row.
    std::vector<uint32_t> draws = {0, 1, 2, 3, 4, 5};
    // The draw 9 halves to 4, which is no place in a row of four, so all twelve cards use up their
    // full kMostDraws tries. Fewer draws in the script would leave the last cards without this
    // forced failure.
    draws.resize(draws.size() + 12 * DrawAgain::kMostDraws, 9);
    logs().clear();
    Game* game = play<Game>(draws);
    EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
    EXPECT_EQ(values(game->getTurns()), (std::vector<int>{1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(logs().count("no fitting draw"), 12u);
}

TEST_F(PartyMemory, ColourNineShowsThePictureOfTenOutsideEnglishAndSaysColourNineInEveryLanguage) {
    struct Row {
        const char* language;
        bool numbers;
        int value;
        const char* face;
        const char* sound;
    };
    const Row rows[] = {
        {"en", false, 9, "Talo_mem-9.png", "co9.mp3"},
        {"fr", false, 9, "Talo_mem-10.png", "fr_co9.mp3"},
        {"fr", false, 8, "Talo_mem-8.png", "fr_co8.mp3"},
        {"fr", true, 9, "Talo_memory-9.png", "fr_9.mp3"},
        {"en", true, 9, "Talo_memory-9.png", "9.mp3"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.language) + " " + r.face);
        speak(r.language);
        // Stores the opposite of the wanted kind, because the play about to start turns the flag
        // over.
        store().setBool("game_memory_type", !r.numbers);
        // Values 9 8 1 2 3 4.
        Game* game = play<Game>({8, 7, 0, 1, 2, 3, 0, 2, 4, 6, 0, 2, 4, 6, 0, 2, 4, 6});
        MenuItemSpriteScale* card = cardsOf(game->getTurns(), r.value)[0];
        EXPECT_EQ(choose(card), (Strings{"cardflip.mp3", r.sound}));
        EXPECT_EQ(pictureOf(card), r.face);
    }
}

TEST_F(PartyMemory, APairGivesOnlyMagicAndSparklesAndAMismatchTheCorrectionAtOnce) {
    Game* game = play<Game>(plainDeal(true));
    const PairTurns& turns = game->getTurns();
    seconds(2);
    choose(cardsOf(turns, 2)[0]);
    EXPECT_EQ(choose(cardsOf(turns, 2)[1]), (Strings{"cardflip.mp3", "2.mp3", "magic.mp3"}));
    EXPECT_EQ(stars().size(), 2u);
    EXPECT_TRUE(look(1)) << "the children do not react to a pair";
    EXPECT_FALSE(pending(&GameOverlay::rightAnswer));
    // Forgets the pair's own sounds, so that the following second shows whether anything comes
    // late.
    audio().clearRecord();
    seconds(1);
    EXPECT_TRUE(effects().empty());

    choose(cardsOf(turns, 3)[0]);
    EXPECT_EQ(choose(cardsOf(turns, 4)[0]), (Strings{"cardflip.mp3", "4.mp3", "correction"}));
    EXPECT_TRUE(look(4));
    // Still the two stars of the pair: the mismatch adds none.
    EXPECT_EQ(stars().size(), 2u);
}

TEST_F(PartyMemory, TheCardPicturesAreTheFilesOfThePlainNamesReadThroughTheTextureCache) {
    // As the app runs: picture files get the set word in front, the texture cache reads names
    // as they stand.
    AssetNames::install();
    store().setString("active_game", "Talo");
    // Registered under the full names only; a lookup that put the set word in front twice would
    // miss them and leave Talo_Talo_ in the log.
    for (const char* file : {"Talo_memory-back.png", "Talo_memory-1.png", "Talo_memory-2.png"})
        engine::TextureCache::shared().addVirtual(file, kCardSize);
    Game* game = play<Game>(plainDeal(true));
    const PairTurns& turns = game->getTurns();
    MenuItemSpriteScale* one = cardsOf(turns, 1)[0];
    MenuItemSpriteScale* two = cardsOf(turns, 2)[0];
    engine::Texture2D* back = engine::TextureCache::shared().textureForKey("Talo_memory-back.png");
    ASSERT_NE(back, nullptr);
    auto textureOf = [](MenuItemSpriteScale* card) {
        return dynamic_cast<engine::Sprite*>(card->getNormalImage())->getTexture();
    };
    // Compares texture pointers, so the card must hold the cached object itself and not merely a
    // picture of the same name.
    EXPECT_EQ(textureOf(one), back) << "laid out under the back of the plain name";
    logs().clear();
    choose(one);
    choose(two);
    EXPECT_EQ(pictureOf(one), "Talo_memory-1.png");
    EXPECT_EQ(pictureOf(two), "Talo_memory-2.png");
    seconds(0.7);
    EXPECT_EQ(textureOf(one), back) << "turned back to the same picture";
    EXPECT_EQ(textureOf(two), back);
    EXPECT_EQ(logs().count("Talo_Talo_"), 0u);
}

TEST_F(PartyMemory, TheQuestionIsAskedHalfASecondAfterTheShowAndAgainByTheSpeaker) {
    // Must be written before the French play asks for its text; the English row expects its own
    // sentence although the file has no English entry.
    testing_support::writeFile(assets / "zortalo.j", R"({"find_matching_cards": {"fr": "Trouve les paires !"}})");
    struct Row {
        const char* language;
        const char* text;
        const char* sound;
    };
    const Row rows[] = {
        {"en", "Can you find the matching cards?", "game18.mp3"},
        {"fr", "Trouve les paires !", "fr_find_cards.mp3"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.language);
        speak(r.language);
        play<Game>(plainDeal(true));
        expectQuestion(r.text, r.sound);
    }
}

}  // namespace
