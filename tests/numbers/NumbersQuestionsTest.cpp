#include <ostream>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "sets/numbers/games/Sulo_Game_Catch_Flying.h"
#include "sets/numbers/games/Sulo_Game_Elevator.h"
#include "sets/numbers/games/Sulo_Game_Knock_Door.h"
#include "sets/numbers/games/Sulo_Game_Knock_Door_Levels.h"
#include "sets/numbers/games/Sulo_Game_Set_Time.h"
#include "NumbersGameHarness.h"

namespace {

// The texts of the spoken questions outside English, each with the word it puts in.
constexpr const char* kQuestionsTable = R"({
  "find_number_x": {"fr": "Touche tous les XXXX volants !"},
  "help_robot_level_x": {"fr": "Aide le robot à aller au niveau XXXX !"},
  "knock_door_x": {"fr": "Frappe à la porte numéro XXXX."},
  "knock_bottle_right": {"fr": "Frappe à la porte en bas à droite."},
  "knock_bottom_right": {"fr": "not this key"},
  "set_alarm_for_x": {"fr": "Règle le réveil sur XXXX !"},
  "7_oclock": {"fr": "sept heures"}
})";

// One frame: two sounds a frame apart count as one time, as a timer fires on the first frame at
// or past its delay.
constexpr double kFrame = 1.0 / 60;

struct QuestionRow {
    const char* what;
    int game;
    const char* language;
    std::vector<uint32_t> draws;
    const char* text;
    const char* first;
    const char* second;  // empty: the question has one part
    double after;        // seconds from the first part to the second
};

void PrintTo(const QuestionRow& row, std::ostream* os) { *os << row.what; }

class NumbersQuestions : public testing_support::NumbersGameHarness,
                         public ::testing::WithParamInterface<QuestionRow> {
protected:
    void SetUp() override {
        NumbersGameHarness::SetUp();
        testing_support::writeFile(assets / "sulo.j", kQuestionsTable);
    }
    void showGame(const QuestionRow& r) {
        // The flying numbers' target of 21 needs Advanced; the other games play at Normal.
        store().setInt("Sulo_Difficulty", r.game == Sulo_Game_Catch_Flying::kGameId ? 1 : 0);
        speak(r.language);
        switch (r.game) {
            case Sulo_Game_Catch_Flying::kGameId: play<Sulo_Game_Catch_Flying>(r.draws); break;
            case Sulo_Game_Elevator::kGameId: play<Sulo_Game_Elevator>(r.draws); break;
            case Sulo_Game_Knock_Door::kGameId: play<Sulo_Game_Knock_Door>(r.draws); break;
            case Sulo_Game_Set_Time::kGameId: play<Sulo_Game_Set_Time>(r.draws); break;
            default: play<Sulo_Game_Knock_Door_Levels>(r.draws); break;
        }
    }
    struct Heard {
        std::string sound;
        double at;
    };
    // Every sound but the children's voices and the buttons' clicks over some seconds, with the
    // time it played.
    std::vector<Heard> listen(double seconds) {
        std::vector<Heard> heard;
        size_t seen = effects().size();
        const int n = static_cast<int>(seconds * 60);
        for (int frame = 1; frame <= n; ++frame) {
            frames(1);
            const std::vector<std::string> now = sounds();
            for (; seen < now.size(); ++seen)
                if (now[seen] != "praise" && now[seen] != "correction" && now[seen] != "click.mp3")
                    heard.push_back({now[seen], frame * kFrame});
        }
        return heard;
    }
    void expectQuestion(const std::vector<Heard>& heard, const QuestionRow& r) {
        const bool twoParts = *r.second != '\0';
        ASSERT_EQ(heard.size(), twoParts ? 2u : 1u);
        EXPECT_EQ(heard[0].sound, r.first);
        if (!twoParts) return;
        EXPECT_EQ(heard[1].sound, r.second);
        const double gap = heard[1].at - heard[0].at;
        EXPECT_GE(gap, r.after - 1e-6);
        EXPECT_LE(gap, r.after + kFrame + 1e-6);
    }
};

