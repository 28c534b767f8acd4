/*
 * Drives the stamp reward screen with simulated touches and checks where a drop prints a sticker,
 * what a miss does to the stamp, when the screen gives way to a new series and what a later visit
 * shows. A test opens the screen with showReward, usually drags with dropAt in design units, and
 * reads the outcome from the stamp, the inner layer's children and the sounds played. The sticker
 * board is shared by the whole process and keeps its prints from test to test, so results are
 * judged against its size when the screen was opened, not against an empty board.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "QuizHarness.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "sets/catquiz/Pemb_Stamp.h"
#include "sets/catquiz/Pemb_Stamps.h"
#include "shell/StickerBoard.h"

namespace {

using engine::Random;
using engine::Vec2;

// At 1152x640 the layout factor is 2: the board's corner is at (192, 56), the stamp's home at
// (148, 164); the board is 600 by 450, so a print needs 252 < x < 732 and 116 < y < 446.
const Vec2 kHome(148, 164);

class CatQuizStamps : public testing_support::QuizHarness {
protected:
    void SetUp() override {
        QuizHarness::SetUp();
        // Registers st7.png to st25.png, 19 kinds starting at 7, so that whichever kind is drawn
        // has a frame.
        for (int n = StampReward::kFirstSticker; n < StampReward::kFirstSticker + StampReward::kStickerKinds; ++n)
            addFrame("st" + std::to_string(n) + ".png");
    }
    Pemb_Stamps* showReward() {
        // Taken before the scene is built, because printed() compares the board with this size.
        // Opening the screen again restarts that comparison.
        boardBefore = Pemb_Stamps::board().size();
        show(Pemb_Stamps::scene());
        reward = only<Pemb_Stamps>();
        return reward;
    }
    // Converts by the inner layer's own offset and scale, so the tests hold at any window size.
    // Needs showReward first, as the layer is reached through reward.
    Vec2 window(const Vec2& design) const {
        const engine::Layer* inner = reward->getInnerLayer();
        return inner->getPosition() + design * inner->getScale();
    }
    // Picks the stamp up where it stands and lets go after one move to the point.
    void dropAt(const Vec2& design) {
        // The touch begins at the stamp's present position rather than at kHome, so a stamp
        // stopped on its way home can be picked up too. No frame runs after the move, so a check
        // right after dropAt sees the stamp before any glide has advanced.
        touchBegin(0, window(reward->getStamp()->getPosition()));
        frames(1);
        touchMove(0, window(design));
        touchEnd(0);
    }
    // The stickers on the inner layer at a depth, in the order added.
    std::vector<engine::Sprite*> stickers(int z) const {
        std::vector<engine::Sprite*> out;
        // Asking rfind to search from position 0 makes this a starts-with test. The stamp's own
        // frames, such as stamp_1.png, begin with the same letters, so it is the depth that keeps
        // the stamp out of the list.
        for (engine::Node* child : reward->getInnerLayer()->getChildren())
            if (child->getZOrder() == z && textureOf(child).rfind("frame:st", 0) == 0)
                out.push_back(static_cast<engine::Sprite*>(child));
        return out;
    }
    bool printed() const { return Pemb_Stamps::board().size() > boardBefore; }

    Pemb_Stamps* reward = nullptr;
    size_t boardBefore = 0;
};

TEST_F(CatQuizStamps, LaysOutTheBoardAndThePulsingStamp) {
    ASSERT_NE(showReward(), nullptr);
    EXPECT_EQ(reward->getBoard()->getPosition(), Vec2(192, 56));
    EXPECT_EQ(reward->getBoard()->getAnchorPoint(), Vec2(0, 0));
    engine::Sprite* stamp = reward->getStamp();
    EXPECT_EQ(stamp->getPosition(), kHome);
    EXPECT_EQ(stamp->getZOrder(), StampReward::kStampZ);
    EXPECT_EQ(stamp->getParent(), reward->getInnerLayer());
    // The pulse takes 0.4 s to grow to 1.2 and another 0.4 s to come back, so the two waits land
    // on its peak and its end.
    seconds(0.4);
    EXPECT_NEAR(stamp->getScale(), 1.2f, 0.01);
    seconds(0.4);
    EXPECT_NEAR(stamp->getScale(), 1.0f, 0.01);
    EXPECT_EQ(effects(), std::vector<std::string>{"stamp.mp3"});
}

TEST_F(CatQuizStamps, PrintsOnlyStrictlyInsideTheBoardsMargin) {
    struct Case {
        Vec2 drop;
        bool prints;
    };
    // The margin is 60 on each side: 192 + 60 = 252 and 192 + 600 - 60 = 732 across, 56 + 60 = 116
    // and 56 + 450 - 60 = 446 in height. Each limit is tried on the line itself, which misses, and
    // one unit inside, which prints.
    const std::vector<Case> cases = {
        {{252, 300}, false}, {{253, 300}, true},  {{732, 300}, false}, {{731, 300}, true},  {{400, 116}, false},
        {{400, 117}, true},  {{400, 446}, false}, {{400, 445}, true},  {{100, 600}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.drop.x) + ", " + std::to_string(c.drop.y));
        // A print takes the screen out of the touch dispatcher, so a second drop on it would go
        // unheard; each case opens a new one.
        showReward();
        dropAt(c.drop);
        EXPECT_EQ(printed(), c.prints);
        EXPECT_FALSE(reward->isDragging());
        EXPECT_EQ(engine::TouchDispatcher::shared().isRegistered(reward), !c.prints);
    }
}

TEST_F(CatQuizStamps, APrintLeavesAStickerAndTheNextSeriesComesAfterFourPointThreeSeconds) {
    showReward();
    // Discards the stamp.mp3 played on opening, so the lists below hold just the sounds of the
    // print.
    audio().clearRecord();
    Random::scriptArc4({18});  // 18 % 19 + 7: the last sticker, 25
    dropAt(Vec2(400, 300));
    ASSERT_TRUE(printed());
    const auto& record = Pemb_Stamps::board().records().back();
    EXPECT_EQ(record->getStamp(), 25);
    EXPECT_EQ(record->getPoint(), Vec2(400, 300));
    EXPECT_NE(dynamic_cast<Pemb_Stamp*>(record.get()), nullptr);
    EXPECT_EQ(textureOf(reward->getStamp()), "frame:stamp_2.png");
    // A fresh print lies one step below the stamp; on later visits stickers are looked up at
    // kStickerZ instead.
    std::vector<engine::Sprite*> printedNow = stickers(StampReward::kStampZ - 1);
    ASSERT_EQ(printedNow.size(), 1u);
    EXPECT_EQ(printedNow[0]->getPosition(), Vec2(400, 300));
    EXPECT_EQ(textureOf(printedNow[0]), "frame:st25.png");
    EXPECT_FLOAT_EQ(printedNow[0]->getScale(), StampReward::kStickerScale);
    EXPECT_EQ(effects(), std::vector<std::string>{"stamp-fx.mp3"});

    // These two waits bracket the applause between 0.45 s and 0.55 s after the drop.
    seconds(0.45);
    EXPECT_EQ(effects(), std::vector<std::string>{"stamp-fx.mp3"});
    seconds(0.1);
    EXPECT_EQ(effects(), (std::vector<std::string>{"stamp-fx.mp3", "applause.mp3"}));
    // The stamp rests 0.3 s after the drop, then goes home in 1 s.
    EXPECT_EQ(textureOf(reward->getStamp()), "frame:stamp_1.png");
    // Reaches 1.35 s after the drop, just past the 0.3 + 1 = 1.3 s the stamp needs to be home.
    seconds(0.8);
    EXPECT_EQ(reward->getStamp()->getPosition(), kHome);

    // Touches are over.
    const size_t records = Pemb_Stamps::board().size();
    dropAt(Vec2(400, 300));
    EXPECT_EQ(Pemb_Stamps::board().size(), records);

    // Brings the total to about 4.25 s, with the reward still up; 0.1 s more passes the 4.3 s
    // mark. The single frame run by the extra dropAt fits in the 0.05 s of slack.
    seconds(4.25 - 1.35);
    EXPECT_NE(only<Pemb_Stamps>(), nullptr);
    seconds(0.1);
    EXPECT_NE(quiz(), nullptr) << "a new series";
    EXPECT_EQ(quiz()->getQuestionCount(), 1);
}

TEST_F(CatQuizStamps, AMissGlidesHomeAndATapJumpsHome) {
    struct Case {
        const char* what;
        Vec2 drop;
        bool glides;
    };
    // (9, 12) is sqrt(81 + 144) = 15 units from home. The third drop lands at (208, 464), left of
    // 252 and above 446, so it misses the board and is too far for a tap.
    for (const Case& c : {Case{"a tap", kHome, false}, Case{"fifteen units is still a tap", kHome + Vec2(9, 12), false},
                          Case{"a drag off the board", kHome + Vec2(60, 300), true}}) {
        SCOPED_TRACE(c.what);
        showReward();
        seconds(0.2);  // mid-pulse
        dropAt(c.drop);
        engine::Sprite* stamp = reward->getStamp();
        EXPECT_FALSE(printed());
        // A tap puts position and scale back at once, even though the pulse was caught partway. A
        // glide has not moved yet here, is under way after 0.5 s and has ended by 1.05 s.
        if (!c.glides) {
            EXPECT_EQ(stamp->getPosition(), kHome);
            EXPECT_EQ(stamp->getScale(), 1);
        } else {
            EXPECT_EQ(stamp->getPosition(), c.drop);
            seconds(0.5);
            EXPECT_NE(stamp->getPosition(), kHome);
            EXPECT_NE(stamp->getPosition(), c.drop);
            seconds(0.55);
            EXPECT_EQ(stamp->getPosition(), kHome);
        }
        // Pulsing again at home.
        frames(1);
        const float scale = stamp->getScale();
        // Short enough to stay within the first 0.4 s of a pulse, when the scale only rises.
        seconds(0.2);
        EXPECT_GT(stamp->getScale(), scale);
        // And it can be picked up again.
        dropAt(Vec2(500, 250));
        EXPECT_TRUE(printed());
    }
}

TEST_F(CatQuizStamps, ATouchBesideTheStampStopsItWhereItIs) {
    showReward();
    // (148, 564) is above the board, so this starts the 1 s glide home, which is halfway when the
    // next touch comes.
    dropAt(kHome + Vec2(0, 400));
    seconds(0.5);
    const Vec2 stopped = reward->getStamp()->getPosition();
    tap(window(Vec2(900, 500)));
    frames(30);
    EXPECT_EQ(reward->getStamp()->getPosition(), stopped) << "no glide and no pulse";
    EXPECT_EQ(reward->getStamp()->numberOfRunningActions(), 0u);
    EXPECT_TRUE(logs().contains("RETURN FALSE"));
    // Picked up from there.
    dropAt(Vec2(600, 200));
    EXPECT_TRUE(printed());
}

TEST_F(CatQuizStamps, ACancelledDragCountsAsAMiss) {
    showReward();
    touchBegin(0, window(kHome));
    frames(1);
    // A drop here would print, as the end of the test shows, so the miss can come only from the
    // cancel.
    touchMove(0, window(Vec2(450, 300)));
    EXPECT_TRUE(reward->isDragging());
    touchCancel(0);
    EXPECT_FALSE(reward->isDragging());
    EXPECT_FALSE(printed());
    seconds(1.05);
    EXPECT_EQ(reward->getStamp()->getPosition(), kHome);
    dropAt(Vec2(450, 300));
    EXPECT_TRUE(printed());
}

TEST_F(CatQuizStamps, TheBoardShowsEveryEarlierStickerOnLaterVisits) {
    showReward();
    Random::scriptArc4({0});  // sticker 7
    touchBegin(0, window(kHome));
    frames(1);
    // The fractions tell cutting from rounding, which would give (401, 301).
    touchMove(0, window(Vec2(400.7f, 300.6f)));
    touchEnd(0);
    ASSERT_TRUE(printed());
    showReward();
    Random::scriptArc4({5});  // sticker 12
    dropAt(Vec2(600, 200));
    ASSERT_TRUE(printed());

    showReward();
    const StickerBoard& board = Pemb_Stamps::board();
    // Earlier tests of this process printed too: the board lives as long as the process.
    std::vector<engine::Sprite*> shown = stickers(StampReward::kStickerZ);
    ASSERT_EQ(shown.size(), board.size());
    ASSERT_GE(shown.size(), 2u);
    // Stickers are added in board order, so the two prints made above are the last two, whatever
    // earlier tests left before them.
    engine::Sprite* first = shown[board.size() - 2];
    engine::Sprite* second = shown[board.size() - 1];
    EXPECT_EQ(first->getPosition(), Vec2(400, 300)) << "cut to whole units";
    EXPECT_EQ(second->getPosition(), Vec2(600, 200));
    EXPECT_EQ(textureOf(first), "frame:st7.png");
    EXPECT_EQ(textureOf(second), "frame:st12.png");
    EXPECT_FLOAT_EQ(first->getScale(), StampReward::kStickerScale);
}

TEST_F(CatQuizStamps, TouchesAreReadInTheInnerLayersUnits) {
    // The scale becomes 2048 / 1152 = 1.778, so 640 units of height take 1137.8 of 1536 and half
    // of the rest, 199.11, lies below the layer. A conversion that forgot this offset would show
    // up here.
    setWindow(2048, 1536);
    showReward();
    EXPECT_NEAR(reward->getInnerLayer()->getPositionY(), 199.11, 0.01);
    touchBegin(0, window(kHome));
    frames(1);
    EXPECT_TRUE(reward->isDragging());
    touchMove(0, window(Vec2(500, 300)));
    EXPECT_NEAR(reward->getStamp()->getPositionX(), 500, 0.01);
    EXPECT_NEAR(reward->getStamp()->getPositionY(), 300, 0.01);
    touchEnd(0);
    EXPECT_TRUE(printed());
}

TEST_F(CatQuizStamps, TheTitleIsShrunkOnlyFromTheTable) {
    struct Case {
        const char* language;
        std::string text;
        const char* cue;
        bool shrunk;
    };
    for (const Case& c : {Case{"en", "Congratulations, give yourself a stamp!", "stamp.mp3", false},
                          Case{"fr", "Bravo, un tampon !", "fr_stamp.mp3", false},
                          Case{"ge", "Herzlichen Glueckwunsch, gib dir selbst einen wunderschoenen bunten Stempel",
                               "ge_stamp.mp3", true}}) {
        SCOPED_TRACE(c.language);
        // Set before the screen opens, because the title and the spoken cue are both settled by
        // then.
        useQuizLanguage(c.language);
        audio().clearRecord();
        showReward();
        std::vector<engine::Label*> labels = labelsOn(reward->getBoard());
        ASSERT_EQ(labels.size(), 1u);
        engine::Label* title = labels[0];
        EXPECT_EQ(title->getString(), c.text);
        EXPECT_EQ(title->getFontName(), "GROBOLDpro.ttf");
        EXPECT_EQ(title->getZOrder(), 350);
        EXPECT_EQ(title->getPosition(), Vec2(300, 500));
        EXPECT_EQ(title->getScale() < 1, c.shrunk);
        if (c.shrunk) {
            EXPECT_LE(title->getContentSize().width * title->getScale(), Pemb_Stamps::kTitleWidth);
        }
        EXPECT_EQ(effects(), std::vector<std::string>{c.cue});
    }
}

}  // namespace
