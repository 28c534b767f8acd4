#include "sets/party/Talo_Game.h"

#include "sets/party/Talo_MainMenu.h"

const GameOverlayProfile& Talo_Game::profile() {
    static const GameOverlayProfile party{
        "Talo",
        SetId::Party,
        1,  // first game
        18,  // last game
        {GameOverlayMenu{18, "Talo_options_sound", "music.mp3", &Talo_MainMenu::gameRandom, &Talo_MainMenu::gameBack}},
        "bg.png",  // background
        1.4f,  // background scale
        "bg-overlay.png",  // inlay
        2.25f,  // inlay scale
        false,  // the music switch off leaves the music as it is
        false,  // the buttons are silent: the way back plays the menu's sound
        false,  // no step log lines
    };
    return party;
}

Talo_Game* Talo_Game::create() { return engine::makeAutoreleased<Talo_Game>(); }

Talo_Game::Talo_Game() : GameOverlay(profile()) {}
