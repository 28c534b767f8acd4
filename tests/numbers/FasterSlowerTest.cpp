/*
 * Drives the car game from outside: the random draws are scripted, the game runs for a set time,
 * and the cars' places, the sounds and the scheduled ending are compared with worked-out values.
 * The fixture puts in a recording audio backend, so a running engine loop shows up as an id in a
 * record that the tests read directly. The game also keeps that id in a static field, which
 * outlives a single game, so the fixture resets it around each test. The last test ends games in
 * different ways and compares the record with the static.
 */
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "sets/numbers/games/Sulo_Game_Faster_Slower.h"
#include "shell/AppLifecycle.h"
#include "shell/OwnedLoop.h"
#include "shell/SetRegistry.h"
#include "shell/StaticIds.h"
#include "NumbersGameHarness.h"
#include "shell/RecordingAudioBackend.h"

namespace {

using engine::AudioEngine;
using engine::MenuItem;
using engine::Vec2;
using Game = Sulo_Game_Faster_Slower;

constexpr engine::Size kCarSize{200, 100};

class FasterSlower : public testing_support::NumbersGameHarness {
protected:
    void SetUp() override {
        NumbersGameHarness::SetUp();
        // The backend has to be in place before a test builds a game; a loop started earlier would
        // be missing from sound.loops.
        audio().setBackend(std::make_unique<testing_support::RecordingAudioBackend>(sound));
        // The registry gets the address of the static, not its value, so it can reach the id
        // whichever game wrote it last.
        SetRegistry::registerStaticId(StaticIds::kFasterSlowerEngineSound, &Game::engineSound);
        Game::engineSound = AudioEngine::kInvalidId;
        engine::TextureCache& textures = engine::TextureCache::shared();
        // Pictures count from 1 and draws from 0, so a draw of 5 needs car6.png.
        for (int n = 1; n <= Game::kPictures; ++n) textures.addVirtual("car" + std::to_string(n) + ".png", kCarSize);
        textures.addVirtual("wheel.png", engine::Size(30, 30));
    }
    void TearDown() override {
        NumbersGameHarness::TearDown();
        // The reset comes last, so whatever the base tear-down leaves in the static does not reach
        // the next test.
        Game::engineSound = AudioEngine::kInvalidId;
    }
    // A play asking for the fastest car or the slowest, with its three pictures and lanes drawn.
    Game* playFor(bool faster, const std::vector<uint32_t>& draws = {0, 1, 2, 0, 1, 2}) {
        store().setBool(Game::kKindKey, faster);
        return play<Game>(draws);
    }
    static MenuItem* rightCar(const Game* game) { return firstAnswer(game->getCars(), true); }
    static MenuItem* wrongCar(const Game* game) { return firstAnswer(game->getCars(), false); }
    // The road of one crossing: lanes begin kLaneStart from the left edge and stop as far from the
    // right one.
    static float span(const Game* game) { return game->visibleSize().width - 2 * Game::kLaneStart; }

