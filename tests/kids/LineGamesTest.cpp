/*
 * Plays the line games of the cooking and colouring sets, where a finger joins a picture in one
 * row to its partner in the other, three pairs to a game. Each LineCase carries one game's
 * numbers, and the LineGames tests run for each case. start() scripts the random draws, so pairs
 * and orders are known; drawLine and join then send the touches. The number of pairs made picks
 * the line that is drawn next, and praise and the win go through the host. The LineGeometry tests
 * check the two line formulas alone.
 */
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "kids/KidsGameHarness.h"
#include "sets/colouring/Dravo_GameLayer.h"
#include "sets/cooking/Orvi_GameLayer.h"
#include "shell/DrawAgain.h"
#include "shell/GameHost.h"
#include "shell/LineItem.h"
#include "shell/LinePairsGame.h"
#include "shell/MenuItemSpriteScale.h"
#include "shell/SetServices.h"

namespace {

using engine::Vec2;

// A spot between the rows and the columns of every line game.
const Vec2 kEmptySpot{470, 330};
const engine::Color3B kRed{255, 0, 0};

struct LineCase {
    const char* name;
    const PlayProfile& (*profile)();
    engine::Scene* (*scene)();
    int game;
    // Counted from 0, while the pair numbers count from 1 and wrap after the last picture: with 5
    // pictures a draw of 3 gives 4, 5, 1, and with 26 a draw of 24 gives 25, 26, 1.
    uint32_t firstDraw;
    std::array<int, 3> pairs;
    const char* firstPrefix;
    const char* secondPrefix;
    float firstScale, secondScale;
    float firstY, secondY;
    std::array<float, 3> columns;
    // How far outside a picture's edge a touch still takes it, in the units of the item's
    // position.
    float margin;
    // A chosen item's scale, in the first row and in the second.
    float grownFirst, grownSecond;
    // A line drawn from the first row: the scale both items settle at (pulsing games: none).
    bool pulses;
    // Colouring3 settles at its grown scales, 0.96 and 0.54, so a paired item there does not
    // shrink back.
    float pairedFirst, pairedSecond;
    bool crayonLines;
    bool named;
};

const LineCase kCases[] = {
    {"Cooking8", &Orvi_GameLayer::profile, &Orvi_GameLayer::scene, 8, 3, {4, 5, 1}, "juice", "fjuice", 0.8f, 0.8f, 420,
     180, {376, 576, 776}, 0, 1, 1, true, 0, 0, false, false},
    {"Colouring3", &Dravo_GameLayer::profile, &Dravo_GameLayer::scene, 3, 3, {4, 1, 2}, "an", "an", 0.8f, 0.45f, 270,
     470, {324, 576, 828}, 0, 0.96f, 0.54f, false, 0.96f, 0.54f, true, false},
    {"Colouring18", &Dravo_GameLayer::profile, &Dravo_GameLayer::scene, 18, 24, {25, 26, 1}, "vesk", "lvesk", 0.8f,
     0.8f, 450, 250, {324, 576, 828}, 12, 1.04f, 1.04f, true, 0, 0, true, true},
};

// The cooking and colouring play scenes with their line games over stand-in pictures of known
// sizes, English.
class LineGames : public testing_support::KidsGameHarness, public ::testing::WithParamInterface<LineCase> {
protected:
    void SetUp() override {
        KidsGameHarness::SetUp();
        // The counts 5, 4 and 26 used here are the ranges in which the pair numbers of the three
        // games wrap round.
        for (int n = 1; n <= 5; ++n) {
            addFrame("juice" + std::to_string(n) + ".png", engine::Size(120, 160));
            addFrame("fjuice" + std::to_string(n) + ".png", engine::Size(100, 100));
        }
        for (int n = 1; n <= 4; ++n) addFrame("an" + std::to_string(n) + ".png", engine::Size(140, 140));
        for (int n = 1; n <= 26; ++n) {
            addFrame("vesk" + std::to_string(n) + ".png", engine::Size(100, 100));
            addFrame("lvesk" + std::to_string(n) + ".png", engine::Size(80, 80));
        }
        // The width matters: lineScaleX divides by 776, so at scale 1 the line is exactly that
        // long.
        addFrame("line.png", engine::Size(776, 20));
        for (SetId set : {SetId::Cooking, SetId::Colouring}) SetServices::of(set).initUtilities();
        store().setInt("whichCrayon", 0);
    }

