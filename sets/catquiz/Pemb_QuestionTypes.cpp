/*
 * Turns question type numbers into question objects and picks the next type at random. Drawing
 * goes through the types switched on in the settings, and creating goes through a table of
 * factories indexed by type. Types count from 1, so slot 0 is a placeholder in the table and in
 * the lists of switches.
 */
#include "sets/catquiz/Pemb_QuestionTypes.h"

#include <array>

#include "engine/Log.h"
#include "engine/Random.h"
#include "sets/catquiz/Pemb_Question1.h"
#include "sets/catquiz/Pemb_Question2.h"
#include "sets/catquiz/Pemb_Question3.h"
#include "sets/catquiz/Pemb_Question4.h"
#include "sets/catquiz/Pemb_Question5.h"
#include "sets/catquiz/Pemb_Question6.h"
#include "sets/catquiz/Pemb_Question7.h"
#include "sets/catquiz/Pemb_Question8.h"
#include "sets/catquiz/Pemb_Question9.h"
#include "sets/catquiz/Pemb_Question10.h"
#include "sets/catquiz/Pemb_Question11.h"
#include "sets/catquiz/Pemb_Question12.h"
#include "sets/catquiz/Pemb_Question13.h"
#include "sets/catquiz/Pemb_Settings.h"
#include "shell/DrawAgain.h"

namespace {

using Factory = Pemb_Question* (*)();

// Each class's create returns a pointer to its own type, which does not fit Factory; this wrapper
// converts it to the base pointer.
template <class T>
Pemb_Question* make() {
    return T::create();
}

// Type n's question, at index n.
const std::array<Factory, Pemb_QuestionTypes::kTypes + 1>& factories() {
    static const std::array<Factory, Pemb_QuestionTypes::kTypes + 1> all = {
        nullptr,
        &make<Pemb_Question1>,
        &make<Pemb_Question2>,
        &make<Pemb_Question3>,
        &make<Pemb_Question4>,
        &make<Pemb_Question5>,
        &make<Pemb_Question6>,
        &make<Pemb_Question7>,
        &make<Pemb_Question8>,
        &make<Pemb_Question9>,
        &make<Pemb_Question10>,
        &make<Pemb_Question11>,
        &make<Pemb_Question12>,
        &make<Pemb_Question13>,
    };
    return all;
}

}  // namespace

bool Pemb_QuestionTypes::exists(int type) {
    // The range is checked first because the table is indexed without a check of its own.
    return type >= 1 && type <= kTypes && factories()[static_cast<size_t>(type)] != nullptr;
}

// Gives null for an unknown type, so the caller has to test the result.
Pemb_Question* Pemb_QuestionTypes::create(int type) {
    return exists(type) ? factories()[static_cast<size_t>(type)]() : nullptr;
}

std::vector<bool> Pemb_QuestionTypes::offered() {
    std::vector<bool> on(kTypes + 1, false);
    for (int t = 1; t <= kTypes; ++t) on[t] = Pemb_Settings::switches().isOn(t);
    // Falling back to every type when none is on leaves draw something to accept.
    if (countOffered(on) > 0) return on;
    engine::log("Pemb_QuestionTypes: no question type is switched on; every type counts as on");
    std::vector<bool> all(kTypes + 1, true);
    // Slot 0 is no type; left on, it would make countOffered one too high.
    all[0] = false;
    return all;
}

int Pemb_QuestionTypes::countOffered(const std::vector<bool>& offered) {
    int count = 0;
    for (bool on : offered)
        if (on) ++count;
    return count;
}

int Pemb_QuestionTypes::draw(int last, bool repeatsAllowed) {
    const std::vector<bool> on = offered();
    // If last is the only type on, no draw passes the test unless repeatsAllowed is true.
    return DrawAgain::until([] { return static_cast<int>(engine::Random::arc4random() % kTypes) + 1; },
                            [&](int t) { return on[t] && (t != last || repeatsAllowed); }, 1, kTypes,
                            "Pemb_QuestionTypes");
}
