/*
 * Drives the flashcard strip as a player would, then checks where the cards rest, which side they
 * show and which sounds play. A test shows a browser built from scripted random draws, sends
 * touches or button taps, lets frames run and reads the cards back. The draws have to be scripted
 * before the scene is built, because they decide its layout. Tests of later sounds clear the
 * record first, since opening the strip already names the A card.
 */
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "CardGameHarness.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "sets/letters/GameFlashcards.h"
#include "shell/MenuItemSpriteScale.h"

namespace {

using engine::Random;
using engine::Vec2;

// The strip's draws: the letter the surprise card would stand before (3 + the draw), then its
// one chance in three (a draw divisible by 3).
const std::vector<uint32_t> kNoSurprise = {0, 1};

// Shares the browser under test and helpers based on the strip's two measures: cards stand 300
// units apart, and a finger moves them 1.45 times its own travel, so a 100-unit drag shifts the
// strip by 145.
class FlashcardsBrowser : public testing_support::CardGameHarness {
protected:
    static constexpr float kMiddle = 576;

    // Old scripts are dropped first, so unread draws of an earlier case cannot shift this one's. A
    // repeated call replaces browser, and card pointers taken before it belong to the former
    // strip.
    GameFlashcards* showBrowser(const std::vector<uint32_t>& draws = kNoSurprise) {
        Random::clearScripts();
        Random::scriptArc4(draws);
        show(GameFlashcards::scene());
        browser = only<GameFlashcards>();
        return browser;
    }
    // k is the place in the strip from 0, and at() throws past the end. Without a surprise card
    // the tag is k + 1; with one before C, index 2 has tag 27 and C moves to index 3.
    engine::Sprite* card(size_t k) const { return browser->getCards().at(k).get(); }
    // The card nearest the middle of the window.
    size_t middleCard() const {
        // The strict comparison keeps the lower index on a tie, the same choice the snap is
        // expected to make.
        size_t best = 0;
        for (size_t k = 1; k < browser->getCards().size(); ++k)
            if (std::fabs(card(k)->getPositionX() - kMiddle) < std::fabs(card(best)->getPositionX() - kMiddle))
                best = k;
        return best;
    }
    // Judged by the letter child alone. The surprise card keeps such a child too, at opacity 0, so
    // the lookup finds one there as well.
    bool showsPicture(size_t k) const { return !card(k)->getChildByTag(GameFlashcards::kLetterTag)->isVisible(); }
    // Every card keeps 300 units from the next.
    void expectEvenStrip() const {
        for (size_t k = 1; k < browser->getCards().size(); ++k)
            EXPECT_NEAR(card(k)->getPositionX() - card(k - 1)->getPositionX(), 300, 0.01) << k;
    }
    void shiftStrip(float dx) {
        for (const auto& c : browser->getCards()) c->setPositionX(c->getPositionX() + dx);
    }
    // dx is finger travel, not strip travel, and up to 12 units it ends as a tap. A frame runs
    // after the start and after the move, so the browser updates between the touch events.
    void swipe(float dx) {
        touchBegin(0, Vec2(kMiddle, 360));
        frames(1);
        touchMove(0, Vec2(kMiddle + dx, 360));
        frames(1);
        touchEnd(0);
    }
    // Long enough for an arrow's slide and the snap after it.
    void settle() { seconds(1); }
    // The snap moves by whole units, so the card it brings to the middle may rest up to a unit off.
    void expectInTheMiddle(size_t k) const { EXPECT_NEAR(card(k)->getPositionX(), kMiddle, 1) << k; }

