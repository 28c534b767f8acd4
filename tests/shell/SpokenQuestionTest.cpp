/*
 * Checks the timing of a spoken question: a first sound plays at once and later parts follow after
 * delays that are either given with the parts or looked up by language. The fixture drives the
 * engine frame by frame, stamps each effect found in the audio record with a frame-based time, and
 * compares that list with the expected one. Other tests cover asking again, cancelling, leaving
 * the scene and a language without a row.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/Layer.h"
#include "engine/Scene.h"
#include "shell/LanguageDelays.h"
#include "shell/SpokenQuestion.h"
#include "ShellHarness.h"

namespace {

void play(const std::string& sound) { engine::AudioEngine::shared().playEffect(sound); }

class QuestionGame : public engine::Layer {
public:
    SpokenQuestion question{this};
};

struct Heard {
    std::string sound;
    double at;  // seconds after the listening started
};

// Two parts one frame apart count as the same time: a timer fires on the first frame at or past
// its delay.
constexpr double kFrame = 1.0 / 60;

class ShellSpokenQuestion : public testing_support::ShellHarness {
protected:
    void SetUp() override {
        ShellHarness::SetUp();
        game = engine::makeAutoreleased<QuestionGame>();
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(game);
        show(scene);
        // Starts behind whatever the setup already put into the audio record, so only effects from
        // the test body are noted.
        mark_ = audio().record().size();
    }
    // Runs the clock and notes each effect with the time it played.
    void run(double seconds) {
        // Picks up effects played since the last call, such as the opening sound of ask(), before
        // the clock moves; otherwise they would be stamped one frame late.
        note();
        // Rounds up to whole frames, so 1.6 s gives 96. The small subtraction keeps floating-point
        // noise just above a whole number from adding a frame.
        const int n = static_cast<int>(std::ceil(seconds * 60 - 1e-6));
        for (int i = 0; i < n; ++i) {
            frames(1);
            ++frame_;
            note();
        }
    }
    void expectHeard(const std::vector<Heard>& expected) {
        note();
        // A fatal check, because the loop below indexes both lists up to the expected size.
        ASSERT_EQ(heard.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(heard[i].sound, expected[i].sound) << i;
            // A part may be up to one frame late but not early. The 0.001 s delay shows why: it
            // can fire no sooner than the first frame, at about 0.0167 s, which is still within
            // 0.001 plus a frame.
            EXPECT_GE(heard[i].at, expected[i].at - 1e-6) << expected[i].sound;
            EXPECT_LE(heard[i].at, expected[i].at + kFrame + 1e-6) << expected[i].sound;
        }
    }
    std::vector<SpokenQuestion::Part> englishParts() {
        return {SpokenQuestion::saying(1.5f, "co2.mp3"), SpokenQuestion::saying(0.6f, "game3-part3.mp3")};
    }

    QuestionGame* game = nullptr;
    std::vector<Heard> heard;

private:
    // Reads the audio record from mark_ onwards, so an entry is looked at once however often this
    // runs. Entries other than playEffect are passed over, and the time comes from the frames
    // counted by run().
    void note() {
        const auto& rec = audio().record();
        for (; mark_ < rec.size(); ++mark_)
            if (rec[mark_].op == "playEffect") heard.push_back({rec[mark_].asked, frame_ * kFrame});
    }
    size_t mark_ = 0;
    int frame_ = 0;
};

TEST_F(ShellSpokenQuestion, InEnglishEachPartFollowsThePartBeforeItByItsDelay) {
    game->question.ask("game3-part1.mp3", englishParts());
    EXPECT_TRUE(game->question.isPending());
    run(3);
    // Delays add up from part to part: 1.5 s, then 1.5 + 0.6 = 2.1 s.
    expectHeard({{"game3-part1.mp3", 0}, {"co2.mp3", 1.5}, {"game3-part3.mp3", 2.1}});
    EXPECT_FALSE(game->question.isPending());
}

TEST_F(ShellSpokenQuestion, AskingAgainStartsTheWholeQuestionOverAndDropsThePendingParts) {
    game->question.ask("game3-part1.mp3", englishParts());
    run(1.0);
    game->question.ask("game3-part1.mp3", englishParts());
    run(3);
    // The second asking at 1.0 s restarts the count, giving 1.0 + 1.5 = 2.5 and 2.5 + 0.6 = 3.1.
    // The first asking's part due at 1.5 s must not appear.
    expectHeard({{"game3-part1.mp3", 0}, {"game3-part1.mp3", 1.0}, {"co2.mp3", 2.5}, {"game3-part3.mp3", 3.1}});
}

TEST_F(ShellSpokenQuestion, PartsStillToComeEndWithTheGame) {
    game->question.ask("game3-part1.mp3", englishParts());
    run(1.0);
    // Replacing the scene takes the game off the screen, and the parts due at 1.5 and 2.1 s fall
    // silent with it.
    show(engine::Scene::create());
    run(2);
    expectHeard({{"game3-part1.mp3", 0}});
}

TEST_F(ShellSpokenQuestion, CancelDropsWhatIsPending) {
    game->question.ask("game3-part1.mp3", englishParts());
    // Stops between the two later parts, after the one at 1.5 s and before the one at 2.1 s, so
    // the cancel has exactly one part left to drop.
    run(1.6);
    game->question.cancel();
    EXPECT_FALSE(game->question.isPending());
    run(1);
    expectHeard({{"game3-part1.mp3", 0}, {"co2.mp3", 1.5}});
}

const LanguageDelays& delays() {
    static const LanguageDelays table({{"ko", 0.001f}, {"fr", 1.2f}, {"ar", 3.95f}}, 0.5f);
    return table;
}

struct LanguageRow {
    const char* code;
    SpokenQuestion::NoRow noRow;
    double numberAt;  // negative: no later part
    bool logged;
};

class ShellSpokenQuestionLanguages : public ShellSpokenQuestion, public ::testing::WithParamInterface<LanguageRow> {};

TEST_P(ShellSpokenQuestionLanguages, TheLaterPartWaitsTheLanguagesRow) {
    const LanguageRow& row = GetParam();
    game->question.askIn(row.code, "fr_find_number.mp3", delays(), [] { play("fr_7.mp3"); }, row.noRow);
    run(5);
    if (row.numberAt < 0)
        expectHeard({{"fr_find_number.mp3", 0}});
    else
        expectHeard({{"fr_find_number.mp3", 0}, {"fr_7.mp3", row.numberAt}});
    EXPECT_EQ(logs().count("SpokenQuestion: no delay for the language"), row.logged ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, ShellSpokenQuestionLanguages,
                         ::testing::Values(LanguageRow{"ko", SpokenQuestion::NoRow::Silent, 0.001, false},
                                           LanguageRow{"fr", SpokenQuestion::NoRow::Silent, 1.2, false},
                                           LanguageRow{"ar", SpokenQuestion::NoRow::Fallback, 3.95, false},
                                           LanguageRow{"xx", SpokenQuestion::NoRow::Silent, -1, true},
                                           LanguageRow{"xx", SpokenQuestion::NoRow::Fallback, 0.5, true}));

TEST_F(ShellSpokenQuestion, AMissingRowIsLoggedOnceHoweverOftenTheSpeakerIsTapped) {
    for (int i = 0; i < 3; ++i) {
        // Without the last argument a missing row behaves as NoRow::Silent does: the first sound
        // still plays on each tap, but the later part is not heard.
        game->question.askIn("xx", "touch.mp3", delays(), [] { play("thestars.mp3"); });
        run(1);
    }
    expectHeard({{"touch.mp3", 0}, {"touch.mp3", 1}, {"touch.mp3", 2}});
    EXPECT_EQ(logs().count("SpokenQuestion: no delay for the language \"xx\""), 1u);
}

TEST(ShellLanguageDelays, TheLookupReportsAMissingRowBesideTheFallbackWithoutALogLine) {
    // This test runs without the shell fixture, so it captures the log itself.
    testing_support::LogCapture log;
    const LanguageDelays::Delay listed = delays().lookup("fr");
    EXPECT_TRUE(listed.listed);
    EXPECT_FLOAT_EQ(listed.seconds, 1.2f);
    const LanguageDelays::Delay missing = delays().lookup("en");
    EXPECT_FALSE(missing.listed);
    EXPECT_FLOAT_EQ(missing.seconds, 0.5f);
    EXPECT_TRUE(log.lines().empty());

    // The older lookup still waits the fallback and says so.
    EXPECT_FLOAT_EQ(delays().forLanguage("en"), 0.5f);
    EXPECT_EQ(log.count("LanguageDelays: no delay for the language \"en\"; waiting 0.50 s"), 1u);
    EXPECT_FLOAT_EQ(delays().forLanguage("ar"), 3.95f);
    // The total is still one line: the listed "ar" adds nothing to the line for "en".
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
