/*
 * Checks the egg-frying game: how many eggs it asks for, where a dropped egg fries, how the
 * question is spoken and which frying loop may sound. Most tests show the game with a draw that
 * fixes the egg count, drag eggs from the shelf to the pan and compare scale, picture, position
 * and sounds. The last group also runs Game 10, replacing the audio backend with a recorder. It
 * compares the loops really playing with the game's own loop and with the static id that outlives
 * any one game.
 */
#include <cctype>
#include <cstdint>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "kids/CookingSortingHarness.h"
#include "sets/cooking/Orvi_Game10.h"
#include "sets/cooking/Orvi_Game3.h"
#include "sets/cooking/Orvi_SortingGame.h"
#include "sets/cooking/Orvi_Stamps.h"
#include "shell/AppLifecycle.h"
#include "shell/MenuItemSpriteScale.h"
#include "shell/OwnedLoop.h"
#include "shell/StaticIds.h"
#include "shell/RecordingAudioBackend.h"

namespace {

using engine::AudioEngine;
using engine::Vec2;

// The eggs' homes, 200 apart. Tests use them both as places to press and as the positions a
// refused egg must return to.
const Vec2 kShelf[Orvi_Game3::kEggs] = {{176, 450}, {376, 450}, {576, 450}, {776, 450}, {976, 450}};

class CookingFrying : public testing_support::CookingSortingHarness {
protected:
    // N eggs to fry: the draw is N − 2.
    Orvi_Game3* showEggs(int eggs) { return showGame<Orvi_Game3>(3, {static_cast<uint32_t>(eggs - 2)}); }

    // Looks sprites up by the picture they show at the moment of the call, so an egg whose picture
    // changes on frying is found under its new name.
    std::vector<engine::Sprite*> showing(const std::string& frame) {
        std::vector<engine::Sprite*> out;
        for (engine::Sprite* sprite : findAll<engine::Sprite>())
            if (shows(sprite, frame)) out.push_back(sprite);
        return out;
    }
};

// The count is 2 plus the draw's remainder by 4: draw 3 gives 5, and draw 6 leaves 2 and gives 4.
// It therefore stays between 2 and the 5 eggs on the shelf, all of which are shown whatever the
// count.
TEST_F(CookingFrying, TheNeededCountComesFromTheDrawAndTheTitleAsksForIt) {
    struct Case {
        uint32_t draw;
        int eggs;
    };
    for (const Case& c : {Case{0, 2}, Case{1, 3}, Case{2, 4}, Case{3, 5}, Case{6, 4}}) {
        SCOPED_TRACE(c.draw);
        auto* game = showGame<Orvi_Game3>(3, {c.draw});
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->drag().needed(), c.eggs);
        EXPECT_EQ(game->getTitleLabel()->getString(), "Can you cook " + std::to_string(c.eggs) + " eggs?");
        ASSERT_EQ(game->drag().pieces().size(), 5u);
        for (int i = 0; i < Orvi_Game3::kEggs; ++i) {
            DragPiece* egg = pieceOf(game, i);
            expectAt(egg, kShelf[i]);
            EXPECT_FLOAT_EQ(egg->getScale(), 1.2f);
            EXPECT_EQ(egg->getZOrder(), 250);
        }
    }
    // The language is switched before the game is shown, because the title is checked on a newly
    // shown game.
    speak("fr");
    auto* french = showEggs(3);
    EXPECT_EQ(french->getTitleLabel()->getString(), "Peux-tu cuire 3 oeufs ?");
}

TEST_F(CookingFrying, ThePansOilPulsesUnderItsRim) {
    auto* game = showEggs(2);
    EXPECT_EQ(game->getPan()->getPosition(), Vec2(576, 195));
    ASSERT_EQ(showing("oil.png").size(), 1u);
    engine::Sprite* oil = showing("oil.png").front();
    ASSERT_EQ(showing("pot1.png").size(), 1u);
    // Above the eggs' 250, so the rim is drawn over eggs lying in the pan.
    EXPECT_EQ(showing("pot1.png").front()->getZOrder(), 255);
    seconds(0.1);
    EXPECT_NEAR(oil->getScale(), 0.98f, 0.005f);
    seconds(0.1);
    EXPECT_NEAR(oil->getScale(), 1.0f, 0.005f);
    // One pulse takes 0.2 seconds, down to 0.98 and back to 1. At 1.25 seconds in total, six
    // pulses (1.2) are over and the seventh is halfway down, hence 0.99.
    seconds(1.05);
    EXPECT_NEAR(oil->getScale(), 0.99f, 0.006f);
}

