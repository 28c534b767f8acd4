/*
 * Picks the recording or text for the current language; sounds go to the shared audio engine.
 */
#include "sets/numbers/NumbersWords.h"

#include "engine/AudioEngine.h"
#include "sets/numbers/Sulo_Utilities.h"
#include "shell/SpokenNames.h"

void NumbersWords::say(const std::string& sound) { say(sound, sound); }

void NumbersWords::say(const std::string& english, const std::string& other) {
    engine::AudioEngine::shared().playEffect(Sulo_Utilities::isEng() ? english : Sulo_Utilities::localizedSound(other));
}

// SpokenNames supplies the file name, so no language test is made here.
void NumbersWords::sayNumber(int n) { engine::AudioEngine::shared().playEffect(SpokenNames::number(n)); }

// With n 7, the looked-up text shows "7" in place of "XXXX".
std::string NumbersWords::textWithNumber(const std::string& key, int n) {
    return Sulo_Utilities::replaceStringWithStringFromString("XXXX", Sulo_Utilities::toString(n),
                                                             Sulo_Utilities::localizedString(key));
}
