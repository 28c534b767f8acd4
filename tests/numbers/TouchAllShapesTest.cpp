/*
 * Plays the game that asks for all shapes of one kind among nine, and checks the table of ten
 * shapes behind it. deal() lists random values in the order the game takes them; the tests then
 * tap shapes, let time run and compare sounds, stars and pending overlay calls. Language and sound
 * record are shared, so a language is chosen before the game starts and the record is emptied
 * before the part whose sounds are compared. The table tests at the end need no game.
 */
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "sets/numbers/NumbersShapes.h"
#include "sets/numbers/games/Sulo_Game_Touch_All_The.h"
#include "shell/DrawAgain.h"
#include "NumbersGameHarness.h"

namespace {

using engine::MenuItem;
using engine::Random;
using engine::Vec2;
using Game = Sulo_Game_Touch_All_The;

class TouchAllShapes : public testing_support::NumbersGameHarness {
protected:
    void SetUp() override {
        NumbersGameHarness::SetUp();
        // At the game's scale of 0.4 these pictures are 120 wide, which fits cells 185 apart
        // without overlap, so a tap meets one shape.
        addShapePictures(engine::Size(300, 300));
    }
    static std::vector<MenuItem*> shapes(Game* game) { return game->getAnswers().items(); }
    static std::vector<MenuItem*> asked(Game* game) {
        std::vector<MenuItem*> out;
        for (MenuItem* shape : shapes(game))
            if (game->getAnswers().isRight(shape)) out.push_back(shape);
        return out;
    }
    // The draws of a play: the asked shape, the other one (as drawn), the count, the cells.
    static std::vector<uint32_t> deal(uint32_t s, const std::vector<uint32_t>& d, uint32_t n,
                                      const std::vector<uint32_t>& cells) {
        // The order must match the game's, with refused tries included where they fall. The count
        // draw starts from two shapes, so 1 means three.
        std::vector<uint32_t> draws{s};
        draws.insert(draws.end(), d.begin(), d.end());
        draws.push_back(n);
        draws.insert(draws.end(), cells.begin(), cells.end());
        return draws;
    }
    // The cells in reading order.
    static std::vector<Vec2> cellsOf(Game* game) {
        const float W = game->visibleSize().width, H = game->visibleSize().height;
        std::vector<Vec2> cells;
        // Index 0 is the upper left cell, 4 the middle one and 8 the lower right. Cell draws use
        // the same numbers, so the order of these loops must stay.
        for (float y : {H / 2 + 150, H / 2 - 35, H / 2 - 220})
            for (float x : {W / 2 - 185, W / 2, W / 2 + 185}) cells.emplace_back(x, y);
        return cells;
    }
};

// Draws wrap to their range. In the first row 4 asks for shape 4; as the other shape 4 and 14,
// which wraps to 4, are refused and 7 is taken; 1 gives 1 + 2 = 3 shapes; the second 8 among the
// cells is dropped. In the second row 10 wraps to shape 0, and the count draw 5 wraps to 0, which
// gives two.
TEST_F(TouchAllShapes, NineShapesOfTwoKindsTheAskedOnesTaggedByTheirNumberEachInItsOwnCell) {
    struct Row {
        const char* what;
        std::vector<uint32_t> draws;
        int s, d, n;
        std::vector<int> cells;
    };
    const Row rows[] = {
        {"stars among circles, the other shape drawn again while it is the asked one",
         deal(4, {4, 14, 7}, 1, {8, 8, 0, 1, 2, 3, 4, 5, 6, 7}),
         4,
         7,
         3,
         {8, 0, 1, 2, 3, 4, 5, 6, 7}},
        {"two ovals among diamonds", deal(10, {9}, 5, {4, 3, 5, 1, 7, 0, 2, 6, 8}), 0, 9, 2,
         {4, 3, 5, 1, 7, 0, 2, 6, 8}},
        {"six rectangles among hearts", deal(1, {2}, 4, {0, 1, 2, 3, 4, 5, 6, 7, 8}), 1, 2, 6,
         {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Game* game = play<Game>(r.draws);
        EXPECT_EQ(Random::scriptedArc4Remaining(), 0u) << "one random value per draw";
        EXPECT_EQ(game->getAsked(), r.s);
        EXPECT_EQ(game->getOther(), r.d);
        EXPECT_EQ(game->getNeeded(), r.n);
        const std::vector<MenuItem*> all = shapes(game);
        ASSERT_EQ(all.size(), 9u);
        const std::vector<Vec2> cells = cellsOf(game);
        for (size_t i = 0; i < all.size(); ++i) {
            SCOPED_TRACE(i);
            // The asked shapes are made first, so the first n items are the right ones and take
            // the first n cells.
            const bool right = static_cast<int>(i) < r.n;
            const int shape = right ? r.s : r.d;
            EXPECT_EQ(game->getAnswers().isRight(all[i]), right);
            EXPECT_EQ(all[i]->getTag(), shape + 1);
            const std::string picture = NumbersShapes::at(shape).picture;
            EXPECT_EQ(picturesOf(all[i]), picture + "/" + picture);
            EXPECT_FLOAT_EQ(all[i]->getScale(), 0.4f);
            EXPECT_EQ(all[i]->getPosition(), cells[static_cast<size_t>(r.cells[i])]);
            ASSERT_NE(all[i]->getParent(), nullptr);
            EXPECT_EQ(all[i]->getParent()->getChildren().size(), 1u);
            EXPECT_EQ(all[i]->getParent()->getParent(), game);
        }
    }
}

// Runs without scripted draws. 150 rounds make a missing value very unlikely: with ten equally
// likely shapes the chance that one stays out is about 10 * 0.9^150, near one in 700,000.
TEST_F(TouchAllShapes, EveryPlayHoldsTwoToSixOfTheAskedShapeAndTheRestOfOneOther) {
    std::set<int> counts, askedShapes;
    for (int round = 0; round < 150; ++round) {
        Game* game = play<Game>({});
        std::set<int> kinds;
        std::set<std::pair<float, float>> places;
        int right = 0;
        for (MenuItem* shape : shapes(game)) {
            kinds.insert(shape->getTag());
            places.emplace(shape->getPosition().x, shape->getPosition().y);
            right += game->getAnswers().isRight(shape) ? 1 : 0;
            EXPECT_EQ(game->getAnswers().isRight(shape), shape->getTag() == game->getAsked() + 1);
        }
        EXPECT_EQ(kinds.size(), 2u);
        EXPECT_EQ(places.size(), 9u);
        EXPECT_EQ(right, game->getNeeded());
        counts.insert(right);
        askedShapes.insert(game->getAsked());
    }
    EXPECT_EQ(counts, (std::set<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(askedShapes.size(), 10u);
}

// The waits bracket the two sounds: the question has come by 0.55 s, the word not yet by 1.45 s
// but by 1.55 s.
TEST_F(TouchAllShapes, EnglishAsksTheShapesFixedTextAndSaysItsWordASecondAfterTheQuestion) {
    play<Game>(deal(4, {7}, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}));
    audio().clearRecord();
    const std::vector<engine::Label*> labels = questionLabels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->getString(), "Touch all the stars!");
    seconds(0.55);
    EXPECT_EQ(effects(), std::vector<std::string>{"game21-part1.mp3"});
    seconds(0.9);
    EXPECT_EQ(effects().size(), 1u);
    seconds(0.1);
    EXPECT_EQ(effects(), (std::vector<std::string>{"game21-part1.mp3", "pshape5.mp3"}));

    // The speaker before the word starts the question over: the word comes once, a second later.
    audio().clearRecord();
    seconds(0.5);
    tapNode(overlay()->getSpeakerButton());
    seconds(0.5);
    // Comes half a second into the first repeat, before its word is due. If that word were still
    // waiting, it would sound as well and the list would hold two.
    tapNode(overlay()->getSpeakerButton());
    seconds(1.05);
    EXPECT_EQ(effects(), (std::vector<std::string>{"click.mp3", "game21-part1.mp3", "click.mp3", "game21-part1.mp3",
                                                   "pshape5.mp3"}));
}

// The pause is shorter than in English: the word is still missing at 1.3 s and there by 1.4 s.
TEST_F(TouchAllShapes, OtherLanguagesBuildTheQuestionFromTwoTextsAndSayTheWordAfterTheirOwnPause) {
    speak("fr");
    struct Row {
        uint32_t s;
        const char* text;
        const char* word;
    };
    // The rectangles' word follows the other nine shapes' names.
    const Row rows[] = {{4, "Touche toutes les etoiles !", "fr_thestars.mp3"},
                        {1, "Touche toutes les rectangles !", "fr_therectangles.mp3"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        play<Game>(deal(r.s, {7}, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}));
        audio().clearRecord();
        const std::vector<engine::Label*> labels = questionLabels();
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0]->getString(), r.text);
        seconds(0.55);
        EXPECT_EQ(effects(), std::vector<std::string>{"fr_touch.mp3"});
        seconds(0.75);
        EXPECT_EQ(effects().size(), 1u);
        seconds(0.1);
        EXPECT_EQ(effects(), (std::vector<std::string>{"fr_touch.mp3", r.word}));
    }
}

TEST_F(TouchAllShapes, EachAskedShapeCountsOnceSpinsAwayAndSaysItsNameTheLastOneOnlyWins) {
    // Three stars among circles.
    Game* game = play<Game>(deal(4, {7}, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8}));
    // By now the question and its word are over and cannot slip into the records compared below.
    seconds(2);
    const std::vector<MenuItem*> stars3 = asked(game);
    ASSERT_EQ(stars3.size(), 3u);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        audio().clearRecord();
        tapNode(stars3[i]);
        EXPECT_EQ(sounds(), (std::vector<std::string>{"magic.mp3", "shape5.mp3", "click.mp3"}));
        EXPECT_EQ(stars().size(), i + 1);
        EXPECT_EQ(stars().back()->getPosition(), stars3[i]->getPosition());
        // The same shape again while it spins: nothing.
        seconds(0.2);
        tapNode(stars3[i]);
        EXPECT_EQ(sounds().size(), 3u);
        // About 0.22 s into an even shrink of 0.45 s: 0.4 * (1 - 0.489) is about 0.204. Had the
        // second tap started the spin over, the scale would be back near 0.4.
        EXPECT_NEAR(stars3[i]->getScale(), 0.4f * (1 - 0.22f / 0.45f), 0.02f);
        // Brings the time since the first tap to about 0.54 s, past the end of the spin: one full
        // turn, shrunk to nothing, and praised.
        seconds(0.32);
        EXPECT_EQ(sounds().back(), "praise");
        EXPECT_FLOAT_EQ(stars3[i]->getScale(), 0);
        EXPECT_FLOAT_EQ(stars3[i]->getRotation(), -360);
        EXPECT_EQ(game->getAnswers().found(), static_cast<int>(i) + 1);
        EXPECT_FALSE(pending(&GameOverlay::finalAnswer));
    }

    audio().clearRecord();
    tapNode(stars3[2]);
    // The won game's "magic.mp3" is the overlay's own; no praise follows.
    EXPECT_EQ(sounds(), (std::vector<std::string>{"magic.mp3", "shape5.mp3", "click.mp3"}));
    // The last find leaves finalAnswer pending in place of rightAnswer, so the win is not followed
    // by ordinary praise.
    EXPECT_TRUE(pending(&GameOverlay::finalAnswer));
    EXPECT_FALSE(pending(&GameOverlay::rightAnswer));
    EXPECT_TRUE(look(2));
    // Won: a circle says nothing, and no praise follows the last find.
    tapNode(firstAnswer(game->getAnswers(), false));
    seconds(0.7);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"magic.mp3", "shape5.mp3", "click.mp3"}));
    EXPECT_FLOAT_EQ(stars3[2]->getScale(), 0);
    EXPECT_EQ(stars().size(), 3u);
    seconds(3.7);
    EXPECT_EQ(chainCalls, std::vector<std::string>{"next 2"});
}

