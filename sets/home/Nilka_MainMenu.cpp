/*
 * Fills the shared title menu's profile with the home set's sheets, pictures, sounds and panel
 * colour, and hands it to the base class on construction. The base gets everything specific to
 * this set through that one value.
 */
#include "sets/home/Nilka_MainMenu.h"

#include "sets/home/Nilka_GameLayer.h"
#include "sets/home/Nilka_Settings.h"

KidsTitleMenuProfile Nilka_MainMenu::makeProfile() {
    KidsTitleMenuProfile profile;
    profile.spriteSheets = {"Nilka_Graphics.plist", "Nilka_Settings.plist", "boygirl.plist"};
    profile.background = "bg.png";
    profile.children = "intro_kids_3.png";
    profile.childrenZ = 255;
    profile.logo = "game_logo.png";
    profile.logoLeft = 450;
    profile.panelColour = engine::Color3B(152, 222, 45);
    // These are functions to call, so no play or settings scene is made while the profile is
    // filled.
    profile.playScene = &Nilka_GameLayer::scene;
    profile.settingsScene = &Nilka_Settings::scene;
    profile.menu = KidsTitleMenuProfile::menuFor("Nilka", "intro-zornilka.mp3", "zornilka.mp3");
    return profile;
}

// makeProfile is static, so it can run here before the base class is constructed.
Nilka_MainMenu::Nilka_MainMenu() : KidsTitleMenu(makeProfile()) {}

engine::Scene* Nilka_MainMenu::scene() { return sceneOf<Nilka_MainMenu>(); }
