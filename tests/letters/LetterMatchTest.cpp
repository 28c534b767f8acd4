/*
 * Plays the letter match game from scripted random draws and checks the deal, the turns, the win
 * and the handling of touches. The draws must be scripted before the scene is shown, because the
 * deal takes them while the scene comes up. A game test then taps cards by index, lets frames pass
 * and compares sounds, flags, stars or positions. With the default deal, cards i and i + 4 carry
 * the same letter. Times are counted at 60 frames per second, and a tap uses up one frame.
 */
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "CardGameHarness.h"
#include "engine/Menu.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/letters/CardDeal.h"
#include "sets/letters/GameLetterMatch.h"
#include "sets/letters/Vesk_Cat.h"
#include "shell/DrawAgain.h"
#include "shell/MenuItemSpriteScale.h"

namespace {

using engine::Random;
using engine::Vec2;

// The draws of a deal: four letters, then each letter's slot in the top row and in the bottom
// row (a slot s is drawn as 2s, since the game takes bits 1 and 2 of the draw).
std::vector<uint32_t> matchDraws(const std::vector<uint32_t>& letterDraws, const std::vector<uint32_t>& topSlots,
                                 const std::vector<uint32_t>& bottomSlots) {
    std::vector<uint32_t> draws = letterDraws;
    // The top row goes in before the bottom row because the scripted draws are handed out in
    // sequence. Slot 3 becomes 6, binary 110, whose bits 1 and 2 give 3 back.
    for (const auto* row : {&topSlots, &bottomSlots})
        for (uint32_t slot : *row) draws.push_back(2 * slot);
    return draws;
}

// Letters 1 to 4: capitals A B C D on cards 0 to 3, small letters a b c d on cards 4 to 7.
const std::vector<uint32_t> kInOrder = matchDraws({0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3});

class LetterMatch : public testing_support::CardGameHarness {
protected:
    // Deals from the given draws and returns the game once its opening question is past. The
    // question sounds within the first 29 frames, so after 40 frames and a cleared record a test
    // hears just the sounds of its own taps.
    GameLetterMatch* showGame(const std::vector<uint32_t>& draws = kInOrder) {
        Random::clearScripts();
        Random::scriptArc4(draws);
        show(GameLetterMatch::scene());
        game = only<GameLetterMatch>();
        frames(40);
        audio().clearRecord();
        return game;
    }
    MenuItemSpriteScale* card(int i) const { return game->getCards().at(i).get(); }
    Vec2 middleOf(int i) const {
        const engine::Size& size = card(i)->getContentSize();
        return card(i)->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    }
    std::set<int> cardsWhere(bool (*test)(const MenuItemSpriteScale*)) const {
        return CardGameHarness::cardsWhere(game, test);
    }

    GameLetterMatch* game = nullptr;
};

// A letter is draw % 26 + 1, so 32 gives 7 again and is followed by 11, letter 12. In the top row
// letter 3 takes slot 2, 7 takes slot 0, 12 finds slot 2 taken and gets 3, and 26 gets 1, which
// reads 7 26 3 12. The bottom slots 1 0 3 2 give 7 3 26 12.
TEST_F(LetterMatch, DealsFourLettersAsCapitalsAboveAndSmallLettersBelowEachRowInItsOwnOrder) {
    // Letters 3, 7, 12, 26 (7 drawn twice); the top row draws its taken slot 2 again.
    showGame(matchDraws({2, 6, 32, 11, 25}, {2, 0, 2, 3, 1}, {1, 0, 3, 2}));
    EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
    const std::vector<int> numbers = {7, 26, 3, 12, 7, 3, 26, 12};
    const float xs[] = {582, 722, 862, 1002};
    ASSERT_EQ(game->getCards().size(), 8u);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        MenuItemSpriteScale* c = card(i);
        const int n = numbers[i];
        EXPECT_EQ(c->getTag(), n);
        EXPECT_EQ(c->getPosition(), Vec2(xs[i % 4], i < 4 ? 363 : 198));
        EXPECT_FLOAT_EQ(c->getScale(), 0.33f);
        const int face = (n - 1) % 8 + 1;
        EXPECT_EQ(textureOf(c->getNormalImage()), "Vesk_card" + std::to_string(face) + ".png");
        EXPECT_EQ(textureOf(c->getSelectedImage()), "Vesk_card" + std::to_string(face) + ".png");
        engine::Node* letter = c->getChildren().back();
        EXPECT_EQ(textureOf(letter), (i < 4 ? "Vesk_lbc-" : "Vesk_lbl-") + std::to_string(n) + ".png");
        EXPECT_EQ(letter->getPosition(), Vec2(150, 210));
        EXPECT_EQ(c->getParent()->getChildrenCount(), 1u);
        EXPECT_EQ(c->getParent()->getZOrder(), 0);
        EXPECT_TRUE(logs().contains("COLOR " + std::to_string(i) + " : " + std::to_string(i % 4 - 1)));
    }
}

