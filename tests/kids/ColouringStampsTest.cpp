/*
 * Exercises the sticker reward: a pulsing stamp is dragged from its corner, and letting go on the
 * board prints a random sticker and then leads on to a new play scene, while a miss sends the
 * stamp home. Tests give touches in design units, which the fixture turns into window points, and
 * step time to watch the stamp's actions. The board of prints is static and outlives the scene, so
 * whether something was printed is judged against its size before the show.
 */
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "kids/StickerRewardHarness.h"
#include "sets/catquiz/Pemb_Stamps.h"
#include "sets/colouring/Dravo_GameLayer.h"
#include "sets/colouring/Dravo_Stamp.h"
#include "sets/colouring/Dravo_Stamps.h"
#include "sets/cooking/Orvi_Stamps.h"
#include "sets/home/Nilka_Stamps.h"

namespace {

using engine::Random;
using engine::Vec2;

const Vec2 kCorner(74, 135);

class ColouringStamps : public testing_support::StickerRewardHarness {
protected:
    void SetUp() override {
        StickerRewardHarness::SetUp();
        store().setString("active_game", "Dravo");
    }
    // The size is noted before the scene is built, so printed() tells of this show alone, whatever
    // earlier shows left on the board. After another call `reward` points to the new layer.
    Dravo_Stamps* showReward() {
        boardBefore = Dravo_Stamps::board().size();
        return reward = showScripted<Dravo_Stamps>(&Dravo_Stamps::scene, {});
    }
    // Puts a design point through the reference layer's own scale and offset, so the same drag
    // works in a window of another size.
    Vec2 window(const Vec2& design) const {
        const engine::Layer* reference = reward->getReferenceLayer();
        return reference->getPosition() + design * reference->getScale();
    }
    // Takes the stamp at an offset from its centre and lets go with the finger at a point.
    void dragStamp(const Vec2& fingerEnd, const Vec2& grip = Vec2(0, 0)) {
        // The stamp keeps the grip while dragged, so it ends at fingerEnd - grip: a finger let go
        // at (600, 300) with the grip (20, 10) leaves it at (580, 290).
        touchBegin(0, window(reward->getStamp()->getPosition() + grip));
        frames(1);
        touchMove(0, window(fingerEnd));
        touchEnd(0);
    }
    // z tells the prints apart: one made in this scene lies at kStampZ - 1, just under the stamp,
    // and those of earlier scenes at kStickerZ.
    std::vector<engine::Sprite*> stickers(int z) const { return spritesOf(reward, "st", z); }
    bool printed() const { return Dravo_Stamps::board().size() > boardBefore; }

