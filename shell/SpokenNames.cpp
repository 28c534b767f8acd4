/*
 * Turns a number into the file name of its recording; letters outside the listed languages keep
 * the plain name, so 3 gives "l3.mp3".
 */
#include "shell/SpokenNames.h"

#include <algorithm>
#include <array>

#include "shell/ServicesCommon.h"

namespace {

// These are the app's own codes, compared in full.
const std::array<const char*, 5> kOwnLetters = {"en", "fr", "sp", "bp", "ge"};

bool hasOwnLetters(const std::string& code) {
    return std::find(kOwnLetters.begin(), kOwnLetters.end(), code) != kOwnLetters.end();
}

}  // namespace

std::string SpokenNames::number(int n) { return ServicesCommon::localizedSound(ServicesCommon::append("", n, ".mp3")); }

std::string SpokenNames::letter(int n) {
    const std::string plain = ServicesCommon::append("l", n, ".mp3");
    return hasOwnLetters(ServicesCommon::languageString()) ? ServicesCommon::localizedSound(plain) : plain;
}
