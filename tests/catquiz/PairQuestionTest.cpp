/*
 * Drives the pair questions of types 3 to 6 through a harness and checks the deal, the titles and
 * spoken questions, and what taps do to the cards. A test fixes the random draws where it needs
 * to, shows a question of a given type and difficulty, then taps slots and moves the clock by
 * hand, reading cards, sounds and flags in between. Scripts, sound record and log are shared, so
 * loops clear what the next case depends on. After a second card the question refuses taps until a
 * short timer rearms it, and tests that play on wait for that.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "PairQuestionHarness.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "shell/PairDeal.h"
#include "sets/catquiz/Pemb_Question3.h"
#include "shell/DrawAgain.h"

namespace {

using engine::Random;
using engine::Vec2;

// The two predicates hide how a type shows its state: type 3 turns a card over by swapping its
// picture, while the others keep the picture and move the card. The tries below can then run one
// body over types 3, 4 and 5.
class PairQuestion : public testing_support::PairQuestionHarness {
protected:
    // The bursts on the question, by where they stand.
    std::vector<engine::ParticleSystem*> burstsAt(const Vec2& at) const {
        // Looks at direct children of the question only and compares positions exactly. That works
        // because a burst is placed with the card's own coordinates, with no arithmetic in between
        // that could round.
        std::vector<engine::ParticleSystem*> found;
        for (engine::Node* child : pairs()->getChildren())
            if (auto* burst = dynamic_cast<engine::ParticleSystem*>(child))
                if (burst->getPosition() == at) found.push_back(burst);
        return found;
    }
    bool isOpen(int type, Pemb_Card* card) const {
        // A face-down card still carries the name of its hidden picture, so it counts as open once
        // the normal image shows that very file.
        if (type == 3) return textureOf(card->getNormalImage()) == "frame:" + card->getFileName();
        // Both conditions are needed: a running action alone may not have tilted the card yet, and
        // a tilt alone could be left over from an action that was cut short.
        return card->getRotation() != 0 && card->numberOfRunningActions() > 0;
    }
    bool isResting(int type, Pemb_Card* card) const {
        // Face down means the back, c1.png, in all three states. If only the normal image were
        // turned back, the hidden picture would show up on a press or while the card is disabled.
        if (type == 3)
            return textureOf(card->getNormalImage()) == "frame:c1.png" &&
                   textureOf(card->getSelectedImage()) == "frame:c1.png" &&
                   textureOf(card->getDisabledImage()) == "frame:c1.png" && card->isEnabled();
        return card->getRotation() == 0 && card->numberOfRunningActions() == 0 && card->isEnabled();
    }
};

// ---- Grid by type and difficulty --------------------------------------------------------------

struct GridCase {
    // Expected layout for one type and difficulty. The spacing serves both directions, and first
    // is the place of slot 0, the top left card, from which rows run downwards.
    int type, difficulty;
    int pairs, columns;
    float spacing, scale;
    Vec2 first;
};

TEST_F(PairQuestion, DealsTheGridOfEachTypeAndDifficulty) {
    const std::vector<GridCase> cases = {
        {3, 0, 3, 3, 170, 1.0f, {470, 440}}, {3, 1, 4, 4, 170, 1.0f, {360, 480}}, {3, 2, 6, 4, 140, 0.9f, {430, 480}},
        {4, 0, 3, 3, 170, 1.0f, {470, 440}}, {4, 1, 4, 4, 170, 1.0f, {360, 480}}, {4, 2, 6, 4, 140, 0.9f, {430, 480}},
        {5, 0, 3, 3, 170, 1.0f, {470, 415}}, {5, 1, 4, 4, 150, 0.9f, {360, 435}}, {5, 2, 6, 4, 150, 0.8f, {430, 455}},
        {6, 0, 2, 2, 220, 1.0f, {580, 440}}, {6, 1, 3, 3, 190, 1.0f, {470, 440}}, {6, 2, 4, 4, 160, 1.0f, {390, 440}},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " at difficulty " + std::to_string(c.difficulty));
        // Drops draws left over from the case before, which would otherwise feed this deal.
        Random::clearScripts();
        Pemb_PairQuestion* question = showPairs(c.type, c.difficulty);
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->getPairsToFind(), c.pairs);
        ASSERT_EQ(question->getCardCount(), 2 * c.pairs);
        // Slots run from 0 to one below the card count; the first index past the end gives null
        // instead of reading beyond the list.
        EXPECT_EQ(question->cardAt(2 * c.pairs), nullptr);
        for (int slot = 0; slot < question->getCardCount(); ++slot) {
            SCOPED_TRACE(slot);
            Pemb_Card* card = question->cardAt(slot);
            ASSERT_NE(card, nullptr);
            EXPECT_EQ(card->getCardID(), slot);
            EXPECT_TRUE(question->isInPlay(slot));
            EXPECT_TRUE(card->isEnabled());
            EXPECT_FLOAT_EQ(card->getScale(), c.scale);
            // Slots fill row by row. With 4 columns, slot 6 is column 2 of row 1, so at spacing
            // 140 from (430, 480) it stands at (710, 340).
            const int column = slot % c.columns, row = slot / c.columns;
            EXPECT_EQ(card->getPosition(), Vec2(c.first.x + c.spacing * column, c.first.y - c.spacing * row));
            // Each card has a menu to itself, placed at the origin. Card coordinates therefore
            // equal question coordinates, which the search for bursts at a card's position relies
            // on.
            auto* menu = dynamic_cast<engine::Menu*>(card->getParent());
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(menu->getChildrenCount(), 1u);
            EXPECT_EQ(menu->getPosition(), Vec2(0, 0));
            EXPECT_EQ(menu->getParent(), question);
            EXPECT_EQ(menu->getZOrder(), Pemb_PairQuestion::kCardZ);
        }
        // The pair questions leave the base's card list alone.
        EXPECT_TRUE(question->getCards().empty());
    }
}

// Checks the grid with plain numbers, independent of the formula above: the end of the first row,
// the start of the second and the last card. Slot 11 is column 3 of row 2, so 430 + 3 * 140 = 850
// and 480 - 2 * 140 = 200.
TEST_F(PairQuestion, TheHardestMemoryGridHasThreeRowsOfFour) {
    Pemb_PairQuestion* question = showPairs(3, 2);
    ASSERT_NE(question, nullptr);
    ASSERT_EQ(question->getCardCount(), 12);
    EXPECT_EQ(question->cardAt(3)->getPosition(), Vec2(850, 480));
    EXPECT_EQ(question->cardAt(4)->getPosition(), Vec2(430, 340));
    EXPECT_EQ(question->cardAt(11)->getPosition(), Vec2(850, 200));
}

// ---- Deals with scripted draws ----------------------------------------------------------------

struct DealCase {
    // The deal holds two lists of draws, first those that choose the pictures, then those that
    // place them on slots, in the order the code consumes them.
    int type;
    testing_support::ScriptedDeal deal;
    std::vector<int> numbers;       // by slot
    std::vector<std::string> shown;  // the normal picture by slot
};

TEST_F(PairQuestion, DealsDistinctPicturesOnTwoFreeSlotsEach) {
    // Draws are reduced to the range and shifted to the lowest number. For type 3, draw 11 falls
    // on 2 just as 0 did, so it is rejected and 5 gives 7. Slot draws work the same way over 6
    // slots: 4 is taken, 10 lands on 4 again and is rejected, then 1 completes picture 2. Slots 0
    // and 5 get 7, slots 2 and 3 get 12.
    const std::vector<DealCase> cases = {
        // 2, 2 again (drawn anew), 7, 12; slot 4 and 1 come up again and are drawn anew.
        {3, {{0, 11, 5, 10}, {4, 10, 1, 1, 0, 5, 2, 3}}, {7, 2, 12, 12, 2, 7}, std::vector<std::string>(6, "c1.png")},
        // The picture on its first slot, the shadow on the second.
        {4, {{0, 1, 2}, {0, 1, 2, 3, 5, 4}}, {6, 6, 7, 7, 8, 8}, {"c6.png", "cs6.png", "c7.png", "cs7.png", "cs8.png", "c8.png"}},
        // 7, 7 again, 1, 4: both socks of a pair alike.
        {5, {{6, 13, 0, 3}, {5, 0, 1, 2, 4, 3}}, {7, 1, 1, 4, 4, 7}, {"so7.png", "so1.png", "so1.png", "so4.png", "so4.png", "so7.png"}},
    };
    for (const DealCase& c : cases) {
        SCOPED_TRACE(c.type);
        Random::clearScripts();
        Pemb_PairQuestion* question = showPairs(c.type, 0, c.deal);
        ASSERT_NE(question, nullptr);
        // Every scripted draw must be used up. A draw left over would mean that a repeat was
        // accepted instead of being drawn anew.
        EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
        ASSERT_EQ(question->getCardCount(), 6);
        for (int slot = 0; slot < 6; ++slot) {
            SCOPED_TRACE(slot);
            Pemb_Card* card = question->cardAt(slot);
            EXPECT_EQ(card->getCardNumber(), c.numbers[static_cast<size_t>(slot)]);
            EXPECT_EQ(textureOf(card->getNormalImage()), "frame:" + c.shown[static_cast<size_t>(slot)]);
            EXPECT_EQ(textureOf(card->getSelectedImage()), "frame:" + c.shown[static_cast<size_t>(slot)]);
            // Memory cards show the back, so the picture dealt can be read only from the file
            // name. Their disabled image matters because an open card is disabled; the other types
            // have none.
            if (c.type == 3) {
                EXPECT_EQ(card->getFileName(), "c" + std::to_string(card->getCardNumber()) + ".png");
                EXPECT_EQ(textureOf(card->getDisabledImage()), "frame:c1.png");
            } else {
                EXPECT_EQ(card->getDisabledImage(), nullptr);
            }
        }
    }
}

// Runs real streams from fixed seeds at difficulty 2, where six pairs make repeated draws likely.
// For type 4 a picture and its shadow share one number, so the count of two holds there as well.
TEST_F(PairQuestion, EveryDealedPictureLiesOnExactlyTwoCards) {
    for (int type : {3, 4, 5}) {
        for (uint64_t seed : {1u, 2u, 3u, 4u}) {
            SCOPED_TRACE("type " + std::to_string(type) + " seed " + std::to_string(seed));
            Random::clearScripts();
            Random::seedArc4(seed);
            Pemb_PairQuestion* question = showPairs(type, 2);
            ASSERT_NE(question, nullptr);
            for (int slot = 0; slot < question->getCardCount(); ++slot)
                EXPECT_EQ(slotsOf(question->cardAt(slot)->getCardNumber()).size(), 2u);
        }
    }
}

// Calls the two dealing steps directly with sizes and streams that no proper question would give.
// Each case must return, give usable numbers and leave a log line.
TEST_F(PairQuestion, TheDealEndsWhateverTheStreamOrTheSizes) {
    struct Case {
        const char* what;
        int count, lowest, range, cardCount;
        std::vector<uint32_t> draws;
        std::vector<int> numbers;  // by slot
        const char* logged;
    };
    // In the first case only the numbers 1 and 2 exist for four pairs, so after both are used the
    // draws 0 and 0 give 1 twice more. In the last, three pictures meet four slots: pictures 1 and
    // 2 fill them and picture 3 is dropped.
    const std::vector<Case> cases = {
        {"more pairs than pictures", 4, 1, 2, 8, {0, 1, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7}, {1, 1, 2, 2, 1, 1, 1, 1},
         "pictures repeat"},
        // Stuck on 0 for the pictures and for the slots too.
        {"a stream stuck on one value", 2, 1, 5, 4, std::vector<uint32_t>(5 * DrawAgain::kMostDraws, 0),
         {1, 1, 2, 2}, "no fitting draw"},
        {"no cards at all", 2, 1, 5, 0, {0, 1}, {}, "no free slot"},
        {"more pictures than cards", 3, 1, 5, 4, {0, 1, 2, 0, 1, 2, 3}, {1, 1, 2, 2}, "no free slot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The check below asks whether the log contains a text, so a line from an earlier case
        // with the same text would let this one pass.
        logs().clear();
        Random::clearScripts();
        Random::scriptArc4(c.draws);
        const std::vector<PairDeal::Slot> dealt =
            PairDeal::slots(PairDeal::pictures(c.count, c.lowest, c.range), c.cardCount);
        std::vector<int> numbers;
        for (const PairDeal::Slot& slot : dealt) numbers.push_back(slot.number);
        EXPECT_EQ(numbers, c.numbers);
        EXPECT_TRUE(logs().contains(c.logged));
    }
}

// With a range of 0 there is nothing to choose from. The scripted 7 and 9 must not shift the
// result, and both pictures come out as 3, the lowest number.
TEST_F(PairQuestion, AnEmptyPoolGivesTheLowestNumber) {
    Random::scriptArc4({7, 9});
    EXPECT_EQ(PairDeal::pictures(2, 3, 0), std::vector<int>({3, 3}));
    EXPECT_TRUE(logs().contains("pictures repeat"));
}

// ---- Titles and the spoken question -----------------------------------------------------------

struct TextCase {
    // The last field is the number of scripted rand() values left after the question is shown: 1
    // where the type has a single wording, 0 where it drew a variant. Types 5 and 6 draw even in
    // French, where both variants share one text.
    int type;
    const char* language;
    int randDraw;  // rand() % 2 + 1 chooses the variant of the types that have two
    const char* title;
    const char* sound;
    size_t randLeft;
};

TEST_F(PairQuestion, TitlesAndQuestionsByTypeLanguageAndVariant) {
    const std::vector<TextCase> cases = {
        {3, "en", 1, "Can you find the matching cards?", "matchCards_1.mp3", 1},
        {3, "fr", 0, "Trouve les cartes pareilles", "fr_find_matching_cards.mp3", 1},
        {4, "en", 1, "Match each picture and its shadow.", "match_Shapes1.mp3", 1},
        {4, "fr", 0, "Chaque image et son ombre", "fr_match_picture_shadow.mp3", 1},
        {5, "en", 0, "Pair the socks.", "matchPairs_1.mp3", 0},
        {5, "en", 1, "Can you pair the socks?", "matchPairs_2.mp3", 0},
        {5, "fr", 1, "Range les chaussettes", "fr_pairs_socks.mp3", 0},
        {6, "en", 0, "Can you pick the matching sounds?", "matchSounds_1.mp3", 0},
        {6, "en", 1, "Pick the matching sounds.", "matchSounds_2.mp3", 0},
        {6, "fr", 0, "Les sons pareils", "fr_pick_sounds.mp3", 0},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.language + " " + std::to_string(c.randDraw));
        // The language must be set before the question is shown, since the title is built then.
        useQuizLanguage(c.language);
        Random::clearScripts();
        Pemb_PairQuestion* question = showPairs(c.type, 1, {}, {c.randDraw});
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(Random::scriptedRandRemaining(), c.randLeft);
        EXPECT_EQ(question->getTitle()->getString(), c.title);
        EXPECT_EQ(question->getTitle()->getPosition(), Vec2(576, 640 - 43));
        // The two waits bracket the first asking: silence until 0.05 s before the delay ends, the
        // sound by 0.05 s after it.
        audio().clearRecord();
        seconds(Pemb_Question::kFirstAskDelay - 0.05);
        EXPECT_TRUE(effects().empty());
        seconds(0.1);
        EXPECT_EQ(effects(), std::vector<std::string>({c.sound}));
        // Once only; the speaker asks again.
        seconds(2);
        EXPECT_EQ(effects().size(), 1u);
        tapItem(question->getSpeaker());
        EXPECT_EQ(effects(), std::vector<std::string>({c.sound, c.sound}));
    }
}

// The content size is the unscaled width, so it has to be multiplied by the scale before it is
// compared with the room for the title.
TEST_F(PairQuestion, OnlyTheTableTitleIsFitted) {
    useQuizLanguage("ge");
    Pemb_PairQuestion* question = showPairs(3, 1);
    ASSERT_NE(question, nullptr);
    engine::Label* title = question->getTitle();
    EXPECT_LT(title->getScale(), 1);
    EXPECT_LE(title->getContentSize().width * title->getScale(), Pemb_Question::kTitleWidth);
}

// ---- Tries ------------------------------------------------------------------------------------

TEST_F(PairQuestion, AWrongTryTurnsBothCardsBackAfterTheRearm) {
    // Plays one wrong try from start to end for each type: first card open, second card open,
    // touches refused, then everything back at rest.
    for (int type : {3, 4, 5}) {
        SCOPED_TRACE(type);
        Pemb_PairQuestion* question = showReady(type, 1);
        ASSERT_NE(question, nullptr);
        const std::vector<int> two = mismatch();
        Pemb_Card* first = question->cardAt(two[0]);
        Pemb_Card* second = question->cardAt(two[1]);
        audio().clearRecord();

        tapSlot(two[0]);
        EXPECT_TRUE(question->isFirstOpen());
        EXPECT_TRUE(isOpen(type, first));
        // An open first card is disabled, which is what makes a second tap on it harmless.
        // Otherwise the card could be matched with itself.
        EXPECT_FALSE(first->isEnabled());
        EXPECT_EQ(effects(), std::vector<std::string>({"cardflip.mp3"}));
        // The open card takes no second tap.
        tapSlot(two[0]);
        EXPECT_EQ(effects().size(), 1u);
        EXPECT_TRUE(question->isFirstOpen());

        tapSlot(two[1]);
        EXPECT_FALSE(question->isFirstOpen());
        EXPECT_FALSE(question->isTouchAllowed());
        EXPECT_TRUE(isOpen(type, second));
        EXPECT_EQ(playedCount("cardflip.mp3"), 2u);
        EXPECT_EQ(playedCount("wrong_"), 1u);
        EXPECT_EQ(playedCount("correct_"), 0u);
        EXPECT_EQ(question->getPairsFound(), 0);

        // Before the rearm a third card does nothing, not even a sound.
        const size_t heard = effects().size();
        // Picks the lowest slot outside the try; with slots 0 and 1 in use this is 2. It never
        // passes 2, well within the eight cards of difficulty 1.
        int third = 0;
        while (third == two[0] || third == two[1]) ++third;
        tapSlot(third);
        EXPECT_EQ(effects().size(), heard);
        EXPECT_TRUE(isResting(type, question->cardAt(third)));
        EXPECT_FALSE(question->isFirstOpen());

        // The rearm falls in the second of these two steps. Until then both cards stay open, so
        // the player has time to see them.
        seconds(0.1);
        EXPECT_FALSE(question->isTouchAllowed());
        EXPECT_TRUE(isOpen(type, first));
        seconds(0.1);
        EXPECT_TRUE(question->isTouchAllowed());
        for (int slot = 0; slot < question->getCardCount(); ++slot) {
            SCOPED_TRACE(slot);
            EXPECT_TRUE(isResting(type, question->cardAt(slot)));
            EXPECT_TRUE(question->isInPlay(slot));
        }
        // A wrong try costs nothing lasting: the question still takes answers and all cards are
        // still in play.
        EXPECT_TRUE(question->isAcceptingAnswers());
    }
}

struct PairCase {
    // The delay is the time in seconds a found pair stays fully visible before it fades. Memory
    // cards get 0.75 s, so that the second picture can be seen; the others fade at once.
    int type;
    float fadeDelay;
    int burstZ;
};

TEST_F(PairQuestion, AFoundPairFadesSparklesAndCheers) {
    const std::vector<PairCase> cases = {{3, 0.75f, 255}, {4, 0, 255}, {5, 0, 0}};
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.type);
        Pemb_PairQuestion* question = showReady(c.type, 1);
        ASSERT_NE(question, nullptr);
        const std::vector<int> pair = tapFirstPair();
        ASSERT_EQ(pair.size(), 2u);

        EXPECT_EQ(question->getPairsFound(), 1);
        EXPECT_FALSE(question->isTouchAllowed());
        // Touches are blocked for the moment, yet the question goes on. The two flags are
        // separate: one is set again by the rearm, the other falls for good with the last pair.
        EXPECT_TRUE(question->isAcceptingAnswers());
        EXPECT_EQ(playedCount("correct_"), 1u);
        EXPECT_EQ(playedCount("Magic.mp3"), 1u);
        EXPECT_EQ(playedCount("wrong_"), 0u);
        for (int slot : pair) {
            SCOPED_TRACE(slot);
            EXPECT_FALSE(question->isInPlay(slot));
            const std::vector<engine::ParticleSystem*> bursts = burstsAt(question->cardAt(slot)->getPosition());
            ASSERT_EQ(bursts.size(), 1u);
            EXPECT_EQ(bursts[0]->getZOrder(), c.burstZ);
        }

        // The rearm leaves the found pair out of play and disabled.
        seconds(0.25);
        EXPECT_TRUE(question->isTouchAllowed());
        for (int slot : pair) {
            EXPECT_FALSE(question->cardAt(slot)->isEnabled());
        }
        for (int slot = 0; slot < question->getCardCount(); ++slot)
            if (slot != pair[0] && slot != pair[1]) {
                EXPECT_TRUE(question->cardAt(slot)->isEnabled());
            }

        if (c.fadeDelay > 0) {
            // Together with the 0.25 s above this makes 0.70 s, just short of the 0.75 s delay, so
            // the cards must still be fully opaque. The next 0.4 s reach 1.10 s, by which time the
            // fade is over.
            seconds(c.fadeDelay - 0.3);
            for (int slot : pair) EXPECT_EQ(question->cardAt(slot)->getOpacity(), 255);
        }
        seconds(0.4);
        for (int slot : pair) EXPECT_EQ(question->cardAt(slot)->getOpacity(), 0);
    }
}

TEST_F(PairQuestion, TheLastPairEndsTheQuestionWithoutARearm) {
    for (int type : {3, 4, 5}) {
        SCOPED_TRACE(type);
        Pemb_PairQuestion* question = showReady(type, 0);
        ASSERT_NE(question, nullptr);
        std::vector<int> numbers;
        for (int slot = 0; slot < question->getCardCount(); ++slot) {
            // Collects each picture once, in slot order, so that the pairs can be found one after
            // the other whatever the deal was.
            const int n = question->cardAt(slot)->getCardNumber();
            if (std::find(numbers.begin(), numbers.end(), n) == numbers.end()) numbers.push_back(n);
        }
        ASSERT_EQ(numbers.size(), 3u);
        audio().clearRecord();
        // Stops before the last pair. The wait after each pair lets the rearm pass; without it the
        // next taps would be ignored.
        for (size_t i = 0; i + 1 < numbers.size(); ++i) {
            tapPairOf(numbers[i]);
            seconds(0.25);
        }
        EXPECT_EQ(playedCount("correct_"), 2u);
        tapPairOf(numbers.back());
        EXPECT_EQ(question->getPairsFound(), 3);
        EXPECT_FALSE(question->isAcceptingAnswers());
        // The base's praise only: one correct voice more, not two.
        EXPECT_EQ(playedCount("correct_"), 3u);
        EXPECT_NE(question->getCat()->getChildren().size(), 0u) << "the cat's stars";
        // Twice the time a rearm would need has passed, so touches that are still refused show
        // that none was scheduled.
        seconds(0.5);
        EXPECT_FALSE(question->isTouchAllowed());
        // Completes the delay exactly; the extra frame lets a timer that is due at that very
        // moment fire.
        seconds(Pemb_Question::kNextQuestionDelay - 0.5);
        frames(1);
        EXPECT_EQ(quiz()->getQuestionCount(), 2);
    }
}

TEST_F(PairQuestion, LeavingDuringATryCancelsTheRearm) {
    Pemb_PairQuestion* question = showReady(4, 1);
    ASSERT_NE(question, nullptr);
    // Keeps the question alive after it leaves its parent, so its flag can still be read.
    engine::RefPtr<Pemb_PairQuestion> kept(question);
    const std::vector<int> two = mismatch();
    tapSlot(two[0]);
    tapSlot(two[1]);
    // Leaves while the rearm is pending. If the timer survived, it would allow touches again
    // within the following half second.
    kept->removeFromParent();
    seconds(0.5);
    EXPECT_FALSE(kept->isTouchAllowed());
}

}  // namespace
