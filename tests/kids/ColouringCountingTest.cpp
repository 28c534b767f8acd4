/*
 * Plays the counting game from scripted random draws through question, tap, spoken count and win,
 * and checks pictures, places, sounds and timing. showCounting() turns readable numbers into the
 * draws the game consumes; listen() then runs frame by frame and notes when each sound starts, and
 * numbersOnly() keeps the spoken numbers. Expected times are turned into frames at 60 a second,
 * with small tolerances. Tests clear the audio record before a tap when earlier question sounds
 * would get in the way.
 */
#include <cmath>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "engine/Label.h"
#include "sets/colouring/Dravo_Game10.h"
#include "shell/MenuItemSpriteScale.h"
#include "kids/ColouringGamesHarness.h"

namespace {

using engine::Vec2;

// A sound and the frame it was first heard in, counted from the tap.
struct Heard {
    int frame;
    std::string sound;
};

class ColouringCounting : public testing_support::ColouringGamesHarness {
protected:
    // Numbers drawn for the three items (each from 2 to 8), the right one's place, the kind.
    Dravo_Game10* showCounting(std::vector<uint32_t> numbers, uint32_t right, uint32_t kind) {
        // The order is the order the game draws in: three numbers, the right one's place, the
        // kind, and a picture for kind 0 only. Numbers 2, 7, 8 with right 0 and kind 1 become 0,
        // 5, 6, 0, 1.
        std::vector<uint32_t> draws;
        // The numbers are unsigned, so one below 2 would wrap round to a huge draw.
        for (uint32_t n : numbers) draws.push_back(n - 2);
        draws.push_back(right);
        draws.push_back(kind);
        if (kind == 0) draws.push_back(1);  // the second balloon picture
        return showGame<Dravo_Game10>(10, draws);
    }

    // Every sound played during the next n frames, with its frame.
    std::vector<Heard> listen(int n) {
        std::vector<Heard> heard;
        for (int f = 1; f <= n; ++f) {
            // The size before the frame marks where its new sounds begin; several that start in
            // one frame all get the same number.
            const size_t before = effects().size();
            frames(1);
            const std::vector<std::string> now = effects();
            for (size_t i = before; i < now.size(); ++i) heard.push_back({f, now[i]});
        }
        return heard;
    }

