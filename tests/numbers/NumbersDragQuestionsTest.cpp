#include <string>
#include <vector>

#include "engine/Label.h"
#include "sets/numbers/games/Sulo_Game_Add_Sub.h"
#include "sets/numbers/games/Sulo_Game_Add_Sub_2.h"
#include "sets/numbers/games/Sulo_Game_Add_Sub_Mult.h"
#include "sets/numbers/games/Sulo_Game_Add_Sub_Mult_2.h"
#include "sets/numbers/games/Sulo_Game_Arrange_Numbers.h"
#include "sets/numbers/games/Sulo_Game_Arrange_Small_Big.h"
#include "sets/numbers/games/Sulo_Game_Arrange_Small_Big_2.h"
#include "sets/numbers/games/Sulo_Game_Replace_Balloon.h"
#include "sets/numbers/games/Sulo_Game_Sort_Numbers_Dots.h"
#include "sets/numbers/games/Sulo_Game_Sort_Numbers_Num.h"
#include "NumbersGameHarness.h"

namespace {

// The questions of the drag games outside English.
constexpr const char* kDragQuestionsTable = R"({
  "arrange_numbers": {"fr": "Range ces nombres dans l'ordre."},
  "arrange_even_numbers": {"fr": "Range ces nombres pairs."},
  "arrange_odd_numbers": {"fr": "Range ces nombres impairs."},
  "sort_numbers": {"fr": "Trie ces nombres."},
  "replace_missing": {"fr": "Remplace le ballon qui manque."},
  "add_these_numbers": {"fr": "Additionne ces nombres."},
  "substract_these_numbers": {"fr": "Soustrais ces nombres."}
})";

template <class Game>
OverlayGame* make() {
    return Game::create();
}
template <>
OverlayGame* make<Sulo_Game_Replace_Balloon>() {
    return engine::makeAutoreleased<Sulo_Game_Replace_Balloon>();
}

struct Row {
    OverlayGame* (*make)();
    const char* english;
    const char* englishSound;
    const char* french;
    const char* frenchSound;
};

class NumbersDragQuestions : public testing_support::NumbersGameHarness {
protected:
    void SetUp() override {
        NumbersGameHarness::SetUp();
        testing_support::writeFile(assets / "sulo.j", kDragQuestionsTable);
    }
};

TEST_F(NumbersDragQuestions, EachGameShowsItsQuestionAndSaysItHalfASecondLaterInEnglishAndOtherwise) {
    const Row rows[] = {
        {&make<Sulo_Game_Arrange_Numbers>, "Can you arrange these numbers in correct order?", "game2.mp3",
         "Range ces nombres dans l'ordre.", "fr_arrange_correct.mp3"},
        {&make<Sulo_Game_Replace_Balloon>, "Replace the missing balloon.", "game7.mp3",
         "Remplace le ballon qui manque.", "fr_replace_missing.mp3"},
        {&make<Sulo_Game_Sort_Numbers_Num>, "Sort these numbers.", "game10.mp3", "Trie ces nombres.",
         "fr_sort_number.mp3"},
        {&make<Sulo_Game_Sort_Numbers_Dots>, "Sort these numbers.", "game10.mp3", "Trie ces nombres.",
         "fr_sort_number.mp3"},
        {&make<Sulo_Game_Arrange_Small_Big>, "Arrange these even numbers from least to greatest.", "game11.mp3",
         "Range ces nombres pairs.", "fr_arrange_even.mp3"},
        {&make<Sulo_Game_Arrange_Small_Big_2>, "Arrange these odd numbers from least to greatest.", "game12.mp3",
         "Range ces nombres impairs.", "fr_arrange_odd.mp3"},
        {&make<Sulo_Game_Add_Sub>, "Can you add these numbers together?", "game15.mp3", "Additionne ces nombres.",
         "fr_add_numbers.mp3"},
        {&make<Sulo_Game_Add_Sub_Mult>, "Can you add these numbers together?", "game15.mp3",
         "Additionne ces nombres.", "fr_add_numbers.mp3"},
        {&make<Sulo_Game_Add_Sub_2>, "Can you substract these numbers?", "game17.mp3", "Soustrais ces nombres.",
         "fr_substract_numbers.mp3"},
        {&make<Sulo_Game_Add_Sub_Mult_2>, "Can you substract these numbers together?", "game17.mp3",
         "Soustrais ces nombres.", "fr_substract_numbers.mp3"},
    };
    for (const Row& r : rows) {
        for (const bool english : {true, false}) {
            SCOPED_TRACE(std::string(r.english) + (english ? " (en)" : " (fr)"));
            speak(english ? "en" : "fr");
            engine::Random::clearScripts();
            showUnderOverlay(r.make(), Sulo_Game::profile());
            const std::vector<engine::Label*> labels = questionLabels();
            ASSERT_EQ(labels.size(), 1u);
            EXPECT_EQ(labels[0]->getString(), english ? r.english : r.french);
            audio().clearRecord();
            seconds(0.45);
            EXPECT_TRUE(effects().empty());
            seconds(0.1);
            EXPECT_EQ(effects(), std::vector<std::string>{english ? r.englishSound : r.frenchSound});
        }
    }
}

}  // namespace
