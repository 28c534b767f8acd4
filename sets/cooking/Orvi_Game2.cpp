/*
 * Sets up the shared card game as a memory game of fruits: kGame holds its settings, and fruits
 * supplies the pictures and the sound for a card's value.
 */
#include "sets/cooking/Orvi_Game2.h"

#include "sets/cooking/Orvi_Utilities.h"
#include "shell/FlipCard.h"

namespace {

// The fruits' spoken names outside English, 1 to 8.
const char* const kFruitSounds[] = {"p-bananas.mp3", "p-apricots.mp3", "p-strawberries.mp3", "s-pear.mp3",
                                    "p-grapes.mp3",  "watermelon.mp3", "p-kiwis.mp3",        "oranges.mp3"};

// Values run from 1 to 8, the range given in kGame, and must stay within kFruitSounds. Value 3
// shows "match3.png" and says "match3.mp3" in English, or the localized "p-strawberries.mp3"
// elsewhere.
PairCardLook fruits(int value, bool) {
    const std::string sound = GameFrame::english() ? Orvi_Utilities::append("match", value, ".mp3")
                                                   : Orvi_Utilities::localizedSound(kFruitSounds[value - 1]);
    return {FlipCard::kBackFrame, FlipCard::kBackFrame, Orvi_Utilities::append("match", value, ".png"), sound};
}

const Orvi_CardTable kGame{
    {{"Find matching fruits.", "find_matching_cards", ""}, "qgame2.mp3", false, 1, 8, &fruits, "cardFlip.mp3", true, 0,
     true},
    {6, 0.9f, {364, 450}, 140, 140},
    "find_matching_cards.mp3",
};

}  // namespace

Orvi_Game2* Orvi_Game2::create() { return engine::makeAutoreleased<Orvi_Game2>(); }

Orvi_Game2::Orvi_Game2() : Orvi_CardGame(kGame) {}
