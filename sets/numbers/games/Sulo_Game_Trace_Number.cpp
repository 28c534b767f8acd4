/*
 * Supplies the digits' points, pictures, texts and sounds to the shared tracing game, which the
 * constructor starts with this table.
 */
#include "sets/numbers/games/Sulo_Game_Trace_Number.h"

#include "sets/numbers/Sulo_Game.h"

engine::Scene* Sulo_Game_Trace_Number::scene() { return sceneOf<Sulo_Game_Trace_Number, Sulo_Game>(); }

Sulo_Game_Trace_Number* Sulo_Game_Trace_Number::create() { return engine::makeAutoreleased<Sulo_Game_Trace_Number>(); }

// The table is fetched before the base exists, which works because table() is static and touches
// no instance.
Sulo_Game_Trace_Number::Sulo_Game_Trace_Number() : NumbersTracing(table()) {}

const NumbersTracing::Table& Sulo_Game_Trace_Number::table() {
    // Rows follow the first number, 0, so the row at index 3 is digit 3. Rows may differ in
    // length: digit 1 has three points, digit 5 five. The strings are matched by position alone,
    // so swapping two would still compile.
    static const Table digits{
        kGameId,
        0,  // digits 0 to 9
        {
            {{-14, 156}, {86, 10}, {6, -135}, {-90, 2}},
            {{-60, 130}, {36, 46}, {26, -162}},
            {{-98, 138}, {74, 98}, {12, -35}, {132, -140}},
            {{-86, 158}, {52, 80}, {70, -64}, {-104, -128}},
            {{22, 138}, {-126, -65}, {74, 8}, {60, -168}},
            {{88, 152}, {-68, 142}, {-20, 24}, {98, -64}, {-92, -144}},
            {{72, 146}, {-134, 18}, {-96, 22}, {96, -28}, {-44, -134}},
            {{-108, 154}, {82, 132}, {20, -8}, {-72, -152}},
            {{-78, 94}, {70, 100}, {-102, -104}, {94, -64}},
            {{14, 140}, {-112, 32}, {88, -20}, {-90, -154}},
        },
        "",  // pictures "3a.png", "3b.png", "3name.png"
        "Can you trace this number?",
        "trace_this_number",
        "game1.mp3",
        "trace_number.mp3",
        "",  // "3.mp3" in every language
        "",
    };
    return digits;
}