    // The row's game with its first pair number drawn and these orders, every pair straight down
    // unless given.
    LinePairsGame* start(std::vector<uint32_t> orders = {0, 1, 2, 0, 1, 2}) {
        const LineCase& row = GetParam();
        // With this game alone switched on, the scene has no other one to choose.
        switchOnly(row.profile(), {row.game});
        store().setInt("nbRightQuestionsInRow", 0);
        // The draws are used up in order: one answered 0 comes before the first pair's number,
        // then come the places of the first row and those of the second. The default orders put
        // each partner in the same column.
        std::vector<uint32_t> draws{0, row.firstDraw};
        draws.insert(draws.end(), orders.begin(), orders.end());
        return showScripted<LinePairsGame>(row.scene, draws, row.game);
    }

    void drawLine(int finger, const Vec2& from, const Vec2& to) {
        press(finger, from);
        moveTo(finger, to);
        release(finger);
    }
    void join(LineItem* from, LineItem* to) { drawLine(1, from->getPosition(), to->getPosition()); }

    engine::Color3B lineColour(int crayon) const {
        // In the colouring games the stored crayon is an index into kColours; the cooking game
        // draws in red whatever is stored.
        return GetParam().crayonLines ? Dravo_GameLayer::kColours[static_cast<size_t>(crayon)] : kRed;
    }
    GameHost* host() { return playLayer()->getHost(); }
    // A hidden line must have lost its length too, so that a next try does not begin with the old
    // one.
    static void expectHidden(engine::Sprite* line) {
        EXPECT_FALSE(line->isVisible());
        EXPECT_FLOAT_EQ(line->getScaleX(), 0);
    }
};

TEST_P(LineGames, ThreeNeighbouringPairsStandInTwoDrawnOrdersOverThreeHiddenLines) {
    const LineCase& row = GetParam();
    // Each order draws a place again while it was drawn before.
    LinePairsGame* game = start({1, 1, 0, 0, 2, 2, 0, 0, 1});
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getPairNumbers(), std::vector<int>(row.pairs.begin(), row.pairs.end()));
    // The script with its repeats dropped: 1, 1, 0, 0, 2 gives 1, 0, 2, and then 2, 0, 0, 1 gives
    // 2, 0, 1. For Cooking8, whose pairs are 4, 5, 1, the rows are therefore 5, 4, 1 and 1, 4, 5.
    const std::array<int, 3> firstPlaces{1, 0, 2}, secondPlaces{2, 0, 1};
    struct Side {
        const std::vector<LineItem*>& items;
        const std::array<int, 3>& places;
        const char* prefix;
        float scale, y;
    };
    for (const Side& side : {Side{game->getFirstRow(), firstPlaces, row.firstPrefix, row.firstScale, row.firstY},
                             Side{game->getSecondRow(), secondPlaces, row.secondPrefix, row.secondScale, row.secondY}}) {
        ASSERT_EQ(side.items.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(std::string(side.prefix) + " column " + std::to_string(i));
            LineItem* item = side.items[i];
            const int n = row.pairs[static_cast<size_t>(side.places[i])];
            EXPECT_EQ(item->pairNumber, n);
            EXPECT_TRUE(shows(item, side.prefix + std::to_string(n) + ".png"));
            EXPECT_EQ(item->getPosition(), Vec2(row.columns[i], side.y));
            EXPECT_FLOAT_EQ(item->getScale(), side.scale);
            EXPECT_FLOAT_EQ(item->baseScale, side.scale);
            EXPECT_FALSE(item->done);
            EXPECT_EQ(item->getZOrder(), 0);
            EXPECT_EQ(item->soundName, row.named ? "l" + std::to_string(n) + ".mp3" : "");
        }
    }
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* line = game->getLine(i);
        ASSERT_NE(line, nullptr);
        expectHidden(line);
        // Anchored at the middle of its left end, the line turns about its starting point and
        // grows away from it.
        EXPECT_EQ(line->getAnchorPoint(), Vec2(0, 0.5f));
        EXPECT_EQ(line->getZOrder(), 255);
        EXPECT_TRUE(shows(line, "line.png"));
    }
    EXPECT_EQ(game->getNeeded(), 3);
    EXPECT_EQ(game->getMatched(), 0);
    EXPECT_NE(game->getTitleLabel(), nullptr);
}

