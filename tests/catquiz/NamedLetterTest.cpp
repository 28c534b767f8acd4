/*
 * Tests question type 13, which shows a run of consecutive capitals and asks for one of them by
 * title and by voice. Each test scripts three draws through showType, in the order target slot,
 * start of the run and title variant, and then compares the cards, title and sounds with the
 * letters those draws must give.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "NamedPickHarness.h"
#include "engine/Label.h"
#include "engine/Random.h"

namespace {

using engine::Random;

class NamedLetter : public testing_support::NamedPickHarness {};

struct RunCase {
    int difficulty;
    uint32_t start;  // the raw draw: the first card is the letter after draw % 26 + 1
    std::vector<int> letters;
};

TEST_F(NamedLetter, ShowsARunOfCapitalsThatWrapsFromZToA) {
    // Difficulties 0, 1 and 2 show 4, 6 and 8 cards. Draw 24 gives 24 % 26 + 1 = 25, so the run
    // starts at the next letter, 26, and goes on from 1. Draw 48 leaves 22 and starts at 24, so a
    // draw above 25 works too.
    const std::vector<RunCase> cases = {
        {1, 24, {26, 1, 2, 3, 4, 5}},
        {2, 21, {23, 24, 25, 26, 1, 2, 3, 4}},
        {0, 25, {1, 2, 3, 4}},
        {0, 0, {2, 3, 4, 5}},
        {0, 26 + 22, {24, 25, 26, 1}},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE("difficulty " + std::to_string(c.difficulty) + ", draw " + std::to_string(c.start));
        Random::clearScripts();
        showType(13, c.difficulty, {0, c.start, 2});
        Pemb_NamedPickQuestion* question = pick();
        ASSERT_NE(question, nullptr);
        ASSERT_EQ(question->getCardCount(), static_cast<int>(c.letters.size()));
        for (int slot = 0; slot < question->getCardCount(); ++slot) {
            SCOPED_TRACE(slot);
            const int letter = c.letters[static_cast<size_t>(slot)];
            Pemb_Card* card = question->cardAt(slot);
            EXPECT_EQ(card->getCardNumber(), letter);
            EXPECT_EQ(textureOf(card->getNormalImage()), "frame:l" + std::to_string(letter) + ".png");
        }
        // The target slot was drawn as 0, so the first card's letter is the one asked for; 26
        // becomes 'Z'.
        const std::string asked(1, static_cast<char>('A' + c.letters[0] - 1));
        EXPECT_EQ(question->getTitleVariant(), 2);
        EXPECT_EQ(question->getTitle()->getString(), "Which one is " + asked + "?");
    }
}

TEST_F(NamedLetter, TitlesOfEachVariant) {
    // Start draw 1 puts C in slot 0. Title draws 0 and 1 pick the first two wordings, and 5 % 3 =
    // 2 picks the third.
    const std::vector<std::pair<uint32_t, std::string>> cases = {{0, "Touch C"}, {1, "Find C"}, {5, "Which one is C?"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        Random::clearScripts();
        showType(13, 0, {0, 1, c.first});
        ASSERT_NE(pick(), nullptr);
        EXPECT_EQ(pick()->getTitle()->getString(), c.second);
    }
}

struct SoundCase {
    const char* language;
    bool ownLetters;
};

TEST_F(NamedLetter, SaysTheLetterInTheLanguageOnlyWhereItHasItsOwnRecordings) {
    const std::vector<SoundCase> cases = {
        {"en", false}, {"ge", true},  {"fr", true},  {"bp", true},  {"sp", true},  {"jp", false},
        {"ko", false}, {"sc", false}, {"tc", false}, {"ru", false}, {"fa", false}, {"ar", false},
    };
    for (const SoundCase& c : cases) {
        SCOPED_TRACE(c.language);
        Random::clearScripts();
        useQuizLanguage(c.language);
        // Target in slot 1, the run from C, so the asked letter is D.
        showType(13, 0, {1, 1, 0});
        Pemb_NamedPickQuestion* question = pick();
        ASSERT_NE(question, nullptr);
        const std::string prefix = c.ownLetters ? std::string(c.language) + "_" : "";
        // C is letter 3, so slot 0 expects l3 and slot 3 expects l6.
        for (int slot = 0; slot < question->getCardCount(); ++slot)
            EXPECT_EQ(question->cardAt(slot)->getSoundFile(), prefix + "l" + std::to_string(slot + 3) + ".mp3");
        // Long enough for both parts of the spoken question.
        seconds(3);
        EXPECT_EQ(playedCount(prefix + "l4.mp3"), 1u) << "the second part says the asked letter";
        audio().clearRecord();
        // Slot 0 holds C while D is asked, so this tap is a wrong answer.
        tapItem(question->cardAt(0));
        EXPECT_EQ(playedCount(prefix + "l3.mp3"), 1u) << "a wrong tap says the tapped letter";
    }
}

}  // namespace
