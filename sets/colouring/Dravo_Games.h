#pragma once

namespace engine {
class Node;
class Sprite;
}  // namespace engine
class GameTable;
struct ColouringTapProfile;
struct GameFrameProfile;
struct LinePairsSet;

// The colouring set's eighteen games by number, the frame they share
// and what their find-and-colour taps need of the set.
class Dravo_Games {
public:
    static const GameTable& table();
    // The colouring texts and font; the title among the game's pictures at the default draw order.
    static const GameFrameProfile& frame();
    // The set's answer items, and the colour of the play layer's active crayon.
    static const ColouringTapProfile& taps();
    // The set's line items, lines in the active crayon's colour, a cancelled line taken as a miss.
    static const LinePairsSet& lines();
    // The small board in the upper half that a sequence or a pattern stands on, added to the
    // game at z 0.
    static engine::Sprite* addBoard(engine::Node* game);
};