TEST_P(NumbersQuestions, TheQuestionIsShownAndSpokenInItsPartsAndTheSpeakerAsksItAllAgain) {
    const QuestionRow& r = GetParam();
    showGame(r);
    const std::vector<engine::Label*> labels = questionLabels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->getString(), r.text);

    audio().clearRecord();
    const std::vector<Heard> asked = listen(5);
    ASSERT_FALSE(asked.empty());
    EXPECT_NEAR(asked[0].at, 0.5, kFrame + 1e-6);
    expectQuestion(asked, r);

    // The speaker asks on its release, and one more frame runs after it.
    const size_t before = effects().size();
    tapNode(overlay()->getSpeakerButton());
    const std::vector<std::string> now = effects();
    ASSERT_GE(now.size(), before + 2);
    EXPECT_EQ(now[before], "click.mp3");
    std::vector<Heard> again;
    for (size_t i = before + 1; i < now.size(); ++i) again.push_back({now[i], i == before + 1 ? 0 : kFrame});
    for (const Heard& h : listen(5)) again.push_back({h.sound, h.at + kFrame});
    expectQuestion(again, r);
}

INSTANTIATE_TEST_SUITE_P(
    Games, NumbersQuestions,
    ::testing::Values(
        // Advanced, the upper tens: 21.
        QuestionRow{"flying, English", 3, "en", {1, 0}, "Touch all the flying 21s!", "game3-part1.mp3", "p21.mp3", 1.5},
        QuestionRow{"flying, Korean", 3, "ko", {1, 0}, "", "ko_find_number.mp3", "ko_21.mp3", 0.001},
        QuestionRow{"flying, French", 3, "fr", {1, 0}, "Touche tous les 21 volants !", "fr_find_number.mp3",
                    "fr_21.mp3", 1.70},
        QuestionRow{"flying, no row", 3, "xx", {1, 0}, "", "xx_find_number.mp3", "", 0},
        // The coin, the robot, floor 7.
        QuestionRow{"elevator, English", 4, "en", {0, 0, 6}, "Can you help this robot go to level 7?", "game4.mp3",
                    "7.mp3", 2.5},
        QuestionRow{"elevator, Arabic", 4, "ar", {0, 0, 6}, "", "ar_help_robot.mp3", "ar_7.mp3", 3.95},
        QuestionRow{"elevator, French", 4, "fr", {0, 0, 6}, "Aide le robot à aller au niveau 7 !",
                    "fr_help_robot.mp3", "fr_7.mp3", 2.9},
        QuestionRow{"elevator, no row", 4, "xx", {0, 0, 6}, "", "xx_help_robot.mp3", "", 0},
        // Door 7 asked, then 1 and 2, the three pictures and the three slots.
        QuestionRow{"doors, English", 5, "en", {6, 0, 1, 0, 1, 2, 0, 1, 2}, "Knock on door number 7.", "game5.mp3",
                    "7.mp3", 2},
        QuestionRow{"doors, Chinese", 5, "tc", {6, 0, 1, 0, 1, 2, 0, 1, 2}, "", "tc_knock_door.mp3", "tc_7.mp3", 0.6},
        QuestionRow{"doors, French", 5, "fr", {6, 0, 1, 0, 1, 2, 0, 1, 2}, "Frappe à la porte numéro 7.",
                    "fr_knock_door.mp3", "fr_7.mp3", 1.8},
        QuestionRow{"doors, no row", 5, "xx", {6, 0, 1, 0, 1, 2, 0, 1, 2}, "", "xx_knock_door.mp3", "", 0},
        // Place 5, the bottom right; the first picture.
        QuestionRow{"places, English", 27, "en", {5, 0}, "Knock on the bottom right door.", "game27.mp3",
                    "b-right.mp3", 1},
        QuestionRow{"places, Spanish", 27, "sp", {5, 0}, "", "sp_touch.mp3", "sp_knock_bottom_right.mp3", 0.75},
        QuestionRow{"places, French", 27, "fr", {5, 0}, "Frappe à la porte en bas à droite.",
                    "fr_knock_bottom_right.mp3", "", 0},
        QuestionRow{"places, Russian", 27, "ru", {3, 0}, "", "ru_knock_bottom_left.mp3", "", 0},
        // 7 o'clock.
        QuestionRow{"clock, English", 24, "en", {6}, "Can you set the alarm clock for 7 o'clock?", "game24-part1.mp3",
                    "7oclock.mp3", 2.2},
        QuestionRow{"clock, French", 24, "fr", {6}, "Règle le réveil sur sept heures !", "fr_set_alarm.mp3",
                    "fr_7oclock.mp3", 1.7},
        QuestionRow{"clock, Arabic", 24, "ar", {6}, "", "ar_set_alarm.mp3", "ar_7oclock.mp3", 1.52},
        QuestionRow{"clock, no row", 24, "xx", {6}, "", "xx_set_alarm.mp3", "", 0}),
    [](const ::testing::TestParamInfo<QuestionRow>& info) {
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    });

}  // namespace
