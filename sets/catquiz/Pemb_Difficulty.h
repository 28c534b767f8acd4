#pragma once

// The quiz's difficulty as the settings radios store it: 0, 1 or 2 (Level 1 to 3).
class Pemb_Difficulty {
public:
    static constexpr const char* kKey = "Pemb_options_difficulty";
    static constexpr int kEasiest = 0;
    static constexpr int kHardest = 2;

    // The stored level; a value outside 0 to 2 (a damaged store) is taken to the nearer end, and logged.
    static int read();
    // Stores the level and flushes, so the choice survives a crash.
    static void write(int level);
};
