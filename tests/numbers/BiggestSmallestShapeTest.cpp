/*
 * Plays a game that shows one shape in three sizes and asks for the biggest or the smallest, then
 * checks its layout, question and reaction to taps. The stored flag picks which size is asked for,
 * and scripted random values pick the shape and the slots, so both must be in place before a play
 * starts. A play flips the flag, which lets successive plays alternate. The tests then find the
 * shapes by index, ordered from smallest to biggest, and tap them on a simulated clock.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "sets/numbers/NumbersShapes.h"
#include "sets/numbers/games/Sulo_Game_Touch_Small_Big_Shape.h"
#include "shell/DrawAgain.h"
#include "NumbersGameHarness.h"

namespace {

using engine::MenuItem;
using engine::Random;
using engine::Vec2;
using Game = Sulo_Game_Touch_Small_Big_Shape;

// One frame at sixty a second, used as the tolerance for sound times, since a sound can only start
// on a frame.
constexpr double kFrame = 1.0 / 60;

class BiggestSmallestShape : public testing_support::NumbersGameHarness {
protected:
    void SetUp() override {
        NumbersGameHarness::SetUp();
        addShapePictures(engine::Size(400, 400));
    }
    // A play asking for the biggest shape or the smallest.
    Game* playAsking(bool biggest, const std::vector<uint32_t>& draws) {
        // The flag has to be written first, because creating the game reads it and stores its
        // opposite.
        store().setBool(Game::kKindKey, biggest);
        return play<Game>(draws);
    }
    static std::vector<MenuItem*> shapes(Game* game) { return game->getAnswers().items(); }
    // The slots in the order the game numbers them: the middle, the right, the left.
    static std::vector<Vec2> slotsOf(Game* game) {
        // Neighbouring slots are 290 units apart at the same height, so x alone tells them apart.
        const float W = game->visibleSize().width, H = game->visibleSize().height;
        return {Vec2(W / 2, H / 2), Vec2(W / 2 + 290, H / 2), Vec2(W / 2 - 290, H / 2)};
    }
};

TEST_F(BiggestSmallestShape, OneShapeInThreeSizesInSlotsOfTheirOwnDrawsTheAskedSizeRight) {
    struct Row {
        const char* what;
        bool biggest;
        std::vector<uint32_t> draws;  // the shape, then the slots as drawn
        int shape;
        std::vector<int> slots;  // of the smallest, the middle one and the biggest
    };
    // The first row reads as shape 3, slot 2 for the smallest, slot 2 again for the middle size,
    // which is taken and redrawn as 0, then slot 1 for the biggest. Larger values wrap round: 19
    // gives shape 9 of ten, and 4 gives slot 1 of three.
    const Row rows[] = {
        {"the biggest parallelogram, a taken slot drawn again", true, {3, 2, 2, 0, 1}, 3, {2, 0, 1}},
        {"the smallest diamond", false, {19, 1, 0, 2}, 9, {1, 0, 2}},
        {"the smallest oval, slots in their own order", false, {10, 0, 4, 2}, 0, {0, 1, 2}},
    };
    const float scales[] = {0.25f, 0.45f, 0.7f};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Game* game = playAsking(r.biggest, r.draws);
        // A leftover value would mean the game drew fewer times than the row assumes, and the
        // slots below would match by luck.
        EXPECT_EQ(Random::scriptedArc4Remaining(), 0u) << "one random value per draw";
        EXPECT_EQ(game->asksBiggest(), r.biggest);
        // The flag now holds the other question, ready for the next play.
        EXPECT_EQ(store().getBool(Game::kKindKey), !r.biggest);
        EXPECT_EQ(game->getShape(), r.shape);
        const std::string picture = NumbersShapes::at(r.shape).picture;
        const std::vector<Vec2> slots = slotsOf(game);
        ASSERT_EQ(shapes(game).size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            MenuItem* shape = shapes(game)[i];
            EXPECT_EQ(picturesOf(shape), picture + "/" + picture);
            EXPECT_FLOAT_EQ(shape->getScale(), scales[i]);
            EXPECT_EQ(shape->getPosition(), slots[static_cast<size_t>(r.slots[i])]);
            // Items run from smallest to biggest, so the right one is index 2 or index 0 and index
            // 1 is wrong in both cases.
            EXPECT_EQ(game->getAnswers().isRight(shape), i == (r.biggest ? 2u : 0u));
            ASSERT_NE(shape->getParent(), nullptr);
            // A shape is the only child of its parent, and that parent sits directly on the game.
            EXPECT_EQ(shape->getParent()->getChildren().size(), 1u);
            EXPECT_EQ(shape->getParent()->getParent(), game);
        }
    }
}

TEST_F(BiggestSmallestShape, SizesAndSlotsAreIndependentAndTheMiddleSizeIsNeverRight) {
    // These are all six ways to put three sizes into three slots, so the right size meets each
    // slot twice per question.
    const std::vector<std::vector<uint32_t>> orders = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                                       {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (bool biggest : {true, false}) {
        SCOPED_TRACE(biggest);
        std::set<float> rightAt;
        for (const std::vector<uint32_t>& order : orders) {
            // The leading 4 fixes the shape, leaving the slot order as the one thing that varies.
            std::vector<uint32_t> draws{4};
            draws.insert(draws.end(), order.begin(), order.end());
            Game* game = playAsking(biggest, draws);
            int right = 0;
            for (MenuItem* shape : shapes(game)) {
                if (!game->getAnswers().isRight(shape)) continue;
                ++right;
                EXPECT_FLOAT_EQ(shape->getScale(), biggest ? 0.7f : 0.25f);
                rightAt.insert(shape->getPosition().x);
            }
            EXPECT_EQ(right, 1);
            EXPECT_FALSE(game->getAnswers().isRight(shapes(game)[1]));
        }
        EXPECT_EQ(rightAt.size(), 3u) << "the right size stands in each slot";
    }
}

TEST_F(BiggestSmallestShape, EnglishNamesTheShapeAndTheOtherLanguagesLeaveItToThePictures) {
    struct Row {
        const char* language;
        const char* text;
        std::vector<std::pair<std::string, double>> heard;
    };
    // A fresh store asks for the smallest first, then the biggest; a parallelogram each time.
    const Row rows[] = {
        {"en", "Touch the smallest parallelogram!", {{"game23-2.mp3", 0}, {"shape4.mp3", 1.3}}},
        {"en", "Touch the biggest parallelogram!", {{"game23-1.mp3", 0}, {"shape4.mp3", 1.3}}},
        {"fr", "Touche la plus petite forme.", {{"fr_smallestShape.mp3", 0}}},
        {"fr", "Touche la plus grande forme.", {{"fr_biggestShape.mp3", 0}}},
    };
    // With the flag missing the game asks for the smallest. The rows rely on this and on the flip
    // after each play, so their order matters.
    store().clearAll();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        speak(r.language);
        play<Game>({3, 0, 1, 2});
        const std::vector<engine::Label*> labels = questionLabels();
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0]->getString(), r.text);
        audio().clearRecord();
        const std::vector<Heard> heard = heardOver(3);
        // The loop below indexes both lists together, so a difference in length must stop the test
        // here.
        ASSERT_EQ(heard.size(), r.heard.size());
        EXPECT_NEAR(heard[0].at, 0.5, kFrame + 1e-6);
        for (size_t i = 0; i < heard.size(); ++i) {
            EXPECT_EQ(heard[i].sound, r.heard[i].first);
            // Times are compared with the first sound, so the shape's name is expected 1.3 seconds
            // after it, about 1.8 seconds into the recording.
            EXPECT_NEAR(heard[i].at - heard[0].at, r.heard[i].second, kFrame + 1e-6);
        }
    }
}

TEST_F(BiggestSmallestShape, TheRightShapeWinsAtOnceAndNoTapAfterItDoesAnything) {
    Game* game = playAsking(true, {4, 0, 1, 2});
    // The question starts within these seconds, so clearing the record afterwards leaves the
    // sounds of the tap alone.
    seconds(3);
    MenuItem* biggest = shapes(game)[2];
    audio().clearRecord();
    tapNode(biggest);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"magic.mp3", "praise", "magic.mp3", "click.mp3"}));
    ASSERT_EQ(stars().size(), 1u);
    EXPECT_EQ(stars()[0]->getPosition(), biggest->getPosition());
    EXPECT_TRUE(look(2));
    EXPECT_TRUE(pending(&GameOverlay::finalAnswer));
    EXPECT_TRUE(game->getAnswers().isAnswered());

    audio().clearRecord();
    // The winner is tapped again too: neither it nor the two wrong shapes may add a sound or a
    // second star.
    for (MenuItem* shape : shapes(game)) tapNode(shape);
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(stars().size(), 1u);
    seconds(4.3);
    EXPECT_EQ(chainCalls, std::vector<std::string>{"next 2"});
}

TEST_F(BiggestSmallestShape, AWrongShapeIsCorrectedAtOnceAndAllThreeStay) {
    Game* game = playAsking(false, {4, 0, 1, 2});
    seconds(3);
    // The middle size comes twice, to show that a corrected shape can still be tapped and is
    // corrected again.
    for (size_t wrong : {1u, 2u, 1u}) {
        SCOPED_TRACE(wrong);
        audio().clearRecord();
        tapNode(shapes(game)[wrong]);
        EXPECT_EQ(sounds(), (std::vector<std::string>{"correction", "click.mp3"}));
        EXPECT_TRUE(look(4));
        seconds(0.5);
    }
    for (MenuItem* shape : shapes(game)) EXPECT_TRUE(shape->isEnabled());
    EXPECT_FALSE(game->getAnswers().isAnswered());
    EXPECT_TRUE(stars().empty());
    EXPECT_TRUE(chainCalls.empty());
}

TEST_F(BiggestSmallestShape, AStreamThatNeverFitsStillPlacesEachSizeInItsOwnSlot) {
    logs().clear();
    // With nothing but zeros the smallest takes slot 0 and later draws find it taken. The game
    // must stop drawing after a limit and hand out the free slots in order, 1 and then 2.
    Game* game = playAsking(true, std::vector<uint32_t>(3 * DrawAgain::kMostDraws, 0));
    EXPECT_GT(Random::scriptedArc4Remaining(), 0u) << "the way out, not the end of the script";
    const std::vector<Vec2> slots = slotsOf(game);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(shapes(game)[i]->getPosition(), slots[i]) << i;
    EXPECT_TRUE(logs().contains("Sulo_Game_Touch_Small_Big_Shape slots"));
}

}  // namespace
