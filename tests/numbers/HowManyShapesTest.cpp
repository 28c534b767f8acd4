/*
 * Checks a counting game with nine shapes of two kinds in a grid and three number buttons below. A
 * helper lays the draws out in the order the game reads them, so a test can fix the shapes, the
 * count, the cells and the buttons and compare the whole screen. After the right number the game
 * counts the asked shapes aloud on a timer, and the tests step through this frame by frame, noting
 * when each sound comes and which shape grows. Others cover a wrong number, leaving in the middle
 * of the count, the spoken question by language and a stream of draws that never fits.
 */
#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "sets/numbers/NumbersShapes.h"
#include "sets/numbers/games/Sulo_Game_How_Many_See.h"
#include "shell/DrawAgain.h"
#include "NumbersGameHarness.h"

namespace {

using engine::MenuItem;
using engine::Random;
using engine::Vec2;
using Game = Sulo_Game_How_Many_See;

// The length of one step of the harness; times noted frame by frame can be off by about this much,
// so the tolerances are multiples of it.
constexpr double kFrame = 1.0 / 60;

class HowManyShapes : public testing_support::NumbersGameHarness {
protected:
    void SetUp() override {
        NumbersGameHarness::SetUp();
        addShapePictures(engine::Size(400, 400));
        for (int n = 1; n <= 9; ++n)
            engine::TextureCache::shared().addVirtual(std::to_string(n) + ".png", engine::Size(120, 120));
    }
    static std::vector<MenuItem*> buttons(Game* game) { return game->getAnswers().items(); }
    // The draws of a play: the asked shape, the other (as drawn), the count, the two wrong
    // numbers (as drawn), the cells, the button slots.
    static std::vector<uint32_t> deal(uint32_t s, const std::vector<uint32_t>& d, uint32_t k,
                                      const std::vector<uint32_t>& wrong, const std::vector<uint32_t>& cells,
                                      const std::vector<uint32_t>& slots) {
        // The lists may be longer than what is kept, because a rejected draw stays in the script
        // and is followed by its replacement.
        std::vector<uint32_t> draws{s};
        draws.insert(draws.end(), d.begin(), d.end());
        draws.push_back(k);
        for (const std::vector<uint32_t>* part : {&wrong, &cells, &slots})
            draws.insert(draws.end(), part->begin(), part->end());
        return draws;
    }
    // Nine different cells, so none of them has to be drawn again.
    static std::vector<uint32_t> inOrder() { return {0, 1, 2, 3, 4, 5, 6, 7, 8}; }
};

TEST_F(HowManyShapes, NineShapesOfTwoKindsInTheirCellsAndThreeNumberButtonsInTheirSlots) {
    struct Row {
        const char* what;
        std::vector<uint32_t> draws;
        // A shape and a wrong number are their draw plus one, the count is its draw plus two:
        // draws 4, 7 and 1 mean shape 5, shape 8 and three of them.
        int s, d, k, a, b;
        std::vector<int> cells;
        std::vector<int> slots;  // of K, A and B
    };
    // In the first row the wrong numbers come from 2, 0, 0, 2, 8. The 2 means 3, which is the
    // right answer, and 0 gives 1; then 1 is a repeat, 3 is refused again, and 8 gives 9. The
    // second row's shape draw of 10 wraps round to shape 1.
    const Row rows[] = {
        {"three stars among circles, every draw once drawn again",
         deal(4, {4, 7}, 1, {2, 0, 0, 2, 8}, {8, 8, 0, 1, 2, 3, 4, 5, 6, 7}, {2, 2, 0, 1}), 5, 8, 3, 1, 9,
         {8, 0, 1, 2, 3, 4, 5, 6, 7}, {2, 0, 1}},
        {"seven ovals among diamonds, a wrong number above seven", deal(10, {9}, 5, {7, 8}, inOrder(), {0, 1, 2}), 1,
         10, 7, 8, 9, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {0, 1, 2}},
        {"two rectangles among hearts", deal(1, {2}, 0, {0, 2}, {4, 3, 5, 1, 7, 0, 2, 6, 8}, {1, 2, 0}), 2, 3, 2, 1, 3,
         {4, 3, 5, 1, 7, 0, 2, 6, 8}, {1, 2, 0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Game* game = playBuilt<Game>(r.draws);
        EXPECT_EQ(Random::scriptedArc4Remaining(), 0u) << "one random value per draw";
        EXPECT_EQ(game->getAsked(), r.s);
        EXPECT_EQ(game->getOther(), r.d);
        EXPECT_EQ(game->getCount(), r.k);

        const float W = game->visibleSize().width, H = game->visibleSize().height;
        std::vector<Vec2> cells;
        // Top row first and left to right, so the index is the reading order: cell 5 is the right
        // end of the middle row, at (W/2 + 153, H/2 + 45).
        for (float y : {H / 2 + 165, H / 2 + 45, H / 2 - 75})
            for (float x : {W / 2 - 147, W / 2 + 3, W / 2 + 153}) cells.emplace_back(x, y);
        EXPECT_EQ(game->getCells(), cells);
        const std::vector<engine::Sprite*>& shapes = game->getShapes();
        ASSERT_EQ(shapes.size(), 9u);
        for (size_t i = 0; i < shapes.size(); ++i) {
            SCOPED_TRACE(i);
            // The asked shapes are placed first, so the first k sprites show them and the rest
            // show the other kind.
            const int shape = static_cast<int>(i) < r.k ? r.s : r.d;
            EXPECT_EQ(shapes[i]->getTag(), shape);
            EXPECT_EQ(textureOf(shapes[i]), NumbersShapes::numbered(shape).picture);
            EXPECT_FLOAT_EQ(shapes[i]->getScale(), 0.29f);
            EXPECT_EQ(shapes[i]->getPosition(), cells[static_cast<size_t>(r.cells[i])]);
            EXPECT_EQ(shapes[i]->getParent(), game);
            EXPECT_EQ(shapes[i]->getZOrder(), 0);
        }

        const Vec2 slots[] = {Vec2(W / 2 - 225, 100), Vec2(W / 2, 100), Vec2(W / 2 + 225, 100)};
        const int numbers[] = {r.k, r.a, r.b};
        ASSERT_EQ(buttons(game).size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            MenuItem* button = buttons(game)[i];
            const std::string picture = std::to_string(numbers[i]) + ".png";
            EXPECT_EQ(picturesOf(button), picture + "/" + picture);
            EXPECT_EQ(button->getTag(), numbers[i]);
            // The right number is the first button made, whatever slot it stands in.
            EXPECT_EQ(game->getAnswers().isRight(button), i == 0);
            EXPECT_EQ(button->getPosition(), slots[r.slots[i]]);
            ASSERT_NE(button->getParent(), nullptr);
            EXPECT_EQ(button->getParent()->getChildren().size(), 1u);
            EXPECT_EQ(button->getParent()->getParent(), game);
        }
    }
}

TEST_F(HowManyShapes, EveryPlayHoldsTwoToSevenOfTheAskedShapeAndThreeDifferentNumbers) {
    std::set<int> counts, wrongNumbers;
    // Random plays, many enough that each count and each wrong number is practically certain to
    // appear for the set comparisons at the end.
    for (int round = 0; round < 200; ++round) {
        Game* game = playBuilt<Game>({});
        std::set<int> kinds;
        int asked = 0;
        for (engine::Sprite* shape : game->getShapes()) {
            kinds.insert(shape->getTag());
            asked += shape->getTag() == game->getAsked() ? 1 : 0;
        }
        // Exactly two kinds also proves that the other shape differs from the asked one.
        EXPECT_EQ(kinds, (std::set<int>{game->getAsked(), game->getOther()}));
        EXPECT_EQ(asked, game->getCount());
        counts.insert(asked);
        std::set<int> numbers;
        for (MenuItem* button : buttons(game)) {
            numbers.insert(button->getTag());
            if (!game->getAnswers().isRight(button)) wrongNumbers.insert(button->getTag());
        }
        EXPECT_EQ(numbers.size(), 3u);
        EXPECT_EQ(buttons(game)[0]->getTag(), game->getCount());
    }
    // The count stops short of 1 and of 8 or 9, so both kinds are always there more than once.
    EXPECT_EQ(counts, (std::set<int>{2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(wrongNumbers, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(HowManyShapes, TheRightNumberCountsTheAskedShapesInReadingOrderAndEndsOneTickAfterTheLast) {
    struct Row {
        const char* what;
        uint32_t k;
        std::vector<uint32_t> cells;
        // With the cells 8, 7, 6 the third sprite stands first in reading order, so the count goes
        // 2, 1, 0. With 4, 0, 8 the second one comes first: 1, 0, 2.
        std::vector<size_t> countedOrder;  // the asked shapes by placing, in the order counted
    };
    const Row rows[] = {
        {"three placed from the last cell backwards", 1, {8, 7, 6, 5, 4, 3, 2, 1, 0}, {2, 1, 0}},
        {"three placed across the grid", 1, {4, 0, 8, 1, 2, 3, 5, 6, 7}, {1, 0, 2}},
        {"seven, the others on cells 0 and 5", 5, {1, 2, 3, 4, 6, 7, 8, 0, 5}, {0, 1, 2, 3, 4, 5, 6}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Stars among circles; the right number in the middle slot.
        Game* game = playBuilt<Game>(deal(4, {7}, r.k, {8, 7}, r.cells, {1, 0, 2}));
        const int k = game->getCount();
        // Long enough for the spoken question to be over, so its parts do not mix with the count.
        seconds(3);
        MenuItem* right = firstAnswer(game->getAnswers(), true);
        MenuItem* wrong = firstAnswer(game->getAnswers(), false);
        audio().clearRecord();
        tapNode(right);
        const std::string said = std::to_string(k) + ".mp3";
        // The tapped number is spoken at once; the count from 1 begins later and is collected
        // separately below.
        EXPECT_EQ(sounds(), (std::vector<std::string>{"click.mp3", "magic.mp3", said}));
        ASSERT_EQ(stars().size(), 1u);
        EXPECT_EQ(stars()[0]->getPosition(), right->getPosition());

        std::vector<Heard> heard;
        std::vector<size_t> pulsed;
        bool ended = false;
        double endedAt = 0;
        const double tapped = kFrame;  // the tap's own frame after the release
        // Runs 0.6 seconds past the expected end: for three shapes the end is due at 0.8 * 4 = 3.2
        // seconds and the loop goes on to 3.8.
        for (int frame = 1; frame <= static_cast<int>((0.8 * (k + 1) + 0.6) * 60); ++frame) {
            const size_t seen = effects().size();
            frames(1);
            const double at = tapped + frame * kFrame;
            const std::vector<std::string> now = sounds();
            for (size_t i = seen; i < now.size(); ++i) heard.push_back({now[i], at});
            // A shape is noted the first time it is seen larger than its resting scale, so the
            // list gives the order of the pulses. The small margin keeps rounding from looking
            // like growth.
            for (size_t i = 0; i < game->getShapes().size(); ++i)
                if (game->getShapes()[i]->getScale() > 0.29f + 1e-4f &&
                    std::find(pulsed.begin(), pulsed.end(), i) == pulsed.end())
                    pulsed.push_back(i);
            if (!ended && pending(&GameOverlay::finalAnswer)) {
                ended = true;
                endedAt = at;
            }
            // Taps during the count do nothing.
            if (frame == 60) {
                // Frame 60 is about one second after the tap, between the counts at 0.8 and 1.6,
                // so no sound of the count itself can change the number compared here.
                const size_t before = effects().size();
                tapNode(wrong);
                tapNode(right);
                // The two taps run frames of their own; the counter moves on with them, or the
                // later times would come out too early.
                frame += 4;
                EXPECT_EQ(effects().size(), before);
            }
        }
        std::vector<std::string> counted;
        // Praise does not belong to the count and is left out before the order is compared.
        for (const Heard& h : heard)
            if (h.sound != "praise") counted.push_back(h.sound);
        std::vector<std::string> expected;
        for (int n = 1; n <= k; ++n) expected.push_back(std::to_string(n) + ".mp3");
        expected.push_back("magic.mp3");
        EXPECT_EQ(counted, expected);
        // One every 0.8 s, the first 0.8 s after the tap.
        for (const Heard& h : heard) {
            // Picks out the number sounds; the cast is needed because isdigit is undefined for
            // negative char values.
            if (std::isdigit(static_cast<unsigned char>(h.sound[0]))) {
                // The leading digits give the number, so 2.mp3 is expected at 1.6 seconds.
                EXPECT_NEAR(h.at, 0.8 * std::stoi(h.sound), 2 * kFrame) << h.sound;
            }
        }
        EXPECT_EQ(pulsed, r.countedOrder);
        EXPECT_EQ(game->getCounted(), k);
        ASSERT_TRUE(ended);
        EXPECT_NEAR(endedAt, 0.8 * (k + 1), 2 * kFrame);
        // Sparkles in the middle at the end.
        ASSERT_EQ(stars().size(), 2u);
        EXPECT_EQ(stars()[1]->getPosition(), Vec2(game->visibleSize().width / 2, game->visibleSize().height / 2));
        // Each pulse has to end at the resting scale, the last one included.
        for (engine::Sprite* shape : game->getShapes()) EXPECT_FLOAT_EQ(shape->getScale(), 0.29f);
    }
}

TEST_F(HowManyShapes, LeavingDuringTheCountEndsItWithTheGame) {
    Game* game = playBuilt<Game>(deal(4, {7}, 1, {8, 7}, inOrder(), {1, 0, 2}));
    seconds(3);
    tapNode(firstAnswer(game->getAnswers(), true));
    seconds(1);
    // One second after the tap just the count at 0.8 has passed, so the game is left with two
    // shapes still to come.
    ASSERT_EQ(game->getCounted(), 1);
    audio().clearRecord();
    show(engine::Scene::create());
    // The count would have ended 3.2 seconds after the tap, so five seconds are enough for a
    // leftover timer to show itself.
    seconds(5);
    EXPECT_TRUE(effects().empty());
    EXPECT_TRUE(chainCalls.empty());
}

TEST_F(HowManyShapes, AWrongNumberIsSpokenAndCorrectedHalfASecondLaterAndTheChildTapsAgain) {
    Game* game = playBuilt<Game>(deal(4, {7}, 1, {8, 7}, inOrder(), {1, 0, 2}));
    seconds(3);
    // The first wrong number was drawn as 8, which means 9.
    MenuItem* nine = buttons(game)[1];
    ASSERT_EQ(nine->getTag(), 9);
    for (int tap = 0; tap < 2; ++tap) {
        SCOPED_TRACE(tap);
        audio().clearRecord();
        tapNode(nine);
        EXPECT_EQ(sounds(), (std::vector<std::string>{"click.mp3", "9.mp3"}));
        seconds(0.45);
        // Still just the click and the number at 0.45 seconds; the correction waits until the
        // number has been spoken.
        EXPECT_EQ(sounds().size(), 2u);
        seconds(0.1);
        EXPECT_EQ(sounds(), (std::vector<std::string>{"click.mp3", "9.mp3", "correction"}));
    }
    EXPECT_TRUE(stars().empty());
    EXPECT_FALSE(game->getAnswers().isAnswered());
    seconds(2);
    // No count may start after a wrong number, and two seconds would have been enough for two
    // steps of it.
    EXPECT_EQ(game->getCounted(), 0);
}

TEST_F(HowManyShapes, TheQuestionNamesTheShapeByLanguage) {
    struct Row {
        const char* language;
        uint32_t s;
        const char* text;
        // The sounds with their delay in seconds after the first one, not after the start of the
        // game.
        std::vector<std::pair<std::string, double>> heard;
    };
    // In English the shape's name sits between two parts of the sentence, while the French
    // question ends with it. For the language xx just the opening part is heard.
    const Row rows[] = {
        {"en", 4, "How many stars do you see?",
         {{"game22-part1.mp3", 0}, {"pshape5.mp3", 0.9}, {"game22-part3.mp3", 1.9}}},
        {"fr", 4, "Combien de les etoiles vois-tu ?", {{"fr_count_all.mp3", 0}, {"fr_thestars.mp3", 0.93}}},
        // The rectangles' other-language name follows the other nine.
        {"tc", 1, "", {{"tc_count_all.mp3", 0}, {"tc_therectangles.mp3", 1.07}}},
        {"xx", 4, "", {{"xx_count_all.mp3", 0}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.language);
        speak(r.language);
        playBuilt<Game>(deal(r.s, {7}, 1, {8, 7}, inOrder(), {1, 0, 2}));
        const std::vector<engine::Label*> labels = questionLabels();
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0]->getString(), r.text);
        audio().clearRecord();
        const std::vector<Heard> heard = heardOver(3);
        ASSERT_EQ(heard.size(), r.heard.size());
        for (size_t i = 0; i < heard.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(heard[i].sound, r.heard[i].first);
            // Times are compared as gaps from the first sound, so a shift of the start is reported
            // once, by the check after the loop.
            EXPECT_NEAR(heard[i].at - heard[0].at, r.heard[i].second, kFrame + 1e-6);
        }
        EXPECT_NEAR(heard[0].at, 0.5, kFrame + 1e-6);
    }
}

TEST_F(HowManyShapes, AStreamThatNeverFitsStillDealsAndLogsItsWayOut) {
    logs().clear();
    // A play settles 17 values: two shapes, the count, two wrong numbers, nine cells and three
    // buttons. Even with kMostDraws draws for each of them, 20 times that many zeros last.
    Game* game = playBuilt<Game>(std::vector<uint32_t>(20 * DrawAgain::kMostDraws, 0));
    EXPECT_GT(Random::scriptedArc4Remaining(), 0u) << "the way out, not the end of the script";
    EXPECT_EQ(game->getAsked(), 1);
    // Zero means shape 1 again, which is taken, so the next shape is used.
    EXPECT_EQ(game->getOther(), 2);
    EXPECT_EQ(game->getCount(), 2);
    std::set<int> numbers;
    for (MenuItem* button : buttons(game)) numbers.insert(button->getTag());
    // The count is 2 and the first wrong number 1, so 3 is the lowest number left for the second.
    EXPECT_EQ(numbers, (std::set<int>{1, 2, 3}));
    std::set<std::pair<float, float>> places;
    for (engine::Sprite* shape : game->getShapes()) places.emplace(shape->getPosition().x, shape->getPosition().y);
    // Nine different places: no two shapes may share a cell even when the draws keep naming the
    // first one.
    EXPECT_EQ(places.size(), 9u);
    // The first wrong number fits at once (1); the second never does.
    for (const char* loop : {"Sulo_Game_How_Many_See other shape", "Sulo_Game_How_Many_See second wrong number", "Sulo_Game_How_Many_See cells",
                             "Sulo_Game_How_Many_See buttons"})
        EXPECT_TRUE(logs().contains(loop)) << loop;
}

}  // namespace
