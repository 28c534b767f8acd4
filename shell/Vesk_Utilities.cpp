/*
 * Switches the app's language, picks its menu font and preloads its sounds. setLanguage keeps the
 * "EN" key in step with the code, while preloadSounds goes by "load_key" and filters the
 * platform's comma-separated file list through wanted.
 */
#include "shell/Vesk_Utilities.h"

#include "engine/AudioEngine.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "shell/FontTable.h"
#include "shell/LanguageCodes.h"
#include "shell/PlatformBridge.h"

namespace {

// Listed names shorter than this are not sounds of a set and are skipped.
constexpr size_t kShortestSoundName = 12;

// The English code is passed over, so a name holding it can still be preloaded when no load key is
// stored.
bool holdsAnyLanguageOrMusic(const std::string& name) {
    for (const char* code : LanguageCodes::all())
        if (code != std::string(LanguageCodes::kEnglish) && name.find(code) != std::string::npos) return true;
    return name.find("music") != std::string::npos;
}

// A stored key selects the names that contain it; with an empty key, names of other languages and
// music are dropped instead.
bool wanted(const std::string& name, const std::string& loadKey) {
    if (name.size() < kShortestSoundName) return false;
    if (!loadKey.empty()) return name.find(loadKey) != std::string::npos;
    return !holdsAnyLanguageOrMusic(name);
}

}  // namespace

void Vesk_Utilities::setLanguage(const std::string& code) {
    services().setLanguage(code);
    engine::KeyValueStore::shared().setBool("EN", code == LanguageCodes::kEnglish);
}

void Vesk_Utilities::setIsEng(bool english) { engine::KeyValueStore::shared().setBool("EN", english); }

std::string Vesk_Utilities::localFontMenu() { return FontTable::menuFont(languageString()); }

void Vesk_Utilities::preloadSounds() {
    std::string loadKey = engine::KeyValueStore::shared().getString("load_key");
    std::optional<std::string> list = PlatformBridge::current().getFileList();
    if (!list) return;
    engine::log("ABOUT TO PRELOAD SOUNDS");
    size_t start = 0;
    // The <= lets an empty last piece through, which wanted rejects by length. For "ab,cd" the
    // pieces start at 0 and 3, then start becomes 6 and the loop ends.
    while (start <= list->size()) {
        size_t end = list->find(',', start);
        if (end == std::string::npos) end = list->size();
        std::string name = list->substr(start, end - start);
        if (wanted(name, loadKey)) engine::AudioEngine::shared().preloadEffectNormal(name);
        start = end + 1;
    }
}
