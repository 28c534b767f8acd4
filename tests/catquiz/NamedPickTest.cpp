/*
 * Checks the questions that show a grid of cards and ask for one of them by name: how the cards
 * are laid out and dealt, when the two parts of the spoken question come, and what right and wrong
 * taps do. Each test starts a quiz through showType, lets time pass in frames or seconds, and then
 * reads the cards, the sound record and the log. Most tests go through several types in one
 * fixture, so scripts, sounds and log lines of one pass have to be cleared before they can disturb
 * the next.
 */
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "NamedPickHarness.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "shell/DrawAgain.h"
#include "shell/MenuItemSpriteScale.h"

namespace {

using engine::Random;
using engine::Vec2;

class NamedPick : public testing_support::NamedPickHarness {
protected:
    // Frames until the sound is played, at most 5 s; the time passed.
    double secondsUntil(const std::string& sound) {
        // Steps one frame at a time so that the result is exact to a frame. If the sound never
        // comes, the loop ends after 300 frames and the expectation below reports it by name.
        int n = 0;
        while (playedCount(sound) == 0 && n < 300) {
            frames(1);
            ++n;
        }
        EXPECT_EQ(playedCount(sound), 1u) << sound;
        // Adds to the running total, so the difference of two calls in a row is the time between
        // their sounds: if the second call needs 42 frames, the difference is 0.7 s.
        return elapsed_ += n / 60.0;
    }
    double elapsed_ = 0;

    // A question of the type whose spoken question is over, with a clean record of sounds.
    Pemb_NamedPickQuestion* readyForTaps(int type, int difficulty) {
        // Scripts left from an earlier pass would steer this deal, so they go first.
        Random::clearScripts();
        showType(type, difficulty);
        // Long enough for the prompt and the name after it; the slowest English name follows its
        // prompt by 2 s.
        seconds(3);
        // The spoken question has already said the target's name. Without a clean record a test
        // would count that together with the name said by a tap.
        audio().clearRecord();
        return pick();
    }

