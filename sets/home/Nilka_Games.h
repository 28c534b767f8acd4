#pragma once

class GameTable;
struct GameFrameProfile;

// The home set's games by number, 16 in all when every one is built, and the frame they share.
class Nilka_Games {
public:
    static const GameTable& table();
    // The home texts and font; the title among the game's pictures at the default draw order.
    static const GameFrameProfile& frame();
    // The younger age group ("easyMode"), which the games read when they are shown.
    static bool easy();
    // A number from the games' random stream reduced to [0, range). A draw the games mask to a
    // power of two (random & 3) is the same number as its remainder.
    static int draw(int range);
};
