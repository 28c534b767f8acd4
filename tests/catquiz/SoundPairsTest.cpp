/*
 * Plays the cat quiz's sound-matching question by tapping its cards, and reads back the sounds
 * played, the card pictures and the two note sprites. Each test opens the question through
 * showSounds, which can script the deal, then taps slots and waits. The first card of a try plays
 * its sound and gets a note; the second one settles the try as a match or a miss. Taps are then
 * refused until the question rearms, so the waits between taps are part of what is checked.
 */
#include <string>
#include <vector>

#include "PairQuestionHarness.h"
#include "engine/Random.h"
#include "sets/catquiz/Pemb_Question6.h"

namespace {

using engine::Random;
using engine::Vec2;

// A note rests here, at the same x and y, while no card is using it. Comparing a note with this
// point tells whether it is parked.
const Vec2 kOffScreen(Pemb_Question6::kOffScreen, Pemb_Question6::kOffScreen);

class SoundPairs : public testing_support::PairQuestionHarness {
protected:
    Pemb_Question6* showSounds(int difficulty, const testing_support::ScriptedDeal& deal = {}) {
        // The cast gives null if showReady returns another kind of question or none, so each test
        // asserts the result before using it.
        return dynamic_cast<Pemb_Question6*>(showReady(6, difficulty, deal));
    }
    std::string shown(int slot) const { return textureOf(pairs()->cardAt(slot)->getNormalImage()); }
    bool looksPlaying(int slot) const {
        // Both pictures must have changed. A card that swapped only its normal image would still
        // show the resting look while pressed.
        return shown(slot) == "frame:sm_card.png" &&
               textureOf(pairs()->cardAt(slot)->getSelectedImage()) == "frame:sm_card.png";
    }
    bool looksResting(int slot) const {
        return shown(slot) == "frame:sm.png" && textureOf(pairs()->cardAt(slot)->getSelectedImage()) == "frame:sm.png";
    }
};

TEST_F(SoundPairs, DealsDistinctSoundsOnCardsThatLookAlike) {
    // Sounds 3, 3 again (drawn anew), 5; slot 1 comes up twice.
    Pemb_Question6* question = showSounds(0, {{2, 7, 4}, {1, 5, 3, 0, 2}});
    ASSERT_NE(question, nullptr);
    // All eight scripted draws are used up. Draws 2 and 7 both give sound 3 and draw 4 gives sound
    // 5; then 1 and 5 both give slot 1, so one draw of each kind is spent on a repeat.
    EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
    // Sound 3 takes the first two free slots drawn, 1 and 3, and sound 5 takes the next two, 0 and
    // 2.
    const std::vector<int> numbers = {5, 3, 5, 3};
    for (int slot = 0; slot < 4; ++slot) {
        SCOPED_TRACE(slot);
        Pemb_Card* card = question->cardAt(slot);
        EXPECT_EQ(card->getCardNumber(), numbers[static_cast<size_t>(slot)]);
        EXPECT_EQ(card->getSoundFile(), "so" + std::to_string(numbers[static_cast<size_t>(slot)]) + ".mp3");
        EXPECT_TRUE(looksResting(slot));
        EXPECT_FLOAT_EQ(card->getScale(), 1.0f);
    }
    for (int which : {0, 1}) {
        SCOPED_TRACE(which);
        engine::Sprite* note = question->getNote(which);
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->getParent(), question);
        EXPECT_EQ(note->getZOrder(), Pemb_Question6::kNoteZ);
        EXPECT_EQ(note->getPosition(), kOffScreen);
        EXPECT_EQ(note->numberOfRunningActions(), 1u) << "the dancing note";
    }
}

TEST_F(SoundPairs, TheOpenCardReplaysItsSoundAndNothingElse) {
    Pemb_Question6* question = showSounds(1);
    ASSERT_NE(question, nullptr);
    Pemb_Card* card = question->cardAt(0);
    audio().clearRecord();
    // The second tap on the same card must not count as the second card of the try, or the card
    // would match itself. The record then holds its sound twice, the try is still open and the
    // other note stays parked.
    for (int taps = 1; taps <= 2; ++taps) {
        SCOPED_TRACE(taps);
        tapSlot(0);
        EXPECT_EQ(effects(), std::vector<std::string>(static_cast<size_t>(taps), card->getSoundFile()));
        EXPECT_TRUE(question->isFirstOpen());
        EXPECT_TRUE(question->isTouchAllowed());
        EXPECT_TRUE(card->isEnabled());
        EXPECT_TRUE(looksPlaying(0));
        EXPECT_EQ(question->getNote(0)->getPosition(), card->getPosition());
        EXPECT_EQ(question->getNote(1)->getPosition(), kOffScreen);
    }
}

