/*
 * Describes the set's title menu as one profile and hands it to KidsTitleMenu, which builds the
 * screen. The profile names the artwork, sizes and colours, and holds the functions that open the
 * play and settings scenes.
 */
#include "sets/colouring/Dravo_MainMenu.h"

#include "sets/colouring/Dravo_GameLayer.h"
#include "sets/colouring/Dravo_Settings.h"

// Runs while the base's argument is being prepared, before the menu object is constructed, so it
// must not use any of its members.
KidsTitleMenuProfile Dravo_MainMenu::makeProfile() {
    KidsTitleMenuProfile profile;
    profile.spriteSheets = {"Dravo_Graphics.plist", "Dravo_Settings.plist", "Dravo_stamps.plist", "boygirl.plist"};
    profile.registersWings = false;
    profile.background = "background.png";
    profile.coverUnits = engine::Size(1136, 758);
    profile.children = "intro_kids.png";
    profile.childrenLift = 20;
    profile.childrenMarginLift = 1.1f;
    profile.logo = "game_logo.png";
    profile.logoOnBackground = engine::Vec2(350, 185);
    profile.panelColour = engine::Color3B(147, 97, 244);
    profile.panelPoints = 0;
    profile.panelUnits = 180;
    profile.gamesTable = SetId::Colouring;
    profile.playScene = &Dravo_GameLayer::scene;
    profile.settingsScene = &Dravo_Settings::scene;
    // Replaces the whole menu part, so the two adjustments below have to come after it or they
    // would be overwritten.
    profile.menu = KidsTitleMenuProfile::menuFor("Dravo", "intro-zordravo.mp3", "zordravo.mp3");
    profile.menu.music.jingleWhileBuilt = true;
    profile.menu.languageWritesGateCode = true;
    return profile;
}

Dravo_MainMenu::Dravo_MainMenu() : KidsTitleMenu(makeProfile()) {}

engine::Scene* Dravo_MainMenu::scene() { return sceneOf<Dravo_MainMenu>(); }
