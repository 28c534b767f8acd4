#include "sets/colouring/Dravo_Game7.h"

#include <array>

#include "sets/colouring/Dravo_Utilities.h"

namespace {

// The shapes' names by number, 1 to 11: the English word and the text key of the name.
const std::array<const char*, 11> kShapes = {"oval",   "rectangle", "heart",  "parallelogram", "star",    "hexagon",
                                             "square", "circle",    "triangle", "diamond",     "pentagon"};

std::string shape(int n) { return kShapes[static_cast<size_t>(n - 1)]; }

const Dravo_NamedRowGame::Run& shapes() {
    static const LanguageDelays delays({{"jp", 0.01f},
                                        {"ko", 0.01f},
                                        {"sc", 0.93f},
                                        {"tc", 0.56f},
                                        {"ge", 0.79f},
                                        {"fr", 0.68f},
                                        {"bp", 0.81f},
                                        {"sp", 0.66f},
                                        {"ru", 1.02f},
                                        {"fa", 0.01f},
                                        {"ar", 0.7f}},
                                       0.9f);
    static const Dravo_NamedRowGame::Run run{
        static_cast<int>(kShapes.size()),
        1,
        {{{326, 442}, {486, 298}, {646, 442}, {806, 298}}},
        [](int n) { return Dravo_Utilities::append("sh", n, ".png"); },
        [](int n) { return Dravo_Utilities::localizedSound(Dravo_Utilities::append("s", n, ".mp3")); },
        [](int n) { return "Paint the " + shape(n) + "."; },
        "paint_x",
        [](int n) { return Dravo_Utilities::localizedString(shape(n)); },
        delays,
    };
    return run;
}

}  // namespace

Dravo_Game7* Dravo_Game7::create() { return engine::makeAutoreleased<Dravo_Game7>(); }

Dravo_Game7::Dravo_Game7() : Dravo_NamedRowGame(shapes(), "qgame7.mp3") {}
