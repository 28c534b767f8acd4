/*
 * Checks two sequence games, 11 with numbers and 14 with shapes, from scripted random draws
 * through to what is on the screen and when each sound is heard. A test hands the fixture a list
 * of draws, gets the running game back, and then reads its nodes or steps time on by frames, 60 to
 * a second. The layout tests read the game straight after the show, while the page sound and the
 * question are all that has been heard. The timing tests follow the reading of the sequence, in
 * which each element grows, is named and shrinks in turn.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "sets/colouring/Dravo_Game11.h"
#include "sets/colouring/Dravo_Game14.h"
#include "shell/MenuItemSpriteScale.h"
#include "kids/ColouringGamesHarness.h"

namespace {

using engine::Vec2;

const std::vector<Vec2> kAnswerPlaces = {{334, 300}, {576, 300}, {818, 300}};

// A sound and the frame it was first heard in, counted from the game's show.
struct Heard {
    int frame;
    std::string sound;
};

class ColouringSequence : public testing_support::ColouringGamesHarness {
protected:
    // Game 11 from the three numbers (3 to 8) as drawn, the right one's place last.
    Dravo_Game11* showNumbers(const std::vector<uint32_t>& draws) { return showGame<Dravo_Game11>(11, draws); }
    // Game 14 from its tries, each a remainder of 11 (shape − 1).
    Dravo_Game14* showShapes(const std::vector<uint32_t>& draws) { return showGame<Dravo_Game14>(14, draws); }

    // Every sound played during the next n frames, with its frame counted on from `from`.
    std::vector<Heard> listen(int n, int from = 0) {
        // The sounds of one frame are the entries past the size the record had before it, which
        // holds as long as nothing clears the record meanwhile. With `from` = 29 the first frame
        // listened to counts as 30.
        std::vector<Heard> heard;
        for (int f = 1; f <= n; ++f) {
            const size_t before = effects().size();
            frames(1);
            const std::vector<std::string> now = effects();
            for (size_t i = before; i < now.size(); ++i) heard.push_back({from + f, now[i]});
        }
        return heard;
    }

    // A failed ASSERT here or in the helpers below leaves only the helper, and the calling test
    // runs on. The board has to be the game's first child.
    static void expectBoard(Dravo_SequenceGame* game) {
        ASSERT_FALSE(game->getChildren().empty());
        auto* board = dynamic_cast<engine::Sprite*>(game->getChildren().front());
        ASSERT_NE(board, nullptr);
        EXPECT_TRUE(shows(board, "bg-little.png"));
        EXPECT_EQ(board->getPosition(), Vec2(576, 480));
        EXPECT_EQ(board->getZOrder(), 0);
    }

    // The three answers in their places, each picture the value after the prefix and named by it
    // ("s" + n for the shapes).
    void expectAnswers(Dravo_SequenceGame* game, const std::vector<int>& values, const std::string& prefix,
                       size_t right) {
        const std::vector<AnswerItem*> items = itemsOf(game);
        ASSERT_EQ(items.size(), values.size());
        // Picture and name differ in prefix: with "sh" the value 3 is sh3.png but s3.mp3, and with
        // an empty prefix 8 is 8.png and 8.mp3.
        const std::string namePrefix = prefix.empty() ? "" : "s";
        for (size_t i = 0; i < items.size(); ++i) {
            SCOPED_TRACE("answer " + std::to_string(i));
            const std::string n = std::to_string(values[i]);
            EXPECT_TRUE(pictured(items[i], prefix + n + ".png"));
            EXPECT_EQ(items[i]->getPosition(), kAnswerPlaces[i]);
            EXPECT_EQ(items[i]->soundName, namePrefix + n + ".mp3");
            EXPECT_EQ(items[i]->right, i == right);
        }
    }

    struct Mark {
        Vec2 at;
        float size, scale;
        int z;
    };
    // The question mark after the sequence, the title and the question asked on show.
    void expectEnd(Dravo_SequenceGame* game, const Mark& expected, const char* title, const char* question) {
        engine::Label* mark = game->getQuestionMark();
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->getString(), "?");
        EXPECT_EQ(mark->getPosition(), expected.at);
        EXPECT_FLOAT_EQ(mark->getFontSize(), expected.size);
        EXPECT_FLOAT_EQ(mark->getScale(), expected.scale);
        EXPECT_EQ(mark->getZOrder(), expected.z);
        EXPECT_EQ(mark->getColor(), engine::Color3B(0, 0, 0));
        EXPECT_EQ(game->getTitleLabel()->getString(), title);
        // The whole list is compared, so this has to run before time passes: the first element's
        // name joins it about 2.65 s after the show.
        EXPECT_EQ(effects(), (std::vector<std::string>{"page.mp3", question}));
    }
};

struct NumbersRow {
    std::vector<uint32_t> draws;
    std::vector<int> answers;
    size_t right;
    std::vector<std::string> board;
};

TEST_F(ColouringSequence, Game11CountsUpToTheRightNumberOnTheBoardAndNoNumberPassesEight) {
    // A draw d gives the number d % 6 + 3, and the last draw the right place. {3, 5, 1, 2} gives
    // 6, 8 and 4 with place 2, so 4 is right and 1, 2, 3 lead up to it on the board.
    const NumbersRow rows[] = {
        {{0, 5, 2, 0}, {3, 8, 5}, 0, {"0", "1", "2"}},
        {{0, 5, 2, 1}, {3, 8, 5}, 1, {"5", "6", "7"}},
        {{3, 5, 1, 2}, {6, 8, 4}, 2, {"1", "2", "3"}},
        // Repeats are drawn again.
        {{5, 5, 0, 5, 0, 2, 1}, {8, 3, 5}, 1, {"0", "1", "2"}},
        // The largest draws stay within 3 to 8: 2^32 − 1 is 3 more than a multiple of 6.
        {{0xFFFFFFFFu, 0xFFFFFFFEu, 0xFFFFFFFDu, 0xFFFFFFFFu}, {6, 5, 4}, 0, {"3", "4", "5"}},
    };
    for (const NumbersRow& row : rows) {
        SCOPED_TRACE(row.board[0] + " on the board");
        Dravo_Game11* game = showNumbers(row.draws);
        ASSERT_NE(game, nullptr);
        expectBoard(game);

        expectAnswers(game, row.answers, "", row.right);
        for (int n : row.answers) {
            EXPECT_GE(n, 3);
            EXPECT_LE(n, 8);
        }

        const std::vector<engine::Node*>& elements = game->getElements();
        ASSERT_EQ(elements.size(), 3u);
        const Vec2 places[] = {{396, 480}, {516, 480}, {636, 480}};
        for (size_t k = 0; k < elements.size(); ++k) {
            auto* label = dynamic_cast<engine::Label*>(elements[k]);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getString(), row.board[k]);
            EXPECT_EQ(label->getTag(), std::stoi(row.board[k]));
            EXPECT_LE(label->getTag(), 7);
            EXPECT_EQ(label->getPosition(), places[k]);
            EXPECT_EQ(label->getZOrder(), 1);
            EXPECT_FLOAT_EQ(label->getFontSize(), 66);
            EXPECT_EQ(label->getColor(), engine::Color3B(0, 0, 0));
        }
        // The elements stand 120 apart, and the mark takes the next place in the row: 636 + 120 =
        // 756.
        expectEnd(game, {{756, 480}, 66, 1, 0}, "Paint the number that comes next.", "qgame11.mp3");
    }
}

struct ShapesRow {
    const char* what;
    std::vector<uint32_t> draws;
    std::vector<int> shapes;
};

TEST_F(ColouringSequence, Game14ShowsThreeDistinctShapesOfTheFiveFirstSecondThirdFirstSecond) {
    // A draw d stands for shape d % 11 + 1, and only 3, 5, 6, 7 and 9 are kept. In the first row 0
    // gives 1, dropped, 2 gives 3, the next 2 repeats it, 10 gives 11, dropped, then 8 and 4 give
    // 9 and 5.
    const ShapesRow rows[] = {
        // The oval and the pentagon are not of the five; the second heart repeats.
        {"outside the five and a repeat", {0, 2, 2, 10, 8, 4}, {3, 9, 5}},
        {"a repeat and two outside", {6, 6, 1, 4, 3, 5}, {7, 5, 6}},
        {"every shape outside tried", {0, 1, 3, 7, 9, 10, 8, 8, 5, 6}, {9, 6, 7}},
    };
    for (const ShapesRow& row : rows) {
        SCOPED_TRACE(row.what);
        Dravo_Game14* game = showShapes(row.draws);
        ASSERT_NE(game, nullptr);
        expectBoard(game);

        // The next one is always the rightmost.
        expectAnswers(game, row.shapes, "sh", 2);

        const std::vector<engine::Node*>& elements = game->getElements();
        ASSERT_EQ(elements.size(), 5u);
        const Vec2 places[] = {{344, 480}, {432, 480}, {528, 480}, {624, 480}, {720, 480}};
        for (size_t k = 0; k < elements.size(); ++k) {
            // Five elements run through three shapes, so the turn after the last one is index 2.
            // That is why the third answer is the right one.
            const int shape = row.shapes[k % 3];
            auto* sprite = dynamic_cast<engine::Sprite*>(elements[k]);
            ASSERT_NE(sprite, nullptr);
            EXPECT_TRUE(shows(sprite, "sh" + std::to_string(shape) + ".png")) << k;
            EXPECT_EQ(sprite->getTag(), shape);
            EXPECT_EQ(sprite->getPosition(), places[k]);
            EXPECT_FLOAT_EQ(sprite->getScale(), 0.4f);
            EXPECT_EQ(sprite->getZOrder(), 255);
        }
        expectEnd(game, {{808, 480}, 80, 0.6f, 255}, "Paint the shape that comes next.", "qgame14.mp3");
    }
}

struct ReadingRow {
    int game;
    std::vector<uint32_t> draws;
    std::vector<double> grows;  // seconds after the show
    std::vector<std::string> names;
    float rest, grown;
};

TEST_F(ColouringSequence, EachElementGrowsAtItsTimeAndIsNamed0_1sLaterWhileGrownAndTheSpeakerAsksOnlyTheQuestion) {
    // Turns are 0.8 s apart, except that in game 14 the fourth comes 1.6 s after the third, where
    // the shapes start over.
    const ReadingRow rows[] = {
        {11, {0, 5, 2, 1}, {2.55, 3.35, 4.15}, {"5.mp3", "6.mp3", "7.mp3"}, 1, 1.14f},
        {14, {0, 2, 2, 10, 8, 4}, {2.55, 3.35, 4.15, 5.75, 6.55}, {"s3.mp3", "s9.mp3", "s5.mp3", "s3.mp3", "s9.mp3"},
         0.4f, 0.55f},
    };
    for (const ReadingRow& row : rows) {
        SCOPED_TRACE(row.game);
        Dravo_SequenceGame* game = showGame<Dravo_SequenceGame>(row.game, row.draws);
        ASSERT_NE(game, nullptr);
        const std::vector<engine::Node*>& elements = game->getElements();
        ASSERT_EQ(elements.size(), row.grows.size());

        std::vector<int> grewAt(elements.size(), -1), shrunkAt(elements.size(), -1);
        std::vector<Heard> named;
        // Runs 1 s past the last start, enough for the 0.6 s a turn takes: (4.15 + 1) * 60 = 309
        // frames in game 11.
        const int total = static_cast<int>(std::lround((row.grows.back() + 1) * 60));
        for (int f = 1; f <= total; ++f) {
            // One frame at a time, so the scale is read in the same frame as the sound. The nth
            // sound is taken to belong to the nth element; an extra one is kept without indexing
            // past the elements and fails the count after the loop.
            for (const Heard& h : listen(1, f - 1)) {
                named.push_back(h);
                const size_t k = named.size() - 1;
                if (k < elements.size()) {
                    EXPECT_FLOAT_EQ(elements[k]->getScale(), row.grown) << "element " << k << " named";
                }
            }
            for (size_t k = 0; k < elements.size(); ++k) {
                // Shrinking is looked for only once growing has been seen, as the element is at
                // rest to begin with too. The exact comparison needs the shrink to end on the rest
                // value itself.
                if (grewAt[k] < 0 && elements[k]->getScale() > row.rest) grewAt[k] = f;
                if (grewAt[k] >= 0 && shrunkAt[k] < 0 && elements[k]->getScale() == row.rest) shrunkAt[k] = f;
            }
        }
        ASSERT_EQ(named.size(), row.names.size());
        for (size_t k = 0; k < elements.size(); ++k) {
            SCOPED_TRACE("element " + std::to_string(k));
            EXPECT_EQ(named[k].sound, row.names[k]);
            // The margin allows one frame either way. The first element grows at 2.55 * 60 = 153,
            // is named at 159 and is back at rest at 189.
            EXPECT_NEAR(grewAt[k], row.grows[k] * 60, 1.01);
            EXPECT_NEAR(named[k].frame, (row.grows[k] + 0.1) * 60, 1.01);
            // Back at rest 0.4 s after the name and 0.1 s of shrinking.
            EXPECT_NEAR(shrunkAt[k], (row.grows[k] + 0.6) * 60, 1.01);
        }

        audio().clearRecord();
        tapNode(game->getSpeakerButton());
        // Longer than the reading takes to reach its last name, 6.65 s in game 14, so a second
        // reading set off by the speaker would be heard.
        seconds(8);
        EXPECT_EQ(effects(), std::vector<std::string>{game->getQuestion()});
    }
}

TEST_F(ColouringSequence, ARightTapBeforeTheReadingLetsTheWholeSequenceBeRead) {
    Dravo_Game11* game = showNumbers({0, 5, 2, 1});
    ASSERT_NE(game, nullptr);
    seconds(0.45);
    audio().clearRecord();
    tapNode(itemsOf(game)[1]);
    EXPECT_TRUE(playLayer()->getHost()->isFinished());
    // 29 frames since the show.
    const std::vector<Heard> heard = listen(4 * 60, 29);
    std::vector<Heard> named;
    for (const Heard& h : heard)
        if (h.sound == "5.mp3" || h.sound == "6.mp3" || h.sound == "7.mp3" || h.sound == "8.mp3") named.push_back(h);
    // The tapped answer is named 0.4 s after the tap, at frame 51. The reading then keeps the
    // times it has without a tap, its last name at frame 255, within the 269 listened to.
    const std::vector<std::pair<double, std::string>> expected = {
        {0.45 + 0.4, "8.mp3"}, {2.65, "5.mp3"}, {3.45, "6.mp3"}, {4.25, "7.mp3"}};
    ASSERT_EQ(named.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(named[i].sound, expected[i].second);
        EXPECT_NEAR(named[i].frame, expected[i].first * 60, 2.01);
    }
}

TEST_F(ColouringSequence, AWrongAnswerIsNamedAtOnceAndCorrected0_7sLater) {
    struct Case {
        int game;
        std::vector<uint32_t> draws;
        size_t wrong;
        const char* name;
    };
    const Case cases[] = {{11, {0, 5, 2, 1}, 0, "3.mp3"}, {14, {0, 2, 2, 10, 8, 4}, 1, "s9.mp3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        Dravo_SequenceGame* game = showGame<Dravo_SequenceGame>(c.game, c.draws);
        ASSERT_NE(game, nullptr);
        seconds(0.45);
        audio().clearRecord();
        AnswerItem* wrong = itemsOf(game)[c.wrong];
        tapNode(wrong);
        EXPECT_EQ(effects(), std::vector<std::string>{c.name});
        // The two waits close in on 0.7 s: still only the name after 0.65 s, the correction there
        // after 0.75 s.
        seconds(0.65);
        EXPECT_EQ(effects().size(), 1u);
        seconds(0.1);
        ASSERT_EQ(effects().size(), 2u);
        EXPECT_EQ(effects()[1].rfind("wrong_", 0), 0u) << effects()[1];
        EXPECT_TRUE(wrong->isEnabled());
        EXPECT_FALSE(wrong->getFillSprite()->isVisible());
    }
}

TEST_F(ColouringSequence, LeavingTheGameEndsTheReading) {
    Dravo_Game14* game = showShapes({0, 2, 2, 10, 8, 4});
    ASSERT_NE(game, nullptr);
    // Leaves before the first turn at 2.55 s, then listens for 7 s, past the 6.65 s at which the
    // last shape would be named.
    seconds(1);
    tapNode(playLayer()->getBackButton());
    frames(1);
    EXPECT_EQ(runningName(), "Dravo title menu");
    audio().clearRecord();
    seconds(7);
    EXPECT_TRUE(effects().empty());
}

}  // namespace