TEST_P(LineGames, AStreamStuckOnOnePlaceStillDealsEveryPairOnce) {
    const LineCase& row = GetParam();
    switchOnly(row.profile(), {row.game});
    engine::Random::clearScripts();
    // With zeros alone, a draw after a row's first one is a repeat. Drawing again has to stop at
    // its limit and deal the places left over, which gives pairs 1, 2, 3 in order; without a limit
    // a stream that never changes would keep the deal going for ever.
    engine::Random::scriptArc4(std::vector<uint32_t>(5 * DrawAgain::kMostDraws, 0));
    logs().clear();
    show(row.scene());
    std::vector<LinePairsGame*> found = findAll<LinePairsGame>();
    ASSERT_EQ(found.size(), 1u);
    for (const std::vector<LineItem*>* items : {&found[0]->getFirstRow(), &found[0]->getSecondRow()})
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ((*items)[i]->pairNumber, static_cast<int>(i) + 1);
    EXPECT_TRUE(logs().contains("line pairs order"));
}

TEST_P(LineGames, APlainTapGrowsTheItemShrinksItBackAndCorrectsWithNothingDrawn) {
    const LineCase& row = GetParam();
    LinePairsGame* game = start();
    struct Tap {
        LineItem* item;
        float grown, base;
        bool first;
    };
    for (const Tap& t : {Tap{game->getFirstRow()[1], row.grownFirst, row.firstScale, true},
                         Tap{game->getSecondRow()[2], row.grownSecond, row.secondScale, false}}) {
        SCOPED_TRACE(t.first ? "first row" : "second row");
        audio().clearRecord();
        press(1, t.item->getPosition());
        // The layer beneath counts the touches that reach it, so 0 means that the game claimed
        // this one.
        EXPECT_EQ(below->touches, 0);
        EXPECT_EQ(game->getChosen(), t.item);
        EXPECT_EQ(game->startedInFirstRow(), t.first);
        engine::Sprite* line = game->getLine(0);
        EXPECT_TRUE(line->isVisible());
        EXPECT_EQ(line->getPosition(), t.item->getPosition());
        seconds(0.2);
        EXPECT_NEAR(t.item->getScale(), t.grown, 0.001f);
        // The finger lifts over the item it started from, which counts as a miss like any other
        // wrong end.
        release(1);
        seconds(0.2);
        EXPECT_NEAR(t.item->getScale(), t.base, 0.001f);
        expectHidden(line);
        EXPECT_EQ(wrongSounds(), 1);
        EXPECT_EQ(count("pop.mp3"), 0);
        EXPECT_EQ(game->getMatched(), 0);
    }
}

TEST_P(LineGames, FingersOnDoneItemsOrBesideEveryItemAreNotClaimed) {
    LinePairsGame* game = start();
    join(game->getFirstRow()[0], game->getSecondRow()[0]);
    ASSERT_EQ(game->getMatched(), 1);
    int expected = 0;
    for (const Vec2& at : {game->getFirstRow()[0]->getPosition(), game->getSecondRow()[0]->getPosition(), kEmptySpot}) {
        press(2, at);
        release(2);
        // Each of these touches has to reach the layer beneath, so its count grows by one per
        // spot.
        EXPECT_EQ(below->touches, ++expected);
    }
    EXPECT_EQ(game->getMatched(), 1);
    EXPECT_FALSE(game->getLine(1)->isVisible());
}

TEST_P(LineGames, AFingerBesideAPictureTakesItOnlyWithinTheGamesMargin) {
    const LineCase& row = GetParam();
    LinePairsGame* game = start();
    LineItem* item = game->getFirstRow()[2];
    // Read before the press, since the press makes the item grow. In Colouring18 the edge is 40
    // from the centre and the touch at 50, within the margin of 12; the other two games have no
    // margin and let the touch through.
    const float halfWidth = item->getContentSize().width * item->getScale() / 2;
    press(1, item->getPosition() + Vec2(halfWidth + 10, 0));
    EXPECT_EQ(below->touches, row.margin >= 10 ? 0 : 1);
    EXPECT_EQ(game->getChosen(), row.margin >= 10 ? item : nullptr);
}

