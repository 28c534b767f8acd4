#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/Transition.h"
#include "kids/StickerRewardHarness.h"
#include "sets/catquiz/Pemb_Stamps.h"
#include "sets/home/Nilka_Stamps.h"
#include "sets/letters/Vesk_Stamp.h"
#include "sets/letters/Vesk_Stamps.h"
#include "sets/party/Talo_MainMenu.h"
#include "sets/party/Talo_Stamps.h"
#include "shell/SetRegistry.h"
#include "shell/StickerBoard.h"

namespace {

using engine::Random;
using engine::Vec2;

// A gift's draws, in the order the reward makes them: its picture, its start height, its end
// height, its hop height, its hops.
struct GiftDraws {
    uint32_t picture, startY, endY, height, hops;
    // The script is read strictly in this order, so a changed order here would feed, say, a height
    // to the hops.
    std::vector<uint32_t> list() const { return {picture, startY, endY, height, hops}; }
};

// Gifts are 120 by 100 and stickers 80 by 90: a sticker rises 90 - 50 = 40 above its gift.
constexpr float kLift = 40;

class PartyStamps : public testing_support::StickerRewardHarness {
protected:
    void SetUp() override {
        StickerRewardHarness::SetUp();
        store().setString("active_game", "Talo");
        engine::TextureCache& textures = engine::TextureCache::shared();
        // The sizes matter as well as the names: they are what puts a sticker 40 above its gift.
        for (int k = 1; k <= Talo_Stamps::kGiftPictures; ++k)
            textures.addVirtual("Talo_gift-big" + std::to_string(k) + ".png", engine::Size(120, 100));
        for (int n = 1; n <= Talo_Stamps::kStickers; ++n)
            textures.addVirtual("Talo_rw" + std::to_string(n) + ".png", engine::Size(80, 90));
        // The party chain's games, every one on, as stand-ins known by their names.
        for (int game = 1; game <= 18; ++game) {
            // With all eighteen games on and registered, whichever one the chain picks has a scene
            // to show.
            store().setBool("Talo_options_" + std::to_string(game), true);
            // The number is captured by value, as the scene is made long after the loop variable
            // is gone.
            SetRegistry::registerGameScene("Talo", game, [game] { return namedScene(gameName(game)); });
        }
        // A static flag that a test before may have left set, so it is put back for each test.
        Talo_MainMenu::fromMenu = false;
    }
    static std::string gameName(int game) { return "party game " + std::to_string(game); }
    // The scene on show, or the one sliding in.
    std::string shownName() const {
        engine::Scene* scene = running();
        // While a slide runs, the running scene is the transition itself, so the name has to come
        // from the scene it brings in.
        if (auto* transition = dynamic_cast<engine::TransitionScene*>(scene)) scene = transition->getIncoming();
        return scene ? scene->getName() : std::string("(none)");
    }

    // Shows a new reward and keeps it in the fixture, replacing the pointer to the one before. The
    // board's size is noted first, so a test can ask for boardBefore + 1 after a catch whatever
    // earlier shows have left there. With no gifts given, no draws are handed over.
    Talo_Stamps* showReward(const std::vector<GiftDraws>& gifts = {}) {
        PrizeDraws draws;
        for (const GiftDraws& gift : gifts) draws.push_back(gift.list());
        boardBefore = Talo_Stamps::board().size();
        return reward = showScripted<Talo_Stamps>(&Talo_Stamps::scene, draws);
    }
    // Picks the children that have both the sticker layer and a sticker picture, in child order,
    // so the latest catch comes last.
    std::vector<engine::Sprite*> stickers() const {
        std::vector<engine::Sprite*> out;
        for (engine::Node* child : reward->getChildren())
            if (child->getZOrder() == FlyingGiftReward::kStickerZ && textureOf(child).rfind("Talo_rw", 0) == 0)
                out.push_back(static_cast<engine::Sprite*>(child));
        return out;
    }