    // The sparkle of the right tap, on the question at the card's place.
    engine::ParticleSystem* starAt(const Vec2& at) const {
        // The question may hold other particle systems, so both the place and the z-order must
        // match.
        for (engine::Node* child : pick()->getChildren())
            if (auto* burst = dynamic_cast<engine::ParticleSystem*>(child))
                if (burst->getPosition() == at && burst->getZOrder() == Pemb_NamedPickQuestion::kStarZ) return burst;
        return nullptr;
    }
};

// Colours, shapes, digits and letters, in this order.
const std::vector<int> kTypes = {7, 11, 12, 13};

// ---- Grid by type and difficulty --------------------------------------------------------------

struct GridCase {
    int type, difficulty;
    int cards, columns;
    // Distances between neighbouring columns and rows, and the scale of each card.
    float across, down, scale;
    // The place of slot 0, at the top left; y falls from row to row.
    Vec2 first;
    int lowest, highest;  // the numbers the cards may show
};

TEST_F(NamedPick, LaysOutTheGridOfEachTypeAndDifficulty) {
    const std::vector<GridCase> cases = {
        {7, 0, 4, 2, 220, 220, 1.0f, {580, 440}, 1, 10},   {7, 1, 6, 3, 190, 190, 0.9f, {470, 440}, 1, 10},
        {7, 2, 8, 4, 150, 150, 0.7f, {430, 440}, 1, 10},   {11, 0, 4, 2, 220, 220, 1.0f, {580, 440}, 1, 5},
        {11, 1, 6, 3, 190, 190, 1.0f, {470, 440}, 1, 8},   {11, 2, 8, 4, 170, 170, 0.95f, {370, 440}, 1, 11},
        {12, 0, 4, 2, 235, 235, 1.0f, {580, 425}, 0, 9},   {12, 1, 6, 3, 200, 215, 1.0f, {480, 425}, 0, 9},
        {12, 2, 8, 4, 170, 200, 1.0f, {420, 425}, 0, 9},   {13, 0, 4, 2, 220, 220, 1.0f, {580, 425}, 1, 26},
        {13, 1, 6, 3, 190, 190, 0.9f, {470, 425}, 1, 26},  {13, 2, 8, 4, 150, 150, 0.7f, {430, 425}, 1, 26},
    };
    for (const GridCase& c : cases) {
        for (uint32_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE("type " + std::to_string(c.type) + " at difficulty " + std::to_string(c.difficulty) +
                         ", seed " + std::to_string(seed));
            Random::clearScripts();
            // The seed fixes the draws that follow the scripted type, so a failing deal can be
            // repeated. Three seeds keep the layout from being judged on one deal alone.
            Random::seedArc4(seed);
            showType(c.type, c.difficulty);
            Pemb_NamedPickQuestion* question = pick();
            ASSERT_NE(question, nullptr);
            ASSERT_EQ(question->getCardCount(), c.cards);
            // The first slot past the end gives null instead of a card.
            EXPECT_EQ(question->cardAt(c.cards), nullptr);
            ASSERT_GE(question->getTargetSlot(), 0);
            ASSERT_LT(question->getTargetSlot(), c.cards);
            std::set<int> shown;
            for (int slot = 0; slot < c.cards; ++slot) {
                SCOPED_TRACE(slot);
                Pemb_Card* card = question->cardAt(slot);
                ASSERT_NE(card, nullptr);
                EXPECT_EQ(card->getCardID(), slot);
                EXPECT_FLOAT_EQ(card->getScale(), c.scale);
                // Slots fill row by row. For type 7 at difficulty 1, slot 4 of 3 columns is column
                // 1, row 1, which puts it at (470 + 190, 440 - 190) = (660, 250).
                const int column = slot % c.columns, row = slot / c.columns;
                EXPECT_EQ(card->getPosition(), Vec2(c.first.x + c.across * column, c.first.y - c.down * row));
                EXPECT_GE(card->getCardNumber(), c.lowest);
                EXPECT_LE(card->getCardNumber(), c.highest);
                shown.insert(card->getCardNumber());
                // Each card has a menu of its own. With that menu at the origin, the card's
                // position can be compared directly with that of the sparkle, as starAt does.
                auto* menu = dynamic_cast<engine::Menu*>(card->getParent());
                ASSERT_NE(menu, nullptr);
                EXPECT_EQ(menu->getChildrenCount(), 1u);
                EXPECT_EQ(menu->getPosition(), Vec2(0, 0));
                EXPECT_EQ(menu->getZOrder(), Pemb_NamedPickQuestion::kCardZ);
            }
            EXPECT_EQ(shown.size(), static_cast<size_t>(c.cards)) << "no card shown twice";
            // The colour and shape cards stay when the base fades its cards after the right answer.
            const bool faded = c.type == 12 || c.type == 13;
            // getCards is the list the base fades. Digits and letters are in it; colours and
            // shapes leave it empty, which is why the right-tap test below expects a different end
            // for each type.
            EXPECT_EQ(question->getCards().size(), faded ? static_cast<size_t>(c.cards) : 0u);
        }
    }
}

// ---- Deals with scripted draws ----------------------------------------------------------------

struct DealCase {
    const char* what;
    int type, difficulty;
    // The first draw is the target's slot, the rest deal the cards.
    std::vector<uint32_t> draws;  // after the type
    std::vector<int> rand;
    std::vector<int> numbers;  // by slot
    int target;
    std::vector<std::string> frames;  // by slot
    const char* title;
};

// In the first case draw 1 makes slot 1 the target. Draws 2, 2, 4, 9, 0 give colours 3, 5, 10 and
// 1, the second 2 being a repeat. Draws 3, 3, 0, 1, 2 then place them in that order: colour 3 in
// slot 3, the taken slot 3 is refused, 5 in slot 0, 10 in slot 1 and 1 in slot 2. The slots so
// read 5, 10, 1, 3 and the target is colour 10, pink.
TEST_F(NamedPick, DealsDistinctCardsWithTheTargetAmongThem) {
    // Draws beyond the range wrap round: with five shapes, 7 leaves 2 and gives shape 3; with ten
    // digits, 17 leaves 7, which is a repeat in the last case. Digits need no slot draws, since
    // each goes into the next slot.
    const std::vector<DealCase> cases = {
        {"colours: a repeat is drawn again, a taken slot too", 7, 0, {1, 2, 2, 4, 9, 0, 3, 3, 0, 1, 2}, {0},
         {5, 10, 1, 3}, 1, {"co5.png", "co10.png", "co1.png", "co3.png"}, "Touch pink!"},
        {"colours in the second variant", 7, 0, {0, 0, 1, 2, 3, 0, 1, 2, 3}, {1}, {1, 2, 3, 4}, 0,
         {"co1.png", "co2.png", "co3.png", "co4.png"}, "Choose red!"},
        {"shapes from the first five", 11, 0, {3, 7, 2, 1, 0, 3, 0, 1, 2, 3}, {0}, {3, 2, 1, 4}, 3,
         {"s3.png", "s2.png", "s1.png", "s4.png"}, "Pick the star."},
        {"digits slot by slot, a repeat drawn again", 12, 0, {3, 7, 17, 0, 9, 3}, {}, {7, 0, 9, 3}, 3,
         {"7.png", "0.png", "9.png", "3.png"}, "Find number three."},
    };
    for (const DealCase& c : cases) {
        SCOPED_TRACE(c.what);
        Random::clearScripts();
        showType(c.type, c.difficulty, c.draws, c.rand);
        Pemb_NamedPickQuestion* question = pick();
        ASSERT_NE(question, nullptr);
        // A draw left over would mean that the deal took fewer than the case lists, for example
        // because it accepted a repeat.
        EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
        EXPECT_EQ(question->getTargetSlot(), c.target);
        ASSERT_EQ(question->getCardCount(), static_cast<int>(c.numbers.size()));
        for (int slot = 0; slot < question->getCardCount(); ++slot) {
            SCOPED_TRACE(slot);
            Pemb_Card* card = question->cardAt(slot);
            EXPECT_EQ(card->getCardNumber(), c.numbers[static_cast<size_t>(slot)]);
            EXPECT_EQ(textureOf(card->getNormalImage()), "frame:" + c.frames[static_cast<size_t>(slot)]);
            // Both states of the card show the same picture, so pressing it doesn't change its
            // look.
            EXPECT_EQ(textureOf(card->getSelectedImage()), "frame:" + c.frames[static_cast<size_t>(slot)]);
        }
        EXPECT_EQ(question->getTitle()->getString(), c.title);
    }
}

TEST_F(NamedPick, AStreamThatKeepsRepeatingItselfStillDealsDistinctCards) {
    for (int type : kTypes) {
        SCOPED_TRACE(type);
        Random::clearScripts();
        logs().clear();
        // After the first card, each further 3 repeats a number already taken, so redrawing alone
        // can't finish the deal.
        showType(type, 2, std::vector<uint32_t>(4 * DrawAgain::kMostDraws, 3));
        Pemb_NamedPickQuestion* question = pick();
        ASSERT_NE(question, nullptr);
        std::set<int> shown;
        for (int slot = 0; slot < question->getCardCount(); ++slot)
            shown.insert(question->cardAt(slot)->getCardNumber());
        // Eight different numbers show that the deal found free ones even after it gave up on the
        // draws, which the log line below reports.
        EXPECT_EQ(shown.size(), 8u);
        // The run of letters needs no second draw.
        EXPECT_EQ(logs().contains("no fitting draw"), type != 13);
    }
}

// ---- The two-part question --------------------------------------------------------------------

struct AskCase {
    int type;
    const char* language;
    int rand;           // the title variant of types 7 and 11
    const char* prompt; // empty: the English prompt of the drawn variant
    float delay;
};

// The English first part of each type and variant.
std::pair<std::string, float> englishPrompt(int type, int variant) {
    // The variant picks the recording, and for shapes the delay as well: variant 1 waits 0.7 s,
    // the other 2 s. Letters count their files from 1, so variant 0 is touchAlphabet_1.mp3.
    switch (type) {
        case 7: return {"touchColor_" + std::to_string(variant) + ".mp3", 0.7f};
        case 11: return variant == 1 ? std::make_pair(std::string("touchShape_2.mp3"), 0.7f)
                                     : std::make_pair(std::string("touchShape_3.mp3"), 2.0f);
        case 12: return {"touchNumber_1.mp3", 1.5f};
        default: return {"touchAlphabet_" + std::to_string(variant + 1) + ".mp3", 1.5f};
    }
}

// Measures the gap between the two parts in frames. In the other languages both the prompt and the
// delay depend on the language, while in English they depend on the type and variant.
TEST_F(NamedPick, AsksThePromptThenTheNameAfterTheLanguagesDelay) {
    const std::vector<AskCase> cases = {
        {7, "en", 0, "", 0}, {7, "en", 1, "", 0}, {11, "en", 0, "", 0}, {11, "en", 1, "", 0},
        {12, "en", 0, "", 0}, {13, "en", 0, "", 0},
        {7, "fr", 0, "fr_choose.mp3", 0.964f}, {11, "ge", 0, "ge_choose.mp3", 0.78f},
        {12, "fr", 0, "fr_find_number.mp3", 1.70f}, {12, "ko", 0, "ko_find_number.mp3", 0.01f},
        {13, "ru", 0, "ru_which_one.mp3", 1.42f}, {13, "fr", 0, "fr_which_one.mp3", 0.90f},
    };
    for (const AskCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " in " + c.language + ", rand " + std::to_string(c.rand));
        Random::clearScripts();
        // The language has to be set before the question is made, as its title and sounds follow
        // from it.
        useQuizLanguage(c.language);
        audio().clearRecord();
        showType(c.type, 1, {}, {c.rand});
        Pemb_NamedPickQuestion* question = pick();
        ASSERT_NE(question, nullptr);
        std::string prompt = c.prompt;
        float delay = c.delay;
        // The variant is known only once the question exists, so the English expectation is looked
        // up here and not in the table of cases.
        if (prompt.empty()) std::tie(prompt, delay) = englishPrompt(c.type, question->getTitleVariant());
        const std::string name = question->targetCard()->getSoundFile();

        const double promptAt = secondsUntil(prompt);
        // This holds even for the delay of 0.01 s, which is shorter than a frame: the name may not
        // share the frame of the prompt.
        EXPECT_EQ(playedCount(name), 0u);
        EXPECT_TRUE(question->isSecondPartPending());
        const double nameAt = secondsUntil(name);
        // Sounds start on whole frames, so a delay such as 0.964 s, or 57.84 frames, can't be met
        // exactly. One and a half frames of tolerance allow for that.
        EXPECT_NEAR(nameAt - promptAt, delay, 1.5 / 60);
        EXPECT_FALSE(question->isSecondPartPending());
        // Keeps watching after both parts, so that a repeated prompt or name would show up in the
        // counts.
        seconds(3);
        EXPECT_EQ(playedCount(prompt), 1u) << "asked once";
        EXPECT_EQ(playedCount(name), 1u);
    }
}

