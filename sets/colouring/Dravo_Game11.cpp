/*
 * Sets up a number sequence for Dravo_SequenceGame to read aloud and judge. addItems() works
 * backwards: it draws the three answers first, picks one as the next number and derives the
 * board's numbers from it, so the right answer is always on offer.
 */
#include "sets/colouring/Dravo_Game11.h"

#include <array>
#include <vector>

#include "engine/Label.h"
#include "engine/Random.h"
#include "sets/colouring/Dravo_Utilities.h"
#include "shell/DrawAgain.h"
#include "shell/SpokenNames.h"

namespace {

// With three numbers shown before it, an answer of 3 gives 0, 1, 2 on the board; a lower bound
// would bring negative numbers.
constexpr int kLowest = 3;
constexpr int kHighest = 8;
constexpr int kShown = 3;
const std::array<engine::Vec2, kShown> kElementPlaces = {{{396, 480}, {516, 480}, {636, 480}}};
constexpr int kElementZ = 1;
constexpr float kBoardTextSize = 66;
// One more step of 120 after the last number, so the mark stands where the answer belongs.
const engine::Vec2 kQuestionMarkAt{756, 480};

const Dravo_SequenceGame::Sequence& counting() {
    static const Dravo_SequenceGame::Sequence sequence{
        [](int n) { return Dravo_Utilities::append("", n, ".png"); },
        &SpokenNames::number,
        "Paint the number that comes next.",
        "paint_number_next",
        GameFrame::TitleFit::Always,
        1,
        1.14f,
    };
    return sequence;
}

int drawNumber() { return static_cast<int>(engine::Random::arc4random() % (kHighest - kLowest + 1)) + kLowest; }

}  // namespace

Dravo_Game11* Dravo_Game11::create() { return engine::makeAutoreleased<Dravo_Game11>(); }

Dravo_Game11::Dravo_Game11() : Dravo_SequenceGame(counting(), "qgame11.mp3") {}

void Dravo_Game11::addItems() {
    const std::vector<int> numbers =
        DrawAgain::distinct(kAnswers, &drawNumber, kLowest, kHighest, "Dravo_Game11 numbers");
    addBoard();
    const size_t right = engine::Random::arc4random() % numbers.size();
    const int next = numbers[right];
    for (int k = 0; k < kShown; ++k) {
        // Counts up to just before the answer: for 7 it gives 4, 5 and 6.
        const int shown = next - kShown + k;
        // Each number is read kReadEvery later than the one before, so the reading runs from left
        // to right.
        addElement(boardLabel(Dravo_Utilities::toString(shown), kBoardTextSize), shown,
                   kElementPlaces[static_cast<size_t>(k)], kElementZ, kFirstRead + kReadEvery * static_cast<float>(k));
    }
    addQuestionMark(kQuestionMarkAt, kBoardTextSize, 1, 0);
    // right is an index into numbers, so the list must keep its order until here.
    addAnswers(numbers, right);
}