// The finger decides whether an egg fries, the egg's own centre decides where. Keeping grip and
// finger apart lets a case put the two far from each other.
struct FryCase {
    const char* what;
    // The finger's place on the egg, from its centre, and where the finger lets go.
    Vec2 grip;
    Vec2 finger;
    // Where the egg's centre must end up after being brought within the limits for frying eggs.
    Vec2 fried;
};

void PrintTo(const FryCase& c, std::ostream* os) { *os << c.what; }

class CookingFryingDrop : public CookingFrying, public ::testing::WithParamInterface<FryCase> {};

// The frying area spans x 226 to 700 and y 55 to 375; a frying egg lies within x 331 to 595 and
// y 145 to 255.
TEST_P(CookingFryingDrop, AnEggLetGoWithTheFingerInTheAreaFriesInsideThePan) {
    const FryCase& c = GetParam();
    auto* game = showEggs(3);
    DragPiece* egg = pieceOf(game, 1);
    // The egg keeps this offset from the finger, so its centre during the drag is the finger's
    // position minus the grip.
    press(1, kShelf[1] + c.grip);
    moveTo(1, c.finger);
    seconds(0.1);
    // A held egg grows from the shelf's 1.2 to 1.35 within a tenth of a second.
    EXPECT_FLOAT_EQ(egg->getScale(), 1.35f);
    release(1);
    // The result and its sounds are checked before any more time passes: they belong to the
    // release, not to the fade that follows.
    EXPECT_EQ(game->drag().placed(), 1);
    EXPECT_EQ(wrongSounds(), 0);
    EXPECT_EQ(count("fry-drop.mp3"), 1);
    EXPECT_EQ(count("magic.mp3"), 1);
    EXPECT_EQ(count("1.mp3"), 1);
    EXPECT_EQ(sparkles(), 1);
    EXPECT_FALSE(egg->draggable);
    // The dragged egg changes its picture and becomes a fading cover, while a new sprite one layer
    // beneath it shows the fried egg. Both must share one position or the picture would jump
    // during the fade.
    EXPECT_TRUE(shows(static_cast<engine::Sprite*>(egg), "egg3.png"));
    expectAt(egg, c.fried);
    const std::vector<engine::Sprite*> fried = showing("egg2.png");
    ASSERT_EQ(fried.size(), 1u);
    expectAt(fried.front(), c.fried);
    EXPECT_EQ(fried.front()->getZOrder(), egg->getZOrder() - 1);
    seconds(0.35);
    // Caught halfway, to prove that the egg fades rather than vanishing at once.
    EXPECT_GT(egg->getOpacity(), 0);
    EXPECT_LT(egg->getOpacity(), 255);
    seconds(0.35);
    EXPECT_EQ(egg->getOpacity(), 0);
    // Unlike a refused egg, a fried one is not shrunk back to 1.2.
    EXPECT_FLOAT_EQ(egg->getScale(), 1.35f);
}

// Grip (30, 40) with the finger at (240, 70) puts the centre at (210, 30), which is raised to
// (331, 145). Grip (-60, -50) at (690, 370) gives (750, 420), lowered to (595, 255). In the last
// case x is 650 + 80 = 730 and becomes 595 while y stays 200. The corner case shows that the area
// includes its edges.
INSTANTIATE_TEST_SUITE_P(
    Places, CookingFryingDrop,
    ::testing::Values(FryCase{"middle of the pan", {0, 0}, {500, 200}, {500, 200}},
                      FryCase{"overhanging left and below", {30, 40}, {240, 70}, {331, 145}},
                      FryCase{"overhanging right and above", {-60, -50}, {690, 370}, {595, 255}},
                      FryCase{"the area's lower left corner", {0, 0}, {226, 55}, {331, 145}},
                      FryCase{"egg far right of the finger", {-80, 0}, {650, 200}, {595, 200}}),
    [](const ::testing::TestParamInfo<FryCase>& info) {
        // Test names may not contain spaces or apostrophes, so these are dropped. The cast is
        // needed because isalnum is undefined for negative char values.
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name;
    });

