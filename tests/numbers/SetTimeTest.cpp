/*
 * Checks the clock game, in which the player turns a hand to an asked hour. The helpers turn
 * angles around the clock into touches, and the tests follow a touch from press to release, then
 * through the spoken hour, the correction or praise, and the alarm. The audio record is shared by
 * a whole test and is cleared at chosen moments, so a check on sounds covers just what came after
 * the last clearing. Waits are counted in frames of a sixtieth of a second, which makes the order
 * of steps part of what is tested.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "sets/numbers/games/Sulo_Game_Set_Time.h"
#include "shell/DrawAgain.h"
#include "NumbersGameHarness.h"

namespace {

using engine::AudioEngine;
using engine::Random;
using engine::Vec2;
using Game = Sulo_Game_Set_Time;

class SetTime : public testing_support::NumbersGameHarness {
protected:
    void SetUp() override {
        NumbersGameHarness::SetUp();
        for (const char* picture : {"clocka.png", "clockb.png", "clcokc.png"})
            engine::TextureCache::shared().addVirtual(picture, engine::Size(400, 400));
    }
    // A game asking for the hour (the draw is the hour less one), shown and past its question.
    Game* askFor(int hour) {
        // Do not ask for 3 through this helper: its draw, 2, is refused by the game, which would
        // then need a second draw.
        Game* game = play<Game>({static_cast<uint32_t>(hour - 1)});
        seconds(3);
        audio().clearRecord();
        return game;
    }
    // A finger's place at an angle around the clock, in window points.
    Vec2 at(const Game* game, float degrees, float radius = 200) const {
        // Angles run anticlockwise from the right, so 0 points at 3 o'clock and 90 at 12. With the
        // default radius, 90 degrees is the point 200 above the middle of the clock.
        const float r = degrees * 3.14159265f / 180;
        return designToWindow(game->getBody()->getPosition() + Vec2(radius * std::cos(r), radius * std::sin(r)));
    }
    // Press at one angle, move to another, release there.
    void turn(const Game* game, float from, float to) {
        // A frame after each event lets the game handle press, move and release one by one. A turn
        // therefore takes three frames, the last of them after the release, and the frame counts
        // in the tests include these.
        touchBegin(0, at(game, from));
        frames(1);
        touchMove(0, at(game, to));
        frames(1);
        touchEnd(0);
        frames(1);
    }
    // The audio calls of one op since the record was cleared, with their ids.
    std::vector<uint32_t> idsOf(const std::string& op, const std::string& name = "") const {
        // The ids let a test tie a stop to the very sound that was started, which names alone
        // could not do. An empty name accepts calls for any sound.
        std::vector<uint32_t> ids;
        for (const engine::AudioCall& call : AudioEngine::shared().record())
            if (call.op == op && (name.empty() || call.asked == name)) ids.push_back(call.id);
        return ids;
    }
};

TEST_F(SetTime, TheAskedHourIsAnyButThreeAndThreeIsDrawnAgain) {
    std::set<int> asked;
    // Twenty-four values go round the twelve hours twice, so the wrapping is covered too. The
    // draws 2 and 14 both mean 3 and are refused; the next draws, 5 and 17, both give 6.
    for (uint32_t raw = 0; raw < 24; ++raw) {
        const std::vector<uint32_t> draws = raw % 12 == 2 ? std::vector<uint32_t>{raw, raw + 3} : std::vector<uint32_t>{raw};
        Game* game = play<Game>(draws);
        EXPECT_EQ(Random::scriptedArc4Remaining(), 0u) << raw;
        asked.insert(game->getAskedHour());
    }
    EXPECT_EQ(asked, (std::set<int>{1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12}));

    // A stream stuck on 3 takes the way out: the first hour, logged once.
    logs().clear();
    // With every allowed draw giving 3, the redraw limit is reached and the game must stop asking
    // for more.
    Game* stuck = play<Game>(std::vector<uint32_t>(DrawAgain::kMostDraws, 2));
    EXPECT_EQ(stuck->getAskedHour(), 1);
    EXPECT_EQ(logs().count("Sulo_Game_Set_Time"), 1u);
}

TEST_F(SetTime, TheBodyHandAndFrontPieceStandTogetherBelowTheMiddle) {
    Game* game = play<Game>({6});
    const float W = game->visibleSize().width, H = game->visibleSize().height;
    const std::vector<engine::Sprite*> pieces = {game->getBody(), game->getHand(), game->getFront()};
    const char* pictures[] = {"clocka.png", "clockb.png", "clcokc.png"};
    for (size_t i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE(pictures[i]);
        EXPECT_EQ(pieces[i]->getTexture()->getName(), pictures[i]);
        EXPECT_EQ(pieces[i]->getPosition(), Vec2(W / 2, H / 2 - 55));
        // All three must be direct children of the game, because the drawing order below is read
        // from their places in its child list.
        EXPECT_EQ(pieces[i]->getParent(), game);
        EXPECT_FLOAT_EQ(pieces[i]->getRotation(), 0);
    }
    // Drawn body, hand, front.
    const auto& children = game->getChildren();
    const auto place = [&](engine::Node* n) { return std::find(children.begin(), children.end(), n) - children.begin(); };
    EXPECT_LT(place(pieces[0]), place(pieces[1]));
    EXPECT_LT(place(pieces[1]), place(pieces[2]));
}

struct SectorRow {
    float angle;
    int hour;
    float rotation;
};

// Each hour owns 30 degrees centred on its mark, including the lower edge but not the upper. So
// 14.9 is still 3 o'clock, 15 is already 2, and 3 o'clock covers 345 up to 15 across the zero. The
// rotation is minus the angle of the mark: 12 stands at 90 and gives -90. For 3 it is 0, even when
// reached from 359.9.
TEST(SetTimeSectors, EachReleaseAngleChoosesTheHourOfItsSectorWhoseLowerEdgeItOwns) {
    const SectorRow rows[] = {
        {0, 3, 0},        {14.9f, 3, 0},     {15, 2, -30},     {44.9f, 2, -30},   {45, 1, -60},
        {90, 12, -90},    {135, 10, -150},   {180, 9, -180},   {224.9f, 8, -210}, {270, 6, -270},
        {314.9f, 5, -300}, {344.9f, 4, -330}, {345, 3, 0},      {359.9f, 3, 0},    {360, 3, 0},
    };
    for (const SectorRow& r : rows) {
        const Game::Hour& h = Game::hourAt(r.angle);
        EXPECT_EQ(h.hour, r.hour) << r.angle;
        EXPECT_FLOAT_EQ(h.rotation, r.rotation) << r.angle;
    }
}

TEST_F(SetTime, TheHandFollowsTheFingerFromAnywhereAndSnapsToTheReleasedHour) {
    struct Row {
        float press, release;
        float radius;
        int hour;
        float rotation;
    };
    // The asked hour is 7, so none of these is right.
    const Row rows[] = {
        {100, 30, 200, 2, -30},   {10, 59, 300, 1, -60},    {200, 91, 20, 12, -90},
        {0, 290, 250, 5, -300},   {80, 350, 200, 3, 0},     {300, 200, 250, 8, -210},
        {170, 160, 520, 10, -150},
    };
    // One game serves all the rows, since a wrong hour leaves it open for another turn. The radii
    // from 20 to 520 show that the distance from the clock does not matter.
    Game* game = askFor(7);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.release);
        touchBegin(0, at(game, r.press, r.radius));
        frames(1);
        // The hand must already point at the finger after the press, before any move.
        EXPECT_NEAR(game->getHand()->getRotation(), -r.press, 0.01f) << "rotation −a from the press";
        touchMove(0, at(game, r.release, r.radius));
        frames(1);
        EXPECT_NEAR(game->getHand()->getRotation(), -r.release, 0.01f);
        audio().clearRecord();
        touchEnd(0);
        frames(1);
        // On release the hand leaves the finger's exact angle for the hour mark: a release at 59
        // lies in the sector from 45 to 75, so the hand goes to -60, which is 1 o'clock.
        EXPECT_FLOAT_EQ(game->getHand()->getRotation(), r.rotation);
        EXPECT_EQ(sounds(), (std::vector<std::string>{"click.mp3", "a" + std::to_string(r.hour) + "clock.mp3"}));
        // The correction for a wrong hour comes half a second after the release; waiting longer
        // keeps it out of the sounds of a later row.
        seconds(0.6);
    }
    EXPECT_FALSE(game->isFinished());
}

TEST_F(SetTime, AWrongHourIsSpokenTheHandStaysOnItAndTheCorrectionFollowsHalfASecondLater) {
    const struct {
        const char* language;
        const char* spoken;
    } rows[] = {{"en", "a2clock.mp3"}, {"fr", "fr_2oclock.mp3"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.language);
        speak(r.language);
        Game* game = askFor(7);
        turn(game, 20, 30);
        EXPECT_EQ(sounds(), (std::vector<std::string>{"click.mp3", r.spoken}));
        // The turn has already run one frame after the release, so this wait ends at frame 28 and
        // the next at 34. The correction is due between them, at frame 30.
        seconds(0.45);
        EXPECT_EQ(sounds().size(), 2u);
        seconds(0.1);
        ASSERT_EQ(sounds().size(), 3u);
        EXPECT_NE(effects().back().find("wrong_"), std::string::npos) << "the correction in the language";
        EXPECT_TRUE(look(4));
        seconds(2);
        EXPECT_FLOAT_EQ(game->getHand()->getRotation(), -30);
        EXPECT_FALSE(game->isFinished());
        EXPECT_FALSE(pending(&GameOverlay::finalAnswer));

        // The child may turn it again.
        turn(game, 30, 240);
        // 240 lies in the sector from 225 to 255, which belongs to 7, the asked hour, so the
        // earlier mistake does not stop the game from being won.
        EXPECT_FLOAT_EQ(game->getHand()->getRotation(), -240);
        EXPECT_TRUE(game->isFinished());
    }
}

TEST_F(SetTime, TheRightHourRingsAfterASecondAndAFifthThenStopsTwoAndAHalfSecondsLater) {
    Game* game = askFor(12);
    // 95 is inside the sector from 75 to 105, so the answer is 12 without the finger being exactly
    // on the mark.
    turn(game, 180, 95);
    EXPECT_TRUE(game->isFinished());
    EXPECT_EQ(sounds(), (std::vector<std::string>{"click.mp3", "a12clock.mp3"}));
    seconds(0.55);
    EXPECT_EQ(sounds().back(), "praise");
    EXPECT_TRUE(idsOf("playEffect", "alarmclock.mp3").empty());

    // A new touch is not claimed: the hand stays on the hour.
    turn(game, 300, 300);
    // Had the touch been taken, the hand would stand at -300, on 5 o'clock, and a click would
    // follow the praise.
    EXPECT_FLOAT_EQ(game->getHand()->getRotation(), -90);
    EXPECT_EQ(sounds().back(), "praise");

    // The turn and the praise took 37 frames; the ringing comes on the 72nd, 1.2 s after the release.
    frames(34);
    EXPECT_TRUE(idsOf("playEffect", "alarmclock.mp3").empty());
    // The 37 frames are one after the release, 33 for the 0.55 s and three for the second turn.
    // With 34 more that makes 71, and this one is the 72nd.
    frames(1);
    const std::vector<uint32_t> alarm = idsOf("playEffect", "alarmclock.mp3");
    ASSERT_EQ(alarm.size(), 1u);
    EXPECT_FALSE(AudioEngine::shared().record().back().loop);
    EXPECT_EQ(sounds().back(), "magic.mp3");
    ASSERT_EQ(stars().size(), 1u);
    EXPECT_EQ(stars()[0]->getPosition(), game->getBody()->getPosition());
    EXPECT_TRUE(pending(&GameOverlay::finalAnswer));

    // The body tilts and the three pieces shake 10 degrees each way every tenth of a second.
    EXPECT_NEAR(game->getBody()->getRotation(), -5, 0.01f);
    EXPECT_NEAR(game->getHand()->getRotation(), -90, 0.01f);
    // Six frames are a tenth of a second, so each check falls at the end of a swing: the body goes
    // from -5 to 5, the hand from -90 to -80 and the front from 0 to 10, and the next six frames
    // bring them back.
    frames(6);
    EXPECT_NEAR(game->getBody()->getRotation(), 5, 0.01f);
    EXPECT_NEAR(game->getHand()->getRotation(), -80, 0.01f);
    EXPECT_NEAR(game->getFront()->getRotation(), 10, 0.01f);
    frames(6);
    EXPECT_NEAR(game->getBody()->getRotation(), -5, 0.01f);
    EXPECT_NEAR(game->getHand()->getRotation(), -90, 0.01f);
    EXPECT_TRUE(idsOf("stopEffect").empty());

    // The two swings took 12 frames; 137 more make 149, one short of the 150 frames in 2.5 s.
    frames(137);
    EXPECT_TRUE(idsOf("stopEffect").empty());
    frames(1);  // 2.5 s after the ringing began
    // Comparing the whole list shows that there was exactly one stop and that it named the alarm's
    // own id.
    EXPECT_EQ(idsOf("stopEffect"), alarm);
    EXPECT_FLOAT_EQ(game->getBody()->getRotation(), 0);
    for (engine::Sprite* piece : {game->getBody(), game->getHand(), game->getFront()})
        EXPECT_EQ(piece->numberOfRunningActions(), 0u);
    seconds(3);
    EXPECT_EQ(chainCalls, std::vector<std::string>{"next 2"});
}

TEST_F(SetTime, LeavingWhileItRingsStopsTheAlarmAndLeavingEarlierStopsNoSound) {
    struct Row {
        const char* what;
        double leaveAfterRelease;  // < 0: never answered
        bool rang;
    };
    const Row rows[] = {
        {"left unanswered", -1, false},
        {"left between the release and the ringing", 1.0, false},
        {"left while it rings", 2.0, true},
        {"left after it stopped", 4.0, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Game* game = askFor(9);
        // Another sound that must outlive the game.
        const uint32_t other = audio().playEffect("elsewhere.mp3", true);
        if (r.leaveAfterRelease >= 0) {
            turn(game, 180, 180);
            seconds(r.leaveAfterRelease);
        }
        const std::vector<uint32_t> alarm = idsOf("playEffect", "alarmclock.mp3");
        ASSERT_EQ(alarm.size(), r.rang ? 1u : 0u);
        // In the last row the alarm has already stopped by itself, so the stops made before
        // leaving are counted and cut off below.
        const size_t stopsBefore = idsOf("stopEffect").size();
        show(engine::Scene::create());
        const std::vector<uint32_t> stops = idsOf("stopEffect");
        const std::vector<uint32_t> byLeaving(stops.begin() + static_cast<long>(stopsBefore), stops.end());
        // The ringing lasts from 1.2 to 3.7 s after the release. Leaving at 2.0 must stop it,
        // while leaving at 4.0 finds nothing to stop.
        if (r.rang && r.leaveAfterRelease < 3.7)
            EXPECT_EQ(byLeaving, alarm);
        else
            EXPECT_TRUE(byLeaving.empty());
        for (uint32_t id : stops) EXPECT_NE(id, other);
        // After leaving at 1.0 s the alarm would be due 0.2 s later; this wait would catch it if
        // it were still scheduled.
        seconds(3);
        EXPECT_EQ(idsOf("playEffect", "alarmclock.mp3").size(), alarm.size()) << "no ringing after leaving";
    }
}

TEST_F(SetTime, ACancelledTurnChoosesNoHourAndGivesNoFeedback) {
    Game* game = askFor(7);
    touchBegin(0, at(game, 10));
    frames(1);
    // 238 belongs to 7, the asked hour, so a cancel wrongly judged as a release would finish the
    // game and show up below.
    touchMove(0, at(game, 238));
    frames(1);
    touchCancel(0);
    // This is longer than both the half second before a correction and the 1.2 s before the alarm,
    // so neither can still be on its way.
    seconds(1.5);
    EXPECT_NEAR(game->getHand()->getRotation(), -238, 0.01f) << "the hand stays where the finger left it";
    EXPECT_TRUE(effects().empty());
    EXPECT_TRUE(look(1));
    EXPECT_FALSE(game->isFinished());
    EXPECT_TRUE(idsOf("playEffect", "alarmclock.mp3").empty());

    // The next turn is judged as ever.
    turn(game, 100, 240);
    EXPECT_TRUE(game->isFinished());
    EXPECT_EQ(sounds(), (std::vector<std::string>{"click.mp3", "a7clock.mp3"}));
}

}  // namespace
