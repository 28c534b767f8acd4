/*
 * Checks that a looping effect ends with the game that started it, even though all games of a kind
 * share one static id. LoopGame holds an OwnedLoop as a child and starts it in its constructor or
 * in onEnter; the slide test runs both ways. The set sound.loops shows what is really playing and
 * heldLoop what the static says. The central rule is that a game which goes away stops its own
 * loop and leaves a newer game's loop and id alone.
 */
#include <memory>
#include <string>

#include "engine/AudioEngine.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Transition.h"
#include "shell/OwnedLoop.h"
#include "RecordingAudioBackend.h"
#include "ShellHarness.h"

namespace {

using engine::AudioEngine;
using testing_support::RecordingAudioBackend;

// The static a game of this kind writes for the lifecycle.
uint32_t heldLoop = AudioEngine::kInvalidId;

enum class StartsLoop { WhenMade, WhenShown };

// A game with a looping effect, started when the layer is made or when it is shown.
class LoopGame : public engine::Layer {
public:
    explicit LoopGame(StartsLoop when) : when_(when) {
        // The node is given the static itself, and start() writes the new id there. As a child it
        // goes away with the layer, which also ends the loop of a game that was never shown.
        loop = OwnedLoop::create(heldLoop);
        addChild(loop);
        if (when_ == StartsLoop::WhenMade) loop->start("fry-loop.mp3");
    }
    void onEnter() override {
        engine::Layer::onEnter();
        if (when_ == StartsLoop::WhenShown) loop->start("fry-loop.mp3");
    }
    static engine::Scene* scene(StartsLoop when) {
        engine::Scene* s = engine::Scene::create();
        s->addChild(engine::makeAutoreleased<LoopGame>(when));
        return s;
    }
    // The cast is unchecked, so pass only scenes built by scene(), whose first child is the game.
    static LoopGame* of(engine::Scene* s) { return static_cast<LoopGame*>(s->getChildren().front()); }

    OwnedLoop* loop;

private:
    StartsLoop when_;
};

class ShellOwnedLoop : public testing_support::ShellHarness, public ::testing::WithParamInterface<StartsLoop> {
protected:
    void SetUp() override {
        ShellHarness::SetUp();
        heldLoop = AudioEngine::kInvalidId;
        audio().setBackend(std::make_unique<RecordingAudioBackend>(sound));
    }
    void TearDown() override {
        // Games that are still alive can write heldLoop while the base class tears down, so the
        // static is reset after that.
        ShellHarness::TearDown();
        heldLoop = AudioEngine::kInvalidId;
    }

    RecordingAudioBackend::Shared sound;
};

TEST_P(ShellOwnedLoop, TheNextGameSlidingInBeforeTheFirstLeavesKeepsItsOwnLoop) {
    engine::Scene* first = LoopGame::scene(GetParam());
    show(first);
    const uint32_t a = LoopGame::of(first)->loop->id();
    ASSERT_EQ(heldLoop, a);

    engine::Scene* second = LoopGame::scene(GetParam());
    const uint32_t b = LoopGame::of(second)->loop->id();  // all ones until shown when it starts then
    engine::Director::shared().replaceScene(engine::TransitionMoveInT::create(0.5f, second));
    frames(1);
    const uint32_t shown = LoopGame::of(second)->loop->id();
    if (GetParam() == StartsLoop::WhenMade) {
        EXPECT_EQ(shown, b);
    }
    ASSERT_NE(shown, a);
    EXPECT_EQ(heldLoop, shown);

    // Longer than the 0.5 s slide. The static already names the second game's loop, so a first
    // game that cleared it without comparing ids would fail here.
    seconds(0.6);  // the first game has left
    EXPECT_EQ(sound.loops, (std::set<uint32_t>{shown}));
    EXPECT_EQ(heldLoop, shown);

    show(engine::Scene::create());
    EXPECT_TRUE(sound.loops.empty());
    EXPECT_EQ(heldLoop, AudioEngine::kInvalidId);
}

INSTANTIATE_TEST_SUITE_P(Starts, ShellOwnedLoop, ::testing::Values(StartsLoop::WhenMade, StartsLoop::WhenShown),
                         [](const ::testing::TestParamInfo<StartsLoop>& info) {
                             return std::string(info.param == StartsLoop::WhenMade ? "WhenMade" : "WhenShown");
                         });

using ShellOwnedLoopOnce = ShellOwnedLoop;

// The tests from here on run once and have no parameter, so they must not call GetParam() and name
// their StartsLoop value themselves.
TEST_F(ShellOwnedLoopOnce, AGameMadeAndDroppedUnshownLeavesNoLoopPlaying) {
    show(engine::Scene::create());
    // Nobody keeps the returned scene, but its constructor has already started the loop.
    LoopGame::scene(StartsLoop::WhenMade);
    ASSERT_EQ(sound.loops.size(), 1u);
    frames(1);  // the unclaimed scene is freed at the end of the frame
    EXPECT_TRUE(sound.loops.empty());
    EXPECT_EQ(heldLoop, AudioEngine::kInvalidId);
}

TEST_F(ShellOwnedLoopOnce, ADroppedGameLeavesTheLoopOfTheGameOnShowAlone) {
    engine::Scene* shown = LoopGame::scene(StartsLoop::WhenShown);
    show(shown);
    const uint32_t mine = LoopGame::of(shown)->loop->id();
    LoopGame::scene(StartsLoop::WhenMade);  // overwrites the static, then is dropped
    frames(1);
    EXPECT_EQ(sound.loops, (std::set<uint32_t>{mine}));
    // The static no longer has to name this game's loop, so leaving must stop it by the id the
    // node kept.
    show(engine::Scene::create());
    EXPECT_TRUE(sound.loops.empty());
}

TEST_F(ShellOwnedLoopOnce, StartingAgainReplacesTheLoopAndStopSilencesItOnce) {
    engine::Scene* s = LoopGame::scene(StartsLoop::WhenShown);
    show(s);
    OwnedLoop* loop = LoopGame::of(s)->loop;
    const uint32_t first = loop->id();
    loop->start("car.mp3");
    EXPECT_NE(loop->id(), first);
    EXPECT_EQ(sound.loops, (std::set<uint32_t>{loop->id()}));
    EXPECT_EQ(heldLoop, loop->id());

    loop->stop();
    EXPECT_FALSE(loop->isPlaying());
    EXPECT_TRUE(sound.loops.empty());
    EXPECT_EQ(heldLoop, AudioEngine::kInvalidId);
    // The loop is already silent; leaving the scene may not stop it a second time.
    const size_t calls = audio().record().size();
    show(engine::Scene::create());
    for (size_t i = calls; i < audio().record().size(); ++i) EXPECT_NE(audio().record()[i].op, "stopEffect");
}

}  // namespace
