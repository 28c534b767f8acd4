/*
 * Plays the letter tracing game by touch and checks the rules for spots, strokes, resets, erasing,
 * hints, sounds and the end of a letter. A touch cuts the cover in the drawing texture and hits
 * spots in order; a forbidden spot, a point too far out or repeated wrong spots start the letter
 * over. The tests see this through the game's getters, the recorded draws, the audio record and
 * the logs. These records keep growing, so a test clears them after the game is shown and before
 * the touches it wants to measure. Most checks use capital A, which has five spots and one
 * forbidden spot.
 */
#include <string>
#include <vector>

#include "TracingHarness.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "sets/letters/GameLetterTracing.h"
#include "sets/letters/Vesk_Cat.h"
#include "shell/MenuItemSpriteScale.h"

namespace {

using engine::Vec2;

class Tracing : public testing_support::TracingHarness {
protected:
    // A new tracing of capital A in the play chain, with the sounds of its showing forgotten.
    GameLetterTracing* freshA() {
        // The records are cleared after the showing, which draws and logs by itself. Each table
        // row can then count wrong voices, cuts and log lines from zero.
        GameLetterTracing* game = showChainLetter(1);
        audio().clearRecord();
        recorder.forget();
        logs().clear();
        return game;
    }
    // Finds sprites by picture rather than through a getter of the game, so a test can also prove
    // that a picture is gone from the screen or was never put there.
    std::vector<engine::Sprite*> spritesShowing(const std::string& picture) const {
        std::vector<engine::Sprite*> out;
        for (engine::Sprite* s : findAll<engine::Sprite>())
            if (textureOf(s) == picture) out.push_back(s);
        return out;
    }
};

// Each inner list of strokes is one touch from press to release. The other fields are the state
// expected after the last release, with resets counted by the wrong voices heard.
struct TouchPathCase {
    const char* what;
    std::vector<std::vector<Vec2>> strokes;
    size_t spotsLeft;
    int stroke;
    size_t resets;
    int wrongHits;
};

TEST_F(Tracing, TouchPathsCountSpotsStrokesResetsAndWrongHits) {
    const Vec2 s0 = spot(0), s1 = spot(1), s2 = spot(2), s3 = spot(3), s4 = spot(4);
    const Vec2 forbidden(696, 410);
    // Inside the outline's box but 410 units from its centre, past half its side plus 80.
    const Vec2 far(986, 550);
    // In the last row s0 and s1 are hit, the forbidden spot brings all five back, and the s0 after
    // it is ignored because the finger is still down. The second touch hits s0 and s1 again, which
    // leaves 3 spots and stroke 2.
    const std::vector<TouchPathCase> cases = {
        {"in order", {{s0, s1, s2, s3, s4}}, 0, 2, 0, 0},
        // The third wrong touch starts over; from then on every point that misses the first
        // spot starts over too (the touch's first point and its first move).
        {"out of order three times, then from the middle", {{s2}, {s3}, {s2}, {s2, s3, s4}}, 5, 1, 3, 4},
        {"out of order three times, then from the first spot", {{s2}, {s3}, {s2}, {s0, s1, s2, s3, s4}}, 0, 2, 1, 0},
        {"a forbidden spot", {{s0, forbidden}}, 5, 1, 1, 0},
        {"too far from the outline", {{s0, far}}, 5, 1, 1, 0},
        {"moving on after a reset is ignored", {{s0, forbidden, s0, s1}}, 5, 1, 1, 0},
        {"lifting after a reset", {{s0, s1, forbidden, s0}, {s0, s1}}, 3, 2, 1, 0},
    };
    for (const TouchPathCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameLetterTracing* game = freshA();
        ASSERT_NE(game, nullptr);
        for (const std::vector<Vec2>& stroke : c.strokes) trace(stroke);
        frames(2);
        EXPECT_EQ(game->remainingSpotCount(), c.spotsLeft);
        EXPECT_EQ(game->getStrokeNumber(), c.stroke);
        EXPECT_EQ(wrongVoices(), c.resets);
        EXPECT_EQ(game->getWrongHits(), c.wrongHits);
        // The log line must appear in the rows that clear all five spots and in no other.
        EXPECT_EQ(logs().contains("Saving"), c.spotsLeft == 0);
    }
}

TEST_F(Tracing, AForbiddenSpotTurnsRedAndStaysHidden) {
    GameLetterTracing* game = freshA();
    ASSERT_EQ(game->getForbiddenSpots().size(), 1u);
    engine::Sprite* forbidden = game->getForbiddenSpots().front().get();
    EXPECT_EQ(forbidden->getPosition(), Vec2(696, 410));
    EXPECT_FLOAT_EQ(forbidden->getScale(), 0.75f);
    // 6 units left and 5 below the forbidden spot's centre: coming near is enough.
    trace({Vec2(690, 405)});
    EXPECT_EQ(forbidden->getColor(), engine::Color3B(255, 0, 0));
    // The colour changes while the spot stays invisible, so the player does not see the red.
    EXPECT_FALSE(forbidden->isVisible());
    EXPECT_TRUE(logs().contains("HIT SPOT : 0"));
}

TEST_F(Tracing, ResetRedrawsTheCoverAndTheFirstGuide) {
    GameLetterTracing* game = freshA();
    // Moves on to stroke 2 first, so that the return to the first guide and to five spots is a
    // real change.
    trace({spot(0), spot(1)});
    ASSERT_EQ(game->getStrokeNumber(), 2);
    recorder.forget();
    trace({Vec2(696, 410)});
    ASSERT_EQ(recorder.clears.size(), 1u);
    EXPECT_EQ(recorder.clears[0].target, game->getDrawingTexture());
    // After the clear: the background and the outline, then the eraser of the next points.
    const std::vector<testing_support::DrawRecorder::Quad> cover =
        recorder.into(game->getDrawingTexture(), "Vesk_trc-1.png");
    // One drawing of each cover picture. A reset that only cleared the texture would leave the
    // letter uncovered.
    ASSERT_EQ(cover.size(), 1u);
    EXPECT_EQ(recorder.into(game->getDrawingTexture(), "Vesk_bg.png").size(), 1u);
    ASSERT_NE(game->getGuide(), nullptr);
    EXPECT_EQ(textureOf(game->getGuide()), "Vesk_tc1_1.png");
    EXPECT_EQ(game->remainingSpotCount(), 5u);
}

struct HitCase {
    Vec2 offset;
    bool hit;
};

TEST_F(Tracing, TheSpotHitBoxIsThreeQuartersOfTheScaledSpot) {
    // Spots of 80 by 40 at scale 0.8: a box of 48 by 24 around the spot.
    const std::vector<HitCase> cases = {
        {Vec2(23.5f, 0), true},   {Vec2(24.5f, 0), false},  {Vec2(-23.5f, 0), true},
        {Vec2(-24.5f, 0), false}, {Vec2(0, 11.5f), true},   {Vec2(0, 12.5f), false},
        {Vec2(0, -11.5f), true},  {Vec2(0, -12.5f), false}, {Vec2(23.5f, -11.5f), true},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.offset.x) + ", " + std::to_string(c.offset.y));
        GameLetterTracing* game = freshA();
        trace({spot(0) + c.offset});
        EXPECT_EQ(game->remainingSpotCount(), c.hit ? 4u : 5u);
    }
}