    static std::vector<Heard> numbersOnly(const std::vector<Heard>& heard) {
        // The whole name has to match, so "6.mp3" passes while "qgame10-1.mp3" does not.
        static const std::regex number("[0-9]+\\.mp3");
        std::vector<Heard> out;
        for (const Heard& h : heard)
            if (std::regex_match(h.sound, number)) out.push_back(h);
        return out;
    }
};

TEST_F(ColouringCounting, TheRowOfNObjectsIsCentredOnX576AboveThreeDifferentNumbers) {
    struct Case {
        std::vector<uint32_t> numbers;
        uint32_t right;
        std::vector<float> xs;
    };
    // The number in the right place is also how many objects there are. They stand 100 apart, so n
    // objects start at 576 - 50 * (n - 1): 526 for 2, 376 for 5, 226 for 8.
    const Case cases[] = {
        {{2, 7, 8}, 0, {526, 626}},
        {{3, 4, 5}, 2, {376, 476, 576, 676, 776}},
        {{6, 8, 2}, 1, {226, 326, 426, 526, 626, 726, 826, 926}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xs.size());
        Dravo_Game10* game = showCounting(c.numbers, c.right, 1);
        ASSERT_NE(game, nullptr);
        const std::vector<AnswerItem*> items = itemsOf(game);
        ASSERT_EQ(items.size(), 3u);
        const Vec2 places[] = {{334, 288}, {576, 288}, {818, 288}};
        for (size_t i = 0; i < 3; ++i) {
            const std::string n = std::to_string(c.numbers[i]);
            EXPECT_TRUE(pictured(items[i], n + ".png"));
            EXPECT_EQ(items[i]->soundName, n + ".mp3");
            EXPECT_EQ(items[i]->getPosition(), places[i]);
            EXPECT_EQ(items[i]->right, i == c.right);
        }
        const auto& objects = game->getObjects();
        ASSERT_EQ(objects.size(), c.xs.size());
        for (size_t k = 0; k < objects.size(); ++k) {
            EXPECT_EQ(objects[k]->getPosition(), Vec2(c.xs[k], 456));
            EXPECT_EQ(objects[k]->getZOrder(), 255);
            EXPECT_EQ(objects[k]->getParent(), game);
            EXPECT_TRUE(shows(objects[k].get(), "sock.png"));
        }
        EXPECT_EQ(game->getTitleLabel()->getString(), "How many socks do you see?");
    }
}

TEST_F(ColouringCounting, NumbersDrawnAgainUntilTheyDifferAndBalloonsShareOnePicture) {
    // Each draw plus 2 is a number. 1 gives 3; the next 1 repeats it, so 4 gives 6; then 1 and 4
    // both repeat and 3 gives 5. The 2 makes the third item right, hence five objects; the 0 picks
    // balloons and the last 1 the second picture.
    Dravo_Game10* game = showGame<Dravo_Game10>(10, {1, 1, 4, 1, 4, 3, 2, 0, 1});
    ASSERT_NE(game, nullptr);
    const std::vector<AnswerItem*> items = itemsOf(game);
    EXPECT_TRUE(pictured(items[0], "3.png"));
    EXPECT_TRUE(pictured(items[1], "6.png"));
    EXPECT_TRUE(pictured(items[2], "5.png"));
    ASSERT_EQ(game->getObjects().size(), 5u);
    for (const auto& object : game->getObjects()) EXPECT_TRUE(shows(object.get(), "balloon2.png"));
    EXPECT_EQ(game->getTitleLabel()->getString(), "How many balloons do you see?");
}

TEST_F(ColouringCounting, AfterTheRightTapSixObjectsAreCountedAloudEvery0_7sFrom0_8sAndTheLastWins) {
    Dravo_Game10* game = showCounting({4, 6, 8}, 1, 2);
    ASSERT_NE(game, nullptr);
    PlayLayer* layer = playLayer();
    GameHost* host = layer->getHost();
    seconds(2.1);  // the English question's three parts
    // Drops the question's sounds and the log so far, so what follows counts from the tap.
    audio().clearRecord();
    logs().clear();

    const std::vector<AnswerItem*> items = itemsOf(game);
    tapNode(items[1]);
    // 270 frames, enough to pass the last number, due at 4.3 s or frame 258.
    const std::vector<Heard> heard = listen(4 * 60 + 30);
    const std::vector<Heard> numbers = numbersOnly(heard);
    // The tapped number's name, then the count; frames counted from the frame after the tap.
    const std::vector<std::pair<double, std::string>> expected = {
        {0.4, "6.mp3"}, {0.8, "1.mp3"}, {1.5, "2.mp3"}, {2.2, "3.mp3"},
        {2.9, "4.mp3"}, {3.6, "5.mp3"}, {4.3, "6.mp3"},
    };
    ASSERT_EQ(numbers.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].second);
        EXPECT_EQ(numbers[i].sound, expected[i].second);
        // A number due at 1.5 s belongs to frame 90, so being heard in frames 88 to 90 of listen()
        // passes.
        EXPECT_NEAR(numbers[i].frame + 1, expected[i].first * 60, 1.01);
    }
    EXPECT_EQ(logs().count("START COUNTING ITEMS"), 6u);
    // One fewer than the objects, as nothing follows the sixth.
    EXPECT_EQ(logs().count("RESCHEDULE"), 5u);
    EXPECT_EQ(logs().count("GAME DONE"), 1u);

    // The host's win comes with the sixth number: its "magic.mp3" in the same frame.
    int won = -1;
    // Leaves out any "magic.mp3" of the first second, so that won holds the frame of the later one
    // that goes with the win.
    for (const Heard& h : heard)
        if (h.sound == "magic.mp3" && h.frame > 60) won = h.frame;
    EXPECT_EQ(won, numbers.back().frame);
    EXPECT_TRUE(host->isFinished());
    EXPECT_TRUE(layer->isScheduled(&PlayLayer::nextQuestion));

    // The next game 3.5 s after the win.
    const int sinceWin = 4 * 60 + 30 - won;
    frames(static_cast<int>(std::lround(3.5 * 60)) - sinceWin - 2);
    EXPECT_EQ(slide(), nullptr);
    frames(3);
    EXPECT_NE(slide(), nullptr);
}

TEST_F(ColouringCounting, EachObjectGrowsWhileItsNumberIsSpoken) {
    Dravo_Game10* game = showCounting({2, 3, 4}, 0, 1);
    ASSERT_NE(game, nullptr);
    const auto& objects = game->getObjects();
    ASSERT_EQ(objects.size(), 2u);
    tapNode(itemsOf(game)[0]);
    // The first number is due 0.8 s after the tap, so 0.12 s later its object is fully grown and
    // the second has not started.
    seconds(0.8 + 0.12);
    EXPECT_NEAR(objects[0]->getScale(), 1.2f, 0.001f);
    EXPECT_FLOAT_EQ(objects[1]->getScale(), 1);
    // The second number is due at 1.5 s, which has now passed. Both objects are large for a
    // moment, because the first has not shrunk back yet.
    seconds(0.7);
    EXPECT_FLOAT_EQ(objects[0]->getScale(), 1.2f);
    EXPECT_NEAR(objects[1]->getScale(), 1.2f, 0.001f);
    // At about 2 s the first object is back at its normal size.
    seconds(0.4);
    EXPECT_FLOAT_EQ(objects[0]->getScale(), 1);
}