    Dravo_Stamps* reward = nullptr;
    size_t boardBefore = 0;
};

TEST_F(ColouringStamps, LaysOutTheBoardInWindowPointsAndThePulsingStampInItsCorner) {
    struct Case {
        engine::Size window;
        Vec2 board;
    };
    // Only the board picture's place follows the window, half of it each way. The background and
    // the stamp keep the same coordinates in both.
    for (const Case& c : {Case{{1152, 640}, {576, 320}}, Case{{2048, 1536}, {1024, 768}}}) {
        SCOPED_TRACE(c.window.width);
        setWindow(c.window.width, c.window.height);
        audio().clearRecord();
        show(Dravo_Stamps::scene());
        reward = only<Dravo_Stamps>();
        ASSERT_NE(reward, nullptr);
        EXPECT_FLOAT_EQ(reward->getScale(), Dravo_Utilities::getScaleNeededForInnerLayer());
        EXPECT_EQ(reward->getPosition(), Dravo_Utilities::getLayerPositionForInnerLayer());
        const engine::Layer* reference = reward->getReferenceLayer();
        EXPECT_EQ(reference->getZOrder(), 5);
        EXPECT_EQ(reference->getPosition(), reward->getPosition());
        EXPECT_FLOAT_EQ(reference->getScale(), reward->getScale());

        EXPECT_EQ(textureOf(reward->getBackground()), "Dravo_bg.png");
        EXPECT_EQ(reward->getBackground()->getPosition(), Vec2(576, 320));
        EXPECT_FLOAT_EQ(reward->getBackground()->getScale(), 1.15f);
        EXPECT_EQ(textureOf(reward->getBoardPicture()), "Dravo_board.png");
        EXPECT_EQ(reward->getBoardPicture()->getPosition(), c.board);
        EXPECT_FLOAT_EQ(reward->getBoardPicture()->getScale(), 1.15f);

        engine::Sprite* stamp = reward->getStamp();
        EXPECT_EQ(stamp->getParent(), reward);
        EXPECT_EQ(stamp->getPosition(), kCorner);
        EXPECT_EQ(stamp->getZOrder(), StampReward::kStampZ);
        EXPECT_EQ(textureOf(stamp), "frame:stamp_1.png");
        // One pulse takes 0.8 s, up to 1.2 in the first half and back to 1 in the second.
        seconds(0.4);
        EXPECT_NEAR(stamp->getScale(), 1.2f, 0.01);
        seconds(0.4);
        EXPECT_NEAR(stamp->getScale(), 1.0f, 0.01);
        EXPECT_EQ(effects(), std::vector<std::string>{"stamp.mp3"});
        EXPECT_EQ(audio().played("preloadEffect"), std::vector<std::string>{"stamp-fx.mp3"});
        EXPECT_TRUE(engine::TouchDispatcher::shared().isRegistered(reward));
    }
}

TEST_F(ColouringStamps, PrintsWhereTheFingerLetsGoStrictlyInsideTheBoard) {
    struct Case {
        Vec2 fingerEnd, grip;
        bool prints;
    };
    // The finger's point decides, and the edges themselves are outside: x must lie between 50 and
    // 1015 and y below 540, while even y = -200 prints. A finger at x = 60 with a grip of 45
    // leaves the stamp at 15 and still prints.
    const std::vector<Case> cases = {
        {{50, 300}, {}, false},       {{51, 300}, {}, true},         {{1015, 300}, {}, false},
        {{1014, 300}, {}, true},      {{500, 540}, {}, false},       {{500, 539}, {}, true},
        {{500, -200}, {}, true},      {{1016, 300}, {-45, -45}, false},  // the stamp itself lies inside
        {{60, 300}, {45, 0}, true},   // the stamp itself lies outside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fingerEnd.x) + ", " + std::to_string(c.fingerEnd.y));
        showReward();
        dragStamp(c.fingerEnd, c.grip);
        EXPECT_EQ(printed(), c.prints);
        EXPECT_FALSE(reward->isDragging());
        // A print ends the layer's listening to touches; after a miss it stays registered for
        // another try.
        EXPECT_EQ(engine::TouchDispatcher::shared().isRegistered(reward), !c.prints);
    }
}

TEST_F(ColouringStamps, APrintLeavesAStickerAndThePlayChainGoesOnFourPointThreeSecondsLater) {
    showReward();
    audio().clearRecord();
    // Set after the show and before the drop, because the sticker is drawn when the finger lets
    // go.
    Random::scriptArc4({18});  // 18 % 19 + 7: the last sticker, 25
    dragStamp(Vec2(600, 300), Vec2(20, 10));
    ASSERT_TRUE(printed());
    const StickerRecord* record = Dravo_Stamps::board().records().back().get();
    EXPECT_NE(dynamic_cast<const Dravo_Stamp*>(record), nullptr);
    EXPECT_EQ(record->getStamp(), 25);
    EXPECT_EQ(record->getPoint(), Vec2(580, 290)) << "where the stamp stood";
    EXPECT_EQ(textureOf(reward->getStamp()), "frame:stamp_2.png");
    std::vector<engine::Sprite*> now = stickers(StampReward::kStampZ - 1);
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now.front()->getPosition(), Vec2(580, 290));
    EXPECT_EQ(textureOf(now.front()), "frame:st25.png");
    EXPECT_FLOAT_EQ(now.front()->getScale(), 0.75f);
    EXPECT_EQ(effects(), std::vector<std::string>{"stamp-fx.mp3"});

    seconds(0.45);  // frames since the drop: 27
    EXPECT_EQ(textureOf(reward->getStamp()), "frame:stamp_1.png");
    EXPECT_EQ(effects(), std::vector<std::string>{"stamp-fx.mp3"});
    // The applause is due between frames 27 and 33, so the two waits close in on it from both
    // sides.
    seconds(0.1);  // 33
    EXPECT_EQ(effects(), (std::vector<std::string>{"stamp-fx.mp3", "applause.mp3"}));
    seconds(0.8);  // 81
    EXPECT_EQ(reward->getStamp()->getPosition(), kCorner);