TEST_F(CookingFrying, AnEggLetGoWithTheFingerOutsideShrinksBackWithTheCorrectionAndSlidesHome) {
    // Each point is just 1 past one edge: right (700), top (375), left (226) and bottom (55).
    const Vec2 outside[] = {{701, 200}, {500, 376}, {225, 200}, {400, 54}};
    auto* game = showEggs(3);
    // The same egg is used for all four drops, so an error in where it returns to would show up in
    // the next round.
    DragPiece* egg = pieceOf(game, 2);
    int wrongs = 0;
    for (const Vec2& at : outside) {
        SCOPED_TRACE(std::to_string(at.x) + ", " + std::to_string(at.y));
        press(1, kShelf[2]);
        // The egg itself over the middle of the pan.
        moveTo(1, at);
        seconds(0.1);
        release(1);
        EXPECT_EQ(wrongSounds(), ++wrongs);
        // The scale is back after a tenth of a second, while the slide home is given longer; the
        // two are checked separately.
        seconds(0.1);
        EXPECT_FLOAT_EQ(egg->getScale(), 1.2f);
        seconds(0.3);
        expectAt(egg, kShelf[2]);
        EXPECT_TRUE(egg->draggable);
    }
    EXPECT_EQ(game->drag().placed(), 0);
    EXPECT_TRUE(showing("egg2.png").empty());
}

TEST_F(CookingFrying, EachFriedEggIsCountedAloudAndTheLastEndsThePickUps) {
    auto* game = showEggs(4);
    for (int i = 0; i < 4; ++i) {
        // The vector from the egg's shelf place to the pan brings each egg's centre to (450, 200),
        // within the limits for frying eggs.
        dragBy(pieceOf(game, i), Vec2(450, 200) - kShelf[i]);
        EXPECT_EQ(count(std::to_string(i + 1) + ".mp3"), 1) << i;
    }
    EXPECT_TRUE(game->drag().isWon());
    EXPECT_TRUE(playLayer()->getHost()->isFinished());
    EXPECT_EQ(showing("egg2.png").size(), 4u);
    DragPiece* left = pieceOf(game, 4);
    // The spare egg is still marked draggable, so it is the won state, not the egg's own flag,
    // that makes the game decline the touch.
    EXPECT_TRUE(left->draggable);
    below->touches = 0;
    press(1, kShelf[4]);
    EXPECT_EQ(game->drag().held(), nullptr);
    EXPECT_EQ(below->touches, 1);
    release(1);
}

TEST_F(CookingFrying, AnEggIsTakenNearerItsCentreThanHalfItsHeightAnd40) {
    auto* game = showEggs(2);
    // The 100 × 120 egg: 60 + 40.
    for (const Vec2& off : {Vec2(0, 99.5f), Vec2(-99.5f, 0), Vec2(70, -70)}) {
        press(1, kShelf[0] + off);
        EXPECT_EQ(game->drag().held(), pieceOf(game, 0));
        touchEnd(1);
        // Lets the egg settle on the shelf again, since the next offset is measured from its home.
        seconds(0.5);
    }
    for (const Vec2& off : {Vec2(0, 100), Vec2(71, -71)}) {
        press(1, kShelf[0] + off);
        EXPECT_EQ(game->drag().held(), nullptr);
        release(1);
    }
}

// The finger is over the pan, where a normal release would fry the egg. A cancelled touch has to
// be handled as a wrong drop instead.
TEST_F(CookingFrying, ACancelledTouchFriesNothingAndSendsTheEggHome) {
    auto* game = showEggs(2);
    DragPiece* egg = pieceOf(game, 0);
    press(1, kShelf[0]);
    moveTo(1, Vec2(450, 200));
    touchCancel(1);
    frames(1);
    EXPECT_EQ(game->drag().held(), nullptr);
    EXPECT_EQ(game->drag().placed(), 0);
    EXPECT_EQ(wrongSounds(), 1);
    seconds(0.5);
    expectAt(egg, kShelf[0]);
    EXPECT_FLOAT_EQ(egg->getScale(), 1.2f);
}