TEST_F(SoundPairs, AWrongTryKeepsBothCardsPlayingUntilTheRearm) {
    Pemb_Question6* question = showSounds(2);
    ASSERT_NE(question, nullptr);
    const std::vector<int> two = mismatch();
    audio().clearRecord();
    tapSlot(two[0]);
    tapSlot(two[1]);
    // The cards' own sounds come first, in the order tapped, so the wrong_ sound can only follow
    // them.
    EXPECT_EQ(effects().front(), question->cardAt(two[0])->getSoundFile());
    EXPECT_EQ(effects()[1], question->cardAt(two[1])->getSoundFile());
    EXPECT_EQ(playedCount("wrong_"), 1u);
    EXPECT_FALSE(question->isTouchAllowed());
    for (int which : {0, 1}) {
        EXPECT_TRUE(looksPlaying(two[static_cast<size_t>(which)]));
        EXPECT_EQ(question->getNote(which)->getPosition(), question->cardAt(two[static_cast<size_t>(which)])->getPosition());
    }

    // Within the 0.4 s no card sounds.
    const size_t heard = effects().size();
    // Finds the lowest slot outside the wrong try: with slots 0 and 1 tapped it stops at 2.
    int other = 0;
    while (other == two[0] || other == two[1]) ++other;
    for (int slot : {two[0], two[1], other}) tapSlot(slot);
    EXPECT_EQ(effects().size(), heard);
    EXPECT_TRUE(looksResting(other));
    // This wait and the next add up to only 0.3 s; the taps above take time as well and carry the
    // total past 0.4 s. Adding or removing taps shifts both checks.
    seconds(0.15);
    EXPECT_FALSE(question->isTouchAllowed());
    EXPECT_TRUE(looksPlaying(two[0]));

    seconds(0.15);
    EXPECT_TRUE(question->isTouchAllowed());
    for (int slot = 0; slot < question->getCardCount(); ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_TRUE(looksResting(slot));
        EXPECT_TRUE(question->isInPlay(slot));
        EXPECT_EQ(question->cardAt(slot)->getRotation(), 0);
    }
    for (int which : {0, 1}) EXPECT_EQ(question->getNote(which)->getPosition(), kOffScreen);
    tapSlot(two[0]);
    EXPECT_EQ(effects().size(), heard + 1);
}

TEST_F(SoundPairs, AFoundPairIsNeverCountedTwice) {
    Pemb_Question6* question = showSounds(1);
    ASSERT_NE(question, nullptr);
    const std::vector<int> pair = tapFirstPair();
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(question->getPairsFound(), 1);
    EXPECT_EQ(playedCount("correct_"), 1u);
    for (int which : {0, 1}) EXPECT_EQ(question->getNote(which)->getPosition(), kOffScreen) << "at once";
    seconds(0.3);
    for (int slot : pair) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(question->cardAt(slot)->getOpacity(), 0);
        EXPECT_FALSE(question->isInPlay(slot));
    }
    // The cards have faded by 0.3 s, but the question needs longer to rearm. Waiting for that
    // shows that the taps below fail because the cards are out of play, not because touch is still
    // off.
    seconds(0.2);
    ASSERT_TRUE(question->isTouchAllowed());
    const size_t heard = effects().size();
    for (int slot : pair) tapSlot(slot);
    EXPECT_EQ(effects().size(), heard) << "a faded card takes no taps";
    EXPECT_EQ(question->getPairsFound(), 1);
    EXPECT_FALSE(question->isFirstOpen());
}

TEST_F(SoundPairs, TheSecondOfTwoPairsEndsTheQuestion) {
    // Sounds 1 and 2: 1 on slots 0 and 3, 2 on slots 1 and 2.
    Pemb_Question6* question = showSounds(0, {{0, 1}, {0, 3, 1, 2}});
    ASSERT_NE(question, nullptr);
    tapSlot(0);
    tapSlot(3);
    // Lets the question rearm after the first pair; taps made earlier would be ignored and the
    // second pair never opened.
    seconds(0.5);
    // Drops the first pair's sounds, so the counts below cover the last pair alone.
    audio().clearRecord();
    tapSlot(2);
    tapSlot(1);
    EXPECT_EQ(question->getPairsFound(), 2);
    EXPECT_FALSE(question->isAcceptingAnswers());
    for (int which : {0, 1}) EXPECT_EQ(question->getNote(which)->getPosition(), kOffScreen);
    EXPECT_EQ(playedCount("correct_"), 1u) << "the base's praise only";
    EXPECT_EQ(playedCount("Magic.mp3"), 1u);
    seconds(1);
    EXPECT_FALSE(question->isTouchAllowed()) << "no rearm after the last pair";
    // One second of the delay has already passed, so only the rest is waited for.
    seconds(Pemb_Question::kNextQuestionDelay - 1);
    frames(1);
    EXPECT_EQ(quiz()->getQuestionCount(), 2);
}

}  // namespace
