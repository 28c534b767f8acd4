/*
 * Works out where a card of a grid goes and puts a card on a parent inside a menu of its own.
 */
#include "sets/catquiz/Pemb_CardGrid.h"

#include <cmath>

#include "engine/Director.h"
#include "engine/Menu.h"
#include "sets/catquiz/Pemb_Card.h"
#include "sets/catquiz/Pemb_Utilities.h"

engine::Vec2 Pemb_CardGrid::slotPosition(const engine::Vec2& first, float across, float down, int columns, int slot) {
    const float factor = engine::Director::shared().getContentScaleFactor();
    const engine::Vec2 origin = Pemb_Utilities::point(first.x, first.y);
    // With 3 columns, slot 5 is column 2, row 1. A column count of 0 or less puts every slot at
    // the first position instead of dividing by zero.
    const int column = columns > 0 ? slot % columns : 0, row = columns > 0 ? slot / columns : 0;
    // The spacing is cut to a whole number before it is multiplied, so gaps stay equal along the
    // grid.
    return engine::Vec2(std::trunc(origin.x) + std::trunc(across / factor) * column,
                        std::trunc(origin.y) - std::trunc(down / factor) * row);
}

void Pemb_CardGrid::addAlone(engine::Node* parent, Pemb_Card* card, int z) {
    engine::Menu* menu = engine::Menu::create({card});
    // At 0, 0 the menu adds no offset to the card's own position.
    menu->setPosition(0, 0);
    parent->addChild(menu, z);
}
