/*
 * Checks the home set's reward screen, where eggs hop from left to right and a caught one becomes
 * a sticker on a board. A test hands showReward four scripted draws per egg, steps the flight by
 * frames or seconds, then reads the egg, the recorded sounds, the log and the board. The board is
 * static and keeps its records from one reward to the next, so sizes are compared with boardBefore
 * and the newest entries are read from the back. A crossing takes 330 frames, or 5.5 seconds.
 */
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "kids/StickerRewardHarness.h"
#include "sets/colouring/Dravo_Stamps.h"
#include "sets/cooking/Orvi_Stamps.h"
#include "sets/home/Nilka_GameLayer.h"
#include "sets/home/Nilka_Stamp.h"
#include "sets/home/Nilka_Stamps.h"
#include "sets/letters/Vesk_Stamps.h"

namespace {

using engine::Vec2;

// An egg's draws: its picture, its sticker, its hops, its hop height.
using EggDraws = std::vector<uint32_t>;

class HomeStamps : public testing_support::FlyingRewardHarness<Nilka_Stamps, Nilka_GameLayer> {
protected:
    void SetUp() override {
        StickerRewardHarness::SetUp();
        // The word is the prefix of the set's pictures, so it is stored before a test shows a
        // scene and looks for Nilka_bg.png.
        store().setString("active_game", "Nilka");
    }
    // Counts whatever effects were played past effectsBefore, not just boing.mp3, so clearing the
    // audio record without setting effectsBefore anew gives a wrong or negative count.
    int boings() { return static_cast<int>(audio().played("playEffect").size()) - effectsBefore; }