TEST_F(NamedPick, ACodeTheDelayTableLacksWaitsTheDefaultAndIsLogged) {
    // A code in the table gives its own delay and logs nothing.
    const LanguageDelays delays = Pemb_NamedPickQuestion::chooseDelays();
    EXPECT_FLOAT_EQ(delays.forLanguage("sc"), 1.055f);
    EXPECT_FALSE(logs().contains("no delay"));
    // English is not in this table either: its questions take their delay from the prompt, 0.7 s
    // for colours, and not the default of 1 s.
    for (const char* code : {"", "xx", "en"}) {
        SCOPED_TRACE(code);
        // Cleared for each code, so that an earlier code's line can't pass for this one's.
        logs().clear();
        EXPECT_FLOAT_EQ(delays.forLanguage(code), 1.0f);
        EXPECT_TRUE(logs().contains("no delay for the language"));
    }
}

// The speaker has two meanings. While the name is still pending it says the name at once and drops
// the timer; when nothing is pending it asks the whole question again.
TEST_F(NamedPick, TheSpeakerSaysAPendingNameAtOnceAndStartsAgainAfterBoth) {
    for (int type : kTypes) {
        SCOPED_TRACE(type);
        Random::clearScripts();
        showType(type, 1, {}, {0});
        Pemb_NamedPickQuestion* question = pick();
        ASSERT_NE(question, nullptr);
        const std::string prompt = englishPrompt(type, question->getTitleVariant()).first;
        const std::string name = question->targetCard()->getSoundFile();
        // Just past the prompt. The shortest English delay is 0.7 s, so the name is still to come.
        seconds(Pemb_Question::kFirstAskDelay + 0.02);
        ASSERT_TRUE(question->isSecondPartPending());
        tapItem(question->getSpeaker());
        EXPECT_EQ(playedCount(name), 1u) << "the name at once";
        // Longer than the 2 s of the slowest name, so a timer that was still running would have
        // said it a second time by now.
        seconds(2.5);
        EXPECT_EQ(playedCount(name), 1u) << "the pending part was cancelled";
        EXPECT_EQ(playedCount(prompt), 1u);
        tapItem(question->getSpeaker());
        EXPECT_EQ(playedCount(prompt), 2u) << "a new question from the prompt";
        seconds(2.5);
        EXPECT_EQ(playedCount(name), 2u);
    }
}

