/*
 * Takes the app through launch, background and foreground. Launch installs the asset naming, sets
 * up the director and the sets' services, seeds settings and counters in the key-value store, and
 * only then runs the intro. Going to the background stops looping effects and halts director and
 * music; coming back undoes the halts and runs a registered hook.
 */
#include "shell/AppLifecycle.h"

#include <climits>
#include <string>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/KeyValueStore.h"
#include "shell/AssetNames.h"
#include "shell/Intro.h"
#include "shell/SetRegistry.h"
#include "shell/SetServices.h"
#include "shell/StaticIds.h"

namespace {

// One set's first-start settings, written only while its setup key reads false.
struct SeedingRow {
    const char* setupKey;
    const char* switchPrefix;  // game n's switch is the prefix followed by n
    int games;
    std::vector<const char*> musicSwitches;
    const char* intKey;  // an int seeded to 1, or null
    bool flushAfter;
};

const std::vector<SeedingRow>& seedingTable() {
    // The Talo row, for example, turns on Talo_options_1 to Talo_options_18 and
    // Talo_options_sound, and seeds no int.
    static const std::vector<SeedingRow> rows = {
        {"setup_vesk_6", "Vesk_options_", 14, {"Vesk_options_sound"}, nullptr, true},
        {"setup_nilka_5", "Nilka_options_", 16, {"Nilka_options_sound"}, nullptr, false},
        {"setup_pemb_6", "Pemb_options_", 13, {"Pemb_options_sound"}, "Pemb_options_difficulty", false},
        {"setup_dravo_6", "Dravo_options_", 18, {"Dravo_options_sound"}, nullptr, false},
        {"setup_orvi_6", "Orvi_options_", 18, {"Orvi_options_sound"}, nullptr, false},
        {"setup_talo_6", "Talo_options_", 18, {"Talo_options_sound"}, nullptr, false},
        {"setup_sulo_6", "Sulo_options_", 34, {"Sulo1_options_sound", "Sulo2_options_sound"}, nullptr, false},
    };
    return rows;
}

void seedFirstStart(engine::KeyValueStore& store) {
    for (const SeedingRow& row : seedingTable()) {
        // Each set has its own key, so a set seeded earlier keeps the switches the user has
        // changed since, while a set whose key is still false gets its defaults.
        if (store.getBool(row.setupKey)) continue;
        store.setBool(row.setupKey, true);
        for (int n = 1; n <= row.games; ++n) store.setBool(row.switchPrefix + std::to_string(n), true);
        for (const char* music : row.musicSwitches) store.setBool(music, true);
        if (row.intKey) store.setInt(row.intKey, 1);
        if (row.flushAfter) store.flush();
    }
}

}  // namespace

bool AppLifecycle::applicationDidFinishLaunching() {
    engine::Director& director = engine::Director::shared();
    engine::KeyValueStore& store = engine::KeyValueStore::shared();
    // Comes before anything here creates pictures, since the intro's names need the prefix.
    AssetNames::install();

    store.setString("active_game", "General");
    director.setRenderer(surface_);
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60);

    for (SetId set : {SetId::Letters, SetId::Home, SetId::Cooking, SetId::Colouring, SetId::CatQuiz, SetId::Party,
                      SetId::Numbers})
        SetServices::of(set).initUtilities();

    seedFirstStart(store);
    store.setInt("nbRightQuestionsInRow", 0);
    // Saturates: a count at the top of int (a store from outside) stays there.
    const int opens = store.getInt("nb_opens");
    store.setInt("nb_opens", opens < INT_MAX ? opens + 1 : INT_MAX);
    // Also covers the seeded rows that do not flush themselves; only the first row does.
    store.flush();
    store.setBool("didPlaySecondSong", false);
    store.setBool("IS_IPAD", false);
    // Stored again just before the intro, so its assets get the General prefix whatever the steps
    // above left there.
    store.setString("active_game", "General");

    director.runWithScene(Intro::scene());
    return true;
}

void AppLifecycle::applicationDidEnterBackground() {
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    // The loops belong to individual games, so their sound ids are looked up in the registry by
    // name.
    for (const char* loop : {StaticIds::kFasterSlowerEngineSound, StaticIds::kFryingGame3EggSound,
                             StaticIds::kFryingGame10EggSound})
        audio.stopEffect(SetRegistry::staticId(loop));
    engine::Director::shared().pause();
    engine::Director::shared().stopAnimation();
    audio.pauseBackgroundMusic();
}

void AppLifecycle::applicationWillEnterForeground() {
    engine::Director::shared().resume();
    engine::Director::shared().startAnimation();
    engine::AudioEngine::shared().resumeBackgroundMusic();
    // Runs last, when the director and the music are going again.
    SetRegistry::runHook(StaticIds::kRestartLetterTracing);
}