    // Null until showBrowser() runs; the helpers above read it unchecked.
    GameFlashcards* browser = nullptr;
};

TEST_F(FlashcardsBrowser, StartsWithTheACardInTheMiddleNamedAndTheHandPointingAtIt) {
    showBrowser();
    EXPECT_EQ(effects(), std::vector<std::string>{"1e.mp3"});
    ASSERT_EQ(browser->getCards().size(), 26u);
    for (size_t k = 0; k < 26; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(card(k)->getTag(), static_cast<int>(k) + 1);
        EXPECT_EQ(card(k)->getPosition(), Vec2(kMiddle + 300 * k, 360));
        EXPECT_FALSE(showsPicture(k));
    }
    EXPECT_FLOAT_EQ(card(0)->getScale(), 1);
    // Scale falls linearly with the distance from the middle: B is 300 of 576 units away, which
    // gives about 0.479.
    EXPECT_NEAR(card(1)->getScale(), 1 - 300 / kMiddle, 1e-4);
    EXPECT_GT(card(0)->getZOrder(), card(1)->getZOrder());
    EXPECT_EQ(textureOf(card(0)), "Vesk_card1.png");
    EXPECT_EQ(textureOf(card(8)), "Vesk_card1.png");

    engine::Sprite* hand = browser->getHand();
    EXPECT_EQ(textureOf(hand), "Vesk_kidhand.png");
    EXPECT_EQ(hand->getZOrder(), 1000);
    // This second browser is created but not shown, so its hand still has the starting place,
    // while the shown one's may already be rising.
    EXPECT_EQ(GameFlashcards::create()->getHand()->getPosition(), Vec2(476, -32)) << "below the window at first";
    frames(41);  // 0.7 s since the browser was shown
    EXPECT_EQ(hand->getPosition(), Vec2(476, 200));
    EXPECT_FLOAT_EQ(hand->getScale(), 1);
    seconds(0.2);
    EXPECT_FLOAT_EQ(hand->getScale(), 0.95f) << "then it pulses";
    EXPECT_TRUE(hand->isVisible());
    EXPECT_EQ(engine::TouchDispatcher::shared().isRegistered(browser), true);

    swipe(1);
    EXPECT_FALSE(hand->isVisible());
}

TEST_F(FlashcardsBrowser, PutsTheSurpriseCardBeforeItsLetterOneTimeInThree) {
    struct Case {
        std::vector<uint32_t> draws;
        int before;  // 0: no surprise card
    };
    // Draws {5, 0} mean letter 3 + 5 = 8, and 0 is divisible by 3, so the card stands before H.
    // With 1 or 2 as the second draw the strip keeps its 26 cards.
    for (const Case& c : {Case{{5, 0}, 8}, Case{{0, 3}, 3}, Case{{21, 6}, 24}, Case{{5, 1}, 0}, Case{{5, 2}, 0}}) {
        SCOPED_TRACE(c.before);
        showBrowser(c.draws);
        std::vector<int> tags;
        for (const auto& k : browser->getCards()) tags.push_back(k->getTag());
        std::vector<int> expected;
        for (int n = 1; n <= 26; ++n) {
            if (n == c.before) expected.push_back(27);
            expected.push_back(n);
        }
        EXPECT_EQ(tags, expected);
        if (!c.before) continue;
        // Letters 1 to before - 1 fill the indexes up to before - 2, so a surprise card before
        // letter 8 has index 7.
        engine::Sprite* surprise = card(c.before - 1);
        EXPECT_EQ(textureOf(surprise), "Vesk_card9.png");
        EXPECT_EQ(surprise->getChildByTag(1)->getOpacity(), 0);
        EXPECT_EQ(textureOf(surprise->getChildByTag(2)), "Vesk_obj-27.png");
        EXPECT_EQ(surprise->getChildByTag(2)->getPosition(), Vec2(150, 210));
        EXPECT_EQ(surprise->getChildByTag(3)->getOpacity(), 0);
        EXPECT_EQ(surprise->getChildByTag(4), nullptr);
    }
}

TEST_F(FlashcardsBrowser, BuildsEachCardForTheChosenCase) {
    struct Case {
        bool caps, mixed;
        const char* letter;
        const char* caption;
        Vec2 letterAt, objectAt, captionAt;
    };
    // The mixed card keeps the small letter under the usual tag and adds the capital and its
    // caption as children 4 and 5. Both letters shrink to 0.65 and stand one above the other, at y
    // 115 and 305.
    const std::vector<Case> cases = {
        {true, false, "Vesk_lbc-2.png", "Vesk_tc-2.png", {150, 210}, {150, 175}, {150, 387}},
        {false, false, "Vesk_lbl-2.png", "Vesk_tl-2.png", {150, 210}, {150, 175}, {150, 387}},
        {false, true, "Vesk_lbl-2.png", "Vesk_tl-2.png", {150, 115}, {150, 155}, {150, 340}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.caps ? "caps" : "small") + (c.mixed ? " mixed" : ""));
        // The settings are stored before the strip is shown, because the cards are built from
        // them.
        store().setBool("isCaps", c.caps);
        store().setBool("isMix", c.mixed);
        showBrowser();
        engine::Sprite* b = card(1);
        engine::Node* letter = b->getChildByTag(1);
        engine::Node* object = b->getChildByTag(2);
        engine::Node* caption = b->getChildByTag(3);
        ASSERT_TRUE(letter && object && caption);
        EXPECT_EQ(textureOf(letter), c.letter);
        EXPECT_EQ(letter->getPosition(), c.letterAt);
        EXPECT_FLOAT_EQ(letter->getScale(), c.mixed ? 0.65f : 1);
        EXPECT_EQ(textureOf(object), "Vesk_obj-2.png");
        EXPECT_EQ(object->getPosition(), c.objectAt);
        EXPECT_EQ(textureOf(caption), c.caption);
        // With the anchor at the top edge, the y in captionAt is where the caption's top lies.
        EXPECT_EQ(caption->getAnchorPoint(), Vec2(0.5f, 1));
        EXPECT_EQ(caption->getPosition(), c.captionAt);
        EXPECT_FALSE(object->isVisible());
        EXPECT_FALSE(caption->isVisible());

        engine::Node* capital = b->getChildByTag(4);
        engine::Node* capitalCaption = b->getChildByTag(5);
        EXPECT_EQ(capital != nullptr, c.mixed);
        EXPECT_EQ(capitalCaption != nullptr, c.mixed);
        if (!c.mixed) continue;
        EXPECT_EQ(textureOf(capital), "Vesk_lbc-2.png");
        EXPECT_EQ(capital->getPosition(), Vec2(150, 305));
        EXPECT_FLOAT_EQ(capital->getScale(), 0.65f);
        EXPECT_EQ(textureOf(capitalCaption), "Vesk_tc-2.png");
        EXPECT_EQ(capitalCaption->getPosition(), Vec2(150, 370));
        EXPECT_FALSE(capitalCaption->isVisible());
    }
}

