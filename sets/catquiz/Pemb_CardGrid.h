#pragma once
#include "engine/Geometry.h"

namespace engine {
class Node;
}
class Pemb_Card;

// Where the quiz's answer cards stand and how they are added: slot k at column k mod columns
// and row k div columns from the first card, in design units over the content scale factor,
// truncated; each card alone in a menu at the origin.
class Pemb_CardGrid {
public:
    static engine::Vec2 slotPosition(const engine::Vec2& first, float across, float down, int columns, int slot);
    static void addAlone(engine::Node* parent, Pemb_Card* card, int z);
};
