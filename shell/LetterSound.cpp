/*
 * Names a letter's sound file, "l3.mp3" for letter 3, and localises it only for the languages
 * listed in hasOwnLetters.
 */
#include "shell/LetterSound.h"

#include "shell/ServicesCommon.h"

namespace {

bool hasOwnLetters(const std::string& code) {
    return code == "en" || code == "fr" || code == "ge" || code == "sp" || code == "bp";
}

}  // namespace

std::string LetterSound::of(int letter) {
    const std::string plain = ServicesCommon::append("l", letter, ".mp3");
    return hasOwnLetters(ServicesCommon::languageString()) ? ServicesCommon::localizedSound(plain) : plain;
}
