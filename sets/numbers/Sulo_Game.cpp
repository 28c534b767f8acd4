#include "sets/numbers/Sulo_Game.h"

#include "sets/numbers/Sulo_MainMenu1.h"
#include "sets/numbers/Sulo_MainMenu2.h"

const GameOverlayProfile& Sulo_Game::profile() {
    static const GameOverlayProfile numbers{
        "Sulo",
        SetId::Numbers,
        1,  // first game
        34,  // last game
        // Games 1 to 18 belong to the first title menu, the rest to the second.
        {GameOverlayMenu{18, "Sulo1_options_sound", "ZorSulo1-Music.mp3", &Sulo_MainMenu1::gameRandom,
                     &Sulo_MainMenu1::gameBack},
         GameOverlayMenu{34, "Sulo2_options_sound", "ZorSulo2-Music.mp3", &Sulo_MainMenu2::gameRandom,
                     &Sulo_MainMenu2::gameBack}},
        "bg-overlay.png",  // background
        1.4f,  // background scale
        nullptr,  // no inlay
        0,
        true,  // the music switch off stops the music
        true,  // the speaker and back buttons click
        true,  // logs "FINAL", "RESET", "GOING BACK : %i"
    };
    return numbers;
}

Sulo_Game* Sulo_Game::create() { return engine::makeAutoreleased<Sulo_Game>(); }

Sulo_Game::Sulo_Game() : GameOverlay(profile()) {}
