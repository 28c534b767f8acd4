/*
 * Drives an overlay step by step on a virtual clock of 60 frames a second and checks the
 * children's frames, the sounds, the pending timers and the calls to the menu's chain. Most of the
 * tests repeat their checks over kRows, which covers the party set and both menus of the numbers
 * set. begin() shows a fresh game and sets the clock, the sound mark and the records to zero; the
 * test then acts on the overlay, and runTo() moves to a moment counted from begin(). Moments must
 * therefore not go backwards between two calls of begin(). Random draws are scripted after
 * begin(), so that showing the game cannot use them up.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "sets/numbers/Sulo_Game.h"
#include "sets/party/Talo_Game.h"
#include "shell/OverlayHarness.h"

namespace {

using engine::Random;
using testing_support::OverlayTestGame;

// A set's overlay over one of its games; the menu whose chain the game's id reaches.
struct OverlayRow {
    const char* name;
    const GameOverlayProfile& (*profile)();
    int game;
    // The digit that ends the recorded chain call, as in "next 2".
    const char* menu;
};
// Two numbers rows are needed because that set has two menus: game 3 belongs to the first, game 21
// to the second.
const OverlayRow kRows[] = {
    {"party game 1", &Talo_Game::profile, 1, "1"},
    {"numbers game 3", &Sulo_Game::profile, 3, "1"},
    {"numbers game 21", &Sulo_Game::profile, 21, "2"},
};

class GameOverlayFixture : public testing_support::OverlayHarness {
protected:
    // The records are cleared after the show, so sounds and chain calls made while showing do not
    // count, and the two marks restart at zero to match the empty record.
    OverlayTestGame* begin(const OverlayRow& row) {
        OverlayTestGame* game = OverlayTestGame::create(row.profile().services, row.game);
        showUnderOverlay(game, row.profile());
        audio().clearRecord();
        chainCalls.clear();
        framesDone_ = 0;
        soundsSeen_ = 0;
        return game;
    }
    // Runs the frames up to t seconds after begin.
    void runTo(double t) {
        // A moment between two frames is rounded up to the next one: 0.42 s is 25.2 frames, so 26
        // are run. Taking off 1e-6 keeps a tiny floating-point excess over a whole number from
        // adding a frame.
        const int target = static_cast<int>(std::ceil(t * 60 - 1e-6));
        // Only the difference is run: going from 1.45 s (87 frames) to 1.55 s (93 frames) runs 6.
        // The same moment twice runs none.
        frames(target - framesDone_);
        framesDone_ = target;
    }
    // What was played since the last call: the voices by kind, every other sound by name.
    std::vector<std::string> newSounds() {
        // Voices are picked by a random draw, so the timelines compare kinds and stay independent
        // of it.
        std::vector<std::string> kinds;
        const std::vector<std::string> played = effects();
        for (size_t i = soundsSeen_; i < played.size(); ++i) {
            const std::string& s = played[i];
            // rfind with position 0 matches at the start of the name alone. A voice with a
            // language prefix, such as "fr_correct_1.mp3", would keep its full name, so the kinds
            // work for English; the tests of other languages read effects() instead.
            kinds.push_back(s.rfind("correct_", 0) == 0 ? "praise"
                            : s.rfind("wrong_", 0) == 0 ? "correction"
                            : s.rfind("happy", 0) == 0  ? "cheer"
                                                        : s);
        }
        // Moves the mark past what was returned, so a second call without new sounds gives an
        // empty list.
        soundsSeen_ = played.size();
        return kinds;
    }

    // Frames run since begin(), the base from which runTo() works out how many are still to go.
    int framesDone_ = 0;
    // How many entries of effects() newSounds() has already returned; it must go back to zero
    // whenever the audio record is cleared.
    size_t soundsSeen_ = 0;
};

// ---- The steps on the virtual clock -------------------------------------------------------

enum class Do { Nothing, Right, Wrong, PreFinal, Final, Jump };

// One moment of a timeline: what is done then, and what holds right after it.
struct Moment {
    // Must not be smaller than in the moment before, as the clock cannot run back.
    double at;  // seconds after the first step
    Do act;
    // In the timelines 1 is idle, 2 follows a right step, 3 is the celebration or the jump and 4
    // follows a wrong step.
    int look;  // both children's frame
    std::vector<std::string> sounds;  // played since the moment before
    // Whether the return to the idle frame is still scheduled after this moment; the next two
    // fields say the same of the celebration and of the chain's step.
    bool resetPending;
    bool finalPending;
    bool nextPending;
    // The total on show, not the number added: a celebration and a jump bring two each, so a jump
    // followed by a won game gives 4.
    size_t stamps;
    // Checked on the girl as well. It stays 1 when the celebration comes during a jump, so the two
    // do not run side by side.
    unsigned boyActions;  // a jump is the boy's one action
    // The total since begin(), unlike the sounds, which are counted from moment to moment.
    size_t chainCalls;
};

struct Timeline {
    const char* name;
    // True for timelines that use jump(); the numbers rows skip them.
    bool partyOnly;
    std::vector<Moment> moments;
};

// Built once, on the first call. The moments mostly bracket a deadline by 0.05 s on either side:
// 1.45 and 1.55 for a reset due at 1.5, and 4.3 and 4.4 for the chain's step, due at 0.85 + 3.5 =
// 4.35. A repeated right step moves the deadline: one at 0 s and one at 1 s leave frame 2 in place
// at 1.6 s, and the reset comes at 2.5 s.
const std::vector<Timeline>& timelines() {
    static const std::vector<Timeline> all = {
        {"a right step: frame 2, idle 1.5 s later",
         false,
         {
             {0, Do::Right, 2, {"praise"}, true, false, false, 0, 0, 0},
             {1.45, Do::Nothing, 2, {}, true, false, false, 0, 0, 0},
             {1.55, Do::Nothing, 1, {}, false, false, false, 0, 0, 0},
         }},
        {"two right steps 1 s apart: frame 2 until 1.5 s after the second",
         false,
         {
             {0, Do::Right, 2, {"praise"}, true, false, false, 0, 0, 0},
             {1, Do::Right, 2, {"praise"}, true, false, false, 0, 0, 0},
             {1.6, Do::Nothing, 2, {}, true, false, false, 0, 0, 0},
             {2.45, Do::Nothing, 2, {}, true, false, false, 0, 0, 0},
             {2.55, Do::Nothing, 1, {}, false, false, false, 0, 0, 0},
         }},
        {"a wrong step: frame 4, idle 1.5 s later",
         false,
         {
             {0, Do::Wrong, 4, {"correction"}, true, false, false, 0, 0, 0},
             {1.45, Do::Nothing, 4, {}, true, false, false, 0, 0, 0},
             {1.55, Do::Nothing, 1, {}, false, false, false, 0, 0, 0},
         }},
        {"a won game: magic, the celebration at 0.85 s, the chain once at 4.35 s",
         false,
         {
             {0, Do::PreFinal, 2, {"magic.mp3"}, false, true, false, 0, 0, 0},
             {0.8, Do::Nothing, 2, {}, false, true, false, 0, 0, 0},
             {0.9, Do::Nothing, 3, {"cheer"}, false, false, true, 2, 1, 0},
             {4.3, Do::Nothing, 3, {}, false, false, true, 2, 1, 0},
             {4.4, Do::Nothing, 3, {}, false, false, false, 2, 1, 1},
             {8, Do::Nothing, 3, {}, false, false, false, 2, 1, 1},
         }},
        {"a won game drops the reset of a right step before it",
         false,
         {
             {0, Do::Right, 2, {"praise"}, true, false, false, 0, 0, 0},
             {0.5, Do::PreFinal, 2, {"magic.mp3"}, false, true, false, 0, 0, 0},
             {1.3, Do::Nothing, 2, {}, false, true, false, 0, 0, 0},
             {1.4, Do::Nothing, 3, {"cheer"}, false, false, true, 2, 1, 0},
             {1.6, Do::Nothing, 3, {}, false, false, true, 2, 1, 0},
         }},
        {"a right step after the won game re-arms the reset, which the celebration cancels",
         false,
         {
             {0, Do::PreFinal, 2, {"magic.mp3"}, false, true, false, 0, 0, 0},
             {0.3, Do::Right, 2, {"praise"}, true, true, false, 0, 0, 0},
             {0.9, Do::Nothing, 3, {"cheer"}, false, false, true, 2, 1, 0},
             {2, Do::Nothing, 3, {}, false, false, true, 2, 1, 0},
         }},
        {"a wrong step after the won game shows frame 4 until the celebration",
         false,
         {
             {0, Do::PreFinal, 2, {"magic.mp3"}, false, true, false, 0, 0, 0},
             {0.3, Do::Wrong, 4, {"correction"}, true, true, false, 0, 0, 0},
             {0.9, Do::Nothing, 3, {"cheer"}, false, false, true, 2, 1, 0},
         }},
        {"the song games' jump freezes the children: a right step keeps frame 3, a wrong one shows 4 for good",
         true,
         {
             {0, Do::Jump, 3, {"cheer"}, false, false, false, 2, 1, 0},
             {0.5, Do::Right, 3, {"praise"}, false, false, false, 2, 1, 0},
             {2.5, Do::Nothing, 3, {}, false, false, false, 2, 1, 0},
             {3, Do::Wrong, 4, {"correction"}, true, false, false, 2, 1, 0},
             {4.6, Do::Nothing, 4, {}, false, false, false, 2, 1, 0},
             {5, Do::PreFinal, 4, {"magic.mp3"}, false, true, false, 2, 1, 0},
             {5.9, Do::Nothing, 3, {"cheer"}, false, false, true, 4, 1, 0},
             {9.4, Do::Nothing, 3, {}, false, false, false, 4, 1, 1},
         }},
        {"the jump schedules nothing and ends after 28 s",
         true,
         {
             {0, Do::Jump, 3, {"cheer"}, false, false, false, 2, 1, 0},
             {27.9, Do::Nothing, 3, {}, false, false, false, 2, 1, 0},
             {28.1, Do::Nothing, 3, {}, false, false, false, 2, 0, 0},
         }},
    };
    return all;
}

TEST_F(GameOverlayFixture, StepsOnTheVirtualClockGiveTheirFramesSoundsAndTimers) {
    for (const Timeline& timeline : timelines()) {
        for (const OverlayRow& row : kRows) {
            if (timeline.partyOnly && row.profile().services != SetId::Party) continue;
            SCOPED_TRACE(std::string(timeline.name) + " / " + row.name);
            // A fresh show for each pair of timeline and set, so no timer or stamp is carried over
            // from the pair before.
            begin(row);
            for (const Moment& m : timeline.moments) {
                SCOPED_TRACE(m.at);
                // The clock moves first, then the step acts, and the checks follow without another
                // frame, so they see the immediate effect of the step.
                runTo(m.at);
                switch (m.act) {
                    case Do::Nothing: break;
                    case Do::Right: overlay()->rightAnswer(); break;
                    case Do::Wrong: overlay()->wrongAnswer(); break;
                    case Do::PreFinal: overlay()->preFinalAnswer(); break;
                    case Do::Final: overlay()->finalAnswer(); break;
                    case Do::Jump: overlay()->jump(); break;
                }
                EXPECT_TRUE(look(m.look));
                // Has to run in each moment, even a quiet one, because it also moves the mark; a
                // skipped call would push the sounds into the next moment's list.
                EXPECT_EQ(newSounds(), m.sounds);
                EXPECT_EQ(pending(&GameOverlay::resetKids), m.resetPending);
                EXPECT_EQ(pending(&GameOverlay::finalAnswer), m.finalPending);
                EXPECT_EQ(pending(&GameOverlay::randomGame), m.nextPending);
                EXPECT_EQ(stamps().size(), m.stamps);
                EXPECT_EQ(overlay()->getKids().getBoy()->numberOfRunningActions(), m.boyActions);
                EXPECT_EQ(overlay()->getKids().getGirl()->numberOfRunningActions(), m.boyActions);
                // The list holds all calls since begin(), so a second chain call would be noticed
                // at a later moment, as at 8 s in the won game.
                ASSERT_EQ(chainCalls.size(), m.chainCalls);
                for (const std::string& call : chainCalls) EXPECT_EQ(call, std::string("next ") + row.menu);
            }
        }
    }
}

TEST_F(GameOverlayFixture, TheCelebrationsStampsStandWhereTheChildrenStandAndTheyJump70High) {
    for (const OverlayRow& row : kRows) {
        SCOPED_TRACE(row.name);
        begin(row);
        ReactingKids& kids = overlay()->getKids();
        // Copied before the celebration starts, since the jump moves the children away from these
        // points.
        const engine::Vec2 boyAt = kids.getBoy()->getPosition();
        const engine::Vec2 girlAt = kids.getGirl()->getPosition();
        // Called directly, without the 0.85 s that preFinalAnswer() waits, so the jump starts at
        // time 0 of runTo().
        overlay()->finalAnswer();
        ASSERT_EQ(stamps().size(), 2u);
        EXPECT_EQ(stamps()[0]->getPosition(), boyAt);
        EXPECT_EQ(stamps()[1]->getPosition(), girlAt);
        // Half of the first of 20 jumps in 14 s: the top of the jump.
        runTo(14.0 / 20 / 2);
        EXPECT_NEAR(kids.getBoy()->getPositionY() - boyAt.y, ReactingKids::kJumpHeight, 1);
        // Just past the 14 s of the jumps, when both children must be back exactly where they
        // started.
        runTo(14.1);
        EXPECT_EQ(kids.getBoy()->getPosition(), boyAt);
        EXPECT_EQ(kids.getGirl()->getPosition(), girlAt);
    }
}

TEST_F(GameOverlayFixture, AStarBurstStandsAtItsPointAboveTheGirlAndRemovesItselfWhenDone) {
    for (const OverlayRow& row : kRows) {
        SCOPED_TRACE(row.name);
        begin(row);
        // Called on its own, outside a won game, so the single burst found next can come from
        // nothing else.
        overlay()->particle(engine::Vec2(300, 200));
        ASSERT_EQ(stars().size(), 1u);
        EXPECT_EQ(stars()[0]->getPosition(), engine::Vec2(300, 200));
        EXPECT_TRUE(stars()[0]->isAutoRemoveOnFinish());
        // The order is compared with the girl's instead of a fixed number, so the check holds if
        // both are moved together.
        EXPECT_GT(stars()[0]->getZOrder(), overlay()->getKids().getGirl()->getZOrder());
        EXPECT_TRUE(newSounds().empty());
    }
}

TEST_F(GameOverlayFixture, StepsScheduledByAGameOnTheOverlayRunOnceAfterTheirDelay) {
    for (const OverlayRow& row : kRows) {
        SCOPED_TRACE(row.name);
        begin(row);
        // The step is given as a member pointer and runs on the overlay itself; the looks at 0.45
        // s and 0.55 s bracket its delay.
        overlay()->scheduleOnce(&GameOverlay::wrongAnswer, 0.5f);
        runTo(0.45);
        EXPECT_TRUE(look(1));
        runTo(0.55);
        EXPECT_TRUE(look(4));
        EXPECT_EQ(newSounds(), std::vector<std::string>{"correction"});
        // Long enough for a repeating timer of 0.5 s to have fired again several times; the empty
        // list below shows that it ran once.
        runTo(3);
        EXPECT_TRUE(newSounds().empty());
        // The chain's step, scheduled again while pending, keeps the time already passed.
        overlay()->scheduleOnce(&GameOverlay::randomGame, 6.5f);
        runTo(4);
        // The first call came at 3 s, so 1 s has passed by now. With the new delay of 3.5 s and
        // that second kept, the step is due at 3 + 3.5 = 6.5 s. A restarted timer would fire at 4
        // + 3.5 = 7.5 s and the old delay at 9.5 s, so the checks at 6.45 s and 6.6 s tell the
        // three apart.
        overlay()->scheduleOnce(&GameOverlay::randomGame, 3.5f);
        runTo(6.45);
        EXPECT_TRUE(chainCalls.empty());
        runTo(6.6);
        EXPECT_EQ(chainCalls.size(), 1u);
    }
}

// ---- Voices -----------------------------------------------------------------------------

struct VoiceRow {
    const char* language;
    // The overlay's step under test, called once per draw.
    void (GameOverlay::*step)(float);
    std::vector<uint32_t> draws;
    // One file name per draw, in the same order.
    std::vector<std::string> heard;
};

TEST_F(GameOverlayFixture, ThePraiseAndCorrectionVoicesFollowTheDrawAndTheLanguage) {
    // The voice's number is the draw modulo the number of voices, plus one. English has five
    // praises, so draw 5 gives 5 % 5 + 1 = 1; French has three, so draw 3 gives 1 again. The
    // corrections come in threes in both languages tested, and outside English the language code
    // is put in front.
    const VoiceRow voices[] = {
        {"en", &GameOverlay::rightAnswer, {0, 1, 2, 3, 4, 5},
         {"correct_1.mp3", "correct_2.mp3", "correct_3.mp3", "correct_4.mp3", "correct_5.mp3", "correct_1.mp3"}},
        {"fr", &GameOverlay::rightAnswer, {0, 1, 2, 3, 4},
         {"fr_correct_1.mp3", "fr_correct_2.mp3", "fr_correct_3.mp3", "fr_correct_1.mp3", "fr_correct_2.mp3"}},
        {"en", &GameOverlay::wrongAnswer, {0, 1, 2, 3}, {"wrong_1.mp3", "wrong_2.mp3", "wrong_3.mp3", "wrong_1.mp3"}},
        {"ru", &GameOverlay::wrongAnswer, {0, 1, 2}, {"ru_wrong_1.mp3", "ru_wrong_2.mp3", "ru_wrong_3.mp3"}},
    };
    for (const VoiceRow& v : voices) {
        for (const OverlayRow& row : kRows) {
            SCOPED_TRACE(std::string(v.language) + " / " + row.name);
            speak(v.language);
            begin(row);
            Random::scriptArc4(v.draws);
            // No frames run between the calls, so the blink loop cannot take a draw in the middle
            // of the script.
            for (size_t i = 0; i < v.draws.size(); ++i) (overlay()->*v.step)(0);
            EXPECT_EQ(effects(), v.heard);
            // With the names above this shows that a step takes exactly one draw.
            EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
        }
    }
}

TEST_F(GameOverlayFixture, TheCheerIsDrawnAgainFrom3OnlyOutsideEnglishAndPlaysUnderItsPlainName) {
    struct CheerRow {
        const char* language;
        // May hold more entries than sounds heard, because a refused draw is followed by another.
        std::vector<uint32_t> draws;
        const char* heard;
    };
    // The cheer's number is the draw plus one in these rows. English accepts draw 2 as happy3;
    // elsewhere it is refused and drawn again, so French with 2, 2, 0 drops two draws and plays
    // happy1.
    const CheerRow cheers[] = {
        {"en", {2}, "happy3.mp3"}, {"en", {5}, "happy6.mp3"},
        {"fr", {2, 2, 0}, "happy1.mp3"}, {"jp", {2, 5}, "happy6.mp3"}, {"fr", {3}, "happy4.mp3"},
    };
    for (const CheerRow& c : cheers) {
        for (const OverlayRow& row : kRows) {
            SCOPED_TRACE(std::string(c.language) + " / " + row.name);
            speak(c.language);
            begin(row);
            Random::scriptArc4(c.draws);
            overlay()->finalAnswer();
            EXPECT_EQ(effects(), std::vector<std::string>{c.heard});
            // Fails if a refused draw was accepted early, which would leave later draws in the
            // script.
            EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
        }
    }
}

// ---- The question label and the blink loop ------------------------------------------------

TEST_F(GameOverlayFixture, AQuestionLabelIsShrunkToTheBarAShortOneKeepsItsScaleAnEmptyOneDoesNotHang) {
    // Meant to be wider than the bar; the assertion on its width makes sure of that, as the
    // scaling checks would prove nothing otherwise.
    const std::string wide(60, 'w');
    for (const OverlayRow& row : kRows) {
        SCOPED_TRACE(row.name);
        begin(row);
        engine::Label* big = overlay()->setGameQuestion(wide, "unused");
        const float width = big->getContentSize().width;
        ASSERT_GT(width, GameOverlay::kQuestionWidth);
        EXPECT_LE(width * big->getScale(), GameOverlay::kQuestionWidth);
        // One hundredth more would no longer fit, so the label is shrunk no further than needed,
        // to within 0.01.
        EXPECT_GT(width * (big->getScale() + 0.01f), GameOverlay::kQuestionWidth);

        engine::Label* small = overlay()->setGameQuestion2("Touch!", "unused");
        EXPECT_FLOAT_EQ(small->getScale(), 1);
        // An empty text already fits the bar, so its scale must stay at 1.
        engine::Label* empty = overlay()->setGameQuestion("", "unused");
        EXPECT_FLOAT_EQ(empty->getScale(), 1);

        // Each call adds a label; the earlier ones stay.
        const std::vector<engine::Label*> labels = questionLabels();
        ASSERT_EQ(labels.size(), 3u);
        for (engine::Label* label : labels) {
            // All three share one spot, centred and 45 below the top edge, whatever their text or
            // scale.
            EXPECT_EQ(label->getPosition(), engine::Vec2(overlay()->visibleSize().width / 2,
                                                         overlay()->visibleSize().height - 45));
            EXPECT_EQ(label->getZOrder(), GameOverlay::kQuestionZ);
            EXPECT_EQ(label->getFontName(), "RussoOne-Regular.ttf");
            EXPECT_FLOAT_EQ(label->getFontSize(), GameOverlay::kQuestionSize);
            EXPECT_EQ(label->getColor(), engine::Color3B::white());
        }
    }
}

TEST_F(GameOverlayFixture, TheQuestionIsTheEnglishTextInEnglishAndTheSetsTextOrTheGamesOwnElsewhere) {
    // The same key has a different French text in each set's file, which shows which file was
    // read. Neither file has an English entry, so the English question has to come from the first
    // argument.
    testing_support::writeFile(assets / "zortalo.j", R"({"touch_biggest": {"fr": "Touche le plus grand cadeau !"}})");
    testing_support::writeFile(assets / "sulo.j", R"({"touch_biggest": {"fr": "Touche le plus grand nombre !"}})");
    struct Row {
        const char* language;
        // Refers to an element of kRows, which outlives the table.
        const OverlayRow& set;
        // The text expected from setGameQuestion(), whose second argument is a key.
        const char* asked;
        // The text expected from setGameQuestion2(), whose second argument is the finished text
        // for the other languages.
        const char* built;
    };
    const Row rows[] = {
        {"en", kRows[0], "Touch the biggest!", "Touch the biggest!"},
        {"en", kRows[1], "Touch the biggest!", "Touch the biggest!"},
        {"fr", kRows[0], "Touche le plus grand cadeau !", "Texte de jeu"},
        {"fr", kRows[1], "Touche le plus grand nombre !", "Texte de jeu"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.language) + " / " + r.set.name);
        speak(r.language);
        begin(r.set);
        EXPECT_EQ(overlay()->setGameQuestion("Touch the biggest!", "touch_biggest")->getString(), r.asked);
        EXPECT_EQ(overlay()->setGameQuestion2("Touch the biggest!", "Texte de jeu")->getString(), r.built);
    }
}

TEST_F(GameOverlayFixture, TheChildrenFirstBlink0_4sAfterTheQuestionThenEvery2To4sByTheDrawEyesShut0_1s) {
    for (const OverlayRow& row : kRows) {
        SCOPED_TRACE(row.name);
        begin(row);
        ReactingKids& kids = overlay()->getKids();
        auto shut = [&] { return kids.getBoyBlink()->isVisible() && kids.getGirlBlink()->isVisible(); };
        // Not simply the opposite of shut: if just one child blinks, both checks are false and the
        // test fails either way.
        auto open = [&] { return !kids.getBoyBlink()->isVisible() && !kids.getGirlBlink()->isVisible(); };
        // The wait is the draw plus 2 s in these cases and runs from the start of one blink to the
        // start of the next, so the 0.1 s of shut eyes adds nothing: 0.4 + 2 = 2.4, then + 4 =
        // 6.4, then + 3 = 9.4.
        Random::scriptArc4({0, 2, 1});  // 2 s, 4 s, 3 s
        overlay()->setGameQuestion("Which one?", "unused");
        // Blinks at 0.4, 2.4, 6.4 and 9.4 s.
        for (double blinkAt : {0.4, 2.4, 6.4}) {
            SCOPED_TRACE(blinkAt);
            runTo(blinkAt - 0.05);
            EXPECT_TRUE(open());
            runTo(blinkAt + 0.02);
            EXPECT_TRUE(shut());
            // Still within the 0.1 s; the next check, at 0.12 s, is just past it.
            runTo(blinkAt + 0.07);
            EXPECT_TRUE(shut());
            runTo(blinkAt + 0.12);
            EXPECT_TRUE(open());
        }
        // The third draw's 3 s can be seen only in the fourth blink, so its start is checked here.
        runTo(9.35);
        EXPECT_TRUE(open());
        runTo(9.42);
        EXPECT_TRUE(shut());
    }
}

// ---- The speaker ------------------------------------------------------------------------

// What is on show and what "gameChosen" says when the speaker is tapped.
struct SpeakerRow {
    const char* name;
    const GameOverlayProfile& (*profile)();
    int shown;  // the game layer's id; 0: a layer of another class at tag 1
    int chosen;
    // Whether the tap makes the shown game ask its question again.
    bool asks;
};

TEST_F(GameOverlayFixture, TheSpeakerAsksTheShownGameOfTheStoredIdAgainAndLogsAndSkipsEveryOtherCase) {
    // The question is repeated when the stored id is one of the set's games and the layer at the
    // game's tag is that very game. The rows break one condition after the other, and try the last
    // ids, 18 and 34, as valid ones.
    const SpeakerRow rows[] = {
        {"party: the game on show", &Talo_Game::profile, 1, 1, true},
        {"party: the last game on show", &Talo_Game::profile, 18, 18, true},
        {"party: id 0", &Talo_Game::profile, 1, 0, false},
        {"party: id 19, not a party game", &Talo_Game::profile, 1, 19, false},
        {"party: another game's id", &Talo_Game::profile, 1, 5, false},
        {"party: a layer of another class", &Talo_Game::profile, 0, 1, false},
        {"numbers: the game on show", &Sulo_Game::profile, 5, 5, true},
        {"numbers: the second menu's game on show", &Sulo_Game::profile, 34, 34, true},
        {"numbers: id 0", &Sulo_Game::profile, 5, 0, false},
        {"numbers: id 35", &Sulo_Game::profile, 5, 35, false},
        {"numbers: another game's id", &Sulo_Game::profile, 5, 22, false},
        {"numbers: a layer of another class", &Sulo_Game::profile, 0, 5, false},
    };
    for (const SpeakerRow& r : rows) {
        SCOPED_TRACE(r.name);
        const GameOverlayProfile& profile = r.profile();
        // Stays null in the rows with a foreign layer, where there are no questions to count.
        OverlayTestGame* game = nullptr;
        if (r.shown > 0) {
            game = OverlayTestGame::create(profile.services, r.shown);
            showUnderOverlay(game, profile, r.chosen);
        } else {
            // This branch builds its scene by hand, so it has to store the chosen id itself.
            store().setInt("gameChosen", r.chosen);
            engine::Scene* scene = engine::Scene::create();
            // A plain layer under the game's tag: the lookup by tag finds a node, but one that is
            // no game.
            scene->addChild(engine::Layer::create(), 0, OverlayGame::kTag);
            scene->addChild(engine::makeAutoreleased<testing_support::TestOverlay>(recordingProfile(profile)), 0,
                            GameOverlay::kTag);
            show(scene);
        }
        // Fetched from the running scene, so both ways of building it go on through the same code.
        auto* shownOverlay = engine::nodeCast<GameOverlay>(running()->getChildByTag(GameOverlay::kTag));
        ASSERT_NE(shownOverlay, nullptr);
        seconds(1);  // past the question asked after the show
        // The question asked after the show is already in the list, so the tap is judged by the
        // difference.
        const size_t askedBefore = game ? game->questions.size() : 0;
        audio().clearRecord();
        logs().clear();

        tapNode(shownOverlay->getSpeakerButton());

        if (game) {
            ASSERT_EQ(game->questions.size(), askedBefore + (r.asks ? 1 : 0));
            if (r.asks) {
                // A question repeated by the speaker is called with this special time step, which
                // tells it from the scheduled one.
                EXPECT_FLOAT_EQ(game->questions.back(), OverlayGame::kSpeakerDt);
            }
        }
        // A refused tap writes exactly one line, an accepted one none; the lines are printed if
        // the count is wrong.
        EXPECT_EQ(logs().lines().size(), r.asks ? 0u : 1u) << testing::PrintToString(logs().lines());
        // The click depends on the set and not on the outcome: a numbers speaker clicks even when
        // the question is not repeated, a party speaker stays silent.
        const bool clicks = profile.services == SetId::Numbers;
        EXPECT_EQ(effects(), clicks ? std::vector<std::string>{"click.mp3"} : std::vector<std::string>{});
    }
}

}  // namespace
