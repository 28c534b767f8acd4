#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/TextureCache.h"
#include "kids/SettingsScreenHarness.h"
#include "sets/numbers/Sulo_Settings1.h"
#include "sets/numbers/Sulo_Settings2.h"
#include "sets/numbers/Sulo_Utilities.h"
#include "sets/party/Talo_Settings.h"
#include "sets/party/Talo_Utilities.h"
#include "shell/SetRegistry.h"

namespace testing_support {

// What tells the three screens apart where a test looks.
struct PartyStyleScreen {
    // Compared as text by screenNamed.
    const char* name;
    // What the set's title menu stores under "active_game": the pictures' prefix.
    const char* setWord;
    const char* titleMenu;
    // The screen's games by number, both ends included: 1 to 18, or 19 to 34 for numbers 2.
    int first;
    int last;
    const char* musicSwitch;
    const char* music;
    engine::Scene* (*scene)();
};

// Built on the first call and kept for the whole run, so a reference to a row stays good between
// tests.
inline const std::vector<PartyStyleScreen>& partyStyleScreens() {
    static const std::vector<PartyStyleScreen> screens = {
        {"party", "Talo", "Talo", 1, 18, "Talo_options_sound", "music.mp3", &Talo_Settings::scene},
        {"numbers 1", "Sulo", "Sulo", 1, 18, "Sulo1_options_sound", "ZorSulo1-Music.mp3", &Sulo_Settings1::scene},
        {"numbers 2", "Sulo", "Sulo2", 19, 34, "Sulo2_options_sound", "ZorSulo2-Music.mp3", &Sulo_Settings2::scene},
    };
    return screens;
}

// The radio frames' sheet: two frames side by side on one picture.
constexpr const char* kRadioSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>radio.png</key><dict><key>frame</key><string>{{0,0},{60,60}}</string>
      <key>offset</key><string>{0,0}</string><key>rotated</key><false/>
      <key>sourceSize</key><string>{60,60}</string></dict>
    <key>radio_1.png</key><dict><key>frame</key><string>{{60,0},{60,60}}</string>
      <key>offset</key><string>{0,0}</string><key>rotated</key><false/>
      <key>sourceSize</key><string>{60,60}</string></dict>
  </dict>
  <key>metadata</key><dict><key>format</key><integer>2</integer>
    <key>textureFileName</key><string>Nilka_Settings.png</string></dict>
</dict></plist>)";

// The party and numbers settings with their pictures, radio sheet and tables, the title menus
// as named stand-ins and every game switched off.
class PartyStyleSettingsHarness : public SettingsScreenHarness {
protected:
    static constexpr engine::Size kTileSize{120, 100};
    // Odd halves, so the grid's corner is cut to whole units.
    static constexpr engine::Size kBackgroundSize{1301, 781};
    static constexpr engine::Size kBoySize{200, 300};

    void SetUp() override {
        SettingsScreenHarness::SetUp();
        for (const char* table : {"zortalo.j", "sulo.j"}) writeFile(assets / table, kSettingsWordsTable);
        writeFile(assets / "Nilka_Settings.plist", kRadioSheet);
        engine::TextureCache& textures = engine::TextureCache::shared();
        textures.addVirtual("Nilka_Settings.png", {120, 60});
        for (const char* word : {"Talo", "Sulo"}) {
            const std::string prefix = std::string(word) + "_";
            // Both words get all 34 numbers: Sulo's pictures serve numbers 1 and numbers 2, which
            // together span 1 to 34.
            for (int game = 1; game <= 34; ++game)
                for (const char* stem : {"act", "l_act"})
                    textures.addVirtual(prefix + stem + std::to_string(game) + ".png", kTileSize);
            textures.addVirtual(prefix + "bg_Intro.png", kBackgroundSize);
            textures.addVirtual(prefix + "item_off.png", {110, 90});
            textures.addVirtual(prefix + "boy.png", kBoySize);
            textures.addVirtual(prefix + "girl.png", {180, 280});
        }
        for (const PartyStyleScreen& screen : partyStyleScreens()) {
            const std::string word = screen.titleMenu;
            // The word is captured by copy because the registered function outlives this turn of
            // the loop.
            SetRegistry::registerTitleMenu(word, [word] { return namedScene(titleMenuName(word)); });
        }
        usePartyStyleLanguage("en");
    }

    // The language is set first and both sets' utilities are initialised after it, so a test that
    // changes language calls this rather than useLanguage alone.
    void usePartyStyleLanguage(const char* code) {
        useLanguage(code);
        Talo_Utilities::initUtilities();
        Sulo_Utilities::initUtilities();
    }

    static std::string titleMenuName(const std::string& word) { return word + " title menu"; }
    static std::string key(const PartyStyleScreen& screen, int game) {
        return std::string(screen.setWord) + "_options_" + std::to_string(game);
    }
    static const PartyStyleScreen& screenNamed(const std::string& name) {
        for (const PartyStyleScreen& screen : partyStyleScreens())
            if (screen.name == name) return screen;
        // This fails the test without stopping it, so some row must still be returned; the first
        // one serves.
        ADD_FAILURE() << "no screen " << name;
        return partyStyleScreens().front();
    }

    // Only these games on, in both sets.
    void switchOnly(const std::set<int>& on) {
        // Clears the whole store, not just the switches, so anything else a test stores has to be
        // set after this call.
        store().clearAll();
        for (int game : on)
            for (const char* word : {"Talo", "Sulo"})
                store().setBool(std::string(word) + "_options_" + std::to_string(game), true);
        store().flush();
    }

    // Shows the screen as its title menu does, with that set's pictures.
    SettingsGrid* showScreen(const PartyStyleScreen& screen) { return showSettings(screen.setWord, screen.scene); }
};

}  // namespace testing_support
