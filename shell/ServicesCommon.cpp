/*
 * Gathers stateless helpers for language, text, geometry and links. The language comes from
 * SetServices and links go to the current platform bridge, while point and size read the
 * director's content scale on each call.
 */
#include "shell/ServicesCommon.h"

#include <cmath>

#include "engine/Director.h"
#include "engine/KeyValueStore.h"
#include "shell/LanguageCodes.h"
#include "shell/PlatformBridge.h"
#include "shell/SetServices.h"

const std::string& ServicesCommon::languageString() { return SetServices::appLanguage(); }

bool ServicesCommon::isEng() { return languageString() == LanguageCodes::kEnglish; }

// The stored "EN" decides here, not isEng. With it false and the code "fr", "please.mp3" becomes
// "fr_please.mp3".
std::string ServicesCommon::localizedSound(const std::string& name) {
    if (engine::KeyValueStore::shared().getBool("EN")) return name;
    return languageString() + "_" + name;
}

std::string ServicesCommon::append(const std::string& a, const std::string& b) { return a + b; }

std::string ServicesCommon::append(const std::string& a, int n, const std::string& b) {
    return a + std::to_string(n) + b;
}

std::string ServicesCommon::toString(int n) { return std::to_string(n); }

std::string ServicesCommon::replaceStringWithStringFromString(const std::string& search,
                                                              const std::string& replacement,
                                                              const std::string& text) {
    if (search.empty()) return replacement + text;
    // Only the first match changes: replacing "a" by "o" in "banana" gives "bonana". Without a
    // match the text comes back as it was.
    size_t at = text.find(search);
    if (at == std::string::npos) return text;
    std::string out = text;
    out.replace(at, search.size(), replacement);
    return out;
}

engine::Vec2 ServicesCommon::point(float x, float y) {
    // At a scale factor of 2, (100, 50) becomes (50, 25); size divides in the same way.
    float c = engine::Director::shared().getContentScaleFactor();
    return {x / c, y / c};
}

engine::Size ServicesCommon::size(float width, float height) {
    float c = engine::Director::shared().getContentScaleFactor();
    return {width / c, height / c};
}

float ServicesCommon::angleBetweenPointsAndOrigin(const engine::Vec2& a, const engine::Vec2& b) {
    // This is the direction from a to b, counted from the positive x axis, from about -180 to 180.
    // From (0, 0) to (0, 5) it is about 90; swapping the points turns it by half a circle.
    return std::atan2(b.y - a.y, b.x - a.x) * 180.0f / 3.1416f;
}

void ServicesCommon::openURL(const std::string& link) { PlatformBridge::current().openURL(link); }