TEST_F(Tracing, SpotsLieOnTheOutlineWithTheirFileCoordinatesAsWholeNumbers) {
    GameLetterTracing* game = freshA();
    EXPECT_EQ(game->getOutline()->getPosition(), centre());
    std::vector<Vec2> positions;
    for (const auto& s : game->getAllSpots()) positions.push_back(s->getPosition());
    // The fourth spot's x is 100.7 in the file, the fifth's y a text.
    EXPECT_EQ(positions, (std::vector<Vec2>{spot(0), spot(1), spot(2), spot(3), spot(4)}));
    for (const auto& s : game->getAllSpots()) {
        EXPECT_FALSE(s->isVisible());
        EXPECT_FLOAT_EQ(s->getScale(), 0.8f);
        EXPECT_EQ(s->getZOrder(), 255);
    }
    // The second spot of A, after which the stroke number goes to 2 in the touch tests, has
    // opacity 254, while the one after it has 255. The value tells spots apart and is not for
    // show, as the spots are invisible.
    EXPECT_EQ(game->getAllSpots()[1]->getOpacity(), 254);
    EXPECT_EQ(game->getAllSpots()[2]->getOpacity(), 255);
}

TEST_F(Tracing, TheEraserCutsFiveTruncatedStepsTowardsEachPoint) {
    GameLetterTracing* game = freshA();
    EXPECT_EQ(game->getEraserBrush()->getBlendFunc(), engine::BlendFunc::eraser());
    touchBegin(0, Vec2(500, 260));
    frames(1);
    // Drops the cuts made by the press itself, so that the list below holds those of the one move.
    recorder.forget();
    touchMove(0, Vec2(513, 268));
    std::vector<Vec2> cuts;
    for (const auto& q : recorder.into(game->getDrawingTexture(), "Vesk_trace.png")) {
        EXPECT_EQ(q.blend, engine::BlendFunc::eraser());
        cuts.push_back(q.centre);
    }
    // The move of (13, 8) is split into steps of (2.6, 1.6). The second cut would be at (502.6,
    // 261.6) and is truncated to (502, 261). The cuts begin at the old point and stop a step short
    // of the new one, where the brush is left for the next move.
    EXPECT_EQ(cuts,
              (std::vector<Vec2>{Vec2(500, 260), Vec2(502, 261), Vec2(505, 263), Vec2(507, 264), Vec2(510, 266)}));
    EXPECT_EQ(game->getEraserBrush()->getPosition(), Vec2(513, 268));
    touchEnd(0);

    // A new touch starts where it lands, not on the way from the last one.
    recorder.forget();
    touchBegin(0, Vec2(700, 300));
    cuts.clear();
    for (const auto& q : recorder.into(game->getDrawingTexture(), "Vesk_trace.png")) cuts.push_back(q.centre);
    // Five cuts on one spot: a press counts as its own previous point. Starting from the old
    // position would cut a line across the letter from (513, 268).
    EXPECT_EQ(cuts, std::vector<Vec2>(5, Vec2(700, 300)));
    touchEnd(0);
}