    int effectsBefore = 0;
};

TEST_F(HomeStamps, TheSceneIsTheDesignAreaPlacedLikeEveryHomeScreen) {
    setWindow(1152, 1000);
    show(Nilka_Stamps::scene());
    Nilka_Stamps* layer = only<Nilka_Stamps>();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getAnchorPoint(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(layer->getScale(), Nilka_Utilities::getScaleNeededForInnerLayer());
    EXPECT_EQ(layer->getPosition(), Nilka_Utilities::getLayerPositionForInnerLayer());
    // (1000 - 640) / 2. The fixed number keeps the check above from passing when the utility and
    // the layer are wrong together.
    EXPECT_EQ(layer->getPosition(), Vec2(0, 180));
    engine::Node* background = nullptr;
    for (engine::Node* child : layer->getChildren())
        if (textureOf(child) == "Nilka_bg.png") background = child;
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getZOrder(), 0);
    EXPECT_EQ(background->getPosition(), Vec2(576, 320));
    EXPECT_FLOAT_EQ(background->getScale(), 1.4f);
}

// One scripted egg and the flight it must give. The expected figures fit remainders of the draws:
// sticker draw 30 gives 30 mod 25 + 1 = 6, hop draw 3 gives 3 mod 2 + 3 = 4. The height fits 100
// plus the draw modulo the window height less 100, so 1999 in a window 1000 high gives 1999 mod
// 900 + 100 = 299. endX is the window width plus 260.
struct FlightCase {
    const char* what;
    engine::Size window;
    EggDraws draws;
    const char* picture;
    int sticker;
    float endX;
    float height;
    int hops;
};

TEST_F(HomeStamps, AnEggHopsAcrossAtAFixedHeight) {
    const std::vector<FlightCase> cases = {
        {"three hops", {1152, 640}, {2, 24, 0, 250}, "frame:segg3.png", 25, 1412, 350, 3},
        {"four hops on a wide window", {1366, 640}, {4, 0, 1, 1000}, "frame:segg5.png", 1, 1626, 560, 4},
        {"a tall window leaves more room above", {1152, 1000}, {0, 30, 3, 1999}, "frame:segg1.png", 6, 1412, 299, 4},
    };
    for (const FlightCase& c : cases) {
        SCOPED_TRACE(c.what);
        setWindow(c.window.width, c.window.height);
        showReward({c.draws});
        std::vector<engine::MenuItemSprite*> eggs = prizes();
        ASSERT_EQ(eggs.size(), 1u);
        engine::MenuItemSprite* egg = eggs.front();
        EXPECT_EQ(textureOf(egg->getNormalImage()), c.picture);
        EXPECT_EQ(textureOf(egg->getSelectedImage()), c.picture);
        EXPECT_EQ(egg->getTag(), c.sticker);
        EXPECT_TRUE(logs().contains("SIZE : X : " + std::to_string(c.window.width)));

        const Vec2 start(-130, 115);
        // Showing the reward has already run the first frame, so the check comes before the step,
        // and after 329 steps the egg stands at its end point.
        for (int frame = 1; frame < 330; ++frame) {
            const float t = (egg->getPositionX() - start.x) / (c.endX - start.x);
            ASSERT_NEAR(t, frame / 330.0f, 1e-4) << "frame " << frame;
            // The fraction of the current hop, 0 at take-off. 4g(1 - g) peaks at 1 halfway, so in
            // the first case frame 55 gives t = 1/6, g = 0.5 and an egg 350 above the ground line
            // at 115.
            const float g = t * c.hops - std::floor(t * c.hops);
            ASSERT_NEAR(egg->getPositionY() - 115, c.height * 4 * g * (1 - g), 0.05) << "frame " << frame;
            frames(1);
        }
        EXPECT_EQ(egg->getPosition(), Vec2(c.endX, 115));
    }
}

TEST_F(HomeStamps, EachEggBoingsOnceAtEachLanding) {
    for (int hops : {3, 4}) {
        SCOPED_TRACE(hops);
        const uint32_t hopDraw = static_cast<uint32_t>(hops - 3);
        effectsBefore = 0;
        audio().clearRecord();
        showReward({{0, 0, hopDraw, 100}, {1, 1, 1 - hopDraw, 100}});
        engine::MenuItemSprite* egg = prizes().front();
        effectsBefore = static_cast<int>(effects().size());  // the spoken cue
        int heard = 0;
        // Three hops land on frames 110, 220 and 330, four on 83, 165, 248 and 330, because 82.5
        // and 247.5 are heard on the next whole frame. The 1e-3 taken off before rounding up keeps
        // an exact 110 from becoming 111 through float error.
        for (int frame = 1; frame <= 330; ++frame) {
            frames(1);
            if (boings() == heard) continue;
            ++heard;
            EXPECT_EQ(audio().played().back(), "boing.mp3");
            // The frame that showed the reward was the flight's first.
            EXPECT_EQ(frame + 1, static_cast<int>(std::ceil(heard * 330.0 / hops - 1e-3))) << "a landing";
            // A landing between two frames is seen half a frame late: at frame 83 of a four-hop
            // flight 200 high the egg is already about 4.82 up again, just under the 4.85 allowed.
            EXPECT_NEAR(egg->getPositionY(), 115, 100 * 4.0 * hops / 330) << "within a frame of the ground";
        }
        EXPECT_EQ(heard, hops);
        // The next egg hops the other number of times.
        seconds(5.5);
        EXPECT_EQ(boings(), 7);
    }
}

TEST_F(HomeStamps, TheCatchStopsTheLastBoingAndTheHopsToCome) {
    showReward({{0, 3, 1, 100}});
    seconds(3);  // two of four landings
    engine::MenuItemSprite* egg = prizes().front();
    // Ends as the id of the latest boing. It is read before the record is cleared, and the
    // clearing comes before the catch, so the lists below hold just what the catch caused.
    uint32_t lastBoing = 0;
    for (const engine::AudioCall& call : audio().record())
        if (call.op == "playEffect" && call.asked == "boing.mp3") lastBoing = call.id;
    ASSERT_NE(lastBoing, 0u);
    audio().clearRecord();
    catchPrize(egg);
    EXPECT_EQ(effects(), (std::vector<std::string>{"applause.mp3", "stickercatch.mp3", "reward.mp3"}));
    std::vector<uint32_t> stopped;
    for (const engine::AudioCall& call : audio().record())
        if (call.op == "stopEffect") stopped.push_back(call.id);
    EXPECT_EQ(stopped, std::vector<uint32_t>{lastBoing});
    // Three seconds and four more outlast the 5.5 of the flight, so the third and fourth landings
    // would have been heard by now.
    seconds(4);
    EXPECT_EQ(effects().size(), 3u) << "no hop sounds after the catch";
    EXPECT_TRUE(prizes().empty());
}

TEST_F(HomeStamps, ACaughtStickerStaysInsideTheBoardsEdges) {
    struct Case {
        Vec2 caught, kept;
    };
    // The kept point is clamped to 40..1112 by 40..600, which is 40 inside the 1152 by 640 design
    // area. The last two points are the start and end of a flight at that width; they lie outside
    // it to the left and right, so just their x moves.
    const std::vector<Case> cases = {
        {{20, 30}, {40, 40}},         {{1200, 700}, {1112, 600}}, {{500.5f, 300.25f}, {500.5f, 300.25f}},
        {{1112, 600}, {1112, 600}},   {{40, 40}, {40, 40}},       {{-130, 115}, {40, 115}},
        {{1412, 115}, {1112, 115}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.caught.x) + ", " + std::to_string(c.caught.y));
        showReward({{0, 11, 0, 0}});
        catchPrizeAt(prizes().front(), c.caught);
        ASSERT_EQ(Nilka_Stamps::board().size(), boardBefore + 1);
        const StickerRecord* record = Nilka_Stamps::board().records().back().get();
        EXPECT_NE(dynamic_cast<const Nilka_Stamp*>(record), nullptr);
        EXPECT_EQ(record->getStamp(), 12);
        EXPECT_EQ(record->getPoint(), c.kept);
        // The same sticker is drawn in each case, so earlier turns leave further rw12 sprites on
        // the board; the new one is the last.
        std::vector<engine::Sprite*> now = spritesOf(reward, "rw12.png", FlyingGiftReward::kStickerZ);
        ASSERT_FALSE(now.empty());
        EXPECT_EQ(now.back()->getPosition(), c.kept);
        char line[64];
        std::snprintf(line, sizeof line, "STAMP : %f, %f", c.kept.x, c.kept.y);
        EXPECT_TRUE(logs().contains(line)) << line;
    }
}