// In English the number is a recording of its own between two fixed parts, so the parts are timed:
// the number has begun by 1.25 seconds, and the last part starts between 1.85 and 1.95. Other
// languages play one file.
TEST_F(CookingFrying, TheEnglishQuestionHasThreePartsAndOtherLanguagesOne) {
    auto* game = showEggs(4);
    game->askQuestion();
    EXPECT_EQ(effects(), std::vector<std::string>{"qgame3-1.mp3"});
    seconds(1.25);
    EXPECT_EQ(effects(), (std::vector<std::string>{"qgame3-1.mp3", "4.mp3"}));
    seconds(0.6);
    EXPECT_EQ(effects(), (std::vector<std::string>{"qgame3-1.mp3", "4.mp3"}));
    seconds(0.1);
    EXPECT_EQ(effects(), (std::vector<std::string>{"qgame3-1.mp3", "4.mp3", "qgame3-3.mp3"}));
    // Waits on to prove that nothing follows the third part.
    seconds(3);
    EXPECT_EQ(effects().size(), 3u);

    speak("fr");
    auto* french = showEggs(3);
    french->askQuestion();
    seconds(3);
    EXPECT_EQ(effects(), std::vector<std::string>{"fr_qgame3-3.mp3"});
}

// ---- The frying loops ------------------------------------------------------------------------

enum class Then { SameGameSlidesIn, RewardFollows, BackButton, BackgroundAndBack };

struct LoopGame {
    const char* name;
    int game;
    // Points at the game's static loop id, so one test body can check either game's static.
    uint32_t* held;
};

struct LoopEvent {
    const char* name;
    Then then;
};

void PrintTo(const LoopGame& g, std::ostream* os) { *os << g.name; }
void PrintTo(const LoopEvent& e, std::ostream* os) { *os << e.name; }

class CookingFryingLoops : public CookingFrying,
                           public ::testing::WithParamInterface<std::tuple<LoopGame, LoopEvent>> {
protected:
    // The base must be set up before its audio engine gets the recorder. Both statics are cleared
    // because they live as long as the process and could carry an id over from an earlier test.
    void SetUp() override {
        CookingFrying::SetUp();
        audio().setBackend(std::make_unique<testing_support::RecordingAudioBackend>(sound));
        SetRegistry::registerStaticId(StaticIds::kFryingGame3EggSound, &Orvi_Game3::eggSound);
        SetRegistry::registerStaticId(StaticIds::kFryingGame10EggSound, &Orvi_Game10::eggSound);
        Orvi_Game3::eggSound = AudioEngine::kInvalidId;
        Orvi_Game10::eggSound = AudioEngine::kInvalidId;
    }
    // Clearing comes after the base's teardown, so that whatever this leaves in the statics does
    // not reach the next test.
    void TearDown() override {
        CookingFrying::TearDown();
        Orvi_Game3::eggSound = AudioEngine::kInvalidId;
        Orvi_Game10::eggSound = AudioEngine::kInvalidId;
    }

    DragGame* showFrying(int game) {
        if (game == 3) return showEggs(2);
        std::vector<uint32_t> draws;
        // Nine pairs, each a 0 followed by the slot's number: 0, 0, 0, 1 and so on up to 0, 8.
        // They make the pot game's set of pieces the same on each run.
        for (uint32_t slot = 0; slot < 9; ++slot) draws.insert(draws.end(), {0, slot});
        return showGame<DragGame>(10, draws);
    }

    // The game's right pieces, each into the pan or the pot.
    void win(DragGame* game) {
        // Stops as soon as the game is won, since a won game takes no more pieces. Pieces with no
        // target are wrong answers and are skipped, so the win comes without refused drops.
        for (const engine::RefPtr<DragPiece>& piece : game->drag().pieces()) {
            if (game->drag().isWon()) return;
            if (piece->targetPoint == Orvi_SortingGame::kNowhere) continue;
            dragBy(piece.get(), Vec2(500, 200) - piece->getPosition());
        }
    }

    // Returns null for a node that is neither frying game, which lets the test use it as a filter
    // over whatever is on screen.
    static OwnedLoop* loopOf(engine::Node* game) {
        if (auto* eggs = dynamic_cast<Orvi_Game3*>(game)) return eggs->getFryingLoop();
        if (auto* pot = dynamic_cast<Orvi_Game10*>(game)) return pot->getFryingLoop();
        return nullptr;
    }

    // Filled by the recorder installed in SetUp. Its loops set holds the ids of the loops sounding
    // now, independently of what the games believe.
    testing_support::RecordingAudioBackend::Shared sound;
    AppLifecycle app;
};