TEST_P(LineGames, AMissHidesTheLineAndTheNextTryDrawsWithTheSameLine) {
    LinePairsGame* game = start();
    LineItem* chosen = game->getFirstRow()[0];
    // Over another pair's picture, and on the chosen item's own row.
    for (LineItem* end : {game->getSecondRow()[1], game->getFirstRow()[2]}) {
        audio().clearRecord();
        join(chosen, end);
        expectHidden(game->getLine(0));
        EXPECT_EQ(wrongSounds(), 1);
        EXPECT_FALSE(chosen->done);
        EXPECT_FALSE(end->done);
    }
    seconds(0.2);
    EXPECT_FLOAT_EQ(chosen->getScale(), chosen->baseScale);
    press(1, game->getSecondRow()[1]->getPosition());
    EXPECT_TRUE(game->getLine(0)->isVisible());
    EXPECT_FALSE(game->getLine(1)->isVisible());
    EXPECT_FALSE(game->getLine(2)->isVisible());
}

TEST_P(LineGames, ARightLineStaysAsTheLastMoveDrewItInItsColourAndThePairIsDone) {
    const LineCase& row = GetParam();
    LinePairsGame* game = start();
    LineItem* chosen = game->getFirstRow()[1];
    LineItem* partner = game->getSecondRow()[1];
    // Away from the item's centre, so that the check on the line's position can tell the finger's
    // starting point from the item's.
    const Vec2 from = chosen->getPosition() + Vec2(3, -2);
    const Vec2 last = partner->getPosition() + Vec2(7, 5);
    press(1, from);
    // The crayon is read anew at each move: 1 for the first and 3 for the second, and the colour
    // of the last move stays on the line.
    store().setInt("whichCrayon", 1);
    moveTo(1, Vec2(900, 600));
    EXPECT_EQ(game->getLine(0)->getColor(), lineColour(1));
    store().setInt("whichCrayon", 3);
    moveTo(1, last);
    // Only the touch is ended here. The checks up to frames(1) see the pair already made while the
    // host's praise is still waiting.
    touchEnd(1);

    engine::Sprite* line = game->getLine(0);
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->getPosition(), from);
    EXPECT_EQ(line->getColor(), lineColour(3));
    // The sprite's rotation counts clockwise and atan2 counterclockwise, hence the minus.
    EXPECT_NEAR(line->getRotation(), -std::atan2(last.y - from.y, last.x - from.x) * 180 / 3.1416f, 0.01f);
    // In Cooking8 the line runs from (579, 418) to (583, 185), a distance of 233.03, so the scale
    // is 233 / 776, about 0.30.
    EXPECT_FLOAT_EQ(line->getScaleX(), std::trunc(from.distance(last)) / 776);
    EXPECT_EQ(game->getMatched(), 1);
    EXPECT_TRUE(chosen->done);
    EXPECT_TRUE(partner->done);
    EXPECT_EQ(count("pop.mp3"), 1);
    EXPECT_EQ(count("line.mp3"), row.named ? 1 : 0);
    EXPECT_EQ(count("l" + std::to_string(partner->pairNumber) + ".mp3"), row.named ? 1 : 0);
    EXPECT_EQ(sparkles(), 1);
    EXPECT_EQ(wrongSounds(), 0);
    // The praise comes from the host's own schedule.
    EXPECT_EQ(count("magic.mp3"), 0);
    EXPECT_TRUE(host()->isScheduled(&GameHost::rightAnswer));
    frames(1);
    EXPECT_EQ(count("magic.mp3"), 1);
    EXPECT_FALSE(host()->isScheduled(&GameHost::rightAnswer));

    if (row.pulses) {
        // 0.4 s after the pair, then each half of the pulse.
        const int legs[] = {21, 24, 24};
        // Both items pass through the same values, whatever scale they had grown to before.
        const float pulses[] = {0.9f, 0.8f, 0.9f};
        for (size_t leg = 0; leg < 3; ++leg) {
            frames(legs[leg]);
            const float pulse = pulses[leg];
            EXPECT_NEAR(chosen->getScale(), pulse, 0.01f);
            EXPECT_NEAR(partner->getScale(), pulse, 0.01f);
        }
    } else {
        seconds(1);
        EXPECT_NEAR(chosen->getScale(), row.pairedFirst, 0.001f);
        EXPECT_NEAR(partner->getScale(), row.pairedSecond, 0.001f);
    }
    // The next pair draws with the next line.
    press(1, game->getFirstRow()[0]->getPosition());
    EXPECT_TRUE(game->getLine(1)->isVisible());
    // Starting another line must leave the finished one as it was.
    EXPECT_EQ(line->getColor(), lineColour(3));
}

