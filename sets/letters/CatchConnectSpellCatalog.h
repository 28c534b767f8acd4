#pragma once

// Registers the catching, letter-connecting and spelling games under the play chain's
// activity numbers.
class CatchConnectSpellCatalog {
public:
    static void registerAll();
};