TEST_F(ColouringCounting, AWrongTapSpeaksTheTappedNumberBringsTheCorrectionAndCountsNothing) {
    Dravo_Game10* game = showCounting({5, 3, 7}, 2, 1);
    ASSERT_NE(game, nullptr);
    seconds(2.1);
    audio().clearRecord();
    logs().clear();
    tapNode(itemsOf(game)[1]);
    // A wrong number is heard at once, while the right one in the test above comes 0.4 s after its
    // tap.
    EXPECT_EQ(effects(), std::vector<std::string>{"3.mp3"});
    // This wait and the next one bracket the correction: silent up to about 0.65 s, heard by about
    // 0.75 s.
    seconds(0.65);
    EXPECT_EQ(effects().size(), 1u);
    seconds(0.1);
    ASSERT_EQ(effects().size(), 2u);
    // Searching from position 0 only makes this a prefix check, so any of the correction sounds
    // will do.
    EXPECT_EQ(effects()[1].rfind("wrong_", 0), 0u) << effects()[1];
    // Long enough for a count to have begun, since after a right tap the first number comes at 0.8
    // s.
    seconds(3);
    EXPECT_FALSE(logs().contains("START COUNTING ITEMS"));
    for (const auto& object : game->getObjects()) EXPECT_FLOAT_EQ(object->getScale(), 1);
    EXPECT_FALSE(playLayer()->getHost()->isFinished());
}

TEST_F(ColouringCounting, TheQuestionIsThreePartsInEnglishAndOneWholeSoundByKindElsewhere) {
    struct Case {
        const char* language;
        uint32_t kind;
        std::vector<Heard> heard;  // frames from the ask
    };
    // The English parts start at 0, 0.7 and 2 s. Elsewhere the file number is the kind plus one,
    // so kind 1 in French gives "fr_qgame10-2.mp3".
    const Case cases[] = {
        {"en", 0, {{0, "qgame10-1.mp3"}, {42, "balloons.mp3"}, {120, "qgame10-3.mp3"}}},
        {"en", 2, {{0, "qgame10-1.mp3"}, {42, "strawberries.mp3"}, {120, "qgame10-3.mp3"}}},
        {"fr", 1, {{0, "fr_qgame10-2.mp3"}}},
        {"ru", 2, {{0, "ru_qgame10-3.mp3"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " kind " + std::to_string(c.kind));
        // The language has to be set before the game is shown, because the question is asked as
        // soon as it appears.
        speak(c.language);
        Dravo_Game10* game = showCounting({2, 3, 4}, 0, c.kind);
        ASSERT_NE(game, nullptr);
        // When shown, then again from the speaker.
        for (int asking = 0; asking < 2; ++asking) {
            if (asking == 1) tapNode(game->getSpeakerButton());
            // The first sound has already started before listen() runs, so it is taken from the
            // end of the record as frame 0. The 150 frames that follow reach past the last part at
            // 120.
            std::vector<Heard> heard = {{0, effects().back()}};
            for (const Heard& h : listen(150)) heard.push_back(h);
            ASSERT_EQ(heard.size(), c.heard.size());
            for (size_t i = 0; i < heard.size(); ++i) {
                EXPECT_EQ(heard[i].sound, c.heard[i].sound);
                EXPECT_NEAR(heard[i].frame, c.heard[i].frame, 2);
            }
        }
    }
}

TEST_F(ColouringCounting, TheObjectsAreLetGoWhenTheGameLeaves) {
    // The reference keeps the game alive after its screen is gone, so the test can see that it
    // emptied its own object list and was not simply destroyed.
    engine::RefPtr<Dravo_Game10> game(showCounting({2, 3, 4}, 1, 1));
    ASSERT_NE(game.get(), nullptr);
    EXPECT_EQ(game->getObjects().size(), 3u);
    tapNode(playLayer()->getBackButton());
    frames(1);
    EXPECT_EQ(runningName(), "Dravo title menu");
    EXPECT_TRUE(game->getObjects().empty());
}

}  // namespace
