/*
 * Fills in the settings these title menus share. menuFor derives its names from one word and
 * passes them to menuWith, which stores them; overlaySetLayout starts from the defaults and sets
 * only sheets and looks.
 */
#include "shell/KidsTitleMenuProfile.h"

#include "shell/LinkAddresses.h"

TitleMenuSettings KidsTitleMenuProfile::menuFor(const std::string& setWord, const std::string& jingle,
                                                const std::string& music) {
    // The word "party" gives the switch key "party_options_sound" and the product "Zorparty".
    return menuWith(setWord + "_options_sound", jingle, music, setWord, "Zor" + setWord);
}

TitleMenuSettings KidsTitleMenuProfile::menuWith(const std::string& musicSwitch, const std::string& jingle,
                                                 const std::string& music, const std::string& storeWord,
                                                 const std::string& product) {
    TitleMenuSettings settings;
    settings.music.switchKey = musicSwitch;
    settings.music.jingle = jingle;
    settings.music.music = music;
    const std::string storePage = LinkAddresses::kStorePagePrefix + storeWord;
    settings.gate.storePage = storePage;
    settings.gate.product = product;
    settings.review.yesPage = storePage;
    return settings;
}

KidsTitleMenuProfile KidsTitleMenuProfile::overlaySetLayout(const std::string& logo, const engine::Color3B& panel,
                                                            float panelUnits) {
    // The scenes, the play step and the menu settings stay at their defaults; settingsScene, and
    // either playScene or playStep, must be filled in before a menu's buttons use the profile.
    KidsTitleMenuProfile profile;
    profile.spriteSheets = {"boygirl.plist"};
    profile.background = "bg.png";
    profile.children = "intro_kids.png";
    profile.childrenLift = 20;
    profile.logo = logo;
    profile.logoLeft = 35;
    profile.panelColour = panel;
    profile.panelUnits = panelUnits;
    return profile;
}
