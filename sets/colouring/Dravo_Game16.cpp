/*
 * Puts four objects in fixed places and asks for the one that fits a randomly drawn use. The index
 * use_ ties everything together: it selects the right object, the title and the question's number.
 * addItems draws it before asking and before adding the items, since both steps read it.
 */
#include "sets/colouring/Dravo_Game16.h"

#include <array>

#include "engine/AudioEngine.h"
#include "engine/Random.h"
#include "sets/colouring/Dravo_Games.h"
#include "sets/colouring/Dravo_Utilities.h"

namespace {

constexpr ColouringTapGame::Rules kRules{1, ColouringTapGame::Naming::Named, ColouringTapGame::Correction::Lagged,
                                         GameFrame::TitleFit::Always};
constexpr float kScale = 0.8f;

// Object u is the one for use u.
struct Use {
    const char* picture;
    const char* name;
    engine::Vec2 at;
    const char* englishTitle;
    const char* key;
};
// The position in this table, not the number in the picture's name, identifies a use: the scissors
// are index 1 but obj4.png. Reordering the rows would part them from their recorded questions,
// which are numbered by index plus one.
const std::array<Use, 4> kUses = {{
    {"obj1.png", "umbrella.mp3", {326, 424}, "Paint the object you need if it's raining.", "paint_raining"},
    {"obj4.png", "scissors.mp3", {486, 280}, "Paint the object you can cut paper with.", "paint_cut"},
    {"obj2.png", "airplane.mp3", {646, 424}, "Paint the object you can fly on.", "paint_fly"},
    {"obj5.png", "socks2.mp3", {806, 280}, "Paint the object you can wear on your feet.", "paint_wear"},
}};

}  // namespace

Dravo_Game16* Dravo_Game16::create() { return engine::makeAutoreleased<Dravo_Game16>(); }

Dravo_Game16::Dravo_Game16() : ColouringTapGame(Dravo_Games::taps(), kRules, "") {}

void Dravo_Game16::addItems() {
    // The mask yields 0 to 3 and fits only because kUses has four rows.
    use_ = static_cast<int>(engine::Random::arc4random() & 3);
    // Must follow the draw, because askQuestion picks its sound from use_.
    askBeforeItems();
    for (size_t i = 0; i < kUses.size(); ++i)
        addItem(kUses[i].picture, kUses[i].at, kScale, static_cast<int>(i) == use_,
                Dravo_Utilities::localizedSound(kUses[i].name));
}

GameFrame::Title Dravo_Game16::title() const {
    const Use& use = kUses[static_cast<size_t>(use_)];
    return {use.englishTitle, use.key, ""};
}

void Dravo_Game16::askQuestion() {
    // The two names differ by a hyphen: use_ 2 gives qgame163.mp3 in English, and the localized
    // form of qgame16-3.mp3 elsewhere.
    const std::string question =
        english() ? Dravo_Utilities::append("qgame16", use_ + 1, ".mp3")
                  : Dravo_Utilities::localizedSound(Dravo_Utilities::append("qgame16-", use_ + 1, ".mp3"));
    engine::AudioEngine::shared().playEffect(question);
}
