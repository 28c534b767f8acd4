#pragma once

class GameTable;
struct GameFrameProfile;
struct LinePairsSet;

// The cooking set's games by number, 18 in all when every one is built, and the frame they share.
class Orvi_Games {
public:
    static const GameTable& table();
    // The cooking texts and font; the title among the game's pictures at the default draw order.
    static const GameFrameProfile& frame();
    // The cooking items, the red line, a cancelled line judged where the finger last was.
    static const LinePairsSet& lines();
    // A number from the games' random stream reduced to [0, range). A draw the games mask to a
    // power of two (random & 7) is the same number as its remainder.
    static int draw(int range);
};