// ---- Taps -------------------------------------------------------------------------------------

TEST_F(NamedPick, ARightTapLetsTheCardSpeakAndHandsOverToTheWin) {
    for (int type : kTypes) {
        SCOPED_TRACE(type);
        Pemb_NamedPickQuestion* question = readyForTaps(type, 2);
        ASSERT_NE(question, nullptr);
        Pemb_Card* right = question->targetCard();
        const std::string name = right->getSoundFile();
        tapItem(right);
        EXPECT_FALSE(question->isAcceptingAnswers());
        EXPECT_EQ(playedCount(name), 1u);
        // Colours splash instead of clicking.
        EXPECT_EQ(playedCount("click.mp3"), type == 7 ? 0u : 1u);
        EXPECT_NE(starAt(right->getPosition()), nullptr);
        EXPECT_GT(question->getCat()->numberOfRunningActions(), 0u) << "the cat's smile";
        if (type == 7) {
            EXPECT_EQ(playedCount("Splat.mp3"), 1u);
            EXPECT_EQ(textureOf(right->getNormalImage()), "frame:" + right->getFileName());
            // The card's file name itself has changed to the splashed picture, so the line above
            // compares against the new name.
            EXPECT_EQ(right->getFileName(), "co" + std::to_string(right->getCardNumber()) + "_1.png");
        } else {
            // Tilted by 5°, a frame into its swing.
            EXPECT_GT(right->getRotation(), 4);
            EXPECT_LE(right->getRotation(), 5);
            EXPECT_GT(right->numberOfRunningActions(), 0u) << "it wiggles";
        }
        // The sparkle's sound comes a little after the tap, and the praise must not have started
        // yet.
        seconds(0.05);
        EXPECT_EQ(playedCount("Magic.mp3"), 1u) << "the sparkle at the chosen card";
        EXPECT_EQ(playedCount("correct_"), 0u);
        seconds(Pemb_NamedPickQuestion::kWinAfter);
        EXPECT_EQ(playedCount("correct_"), 1u) << "the praise after 1.2 s";
        // Gives the base time to finish its own ending, so that a second sparkle sound, a second
        // praise or an unfinished fade would be seen.
        seconds(Pemb_Question::kWinDelay + 0.9);
        EXPECT_EQ(playedCount("Magic.mp3"), 1u) << "the base adds no sparkle sound of its own";
        EXPECT_EQ(playedCount("correct_"), 1u);
        for (int slot = 0; slot < question->getCardCount(); ++slot) {
            SCOPED_TRACE(slot);
            Pemb_Card* card = question->cardAt(slot);
            if (card == right) continue;
            if (type == 11)
                EXPECT_FLOAT_EQ(card->getScale(), 0) << "the other shapes shrank away";
            else if (type == 7)
                EXPECT_EQ(card->getOpacity(), 255) << "the colours stay";
            else
                EXPECT_EQ(card->getOpacity(), 0) << "faded by the base";
        }
        // From here only the sounds of the two late taps count.
        audio().clearRecord();
        tapItem(wrongCard());
        tapItem(right);
        // The shrunk shapes can no longer be hit; the wiggling one still clicks.
        EXPECT_EQ(playedCount(""), type == 11 ? 1u : 0u) << "only the shape question still clicks";
        EXPECT_EQ(playedCount("click.mp3"), type == 11 ? 1u : 0u);
    }
}