// Draw 4 means letter 5 and slot 2. Letter 5 comes from a draw, then 1, 2 and 3 from the fallback;
// in the row, letter 5 gets slot 2 and the others fill slots 0, 1 and 3 in order. Letters and
// slots therefore log three give-ups each.
TEST_F(LetterMatch, DrawsTheDealWithBoundedLoops) {
    // A stream stuck on one value: the letters fall back to the first free ones, and so do the slots.
    Random::scriptArc4(std::vector<uint32_t>(20 * DrawAgain::kMostDraws, 4u));
    EXPECT_EQ(CardDeal::matchLetters(), (std::vector<int>{5, 1, 2, 3}));
    EXPECT_EQ(CardDeal::matchRow({5, 1, 2, 3}), (std::vector<int>{1, 2, 5, 3}));
    EXPECT_EQ(logs().count("CardDeal number: no fitting draw"), 3u);
    EXPECT_EQ(logs().count("CardDeal slot: no fitting draw"), 3u);
}

TEST_F(LetterMatch, ACapitalAndItsSmallLetterMakeAPairInEitherOrder) {
    // After the sounds come the open cards, the matched cards, the number of cards open in the
    // current turn and the lock. That number returns to 0 on the second card, whether it matches
    // or not.
    const std::vector<TapCase> cases = {
        {"one card", {0}, {"1e.mp3", "cardflip.mp3"}, {0}, {}, 1, false},
        {"a chosen card only repeats its name", {0, 0}, {"1e.mp3", "cardflip.mp3", "1e.mp3"}, {0}, {}, 1, false},
        {"capital first",
         {0, 4},
         {"1e.mp3", "cardflip.mp3", "1e.mp3", "cardflip.mp3", "magic.mp3", "1e.mp3"},
         {0, 4},
         {0, 4},
         0,
         false},
        {"small letter first",
         {6, 2},
         {"3e.mp3", "cardflip.mp3", "3e.mp3", "cardflip.mp3", "magic.mp3", "3e.mp3"},
         {2, 6},
         {2, 6},
         0,
         false},
        {"two capitals", {0, 1}, {"1e.mp3", "cardflip.mp3", "2e.mp3", "cardflip.mp3"}, {0, 1}, {}, 0, true},
        {"a capital and another small letter",
         {0, 5},
         {"1e.mp3", "cardflip.mp3", "2e.mp3", "cardflip.mp3"},
         {0, 5},
         {},
         0,
         true},
        {"a tap while locked plays nothing",
         {7, 6, 0},
         {"4e.mp3", "cardflip.mp3", "3e.mp3", "cardflip.mp3"},
         {6, 7},
         {},
         0,
         true},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.what);
        showGame();
        for (int i : c.taps) tapOn(card(i));
        expectTurn(game, c, c.sounds);
    }
}

// 0.65 seconds is 39 frames, so the lock must hold at frame 38 and be gone at frame 39. The wrong
// voice plays within the tap itself, while the face-down memory games delay it by 0.6 seconds.
TEST_F(LetterMatch, AWrongPairReactsAtOnceAndUnlocksAfterSixtyFiveHundredths) {
    showGame();
    tapOn(card(0));
    EXPECT_EQ(card(0)->getRotation(), -5) << "the first card wobbles";
    tapOn(card(1));
    EXPECT_EQ(playedCount("wrong_"), 1u);
    EXPECT_EQ(card(0)->getRotation(), 0);
    EXPECT_EQ(card(0)->numberOfRunningActions(), 0u);
    frames(38);
    EXPECT_TRUE(game->isLocked());
    EXPECT_EQ(cardsWhere(&MemoryGameCore::isOpen), (std::set<int>{0, 1}));
    frames(1);
    EXPECT_FALSE(game->isLocked());
    EXPECT_TRUE(cardsWhere(&MemoryGameCore::isOpen).empty());
    EXPECT_EQ(playedCount("wrong_"), 1u);
}