    // Touches are over: neither a drag nor a touch beside the stamp does anything.
    const size_t records = Dravo_Stamps::board().size();
    dragStamp(Vec2(500, 300));
    tap(window(Vec2(900, 500)));  // 83
    EXPECT_EQ(Dravo_Stamps::board().size(), records);
    EXPECT_EQ(reward->getStamp()->getPosition(), kCorner);
    EXPECT_EQ(reward->getStamp()->numberOfRunningActions(), 1u) << "still on its way to the next scene";

    // 4.3 s is 258 frames, of which 83 are gone. At the last of them the reward is still up; the
    // change of scene shows one frame later.
    frames(258 - 83);  // 4.3 s after the drop the new play scene is asked for
    EXPECT_EQ(only<Dravo_Stamps>(), reward);
    frames(1);
    EXPECT_TRUE(findAll<Dravo_Stamps>().empty());
    Dravo_GameLayer* play = only<Dravo_GameLayer>();
    ASSERT_NE(play, nullptr);
    // Longer than the whole 4.3 s chain, so a second request left over from the reward would have
    // put up another play layer by now.
    seconds(6);
    EXPECT_EQ(only<Dravo_GameLayer>(), play);
}

TEST_F(ColouringStamps, AMissGlidesHomeAndPulsesAgain) {
    showReward();
    dragStamp(Vec2(600, 600));
    EXPECT_FALSE(printed());
    engine::Sprite* stamp = reward->getStamp();
    EXPECT_EQ(stamp->getPosition(), Vec2(600, 600));
    // The glide home is still under way at 0.5 s and over by 1.05 s. The pulse then starts anew,
    // so the scale climbs in the 0.2 s after that.
    seconds(0.5);
    EXPECT_NE(stamp->getPosition(), kCorner);
    seconds(0.55);
    EXPECT_EQ(stamp->getPosition(), kCorner);
    const float scale = stamp->getScale();
    seconds(0.2);
    EXPECT_GT(stamp->getScale(), scale) << "pulsing";
    dragStamp(Vec2(400, 200));
    EXPECT_TRUE(printed());
}

TEST_F(ColouringStamps, ATouchBesideTheStampStopsItsPulseAndItCanStillBeDragged) {
    showReward();
    // Catches the pulse on its way up, in its first 0.4 s, so that a frozen scale can be told from
    // the resting 1.
    seconds(0.2);
    engine::Sprite* stamp = reward->getStamp();
    tap(window(Vec2(700, 400)));
    EXPECT_TRUE(logs().contains("RETURN FALSE"));
    EXPECT_EQ(stamp->numberOfRunningActions(), 0u);
    const float scale = stamp->getScale();
    EXPECT_GT(scale, 1);
    seconds(1);
    EXPECT_FLOAT_EQ(stamp->getScale(), scale) << "the pulse stays off";
    EXPECT_EQ(stamp->getPosition(), kCorner);
    dragStamp(Vec2(500, 250));
    EXPECT_TRUE(printed());
}

TEST_F(ColouringStamps, ACancelledDragLeavesTheStampPickable) {
    showReward();
    touchBegin(0, window(kCorner));
    frames(1);
    // (450, 300) is inside the board, where lifting the finger would print, so it is the cancel
    // that keeps the board unchanged.
    touchMove(0, window(Vec2(450, 300)));
    EXPECT_TRUE(reward->isDragging());
    touchCancel(0);
    EXPECT_FALSE(reward->isDragging());
    EXPECT_FALSE(printed()) << "a cancel never prints";
    seconds(1.05);
    EXPECT_EQ(reward->getStamp()->getPosition(), kCorner);
    dragStamp(Vec2(450, 300));
    EXPECT_TRUE(printed());
}

