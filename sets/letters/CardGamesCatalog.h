#pragma once

// Registers the letters card games (the two memory games and letter match) under their
// activity numbers, and the flashcards chooser the title menu opens.
class CardGamesCatalog {
public:
    static void registerAll();
};
