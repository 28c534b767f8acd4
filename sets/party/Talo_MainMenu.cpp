/*
 * Sets up the title menu and the chain that leads from game to game. The step functions are
 * static, so the overlay and the menu can call them through plain pointers without a menu object.
 */
#include "sets/party/Talo_MainMenu.h"

#include "sets/party/Talo_Settings.h"
#include "sets/party/Talo_Stamps.h"

bool Talo_MainMenu::fromMenu = false;

KidsTitleMenuProfile Talo_MainMenu::makeProfile() {
    KidsTitleMenuProfile profile = KidsTitleMenuProfile::overlaySetLayout("logo_talo.png", {147, 97, 244}, 190);
    profile.playStep = &Talo_MainMenu::gameRandom;
    profile.settingsScene = &Talo_Settings::scene;
    // The chain gets the address of this same flag, so menu and chain share one state.
    profile.fromMenu = &fromMenu;
    profile.menu = KidsTitleMenuProfile::menuFor("Talo", "zortalo-intro.mp3", "music.mp3");
    profile.menu.moreGamesSlidesIn = false;
    return profile;
}

// Built on first use and then shared, so each step works on the same chain.
const PlayChain& Talo_MainMenu::playChain() {
    static const PlayChain chain({"nb_wins_tl", &Talo_Settings::switches(), "Talo",
                                  PlayChainProfile::Entrance::SlideThenPage, &Talo_Stamps::scene, &fromMenu, "back.mp3",
                                  &Talo_MainMenu::scene});
    return chain;
}

Talo_MainMenu::Talo_MainMenu() : KidsTitleMenu(makeProfile()) {}

engine::Scene* Talo_MainMenu::scene() { return sceneOf<Talo_MainMenu>(); }

void Talo_MainMenu::gameRandom() { playChain().randomGame(); }

void Talo_MainMenu::gameBack() { playChain().back(); }