TEST_F(HomeStamps, TheBoardShowsEveryEarlierStickerWhereItWasKept) {
    showReward({{0, 4, 0, 0}});
    // The record keeps the fraction but the redrawn sticker drops it, so this one comes back at
    // 700, 420. The next catch, at 5, 900, is clamped to 40, 600 first.
    catchPrizeAt(prizes().front(), Vec2(700.8f, 420.6f));
    showReward({{0, 19, 0, 0}});
    catchPrizeAt(prizes().front(), Vec2(5, 900));

    showReward();
    const auto& records = Nilka_Stamps::board().records();
    std::vector<engine::Sprite*> shown = stickers();
    ASSERT_EQ(shown.size(), records.size());
    ASSERT_GE(shown.size(), 2u);
    for (size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(textureOf(shown[i]), "frame:rw" + std::to_string(records[i]->getStamp()) + ".png");
        EXPECT_EQ(shown[i]->getPosition(), truncated(records[i]->getPoint()));
    }
    EXPECT_EQ(shown[shown.size() - 2]->getPosition(), Vec2(700, 420));
    EXPECT_EQ(textureOf(shown[shown.size() - 2]), "frame:rw5.png");
    EXPECT_EQ(shown.back()->getPosition(), Vec2(40, 600));
    EXPECT_EQ(textureOf(shown.back()), "frame:rw20.png");
}

TEST_F(HomeStamps, TheFirstRewardOfAProcessShowsAnEmptyBoardWhateverTheOthersHold) {
    expectFirstRewardEmpty({&Orvi_Stamps::board(), &Dravo_Stamps::board(), &Vesk_Stamps::board()});
}

TEST_F(HomeStamps, ThePlayChainGoesOnFiveSecondsAfterTheFirstCatchOnce) {
    showReward({{0, 0, 0, 0}, {1, 1, 0, 0}});
    expectOneWayOnAfterTwoCatches();
    ASSERT_EQ(Nilka_Stamps::board().size(), boardBefore + 2);
    // The flight ends at x 1412, so the kept point is again the clamped 1112.
    EXPECT_EQ(Nilka_Stamps::board().records().back()->getPoint(), Vec2(1112, 115)) << "the landed egg";
}

TEST_F(HomeStamps, AnHourWithoutATapKeepsTheScreenSmall) {
    showReward();
    expectSmallForAnHour();
}

// What a language and window must show. y is in the layer's units: in a window 1000 high the layer
// sits 180 up, so 417 there is as far above the window's foot as 597 is at 640.
struct TitleCase {
    const char* language;
    engine::Size window;
    const char* title;
    const char* cue;
    bool shrunk;
    float y;
};

TEST_F(HomeStamps, TitlesAndSpeaksInTheLanguage) {
    const std::vector<TitleCase> cases = {
        {"en", {1152, 640}, "Touch your surprise egg!", "sticker.mp3", false, 597},
        {"fr", {1152, 1000}, "Touche ton oeuf surprise", "fr_sticker.mp3", false, 417},
        {"ge", {1366, 640},
         "Beruehre dein wunderschoenes buntes Ueberraschungsei, bevor es ganz weit weggehuepft ist!",
         "ge_sticker.mp3", true, 597},
    };
    for (const TitleCase& c : cases) {
        SCOPED_TRACE(c.language);
        setWindow(c.window.width, c.window.height);
        useSetsLanguage(c.language);
        audio().clearRecord();
        showReward();
        std::vector<engine::Label*> labels = labelsOn(reward);
        ASSERT_EQ(labels.size(), 1u);
        engine::Label* title = labels.front();
        EXPECT_EQ(title->getString(), c.title);
        EXPECT_EQ(title->getFontName(), "GROBOLDpro.ttf");
        EXPECT_FLOAT_EQ(title->getFontSize(), 40);
        EXPECT_EQ(title->getColor(), engine::Color3B(204, 0, 153));
        EXPECT_EQ(title->getZOrder(), FlyingGiftReward::kTitleZ);
        EXPECT_EQ(title->getPosition(), Vec2(576, c.y));
        if (c.shrunk) {
            EXPECT_LT(title->getScale(), 1);
            EXPECT_LE(title->getContentSize().width * title->getScale(), 830);
        } else {
            EXPECT_FLOAT_EQ(title->getScale(), 1);
        }
        EXPECT_EQ(effects(), std::vector<std::string>{c.cue});
        EXPECT_EQ(audio().played("preloadEffect"),
                  (std::vector<std::string>{"applause.mp3", "boing.mp3", "stickercatch.mp3"}));
    }
}

}  // namespace