TEST_F(Tracing, PointsOutsideTheOutlineDoNothing) {
    GameLetterTracing* game = freshA();
    // Both points miss the outline, so neither the sound nor the eraser may start.
    trace({Vec2(380, 260), Vec2(300, 100)});
    EXPECT_EQ(played("pencil.mp3"), 0u);
    EXPECT_TRUE(recorder.into(game->getDrawingTexture(), "Vesk_trace.png").empty());
    EXPECT_EQ(game->remainingSpotCount(), 5u);
}

TEST_F(Tracing, ThePencilSoundsAtMostOnceInSixTenthsOfASecond) {
    freshA();
    touchBegin(0, Vec2(500, 300));
    EXPECT_EQ(played("pencil.mp3"), 1u);
    // At 60 frames a second the pause of 0.6 s ends at frame 36. Frame 30 must still count one
    // sound and frame 48 two; a third could not come before frame 72. The finger moves half a unit
    // a frame so that each frame brings a new point.
    for (int frame = 1; frame <= 48; ++frame) {
        frames(1);
        touchMove(0, Vec2(500 + frame * 0.5f, 300));
        if (frame == 30) {
            EXPECT_EQ(played("pencil.mp3"), 1u) << "at 0.5 s";
        }
    }
    EXPECT_EQ(played("pencil.mp3"), 2u) << "at 0.8 s";
    touchEnd(0);
}

struct HintCase {
    int letter;
    bool caps;
    bool hint;
};

TEST_F(Tracing, TheHintStarRunsOnLettersOneToFourWithTwoSpots) {
    const std::vector<HintCase> cases = {
        {1, true, true},
        {2, true, true},
        {3, true, true},
        {4, true, true},
        {5, true, false},
        // Small c has a single spot: nothing to run to.
        {3, false, false},
    };
    for (const HintCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.letter) + (c.caps ? " capital" : " small"));
        // Stored before the game is made, since the flag decides which form of the letter it
        // loads.
        store().setBool("isCaps", c.caps);
        GameLetterTracing* game = showChainLetter(c.letter);
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game->getLetterNumber(), c.letter);
        EXPECT_EQ(spritesShowing("Vesk_star.png").size(), c.hint ? 1u : 0u);
        if (!c.hint) continue;
        engine::Sprite* star = game->getHintStar();
        ASSERT_NE(star, nullptr);
        // One frame on its way from the first spot to the second, which takes 90.
        const Vec2 first = game->getAllSpots()[0]->getPosition(), second = game->getAllSpots()[1]->getPosition();
        // The run takes 1.5 s, or 90 frames, so after the first frame the star has covered a
        // ninetieth of the way.
        EXPECT_NEAR(star->getPosition().distance(first), first.distance(second) / 90, 0.01);
        EXPECT_EQ(star->getZOrder(), 1000);
        // It moves to the second spot in 1.5 s, fades out and comes back.
        seconds(1.5);
        EXPECT_EQ(star->getPosition(), second);
        // By now the star has faded at the second spot and is back at the first, ready for another
        // run.
        seconds(0.35);
        EXPECT_EQ(star->getPosition(), first);
    }
}