// The same circle is tapped twice to show that a wrong shape is not used up: it stays enabled at
// its size, and the second tap runs the same course as the first.
TEST_F(TouchAllShapes, AWrongShapeSaysItsNameAndIsCorrectedHalfASecondLaterAndStays) {
    struct Row {
        const char* language;
        const char* name;
        const char* correction;
    };
    for (const Row& r : {Row{"en", "shape8.mp3", "wrong_"}, Row{"fr", "fr_st8.mp3", "fr_wrong_"}}) {
        SCOPED_TRACE(r.language);
        speak(r.language);
        Game* game = play<Game>(deal(4, {7}, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}));
        seconds(2);
        MenuItem* circle = firstAnswer(game->getAnswers(), false);
        for (int tap = 0; tap < 2; ++tap) {
            SCOPED_TRACE(tap);
            audio().clearRecord();
            tapNode(circle);
            EXPECT_EQ(effects(), (std::vector<std::string>{"click.mp3", r.name}));
            seconds(0.45);
            EXPECT_EQ(effects().size(), 2u);
            seconds(0.1);
            ASSERT_EQ(effects().size(), 3u);
            // rfind() from position 0 tests how the name starts; the rest of it is left open and
            // printed on failure.
            EXPECT_EQ(effects().back().rfind(r.correction, 0), 0u) << effects().back();
        }
        EXPECT_TRUE(circle->isEnabled());
        EXPECT_FLOAT_EQ(circle->getScale(), 0.4f);
        EXPECT_EQ(game->getAnswers().found(), 0);
        EXPECT_TRUE(stars().empty());
    }
}

