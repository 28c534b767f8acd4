#pragma once
#include <string>

// A two-way choice that alternates from one play of a game to the next (biggest or smallest,
// odd or even). It is taken while the game is set up, so a play left early counts too.
class AlternatingChoice {
public:
    // The stored bool under the key (false when never written); its negation is stored at once.
    static bool take(const std::string& key);
};
