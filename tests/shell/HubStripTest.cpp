#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/ActionsInterval.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "shell/HubStrip.h"
#include "HubHarness.h"

namespace {

using engine::Vec2;

// On the 1152 by 640 window design units are window points. The middle card is centred at
// (576, 380); the right neighbour shows from 1001, the left one up to 151; cards end at y 180.
constexpr Vec2 kMiddleCard{576, 380};
constexpr Vec2 kRightNeighbour{1100, 380};
constexpr Vec2 kLeftNeighbour{50, 380};
constexpr Vec2 kOffCards{576, 130};

// A finger: it waits, goes down on the first point, moves to each further point one frame
// apart, and lifts one frame after the last.
struct Stroke {
    int framesBefore;
    std::vector<Vec2> path;
};

Stroke tapAt(Vec2 at, int framesBefore = 0) { return {framesBefore, {at}}; }

// A drag along y 380 through the given x values.
Stroke dragAlong(std::vector<float> xs, int framesBefore = 0) {
    Stroke stroke{framesBefore, {}};
    for (float x : xs) stroke.path.emplace_back(x, 380);
    return stroke;
}

// Where the snap eased out at rate 2 over 0.3 s stands after a number of frames.
float snapAfter(float from, float to, int frames) {
    return from + (to - from) * std::sqrt(std::min(1.0f, frames / 60.0f / HubStrip::kSnapTime));
}

struct StripCase {
    const char* name;
    float startX;
    std::vector<Stroke> strokes;
    float finalX;
    std::vector<std::string> opens;
};

// A press that rests on the middle card long enough for it to grow, then drags left by 200:
// the strip moves by 550 and the grown card shrinks back over 0.18 s after the release.
const Stroke kSlowDragLeft = dragAlong({700, 700, 700, 700, 700, 600, 500});
// From -2175, the slow drag leaves the strip at -2725 and snaps it towards -2900; a touch five
// frames after the release stops it where it is.
const float kStoppedSnap = snapAfter(-2725, -2900, 5);

const std::vector<StripCase>& stripCases() {
    static const std::vector<StripCase> cases = {
        {"a short tap opens the middle card", -2175, {tapAt(kMiddleCard)}, -2175, {"Vesk"}},
        {"a tap on the right neighbour opens it", -2175, {tapAt(kRightNeighbour)}, -2175, {"Orvi"}},
        {"a tap on the left neighbour opens it", -2175, {tapAt(kLeftNeighbour)}, -2175, {"Nilka"}},
        {"a tap off every card opens nothing", -2175, {tapAt(kOffCards)}, -2175, {}},
        {"a tap that wanders 20 units still opens its card", -2175, {{0, {kMiddleCard, {596, 380}}}}, -2120, {"Vesk"}},
        {"a touch off the cards that never drags leaves the strip where it moved", -2175,
         {{0, {kOffCards, {600, 130}}}}, -2109, {}},
        {"a drag left snaps to the next card", -1450, {dragAlong({700, 600, 500})}, -2175, {}},
        {"a drag right snaps to the card before", -1450, {dragAlong({500, 600, 700})}, -725, {}},
        {"a drag left released on a snap value moves on", -1340, {dragAlong({600, 560})}, -2175, {}},
        {"a drag right released on a snap value moves on", -1560, {dragAlong({560, 600})}, -725, {}},
        {"a drag back to its start snaps as a drag right", -1450, {{0, {{600, 380}, {600, 430}, {600, 380}}}}, -725,
         {}},
        {"a drag left past the last card rests on the copy of card 0", -5075, {dragAlong({700, 600, 500})}, -5800,
         {}},
        {"a drag right past card 0 wraps to card 7", 0, {dragAlong({500, 600, 700})}, -5075, {}},
        {"the next release jumps from the copy of card 0 to card 0", -5800, {tapAt(kOffCards)}, 0, {}},
        {"the copy of card 0 opens card 0", -5800, {tapAt(kMiddleCard)}, 0, {"Pemb"}},
        {"the copy of card 7 opens card 7", 725, {tapAt(kMiddleCard)}, -5075, {"Sulo2"}},
        {"a copy that takes no taps opens nothing", -6525, {tapAt(kMiddleCard)}, -725, {}},
        {"a quick tap off the cards after a drag opens nothing", -2175, {kSlowDragLeft, tapAt(kOffCards, 5)},
         kStoppedSnap, {}},
        {"a quick tap on another card after a drag opens only that card", -2175,
         {kSlowDragLeft, tapAt(kRightNeighbour, 5)}, kStoppedSnap, {"Talo"}},
    };
    return cases;
}

class HubStripTouch : public testing_support::HubHarness {
protected:
    void play(const Stroke& stroke) {
        frames(stroke.framesBefore);
        touchBegin(0, stroke.path.front());
        for (size_t i = 1; i < stroke.path.size(); ++i) {
            frames(1);
            touchMove(0, stroke.path[i]);
        }
        frames(1);
        touchEnd(0);
    }
};

TEST_F(HubStripTouch, EachFingerPathEndsAtItsPositionAndOpensAtMostTheCardItBeganOn) {
    for (const StripCase& c : stripCases()) {
        SCOPED_TRACE(c.name);
        opened.clear();
        audio().clearRecord();
        MainMenu* hub = showHub();
        ASSERT_NE(hub, nullptr);
        engine::RefPtr<MainMenu> keep(hub);
        hub->getStrip()->setPositionX(c.startX);

        for (const Stroke& stroke : c.strokes) play(stroke);
        const float atRelease = hub->getStrip()->getPositionX();
        seconds(0.5);

        EXPECT_NEAR(hub->getStrip()->getPositionX(), c.finalX, 0.05f);
        EXPECT_EQ(openedMenus(), c.opens);
        EXPECT_EQ(audio().played().size(), c.opens.size()) << "one click for each set opened";
        if (c.opens.empty()) {
            EXPECT_EQ(running(), hub->getParent());
        } else {
            EXPECT_EQ(running()->getName(), c.opens.back());
            EXPECT_FLOAT_EQ(atRelease, c.finalX) << "a tap does not move the strip";
        }
    }
}

TEST_F(HubStripTouch, APressedCardGrowsAboveItsNeighboursAndShrinksWhenReleased) {
    MainMenu* hub = showHub();
    engine::Sprite* middle = hub->getCard(0);
    touchBegin(0, kMiddleCard);
    EXPECT_EQ(middle->getZOrder(), 1);
    frames(1);
    EXPECT_FLOAT_EQ(middle->getScale(), 1) << "the growth waits 0.03 s";
    seconds(0.25);
    EXPECT_FLOAT_EQ(middle->getScale(), HubStrip::kTapScale);

    SetRegistry::clear();  // the tap must not leave the hub
    touchEnd(0);
    seconds(0.1);
    EXPECT_GT(middle->getScale(), 1);
    EXPECT_LT(middle->getScale(), HubStrip::kTapScale);
    seconds(0.1);
    EXPECT_FLOAT_EQ(middle->getScale(), 1);

    // Each press raises its card above the one pressed before.
    tap(kRightNeighbour);
    EXPECT_EQ(hub->getCard(1)->getZOrder(), 2);
    EXPECT_EQ(hub->getStripTouch()->getRaiseCounter(), 2);
}

TEST_F(HubStripTouch, ACardStillShrinkingFromAnEarlierTouchDoesNotGrowAgainButOpensWhenTapped) {
    MainMenu* hub = showHub();
    engine::Sprite* middle = hub->getCard(0);
    middle->setScale(1.05f);
    middle->runAction(engine::ScaleTo::create(HubStrip::kScaleTime, 1));
    touchBegin(0, kMiddleCard);
    EXPECT_EQ(middle->getZOrder(), 0);
    frames(3);
    EXPECT_LT(middle->getScale(), 1.05f);
    touchEnd(0);
    EXPECT_EQ(openedMenus(), std::vector<std::string>{"Pemb"});
}

TEST_F(HubStripTouch, ACancelledTouchSnapsLikeAReleaseButOpensNothing) {
    MainMenu* hub = showHub();
    hub->getStrip()->setPositionX(-1450);
    touchBegin(0, kMiddleCard);
    frames(1);
    touchCancel(0);
    seconds(0.5);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(running(), hub->getParent());

    touchBegin(0, {700, 380});
    frames(1);
    touchMove(0, {500, 380});
    touchCancel(0);
    seconds(0.5);
    EXPECT_FLOAT_EQ(hub->getStrip()->getPositionX(), -2175);
    EXPECT_TRUE(opened.empty());
}

TEST_F(HubStripTouch, ASecondFingerIsNotTakenWhileOneIsDown) {
    MainMenu* hub = showHub();
    touchBegin(0, kMiddleCard);
    touchBegin(1, kRightNeighbour);
    frames(1);
    touchMove(1, {400, 380});
    touchEnd(1);
    EXPECT_FLOAT_EQ(hub->getStrip()->getPositionX(), 0) << "the second finger moves nothing";
    EXPECT_TRUE(opened.empty());
    touchEnd(0);
    EXPECT_EQ(openedMenus(), std::vector<std::string>{"Pemb"});
}

TEST_F(HubStripTouch, LogsEachMoveAndEachRelease) {
    MainMenu* hub = showHub();
    hub->getStrip()->setPositionX(-1450);
    touchBegin(0, {600, 380});
    touchMove(0, {560, 380});
    EXPECT_TRUE(logs().contains("POM : -1560.000000"));
    touchEnd(0);
    EXPECT_TRUE(logs().contains("POS : -1560.000000"));
}

TEST(HubStripRules, TheSnapTableHoldsEveryCardPositionOfTheStripAndItsCopies) {
    const std::vector<float>& table = HubStrip::snapTable();
    ASSERT_EQ(table.size(), 22u);
    for (size_t i = 0; i < table.size(); ++i) EXPECT_FLOAT_EQ(table[i], 5075 - 725.0f * static_cast<float>(i));
}

TEST(HubStripRules, TheReleaseWrapsOnlyPastEitherEnd) {
    struct Row {
        float x, wrapped;
    };
    for (const Row& row : std::vector<Row>{{-5800, 0},
                                           {-6525, -725},
                                           {-5776, 24},
                                           {-5700, -5700},
                                           {-5001, -5001},
                                           {-5000, -5000},
                                           {0, 0},
                                           {25, 25},
                                           {26, -5774},
                                           {725, -5075}}) {
        SCOPED_TRACE(row.x);
        EXPECT_FLOAT_EQ(HubStrip::wrap(row.x), row.wrapped);
    }
}

TEST(HubStripRules, ASnapGoesStrictlyPastTheStripInTheDragsDirection) {
    struct Row {
        float x;
        bool left;
        std::optional<float> target;
    };
    for (const Row& row : std::vector<Row>{{-1450, true, -2175},
                                           {-1450, false, -725},
                                           {-1451, false, -1450},
                                           {-1449, true, -1450},
                                           {6000, true, 5075},
                                           {-11000, false, -10150},
                                           {-10150, true, std::nullopt},
                                           {5075, false, std::nullopt}}) {
        SCOPED_TRACE(std::to_string(row.x) + (row.left ? " left" : " right"));
        EXPECT_EQ(HubStrip::snapTarget(row.x, row.left), row.target);
    }
}

}  // namespace
