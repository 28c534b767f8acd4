#pragma once
#include <string>

#include "engine/Geometry.h"

// The services every set offers alike: the app-wide language, spoken sound names, text and
// number building, point conversions and links.
class ServicesCommon {
public:
    static const std::string& languageString();
    // Computed from the code, not from the stored "EN".
    static bool isEng();
    // The name itself when the stored "EN" is true; otherwise the code, "_" and the name.
    static std::string localizedSound(const std::string& name);

    static std::string append(const std::string& a, const std::string& b);
    static std::string append(const std::string& a, int n, const std::string& b);
    static std::string toString(int n);
    // The first occurrence of search replaced; an empty search puts the replacement in front.
    static std::string replaceStringWithStringFromString(const std::string& search, const std::string& replacement,
                                                         const std::string& text);

    static engine::Vec2 point(float x, float y);
    static engine::Size size(float width, float height);
    // Degrees, with the constant 3.1416 for pi as the layouts were tuned with it.
    static float angleBetweenPointsAndOrigin(const engine::Vec2& a, const engine::Vec2& b);

    // Does nothing when the platform cannot open links.
    static void openURL(const std::string& link);
    static void showMessage() {}
};
