/*
 * Runs the flying gift reward as a real scene and checks the launches, the flight, the catch and
 * the sticker board kept from visit to visit. A test scripts the draws of a gift, shows the reward
 * through the fixture, finds gifts and stickers among its children and catches a gift by touch. A
 * catch adds a sticker and a record to the board and starts the wait for the next game. The board
 * outlives a scene, so tests compare its size with the one noted before the reward was shown.
 * Several waits stop a frame or so short of an event to pin its moment.
 */
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Animate.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/letters/Vesk_Stamp.h"
#include "sets/letters/Vesk_Stamps.h"
#include "shell/StickerBoard.h"
#include "GameFrameHarness.h"

namespace {

using engine::Random;
using engine::Vec2;

// The draws of one gift, in the order the reward makes them.
struct GiftDraws {
    // Raw draws, not final values; the reward brings them into range itself. The flight cases show
    // what comes out of them.
    uint32_t picture, startY, endY, height, hops;
    std::vector<uint32_t> list() const { return {picture, startY, endY, height, hops}; }
};

class Stamps : public testing_support::LettersGameHarness {
protected:
    Vesk_Stamps* showReward(const std::vector<uint32_t>& draws = {}) {
        Random::scriptArc4(draws);
        // Stickers of earlier visits may already be on the board, so its size is noted before the
        // scene is shown.
        boardBefore = Vesk_Stamps::board().size();
        show(Vesk_Stamps::scene());
        return reward = only<Vesk_Stamps>();
    }
    // The gifts on the screen, in the order launched.
    std::vector<engine::MenuItemSprite*> gifts() const {
        std::vector<engine::MenuItemSprite*> out;
        // Gifts are told from other menus by their z order, and each item of such a menu counts as
        // one gift.
        for (engine::Node* child : reward->getChildren())
            if (dynamic_cast<engine::Menu*>(child) && child->getZOrder() == FlyingGiftReward::kGiftZ)
                for (engine::Node* item : child->getChildren())
                    if (auto* gift = dynamic_cast<engine::MenuItemSprite*>(item)) out.push_back(gift);
        return out;
    }
    // Looks among the reward's direct children by picture name, so the cast relies on the nodes
    // with such a picture being sprites.
    std::vector<engine::Sprite*> stickers(const std::string& picture) const {
        std::vector<engine::Sprite*> out;
        for (engine::Node* child : reward->getChildren())
            if (textureOf(child) == picture) out.push_back(static_cast<engine::Sprite*>(child));
        return out;
    }
    // Taps the gift where it flies; gives where it was when the finger lifted.
    Vec2 catchGift(engine::MenuItemSprite* gift) {
        const engine::Size& size = gift->getContentSize();
        // The middle of the gift in its own coordinates is turned into a screen point, so the
        // touch hits wherever the gift has flown to.
        touchBegin(0, gift->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)));
        frames(1);
        // Read after the frame and before the lift: the gift moved on while the finger was down,
        // and the sticker belongs where it is at the lift.
        const Vec2 at = gift->getPosition();
        touchEnd(0);
        return at;
    }
    engine::Label* title() const {
        std::vector<engine::Label*> labels = labelsOn(reward);
        // Anything but exactly one label gives null, so a second title would fail a test as surely
        // as a missing one.
        return labels.size() == 1 ? labels.front() : nullptr;
    }

    Vesk_Stamps* reward = nullptr;
    size_t boardBefore = 0;
};

TEST_F(Stamps, LaunchesAGiftAtOnceAndThenOneEveryFiveAndAHalfSeconds) {
    showReward();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(gifts().size(), 1u);
    // Showing the reward already ran one frame, so this wait reaches frame 329 of the 330 that
    // make up 5.5 s, and the next frame brings the second gift.
    seconds(5.5 - 2.0 / 60);
    EXPECT_EQ(gifts().size(), 1u);
    frames(1);
    EXPECT_EQ(gifts().size(), 2u);
    seconds(5.5);
    EXPECT_EQ(gifts().size(), 3u);
}

struct FlightCase {
    const char* what;
    float windowWidth;
    GiftDraws draws;
    const char* picture;
    Vec2 start, end;
    float height;
    int hops;
};

