/*
 * Describes a row of four consecutive shapes to the named-row game. Pictures, sounds and names
 * come from Dravo_Shapes by number, so this code adds only the places, the wording and the delays
 * for each language.
 */
#include "sets/colouring/Dravo_Game7.h"

#include "sets/colouring/Dravo_Shapes.h"
#include "sets/colouring/Dravo_Utilities.h"

namespace {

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
    // Shape numbers start at 1, not at 0 as game 2's digits do, so with eleven shapes a row that
    // begins with 10 reads 10, 11, 1, 2.
    static const Dravo_NamedRowGame::Run run{
        Dravo_Shapes::kShapes,
        1,
        {{{326, 442}, {486, 298}, {646, 442}, {806, 298}}},
        &Dravo_Shapes::picture,
        &Dravo_Shapes::sound,
        [](int n) { return "Paint the " + Dravo_Shapes::name(n) + "."; },
        "paint_x",
        [](int n) { return Dravo_Utilities::localizedString(Dravo_Shapes::name(n)); },
        delays,
    };
    return run;
}

}  // namespace

Dravo_Game7* Dravo_Game7::create() { return engine::makeAutoreleased<Dravo_Game7>(); }

Dravo_Game7::Dravo_Game7() : Dravo_NamedRowGame(shapes(), "qgame7.mp3") {}
