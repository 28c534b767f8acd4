/*
 * Each call picks a random number, builds a file name from it and plays that sound; the language
 * flag is read anew whenever it matters, so a change takes effect at the next call.
 */
#include "shell/KidsVoices.h"

#include <string>

#include "engine/AudioEngine.h"
#include "engine/KeyValueStore.h"
#include "engine/Random.h"
#include "shell/DrawAgain.h"
#include "shell/ServicesCommon.h"

namespace {

constexpr int kEnglishOnlyCheer = 3;

bool english() { return engine::KeyValueStore::shared().getBool("EN"); }

// Shifts a draw from 0 to n - 1 up to 1 to n, the numbering of the sound files.
int oneOf(int n) { return engine::Random::arc4randomBelow(n) + 1; }

void play(const std::string& sound) { engine::AudioEngine::shared().playEffect(sound); }

}  // namespace

void KidsVoices::praise() {
    play(ServicesCommon::localizedSound(ServicesCommon::append("correct_", oneOf(english() ? 5 : 3), ".mp3")));
}

void KidsVoices::correction() {
    play(ServicesCommon::localizedSound(ServicesCommon::append("wrong_", oneOf(3), ".mp3")));
}

void KidsVoices::cheer() {
    const bool any = english();
    // Outside English the test refuses 3, which leaves 1, 2, 4, 5 and 6.
    const int k = DrawAgain::until([] { return oneOf(6); }, [any](int n) { return any || n != kEnglishOnlyCheer; },
                                   1, 6, "KidsVoices cheer");
    play(ServicesCommon::append("happy", k, ".mp3"));
}