// The draws are brought into range by remainders: a start of 1000 becomes 1000 % 640 = 360, and an
// end of 1001 becomes 1001 % 360 = 281, which keeps the end below the start. A start of 640
// becomes 0, where no remainder can be taken, and the end is 0 too. Picture draw 6 comes round to
// the first box again.
TEST_F(Stamps, AGiftHopsAcrossFromARandomHeightDownToALowerOne) {
    const std::vector<FlightCase> cases = {
        {"a start at 360", 1152, {3, 1000, 1001, 7, 0}, "Vesk_giftbox4.png", {-130, 360}, {1412, 281}, 7, 1},
        {"a start at the bottom flies to the bottom", 1152, {5, 640, 12345, 700, 1}, "Vesk_giftbox6.png", {-130, 0},
         {1412, 0}, 60, 2},
        {"a wider window", 1366, {6, 639, 5, 0, 3}, "Vesk_giftbox1.png", {-130, 639}, {1626, 5}, 0, 2},
    };
    for (const FlightCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the reward is shown, because the flight's end depends on the width: 1152 +
        // 260 = 1412 and 1366 + 260 = 1626.
        setWindow(c.windowWidth, 640);
        showReward(c.draws.list());
        std::vector<engine::MenuItemSprite*> launched = gifts();
        ASSERT_EQ(launched.size(), 1u);
        engine::MenuItemSprite* gift = launched.front();
        EXPECT_EQ(textureOf(gift->getNormalImage()), c.picture);
        EXPECT_EQ(textureOf(gift->getSelectedImage()), c.picture);
        EXPECT_EQ(gift->getParent()->getPosition(), Vec2(0, 0));

        // Every frame the gift is the jump's height above the straight line to its end:
        // height · 4 · g · (1 − g), g the share of the current hop already flown.
        // The frame that showed the reward was the flight's first.
        EXPECT_NEAR(gift->getPositionX(), c.start.x + (c.end.x - c.start.x) / 330, 0.01);
        for (int frame = 0; frame < 330; ++frame) {
            frames(1);
            // The share of the whole flight is taken from x, which moves evenly, so the height is
            // checked without counting time.
            const float t = (gift->getPositionX() - c.start.x) / (c.end.x - c.start.x);
            // With 2 hops, t = 0.75 gives 1.5 hops, so g = 0.5 and the gift is at its full height
            // above the line. At t = 1 the product is whole and g is 0, so a landed gift is
            // expected on the line itself.
            const float g = t * c.hops - std::floor(t * c.hops);
            const float line = c.start.y + (c.end.y - c.start.y) * t;
            ASSERT_NEAR(gift->getPositionY() - line, c.height * 4 * g * (1 - g), 0.05) << "frame " << frame;
        }
        EXPECT_EQ(gift->getPosition(), c.end);
        seconds(2);
        EXPECT_EQ(gift->getPosition(), c.end);  // it stays where it landed
    }
}

TEST_F(Stamps, EveryGiftFlapsItsWingsBehindIt) {
    showReward();
    engine::MenuItemSprite* gift = gifts().front();
    engine::Sprite* wings = nullptr;
    // The wings are a child of the gift with z order -1, which draws them behind it and lets them
    // fly along with it.
    for (engine::Node* child : gift->getChildren())
        if (child->getZOrder() == -1) wings = dynamic_cast<engine::Sprite*>(child);
    ASSERT_NE(wings, nullptr);
    EXPECT_EQ(wings->getPosition(), Vec2(gift->getContentSize().width / 2, gift->getContentSize().height / 2));
    EXPECT_EQ(wings->numberOfRunningActions(), 1u);
    engine::Animation* flap = engine::AnimationCache::shared().getAnimation("wings");
    ASSERT_EQ(flap->getFrames().size(), 2u);
    EXPECT_FLOAT_EQ(flap->getDelayPerUnit(), 0.2f);
    // Ten seconds go well past the landing at 5.5 s, so the flapping must not end with the flight.
    seconds(10);
    EXPECT_EQ(wings->numberOfRunningActions(), 1u);
}

