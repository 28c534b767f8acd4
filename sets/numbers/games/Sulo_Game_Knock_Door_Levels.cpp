/*
 * Sets up six doors of one random picture and asks for one of them by its place. The index asked_
 * ties everything together: it marks the right door in the constructor, and through place() it
 * picks the question's text and recordings. Places and doors are numbered alike, so the order of
 * the table and the layout loop must agree. startGameSound chooses between a two-part and a
 * one-part question by language, and the two finish methods speak the second part.
 */
#include "sets/numbers/games/Sulo_Game_Knock_Door_Levels.h"

#include <string>

#include "engine/AudioEngine.h"
#include "engine/Random.h"
#include "sets/numbers/Sulo_Game.h"
#include "sets/numbers/Sulo_Utilities.h"

namespace {

constexpr const char* kSpanish = "sp";

void play(const std::string& sound) { engine::AudioEngine::shared().playEffect(sound); }

}  // namespace

const Sulo_Game_Knock_Door_Levels::Place& Sulo_Game_Knock_Door_Levels::place(int index) {
    // The bottom right text is filed under "knock_bottle_right" in the text tables.
    static const Place places[kPlaces] = {
        {"Knock on the top left door.", "knock_top_left", "t-left.mp3", "knock_top_left.mp3"},
        {"Knock on the top middle door.", "knock_top_middle", "t-middle.mp3", "knock_top_middle.mp3"},
        {"Knock on the top right door.", "knock_top_right", "t-right.mp3", "knock_top_right.mp3"},
        {"Knock on the bottom left door.", "knock_bottom_left", "b-left.mp3", "knock_bottom_left.mp3"},
        {"Knock on the bottom middle door.", "knock_bottom_middle", "b-middle.mp3", "knock_bottom_middle.mp3"},
        {"Knock on the bottom right door.", "knock_bottle_right", "b-right.mp3", "knock_bottom_right.mp3"},
    };
    // An index outside 0 to 5 falls back to the top left place instead of reading past the table.
    return places[index >= 0 && index < kPlaces ? index : 0];
}

engine::Scene* Sulo_Game_Knock_Door_Levels::scene() { return sceneOf<Sulo_Game_Knock_Door_Levels, Sulo_Game>(); }

Sulo_Game_Knock_Door_Levels* Sulo_Game_Knock_Door_Levels::create() {
    return engine::makeAutoreleased<Sulo_Game_Knock_Door_Levels>();
}

Sulo_Game_Knock_Door_Levels::Sulo_Game_Knock_Door_Levels() : DoorGame(kGameId, {kOpenAfter, false}) {
    using engine::Random;
    const engine::Size& size = visibleSize();
    asked_ = static_cast<int>(Random::arc4random() % kPlaces);
    // The mask keeps the two lowest bits, 0 to 3, which gives pictures 1 to 4. It does not read
    // kPictures, so the two have to be changed together.
    picture_ = static_cast<int>(Random::arc4random() & 3) + 1;
    const float rows[] = {size.height / 2 + kTopRowAbove, size.height / 2 - kBottomRowBelow};
    for (int i = 0; i < kPlaces; ++i) {
        // i % 3 - 1 is the column as -1, 0 or 1 and i / 3 the row. Door 5 gets column 1 and row 1:
        // 250 right of the middle and 125 below it.
        const float x = size.width / 2 + kColumnStep * static_cast<float>(i % 3 - 1);
        addDoor(picture_, i, engine::Vec2(x, rows[i / 3]), i == asked_);
    }
}

void Sulo_Game_Knock_Door_Levels::onEnter() {
    DoorGame::onEnter();
    if (GameOverlay* overlay = getOverlay()) overlay->setGameQuestion(place(asked_).english, place(asked_).key);
}

// English and Spanish play a common prompt and then the place after a delay. The other languages
// play a single recording with no follow-up, the same otherSound that Spanish uses as its second
// part.
void Sulo_Game_Knock_Door_Levels::startGameSound(float) {
    if (Sulo_Utilities::isEng())
        question().ask("game27.mp3", {{kEnglishPlaceDelay, [this] { finishGameSound(0); }}});
    else if (Sulo_Utilities::languageString() == kSpanish)
        question().ask(Sulo_Utilities::localizedSound("touch.mp3"),
                       {{kSpanishPlaceDelay, [this] { finishGameSoundSpanish(0); }}});
    else
        question().ask(Sulo_Utilities::localizedSound(place(asked_).otherSound), {});
}

void Sulo_Game_Knock_Door_Levels::finishGameSound(float) { play(place(asked_).englishSound); }

void Sulo_Game_Knock_Door_Levels::finishGameSoundSpanish(float) {
    play(Sulo_Utilities::localizedSound(place(asked_).otherSound));
}