TEST_P(LineGames, TheThirdPairEndsTheGameAndThenNoFingerIsTaken) {
    const LineCase& row = GetParam();
    // The second row runs backwards, so first[0] belongs to second[2], the two middle items to
    // each other and first[2] to second[0].
    LinePairsGame* game = start({0, 1, 2, 2, 1, 0});
    const std::vector<LineItem*>& first = game->getFirstRow();
    const std::vector<LineItem*>& second = game->getSecondRow();
    logs().clear();
    // The middle pair is drawn upwards, from the second row to the first.
    join(first[0], second[2]);
    join(second[1], first[1]);
    EXPECT_EQ(game->getMatched(), 2);
    EXPECT_EQ(logs().contains("line pair: l" + std::to_string(first[1]->pairNumber) + ".mp3"), row.named);
    EXPECT_FALSE(host()->isFinished());
    join(first[2], second[0]);
    EXPECT_EQ(game->getMatched(), 3);
    // The last pair ends the game at once and schedules no praise of its own, which is why two
    // praises and one sparkle add up to 3 below.
    EXPECT_FALSE(host()->isScheduled(&GameHost::rightAnswer));
    EXPECT_TRUE(host()->isFinished());
    EXPECT_TRUE(playLayer()->isScheduled(&PlayLayer::nextQuestion));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(game->getLine(i)->isVisible()) << "line " << i;
    seconds(1);
    // Two praises, then the won game's sparkle.
    EXPECT_EQ(count("magic.mp3"), 3);
    EXPECT_EQ(count("pop.mp3"), 3);
    EXPECT_EQ(wrongSounds(), 0);

    // All six items are done by now, so each press falls through to the layer beneath and its
    // count reaches 6.
    for (LineItem* item : {first[0], first[1], first[2], second[0], second[1], second[2]}) {
        press(1, item->getPosition());
        release(1);
    }
    EXPECT_EQ(below->touches, 6);
    seconds(2.6);
    ASSERT_NE(slide(), nullptr);
}

TEST_P(LineGames, ASecondFingerThatMakesTheLastPairLeavesTheFirstFingerNothingToDo) {
    LinePairsGame* game = start();
    const std::vector<LineItem*>& first = game->getFirstRow();
    const std::vector<LineItem*>& second = game->getSecondRow();
    join(first[0], second[0]);
    join(first[1], second[1]);
    press(1, first[2]->getPosition());
    // A second finger on the item already chosen is claimed as well, so the first one is still
    // down when the last pair is made.
    press(2, first[2]->getPosition() + Vec2(2, 2));
    EXPECT_EQ(below->touches, 0);
    moveTo(2, second[2]->getPosition());
    release(2);
    ASSERT_EQ(game->getMatched(), 3);
    engine::Sprite* line = game->getLine(2);
    // Taken once the pair is made: the first finger's later move must change neither value, and
    // its release must not count as a miss.
    const float rotation = line->getRotation();
    const float length = line->getScaleX();
    audio().clearRecord();
    moveTo(1, Vec2(100, 100));
    release(1);
    seconds(0.3);
    EXPECT_EQ(game->getMatched(), 3);
    EXPECT_FLOAT_EQ(line->getRotation(), rotation);
    EXPECT_FLOAT_EQ(line->getScaleX(), length);
    EXPECT_EQ(wrongSounds(), 0);
    EXPECT_EQ(count("magic.mp3"), 0);
}

