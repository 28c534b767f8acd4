/*
 * Plays a game about an animal's age on scripted draws and checks the deal, the candles, the
 * sounds and their times. SetUp supplies the pictures, each test scripts a deal and play shows it,
 * and taps followed by listen give the record that expectHeard compares. The number on the right
 * button ties the parts together: it sets how many candles are visible, how long the count lasts
 * and when the song and the next game come.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/party/games/Talo_Game_How_Old.h"
#include "PartyGameHarness.h"

namespace {

using engine::MenuItem;
using engine::Random;
using Game = Talo_Game_How_Old;

// The tests expect the buttons at half this height plus 25, so changing it moves the expected row
// as well.
constexpr engine::Size kButtonSize{150, 120};

class HowOld : public testing_support::NumberGameHarness<Game> {
protected:
    void SetUp() override {
        NumberGameHarness::SetUp();
        pictures({"cake.png"}, engine::Size(300, 200));
        numberedPictures("can", 1, 7, ".png", engine::Size(20, 60));
        numberedPictures("animal", 1, 4, ".png", engine::Size(200, 200));
        numberedPictures("", 1, 9, ".png", kButtonSize);
    }
    static std::vector<int> shownCandles(Game* game) { return visibleIndexes(game->getCandles()); }
};

// Draws: the animal, the right button, the numbers (1 + draw % 9, again until odd and new), the
// candle picture.
struct DealRow {
    const char* name;
    std::vector<uint32_t> draws;
    float width, height;  // the window
    // Counted from 1, one more than the draw.
    int animal;
    // In button order from left to right, while right is an index from 0 into the same row.
    std::vector<int> numbers;
    int right;
    std::vector<int> candles;  // the visible ones
};

TEST_F(HowOld, FourDifferentOddAgesTheRightOnesCandlesCentredOnTheMiddleOneAndTheButtonsInARow) {
    // In the first row the draws 8, 6, 0, 4 give the ages 9, 7, 1, 5, and right button 2 makes the
    // answer 1. An age of n lights n candles around index 4, with (n - 1) / 2 on each side: age 5
    // lights 2 to 6.
    const DealRow rows[] = {
        {"age 1", {0, 2, 8, 6, 0, 4}, 1152, 640, 1, {9, 7, 1, 5}, 2, {4}},
        // 3, 3 again, 2 and 4 even: drawn again.
        {"age 3 after redraws", {1, 0, 2, 2, 1, 3, 0, 8, 6, 3}, 1152, 640, 2, {3, 1, 9, 7}, 0, {3, 4, 5}},
        {"age 5", {2, 3, 0, 2, 6, 4, 6}, 1152, 640, 3, {1, 3, 7, 5}, 3, {2, 3, 4, 5, 6}},
        {"age 7 on a window of odd width", {3, 1, 4, 6, 8, 2, 1}, 1365, 640, 4, {5, 7, 9, 3}, 1, {1, 2, 3, 4, 5, 6, 7}},
        {"age 9", {0, 0, 8, 0, 2, 4, 5}, 1152, 640, 1, {9, 1, 3, 5}, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const DealRow& r : rows) {
        SCOPED_TRACE(r.name);
        setWindow(r.width, r.height);
        // The log lines are read back below, so those of the row before must go first.
        logs().clear();
        Game* game = play<Game>(r.draws);
        // Fails if the game draws less often than scripted, for instance by accepting an even or
        // repeated age.
        EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
        EXPECT_EQ(game->getAnimal(), r.animal);

        const std::vector<MenuItem*> buttons = answers(game).items();
        ASSERT_EQ(buttons.size(), 4u);
        // A half is cut off: the window of 1365 gives 682.5 - 295 = 387.5, so the first button
        // stands at 387. At 1152 it stands at 281.
        const float first = std::floor(r.width / 2 - 295);
        for (size_t i = 0; i < buttons.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(buttons[i]->getTag(), r.numbers[i]);
            EXPECT_EQ(pictureOf(buttons[i]), std::to_string(r.numbers[i]) + ".png");
            EXPECT_EQ(answers(game).isRight(buttons[i]), static_cast<int>(i) == r.right);
            EXPECT_FLOAT_EQ(buttons[i]->getPositionX(), first + 205 * static_cast<float>(i));
            EXPECT_FLOAT_EQ(buttons[i]->getPositionY(), kButtonSize.height / 2 + 25);
        }
        // Each button leaves one log line that starts with CHOICE and its number, in the order of
        // the row.
        std::vector<std::string> choices;
        for (const std::string& line : logs().lines())
            if (line.rfind("CHOICE ", 0) == 0) choices.push_back(line);
        ASSERT_EQ(choices.size(), 4u);
        for (size_t i = 0; i < choices.size(); ++i) EXPECT_EQ(choices[i], "CHOICE " + std::to_string(r.numbers[i]));

        EXPECT_EQ(shownCandles(game), r.candles);
        EXPECT_EQ(static_cast<int>(r.candles.size()), right(game)->getTag());
        // The lit candles are what is counted, left to right.
        const auto& counted = game->getNumbers().getCounted();
        // The sizes must agree before the loop uses the same index on both lists.
        ASSERT_EQ(counted.size(), r.candles.size());
        for (size_t i = 0; i < counted.size(); ++i)
            EXPECT_EQ(counted[i].get(), game->getCandles()[static_cast<size_t>(r.candles[i])]);
        const float candlesFrom = std::floor(r.width / 2 - 125);
        // All candles are checked, hidden ones too: their places do not depend on the age, only
        // their visibility does. On the 1152 by 640 window candle 0 stands at x 451 and y 464, and
        // candle 1 at x 484 and y 480, since the odd ones sit 16 higher. All of them share one
        // picture.
        for (size_t k = 0; k < game->getCandles().size(); ++k) {
            engine::Sprite* candle = game->getCandles()[k];
            EXPECT_FLOAT_EQ(candle->getPositionX(), candlesFrom + 33 * static_cast<float>(k));
            EXPECT_FLOAT_EQ(candle->getPositionY(), r.height / 2 + (k % 2 == 1 ? 160 : 144));
            EXPECT_FLOAT_EQ(candle->getScale(), 0.85f);
            EXPECT_EQ(pictureOf(candle), pictureOf(game->getCandles()[0]));
        }
    }
}

TEST_F(HowOld, WhateverTheStreamTheAgesAreFourOddOnesAndTheCandlesMatchTheAnswer) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        Random::clearScripts();
        Random::seedArc4(seed);
        Game* game = showUnderOverlay(Game::create(), Talo_Game::profile());
        std::set<int> numbers;
        for (MenuItem* item : answers(game).items()) numbers.insert(item->getTag());
        // Stops here if a number is missing, because the range checks below read both ends of the
        // set.
        ASSERT_EQ(numbers.size(), 4u);
        for (int n : numbers) EXPECT_EQ(n % 2, 1);
        EXPECT_GE(*numbers.begin(), 1);
        EXPECT_LE(*numbers.rbegin(), 9);
        const std::vector<int> shown = shownCandles(game);
        ASSERT_EQ(static_cast<int>(shown.size()), right(game)->getTag());
        // Candles spread evenly around the middle one have first and last indexes that add up to
        // twice its index: for age 3 that is 3 + 5 = 8.
        EXPECT_EQ(shown.front() + shown.back(), 2 * Game::kMiddleCandle);
    }
}

TEST_F(HowOld, AStreamThatNeverGivesAnOddAgeStillDealsFourDifferentOnesAndSaysSo) {
    // The first two draws pick animal 1 and the button at index 1. All later ones give an even
    // age, so the game has to fall back on the lowest odd numbers still free.
    std::vector<uint32_t> draws = {0, 1};
    draws.insert(draws.end(), 5000, 1);  // always 2
    Game* game = play<Game>(draws);
    std::vector<int> numbers;
    for (MenuItem* item : answers(game).items()) numbers.push_back(item->getTag());
    EXPECT_EQ(numbers, (std::vector<int>{1, 3, 5, 7}));
    EXPECT_GE(logs().count("Talo_Game_How_Old ages: no fitting draw"), 1u);
}

struct CountRow {
    int age;
    std::vector<uint32_t> draws;
};

TEST_F(HowOld, TheRightTapCountsTheCandlesAloudThenTheSongAndTheNextGameAfterIt) {
    // Both rows deal the ages 1, 3, 5, 7 and differ only in the second draw, the place of the
    // right button: 0 makes the answer 1, and 1 makes it 3.
    const CountRow rows[] = {{1, {0, 0, 0, 2, 4, 6, 0}}, {3, {0, 1, 0, 2, 4, 6, 0}}};
    for (const CountRow& r : rows) {
        SCOPED_TRACE(r.age);
        // The record of next game calls outlives a pass of the loop, so the call of the row before
        // is removed.
        chainCalls.clear();
        Game* game = play<Game>(r.draws);
        listen(1);
        MenuItem* answer = right(game);
        ASSERT_EQ(answer->getTag(), r.age);
        // Listens a tenth of a second past the next game. For age 3 the numbers come at 0.8, 1.6
        // and 2.4, the song at 3.2 and the next game at 9.7; listening ends at 9.8.
        tapAndListen(answer, 0.8 * r.age + 0.8 + 6.6);

        std::vector<Heard> expected = {{"magic.mp3", 0}, {std::to_string(r.age) + "yo.mp3", 0}, {"click.mp3", 0},
                                       {"praise", 0}};
        for (int k = 1; k <= r.age; ++k) expected.push_back({std::to_string(k) + ".mp3", 0.8 * k});
        expected.push_back({"birthdaysong.mp3", 0.8 * (r.age + 1)});
        expected.push_back({"next game", 0.8 * (r.age + 1) + 6.5});
        expectHeard(expected);

        // Stars at the button; no celebration of the overlay's own, the children not jumping.
        EXPECT_EQ(stars().size(), 1u);
        EXPECT_TRUE(stamps().empty());
        EXPECT_TRUE(look(1));
        // Every lit candle is back at its resting size, and the wrong buttons have shrunk away.
        for (const auto& candle : game->getNumbers().getCounted()) EXPECT_FLOAT_EQ(candle->getScale(), 0.85f);
        for (MenuItem* other : wrongItems(answers(game))) EXPECT_FLOAT_EQ(other->getScale(), 0);
    }
}

TEST_F(HowOld, ACandleBouncesAsItsNumberIsSpoken) {
    Game* game = play<Game>({0, 1, 0, 2, 4, 6, 0});
    listen(1);
    // The first number is spoken 0.8 seconds after the tap, so the bounce of the first candle is
    // just starting.
    tapAndListen(right(game), 0.8);
    const auto& candles = game->getNumbers().getCounted();
    ASSERT_EQ(candles.size(), 3u);
    // A frame's step of the bounce either way.
    listen(0.2);
    // The peak is 0.15 above the resting scale of 0.85, reached after 0.2 seconds; the candle
    // needs as long again to come back.
    EXPECT_NEAR(candles[0]->getScale(), 1.0f, 0.02);
    EXPECT_FLOAT_EQ(candles[1]->getScale(), 0.85f);
    listen(0.2);
    EXPECT_NEAR(candles[0]->getScale(), 0.85f, 0.02);
}

TEST_F(HowOld, LeavingDuringTheCountEndsItAndNoSongFollows) {
    Game* game = play<Game>({0, 1, 0, 2, 4, 6, 0});
    listen(1);
    // One second lies between the first number at 0.8 and the second at 1.6, so the count is under
    // way when the scene changes.
    tapAndListen(right(game), 1);
    // Asked before the scene changes, because the plain pointer does not keep the game alive
    // afterwards.
    EXPECT_TRUE(game->getNumbers().isCounting());
    show(engine::Scene::create());
    // An uninterrupted run would reach the next game 9.7 seconds after the tap. With the second
    // already gone, 9 more cover that, so any timer left running would show up in the record.
    listen(9);
    expectHeard({{"magic.mp3", 0}, {"3yo.mp3", 0}, {"click.mp3", 0}, {"praise", 0}, {"1.mp3", 0.8}});
    EXPECT_TRUE(chainCalls.empty());
}

struct WrongRow {
    const char* language;
    const char* voice;
};

TEST_F(HowOld, AWrongTapSpeaksItsNumberAndTheCorrectionFollowsAndTheGameGoesOn) {
    const WrongRow rows[] = {{"en", "5yo.mp3"}, {"fr", "fr_5.mp3"}};
    for (const WrongRow& r : rows) {
        SCOPED_TRACE(r.language);
        speak(r.language);
        // Ages 1, 3, 5, 7; the answer 3.
        Game* game = play<Game>({0, 1, 0, 2, 4, 6, 0});
        listen(1);
        // The correction is due at 0.6 seconds, so one second takes it in.
        tapAndListen(button(game, 5), 1);
        expectHeard({{r.voice, 0}, {"click.mp3", 0}, {"correction", 0.6}});
        EXPECT_FALSE(game->getNumbers().isAnswered());
        // The same wrong button can be tapped again and speaks its number again, which shows that
        // a wrong tap neither locks the game nor starts the count.
        tapAndListen(button(game, 5), 0.1);
        EXPECT_EQ(heard.front().sound, r.voice);
        EXPECT_FALSE(game->getNumbers().isCounting());
    }
}

TEST_F(HowOld, EveryTapAfterTheRightOneDoesNothingOnTheShrinkingButtonsToo) {
    Game* game = play<Game>({0, 1, 0, 2, 4, 6, 0});
    listen(1);
    tapNode(right(game));
    for (double wait : {0.05, 0.3}) {
        listen(wait);
        // Drops the sounds heard so far, so that the record holds only what the taps below cause.
        audio().clearRecord();
        for (MenuItem* item : answers(game).items()) {
            // The wrong buttons are shrinking at this point. One that had already vanished would
            // prove nothing, so the test stops if a button is too small to tap.
            ASSERT_GT(item->getScale(), 0.01f);
            tapNode(item);
        }
        EXPECT_TRUE(effects().empty());
        EXPECT_FALSE(pending(&GameOverlay::wrongAnswer));
    }
    // Only the right tap made stars; the later ones added none.
    EXPECT_EQ(stars().size(), 1u);
}

struct QuestionRow {
    int animal;
    const char* text;
    const char* frenchText;
    const char* englishSound;
    const char* key;
};

TEST_F(HowOld, EachAnimalAsksItsQuestionHalfASecondAfterTheShowAndAgainFromTheSpeaker) {
    // The file holds the French texts only; the English rows expect their texts without an entry
    // in it.
    testing_support::writeFile(assets / "zortalo.j",
                               R"({"how_old_turtle": {"fr": "Quel âge a cette tortue ?"},
                                  "how_old_giraffe": {"fr": "Quel âge a cette girafe ?"},
                                  "how_old_monkey": {"fr": "Quel âge a ce singe ?"},
                                  "how_old_unicorn": {"fr": "Quel âge a cette licorne ?"}})");
    // The English sounds are not numbered like the animals: animal 1 asks with animal3.mp3 and
    // animal 3 with animal1.mp3. The other languages build the file name from the language and the
    // key.
    const QuestionRow rows[] = {
        {1, "How old is this turtle?", "Quel âge a cette tortue ?", "animal3.mp3", "how_old_turtle"},
        {2, "How old is this giraffe?", "Quel âge a cette girafe ?", "animal2.mp3", "how_old_giraffe"},
        {3, "How old is this monkey?", "Quel âge a ce singe ?", "animal1.mp3", "how_old_monkey"},
        {4, "How old is this unicorn?", "Quel âge a cette licorne ?", "animal4.mp3", "how_old_unicorn"},
    };
    for (const char* language : {"en", "fr"}) {
        speak(language);
        const bool english = std::string(language) == "en";
        for (const QuestionRow& r : rows) {
            SCOPED_TRACE(std::string(language) + " " + r.text);
            // Only the draw that picks the animal is scripted, since the question depends on
            // nothing else.
            Game* game = play<Game>({static_cast<uint32_t>(r.animal - 1)});
            EXPECT_EQ(game->getAnimal(), r.animal);
            ASSERT_EQ(questionLabels().size(), 1u);
            EXPECT_EQ(questionLabels()[0]->getString(), english ? r.text : r.frenchText);
            const std::string sound = english ? r.englishSound : std::string("fr_") + r.key + ".mp3";
            listen(0.6);
            expectHeard({{sound, 0.5}});
            // The speaker has to repeat the question at once, without the half second of the first
            // time.
            tapNode(overlay()->getSpeakerButton());
            EXPECT_EQ(effects().back(), sound);
        }
    }
}

}  // namespace