struct TouchCase {
    const char* what;
    float dx, dy;
    bool turned;
    size_t middle;
    float aX;  // where the A card rests afterwards
};

TEST_F(FlashcardsBrowser, ATouchWithinTwelveUnitsIsATapAndAnyLongerOneADrag) {
    // The limit applies to the straight-line distance: 9 along and 9 across make 12.73, a drag. A
    // tap at -12 leaves A 17.4 units off, since no snap follows. A drag of -12.5 moves it 18.125
    // and the snap gives back 18, hence 575.875. At -160 the strip moves 232, leaving B only 68
    // from the middle, so B wins.
    const std::vector<TouchCase> cases = {
        {"still", 0, 0, true, 0, kMiddle},
        {"12 units along", -12, 0, true, 0, kMiddle - 12 * 1.45f},
        {"12 units across", 0, 12, true, 0, kMiddle},
        // The snap moves by whole units, so a card may rest a fraction off the middle.
        {"a little more than 12 units", -12.5f, 0, false, 0, 575.875f},
        {"a slant past 12 units", -9, 9, false, 0, 575.95f},
        {"a drag to the next card", -160, 0, false, 1, kMiddle - 300},
        {"a drag back past the start", 100, 0, false, 0, kMiddle},
    };
    for (const TouchCase& c : cases) {
        SCOPED_TRACE(c.what);
        showBrowser();
        audio().clearRecord();
        touchBegin(0, Vec2(kMiddle, 360));
        frames(1);
        touchMove(0, Vec2(kMiddle + c.dx, 360 + c.dy));
        frames(1);
        touchEnd(0);
        EXPECT_EQ(played("cardflip.mp3"), c.turned);
        // Read before settle(): the burst belongs where the card stands as the finger lifts, which
        // for the 12-unit tap is off the middle.
        const std::vector<Burst> stars = {{card(0)->getPosition(), 1000}};
        EXPECT_EQ(bursts(browser), c.turned ? stars : std::vector<Burst>{});
        settle();
        EXPECT_EQ(showsPicture(0), c.turned);
        EXPECT_EQ(middleCard(), c.middle);
        EXPECT_NEAR(card(0)->getPositionX(), c.aX, 0.01);
        EXPECT_EQ(played("flash1.mp3"), c.turned) << "the word of a turned card";
        EXPECT_EQ(played(std::to_string(c.middle + 1) + "e.mp3"), !c.turned) << "the name after a snap";
        expectEvenStrip();
    }
}