    testing_support::RecordingAudioBackend::Shared sound;
};

struct CarRow {
    const char* what;
    bool faster;
    // A repeated picture or lane is drawn again, so a row may hold more than six values: 4, 4, 1,
    // 2 gives the pictures 5, 2 and 3, each its draw plus one.
    std::vector<uint32_t> draws;  // three pictures, then three lanes
    int pictures[3];              // slowest car first
    int lanes[3];
};

TEST_F(FasterSlower, TheRightCarIsTheOneCrossingInItsTimeWhateverItsLaneAndPicture) {
    const std::vector<CarRow> rows = {
        {"fastest, lanes in order", true, {0, 1, 2, 0, 1, 2}, {1, 2, 3}, {0, 1, 2}},
        {"fastest, in the top lane", true, {5, 3, 0, 2, 1, 0}, {6, 4, 1}, {2, 1, 0}},
        {"slowest, a picture and a lane drawn again", false, {4, 4, 1, 2, 1, 1, 0, 2}, {5, 2, 3}, {1, 0, 2}},
        {"slowest, in the bottom lane", false, {2, 0, 5, 2, 0, 1}, {3, 1, 6}, {2, 0, 1}},
    };
    // Measured down from the top edge while y grows upwards, so lane 0 lies at H - 150.
    const float kLanes[3] = {150, 275, 400};
    for (const CarRow& r : rows) {
        SCOPED_TRACE(r.what);
        Game* game = playFor(r.faster, r.draws);
        // No value left over means the game drew exactly as often as the row says, redraws
        // included.
        EXPECT_EQ(engine::Random::scriptedArc4Remaining(), 0u);
        EXPECT_EQ(game->asksFaster(), r.faster);
        const std::vector<MenuItem*> cars = game->getCars().items();
        ASSERT_EQ(cars.size(), 3u);
        const float H = game->visibleSize().height;
        std::vector<float> starts;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(cars[i]->getTag(), r.pictures[i]);
            // Shown for one frame: just off the lane's start.
            EXPECT_NEAR(cars[i]->getPosition().x, Game::kLaneStart, 10);
            EXPECT_EQ(cars[i]->getPosition().y, H - kLanes[r.lanes[i]]);
            starts.push_back(cars[i]->getPosition().x);
        }
        seconds(2);
        MenuItem* right = rightCar(game);
        ASSERT_NE(right, nullptr);
        const size_t at = static_cast<size_t>(std::find(cars.begin(), cars.end(), right) - cars.begin());
        // The cars have already moved for a frame, so the distance is taken from the noted starts
        // and not from kLaneStart.
        const float travelled = right->getPosition().x - starts[at];
        // Seconds for one crossing. In the two seconds just run the fastest car covers 2/4 of the
        // span and the slowest 2/16, so the distance tells which car it is.
        const float crossing = r.faster ? 4 : 16;
        EXPECT_NEAR(travelled, span(game) * 2 / crossing, 3);
        for (MenuItem* car : cars) {
            if (car != right) {
                EXPECT_FALSE(game->getCars().isRight(car));
            }
        }
    }
}

TEST_F(FasterSlower, ACarTurnsAtTheFarEndAndDrivesBack) {
    Game* game = playFor(true);
    MenuItem* fastest = rightCar(game);
    // The crossing takes 4 seconds and the turn kTurnSeconds; the last 2 seconds bring the car
    // half-way back, mirrored by its negative x scale.
    seconds(Game::kTurnSeconds + 4 + 2);
    EXPECT_FLOAT_EQ(fastest->getScaleX(), -1);
    EXPECT_NEAR(fastest->getPosition().x, Game::kLaneStart + span(game) / 2, 8);
    // Two seconds finish the way back and the second turn follows; the extra 0.05 leaves room for
    // frame rounding.
    seconds(2 + Game::kTurnSeconds + 0.05f);
    EXPECT_FLOAT_EQ(fastest->getScaleX(), 1);
}

TEST_F(FasterSlower, AWrongCarIsCorrectedAndTheCarsDriveOn) {
    Game* game = playFor(false);
    seconds(1);
    audio().clearRecord();
    tapNode(wrongCar(game));
    EXPECT_EQ(sounds(), (std::vector<std::string>{"click.mp3", "correction"}));
    // A wrong tap leaves the engine running, so its loop must still be in the record.
    EXPECT_EQ(sound.loops.size(), 1u);
    for (MenuItem* car : game->getCars().items()) EXPECT_TRUE(car->isVisible());
    EXPECT_EQ(game->getBigCar(), nullptr);
    EXPECT_FALSE(pending(&GameOverlay::finalAnswer));
}