TEST_F(Stamps, ACaughtGiftBecomesAStickerAndThePlayChainGoesOn5sLater) {
    store().setInt("nbGoodInRow", 0);
    showReward(GiftDraws{0, 400, 0, 0, 0}.list());
    seconds(2);
    engine::MenuItemSprite* gift = gifts().front();
    // The gift used up its own five draws at launch, so the next scripted draw is the one that
    // picks the sticker.
    Random::scriptArc4({45});  // sticker 45 % 42 + 1
    audio().clearRecord();
    const Vec2 caughtAt = catchGift(gift);

    EXPECT_EQ(audio().played(), (std::vector<std::string>{"applause.mp3", "reward.mp3"}));
    std::vector<engine::Sprite*> sticker = stickers("Vesk_rw4.png");
    ASSERT_EQ(sticker.size(), 1u);
    EXPECT_EQ(sticker.front()->getPosition(), caughtAt);
    EXPECT_EQ(sticker.front()->getZOrder(), FlyingGiftReward::kStickerZ);
    ASSERT_EQ(Vesk_Stamps::board().size(), boardBefore + 1);
    // The newest record is the last one. It must hold the same point and number as the sticker on
    // the screen, as later visits are drawn from it.
    const StickerRecord* record = Vesk_Stamps::board().records().back().get();
    EXPECT_NE(dynamic_cast<const Vesk_Stamp*>(record), nullptr);
    EXPECT_EQ(record->getPoint(), caughtAt);
    EXPECT_EQ(record->getStamp(), 4);

    frames(1);
    EXPECT_TRUE(gifts().empty());
    // The next gift was due 5.5 s after the first, which falls inside this wait, so an empty
    // screen at its end shows that launching stopped. The wait ends one frame short of 5 s after
    // the catch.
    seconds(5 - 2.0 / 60);
    EXPECT_TRUE(gifts().empty());  // launching stopped
    EXPECT_EQ(only<Vesk_Stamps>(), reward);
    frames(2);
    EXPECT_EQ(runningName().rfind("game ", 0), 0u) << runningName();
    EXPECT_EQ(store().getInt("nbGoodInRow"), 1);
}

// The gift that landed beyond the right edge stays there, so a second catch can come after
// the first.
TEST_F(Stamps, ASecondCatchAddsASecondStickerButTheChainGoesOnOnce) {
    store().setInt("nbGoodInRow", 0);
    const GiftDraws first{0, 100, 50, 0, 0}, second{1, 300, 200, 0, 0};
    std::vector<uint32_t> draws = first.list();
    for (uint32_t d : second.list()) draws.push_back(d);
    showReward(draws);
    // By now the first gift has landed at x = 1412, and the second, launched at 5.5 s, is half a
    // second into its flight.
    seconds(6);
    std::vector<engine::MenuItemSprite*> launched = gifts();
    ASSERT_EQ(launched.size(), 2u);
    Random::scriptArc4({9, 19});
    catchGift(launched[1]);
    seconds(2);
    catchGift(launched[0]);
    EXPECT_EQ(Vesk_Stamps::board().size(), boardBefore + 2);
    EXPECT_EQ(stickers("Vesk_rw10.png").size() + stickers("Vesk_rw20.png").size(), 2u);

    // Counted from the first catch: 2 s and one frame have gone by, and this wait ends two frames
    // short of 5 s. The three frames after it cross the mark.
    seconds(3 - 3.0 / 60);
    EXPECT_EQ(only<Vesk_Stamps>(), reward);
    frames(3);
    EXPECT_EQ(runningName().rfind("game ", 0), 0u) << runningName();
    EXPECT_EQ(store().getInt("nbGoodInRow"), 1);
    const std::string game = runningName();
    // A second move to a next game, counted from the second catch, would come about 2 s after the
    // first one. Waiting 3 s would show it as another game or another good point.
    seconds(3);
    EXPECT_EQ(runningName(), game);
    EXPECT_EQ(store().getInt("nbGoodInRow"), 1);
}