TEST_F(FlashcardsBrowser, ATapOffTheMiddleCardTurnsNothing) {
    showBrowser();
    audio().clearRecord();
    tap(Vec2(876, 360));      // the B card, at half size
    tap(Vec2(kMiddle, 600));  // above every card
    settle();
    // The empty record also rules out a snap, which would have named the middle card again.
    EXPECT_TRUE(effects().empty());
    EXPECT_FALSE(showsPicture(0));
    EXPECT_FALSE(showsPicture(1));
}

TEST_F(FlashcardsBrowser, ASecondTapTurnsTheMiddleCardBackAndNamesItsLetter) {
    showBrowser();
    tap(Vec2(kMiddle, 360));
    settle();
    ASSERT_TRUE(showsPicture(0));
    audio().clearRecord();
    tap(Vec2(kMiddle, 360));
    // By 0.15 s the sides have changed, and that is the moment the letter is named; the flip sound
    // came with the tap.
    seconds(0.15);
    EXPECT_EQ(effects(), (std::vector<std::string>{"cardflip.mp3", "1e.mp3"}));
    seconds(0.2);
    EXPECT_FALSE(showsPicture(0));
    EXPECT_EQ(card(0)->getOpacity(), GameFlashcards::kResting);
    EXPECT_FLOAT_EQ(card(0)->getScaleX(), 1);
}