TEST_P(LineGames, ACancelledLineIsAMissInColouringAndAReleaseWhereItWasInCooking) {
    const LineCase& row = GetParam();
    LinePairsGame* game = start();
    LineItem* chosen = game->getFirstRow()[0];
    LineItem* partner = game->getSecondRow()[0];
    press(1, chosen->getPosition());
    moveTo(1, partner->getPosition());
    EXPECT_TRUE(game->getLine(0)->isVisible());
    touchCancel(1);
    frames(1);
    seconds(0.2);
    // The finger stood on the partner when the touch was cancelled. Cooking takes that as a
    // release at the last position and makes the pair; colouring drops the line in spite of it.
    if (row.crayonLines) {
        EXPECT_NEAR(chosen->getScale(), chosen->baseScale, 0.001f);
        expectHidden(game->getLine(0));
        EXPECT_EQ(wrongSounds(), 1);
        EXPECT_EQ(game->getMatched(), 0);
        EXPECT_FALSE(chosen->done);
    } else {
        EXPECT_EQ(game->getMatched(), 1);
        EXPECT_TRUE(chosen->done);
        EXPECT_TRUE(partner->done);
        EXPECT_TRUE(game->getLine(0)->isVisible());
        EXPECT_EQ(wrongSounds(), 0);
    }
}

TEST_P(LineGames, LeavingMidLineGivesTheFingerUpAndLetsGoOfBothRows) {
    const LineCase& row = GetParam();
    // Holds the game beyond the life of its scene, so that it can still be asked what it let go of
    // after the back button.
    engine::RefPtr<LinePairsGame> game(start());
    ASSERT_NE(game.get(), nullptr);
    LineItem* chosen = game->getFirstRow()[0];
    press(2, chosen->getPosition());
    moveTo(2, kEmptySpot);
    engine::Sprite* line = game->getLine(0);
    const float length = line->getScaleX();
    // A miss sets the length to 0, so finding this length unchanged at the end also shows that
    // leaving was not taken for a miss.
    ASSERT_GT(length, 0);
    tapNode(playLayer()->getBackButton());
    frames(1);
    EXPECT_EQ(runningName(), std::string(row.profile().setWord) + " title menu");
    EXPECT_FALSE(engine::TouchDispatcher::shared().isRegistered(game.get()));
    EXPECT_TRUE(game->getFirstRow().empty());
    EXPECT_TRUE(game->getSecondRow().empty());
    EXPECT_EQ(game->getChosen(), nullptr);
    // The finger is still down when the game goes; its later move and release must no longer reach
    // the game.
    moveTo(2, game->getLine(1)->getPosition() + Vec2(300, 0));
    release(2);
    EXPECT_FLOAT_EQ(line->getScaleX(), length);
    EXPECT_EQ(wrongSounds(), 0);
    EXPECT_EQ(count("pop.mp3"), 0);
}

// The case's name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Games, LineGames, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(LineGeometry, TheLineReachesTheFingerAtHalfScaleForEveryThreeHundredAndEightyEightUnits) {
    const Vec2 start(200, 300);
    EXPECT_FLOAT_EQ(LinePairsGame::lineScaleX(start, start + Vec2(388, 0)), 0.5f);
    EXPECT_FLOAT_EQ(LinePairsGame::lineScaleX(start, start + Vec2(0, 100)), 100.0f / 776);
    // Whole units only: a line shorter than one unit is not drawn.
    EXPECT_FLOAT_EQ(LinePairsGame::lineScaleX(start, start + Vec2(60, 80.9f)), 100.0f / 776);
    EXPECT_FLOAT_EQ(LinePairsGame::lineScaleX(start, start + Vec2(0.6f, 0)), 0);
}

TEST(LineGeometry, TheLineTurnsClockwiseAgainstTheFingersAngle) {
    const Vec2 start(200, 300);
    EXPECT_NEAR(LinePairsGame::lineRotation(start, start + Vec2(50, 0)), 0, 0.001f);
    EXPECT_NEAR(LinePairsGame::lineRotation(start, start + Vec2(0, 50)), -90, 0.001f);
    // atan2 gives +180 degrees for this direction, which the minus turns into -180; +180 would
    // look the same on the screen but fail here.
    EXPECT_NEAR(LinePairsGame::lineRotation(start, start + Vec2(-50, 0)), -180, 0.001f);
    EXPECT_NEAR(LinePairsGame::lineRotation(start, start + Vec2(0, -50)), 90, 0.001f);
}

}  // namespace