TEST_F(NamedPick, AWrongTapNamesTheCardAndTheWrongVoiceFollowsUnlessARightTapComes) {
    for (int type : kTypes) {
        SCOPED_TRACE(type);
        Pemb_NamedPickQuestion* question = readyForTaps(type, 1);
        ASSERT_NE(question, nullptr);
        Pemb_Card* wrong = wrongCard();
        tapItem(wrong);
        EXPECT_EQ(playedCount(wrong->getSoundFile()), 1u);
        EXPECT_TRUE(question->isAcceptingAnswers());
        EXPECT_GT(question->getCat()->numberOfRunningActions(), 0u) << "the cat shakes";
        // Only the right card tilts.
        EXPECT_EQ(wrong->getRotation(), 0);
        seconds(Pemb_NamedPickQuestion::kNoAfter + 0.05);
        EXPECT_EQ(playedCount("wrong_"), 1u);

        // A right tap within the second cancels the wrong voice.
        tapItem(wrong);
        // The right tap comes 0.5 s after the second wrong one. One more second brings the clock
        // to 1.5 s, past the moment when its voice would have been due.
        seconds(0.5);
        tapItem(question->targetCard());
        seconds(1.0);
        EXPECT_EQ(playedCount("wrong_"), 1u) << "the second wrong voice never came";
    }
}

