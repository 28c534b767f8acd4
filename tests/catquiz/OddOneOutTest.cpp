/*
 * Checks the questions that ask for the shape that is different, biggest or smallest: the grid and
 * sizes, the draws behind them, the spoken question, and what taps do. It borrows the pictures,
 * texts and showType of the named-pick tests but reads the question through its own cast, since
 * the class is another one. Unlike those questions, these speak in one part, answer a wrong tap at
 * once and leave the praise and the fading to the base.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "NamedPickHarness.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "sets/catquiz/Pemb_OddOneOutQuestion.h"

namespace {

using engine::Random;
using engine::Vec2;

class OddOneOut : public testing_support::NamedPickHarness {
protected:
    Pemb_OddOneOutQuestion* shapes() const { return dynamic_cast<Pemb_OddOneOutQuestion*>(question()); }
    Pemb_Card* wrongShape() const {
        // Any slot but the target's will do, and slots 0 and 1 exist at each difficulty, as the
        // smallest grid has three shapes.
        return shapes()->cardAt(shapes()->getTargetSlot() == 0 ? 1 : 0);
    }
};

// Different, biggest and smallest, in this order.
const std::vector<int> kTypes = {8, 9, 10};

// ---- Grid by type and difficulty --------------------------------------------------------------

struct GridCase {
    int type, difficulty;
    int shapes, columns;
    // The same distance serves for columns and rows.
    float spacing;
    Vec2 first;
    // The ranges never reach the target's scale. The biggest shape has 0.9 against at most 0.74,
    // the smallest 0.5 against at least 0.75, so the right answer can be told by eye.
    float targetScale, lowest, highest;  // the others' scales
};

TEST_F(OddOneOut, LaysOutTheShapesOfEachTypeAndDifficulty) {
    const std::vector<GridCase> cases = {
        {8, 0, 3, 3, 190, {500, 440}, 1.0f, 1.0f, 1.0f},   {8, 1, 4, 2, 190, {600, 440}, 1.0f, 1.0f, 1.0f},
        {8, 2, 6, 3, 190, {500, 440}, 1.0f, 1.0f, 1.0f},   {9, 0, 3, 3, 170, {500, 440}, 0.9f, 0.45f, 0.74f},
        {9, 1, 4, 2, 170, {600, 440}, 0.9f, 0.45f, 0.74f}, {9, 2, 6, 3, 170, {500, 440}, 0.9f, 0.45f, 0.74f},
        {10, 0, 3, 3, 170, {500, 440}, 0.5f, 0.75f, 0.99f}, {10, 1, 4, 2, 170, {600, 440}, 0.5f, 0.75f, 0.99f},
        {10, 2, 6, 3, 170, {500, 440}, 0.5f, 0.75f, 0.99f},
    };
    for (const GridCase& c : cases) {
        for (uint32_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE("type " + std::to_string(c.type) + " at difficulty " + std::to_string(c.difficulty) +
                         ", seed " + std::to_string(seed));
            Random::clearScripts();
            // Fixes the draws after the scripted type, so each seed gives a deal that can be
            // repeated.
            Random::seedArc4(seed);
            showType(c.type, c.difficulty);
            Pemb_OddOneOutQuestion* question = shapes();
            ASSERT_NE(question, nullptr);
            ASSERT_EQ(question->getCardCount(), c.shapes);
            EXPECT_EQ(question->cardAt(c.shapes), nullptr);
            ASSERT_EQ(question->getCards().size(), static_cast<size_t>(c.shapes)) << "the base fades them all";
            // Taken from a shape that is not the target, as in type 8 the target has a picture of
            // its own.
            const std::string shared = textureOf(wrongShape()->getNormalImage());
            for (int slot = 0; slot < c.shapes; ++slot) {
                SCOPED_TRACE(slot);
                Pemb_Card* card = question->cardAt(slot);
                ASSERT_NE(card, nullptr);
                EXPECT_EQ(card->getCardID(), slot);
                // Slots fill row by row, with y falling. For type 8 at difficulty 1, slot 3 of 2
                // columns lies at (600 + 190, 440 - 190) = (790, 250).
                const int column = slot % c.columns, row = slot / c.columns;
                EXPECT_EQ(card->getPosition(), Vec2(c.first.x + c.spacing * column, c.first.y - c.spacing * row));
                const bool target = slot == question->getTargetSlot();
                if (target) {
                    EXPECT_FLOAT_EQ(card->getScale(), c.targetScale);
                } else {
                    // The small margin is for float rounding at the ends of the range.
                    EXPECT_GE(card->getScale(), c.lowest - 1e-6f);
                    EXPECT_LE(card->getScale(), c.highest + 1e-6f);
                    EXPECT_EQ(textureOf(card->getNormalImage()), shared) << "one shape for the others";
                }
                // True when the name starts with "frame:sd", the mark of the odd pictures. For
                // biggest and smallest no card may have one, since there only the size differs.
                const bool odd = textureOf(card->getNormalImage()).rfind("frame:sd", 0) == 0;
                EXPECT_EQ(odd, c.type == 8 && target) << "only the different one has the odd picture";
                auto* menu = dynamic_cast<engine::Menu*>(card->getParent());
                ASSERT_NE(menu, nullptr);
                EXPECT_EQ(menu->getChildrenCount(), 1u);
                EXPECT_EQ(menu->getZOrder(), Pemb_OddOneOutQuestion::kCardZ);
            }
        }
    }
}

// ---- Scripted draws ---------------------------------------------------------------------------

struct DrawCase {
    const char* what;
    int type;
    // First the target's slot, then the shape, then for types 9 and 10 one draw for each other
    // shape's size, in slot order. The target's own size is fixed and takes no draw.
    std::vector<uint32_t> draws;  // after the type, at difficulty 0
    int target;
    std::vector<std::string> frames;
    std::vector<float> scales;
};

// In the biggest case draw 1 is the target's slot and 14 gives shape 15. Draws 0 and 29 are
// hundredths above 0.45, so slots 0 and 2 get 0.45 and 0.74. In the smallest case 24 gives 0.75 +
// 0.24 = 0.99, while 25 is one past the range and wraps round to 0.75.
TEST_F(OddOneOut, DrawsTheShapeAndTheSizes) {
    // The four "different" cases fit a list position of (draw + 2) mod 4: draw 0 gives position 2,
    // shape 4, and draw 7 gives 9 mod 4 = 1, shape 13.
    const std::vector<DrawCase> cases = {
        {"different: position 2 of the list", 8, {2, 0}, 2, {"s4.png", "s4.png", "sd4.png"}, {1, 1, 1}},
        {"different: position 3", 8, {0, 1}, 0, {"sd2.png", "s2.png", "s2.png"}, {1, 1, 1}},
        {"different: position 0", 8, {1, 2}, 1, {"s12.png", "sd12.png", "s12.png"}, {1, 1, 1}},
        {"different: position 1", 8, {1, 7}, 1, {"s13.png", "sd13.png", "s13.png"}, {1, 1, 1}},
        {"biggest: the others at both ends", 9, {1, 14, 0, 29}, 1, {"s15.png", "s15.png", "s15.png"},
         {0.45f, 0.9f, 0.74f}},
        {"smallest: the others at both ends", 10, {2, 30, 24, 25}, 2, {"s1.png", "s1.png", "s1.png"},
         {0.99f, 0.75f, 0.5f}},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.what);
        Random::clearScripts();
        showType(c.type, 0, c.draws);
        Pemb_OddOneOutQuestion* question = shapes();
        ASSERT_NE(question, nullptr);
        // Shows that the deal took as many draws as the case lists and left none behind.
        EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
        EXPECT_EQ(question->getTargetSlot(), c.target);
        for (int slot = 0; slot < 3; ++slot) {
            SCOPED_TRACE(slot);
            Pemb_Card* card = question->cardAt(slot);
            EXPECT_EQ(textureOf(card->getNormalImage()), "frame:" + c.frames[static_cast<size_t>(slot)]);
            EXPECT_FLOAT_EQ(card->getScale(), c.scales[static_cast<size_t>(slot)]);
        }
    }
}

// ---- The question and its taps ----------------------------------------------------------------

struct AskCase {
    int type;
    const char* language;
    const char* title;
    const char* sound;
};

// The question is a single recording, so there is no second part to wait for, and the speaker
// simply plays it again.
TEST_F(OddOneOut, AsksOnceInTheLanguage) {
    const std::vector<AskCase> cases = {
        {8, "en", "Which one is different?", "different.mp3"},
        {9, "en", "Touch the biggest shape.", "biggestShape.mp3"},
        {10, "en", "Touch the smallest shape.", "smallestShape.mp3"},
        {8, "fr", "Lequel est different ?", "fr_which_different.mp3"},
        {9, "ge", "Die groesste Form", "ge_biggestShape.mp3"},
        {10, "fr", "Le plus petit", "fr_smallestShape.mp3"},
    };
    for (const AskCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " in " + c.language);
        Random::clearScripts();
        useQuizLanguage(c.language);
        // Cleared before the quiz starts, so the count below begins at zero for each case.
        audio().clearRecord();
        showType(c.type, 1);
        ASSERT_NE(shapes(), nullptr);
        EXPECT_EQ(shapes()->getTitle()->getString(), c.title);
        // Nothing is said while the question is being set up; the sound waits for kFirstAskDelay.
        EXPECT_EQ(playedCount(c.sound), 0u);
        seconds(Pemb_Question::kFirstAskDelay + 0.05);
        EXPECT_EQ(playedCount(c.sound), 1u);
        seconds(3);
        EXPECT_EQ(playedCount(c.sound), 1u) << "once";
        tapItem(shapes()->getSpeaker());
        EXPECT_EQ(playedCount(c.sound), 2u);
    }
}

// The voice comes with the tap and not a second later, so two taps give two voices instead of
// sharing one.
TEST_F(OddOneOut, AWrongTapShakesTheCatAndSaysTheWrongVoiceEachTime) {
    for (int type : kTypes) {
        SCOPED_TRACE(type);
        Random::clearScripts();
        showType(type, 1);
        ASSERT_NE(shapes(), nullptr);
        // Lets the spoken question start before the record is cleared, so that it isn't counted
        // with the taps.
        seconds(1);
        audio().clearRecord();
        for (size_t n = 1; n <= 2; ++n) {
            SCOPED_TRACE(n);
            tapItem(wrongShape());
            EXPECT_EQ(playedCount("click.mp3"), n);
            EXPECT_EQ(playedCount("wrong_"), n) << "at once";
            EXPECT_GT(shapes()->getCat()->numberOfRunningActions(), 0u);
            EXPECT_TRUE(shapes()->isAcceptingAnswers());
            seconds(1);
        }
        // Wrong taps must not start the fading that belongs to the right answer.
        EXPECT_EQ(wrongShape()->getOpacity(), 255);
    }
}

// The tap closes the question at once; the fade and the change to the next question follow by
// themselves.
TEST_F(OddOneOut, TheRightTapWigglesFadesAndEndsTheQuestion) {
    for (int type : kTypes) {
        SCOPED_TRACE(type);
        Random::clearScripts();
        showType(type, 2);
        Pemb_OddOneOutQuestion* question = shapes();
        ASSERT_NE(question, nullptr);
        seconds(1);
        audio().clearRecord();
        Pemb_Card* right = question->cardAt(question->getTargetSlot());
        tapItem(right);
        EXPECT_FALSE(question->isAcceptingAnswers());
        EXPECT_EQ(playedCount("click.mp3"), 1u);
        EXPECT_EQ(playedCount("Magic.mp3"), 1u) << "the base's praise";
        EXPECT_EQ(playedCount("correct_"), 1u);
        // The card tilts by 5° and swings back, so a moment after the tap its angle is still just
        // under that.
        EXPECT_GT(right->getRotation(), 4);
        EXPECT_LE(right->getRotation(), 5);
        bool star = false;
        // Looks for a particle system at the card's place and notes whether it is drawn below the
        // cards.
        for (engine::Node* child : question->getChildren())
            if (dynamic_cast<engine::ParticleSystem*>(child) && child->getPosition() == right->getPosition())
                star = child->getZOrder() < Pemb_OddOneOutQuestion::kCardZ;
        EXPECT_TRUE(star) << "a star under the cards";
        audio().clearRecord();
        // The question no longer accepts answers, and a tap on another card has to stay silent
        // although that card is still visible.
        tapItem(wrongShape());
        EXPECT_TRUE(effects().empty()) << "not even a click";
        // Early enough to catch the others on their way out while the right shape is still fully
        // visible.
        seconds(0.5);
        EXPECT_LT(wrongShape()->getOpacity(), 255) << "the others fade first";
        EXPECT_EQ(right->getOpacity(), 255);
        // After this wait the quiz has moved on, so only the quiz is asked and no longer the first
        // question or its cards.
        seconds(Pemb_Question::kNextQuestionDelay);
        EXPECT_EQ(quiz()->getQuestionCount(), 2) << "the next question";
    }
}

}  // namespace