TEST_F(Tracing, TheHintStarGoesWithTheFirstSpotHit) {
    GameLetterTracing* game = freshA();
    ASSERT_NE(game->getHintStar(), nullptr);
    trace({spot(0)});
    // Both are checked: the game must forget the star, and its sprite must leave the screen.
    EXPECT_EQ(game->getHintStar(), nullptr);
    EXPECT_TRUE(spritesShowing("Vesk_star.png").empty());
}

struct GuideCase {
    const char* what;
    int letter;
    std::vector<Vec2> stroke;
    bool pictureThere;
    const char* guide;  // null: none
};

TEST_F(Tracing, AStrokeEndShowsTheNextGuideWhenItHasAPicture) {
    // Gives stroke 2 of A a picture. D gets none for its second stroke, which is the case where no
    // guide may follow.
    writePicture("Vesk_tc1_2.png", 200, 300);
    const std::vector<GuideCase> cases = {
        {"stroke 1 of A", 1, {spot(0)}, true, "Vesk_tc1_1.png"},
        {"stroke 2 of A", 1, {spot(0), spot(1)}, true, "Vesk_tc1_2.png"},
        // D's first spot ends a stroke that no picture follows.
        {"stroke 2 of D", 4, {Vec2(646, 260)}, false, nullptr},
    };
    for (const GuideCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameLetterTracing* game = showChainLetter(c.letter);
        trace(c.stroke);
        if (!c.guide) {
            // The stroke still counts without a picture, and the guide of the stroke just finished
            // must go rather than stay up.
            EXPECT_EQ(game->getStrokeNumber(), 2);
            EXPECT_EQ(game->getGuide(), nullptr);
            EXPECT_TRUE(spritesShowing("Vesk_tc4_2.png").empty());
            EXPECT_TRUE(spritesShowing("Vesk_tc4_1.png").empty());
            continue;
        }
        engine::Sprite* guide = game->getGuide();
        ASSERT_NE(guide, nullptr);
        EXPECT_EQ(textureOf(guide), c.guide);
        EXPECT_EQ(guide->getPosition(), centre());
        EXPECT_EQ(guide->getZOrder(), 300);
        EXPECT_EQ(spritesShowing(c.guide).size(), 1u);
    }
}

TEST_F(Tracing, TheLetterFinishedByAPointNearAForbiddenSpotFarOutStaysFinished) {
    // B's last spot lies in the outline's corner, 10 units from a forbidden spot and farther
    // from the centre than a point may go.
    GameLetterTracing* game = showChainLetter(2);
    audio().clearRecord();
    // On letter A the point (986, 550) starts the letter over. Here it also hits the last spot,
    // and that has to win: if the point went on to the forbidden and distance checks, the finished
    // letter would be reset.
    trace({Vec2(646, 260), Vec2(986, 550)});
    frames(2);
    EXPECT_EQ(game->remainingSpotCount(), 0u);
    EXPECT_EQ(wrongVoices(), 0u);
    EXPECT_EQ(game->getStrokeNumber(), 1);
    EXPECT_TRUE(logs().contains("Saving"));
    // Still white, so the forbidden spot nearby was not marked as hit.
    EXPECT_EQ(game->getForbiddenSpots().front()->getColor(), engine::Color3B(255, 255, 255));
}

struct QuestionCase {
    const char* language;
    uint32_t coin;
    std::vector<std::string> sounds;
};

TEST_F(Tracing, TheQuestionAndTheLetterName) {
    const std::vector<QuestionCase> cases = {
        {"en", 0, {"trace0.mp3", "1e.mp3"}},
        {"en", 1, {"trace1.mp3", "1e.mp3"}},
        {"fr", 1, {"fr_write_letter.mp3"}},
    };
    for (const QuestionCase& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.coin));
        useLanguage(c.language);
        // The coin is the second draw taken; the first is held at 0 so that it cannot vary. The
        // coin picks between trace0.mp3 and trace1.mp3 in English, while French has one question
        // and no letter name after it.
        engine::Random::scriptArc4({0, c.coin});
        show(GameLetterTracing::scene(nullptr));
        audio().clearRecord();
        // The question is due between 0.45 s and 0.55 s. By 2.35 s the letter's name must have
        // followed, if the language has one.
        seconds(0.45);
        EXPECT_TRUE(effects().empty());
        seconds(0.1);
        EXPECT_EQ(effects(), std::vector<std::string>{c.sounds.front()});
        seconds(1.8);
        EXPECT_EQ(effects(), c.sounds);
    }
}