TEST_F(NamedPick, WrongTapsWithinASecondShareOneWrongVoice) {
    for (int type : kTypes) {
        SCOPED_TRACE(type);
        Pemb_NamedPickQuestion* question = readyForTaps(type, 1);
        ASSERT_NE(question, nullptr);
        Pemb_Card* wrong = wrongCard();
        tapItem(wrong);
        seconds(0.5);
        tapItem(wrong);
        EXPECT_EQ(playedCount(wrong->getSoundFile()), 2u) << "each tap names the card";
        // The pending voice keeps its time: it comes 1 s after the first tap, once.
        seconds(0.55);
        EXPECT_EQ(playedCount("wrong_"), 1u);
        // A voice queued separately by the second tap would fall into these two seconds.
        seconds(2);
        EXPECT_EQ(playedCount("wrong_"), 1u);
        EXPECT_TRUE(question->isAcceptingAnswers());
    }
}

TEST_F(NamedPick, LeavingCancelsEveryPendingPart) {
    for (int type : kTypes) {
        SCOPED_TRACE(type);
        Random::clearScripts();
        showType(type, 1);
        ASSERT_NE(pick(), nullptr);
        seconds(Pemb_Question::kFirstAskDelay + 0.02);
        // Now two parts are pending at once: the target's name from the question and the wrong
        // voice from this tap.
        tapItem(wrongCard());
        show(engine::Scene::create());
        // Cleared after the scene has changed, so that only sounds from a question already left
        // can fail the test. Three seconds outlast both waits, 2 s at most for the name and 1 s
        // for the voice.
        audio().clearRecord();
        seconds(3);
        EXPECT_TRUE(effects().empty());
    }
}

// ---- Titles in the other languages ------------------------------------------------------------

TEST_F(NamedPick, TitlesFromTheTablePutTheNameInPlace) {
    struct TitleCase {
        int type;
        std::vector<uint32_t> draws;
        const char* title;
    };
    // The draws are those of the deal test, so the targets are known: colour 10, the star and
    // digit 3. The table has no entry for the star, so its place in the title stays empty. Digits
    // and letters appear as characters and need no entry.
    const std::vector<TitleCase> cases = {
        {7, {1, 2, 2, 4, 9, 0, 3, 3, 0, 1, 2}, "Choisis rose"},
        {11, {3, 7, 2, 1, 0, 3, 0, 1, 2, 3}, "Choisis "},
        {12, {3, 7, 17, 0, 9, 3}, "Trouve le 3"},
        {13, {0, 24, 1}, "Lequel est Z ?"},
    };
    useQuizLanguage("fr");
    for (const TitleCase& c : cases) {
        SCOPED_TRACE(c.type);
        Random::clearScripts();
        logs().clear();
        showType(c.type, 0, c.draws, {0});
        ASSERT_NE(pick(), nullptr);
        EXPECT_EQ(pick()->getTitle()->getString(), c.title);
        // Only the colour question logs its target's number, here 10.
        EXPECT_EQ(logs().contains("QUESTION TEXT : 10"), c.type == 7);
    }
}

}  // namespace