TEST_F(LetterMatch, APairSparklesAlsoWhereThePairsSinceTheLastWrongPairWere) {
    const Burst middleStar{Vec2(576, 320), 1000};
    auto starsAt = [this](std::vector<int> cards) {
        std::vector<Burst> out;
        for (int i : cards) out.push_back({card(i)->getPosition(), 255});
        return out;
    };
    showGame();
    tapOn(card(0));
    tapOn(card(4));
    std::vector<Burst> expected = starsAt({0, 4});
    expected.push_back(middleStar);
    EXPECT_EQ(bursts(game), expected);

    tapOn(card(1));
    tapOn(card(5));
    expected = starsAt({0, 1, 4, 5});
    expected.push_back(middleStar);
    EXPECT_EQ(bursts(game), expected);

    // Letters 3 and 4 make the wrong pair. The 0.65 seconds let its lock run out, without which
    // the next two taps would be ignored.
    tapOn(card(2));
    tapOn(card(7));
    seconds(0.65);
    tapOn(card(2));
    tapOn(card(6));
    expected = starsAt({2, 6});
    expected.push_back(middleStar);
    EXPECT_EQ(bursts(game), expected) << "the wrong pair forgot the earlier pairs";
}

TEST_F(LetterMatch, ThePairsLetterIsShownLargeAsTheCaseKeySays) {
    for (bool caps : {false, true}) {
        SCOPED_TRACE(caps);
        store().setBool("isCaps", caps);
        showGame();
        tapOn(card(3));
        tapOn(card(7));
        engine::Sprite* big = nullptr;
        for (engine::Node* child : game->getChildren())
            if (child->getZOrder() == 1000 && textureOf(child) == "Vesk_card4.png")
                big = static_cast<engine::Sprite*>(child);
        ASSERT_NE(big, nullptr);
        // The large card starts on the card tapped second and reaches the middle 0.25 seconds
        // later.
        EXPECT_EQ(big->getPosition(), card(7)->getPosition());
        engine::Node* letter = big->getChildByTag(1);
        ASSERT_NE(letter, nullptr);
        EXPECT_EQ(textureOf(letter), caps ? "Vesk_lbc-4.png" : "Vesk_lbl-4.png");
        EXPECT_EQ(letter->getZOrder(), 255);
        seconds(0.25);
        EXPECT_EQ(big->getPosition(), Vec2(576, 320));
        seconds(2.15);
        EXPECT_FLOAT_EQ(big->getScale(), 0);
    }
}

// The wrong pair's turn-back must skip cards that are already matched: if it reset them too, the
// shrink would stop and the pair could be tapped again.
TEST_F(LetterMatch, AWrongPairDuringAPairsShrinkLeavesThePairMatchedAndOutOfReach) {
    showGame();
    tapOn(card(0));
    tapOn(card(4));
    tapOn(card(1));
    audio().clearRecord();
    tapOn(card(0));  // still shrinking: takes no tap
    EXPECT_TRUE(gameSounds().empty());
    tapOn(card(6));
    EXPECT_TRUE(game->isLocked());
    // Proves that the wrong pair fell inside the shrink; otherwise the checks below would show
    // nothing about the overlap.
    EXPECT_GT(card(4)->numberOfRunningActions(), 0u);
    seconds(0.65);
    for (int i : {0, 4}) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(card(i)->getScale(), 0);
        EXPECT_TRUE(MemoryGameCore::isMatched(card(i)));
        EXPECT_FALSE(card(i)->isEnabled());
    }
    EXPECT_EQ(cardsWhere(&MemoryGameCore::isMatched), (std::set<int>{0, 4}));
}

