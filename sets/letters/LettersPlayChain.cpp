#include "sets/letters/LettersPlayChain.h"

#include <string>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transition.h"
#include "sets/letters/Vesk_Settings.h"
#include "sets/letters/Vesk_Stamps.h"
#include "shell/SetRegistry.h"
#include "shell/Vesk_Utilities.h"

namespace {

constexpr char kSetWord[] = "Vesk";
constexpr int kLastCapitalsActivity = 6;

engine::KeyValueStore& store() { return engine::KeyValueStore::shared(); }

// Activities switched on. With every switch off (a store the settings grid cannot make) every
// game counts as on, as on a first launch.
std::vector<bool> offeredActivities() {
    std::vector<bool> offered(LettersPlayChain::kActivities + 1, false);
    bool anyOn = false;
    for (int n = 1; n <= LettersPlayChain::kActivities; ++n) {
        offered[n] = Vesk_Settings::switches().isOn(n);
        anyOn = anyOn || offered[n];
    }
    if (anyOn) return offered;
    engine::log("LettersPlayChain: no game is switched on; every game counts as on");
    return std::vector<bool>(LettersPlayChain::kActivities + 1, true);
}

}  // namespace

void LettersPlayChain::randomGame() {
    int count = store().getInt("nbGoodInRow");
    if (count < 0 || count >= kRewardAt) {
        engine::log("LettersPlayChain: reward counter %d out of range; counting from 0", count);
        count = 0;
    }
    store().setInt("nbGoodInRow", count + 1);
    if (store().getInt("nbGoodInRow") == kRewardAt) {
        store().setInt("nbGoodInRow", 0);
        showReward();
        return;
    }

    const int n = pickActivity();
    store().setBool("isCaps", n <= kLastCapitalsActivity);
    store().setInt("lastGame", n);
    store().setBool("tracing_from_menu", true);
    store().setInt("mainGameType", 1);
    // The registry logs a game it does not know; the chain then stays where it is.
    if (engine::Scene* game = SetRegistry::gameScene(kSetWord, n)) engine::Director::shared().replaceScene(game);
}

void LettersPlayChain::showReward() {
    engine::Scene* reward = Vesk_Stamps::scene();
    engine::Director::shared().replaceScene(engine::TransitionMoveInT::create(kRewardSlideSeconds, reward));
    engine::AudioEngine::shared().playEffect("magic.mp3");
}

// The activity to open: one that is on, and not the last one unless it is the only one.
int LettersPlayChain::pickActivity() {
    const std::vector<bool> offered = offeredActivities();
    std::vector<int> candidates;
    for (int n = 1; n <= kActivities; ++n)
        if (offered[n]) candidates.push_back(n);
    if (candidates.size() == 1) return candidates.front();

    // A "lastGame" of another set's number excludes nothing.
    const int last = store().getInt("lastGame");
    for (int draw = 0; draw < kMostDraws; ++draw) {
        const int n = static_cast<int>(engine::Random::arc4random() % kActivities) + 1;
        if (n != last && offered[n]) return n;
    }
    engine::log("LettersPlayChain: no fitting draw in %d; taking the first game on", kMostDraws);
    return candidates.front() != last ? candidates.front() : candidates[1];
}

void LettersPlayChain::back() {
    const std::string goodbye = "Goodbye.mp3";
    engine::AudioEngine::shared().playEffect(Vesk_Utilities::isEng() ? goodbye
                                                                     : Vesk_Utilities::localizedSound(goodbye));
    SetRegistry::openTitleMenu(kSetWord);
}
