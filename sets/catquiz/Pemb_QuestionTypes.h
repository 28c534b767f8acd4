#pragma once
#include <vector>

class Pemb_Question;

// The thirteen question types by number: which of them can be built yet, which the parents left
// switched on, and the draw of the next one.
class Pemb_QuestionTypes {
public:
    static constexpr int kTypes = 13;

    // Whether the number names one of the thirteen types.
    static bool exists(int type);
    // A new question of the type, or null for a number outside 1 to 13.
    static Pemb_Question* create(int type);

    // offered()[t]: type t is switched on. With none on (a store the settings cannot make)
    // every type counts as on, as on a first launch, and that is logged.
    static std::vector<bool> offered();
    static int countOffered(const std::vector<bool>& offered);
    // A type drawn with arc4random among the offered ones, unlike the last one unless repeats
    // are allowed. Draws are bounded; past the bound the first type that fits is taken.
    static int draw(int last, bool repeatsAllowed);
};
