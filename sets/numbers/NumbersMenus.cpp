/*
 * Two rows hold what the title menus differ in, and both public functions read them through rowOf.
 * titleMenu builds a new profile at each call, starting from the shared layout and filling in the
 * row's steps and sounds. playChain instead keeps two lasting chains and returns a reference to
 * one. The chains share the counter, the set word and the stamps scene, and take their switches,
 * entrance, flag and menu from the rows.
 */
#include "sets/numbers/NumbersMenus.h"

#include "sets/numbers/Sulo_MainMenu1.h"
#include "sets/numbers/Sulo_MainMenu2.h"
#include "sets/numbers/Sulo_Settings1.h"
#include "sets/numbers/Sulo_Settings2.h"
#include "sets/numbers/Sulo_Stamps2.h"

namespace {

using Entrance = PlayChainProfile::Entrance;

struct Row {
    const char* logo;
    engine::Color3B panel;
    const char* jingle;
    const char* music;
    const char* musicSwitch;
    // The store page's word, behind the review button and after the review's yes.
    const char* storeWord;
    const char* product;
    KidsTitleMenuProfile::Step play;
    KidsTitleMenuProfile::SceneFactory settings;
    // Points at the menu class's own static flag, so the title menu and the play chain of a row
    // work on the same variable.
    bool* fromMenu;
    // Returns a reference whose address goes into the play chain, so the switches must live as
    // long as the chain does.
    const GameSwitches& (*switches)();
    Entrance entrance;
    PlayChainProfile::SceneFactory menu;
};

// The panel's left edge stands 180 design units right of Play's middle in both.
constexpr float kPanelUnits = 180;
constexpr char kCounter[] = "nb_wins_sulo_1";
// The word both menus' game scenes are registered under, by their game numbers.
constexpr char kSetWord[] = "Sulo";

const Row& rowOf(NumbersMenus::Menu menu) {
    static const Row rows[] = {
        {"Logo-ZorSulo1.png", {152, 222, 45}, "ZorSulo1-intro.mp3", "ZorSulo1-Music.mp3", "Sulo1_options_sound",
         "Sulo", "ZorSulo 1", &Sulo_MainMenu1::gameRandom, &Sulo_Settings1::scene, &Sulo_MainMenu1::fromMenu,
         &Sulo_Settings1::switches, Entrance::SlideThenPage, &Sulo_MainMenu1::scene},
        {"Logo-ZorSulo2.png", {60, 196, 244}, "ZorSulo2-intro.mp3", "ZorSulo2-Music.mp3", "Sulo2_options_sound",
         "Sulo2", "ZorSulo 2", &Sulo_MainMenu2::gameRandom, &Sulo_Settings2::scene, &Sulo_MainMenu2::fromMenu,
         &Sulo_Settings2::switches, Entrance::PageThenPlain, &Sulo_MainMenu2::scene},
    };
    // The enum value is the index, so the rows must stand in the order of Menu.
    return rows[menu];
}

}  // namespace

KidsTitleMenuProfile NumbersMenus::titleMenu(Menu menu) {
    const Row& row = rowOf(menu);
    KidsTitleMenuProfile profile = KidsTitleMenuProfile::overlaySetLayout(row.logo, row.panel, kPanelUnits);
    profile.playStep = row.play;
    profile.settingsScene = row.settings;
    profile.fromMenu = row.fromMenu;
    profile.menu = KidsTitleMenuProfile::menuWith(row.musicSwitch, row.jingle, row.music, row.storeWord, row.product);
    // Set after menuWith, whose result replaces the whole menu part and would overwrite it.
    profile.menu.review.tossesCoin = true;
    return profile;
}

const PlayChain& NumbersMenus::playChain(Menu menu) {
    // Both chains are built together at the first call, whichever menu is asked for.
    static const PlayChain chains[] = {
        PlayChain({kCounter, &rowOf(First).switches(), kSetWord, rowOf(First).entrance, &Sulo_Stamps2::scene,
                   rowOf(First).fromMenu, nullptr, rowOf(First).menu}),
        PlayChain({kCounter, &rowOf(Second).switches(), kSetWord, rowOf(Second).entrance, &Sulo_Stamps2::scene,
                   rowOf(Second).fromMenu, nullptr, rowOf(Second).menu}),
    };
    return chains[menu];
}
