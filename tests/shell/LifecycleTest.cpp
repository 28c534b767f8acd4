/*
 * Sends AppLifecycle to the background and back and checks what happens to sound, time and the
 * letter tracing hook. Going to the background stops the loop ids held in three static variables,
 * pauses the music and halts the director; coming back resumes music and director but restarts no
 * loop. Tests note the length of the audio record as a mark, make one lifecycle call, and compare
 * the calls added since.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "sets/SetCatalog.h"
#include "sets/cooking/Orvi_Game10.h"
#include "sets/cooking/Orvi_Game3.h"
#include "sets/numbers/games/Sulo_Game_Faster_Slower.h"
#include "shell/AppLifecycle.h"
#include "shell/StaticIds.h"
#include "RecordingAudioBackend.h"
#include "ShellHarness.h"

namespace {

using engine::AudioEngine;
using testing_support::RecordingAudioBackend;

class ShellLifecycle : public testing_support::ShellHarness {
protected:
    void SetUp() override {
        ShellHarness::SetUp();
        audio().setBackend(std::make_unique<RecordingAudioBackend>(sound));
        SetCatalog::registerAll();
    }
    void TearDown() override {
        // These ids are static and outlive the test. One left over would be stopped in the next
        // test, where the invalid id is expected.
        for (uint32_t* id : {&Sulo_Game_Faster_Slower::engineSound, &Orvi_Game3::eggSound, &Orvi_Game10::eggSound})
            *id = AudioEngine::kInvalidId;
        ShellHarness::TearDown();
    }
    // The audio calls made since the mark, as "op id".
    std::vector<std::string> callsSince(size_t mark) const {
        // Only stopEffect carries its id, because which loop is stopped and in what order matters;
        // the music calls appear as the bare name.
        std::vector<std::string> out;
        const auto& rec = AudioEngine::shared().record();
        for (size_t i = mark; i < rec.size(); ++i)
            out.push_back(rec[i].op + (rec[i].op == "stopEffect" ? " " + std::to_string(rec[i].id) : ""));
        return out;
    }

    // Shared with the backend, so the playing loops can still be read after the backend itself has
    // been handed to the engine.
    RecordingAudioBackend::Shared sound;
    AppLifecycle app;
};

TEST_F(ShellLifecycle, BackgroundStopsTheThreeLoopsInOrderThenPausesAndForegroundResumes) {
    show(engine::Scene::create());
    audio().playBackgroundMusic("music.mp3", true);
    Sulo_Game_Faster_Slower::engineSound = audio().playEffect("car.mp3", true);
    Orvi_Game10::eggSound = audio().playEffect("fry-loop.mp3", true);
    const std::string car = std::to_string(Sulo_Game_Faster_Slower::engineSound);
    const std::string fry10 = std::to_string(Orvi_Game10::eggSound);
    // Orvi_Game3::eggSound is never set here, so the second of the three stops carries the invalid
    // id: the stop is called whether or not a loop was started.
    const std::string none = std::to_string(AudioEngine::kInvalidId);
    ASSERT_EQ(sound.loops.size(), 2u);

    size_t mark = audio().record().size();
    app.applicationDidEnterBackground();
    EXPECT_EQ(callsSince(mark), (std::vector<std::string>{"stopEffect " + car, "stopEffect " + none,
                                                          "stopEffect " + fry10, "pauseMusic"}));
    EXPECT_TRUE(sound.loops.empty());
    EXPECT_TRUE(engine::Director::shared().isPaused());
    EXPECT_FALSE(engine::Director::shared().isAnimating());
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());

    mark = audio().record().size();
    app.applicationWillEnterForeground();
    // Half a second of running frames gives a loop that is restarted late the time to show up in
    // the record.
    frames(30);
    EXPECT_EQ(callsSince(mark), (std::vector<std::string>{"resumeMusic"}));
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_FALSE(engine::Director::shared().isPaused());
    EXPECT_TRUE(engine::Director::shared().isAnimating());
    // Nothing brought the loops back.
    EXPECT_TRUE(sound.loops.empty());
}

TEST_F(ShellLifecycle, BackgroundWithNoLoopEverStartedStopsOnlyTheInvalidId) {
    audio().playBackgroundMusic("music.mp3", true);
    size_t mark = audio().record().size();
    app.applicationDidEnterBackground();
    const std::string none = "stopEffect " + std::to_string(AudioEngine::kInvalidId);
    EXPECT_EQ(callsSince(mark), (std::vector<std::string>{none, none, none, "pauseMusic"}));
}

TEST_F(ShellLifecycle, TimeStandsStillInTheBackground) {
    struct Ticker : engine::Node {
        int fired = 0;
        void tick(float) { ++fired; }
    };
    engine::Scene* scene = engine::Scene::create();
    auto* ticker = engine::makeAutoreleased<Ticker>();
    scene->addChild(ticker);
    show(scene);
    ticker->schedule(&Ticker::tick, 0.5f);

    // At 60 frames a second the 0.5 s timer needs 30 frames, so these 20 leave it waiting. If the
    // 600 frames below counted, it would fire about 20 times.
    frames(20);
    app.applicationDidEnterBackground();
    const uint64_t frozen = engine::Director::shared().frameCount();
    frames(600);
    EXPECT_EQ(engine::Director::shared().frameCount(), frozen);
    EXPECT_EQ(ticker->fired, 0);

    app.applicationWillEnterForeground();
    frames(10);  // 30 running frames in all: the timer is due exactly now
    EXPECT_EQ(ticker->fired, 1);
}

TEST_F(ShellLifecycle, ForegroundAsksTheLetterTracingSceneToRebuildAfterTheMusicResumes) {
    std::vector<std::string> order;
    // The hook runs inside applicationWillEnterForeground and notes the state at that moment; the
    // same values read afterwards couldn't tell whether the rebuild came before or after the
    // resume. Calling back() on the record is valid because going to the background has already
    // added calls.
    SetRegistry::registerHook(StaticIds::kRestartLetterTracing, [&] {
        order.push_back(audio().record().back().op);
        order.push_back(engine::Director::shared().isPaused() ? "paused" : "running");
        order.push_back(engine::Director::shared().isAnimating() ? "animating" : "still");
    });
    app.applicationDidEnterBackground();
    app.applicationWillEnterForeground();
    EXPECT_EQ(order, (std::vector<std::string>{"resumeMusic", "running", "animating"}));
}

TEST_F(ShellLifecycle, ForegroundWithoutALetterTracingSceneChangesNothing) {
    // Removes what SetUp registered, so the return finds no hook under kRestartLetterTracing. That
    // is a normal case and must leave no log line.
    SetRegistry::clear();
    app.applicationDidEnterBackground();
    size_t mark = audio().record().size();
    app.applicationWillEnterForeground();
    EXPECT_EQ(callsSince(mark), (std::vector<std::string>{"resumeMusic"}));
    EXPECT_FALSE(logs().contains("SetRegistry"));
}

}  // namespace
