/*
 * Supplies the shared named-pick question with shapes. A shape number dealt to a card leads to its
 * picture, its recording and, through the table, its name in the title. One drawn variant selects
 * both the English title and the matching recording. After a right tap only the named shape stays
 * on screen.
 */
#include "sets/catquiz/Pemb_Question11.h"

#include <algorithm>
#include <array>

#include "engine/ActionsInterval.h"
#include "engine/Random.h"
#include "sets/catquiz/Pemb_Utilities.h"
#include "shell/Wiggle.h"

namespace {

constexpr int kShapes = 11;
constexpr float kShrinkSeconds = 0.6f;

struct Shape {
    const char* name;  // in the English title and as the text name
    int localSound;    // the other languages' "st" recording
};

// By shape number, from 1; the other languages number their recordings differently.
const std::array<Shape, kShapes> kTable = {{{"circle", 8},
                                            {"square", 7},
                                            {"triangle", 9},
                                            {"star", 5},
                                            {"heart", 3},
                                            {"oval", 1},
                                            {"rectangle", 2},
                                            {"diamond", 10},
                                            {"parallelogram", 4},
                                            {"pentagon", 11},
                                            {"hexagon", 6}}};

// Shapes drawn from 1 to this, by difficulty.
constexpr std::array<int, 3> kPool = {5, 8, 11};

// Numbers outside 1 to 11 are clamped to the nearest end: 0 gives the circle and 12 the hexagon,
// so the table is not read out of bounds.
const Shape& shape(int number) { return kTable[static_cast<size_t>(std::clamp(number, 1, kShapes) - 1)]; }

const NamedPickProfile& profile() {
    // Built on the first call, so chooseDelays runs then and not during static initialization.
    static const NamedPickProfile grid = {
        {{{4, 2, 220, 220, 1.0f, {580, 440}}, {6, 3, 190, 190, 1.0f, {470, 440}}, {8, 4, 170, 170, 0.95f, {370, 440}}}},
        "choose.mp3",
        Pemb_NamedPickQuestion::chooseDelays(),
        NamedPickProfile::Click::Always,
        false,
    };
    return grid;
}

}  // namespace

Pemb_Question11::Pemb_Question11() : Pemb_NamedPickQuestion(profile()) {}

Pemb_Question11* Pemb_Question11::create() { return engine::makeAutoreleased<Pemb_Question11>(); }

// The difficulty indexes kPool unchecked and must be 0, 1 or 2. Each pool has to be at least as
// large as its grid for the shapes to differ: 5 for 4 cards, 8 for 6, 11 for 8.
std::vector<int> Pemb_Question11::deal(int cards, int difficulty) {
    return scatter(cards, 1, kPool[static_cast<size_t>(difficulty)]);
}

std::string Pemb_Question11::frameFor(int number) const { return Pemb_Utilities::append("s", number, ".png"); }

// The circle, shape 1, is s1.mp3 in English, but st8.mp3 goes to localizedSound for the other
// languages.
std::string Pemb_Question11::soundFor(int number) const {
    if (english()) return Pemb_Utilities::append("s", number, ".mp3");
    return Pemb_Utilities::localizedSound(Pemb_Utilities::append("st", shape(number).localSound, ".mp3"));
}

void Pemb_Question11::showRight(Pemb_Card* card) {
    Wiggle::start(card, Wiggle::kSlow);
    for (int slot = 0; slot < getCardCount(); ++slot) {
        Pemb_Card* other = cardAt(slot);
        if (!other || other == card) continue;
        // Earlier actions are stopped first so that none of them can work against the shrinking.
        other->stopAllActions();
        other->runAction(engine::ScaleTo::create(kShrinkSeconds, 0));
    }
}

// The remainder is 0 or 1, so the variant is 1 or 2, the values englishTitle and englishPrompt
// tell apart.
int Pemb_Question11::drawVariant() const { return engine::Random::rand() % 2 + 1; }

std::string Pemb_Question11::englishTitle(int number, int variant) const {
    if (variant == 1) return std::string("Pick the ") + shape(number).name + ".";
    return std::string("Do you know which one is a ") + shape(number).name + "?";
}

std::string Pemb_Question11::tableTitle(int number) const {
    return Pemb_Utilities::replaceStringWithStringFromString(
        "XXXX", Pemb_Utilities::localizedString(shape(number).name), Pemb_Utilities::localizedString("choose_x"));
}

Pemb_NamedPickQuestion::Prompt Pemb_Question11::englishPrompt(int variant) const {
    if (variant == 1) return {"touchShape_2.mp3", 0.7f};
    return {"touchShape_3.mp3", 2.0f};
}
