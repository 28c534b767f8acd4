#pragma once

// Registers the numbers games of both title menus under their ids (1 to 34), where the two play
// chains find them.
class NumbersGamesCatalog {
public:
    static void registerAll();
};