TEST_F(FasterSlower, TheRightCarStopsTheEngineHidesTheCarsAndShowsItBigAndStill) {
    // These draws give the pictures 4, 2 and 6 from slowest to fastest, so the big car must show
    // car6.png.
    Game* game = playFor(true, {3, 1, 5, 0, 1, 2});
    seconds(1);
    ASSERT_EQ(sound.loops.size(), 1u);
    MenuItem* right = rightCar(game);
    audio().clearRecord();
    tapNode(right);
    EXPECT_TRUE(sound.loops.empty());
    EXPECT_EQ(Game::engineSound, AudioEngine::kInvalidId);
    for (MenuItem* car : game->getCars().items()) {
        EXPECT_FALSE(car->isVisible());
        EXPECT_EQ(car->numberOfRunningActions(), 0u);
    }
    engine::Sprite* big = game->getBigCar();
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->getTexture()->getName(), "car6.png");
    EXPECT_EQ(big->getPosition(), Vec2(game->visibleSize().width / 2, game->visibleSize().height / 2));
    EXPECT_FLOAT_EQ(big->getScale(), Game::kBigScale);
    for (engine::Node* wheel : big->getChildren()) EXPECT_EQ(wheel->numberOfRunningActions(), 0u) << "still wheels";
    EXPECT_EQ(sounds(), (std::vector<std::string>{"praise", "click.mp3", "magic.mp3"}));
    EXPECT_TRUE(pending(&GameOverlay::finalAnswer));

    audio().clearRecord();
    for (MenuItem* car : game->getCars().items()) tapNode(car);
    EXPECT_TRUE(sounds().empty());
}

enum class Then { SameGameFollows, BuiltAndDropped, BackgroundAndBack, Leaves };

struct LoopCase {
    const char* what;
    Then then;
};

TEST_F(FasterSlower, AfterwardsOnlyTheShownGamesOwnEngineSoundsAndTheStaticHoldsItOrNothing) {
    const LoopCase cases[] = {
        {"the same game follows", Then::SameGameFollows},
        {"a game built and dropped unshown", Then::BuiltAndDropped},
        {"the app goes to the background and back", Then::BackgroundAndBack},
        {"the game leaves", Then::Leaves},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.what);
        Game* game = playFor(true);
        const uint32_t first = game->getEngine()->id();
        ASSERT_EQ(sound.loops, std::set<uint32_t>{first});
        ASSERT_EQ(Game::engineSound, first);
        // Stays invalid for the two cases that must end in silence: the background and leaving.
        uint32_t expected = AudioEngine::kInvalidId;
        switch (c.then) {
            case Then::SameGameFollows: {
                // The chain builds the next game before the old one leaves.
                engine::Random::scriptArc4({0, 1, 2, 0, 1, 2});
                Game* next = Game::create();
                // Building the next game already puts its id in the static. The old game leaves
                // afterwards and must stop its own loop without touching the newcomer's.
                expected = next->getEngine()->id();
                EXPECT_EQ(Game::engineSound, expected);
                showUnderOverlay(next, Sulo_Game::profile());
                break;
            }
            case Then::BuiltAndDropped:
                engine::Random::scriptArc4({0, 1, 2, 0, 1, 2});
                // The result is not kept, and the two frames let the unshown game go. Its end must
                // not silence the game on the screen.
                Game::create();
                frames(2);
                expected = first;
                break;
            case Then::BackgroundAndBack: {
                AppLifecycle app;
                app.applicationDidEnterBackground();
                frames(3);
                // Coming back must not start the loop again: a second later the record still has
                // to be empty.
                app.applicationWillEnterForeground();
                seconds(1);
                break;
            }
            case Then::Leaves:
                show(engine::Scene::create());
                break;
        }
        if (expected == AudioEngine::kInvalidId) {
            EXPECT_TRUE(sound.loops.empty());
        } else {
            EXPECT_EQ(sound.loops, std::set<uint32_t>{expected});
        }
        // The background stop silences the static's loop and may leave its id there.
        const bool stoppedId = c.then == Then::BackgroundAndBack && Game::engineSound == first;
        // After a dropped game this allows the shown game's id or none, but not the id of the game
        // that went.
        EXPECT_TRUE(Game::engineSound == AudioEngine::kInvalidId || Game::engineSound == expected || stoppedId)
            << Game::engineSound;
        // An empty scene takes away whatever game is still shown, so the next case starts with no
        // loop and no id.
        show(engine::Scene::create());
        EXPECT_TRUE(sound.loops.empty());
        EXPECT_EQ(Game::engineSound, AudioEngine::kInvalidId);
    }
}

}  // namespace
