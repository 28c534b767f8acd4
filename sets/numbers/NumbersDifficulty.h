#pragma once

// The level the numbers games of both menus play at, as the first numbers settings' radios
// choose it: 0 is Normal and any other stored value Advanced, which is what the radios show for
// it. Each game reads it where it needs it, so a game that asks twice reads the store twice.
class NumbersDifficulty {
public:
    static constexpr const char* kKey = "Sulo_Difficulty";

    // Never written reads as Normal.
    static bool isAdvanced();
    static bool isNormal() { return !isAdvanced(); }
};
