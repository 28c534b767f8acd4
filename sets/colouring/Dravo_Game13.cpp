/*
 * Stands five copies of one random picture in a cross and takes only the one on a randomly chosen
 * side as right. addItems draws that side into side_, and title and askQuestion look it up in the
 * same table, so text, sound and right answer agree once addItems has run.
 */
#include "sets/colouring/Dravo_Game13.h"

#include <array>

#include "engine/AudioEngine.h"
#include "engine/Random.h"
#include "sets/colouring/Dravo_Games.h"
#include "sets/colouring/Dravo_Utilities.h"

namespace {

constexpr ColouringTapGame::Rules kRules{1, ColouringTapGame::Naming::Silent, ColouringTapGame::Correction::Lagged,
                                         GameFrame::TitleFit::OutsideEnglish};
constexpr float kScale = 0.6f;
constexpr float kWordAfterQuestion = 0.8f;

// The five sides in drawing order: where the animal stands, its word, its text key and the number
// of its question outside English.
struct Side {
    engine::Vec2 at;
    const char* word;
    const char* key;
    int question;
};
// side_ indexes this table, while the question numbers keep an order of their own: the left is
// index 0 but question 3, the middle index 4 and question 5.
const std::array<Side, 5> kSides = {{{{414, 373}, "left", "paint_left", 3},
                                     {{576, 493}, "top", "paint_top", 1},
                                     {{738, 373}, "right", "paint_right", 4},
                                     {{576, 253}, "bottom", "paint_bottom", 2},
                                     {{576, 373}, "middle", "paint_middle", 5}}};

}  // namespace

Dravo_Game13* Dravo_Game13::create() { return engine::makeAutoreleased<Dravo_Game13>(); }

Dravo_Game13::Dravo_Game13() : ColouringTapGame(Dravo_Games::taps(), kRules, "qgame13.mp3") {}

void Dravo_Game13::addItems() {
    // Drawn once, outside the loop, so that all five look alike; the low two bits, 0 to 3, become
    // an1.png to an4.png.
    const std::string frame =
        Dravo_Utilities::append("an", static_cast<int>(engine::Random::arc4random() & 3) + 1, ".png");
    side_ = static_cast<int>(engine::Random::arc4random() % kSides.size());
    for (size_t i = 0; i < kSides.size(); ++i) addItem(frame, kSides[i].at, kScale, static_cast<int>(i) == side_);
}

GameFrame::Title Dravo_Game13::title() const {
    const Side& side = kSides[static_cast<size_t>(side_)];
    return {std::string("Can you paint the ") + side.word + " one?", side.key, ""};
}

void Dravo_Game13::askQuestion() {
    const Side& side = kSides[static_cast<size_t>(side_)];
    // With side_ 1, English takes top.mp3 as its second part, and any other language plays the
    // localized form of qgame13-1.mp3.
    if (english()) {
        askInTwoParts(kWordAfterQuestion, std::string(side.word) + ".mp3");
        return;
    }
    engine::AudioEngine::shared().playEffect(
        Dravo_Utilities::localizedSound(Dravo_Utilities::append("qgame13-", side.question, ".mp3")));
}
