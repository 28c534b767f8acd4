#pragma once
#include <string>
#include <vector>

#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "kids/SettingsScreenHarness.h"
#include "sets/colouring/Dravo_Settings.h"
#include "sets/colouring/Dravo_Utilities.h"
#include "sets/cooking/Orvi_Settings.h"
#include "sets/cooking/Orvi_Utilities.h"
#include "sets/home/Nilka_Settings.h"
#include "sets/home/Nilka_Utilities.h"
#include "shell/SetRegistry.h"

namespace testing_support {

// What tells the three screens apart where a test looks.
struct KidsScreen {
    const char* name;
    const char* setWord;
    // Games are numbered from 1 up to and including this count.
    int games;
    const char* tapSound;
    const char* music;
    bool setsVolumesOnShow;
    engine::Scene* (*scene)();
};

inline const std::vector<KidsScreen>& kidsScreens() {
    // Built once, on the first call, so the returned reference stays good for the rest of the run.
    static const std::vector<KidsScreen> screens = {
        {"home", "Nilka", 16, "button.wav", "zornilka.mp3", false, &Nilka_Settings::scene},
        {"cooking", "Orvi", 18, "click.mp3", "zororvi.mp3", true, &Orvi_Settings::scene},
        {"colouring", "Dravo", 18, "button.wav", "zordravo.mp3", true, &Dravo_Settings::scene},
    };
    return screens;
}

// The home, cooking and colouring settings with their pictures, frames and tables, the title
// menus as named stand-ins and every game switched off.
class KidsSettingsHarness : public SettingsScreenHarness {
protected:
    static constexpr engine::Size kTileSize{120, 100};
    // A boxed hint on a background this wide is expected to be 1200 / 2 = 600 wide.
    static constexpr engine::Size kBackgroundSize{1200, 800};

    void SetUp() override {
        SettingsScreenHarness::SetUp();
        for (const char* table : {"zornilka.j", "zororvi.j", "zordravo.j"}) writeFile(assets / table, kSettingsWordsTable);
        for (const KidsScreen& screen : kidsScreens()) {
            const std::string prefix = std::string(screen.setWord) + "_";
            // Two pictures a game: Nilka's 16 games give 32, from Nilka_act1.png to
            // Nilka_l_act16.png.
            for (int game = 1; game <= screen.games; ++game)
                for (const char* stem : {"act", "l_act"})
                    engine::TextureCache::shared().addVirtual(prefix + stem + std::to_string(game) + ".png",
                                                              kTileSize);
            engine::TextureCache::shared().addVirtual(prefix + "setting_bg.png", kBackgroundSize);
            const std::string word = screen.setWord;
            // The lambda holds its own copy of the word, because it can be called after this pass
            // of the loop has ended.
            SetRegistry::registerTitleMenu(word, [word] { return namedScene(titleMenuName(word)); });
        }
        for (const char* frame : {"act_off.png", "radio.png", "radio_1.png"}) {
            engine::Texture2D* texture = engine::TextureCache::shared().addVirtual(std::string("frame:") + frame, {60, 60});
            engine::SpriteFrameCache::shared().addSpriteFrame(engine::SpriteFrame::create(texture, {0, 0, 60, 60}),
                                                              frame);
        }
        useKidsLanguage("en");
    }

    // The language is set before the three sets initialise; to switch language mid-test, call this
    // rather than useLanguage alone, which would skip them.
    void useKidsLanguage(const char* code) {
        useLanguage(code);
        Nilka_Utilities::initUtilities();
        Orvi_Utilities::initUtilities();
        Dravo_Utilities::initUtilities();
    }

    static std::string titleMenuName(const std::string& setWord) { return setWord + " title menu"; }
    // Orvi's game 3 gives "Orvi_options_3".
    static std::string key(const KidsScreen& screen, int game) {
        return std::string(screen.setWord) + "_options_" + std::to_string(game);
    }

    // Shows the screen as its set's title menu does, with that set's pictures.
    SettingsGrid* showScreen(const KidsScreen& screen) { return showSettings(screen.setWord, screen.scene); }
};

}  // namespace testing_support
