/*
 * Picks the next game by drawing from the whole switch range and rejecting numbers that do not
 * fit. The candidates from switchedOn go to among, which lets DrawAgain repeat the draw until one
 * other than the last game comes up or its bound is reached.
 */
#include "shell/GamePick.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/Random.h"
#include "shell/DrawAgain.h"
#include "shell/GameSwitches.h"

std::vector<int> GamePick::switchedOn(const GameSwitches& switches) {
    std::vector<int> on;
    for (int n = switches.first(); n <= switches.last(); ++n)
        if (switches.isOn(n)) on.push_back(n);
    if (!on.empty()) return on;
    engine::log("GamePick %s: no game is switched on; every game counts as on", switches.prefix().c_str());
    for (int n = switches.first(); n <= switches.last(); ++n) on.push_back(n);
    return on;
}

int GamePick::draw(const GameSwitches& switches) {
    // A range of 3 to 7 has length 5, so a random 12 gives 12 % 5 = 2 and game 5. The range must
    // hold a number, as a length of 0 makes the modulo undefined.
    const uint32_t range = static_cast<uint32_t>(switches.last() - switches.first() + 1);
    return switches.first() + static_cast<int>(engine::Random::arc4random() % range);
}

int GamePick::next(const GameSwitches& switches, int last) {
    const std::vector<int> candidates = switchedOn(switches);
    // One draw is made even when only one game can come, so the random stream moves alike.
    if (candidates.size() == 1) draw(switches);
    return among(candidates, switches, last);
}

int GamePick::among(const std::vector<int>& candidates, const GameSwitches& switches, int last) {
    // Returned even when it equals last, since no draw could then satisfy fits.
    if (candidates.size() == 1) return candidates.front();
    auto fits = [&](int n) {
        return n != last && std::find(candidates.begin(), candidates.end(), n) != candidates.end();
    };
    const std::string what = "GamePick " + switches.prefix();
    return DrawAgain::until([&] { return draw(switches); }, fits, switches.first(), switches.last(), what.c_str());
}
