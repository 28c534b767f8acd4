/*
 * Shows six copy-the-pattern and what-comes-next games in turn and checks that each displays its
 * question and speaks it half a second later. A row sets the language, clears the sound record,
 * shows the game by its number, then reads the label and counts the sound on both sides of the
 * half second. French texts come from a small table written before each test, while the English
 * ones are expected although the table has none.
 */
#include <string>
#include <vector>

#include "engine/Label.h"
#include "sets/numbers/games/Sulo_Game_Make_Pattern.h"
#include "sets/numbers/games/Sulo_Game_Make_Pattern_Fruit.h"
#include "sets/numbers/games/Sulo_Game_Make_Pattern_Shapes.h"
#include "sets/numbers/games/Sulo_Game_Make_Puzzle.h"
#include "sets/numbers/games/Sulo_Game_What_Comes_Next.h"
#include "sets/numbers/games/Sulo_Game_What_Comes_Next_2.h"
#include "NumbersGameHarness.h"

namespace {

constexpr const char* kTable = R"({
  "make_caterpillar": {"fr": "Peux-tu faire cette chenille ?"},
  "make_pattern": {"fr": "Peux-tu faire ce motif ?"},
  "what_comes_next": {"fr": "Sais-tu ce qui vient ensuite ?"}
})";

// Writes the translation table into the assets folder during set-up, so it is in place before a
// game asks for its text.
class CopyAndNextQuestions : public testing_support::NumbersGameHarness {
protected:
    void SetUp() override {
        NumbersGameHarness::SetUp();
        testing_support::writeFile(assets / "sulo.j", kTable);
    }
    // Turns a row's number into a game type through each class's own id. An id not listed falls to
    // the shapes game, so a mistyped row would test that one.
    void showGame(int game) {
        switch (game) {
            case Sulo_Game_Make_Puzzle::kGameId: play<Sulo_Game_Make_Puzzle>({}); break;
            case Sulo_Game_Make_Pattern_Fruit::kGameId: play<Sulo_Game_Make_Pattern_Fruit>({}); break;
            case Sulo_Game_What_Comes_Next::kGameId: play<Sulo_Game_What_Comes_Next>({}); break;
            case Sulo_Game_What_Comes_Next_2::kGameId: play<Sulo_Game_What_Comes_Next_2>({}); break;
            case Sulo_Game_Make_Pattern::kGameId: play<Sulo_Game_Make_Pattern>({}); break;
            default: play<Sulo_Game_Make_Pattern_Shapes>({}); break;
        }
    }
};

// One expectation: game number, language, the exact label text and the sound file to be spoken.
struct Row {
    int game;
    const char* language;
    const char* text;
    const char* sound;
};

TEST_F(CopyAndNextQuestions, EachGameShowsAndAsksItsQuestionHalfASecondAfterItIsShown) {
    // Sound names do not follow the game number or the table key: games 30 and 34 both use
    // game33.mp3, and make_pattern is spoken by fr_make_this_pattern.mp3.
    const Row rows[] = {
        {29, "en", "Can you make this caterpillar?", "game29.mp3"},
        {29, "fr", "Peux-tu faire cette chenille ?", "fr_make_caterpillar.mp3"},
        {30, "en", "Can you make this pattern?", "game33.mp3"},
        {30, "fr", "Peux-tu faire ce motif ?", "fr_make_this_pattern.mp3"},
        {33, "fr", "Peux-tu faire ce motif ?", "fr_make_this_pattern.mp3"},
        {34, "en", "Can you make this pattern?", "game33.mp3"},
        {31, "en", "Do you know what comes next?", "game31.mp3"},
        {31, "fr", "Sais-tu ce qui vient ensuite ?", "fr_what_comes_next.mp3"},
        {32, "fr", "Sais-tu ce qui vient ensuite ?", "fr_what_comes_next.mp3"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.game) + " " + r.language);
        speak(r.language);
        // Rows share one fixture, so the sounds of the previous game must go before this one is
        // counted.
        audio().clearRecord();
        showGame(r.game);
        const std::vector<engine::Label*> labels = questionLabels();
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0]->getString(), r.text);
        // Nothing at 0.45 s and exactly one at 0.55 s pins the start to half a second and rules
        // out a repeat.
        seconds(0.45);
        EXPECT_EQ(countOf(r.sound), 0u);
        seconds(0.1);
        EXPECT_EQ(countOf(r.sound), 1u);
    }
}

}  // namespace
