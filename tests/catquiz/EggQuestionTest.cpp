/*
 * Tests the two egg questions, a column (type 1) and a row (type 2), where the child touches the
 * egg at a named place. showEggs fixes the type, the difficulty and the random draws, starts a
 * quiz and hands back the question, whose cards, target and title the tests then read.
 * EggQuestionAsking adds a listener that notes the frame at which each sound is first heard. The
 * scripted draws must match the order in which the quiz consumes them: the type first, then the
 * position on the stream belonging to that type.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "QuizHarness.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "sets/catquiz/Pemb_Question1.h"
#include "sets/catquiz/Pemb_Question2.h"
#include "shell/DrawAgain.h"

namespace {

using engine::Random;
using engine::Vec2;

// Expected eggs for one type and difficulty, in card order: from the top down for type 1, from
// left to right for type 2. This order is why target 0 means the top or the left egg.
struct Layout {
    int type, difficulty;
    float scale;
    std::vector<Vec2> positions;
};

const std::vector<Layout>& layouts() {
    // Difficulties 0, 1 and 2 show 2, 3 and 5 eggs. Type 1 keeps x at 692 and steps down by 192,
    // 192 and 106; type 2 keeps y at 320 and steps right by 240, 160 and 130. Being static, the
    // list outlives the call, so a pointer to one of its entries stays valid.
    static const std::vector<Layout> all = {
        {1, 0, 0.8f, {{692, 438}, {692, 246}}},
        {1, 1, 0.7f, {{692, 474}, {692, 282}, {692, 90}}},
        {1, 2, 0.45f, {{692, 489}, {692, 383}, {692, 277}, {692, 171}, {692, 65}}},
        {2, 0, 1.0f, {{572, 320}, {812, 320}}},
        {2, 1, 0.85f, {{532, 320}, {692, 320}, {852, 320}}},
        {2, 2, 0.6f, {{362, 320}, {492, 320}, {622, 320}, {752, 320}, {882, 320}}},
    };
    return all;
}

class EggQuestion : public testing_support::QuizHarness {
protected:
    // A quiz of the one type, its position drawn from the values given on that type's stream.
    Pemb_EggQuestion* showEggs(int type, int difficulty, const std::vector<uint32_t>& positions = {0}) {
        // Enabled types and difficulty have to be in place before startQuiz, which builds the
        // question from them.
        switchOnly({type});
        store().setInt("Pemb_options_difficulty", difficulty);
        // The type is drawn from arc4random and counted from 0, so type 2 is scripted as 1.
        // Position draws follow on the same stream for type 1 and go to rand for type 2.
        std::vector<uint32_t> arc4 = {static_cast<uint32_t>(type - 1)};
        std::vector<int> rand;
        for (uint32_t p : positions) {
            if (type == 1)
                arc4.push_back(p);
            else
                rand.push_back(static_cast<int>(p));
        }
        startQuiz(arc4, rand);
        return eggQuestion();
    }
};

// ---- Eggs, positions and targets --------------------------------------------------------------

struct TargetCase {
    int type, difficulty;
    std::vector<uint32_t> draws;  // on the type's own stream
    int positionWord, target;
    const char* englishTitle;
};

TEST_F(EggQuestion, LaysOutTheEggsAndFindsTheTargetByDifficulty) {
    // The draw modulo 3 gives the word: 0 first, 1 middle, 2 last, so 5 means last and 7 means
    // middle. The target is that word's card index; with five eggs the middle is 2 and the last is
    // 4. With two eggs a middle is drawn again: 1 and 4 are both refused before 2 is taken, which
    // gives target 1.
    const std::vector<TargetCase> cases = {
        {1, 0, {0}, 0, 0, "Touch the top egg."},
        {1, 0, {1, 4, 2}, 2, 1, "Touch the bottom egg."},  // two eggs have no middle
        {1, 1, {1}, 1, 1, "Touch the middle egg."},
        {1, 1, {2}, 2, 2, "Touch the bottom egg."},
        {1, 2, {0}, 0, 0, "Touch the top egg."},
        {1, 2, {1}, 1, 2, "Touch the middle egg."},
        {1, 2, {5}, 2, 4, "Touch the bottom egg."},
        {2, 0, {3}, 0, 0, "Touch the left egg."},
        {2, 0, {4, 2}, 2, 1, "Touch the right egg."},
        {2, 1, {1}, 1, 1, "Touch the middle egg."},
        {2, 2, {7}, 1, 2, "Touch the middle egg."},
        {2, 2, {2}, 2, 4, "Touch the right egg."},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " at difficulty " + std::to_string(c.difficulty));
        // Draws left over from a failed case would otherwise shift those of the next one.
        Random::clearScripts();
        Pemb_EggQuestion* eggs = showEggs(c.type, c.difficulty, c.draws);
        ASSERT_NE(eggs, nullptr);
        EXPECT_EQ(Random::scriptedRemaining(), 0u) << "each draw came from the type's own stream";
        EXPECT_EQ(eggs->getDifficulty(), c.difficulty);
        EXPECT_EQ(eggs->getPositionWord(), c.positionWord);
        EXPECT_EQ(eggs->getTarget(), c.target);
        EXPECT_EQ(eggs->getTitle()->getString(), c.englishTitle);

        const Layout* layout = nullptr;
        for (const Layout& l : layouts())
            if (l.type == c.type && l.difficulty == c.difficulty) layout = &l;
        ASSERT_NE(layout, nullptr);
        const auto& cards = eggs->getCards();
        ASSERT_EQ(cards.size(), layout->positions.size());
        for (size_t i = 0; i < cards.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(cards[i]->getV(), static_cast<int>(i));
            EXPECT_EQ(cards[i]->getPosition(), layout->positions[i]);
            EXPECT_FLOAT_EQ(cards[i]->getScale(), layout->scale);
            EXPECT_EQ(textureOf(cards[i]->getNormalImage()), "frame:s16.png");
            // Each egg alone in its own menu at the question's origin.
            auto* menu = dynamic_cast<engine::Menu*>(cards[i]->getParent());
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(menu->getChildrenCount(), 1u);
            EXPECT_EQ(menu->getPosition(), Vec2(0, 0));
            EXPECT_EQ(menu->getParent(), eggs);
            // The column's menus are reordered from the first frame on.
            EXPECT_EQ(menu->getZOrder(), c.type == 1 ? Pemb_Question1::kRestingZ : 5);
        }
    }
}

TEST_F(EggQuestion, AStreamThatKeepsAskingForTheMiddleOfTwoEggsStillEnds) {
    // Each scripted 1 asks for the middle, which two eggs don't have. After kMostDraws refusals
    // the question settles for the first egg and logs it, so the drawing can't go on for ever.
    Pemb_EggQuestion* eggs = showEggs(1, 0, std::vector<uint32_t>(DrawAgain::kMostDraws, 1));
    ASSERT_NE(eggs, nullptr);
    EXPECT_EQ(eggs->getPositionWord(), Pemb_EggQuestion::First);
    EXPECT_EQ(eggs->getTarget(), 0);
    EXPECT_TRUE(logs().contains("no fitting draw"));
}

TEST_F(EggQuestion, EachTypeDrawsFromItsOwnStream) {
    // Type 1 takes arc4random and leaves rand alone; type 2 the other way round.
    Random::scriptRand({0});
    showEggs(1, 1, {2});
    EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
    EXPECT_EQ(Random::scriptedRandRemaining(), 1u);

    switchOnly({2});
    Random::clearScripts();
    // The 1 picks type 2; the 99 is a spare that must still be there afterwards, which shows that
    // the position came from rand.
    Random::scriptArc4({1, 99});
    Random::scriptRand({2});
    show(Pemb_GameScene::create());
    ASSERT_NE(eggQuestion(), nullptr);
    EXPECT_EQ(eggQuestion()->getPositionWord(), 2);
    EXPECT_EQ(Random::scriptedArc4Remaining(), 1u) << "only the type was drawn from arc4random";
    EXPECT_EQ(Random::scriptedRandRemaining(), 0u);
}

TEST_F(EggQuestion, ATextTableTitleIsFittedAndAnEnglishOneIsNot) {
    struct Case {
        const char* language;
        int type;
        uint32_t position;
        std::string title;
        bool shrunk;
    };
    const std::vector<Case> cases = {
        {"fr", 2, 0, "Touche l'oeuf de gauche", false},
        {"ge", 1, 0, "Beruehre bitte das allerhoechste Ei von allen diesen vielen bunten Eiern hier oben", true},
        // An empty text neither hangs the screen nor shrinks the label.
        {"ge", 1, 1, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The language has to be chosen before showEggs, since the title is written while the
        // question is built.
        useQuizLanguage(c.language);
        Pemb_EggQuestion* eggs = showEggs(c.type, 1, {c.position});
        ASSERT_NE(eggs, nullptr);
        engine::Label* title = eggs->getTitle();
        EXPECT_EQ(title->getString(), c.title);
        EXPECT_EQ(title->getFontName(), "RussoOne-Regular.ttf");
        EXPECT_EQ(title->getFontSize(), 40);
        if (c.shrunk) {
            EXPECT_LT(title->getScale(), 1);
            EXPECT_LE(title->getContentSize().width * title->getScale(), Pemb_Question::kTitleWidth);
            // Guards against shrinking too far: a scale about 0.01 larger must already be too
            // wide. The extra 0.001 leaves room for float rounding.
            EXPECT_GT(title->getContentSize().width * (title->getScale() + 0.011f), Pemb_Question::kTitleWidth);
        } else {
            EXPECT_EQ(title->getScale(), 1);
        }
    }
    // The same wide text in English would not be fitted.
    useQuizLanguage("en");
    Pemb_EggQuestion* eggs = showEggs(1, 1, {0});
    EXPECT_EQ(eggs->getTitle()->getScale(), 1);
}

// ---- The spoken question ----------------------------------------------------------------------

class EggQuestionAsking : public EggQuestion {
protected:
    // What is said, with the time in frames since the question was shown.
    std::vector<std::pair<int, std::string>> listen(int frameCount, int speakerAt = -1) {
        std::vector<std::pair<int, std::string>> heard;
        audio().clearRecord();
        for (int f = 1; f <= frameCount; ++f) {
            // The speaker tap is counted as two frames, so with speakerAt at 20 its sound is noted
            // at frame 21.
            if (f == speakerAt) {
                tapItem(question()->getSpeaker());
                ++f;
            } else {
                frames(1);
            }
            // effects() returns everything since the record was cleared, so the entries beyond
            // those already noted are the ones new in this step.
            std::vector<std::string> now = effects();
            for (size_t i = heard.size(); i < now.size(); ++i) heard.emplace_back(f, now[i]);
        }
        return heard;
    }
};

TEST_F(EggQuestionAsking, EnglishHatchesThenNamesThePlace) {
    showEggs(1, 1, {0});
    // At 60 frames a second the sounds are due at frames 6 and 54; listening on to 120 shows that
    // nothing is repeated.
    const auto heard = listen(120);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].second, "hatch.mp3");
    EXPECT_NEAR(heard[0].first, 6, 1);  // 0.1 s
    EXPECT_EQ(heard[1].second, "top_Egg.mp3");
    EXPECT_NEAR(heard[1].first, 6 + 48, 1);  // 0.8 s later
}

TEST_F(EggQuestionAsking, OtherLanguagesSayTheLocalSoundOnce) {
    useQuizLanguage("fr");
    showEggs(2, 2, {2});
    // Runs well past frame 54, where English would say its second part, to show that there is none
    // here.
    const auto heard = listen(180);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].second, "fr_right_egg.mp3");
    EXPECT_NEAR(heard[0].first, 6, 1);
}

TEST_F(EggQuestionAsking, TheSpeakerDuringTheGapNamesThePlaceAndTheQuestionStartsOver) {
    showEggs(2, 0, {0});
    // Frame 20 falls between the first part at 6 and the second at 54. The tap names the place
    // without cancelling the pending step, which then plays the hatching sound again at 54 and the
    // place 48 frames later, at 102.
    const auto heard = listen(200, 20);
    std::vector<std::string> said;
    for (const auto& h : heard) said.push_back(h.second);
    EXPECT_EQ(said, (std::vector<std::string>{"hatch.mp3", "left_Egg.mp3", "hatch.mp3", "left_Egg.mp3"}));
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_NEAR(heard[1].first, 21, 1) << "at the tap";
    EXPECT_NEAR(heard[2].first, 54, 1) << "the pending second part starts the question again";
    EXPECT_NEAR(heard[3].first, 102, 1);
}

TEST_F(EggQuestionAsking, ALaterQuestionAsksAfterItsSlide) {
    showEggs(1, 1, {0});
    tapItem(egg(true));
    // Stops just short of the change and then goes on frame by frame, so that listen starts
    // counting on the frame where the second question appears. A longer single wait would make the
    // 66 frames below come out too small.
    seconds(Pemb_Question::kNextQuestionDelay - 0.1);
    while (quiz()->getQuestionCount() < 2) frames(1);
    EXPECT_FALSE(question()->isFirstQuestion());
    const auto heard = listen(90);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard[0].second, "hatch.mp3");
    EXPECT_NEAR(heard[0].first, 66, 1);  // 1.1 s
}

// ---- Answers ----------------------------------------------------------------------------------

TEST_F(EggQuestion, AWrongEggShakesTheCatAndSaysSoAndTheChildTriesAgain) {
    Pemb_EggQuestion* eggs = showEggs(1, 1, {0});
    // Lets the spoken question finish, 0.9 s in all, so that its sounds don't mix with those of
    // the answer.
    seconds(1.5);
    audio().clearRecord();
    // Read when the wrong egg is tapped: a draw of 4 selects wrong_2.
    Random::scriptArc4({4});
    tapItem(egg(false));
    EXPECT_EQ(effects(), (std::vector<std::string>{"Egg.mp3", "wrong_2.mp3"}));
    EXPECT_TRUE(eggs->isAcceptingAnswers());
    EXPECT_GT(eggs->getCat()->numberOfRunningActions(), 0u);
    // A wrong answer must leave all the eggs fully visible, since the child may choose again.
    for (const auto& card : eggs->getCards()) EXPECT_EQ(card->getOpacity(), 255);

    audio().clearRecord();
    // Two draws are used for a right answer: 2 selects correct_3, then 0 selects happy_1.
    Random::scriptArc4({2, 0});
    tapItem(egg(true));
    EXPECT_EQ(effects(), (std::vector<std::string>{"Egg.mp3", "Magic.mp3", "correct_3.mp3", "happy_1.mp3"}));
    EXPECT_FALSE(eggs->isAcceptingAnswers());
}

TEST_F(EggQuestion, TheRightEggTurnsSparklesAndTheOthersFadeFirst) {
    // Draw 1 asks for the middle of five eggs, so the right one is index 2.
    Pemb_EggQuestion* eggs = showEggs(2, 2, {1});
    Pemb_Card* right = egg(true);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->getV(), 2);
    tapItem(right);
    EXPECT_EQ(textureOf(right->getNormalImage()), "frame:s16_1.png");
    EXPECT_EQ(textureOf(right->getSelectedImage()), "frame:s16_1.png");
    bool sparkles = false;
    // The two positions can be compared directly because the egg's menu sits at (0, 0) in the
    // question, so both are in the question's coordinates.
    for (engine::Node* child : eggs->getChildren())
        if (dynamic_cast<engine::ParticleSystem*>(child) && child->getPosition() == right->getPosition())
            sparkles = true;
    EXPECT_TRUE(sparkles);

    // At 0.5 s the wrong eggs are fading while the right one is still opaque; by 1.6 s the right
    // one has faded too.
    seconds(0.5);
    for (const auto& card : eggs->getCards()) {
        if (card.get() == right) {
            EXPECT_EQ(card->getOpacity(), 255);
        } else {
            EXPECT_LT(card->getOpacity(), 255);
        }
    }
    seconds(1.1);
    for (const auto& card : eggs->getCards()) EXPECT_EQ(card->getOpacity(), 0);

    // Later taps change nothing and play nothing.
    audio().clearRecord();
    // Includes the right egg: once answered, the question ignores that one as well.
    for (const auto& card : eggs->getCards()) tapItem(card.get());
    EXPECT_TRUE(effects().empty());
}

TEST_F(EggQuestion, TheColumnDrawsTheEggUnderTheFingerAboveTheOthers) {
    Pemb_EggQuestion* eggs = showEggs(1, 2, {0});
    // The menus get their resting depth on the first frame, so one must pass before it is checked.
    frames(1);
    for (const auto& card : eggs->getCards()) EXPECT_EQ(card->getParent()->getZOrder(), Pemb_Question1::kRestingZ);
    Pemb_Card* pressed = eggs->getCards()[3].get();
    const engine::Size& size = pressed->getContentSize();
    touchBegin(0, pressed->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)));
    frames(1);
    EXPECT_EQ(pressed->getParent()->getZOrder(), Pemb_Question1::kMovingZ);
    // Ten frames are enough for the growing to end. From here it is the press alone, not the
    // scaling, that keeps the egg in front.
    frames(10);
    EXPECT_FALSE(pressed->isScaling()) << "grown to its largest";
    EXPECT_EQ(pressed->getParent()->getZOrder(), Pemb_Question1::kMovingZ) << "still pressed";
    EXPECT_EQ(eggs->getCards()[2]->getParent()->getZOrder(), Pemb_Question1::kRestingZ);
    // Released off the egg: no answer, and it stays above the others while it shrinks back.
    touchMove(0, Vec2(5, 5));
    // (5, 5) is far from the column at x = 692, so lifting the finger there does not count as a
    // tap on the egg.
    touchEnd(0);
    frames(2);
    EXPECT_TRUE(pressed->isScaling());
    EXPECT_EQ(pressed->getParent()->getZOrder(), Pemb_Question1::kMovingZ);
    // Once the egg has shrunk back, neither a press nor scaling holds it in front, and its menu
    // returns to the resting depth.
    frames(15);
    EXPECT_EQ(pressed->getParent()->getZOrder(), Pemb_Question1::kRestingZ);
    EXPECT_TRUE(eggs->isAcceptingAnswers());
}

}  // namespace