// Zeros ask for shape 0, then offer shape 0 as the other one without end, and cell 0 for all nine
// shapes. The game must give up both searches by itself: it ends with shape 1 as the other one and
// the cells in reading order, and logs each. The count draw 0 needs no way out and gives two.
TEST_F(TouchAllShapes, AStreamThatNeverFitsStillDealsAndLogsItsWayOut) {
    logs().clear();
    Game* game = play<Game>(std::vector<uint32_t>(10 * DrawAgain::kMostDraws, 0));
    EXPECT_GT(Random::scriptedArc4Remaining(), 0u) << "the way out, not the end of the script";
    EXPECT_EQ(game->getAsked(), 0);
    EXPECT_EQ(game->getOther(), 1);
    EXPECT_EQ(game->getNeeded(), 2);
    const std::vector<Vec2> cells = cellsOf(game);
    for (size_t i = 0; i < 9; ++i) EXPECT_EQ(shapes(game)[i]->getPosition(), cells[i]) << i;
    EXPECT_TRUE(logs().contains("Sulo_Game_Touch_All_The other shape"));
    EXPECT_TRUE(logs().contains("Sulo_Game_Touch_All_The cells"));
}

// The shapes table that the shape games index, 0 to 9 or numbered 1 to 10.
class NumbersShapesTable : public testing_support::NumbersGameHarness {};

