#pragma once

// Registers the party games under their ids, where the party play chain finds them.
class PartyGamesCatalog {
public:
    static void registerAll();
};
