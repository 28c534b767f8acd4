#pragma once

class GameTable;
struct GameFrameProfile;

// The home set's games by number, 16 in all when every one is built, and the frame they share.
class Nilka_Games {
public:
    static const GameTable& table();
    // The home texts and font; the title among the game's pictures at the default draw order.
    static const GameFrameProfile& frame();
};
