#pragma once
#include <string>

// The seven colours of the party games' balloons, hats, bags and candles, numbered from 1:
// 1 purple, 2 blue, 3 green, 4 yellow, 5 orange, 6 red, 7 pink.
class PartyColours {
public:
    static constexpr int kCount = 7;

    static const char* name(int colour);
    // The colour's spoken word, "co<n>.mp3" (the language's recording outside English).
    static std::string word(int colour);
    // One colour, arc4random() % 7 + 1.
    static int draw();
};
