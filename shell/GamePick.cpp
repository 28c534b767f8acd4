#include "shell/GamePick.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "shell/DrawAgain.h"
#include "shell/GameSwitches.h"
#include "shell/GameTable.h"

namespace {

std::vector<int> switchedOn(const GameSwitches& switches) {
    std::vector<int> on;
    for (int n = switches.first(); n <= switches.last(); ++n)
        if (switches.isOn(n)) on.push_back(n);
    if (!on.empty()) return on;
    engine::log("GamePick %s: no game is switched on; every game counts as on", switches.prefix().c_str());
    for (int n = switches.first(); n <= switches.last(); ++n) on.push_back(n);
    return on;
}

std::vector<int> offered(const GameSwitches& switches, const GameTable& games) {
    const std::vector<int> on = switchedOn(switches);
    std::vector<int> built;
    std::copy_if(on.begin(), on.end(), std::back_inserter(built), [&](int n) { return games.has(n); });
    return built.empty() ? on : built;
}

}  // namespace

int GamePick::next(const GameSwitches& switches, const GameTable& games, int last) {
    const std::vector<int> candidates = offered(switches, games);
    const uint32_t range = static_cast<uint32_t>(switches.last() - switches.first() + 1);
    auto draw = [&] { return switches.first() + static_cast<int>(engine::Random::arc4random() % range); };
    auto fits = [&](int n) {
        return n != last && std::find(candidates.begin(), candidates.end(), n) != candidates.end();
    };

    // One draw is made even when only one game can come, so the random stream moves alike.
    const int first = draw();
    if (candidates.size() == 1) return candidates.front();
    if (fits(first)) return first;
    const std::string what = "GamePick " + switches.prefix();
    return DrawAgain::until(draw, fits, switches.first(), switches.last(), what.c_str());
}