// Rows count from 0, file names from 1. The c after the number in a picture's name matters:
// without it the check for shape1 would also accept shape10.
TEST_F(NumbersShapesTable, EveryRowNamesItsFilesByItsNumberAndItsWord) {
    std::set<std::string> pictures, words;
    for (int i = 0; i < NumbersShapes::kCount; ++i) {
        SCOPED_TRACE(i);
        const NumbersShape& shape = NumbersShapes::at(i);
        const std::string n = std::to_string(i + 1);
        // Addresses are compared, so both ways of access must lead to the same row and not to an
        // equal copy.
        EXPECT_EQ(&NumbersShapes::numbered(i + 1), &shape);
        EXPECT_EQ(std::string(shape.picture).rfind("shape" + n + "c", 0), 0u) << shape.picture;
        EXPECT_EQ(std::string(shape.word), std::string(shape.name) + "s");
        EXPECT_EQ(std::string(shape.key), std::string("the_") + shape.word);
        EXPECT_EQ(std::string(shape.wordSound), "pshape" + n + ".mp3");
        EXPECT_EQ(std::string(shape.otherWordSound), std::string("the") + shape.word + ".mp3");
        EXPECT_EQ(std::string(shape.nameSound), "shape" + n + ".mp3");
        EXPECT_EQ(std::string(shape.otherNameSound), "st" + n + ".mp3");
        pictures.insert(shape.picture);
        words.insert(shape.word);
    }
    EXPECT_EQ(pictures.size(), 10u);
    EXPECT_EQ(words.size(), 10u);
    EXPECT_STREQ(NumbersShapes::at(1).otherWordSound, "therectangles.mp3");
}

TEST_F(NumbersShapesTable, AnIndexOutsideTheTableIsLoggedAndGivesTheFirstShape) {
    for (int index : {-1, 10, 1000}) {
        SCOPED_TRACE(index);
        logs().clear();
        EXPECT_EQ(&NumbersShapes::at(index), &NumbersShapes::at(0));
        EXPECT_EQ(logs().count("NumbersShapes"), 1u);
    }
    logs().clear();
    // Number 0 is index -1 and gets logged, number 10 is index 9, the last row, and does not;
    // hence one entry for both calls.
    EXPECT_EQ(&NumbersShapes::numbered(0), &NumbersShapes::at(0));
    EXPECT_EQ(&NumbersShapes::numbered(10), &NumbersShapes::at(9));
    EXPECT_EQ(logs().count("NumbersShapes"), 1u);
}

// Index 6 is number 7. English names both files by that number; elsewhere the word's file is named
// by the word, as in thesquares, and the name's file by the number, as in st7.
TEST_F(NumbersShapesTable, WordsAndNamesAreSaidPlainInEnglishAndUnderThePrefixElsewhere) {
    audio().clearRecord();
    NumbersShapes::sayWord(6);
    NumbersShapes::sayName(6);
    speak("fr");
    NumbersShapes::sayWord(6);
    NumbersShapes::sayName(6);
    EXPECT_EQ(effects(), (std::vector<std::string>{"pshape7.mp3", "shape7.mp3", "fr_thesquares.mp3", "fr_st7.mp3"}));
}

}  // namespace