    Talo_Stamps* reward = nullptr;
    size_t boardBefore = 0;
};

TEST_F(PartyStamps, LaysOutTheBackgroundRegistersTheWingsAndSpeaks) {
    struct Case {
        const char* language;
        std::vector<std::string> cue, preloaded;
    };
    // The English cue is loaded ahead and the French one is not, hence the empty list.
    for (const Case& c : {Case{"en", {"reward.mp3"}, {"reward.mp3"}}, Case{"fr", {"fr_catch_flying_b.mp3"}, {}}}) {
        SCOPED_TRACE(c.language);
        useLanguage(c.language);
        // Empties the cache first, so that the wings found below must come from this show and not
        // from the round before.
        engine::AnimationCache::shared().purge();
        audio().clearRecord();
        showReward();
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->getAnchorPoint(), Vec2(0, 0));
        EXPECT_EQ(reward->getPosition(), Vec2(0, 0));
        engine::Node* background = reward->getChildren().front();
        EXPECT_EQ(textureOf(background), "Talo_bg.png");
        EXPECT_EQ(background->getZOrder(), 0);
        EXPECT_FLOAT_EQ(background->getScale(), 1.35f);
        EXPECT_EQ(background->getAnchorPoint(), Vec2(0, 0));
        EXPECT_EQ(background->getPosition(), Vec2(0, -50));
        EXPECT_EQ(effects(), c.cue);
        EXPECT_EQ(audio().played("preloadEffect"), c.preloaded);

        engine::Animation* wings = engine::AnimationCache::shared().getAnimation("wings");
        ASSERT_NE(wings, nullptr);
        ASSERT_EQ(wings->getFrames().size(), 2u);
        EXPECT_FLOAT_EQ(wings->getDelayPerUnit(), 0.2f);
        // The gifts fly without them.
        std::vector<engine::MenuItemSprite*> gifts = prizes();
        ASSERT_EQ(gifts.size(), 1u);
        for (engine::Node* child : gifts.front()->getChildren()) {
            EXPECT_GE(child->getZOrder(), 0);
            EXPECT_EQ(textureOf(child).find("wing"), std::string::npos);
        }
    }
}

TEST_F(PartyStamps, TheCaptionIsTheLettersOneUnderTheWindowsTopAndOnlyATranslationShrinks) {
    struct Case {
        const char* language;
        engine::Size window;
        std::string text;
        const char* font;
        Vec2 at;
        bool shrunk;
    };
    // The caption stands at half the window's width, 1366 / 2 = 683, and 45 under the top, 640 -
    // 45 = 595. Only the long German text is wider than the 750 allowed; the French one fits and
    // keeps its full scale.
    const std::vector<Case> cases = {
        {"en", {1152, 640}, "Catch your flying gift!", "GROBOLDpro.ttf", {576, 595}, false},
        // Scale 0.75: the window is 1152 by 640 units, and the caption 45 · 0.75 under its top.
        {"en", {864, 480}, "Catch your flying gift!", "GROBOLDpro.ttf", {576, 606.25f}, false},
        {"fr", {1366, 640}, "Attrape ton cadeau", "RussoOne-Regular.ttf", {683, 595}, false},
        {"ge", {1152, 640}, "Fang dein fliegendes Geschenk, bevor es ganz weit weg geflogen ist!",
         "RussoOne-Regular.ttf", {576, 595}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.window.width));
        setWindow(c.window.width, c.window.height);
        useLanguage(c.language);
        showReward();
        std::vector<engine::Label*> labels = labelsOn(reward);
        ASSERT_EQ(labels.size(), 1u);
        engine::Label* caption = labels.front();
        EXPECT_EQ(caption->getString(), c.text);
        EXPECT_EQ(caption->getFontName(), c.font);
        EXPECT_FLOAT_EQ(caption->getFontSize(), 40);
        EXPECT_EQ(caption->getColor(), engine::Color3B(255, 0, 133));
        EXPECT_EQ(caption->getZOrder(), 0);
        EXPECT_NEAR(caption->getPositionX(), c.at.x, 1e-3);
        EXPECT_NEAR(caption->getPositionY(), c.at.y, 1e-3);
        if (c.shrunk) {
            EXPECT_LT(caption->getScale(), 1);
            EXPECT_LE(caption->getContentSize().width * caption->getScale(), 750);
        } else {
            EXPECT_FLOAT_EQ(caption->getScale(), 1);
        }
    }
}

