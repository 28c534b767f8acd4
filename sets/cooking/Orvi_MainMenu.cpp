/*
 * Describes the cooking title menu as one profile of pictures, colours and scenes, and leaves
 * building and running it to the shared menu.
 */
#include "sets/cooking/Orvi_MainMenu.h"

#include "sets/cooking/Orvi_GameLayer.h"
#include "sets/cooking/Orvi_Settings.h"

KidsTitleMenuProfile Orvi_MainMenu::makeProfile() {
    KidsTitleMenuProfile profile;
    profile.spriteSheets = {"Orvi_Graphics.plist", "Orvi_Settings.plist", "boygirl.plist"};
    profile.background = "background.png";
    profile.children = "intro_kids.png";
    profile.childrenLift = 20;
    profile.logo = "game_logo.png";
    profile.logoLeft = 35;
    profile.panelColour = engine::Color3B(255, 255, 0);
    // Scenes are passed as functions, so neither is built while the profile is filled.
    profile.playScene = &Orvi_GameLayer::scene;
    profile.settingsScene = &Orvi_Settings::scene;
    profile.menu = KidsTitleMenuProfile::menuFor("Orvi", "intro-zororvi.mp3", "zororvi.mp3");
    // Must follow menuFor(), whose result replaces the whole menu and would overwrite this colour.
    profile.menu.moreGamesColour = engine::Color3B(204, 0, 153);
    return profile;
}

Orvi_MainMenu::Orvi_MainMenu() : KidsTitleMenu(makeProfile()) {}

engine::Scene* Orvi_MainMenu::scene() { return sceneOf<Orvi_MainMenu>(); }
