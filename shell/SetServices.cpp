/*
 * Keeps one services object per set, made on first use, and through it finds texts, picks fonts
 * and fits a fixed design area into the window. initUtilities fills an object's language and text
 * table; until it runs the table is empty. Text lookups and language-dependent fonts read the
 * language of the Letters object, so that one must be initialised before another set is asked for
 * them.
 */
#include "shell/SetServices.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/JsonReader.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "shell/FontTable.h"
#include "shell/LanguageCodes.h"
#include "shell/PlatformBridge.h"

namespace {

constexpr engine::Size kDesignSize{1152, 640};
constexpr const char* kSetFont = "RussoOne-Regular.ttf";
constexpr const char* kEnglishPlaceholder = "XXXX";

// Rows are picked by the enumerator's number, so they must stay in the order of SetId: CatQuiz is
// 1 and gets the second row.
const ServicesProfile& profileOf(SetId id) {
    static const ServicesProfile profiles[] = {
        /* Letters   */ {"vesk.j", kDesignSize, nullptr, true},
        /* CatQuiz   */ {"zorpemb.j", kDesignSize, kSetFont, false},
        /* Home      */ {"zornilka.j", kDesignSize, kSetFont, true},
        /* Cooking   */ {"zororvi.j", kDesignSize, kSetFont, true},
        /* Colouring */ {"zordravo.j", kDesignSize, kSetFont, true},
        /* Party     */ {"zortalo.j", kDesignSize, kSetFont, true},
        /* Numbers   */ {"sulo.j", kDesignSize, kSetFont, true},
    };
    return profiles[static_cast<int>(id)];
}

}  // namespace

SetServices& SetServices::of(SetId id) {
    // One slot per SetId value, so a new set needs a larger array as well as a row in profileOf. A
    // filled slot is never replaced, which keeps returned references valid.
    static std::array<std::unique_ptr<SetServices>, 7> all;
    auto& slot = all[static_cast<size_t>(id)];
    if (!slot) slot.reset(new SetServices(profileOf(id)));
    return *slot;
}

const std::string& SetServices::appLanguage() { return of(SetId::Letters).language_; }

std::string SetServices::chooseLanguage() {
    engine::KeyValueStore& store = engine::KeyValueStore::shared();
    std::string code = PlatformBridge::language();
    if (store.getBool("forced_language")) {
        engine::log("IS FORCED LANGUAGE");
        std::string stored = store.getString("last_language");
        if (LanguageCodes::isKnown(stored)) {
            code = stored;
        } else {
            engine::log("Stored language \"%s\" is not a language code; keeping \"%s\"", stored.c_str(),
                        code.c_str());
        }
    }
    return code;
}

engine::Value SetServices::readTable(const std::string& file) {
    std::string path = engine::FileUtils::fullPathFor(file);
    if (path.empty()) return engine::Value(engine::Value::Dictionary());
    // Missing or broken files come back empty, logged once by the reader.
    engine::Value table = engine::JsonReader::readFile(path);
    if (!table.isDictionary()) {
        engine::log("Text table %s is not an object; using an empty table", file.c_str());
        return engine::Value(engine::Value::Dictionary());
    }
    return table;
}

void SetServices::initUtilities() {
    language_ = chooseLanguage();
    // The flag follows the language just chosen, so the order matters; setLanguage changes the
    // field alone and leaves this flag as it is.
    engine::KeyValueStore::shared().setBool("EN", language_ == LanguageCodes::kEnglish);
    table_ = readTable(profile_.tableFile);
}

std::string SetServices::localizedString(const std::string& name) const {
    const std::string& code = appLanguage();
    if (code == LanguageCodes::kEnglish) return kEnglishPlaceholder;
    const engine::Value& text = table_[name][code];
    if (!text.isString()) {
        engine::log("Text \"%s\" has no entry for \"%s\" in %s", name.c_str(), code.c_str(), profile_.tableFile);
        return std::string();
    }
    return text.asString();
}

std::string SetServices::localFont() const {
    return profile_.fixedFont ? profile_.fixedFont : FontTable::labelFont(appLanguage());
}

// The smaller ratio wins, so the whole design fits. At a content scale of 1, a 1920 by 1080 window
// gives 1.667 across and 1.6875 up, so the result is 1.667.
float SetServices::getScaleNeededForInnerLayer() const {
    const engine::Director& director = engine::Director::shared();
    float c = director.getContentScaleFactor();
    const engine::Size& win = director.getWinSize();
    return std::min(c * win.width / profile_.designSize.width, c * win.height / profile_.designSize.height);
}

engine::Vec2 SetServices::getLayerPositionForInnerLayer() const {
    const engine::Director& director = engine::Director::shared();
    float c = director.getContentScaleFactor();
    const engine::Size& win = director.getWinSize();
    const engine::Size& design = profile_.designSize;
    float a = c * win.width / design.width;
    float b = c * win.height / design.height;
    // A proportionally wider window has its spare width split left and right: at a content scale
    // of 1, 1280 by 640 gives b = 1 and x = (1280 - 1152) / 2 = 64.
    if (a > b) {
        if (profile_.logsWidePlacement) {
            engine::log("BOO 1 : %f , %f, %f", c * win.width, design.width, (c * win.width - design.width) / 2);
        } else {
            engine::log("BOO 2");
        }
        return {(win.width - design.width * b) / 2, 0};
    }
    engine::log("BOO 2");
    // Here the width sets the scale and the spare height is split: 1152 by 768 gives a = 1 and y =
    // (768 - 640) / 2 = 64. Equal ratios also end here and give 0.
    return {0, (c * win.height - design.height * a) / (2 * c)};
}
