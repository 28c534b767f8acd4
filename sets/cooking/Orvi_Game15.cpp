/*
 * Asks for one of four fruits on sorting row 15. containerAdded draws fruit_, and the title, the
 * question's sounds and asked() all read it, so the draw has to come before them.
 */
#include "sets/cooking/Orvi_Game15.h"

#include "engine/AudioEngine.h"
#include "sets/cooking/Orvi_Games.h"
#include "sets/cooking/Orvi_SortingGames.h"
#include "sets/cooking/Orvi_Utilities.h"

namespace {

const char* const kFruitWords[] = {"kiwis", "limes", "oranges", "strawberries"};
constexpr float kFruitAfter = 2.4f;

// Fruits count from 1 and the array from 0: fruit 3 gives "oranges". Only 1 to 4 may be passed.
const char* wordOf(int fruit) { return kFruitWords[fruit - 1]; }

}  // namespace

Orvi_Game15::Orvi_Game15() : Orvi_SortingGame(Orvi_SortingGames::row(15)) {}

std::string Orvi_Game15::containerFrame() { return Orvi_Utilities::append("bpop", Orvi_Games::draw(2) == 1 ? 2 : 1, ".png"); }

void Orvi_Game15::containerAdded(engine::Sprite*) {
    fruit_ = Orvi_Games::draw(4) + 1;
    // Outside English one recording holds the whole question; in English the fruit is named by the
    // second of three parts.
    if (!english()) setQuestion(Orvi_Utilities::append("qgame15-", fruit_, ".mp3"));
}

GameFrame::Title Orvi_Game15::title() {
    return {std::string("Can you add the sliced ") + wordOf(fruit_) + " to this fruit pop?",
            std::string("can_you_add_") + wordOf(fruit_), ""};
}

void Orvi_Game15::askQuestion() {
    if (!english()) {
        Orvi_SortingGame::askQuestion();
        return;
    }
    askInTwoParts(kFruitAfter, Orvi_Utilities::append("qgame15-2-", fruit_, ".mp3"));
    // Drops a last part still waiting from an earlier asking. Asked at 0 s and again at 2 s, it is
    // heard at 5.8 s, not at 3.8 s over the new question.
    unschedule(&Orvi_Game15::playSound);
    scheduleOnce(&Orvi_Game15::playSound, kLastPartAfter);
}

void Orvi_Game15::playSound(float) { engine::AudioEngine::shared().playEffect("qgame15-3.mp3"); }