struct FlightCase {
    const char* what;
    GiftDraws draws;
    const char* picture;
    Vec2 start, end;
    float height;
    int hops;
};

// On 1152 by 640 the visible height is 640: the start is a draw % 640, the end a draw % the
// start and the hop height a draw % the room above the start; an empty range draws 0.
TEST_F(PartyStamps, AGiftHopsAcrossAndAnEmptyRangeDrawsZero) {
    const std::vector<FlightCase> cases = {
        {"a start at 300", {2, 940, 1001, 345, 0}, "Talo_gift-big3.png", {-130, 300}, {1412, 101}, 5, 1},
        {"a start at the bottom ends at the bottom", {7, 1280, 12345, 1000, 1}, "Talo_gift-big4.png", {-130, 0},
         {1412, 0}, 360, 2},
        {"a start at the top leaves no room to hop", {4, 639, 700, 999, 3}, "Talo_gift-big1.png", {-130, 639},
         {1412, 61}, 0, 2},
    };
    for (const FlightCase& c : cases) {
        SCOPED_TRACE(c.what);
        showReward({c.draws});
        std::vector<engine::MenuItemSprite*> gifts = prizes();
        ASSERT_EQ(gifts.size(), 1u);
        engine::MenuItemSprite* gift = gifts.front();
        EXPECT_EQ(textureOf(gift->getNormalImage()), c.picture);
        EXPECT_EQ(textureOf(gift->getSelectedImage()), c.picture);
        EXPECT_EQ(gift->getParent()->getPosition(), Vec2(0, 0));
        // All five draws are used even where a range is empty, so a zero range must not shift the
        // draws that follow.
        EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
        // The frame that showed the reward was the flight's first.
        for (int frame = 1; frame < 330; ++frame) {
            // The x runs evenly from edge to edge, so it serves as the clock for checking the y.
            const float t = (gift->getPositionX() - c.start.x) / (c.end.x - c.start.x);
            ASSERT_NEAR(t, frame / 330.0f, 1e-4) << "frame " << frame;
            // The part of the current hop that is done, from 0 up to 1. The arc 4g(1 - g) is 0 at
            // both ends and 1 in the middle, so with one hop of height 5 the gift is 5 above its
            // straight line at frame 165.
            const float g = t * c.hops - std::floor(t * c.hops);
            const float line = c.start.y + (c.end.y - c.start.y) * t;
            ASSERT_NEAR(gift->getPositionY() - line, c.height * 4 * g * (1 - g), 0.05) << "frame " << frame;
            frames(1);
        }
        EXPECT_EQ(gift->getPosition(), c.end);
    }
}

TEST_F(PartyStamps, ACaughtGiftLeavesAStickerItsLiftAboveInsideTheBounds) {
    struct Case {
        Vec2 caught, kept;
    };
    // The lift is added first and the bounds come after: x is held to 40 to 1240 and y to 40 to
    // 600. A catch at y -100 gives -60 and is raised to 40, one at 10 gives 50 and stays, and one
    // at 700 gives 740 and is lowered to 600.
    const std::vector<Case> cases = {
        {{-130, 300}, {40, 300 + kLift}},   {{1412, 300}, {1240, 300 + kLift}},
        {{1240, 300}, {1240, 300 + kLift}}, {{40, 300}, {40, 300 + kLift}},
        {{600, -100}, {600, 40}},           {{600, 0}, {600, 40}},
        {{600, 10}, {600, 50}},             {{600.5f, 559.5f}, {600.5f, 599.5f}},
        {{600, 560}, {600, 600}},           {{600, 700}, {600, 600}},
        {{-130, 0}, {40, 40}},              {{1412, 639}, {1240, 600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.caught.x) + ", " + std::to_string(c.caught.y));
        showReward({{0, 100, 0, 0, 0}});
        Random::scriptArc4({26});  // sticker 26 % 41 + 1
        catchPrizeAt(prizes().front(), c.caught);
        ASSERT_EQ(Talo_Stamps::board().size(), boardBefore + 1);
        const StickerRecord* record = Talo_Stamps::board().records().back().get();
        // The party's board keeps its stickers in the letters set's record type.
        EXPECT_NE(dynamic_cast<const Vesk_Stamp*>(record), nullptr);
        EXPECT_EQ(record->getStamp(), 27);
        EXPECT_EQ(record->getPoint(), c.kept);
        std::vector<engine::Sprite*> now = stickers();
        ASSERT_FALSE(now.empty());
        EXPECT_EQ(textureOf(now.back()), "Talo_rw27.png");
        EXPECT_EQ(now.back()->getPosition(), c.kept);
        char line[64];
        // %f writes six decimals, so the first case must be logged as 40.000000, 340.000000.
        std::snprintf(line, sizeof line, "STAMP : %f, %f", c.kept.x, c.kept.y);
        EXPECT_TRUE(logs().contains(line)) << line;
    }
}