// Starts a frying game, lets one event end or interrupt it, then compares three views of the loop:
// the recorder's set, the game's OwnedLoop and the static id.
TEST_P(CookingFryingLoops, AfterwardsOnlyTheShownGamesOwnLoopPlaysAndTheStaticHoldsItOrNothing) {
    const LoopGame& g = std::get<0>(GetParam());
    const Then then = std::get<1>(GetParam()).then;
    DragGame* game = showFrying(g.game);
    ASSERT_NE(game, nullptr);
    // With 2 already stored, the coming win leads to the stamps instead of another game.
    if (then == Then::RewardFollows) store().setInt("nbRightQuestionsInRow", 2);
    // Copied now because the game may be gone after the event, and the new game's id is later
    // compared with it.
    const uint32_t first = loopOf(game)->id();
    ASSERT_EQ(sound.loops, std::set<uint32_t>{first});
    ASSERT_EQ(*g.held, first);

    switch (then) {
        case Then::SameGameSlidesIn:
        case Then::RewardFollows:
            win(game);
            ASSERT_TRUE(game->drag().isWon());
            // Chosen to fall inside the slide, when old and new game are both present; the 0.6
            // seconds further down let the slide end.
            seconds(3.6);
            if (then == Then::SameGameSlidesIn) {
                ASSERT_NE(slide(), nullptr);
                // Both games are on, each with its own loop, the static holding the new one's.
                EXPECT_EQ(sound.loops.size(), 2u);
            }
            seconds(0.6);
            if (then == Then::RewardFollows) {
                EXPECT_NE(findAll<Orvi_Stamps>().size(), 0u);
            }
            break;
        case Then::BackButton:
            tapNode(playLayer()->getBackButton());
            frames(2);
            EXPECT_EQ(runningName(), "Orvi title menu");
            break;
        case Then::BackgroundAndBack:
            app.applicationDidEnterBackground();
            frames(3);
            app.applicationWillEnterForeground();
            seconds(1);
            break;
    }

    std::vector<DragGame*> shown;
    for (DragGame* candidate : findAll<DragGame>())
        if (loopOf(candidate)) shown.push_back(candidate);
    ASSERT_LE(shown.size(), 1u);
    // Null when no frying game is left on screen, as on the menu or the stamps, so every later use
    // has to allow for that.
    OwnedLoop* own = shown.empty() ? nullptr : loopOf(shown.front());
    if (then == Then::SameGameSlidesIn) {
        ASSERT_NE(own, nullptr);
        EXPECT_NE(own->id(), first);
        EXPECT_EQ(sound.loops, std::set<uint32_t>{own->id()});
    } else {
        // This covers the return from the background too: the loop must not be sounding again by
        // then, even if the game is still on show.
        EXPECT_TRUE(sound.loops.empty());
    }
    // The static may be empty or name the shown game's loop. An id left from a departed game would
    // be stale.
    EXPECT_TRUE(*g.held == AudioEngine::kInvalidId || (own && *g.held == own->id())) << *g.held;
    // Leaving now leaves nothing sounding.
    show(engine::Scene::create());
    EXPECT_TRUE(sound.loops.empty());
    // With an empty scene no game owns a loop, so here the static has to be cleared.
    EXPECT_EQ(*g.held, AudioEngine::kInvalidId);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CookingFryingLoops,
    ::testing::Combine(::testing::Values(LoopGame{"Eggs", 3, &Orvi_Game3::eggSound},
                                         LoopGame{"Pot", 10, &Orvi_Game10::eggSound}),
                       ::testing::Values(LoopEvent{"SameGameSlidesIn", Then::SameGameSlidesIn},
                                         LoopEvent{"RewardFollows", Then::RewardFollows},
                                         LoopEvent{"BackButton", Then::BackButton},
                                         LoopEvent{"BackgroundAndBack", Then::BackgroundAndBack})),
    [](const ::testing::TestParamInfo<std::tuple<LoopGame, LoopEvent>>& info) {
        // Joins both parts, for example Eggs_BackButton, which keeps the 2 x 4 = 8 names distinct.
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

}  // namespace