TEST_F(Tracing, TheFrameTitleAndLayout) {
    const std::vector<const char*> languages = {"en", "fr"};
    for (const char* language : languages) {
        SCOPED_TRACE(language);
        useLanguage(language);
        GameLetterTracing* game = showChainLetter(1);
        EXPECT_EQ(game->getTitleLabel()->getString(),
                  std::string(language) == "en" ? "Can you trace this letter?" : "Trace cette lettre");
        EXPECT_EQ(game->getCat()->getZOrder(), 1050);
        EXPECT_EQ(game->getDrawingTexture()->getPosition(), Vec2(576, 320));
        EXPECT_EQ(game->getDrawingTexture()->getPixelSize(), engine::Size(1152, 640));
        // The cover lies over the colours at 0, which show where the eraser cuts it. The spots at
        // 255, the guide at 300 and the hint star at 1000 have higher orders, and the cat at 1050
        // the highest of these.
        EXPECT_EQ(game->getDrawingTexture()->getZOrder(), 254);
        std::vector<engine::Sprite*> colours = spritesShowing("Vesk_TracingBG.png");
        ASSERT_EQ(colours.size(), 1u);
        EXPECT_EQ(colours[0]->getPosition(), centre());
        EXPECT_EQ(colours[0]->getZOrder(), 0);
        // The cover, drawn into the texture and never shown by itself.
        EXPECT_TRUE(spritesShowing("Vesk_trc-1.png").empty());
        EXPECT_TRUE(spritesShowing("Vesk_bg.png").empty());
        // Parked far off the screen until a finger leads it.
        EXPECT_EQ(game->getSparkle()->getPosition(), Vec2(-1000, -1000));
        EXPECT_TRUE(logs().contains("Letter to trace : 1"));
    }
}

TEST_F(Tracing, TheSparkleFollowsTheFingerAndStopsWhenLiftedOrCancelled) {
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "lifted");
        GameLetterTracing* game = freshA();
        touchBegin(0, Vec2(520, 300));
        frames(1);
        touchMove(0, Vec2(530, 310));
        EXPECT_TRUE(game->getSparkle()->isActive());
        EXPECT_EQ(game->getSparkle()->getPosition(), Vec2(530, 310));
        // A cancelled touch has to end like a lifted one, or the sparkle would keep running with
        // no finger down.
        if (cancel)
            touchCancel(0);
        else
            touchEnd(0);
        EXPECT_FALSE(game->getSparkle()->isActive());
    }
}

TEST_F(Tracing, InThePlayChainTheDoneLetterIsNamedAndTheNextGameFollows) {
    copyAsset("tracing.plist", "star.plist");
    GameLetterTracing* game = freshA();
    trace({spot(0), spot(1), spot(2), spot(3), spot(4)});
    EXPECT_EQ(textureOf(game->getCat()->getFace()), "frame:Cat2.png");
    bool burst = false;
    // The burst is told from the sparkle by pointer, then known by its place on the last spot and
    // its order of 255.
    for (engine::ParticleSystem* p : findAll<engine::ParticleSystem>())
        burst = burst || (p != game->getSparkle() && p->getPosition() == spot(4) && p->getZOrder() == 255);
    EXPECT_TRUE(burst);
    frames(1);
    const std::vector<std::string> all = effects();
    ASSERT_GE(all.size(), 2u);
    // Pencil sounds from the tracing may come before these, so just the last two are compared. The
    // size check above keeps end() - 2 inside the list.
    EXPECT_EQ(std::vector<std::string>(all.end() - 2, all.end()), (std::vector<std::string>{"1e.mp3", "magic.mp3"}));
    EXPECT_EQ(store().getInt("letterTraceCurrentLetter"), 0);
    // The frame stays; no touch is taken any more.
    EXPECT_TRUE(game->getTitleBar()->isVisible());
    EXPECT_TRUE(game->getBackButton()->isVisible());
    // The game stays on show for several seconds more, so it has to stop taking touches or the
    // finished letter could be changed.
    EXPECT_FALSE(engine::TouchDispatcher::shared().isRegistered(game));
    EXPECT_TRUE(game->getCat()->isAllDone());
    EXPECT_FALSE(game->getSparkle()->isActive());

    // The next game is due about 6.5 s after the finish: 6.4 s is too early, and 0.2 s later it
    // must have taken over.
    seconds(6.4);
    EXPECT_EQ(only<GameLetterTracing>(), game);
    seconds(0.2);
    // Finding "game " at position 0 tests for a prefix, which leaves open which game of the chain
    // comes next.
    EXPECT_EQ(runningName().rfind("game ", 0), 0u) << runningName();
}

}  // namespace