// The win is due 300 frames after the pair. The eight extra taps use 8 of them and the next call
// 291, so the counter is still untouched at frame 299; one more frame raises it and another
// switches the scene.
TEST_F(LetterMatch, TheFourthPairSendsTheCatOffAtOnceAndWinsOnceFiveSecondsLater) {
    showGame();
    for (int i = 0; i < 3; ++i) {
        tapOn(card(i));
        tapOn(card(i + 4));
        seconds(0.6);
    }
    audio().clearRecord();
    store().setInt("nbGoodInRow", 2);
    tapOn(card(7));
    tapOn(card(3));
    EXPECT_TRUE(game->getCat()->isAllDone());
    EXPECT_EQ(gameSounds(),
              (std::vector<std::string>{"4e.mp3", "cardflip.mp3", "4e.mp3", "cardflip.mp3", "magic.mp3"}));
    EXPECT_EQ(playedCount("correct_"), 1u) << "the send-off's praise, at once";
    for (int i = 0; i < 8; ++i) tapOn(card(i));
    frames(5 * 60 - 8 - 1);
    EXPECT_EQ(store().getInt("nbGoodInRow"), 2);
    frames(1);
    EXPECT_EQ(store().getInt("nbGoodInRow"), 3);
    frames(1);
    EXPECT_EQ(runningName().rfind("game ", 0), 0u) << runningName();
}

struct GestureCase {
    const char* what;
    std::vector<Vec2> moves;  // from the middle of card 0
    bool cancelled;
    bool chosen;
};

// At scale 0.33 a card of 300 by 420 reaches 49.5 points to each side and 69.3 up and down. An
// offset of 75 therefore lands in the gap between two cards, 140 on the middle of card 1, and 100
// upwards is off the card.
TEST_F(LetterMatch, OnlyATouchLiftedOnTheCardChoosesItAndNoGestureLeavesItPressed) {
    const std::vector<GestureCase> cases = {
        {"a tap", {}, false, true},
        {"a slide within the card", {Vec2(20, 30)}, false, true},
        {"a drop beyond the card", {Vec2(75, 0)}, false, false},
        {"a drop on the next card", {Vec2(140, 0)}, false, false},
        {"off the card and back", {Vec2(0, 100), Vec2(5, 5)}, false, true},
        {"a cancelled touch", {}, true, false},
        {"a cancelled slide", {Vec2(10, 10)}, true, false},
    };
    for (const GestureCase& c : cases) {
        SCOPED_TRACE(c.what);
        showGame();
        const Vec2 start = middleOf(0);
        touchBegin(0, start);
        frames(1);
        for (const Vec2& m : c.moves) {
            touchMove(0, start + m);
            frames(1);
        }
        if (c.cancelled)
            touchCancel(0);
        else
            touchEnd(0);
        EXPECT_EQ(MemoryGameCore::isOpen(card(0)), c.chosen);
        EXPECT_FALSE(MemoryGameCore::isOpen(card(1)));
        EXPECT_EQ(game->getOpenCount(), c.chosen ? 1 : 0);
        frames(10);
        EXPECT_FLOAT_EQ(card(0)->getScale(), 0.33f) << "back to rest";
        EXPECT_FALSE(card(0)->isSelected());

        // A chosen card is already open, so the retry applies to the other gestures; it shows that
        // an abandoned touch does not block the next one.
        if (c.chosen) continue;
        tapOn(card(0));
        EXPECT_TRUE(MemoryGameCore::isOpen(card(0))) << "the next tap is taken";
    }
}

TEST_F(LetterMatch, AsksWhichLettersMatch) {
    for (const char* language : {"en", "fr"}) {
        SCOPED_TRACE(language);
        // The language is set before the scene is shown because the title and the question depend
        // on it. showGame is no use here, as it runs past the question and wipes the record.
        useLanguage(language);
        Random::clearScripts();
        Random::scriptArc4(kInOrder);
        show(GameLetterMatch::scene());
        game = only<GameLetterMatch>();
        audio().clearRecord();
        frames(29);
        const bool english = std::string(language) == "en";
        EXPECT_EQ(effects(), std::vector<std::string>{english ? "matchuclc.mp3" : "fr_find_matching.mp3"});
        EXPECT_EQ(game->getTitleLabel()->getString(),
                  english ? "Can you find the matching letters?" : "Trouve les lettres pareilles");
    }
}

}  // namespace
