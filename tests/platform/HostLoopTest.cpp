/*
 * Runs the host loop on parsed scripts without a window and checks on which frame each step
 * reaches the app. Two counts matter: the loop's own frames, which go on in the background, and
 * the director's ticks, which stop there. A recorder notes the input the app hears with its tick,
 * and a counting renderer notes the frames drawn. Time is counted in frames of 1/60 s, so the runs
 * do not depend on the machine's speed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "harness/EngineHarness.h"
#include "platform/AppInputRecorder.h"
#include "platform/HostLoop.h"
#include "platform/InputRouter.h"
#include "platform/LifecyclePairing.h"
#include "platform/ParentGateDialog.h"
#include "platform/ScriptParser.h"
#include "platform/SettingsNotice.h"

namespace {

// Counts the frames drawn.
class CountingRenderer : public engine::NullRenderer {
public:
    int frames = 0;
    void beginFrame() override { ++frames; }
};

class HostLoopTest : public testing_support::EngineHarness {
protected:
    void SetUp() override {
        EngineHarness::SetUp();
        engine::Director::shared().setRenderer(&renderer_);
        app_ = std::make_unique<platform_test::AppInputRecorder>();
    }
    void TearDown() override {
        // The recorder goes first, while the engine it listens to is still up.
        app_.reset();
        EngineHarness::TearDown();
    }

    HostLoop loopFor(const std::string& script) {
        // A script that does not parse fails the test here, with the parser's error, instead of
        // showing up later as missing steps.
        ScriptParser::Result r = ScriptParser(engine::Size(1152, 640)).parse(script);
        EXPECT_TRUE(r.ok()) << r.error;
        return HostLoop(router_, lifecycle_, notice_, std::move(r.timeline));
    }
    // Runs the loop to its end; the number of frames it ran.
    static uint64_t runOut(HostLoop& loop) {
        while (loop.step()) {
        }
        return loop.frame();
    }
    // Frames the app has lived through, as opposed to loop.frame(), which also counts those spent
    // in the background.
    uint64_t ticks() const { return engine::Director::shared().frameCount(); }

    CountingRenderer renderer_;
    ParentGateDialog gate_{3};
    SettingsNotice notice_;
    // Stands for the app's own background and foreground: the director stops and goes on.
    LifecyclePairing lifecycle_{[] { engine::Director::shared().pause(); }, [] { engine::Director::shared().resume(); }};
    InputRouter router_{gate_, lifecycle_};
    std::unique_ptr<platform_test::AppInputRecorder> app_;
};

TEST_F(HostLoopTest, StepsHappenAtTheirTimeOnTheAppClock) {
    HostLoop loop = loopFor("1 tap window 100 100\n2.5 drag window 0 0 60 0 0.05\n3 back\n4 quit\n");
    // The quit at 4 s falls on frame 240, which itself no longer runs, so frames 0 to 239 make
    // 240.
    EXPECT_EQ(runOut(loop), 240u);
    EXPECT_EQ(ticks(), 240u);
    // The drag of 0.05 s lasts three frames, so its 60 units are covered in moves of 20. The last
    // move and the release share frame 153.
    EXPECT_EQ(app_->calls, (std::vector<std::string>{"began 100 100", "ended 100 100", "began 0 0", "moved 20 0",
                                                     "moved 40 0", "moved 60 0", "ended 60 0", "back"}));
    // A step at t seconds reaches the app before the tick of frame 60·t.
    EXPECT_EQ(app_->frames, (std::vector<uint64_t>{60, 61, 150, 151, 152, 153, 153, 180}));
}

TEST_F(HostLoopTest, TheBackgroundStopsTheTicksButNotTheClock) {
    HostLoop loop = loopFor("1 background\n2 tap window 5 5\n3 foreground\n4 tap window 6 6\n5 quit\n");
    EXPECT_EQ(runOut(loop), 300u);
    // From 1 s to 3 s is 120 frames without a tick. The tap at 2 s is dropped, not kept for later,
    // and the one at 4 s lands on host frame 240 but app frame 120.
    EXPECT_EQ(ticks(), 300u - 120u);
    EXPECT_EQ(app_->calls, (std::vector<std::string>{"began 6 6", "ended 6 6"}));
    EXPECT_EQ(app_->frames.front(), 240u - 120u);
}

TEST_F(HostLoopTest, SecondsLimitTheRunAndAQuitEndsItAtOnce) {
    HostLoop limited = loopFor("");
    limited.setFrameLimit(90);
    EXPECT_EQ(runOut(limited), 90u);
    EXPECT_EQ(ticks(), 90u);

    HostLoop quits = loopFor("0.5 quit\n0.5 back\n");
    EXPECT_EQ(runOut(quits), 30u);
    EXPECT_TRUE(app_->calls.empty()) << "nothing after the quit runs";

    HostLoop window = loopFor("");
    int pumped = 0;
    window.setEventPump([&] {
        if (++pumped == 3) window.requestQuit();
    });
    // The pump runs before the frame: its third call asks to quit, so only two frames are
    // complete.
    EXPECT_EQ(runOut(window), 2u);
}

TEST_F(HostLoopTest, MarksAreLoggedAndScreenshotsAskedForTheFrameOfTheirStep) {
    std::vector<std::pair<std::string, int>> captures;  // path, frames drawn before the ask
    HostLoop loop = loopFor("1 mark menu up\n1 screenshot a.png\n2 background\n3 screenshot b.png\n4 quit\n");
    loop.setCapture([&](const std::string& path) { captures.emplace_back(path, renderer_.frames); });
    runOut(loop);
    EXPECT_TRUE(logs().contains("mark menu up"));
    ASSERT_EQ(captures.size(), 2u);
    // The ask comes before frame 60 is drawn, when frames 0 to 59 have made 60.
    EXPECT_EQ(captures[0], std::make_pair(std::string("a.png"), 60));
    EXPECT_EQ(captures[1].first, "b.png");
    // In the background nothing ticks, so the host draws the standing picture for the capture.
    EXPECT_EQ(renderer_.frames, 120 + 1);
}

TEST_F(HostLoopTest, TheNoticeRunsOnHostFrames) {
    HostLoop loop = loopFor("");
    notice_.show();
    // Nothing here ticks the notice but the loop itself.
    for (int i = 0; i < SettingsNotice::kFrames; ++i) {
        EXPECT_TRUE(notice_.isShown()) << i;
        loop.step();
    }
    EXPECT_FALSE(notice_.isShown());
}

TEST_F(HostLoopTest, ASceneChangeIsReportedOnceAfterTheFrameThatMadeIt) {
    HostLoop loop = loopFor("");
    std::vector<uint64_t> changes;  // the frames run when each was reported
    loop.setSceneChange([&] { changes.push_back(loop.frame()); });
    engine::Director& director = engine::Director::shared();
    director.runWithScene(engine::Scene::create());
    for (int i = 0; i < 3; ++i) loop.step();
    director.replaceScene(engine::Scene::create());
    // Replacing the scene between steps reports nothing yet; the report waits for the next step.
    // It comes before the loop's count goes up, hence 0 for the first frame and 3 for the fourth.
    EXPECT_EQ(changes, (std::vector<uint64_t>{0}));
    for (int i = 0; i < 3; ++i) loop.step();
    EXPECT_EQ(changes, (std::vector<uint64_t>{0, 3}));
}

}  // namespace
