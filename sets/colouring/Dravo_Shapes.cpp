/*
 * Turns a shape number into its name, picture and sound, and draws distinct numbers from a fixed
 * pool. Of the three lookups only name checks the range, giving an empty text outside 1 to 11;
 * picture and sound build a file name from whatever number they get.
 */
#include "sets/colouring/Dravo_Shapes.h"

#include <algorithm>
#include <array>

#include "engine/Random.h"
#include "sets/colouring/Dravo_Utilities.h"
#include "shell/DrawAgain.h"

namespace {

// The place in this list is the shape's number less one, so "heart" is 3; reordering it would also
// change what kPool means.
const std::array<const char*, Dravo_Shapes::kShapes> kNames = {"oval",     "rectangle", "heart",   "parallelogram",
                                                               "star",     "hexagon",   "square",  "circle",
                                                               "triangle", "diamond",   "pentagon"};
constexpr std::array<int, 5> kPool = {3, 5, 6, 7, 9};

int drawShape() { return static_cast<int>(engine::Random::arc4random() % Dravo_Shapes::kShapes) + 1; }

}  // namespace

std::string Dravo_Shapes::name(int n) { return n >= 1 && n <= kShapes ? kNames[static_cast<size_t>(n - 1)] : ""; }

std::string Dravo_Shapes::picture(int n) { return Dravo_Utilities::append("sh", n, ".png"); }

std::string Dravo_Shapes::sound(int n) {
    return Dravo_Utilities::localizedSound(Dravo_Utilities::append("s", n, ".mp3"));
}

bool Dravo_Shapes::inPool(int n) { return std::find(kPool.begin(), kPool.end(), n) != kPool.end(); }

// The pool holds five shapes, so a count above five can never be met.
std::vector<int> Dravo_Shapes::drawFromPool(int count, const char* what) {
    return DrawAgain::distinct(count, &drawShape, &Dravo_Shapes::inPool, 1, kShapes, what);
}