TEST_F(PartyStamps, StickersRunFromOneToFortyOneAndTheCatchBurstsAndApplauds) {
    struct Case {
        uint32_t draw;
        int sticker;
    };
    // 40 and 41 pin the wrap from the last sticker back to the first. The large draw lies above
    // the signed 32-bit range and must stay unsigned: its remainder is 25, so sticker 26, where a
    // signed one would come out negative.
    for (const Case& c : {Case{0, 1}, Case{40, 41}, Case{41, 1}, Case{4000000000u, 4000000000u % 41 + 1}}) {
        SCOPED_TRACE(c.draw);
        const size_t lettersBoard = Vesk_Stamps::board().size();
        showReward({{0, 300, 0, 0, 0}});
        // A second into the flight the gift is at about x 150 and y 245, well inside the bounds,
        // so the sticker can be expected exactly one lift above the catch.
        seconds(1);
        Random::scriptArc4({c.draw});
        audio().clearRecord();
        const Vec2 caughtAt = catchPrize(prizes().front());
        ASSERT_EQ(Talo_Stamps::board().size(), boardBefore + 1);
        EXPECT_EQ(Talo_Stamps::board().records().back()->getStamp(), c.sticker);
        EXPECT_EQ(Vesk_Stamps::board().size(), lettersBoard) << "the letters board is another one";
        EXPECT_EQ(effects(), (std::vector<std::string>{"applause.mp3", "stickercatch.mp3"}));
        EXPECT_TRUE(prizes().empty());

        const Vec2 at = Talo_Stamps::board().records().back()->getPoint();
        EXPECT_EQ(at, caughtAt + Vec2(0, kLift));
        std::vector<engine::ParticleSystem*> bursts;
        for (engine::Node* child : reward->getChildren())
            if (auto* burst = dynamic_cast<engine::ParticleSystem*>(child)) bursts.push_back(burst);
        ASSERT_EQ(bursts.size(), 1u);
        EXPECT_EQ(bursts.front()->getPosition(), at);
        EXPECT_EQ(bursts.front()->getZOrder(), 0);
        // No gift comes after a catch.
        seconds(4.5);
        EXPECT_TRUE(prizes().empty());
    }
}