TEST_F(Stamps, TheBoardShowsEveryStickerOfEarlierVisitsAtWholeUnits) {
    showReward(GiftDraws{0, 400, 0, 0, 0}.list());
    // About 80 of the flight's 330 frames have passed at the catch, so x is near -130 + 1542 * 80
    // / 330 = 243.8, a point with a fraction.
    seconds(1.3);
    Random::scriptArc4({36});
    const Vec2 caughtAt = catchGift(gifts().front());
    ASSERT_NE(caughtAt.x, static_cast<float>(static_cast<int>(caughtAt.x)));  // mid-flight, not whole
    // Longer than the 5 s to the next game, so the reward shown next is a new scene that has to
    // build its stickers from the board.
    seconds(6);

    Vesk_Stamps* second = showReward();
    ASSERT_NE(second, nullptr);
    std::vector<engine::Sprite*> shown;
    for (engine::Node* child : second->getChildren())
        if (textureOf(child).rfind("Vesk_rw", 0) == 0) shown.push_back(static_cast<engine::Sprite*>(child));
    const auto& records = Vesk_Stamps::board().records();
    ASSERT_EQ(shown.size(), records.size());
    // The whole board is compared, in order, and not just the new sticker, since earlier tests may
    // have left records. The cast to int cuts the fraction off and does not round: 243.8 is shown
    // at 243.
    for (size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(textureOf(shown[i]), "Vesk_rw" + std::to_string(records[i]->getStamp()) + ".png");
        EXPECT_EQ(shown[i]->getPosition(), Vec2(static_cast<float>(static_cast<int>(records[i]->getPoint().x)),
                                                 static_cast<float>(static_cast<int>(records[i]->getPoint().y))));
        EXPECT_EQ(shown[i]->getZOrder(), FlyingGiftReward::kStickerZ);
    }
    EXPECT_EQ(records.back()->getPoint(), caughtAt);  // the record keeps the exact point
    EXPECT_EQ(textureOf(shown.back()), "Vesk_rw37.png");
    // Under the gifts.
    EXPECT_LT(FlyingGiftReward::kStickerZ, gifts().front()->getParent()->getZOrder());
}

TEST_F(Stamps, ShowsTheBoardPictureUnderEverything) {
    showReward();
    engine::Node* overlay = reward->getChildren().front();
    EXPECT_EQ(textureOf(overlay), "Vesk_reward-overlay-universal.png");
    // With its anchor in the corner the picture grows to the right and upwards, so its lower left
    // corner stays at (0, 0).
    EXPECT_FLOAT_EQ(overlay->getScale(), 1.3f);
    EXPECT_EQ(overlay->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(overlay->getPosition(), Vec2(0, 0));
}

struct LanguageCase {
    const char* language;
    std::vector<std::string> cue;
    const char* title;
    bool shrunk;
};

TEST_F(Stamps, SpeaksAndTitlesInTheLanguage) {
    const std::vector<LanguageCase> cases = {
        {"en", {"gift.mp3"}, "Catch your flying gift!", false},
        {"fr", {"fr_catch_gift.mp3"}, "Attrape ton cadeau", false},
        {"ge", {"ge_catch_gift.mp3"}, "Fang dein fliegendes Geschenk, bevor es ganz weit weg geflogen ist!", true},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.language);
        useLanguage(c.language);
        // Cleared after the language is set and before the reward is shown, so the record holds
        // the sounds of this one scene.
        audio().clearRecord();
        showReward();
        EXPECT_EQ(audio().played(), c.cue);
        // English alone loads its cue ahead; for the other languages the list must be empty.
        EXPECT_EQ(audio().played("preloadEffect"),
                  std::string(c.language) == "en" ? std::vector<std::string>{"gift.mp3"} : std::vector<std::string>{});
        engine::Label* label = title();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.title);
        EXPECT_FLOAT_EQ(label->getFontSize(), 40);
        EXPECT_EQ(label->getPosition(), Vec2(576, 595));
        // The German title is too wide at its font size of 40. It is scaled down to fit 750 and
        // its font size stays the same, so the width on the screen is the content width times the
        // scale.
        if (c.shrunk)
            EXPECT_LE(label->getContentSize().width * label->getScale(), 750);
        else
            EXPECT_FLOAT_EQ(label->getScale(), 1);
    }
}

TEST_F(Stamps, TheEnglishTitleIsNeverShrunk) {
    setWindow(1152, 640);
    showReward();
    // The English title is short enough anyway; on a narrow bound it still keeps its size.
    EXPECT_FLOAT_EQ(title()->getScale(), 1);
}

}  // namespace
