/*
 * Checks the flying sticker reward of Orvi_Stamps: the scene, the flight, the catch, the board of
 * caught stickers and the spoken title. A test feeds fixed draws to showReward, takes a sticker
 * from prizes, catches it at a chosen point, then compares the board's new record with the sprites
 * on screen. The board is shared and goes on growing from one reward to the next, so sizes are
 * compared with boardBefore or with the records, not with fixed numbers.
 */
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Animate.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "kids/StickerRewardHarness.h"
#include "sets/colouring/Dravo_Stamps.h"
#include "sets/cooking/Orvi_GameLayer.h"
#include "sets/cooking/Orvi_Stamp.h"
#include "sets/cooking/Orvi_Stamps.h"
#include "sets/home/Nilka_Stamps.h"
#include "sets/letters/Vesk_Stamps.h"

namespace {

using engine::Vec2;

// A flying sticker's draws: its number, its start height, its end height, its hop height, its hops.
using StickerDraws = std::vector<uint32_t>;

class CookingStamps : public testing_support::FlyingRewardHarness<Orvi_Stamps, Orvi_GameLayer> {
protected:
    void SetUp() override {
        StickerRewardHarness::SetUp();
        store().setString("active_game", "Orvi");
    }
};

// Both pictures have z order 0, so only their order among the children puts one over the other;
// the last comparison checks that order as well as their presence.
TEST_F(CookingStamps, TheSceneIsTheDesignAreaWithTheOverlayOverTheBackground) {
    setWindow(2400, 1080);
    show(Orvi_Stamps::scene());
    Orvi_Stamps* layer = only<Orvi_Stamps>();
    ASSERT_NE(layer, nullptr);
    EXPECT_FLOAT_EQ(layer->getScale(), Orvi_Utilities::getScaleNeededForInnerLayer());
    EXPECT_EQ(layer->getPosition(), Orvi_Utilities::getLayerPositionForInnerLayer());
    std::vector<std::string> pictures;
    for (engine::Node* child : layer->getChildren()) {
        const std::string picture = textureOf(child);
        if (picture != "Orvi_bg.png" && picture != "Orvi_reward-overlay.png") continue;
        pictures.push_back(picture);
        EXPECT_EQ(child->getPosition(), Vec2(576, 320));
        EXPECT_FLOAT_EQ(child->getScale(), 1.4f);
        EXPECT_EQ(child->getZOrder(), 0);
    }
    EXPECT_EQ(pictures, (std::vector<std::string>{"Orvi_bg.png", "Orvi_reward-overlay.png"}));
}

// The draws fed in and the flight they must give. {4, 1000, 1001, 7, 0} gives sticker 4 + 1 = 5,
// start height 1000 mod 640 = 360, end height 1001 mod 360 = 281, hop height 7 and 0 + 1 = 1 hop.
// The end x is 1.1 times the window's width, 1267.2 for 1152, so the window has to be set before
// the reward is shown.
struct FlightCase {
    const char* what;
    float windowWidth;
    StickerDraws draws;
    int sticker;
    Vec2 start, end;
    float height;
    int hops;
};

TEST_F(CookingStamps, AStickerFliesOnFlappingWingsDownToALowerHeight) {
    const std::vector<FlightCase> cases = {
        {"a start at 360", 1152, {4, 1000, 1001, 7, 0}, 5, {-130, 360}, {1267.2f, 281}, 7, 1},
        {"a start at the bottom ends at the bottom", 1152, {24, 640, 12345, 700, 1}, 25, {-130, 0}, {1267.2f, 0}, 60,
         2},
        {"a wider window", 1366, {0, 639, 5, 0, 3}, 1, {-130, 639}, {1502.6f, 5}, 0, 2},
    };
    for (const FlightCase& c : cases) {
        SCOPED_TRACE(c.what);
        setWindow(c.windowWidth, 640);
        showReward({c.draws});
        std::vector<engine::MenuItemSprite*> flying = prizes();
        ASSERT_EQ(flying.size(), 1u);
        engine::MenuItemSprite* sticker = flying.front();
        const std::string picture = "frame:rw" + std::to_string(c.sticker) + ".png";
        EXPECT_EQ(textureOf(sticker->getNormalImage()), picture);
        EXPECT_EQ(textureOf(sticker->getSelectedImage()), picture);
        EXPECT_EQ(sticker->getTag(), c.sticker);

        engine::Sprite* wings = nullptr;
        for (engine::Node* child : sticker->getChildren())
            if (child->getZOrder() == -1) wings = dynamic_cast<engine::Sprite*>(child);
        ASSERT_NE(wings, nullptr);
        EXPECT_EQ(textureOf(wings), "frame:wings1.png");
        EXPECT_EQ(wings->getPosition(), Vec2(40, 40));
        EXPECT_EQ(wings->numberOfRunningActions(), 1u);

        // The sticker is expected to be one step into its 330 frame flight as soon as the reward
        // is shown. Reading t back from x also checks an even speed: 1397.2 units in 330 steps,
        // about 4.23 a frame, in the first case.
        for (int frame = 1; frame < 330; ++frame) {
            const float t = (sticker->getPositionX() - c.start.x) / (c.end.x - c.start.x);
            ASSERT_NEAR(t, frame / 330.0f, 1e-4) << "frame " << frame;
            // g is the progress within the current hop, and 4g(1 - g) is 0 at both its ends and 1
            // in the middle. In the first case frame 165 gives g = 0.5, so the sticker is 7 above
            // the line's 320.5. With two hops the same frame lies between them, on the line.
            const float g = t * c.hops - std::floor(t * c.hops);
            const float line = c.start.y + (c.end.y - c.start.y) * t;
            ASSERT_NEAR(sticker->getPositionY() - line, c.height * 4 * g * (1 - g), 0.05) << "frame " << frame;
            frames(1);
        }
        EXPECT_NEAR(sticker->getPositionX(), c.end.x, 1e-3);
        EXPECT_EQ(sticker->getPositionY(), c.end.y);
        seconds(4);
        EXPECT_EQ(textureOf(wings), "frame:wings2.png") << "still flapping";
    }
}

TEST_F(CookingStamps, ACaughtStickerStaysWhereItWasCaught) {
    struct Case {
        Vec2 caught;
    };
    // A fractional point, a landed sticker's end and places above and left of the design area: the
    // catch may neither round nor clamp them.
    for (const Case& c : {Case{{20.5f, 10.25f}}, Case{{1267.2f, 281}}, Case{{600, 700}}, Case{{-90, 320}}}) {
        SCOPED_TRACE(std::to_string(c.caught.x) + ", " + std::to_string(c.caught.y));
        showReward({{8, 0, 0, 0, 0}});
        const size_t shownBefore = stickers().size();
        audio().clearRecord();
        catchPrizeAt(prizes().front(), c.caught);
        ASSERT_EQ(Orvi_Stamps::board().size(), boardBefore + 1);
        const StickerRecord* record = Orvi_Stamps::board().records().back().get();
        EXPECT_NE(dynamic_cast<const Orvi_Stamp*>(record), nullptr);
        EXPECT_EQ(record->getStamp(), 9);
        EXPECT_EQ(record->getPoint(), c.caught);
        std::vector<engine::Sprite*> now = stickers();
        ASSERT_EQ(now.size(), shownBefore + 1);
        EXPECT_EQ(textureOf(now.back()), "frame:rw9.png");
        EXPECT_EQ(now.back()->getPosition(), c.caught);
        EXPECT_EQ(effects(), (std::vector<std::string>{"applause.mp3", "stickercatch.mp3", "reward.mp3", "magic.mp3"}));
        EXPECT_TRUE(audio().played("stopEffect").empty());
        frames(1);
        EXPECT_TRUE(prizes().empty());
    }
}

TEST_F(CookingStamps, TheBoardShowsEveryEarlierStickerWhereItWasCaught) {
    showReward({{2, 0, 0, 0, 0}});
    catchPrizeAt(prizes().front(), Vec2(1250.9f, 33.7f));
    showReward();
    const auto& records = Orvi_Stamps::board().records();
    std::vector<engine::Sprite*> shown = stickers();
    ASSERT_EQ(shown.size(), records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(textureOf(shown[i]), "frame:rw" + std::to_string(records[i]->getStamp()) + ".png");
        EXPECT_EQ(shown[i]->getPosition(), truncated(records[i]->getPoint()));
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back()->getPosition(), Vec2(1250, 33)) << "beyond the design area, as caught";
    EXPECT_EQ(textureOf(shown.back()), "frame:rw3.png");
}

TEST_F(CookingStamps, TheFirstRewardOfAProcessShowsAnEmptyBoardWhateverTheOthersHold) {
    expectFirstRewardEmpty({&Nilka_Stamps::board(), &Dravo_Stamps::board(), &Vesk_Stamps::board()});
}

// The end heights tell the two stickers apart: 50 mod 100 = 50 and 200 mod 300 = 200. A last
// record at height 50 is therefore the first sticker, caught once its flight had ended.
TEST_F(CookingStamps, ThePlayChainGoesOnFiveSecondsAfterTheFirstCatchOnce) {
    showReward({{0, 100, 50, 0, 0}, {1, 300, 200, 0, 0}});
    expectOneWayOnAfterTwoCatches();
    ASSERT_EQ(Orvi_Stamps::board().size(), boardBefore + 2);
    const Vec2 landed = Orvi_Stamps::board().records().back()->getPoint();
    EXPECT_NEAR(landed.x, 1152 * 1.1, 1e-3) << "the landed sticker";
    EXPECT_EQ(landed.y, 50);
}

TEST_F(CookingStamps, AnHourWithoutATapKeepsTheScreenSmall) {
    showReward();
    expectSmallForAnHour();
}

TEST_F(CookingStamps, TitlesAndSpeaksInTheLanguage) {
    struct Case {
        const char* language;
        const char* title;
        const char* cue;
        bool shrunk;
    };
    for (const Case& c :
         {Case{"en", "Catch your flying sticker!", "sticker.mp3", false},
          Case{"fr", "Attrape ton autocollant", "fr_sticker.mp3", false},
          Case{"ge", "Fang deinen fliegenden Aufkleber, bevor er ganz weit weg ueber alle Berge geflogen ist!",
               "ge_sticker.mp3", true}}) {
        SCOPED_TRACE(c.language);
        useSetsLanguage(c.language);
        audio().clearRecord();
        showReward();
        std::vector<engine::Label*> labels = labelsOn(reward);
        ASSERT_EQ(labels.size(), 1u);
        engine::Label* title = labels.front();
        EXPECT_EQ(title->getString(), c.title);
        EXPECT_EQ(title->getColor(), engine::Color3B::white());
        EXPECT_EQ(title->getPosition(), Vec2(576, 597));
        EXPECT_EQ(title->getScale() < 1, c.shrunk);
        // The width on screen is the content width times the scale. A shrunk title has to fit in
        // 830; for the others 2000 is just a loose bound.
        EXPECT_LE(title->getContentSize().width * title->getScale(), c.shrunk ? 830 : 2000);
        EXPECT_EQ(effects(), std::vector<std::string>{c.cue});
        EXPECT_EQ(audio().played("preloadEffect"), (std::vector<std::string>{"applause.mp3", "stickercatch.mp3"}));
    }
}

}  // namespace