// A second gift still flying, or landed beyond the edge, may be caught too.
TEST_F(PartyStamps, ASecondCatchAddsARecordAndTheNextGameStillComesFiveSecondsAfterTheFirst) {
    showReward({{0, 100, 50, 0, 0}, {1, 300, 200, 0, 0}});
    // Past the 5.5 seconds of the first flight, so that gift rests at its end point, (1412, 50).
    seconds(6);
    std::vector<engine::MenuItemSprite*> launched = prizes();
    ASSERT_EQ(launched.size(), 2u) << "the first landed, the second flying";
    Random::scriptArc4({9});
    catchPrize(launched[1]);
    seconds(2);
    Random::scriptArc4({19});
    catchPrize(launched[0]);
    ASSERT_EQ(Talo_Stamps::board().size(), boardBefore + 2);
    EXPECT_EQ(Talo_Stamps::board().records()[boardBefore]->getStamp(), 10);
    EXPECT_EQ(Talo_Stamps::board().records()[boardBefore + 1]->getStamp(), 20);
    // The landed gift lies beyond the edge: x 1412 is cut to 1240, and y is 50 + 40 = 90.
    EXPECT_EQ(Talo_Stamps::board().records().back()->getPoint(), Vec2(1240, 50 + kLift)) << "the landed gift";

    // The reward step of the chain has counted already and started again.
    store().setInt("nb_wins_tl", 0);
    // Drops the sounds of the catches, so that page.mp3 has to be the only effect when the chain
    // moves on.
    audio().clearRecord();
    frames(5 * 60 - 2 * 60 - 2);  // 299 frames since the first catch
    EXPECT_TRUE(effects().empty());
    frames(1);  // the chain's next game, 5 s after the first catch
    EXPECT_EQ(effects(), std::vector<std::string>{"page.mp3"});
    // The sound comes one frame ahead of the slide: the reward is still the running scene here.
    EXPECT_EQ(only<Talo_Stamps>(), reward);
    frames(1);  // slides in
    EXPECT_NE(dynamic_cast<engine::TransitionMoveInT*>(running()), nullptr);
    // The chain's pick is not scripted, so it is read back from the store and compared with the
    // scene on show.
    const int game = store().getInt("gameChosen");
    EXPECT_EQ(shownName(), gameName(game));
    EXPECT_EQ(store().getInt("nb_wins_tl"), 1);
    // Long enough for five seconds counted from the second catch to run out as well. The same
    // game, the same choice and a count still at 1 show that the second catch set off no move of
    // its own.
    seconds(6);
    EXPECT_EQ(shownName(), gameName(game));
    EXPECT_EQ(store().getInt("gameChosen"), game);
    EXPECT_EQ(store().getInt("nb_wins_tl"), 1) << "the chain went on once";
}

TEST_F(PartyStamps, TheFirstVisitShowsAnEmptyBoardAndTheNextTheStickerCutToWholeUnits) {
    StickerRewardHarness::expectFirstRewardEmpty(
        {&Vesk_Stamps::board(), &Nilka_Stamps::board(), &Pemb_Stamps::board()}, [this] {
            showReward({{0, 300, 0, 0, 0}});
            if (!reward || !stickers().empty() || Talo_Stamps::board().size() != 0) return false;
            seconds(1.3);
            Random::scriptArc4({30});
            const Vec2 caughtAt = catchPrize(prizes().front());
            const Vec2 kept = caughtAt + Vec2(0, kLift);
            // Both coordinates must have a fraction, or cutting to whole units would change
            // nothing and the check at the end would prove nothing.
            if (kept.x == std::trunc(kept.x) || kept.y == std::trunc(kept.y)) return false;  // mid-flight
            if (Talo_Stamps::board().size() != 1 || Talo_Stamps::board().records()[0]->getPoint() != kept)
                return false;
            // Lets the five seconds after the catch pass, so the reward has been left before it is
            // shown again.
            seconds(6);
            showReward();
            // The record kept the exact point; only the sticker drawn on this second visit stands
            // at whole units. Draw 30 makes it number 31.
            std::vector<engine::Sprite*> shown = stickers();
            return shown.size() == 1 && textureOf(shown[0]) == "Talo_rw31.png" &&
                   shown[0]->getPosition() == truncated(kept);
        });
}

TEST_F(PartyStamps, TheBoardShowsEveryEarlierStickerInTheOrderCaught) {
    showReward({{0, 100, 0, 0, 0}});
    Random::scriptArc4({4});
    // Kept at (700.8, 460.6), which the next visit shows cut to (700, 460).
    catchPrizeAt(prizes().front(), Vec2(700.8f, 420.6f));
    showReward({{0, 100, 0, 0, 0}});
    Random::scriptArc4({19});
    // Outside the bounds on both axes: x 5 is raised to 40, and 900 + 40 is lowered to 600.
    catchPrizeAt(prizes().front(), Vec2(5, 900));

    showReward();
    expectShowsBoard(Talo_Stamps::board(), stickers(), "Talo_rw", 1,
                     {{"Talo_rw5.png", {700, 460}}, {"Talo_rw20.png", {40, 600}}});
}

TEST_F(PartyStamps, AnHourWithoutATapKeepsTheScreenSmall) {
    // No gifts are scripted and none is caught, so the chain is never started and the screen has
    // to last the whole hour by itself.
    showReward();
    expectSmallForAnHour();
}

}  // namespace