TEST_F(FlashcardsBrowser, ATurnFoldsTheCardToItsOtherSideAndBack) {
    showBrowser();
    audio().clearRecord();
    tap(Vec2(kMiddle, 360));
    // The opacity doubles as the mark of a turning card: kTurning from the tap on, kResting once
    // it is flat again.
    EXPECT_EQ(card(0)->getOpacity(), GameFlashcards::kTurning);
    // At 0.1 s the card is still folding, narrowed in x only, with its letter side up. The sides
    // change at the fold's middle, so four frames later, at about 0.17 s, the picture is up and
    // its word has played.
    seconds(0.1);
    EXPECT_LT(card(0)->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(card(0)->getScaleY(), 1) << "the frame update leaves a turning card alone";
    EXPECT_FALSE(showsPicture(0));
    frames(4);  // past the turn's middle
    EXPECT_TRUE(showsPicture(0));
    EXPECT_TRUE(card(0)->getChildByTag(2)->isVisible());
    EXPECT_TRUE(card(0)->getChildByTag(3)->isVisible());
    EXPECT_EQ(effects(), (std::vector<std::string>{"cardflip.mp3", "flash1.mp3"}));
    seconds(0.2);
    EXPECT_FLOAT_EQ(card(0)->getScaleX(), 1);
    EXPECT_EQ(card(0)->getOpacity(), GameFlashcards::kResting);
}

struct SideCase {
    const char* what;
    size_t card;
    std::vector<std::string> toPicture, toLetter;
};

TEST_F(FlashcardsBrowser, ChangingSidesSparklesOnThePictureAndNamesOnlyAFullSizeLetter) {
    const std::vector<SideCase> cases = {
        {"the middle card", 0, {"flash1.mp3"}, {"1e.mp3"}},
        {"a card at half size", 1, {"flash2.mp3"}, {}},
    };
    for (const SideCase& c : cases) {
        SCOPED_TRACE(c.what);
        showBrowser();
        audio().clearRecord();
        // Calling the change directly skips the fold, so no cardflip.mp3 is expected and the new
        // side can be checked at once.
        browser->changeImages(card(c.card));
        EXPECT_TRUE(showsPicture(c.card));
        EXPECT_EQ(effects(), c.toPicture);
        // The bursts stand at a quarter and three quarters of the 1152-unit width, at half height,
        // whichever card changes; the burst of a tap follows the card instead.
        EXPECT_EQ(bursts(browser), (std::vector<Burst>{{Vec2(288, 320), 1000}, {Vec2(864, 320), 1000}}));
        audio().clearRecord();
        browser->changeImages(card(c.card));
        EXPECT_FALSE(showsPicture(c.card));
        EXPECT_EQ(effects(), c.toLetter);
    }
}

TEST_F(FlashcardsBrowser, TheSurpriseCardPlaysItsSoundAndIsNeverNamed) {
    showBrowser({0, 0});  // the surprise card before C, at index 2
    // Finger travel of 300 / 1.45, about 206.9, moves the strip by one card. The first swipe stops
    // on B, the second on the surprise card.
    for (int step = 0; step < 2; ++step) {
        swipe(-300 / 1.45f);
        settle();
    }
    ASSERT_EQ(card(2)->getTag(), 27);
    ASSERT_EQ(middleCard(), 2u);
    EXPECT_FALSE(played("27e.mp3"));
    EXPECT_TRUE(played("2e.mp3"));
    audio().clearRecord();
    tap(Vec2(kMiddle, 360));
    settle();
    EXPECT_EQ(effects(), (std::vector<std::string>{"cardflip.mp3", "surprisecard.mp3"}));
    EXPECT_TRUE(card(2)->getChildByTag(2)->isVisible());
    audio().clearRecord();
    tap(Vec2(kMiddle, 360));
    settle();
    EXPECT_EQ(effects(), (std::vector<std::string>{"cardflip.mp3"}));
}

struct SnapCase {
    const char* what;
    float offset;  // the whole strip moved from the C card in the middle
    size_t winner;
    float landing;  // the winner's x after the snap
};

TEST_F(FlashcardsBrowser, TheSnapBringsTheNearestCardToTheMiddleAndTheFirstOfATie) {
    // Distances are cut to whole units before they are compared and before the strip moves. At
    // -149.6 C is 149.6 away and D 150.4, read as 149 and 150: C wins, moves 149 and rests 0.6
    // short. At -150.4 D reads 149 against C's 150, wins and rests 0.6 past the middle.
    const std::vector<SnapCase> cases = {
        {"at rest", 0, 2, kMiddle},
        {"a tie moving left: C and D 150 away", -150, 2, kMiddle},
        {"a tie moving right: B and C 150 away", 150, 1, kMiddle},
        {"D a unit nearer", -151, 3, kMiddle},
        {"whole distances 149 and 150", -149.6f, 2, kMiddle - 0.6f},
        {"whole distances 150 and 149", -150.4f, 3, kMiddle + 0.6f},
        {"far past the end", -9000, 25, kMiddle},
        {"far before the start", 2000, 0, kMiddle},
    };
    for (const SnapCase& c : cases) {
        SCOPED_TRACE(c.what);
        showBrowser();
        // C starts two cards, or 600 units, right of the middle, so -600 centres it before the
        // offset is added.
        shiftStrip(-600 + c.offset);
        audio().clearRecord();
        browser->adjustCards();
        settle();
        EXPECT_EQ(middleCard(), c.winner);
        EXPECT_NEAR(card(c.winner)->getPositionX(), c.landing, 0.01);
        expectEvenStrip();
        EXPECT_EQ(effects(), std::vector<std::string>{std::to_string(c.winner + 1) + "e.mp3"}) << "named once";
    }
}

TEST_F(FlashcardsBrowser, ArrowsStepOneCardAndAreIgnoredWhileTheStripSlides) {
    struct Case {
        const char* what;
        std::vector<int> steps;  // +1 next, -1 previous
        int framesBetween;
        size_t middle;
    };
    // Forty frames, about 0.67 s, cover slide and snap, so the second arrow counts. Six or ten
    // fall inside the slide and the second arrow is dropped whichever way it points: next, then
    // previous still ends on B.
    const std::vector<Case> cases = {
        {"next", {1}, 0, 1},
        {"next twice, after the slide and the snap", {1, 1}, 40, 2},
        {"next twice, during the slide", {1, 1}, 6, 1},
        {"previous at the start snaps back to A", {-1}, 0, 0},
        {"next, then previous during the slide", {1, -1}, 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showBrowser();
        audio().clearRecord();
        for (int step : c.steps) {
            frames(c.framesBetween);
            tapItem(step > 0 ? browser->getNextButton() : browser->getPreviousButton());
        }
        // Checked right after the last tap, when an arrow that was not ignored would show as a
        // second action on the cards.
        for (size_t k : {0, 1, 25}) EXPECT_EQ(card(k)->numberOfRunningActions(), 1u) << "one slide at a time";
        settle();
        EXPECT_EQ(middleCard(), c.middle);
        expectInTheMiddle(c.middle);
        expectEvenStrip();
        EXPECT_EQ(playedCount("click.mp3"), c.steps.size()) << "every arrow clicks";
    }
}

TEST_F(FlashcardsBrowser, ArrowsStillStepWhileTheFirstCardIsOnlyTurning) {
    showBrowser();
    tap(Vec2(kMiddle, 360));
    frames(3);
    // The turn is itself an action on the first card, so a count of that card's actions cannot by
    // itself mean that the strip is sliding.
    ASSERT_GT(card(0)->numberOfRunningActions(), 0u);
    tapItem(browser->getNextButton());
    settle();
    EXPECT_EQ(middleCard(), 1u);
    expectEvenStrip();
}

TEST_F(FlashcardsBrowser, ACardShowingItsPictureTurnsBackSilentlyOnceItLeavesTheMiddle) {
    showBrowser();
    tap(Vec2(kMiddle, 360));
    settle();
    ASSERT_TRUE(showsPicture(0));

    // Held away from the middle by a finger, it waits.
    touchBegin(0, Vec2(kMiddle, 360));
    frames(1);
    // The strip moves 232 units, leaving A at a scale of 1 - 232 / 576, about 0.597. The check
    // below confirms that this is small enough to turn back, so it is the finger that holds the
    // picture up.
    touchMove(0, Vec2(kMiddle - 160, 360));
    seconds(0.5);
    EXPECT_TRUE(showsPicture(0));
    EXPECT_LE(card(0)->getScaleX(), GameFlashcards::kTurnBackScale);

    audio().clearRecord();
    touchEnd(0);
    // Time for the snap to bring B to the middle and for A to turn back. The complete list below
    // shows that this turn makes no flip sound either.
    seconds(0.8);
    EXPECT_FALSE(showsPicture(0));
    EXPECT_EQ(card(0)->getOpacity(), GameFlashcards::kResting);
    EXPECT_FALSE(played("1e.mp3")) << "a card turning back away from the middle is silent";
    EXPECT_EQ(effects(), std::vector<std::string>{"2e.mp3"});
    EXPECT_NEAR(card(0)->getScale(), 1 - 300 / kMiddle, 1e-3);
}

TEST_F(FlashcardsBrowser, ACancelledTouchEndsTheDragWithASnapAndTurnsNothing) {
    struct Case {
        const char* what;
        float dx;
        size_t middle;
    };
    // At -250 the strip moves 362.5 units, putting A at 213.5 and B at 513.5, so B is nearest.
    // With no travel, a lifted finger would have turned A; a cancelled one must not.
    for (const Case& c : {Case{"a cancelled drag", -250, 1}, Case{"a cancelled tap", 0, 0}}) {
        SCOPED_TRACE(c.what);
        showBrowser();
        touchBegin(0, Vec2(kMiddle, 360));
        frames(1);
        touchMove(0, Vec2(kMiddle + c.dx, 360));
        frames(1);
        touchCancel(0);
        EXPECT_FALSE(browser->isTouching());
        settle();
        EXPECT_EQ(middleCard(), c.middle);
        expectInTheMiddle(c.middle);
        EXPECT_FALSE(showsPicture(c.middle));
        EXPECT_FALSE(played("cardflip.mp3"));
    }
}

TEST_F(FlashcardsBrowser, BackLeavesForTheTitleMenuAndReleasesTheTouch) {
    showBrowser();
    tapItem(browser->getBackButton());
    EXPECT_EQ(runningName(), kTitleMenuName);
    EXPECT_TRUE(played("Goodbye.mp3"));
    // The dispatcher is shared, so a screen that has left must not stay registered for touches
    // meant for the next one.
    EXPECT_FALSE(engine::TouchDispatcher::shared().isRegistered(browser));
    EXPECT_TRUE(logs().contains("NEW POS : 0.000000, 0.000000"));
}

}  // namespace
