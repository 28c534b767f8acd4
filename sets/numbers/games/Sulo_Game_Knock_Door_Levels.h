#pragma once
#include "sets/numbers/DoorGame.h"

namespace engine {
class Scene;
}

// Numbers game 27: six doors of one picture stand in two rows of three, and the child knocks on
// the one asked by its place (top left ... bottom right). The knocks say nothing but the knock;
// the right door opens half a second later.
class Sulo_Game_Knock_Door_Levels : public DoorGame {
public:
    static constexpr int kGameId = 27;
    static constexpr int kPlaces = 6;
    static constexpr int kPictures = 4;
    static constexpr float kColumnStep = 250;
    static constexpr float kTopRowAbove = 100;
    static constexpr float kBottomRowBelow = 125;
    static constexpr float kOpenAfter = 0.5f;
    static constexpr float kEnglishPlaceDelay = 1;
    static constexpr float kSpanishPlaceDelay = 0.75f;

    // What asks for a place: its English text, the text-table key of the other languages, the
    // English recording of the place and the other languages' recording of the whole question.
    struct Place {
        const char* english;
        const char* key;
        const char* englishSound;
        const char* otherSound;
    };
    // Places 0 to 2 the top row left to right, 3 to 5 the bottom row.
    static const Place& place(int index);

    static engine::Scene* scene();
    static Sulo_Game_Knock_Door_Levels* create();

    void onEnter() override;
    void startGameSound(float dt) override;
    // The English place, after the English prompt.
    void finishGameSound(float dt);
    // The Spanish place, after the Spanish prompt.
    void finishGameSoundSpanish(float dt);

    int getAsked() const { return asked_; }
    int getPicture() const { return picture_; }

    Sulo_Game_Knock_Door_Levels();

private:
    int asked_ = 0;
    int picture_ = 1;
};
