#pragma once
#include <functional>
#include <string>

// A draw of a game that differs from the value its last play stored under a key (0 when never
// stored; kept across restarts), stored in its place at once, so a play left early counts too.
// The draw is repeated by DrawAgain::until, so a stream that never differs still ends.
class UnlikeLast {
public:
    // The value in [low, high] that the draw gives, unlike the last and, when given, fitting.
    static int draw(const std::string& key, const std::function<int()>& draw, int low, int high, const char* what,
                    const std::function<bool(int)>& fits = nullptr);
};
