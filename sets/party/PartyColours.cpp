/*
 * Maps colour numbers to names and sounds and draws them, with one count bounding both table and
 * draw.
 */
#include "sets/party/PartyColours.h"

#include "engine/Random.h"
#include "sets/party/Talo_Utilities.h"

namespace {

const char* const kNames[PartyColours::kCount] = {"purple", "blue", "green", "yellow", "orange", "red", "pink"};

}  // namespace

// Numbers start at 1 but the table at 0; outside 1 to 7 the result is empty.
const char* PartyColours::name(int colour) { return colour >= 1 && colour <= kCount ? kNames[colour - 1] : ""; }

std::string PartyColours::word(int colour) {
    return Talo_Utilities::localizedSound(Talo_Utilities::append("co", colour, ".mp3"));
}

int PartyColours::draw() { return static_cast<int>(engine::Random::arc4random() % kCount) + 1; }
