/*
 * Lays out six faces in fixed places and marks as right the two that share a randomly drawn mood.
 * The draw in addItems sets mood_, and the title, its text key and the question sound are all
 * derived from that index, so it has to come first.
 */
#include "sets/colouring/Dravo_Game15.h"

#include <array>

#include "engine/AudioEngine.h"
#include "engine/Random.h"
#include "sets/colouring/Dravo_Games.h"
#include "sets/colouring/Dravo_Utilities.h"

namespace {

// The leading 2 equals the number of faces addItems marks as right, two for each mood.
constexpr ColouringTapGame::Rules kRules{2, ColouringTapGame::Naming::Named, ColouringTapGame::Correction::Lagged,
                                         GameFrame::TitleFit::Always};
constexpr int kFaces = 6;
// Face k (1 to 6) at place k − 1; two faces of each mood, the happy ones on the left.
const std::array<engine::Vec2, kFaces> kPlaces = {
    {{316, 266}, {316, 436}, {576, 266}, {576, 436}, {836, 266}, {836, 436}}};
const std::array<const char*, 3> kMoods = {"happy", "sad", "angry"};

// Integer division pairs the faces: 1 and 2 give 0, 3 and 4 give 1, 5 and 6 give 2. The order of
// kMoods must follow the numbering of the face pictures.
int moodOf(int face) { return (face - 1) / 2; }

}  // namespace

Dravo_Game15* Dravo_Game15::create() { return engine::makeAutoreleased<Dravo_Game15>(); }

Dravo_Game15::Dravo_Game15() : ColouringTapGame(Dravo_Games::taps(), kRules, "") {}

void Dravo_Game15::addItems() {
    mood_ = static_cast<int>(engine::Random::arc4random() % kMoods.size());
    for (int face = 1; face <= kFaces; ++face) {
        const std::string mood = kMoods[static_cast<size_t>(moodOf(face))];
        addItem(Dravo_Utilities::append("face", face, ".png"), kPlaces[static_cast<size_t>(face - 1)], 1,
                moodOf(face) == mood_, Dravo_Utilities::localizedSound(mood + ".mp3"));
    }
}

GameFrame::Title Dravo_Game15::title() const {
    // The mood's word builds both texts: mood_ 1 gives "Paint all the sad faces." and the key
    // paint_sad. Changing a word in kMoods therefore also changes a text key and a sound name.
    const std::string mood = kMoods[static_cast<size_t>(mood_)];
    return {"Paint all the " + mood + " faces.", "paint_" + mood, ""};
}

void Dravo_Game15::askQuestion() {
    engine::AudioEngine::shared().playEffect(
        Dravo_Utilities::localizedSound(Dravo_Utilities::append("qgame15-", mood_ + 1, ".mp3")));
}
