#pragma once
#include <functional>
#include <vector>

// A random draw that is repeated until it fits (a free slot, a value unlike another) gets a
// bounded number of tries; when none fits the caller's way out is taken, so no draw can spin
// for ever on a broken or scripted random stream. Giving up writes one log line naming the loop.
class DrawAgain {
public:
    static constexpr int kMostDraws = 1000;

    // Calls draw until it reports a fit; false when none of kMostDraws tries fitted.
    static bool tries(const std::function<bool()>& draw, const char* what);
    // Draws values until one fits; the way out is the smallest fitting value in [low, high], or
    // low when none fits at all.
    static int until(const std::function<int()>& draw, const std::function<bool(int)>& fits, int low, int high,
                     const char* what);
    // count values in drawing order, each drawn again while it equals one drawn before. The
    // caller's draw gives values in [low, high] and is called once per try, so a scripted stream
    // reads as the deal. Past a pool smaller than count the exclusion is dropped and values may
    // repeat (one log line); a stream that never gives a fresh value takes the smallest fresh one.
    static std::vector<int> distinct(int count, const std::function<int()>& draw, int low, int high,
                                     const char* what);
    // The same among the values of [low, high] that the pool holds: a value outside the pool is
    // drawn again too, and the way out takes the smallest fresh value of the pool.
    static std::vector<int> distinct(int count, const std::function<int()>& draw,
                                     const std::function<bool(int)>& inPool, int low, int high, const char* what);
};
