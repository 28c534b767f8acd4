#pragma once
#include <vector>

class Pemb_Question;

// The thirteen question types by number: which of them can be built yet, which the parents left
// switched on, and the draw of the next one.
class Pemb_QuestionTypes {
public:
    static constexpr int kTypes = 13;

    // Whether the type's question exists in this build.
    static bool exists(int type);
    // A new question of the type, or null for a type that does not exist.
    static Pemb_Question* create(int type);

    // offered()[t]: type t exists and is switched on. With no such type (a store the settings
    // cannot make) every existing type counts as on, as on a first launch, and that is logged.
    static std::vector<bool> offered();
    static int countOffered(const std::vector<bool>& offered);
    // A type drawn with arc4random among the offered ones, unlike the last one unless repeats
    // are allowed. Draws are bounded; past the bound the first type that fits is taken.
    static int draw(int last, bool repeatsAllowed);
};