TEST_F(ColouringStamps, TheBoardShowsEveryEarlierStickerAtThreeQuarters) {
    showReward();
    Random::scriptArc4({0});  // sticker 7
    // The fractions show that a later scene places the sticker at whole units: (400.7, 300.6)
    // comes back as (400, 300).
    dragStamp(Vec2(400.7f, 300.6f));
    ASSERT_TRUE(printed());
    showReward();
    Random::scriptArc4({5});  // sticker 12
    dragStamp(Vec2(900, 100));
    ASSERT_TRUE(printed());

    showReward();
    const auto& records = Dravo_Stamps::board().records();
    std::vector<engine::Sprite*> shown = stickers(StampReward::kStickerZ);
    ASSERT_EQ(shown.size(), records.size());
    // Earlier tests may have printed too, so this test's own stickers are looked for at the end.
    // With fewer than two, size() - 2 would wrap round.
    ASSERT_GE(shown.size(), 2u);
    for (size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(textureOf(shown[i]), "frame:st" + std::to_string(records[i]->getStamp()) + ".png");
        EXPECT_EQ(shown[i]->getPosition(), truncated(records[i]->getPoint()));
        EXPECT_FLOAT_EQ(shown[i]->getScale(), 0.75f);
    }
    EXPECT_EQ(shown[shown.size() - 2]->getPosition(), Vec2(400, 300));
    EXPECT_EQ(textureOf(shown[shown.size() - 2]), "frame:st7.png");
    EXPECT_EQ(shown.back()->getPosition(), Vec2(900, 100));
    EXPECT_EQ(textureOf(shown.back()), "frame:st12.png");
}

TEST_F(ColouringStamps, TheFirstRewardOfAProcessShowsAnEmptyBoardWhateverTheOthersHold) {
    // Each set keeps a board of its own, so prints in the other three must not show here. The
    // callback shows the reward and answers whether both the scene and its board are empty; a null
    // reward answers false.
    expectFirstRewardEmpty({&Nilka_Stamps::board(), &Orvi_Stamps::board(), &Pemb_Stamps::board()}, [this] {
        showReward();
        return reward && stickers(StampReward::kStickerZ).empty() && Dravo_Stamps::board().size() == 0;
    });
}

TEST_F(ColouringStamps, TouchesAreReadInTheDesignUnitsOfALetterboxedWindow) {
    setWindow(2048, 1536);
    showReward();
    EXPECT_GT(reward->getReferenceLayer()->getPositionY(), 0);
    // Held 30 to the right of and 30 below its centre, the stamp ends at 500 - 30 = 470 and 300 +
    // 30 = 330. The 0.01 leaves room for rounding in the conversion to window points and back.
    touchBegin(0, window(kCorner + Vec2(30, -30)));
    frames(1);
    EXPECT_TRUE(reward->isDragging());
    touchMove(0, window(Vec2(500, 300)));
    EXPECT_NEAR(reward->getStamp()->getPositionX(), 470, 0.01);
    EXPECT_NEAR(reward->getStamp()->getPositionY(), 330, 0.01);
    touchEnd(0);
    EXPECT_TRUE(printed());
}

TEST_F(ColouringStamps, TheTitleSitsOnTheBackgroundAndOnlyATranslationIsShrunk) {
    struct Case {
        const char* language;
        std::string text;
        const char* cue;
        bool shrunk;
    };
    // Being a translation is not enough to be shrunk: the short French title keeps its scale, and
    // only the long German one has to give way.
    for (const Case& c :
         {Case{"en", "Give yourself a magic stamp!", "stamp.mp3", false},
          Case{"fr", "Un tampon magique !", "fr_stamp.mp3", false},
          Case{"ge", "Gib dir selbst einen wunderschoenen magischen bunten Stempel fuer dein tolles Malbuch!",
               "ge_stamp.mp3", true}}) {
        SCOPED_TRACE(c.language);
        useSetsLanguage(c.language);
        audio().clearRecord();
        showReward();
        std::vector<engine::Label*> labels = labelsOn(reward->getBackground());
        ASSERT_EQ(labels.size(), 1u);
        engine::Label* title = labels.front();
        EXPECT_EQ(title->getString(), c.text);
        EXPECT_EQ(title->getFontName(), "GROBOLDpro.ttf");
        EXPECT_FLOAT_EQ(title->getFontSize(), 32);
        EXPECT_EQ(title->getColor(), engine::Color3B(204, 0, 153));
        EXPECT_EQ(title->getZOrder(), 344);
        EXPECT_EQ(title->getPosition(), Vec2(reward->getBackground()->getContentSize().width / 2, 560));
        EXPECT_EQ(title->getScale() < 1, c.shrunk);
        if (c.shrunk) {
            EXPECT_LE(title->getContentSize().width * title->getScale(), Dravo_Stamps::kTitleWidth);
        }
        EXPECT_EQ(effects(), std::vector<std::string>{c.cue});
    }
}

}  // namespace
