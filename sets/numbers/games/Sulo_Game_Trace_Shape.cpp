/*
 * Supplies the shapes' points, pictures, texts and sounds to the shared tracing game, which the
 * constructor starts with this table.
 */
#include "sets/numbers/games/Sulo_Game_Trace_Shape.h"

#include "sets/numbers/Sulo_Game.h"

engine::Scene* Sulo_Game_Trace_Shape::scene() { return sceneOf<Sulo_Game_Trace_Shape, Sulo_Game>(); }

Sulo_Game_Trace_Shape* Sulo_Game_Trace_Shape::create() { return engine::makeAutoreleased<Sulo_Game_Trace_Shape>(); }

Sulo_Game_Trace_Shape::Sulo_Game_Trace_Shape() : NumbersTracing(table()) {}

const NumbersTracing::Table& Sulo_Game_Trace_Shape::table() {
    // Numbering starts at 1, so the row at index 3 is shape 4, the one the picture and sound
    // examples below use. Moving a row would therefore pair its points with another shape's files.
    // Rows hold three to six points, and the table is built once, on the first call, then shared
    // by later games.
    static const Table shapes{
        kGameId,
        1,  // shapes 1 to 10
        {
            {{-146, 96}, {124, 104}, {150, -80}, {-134, -84}},
            {{-234, 94}, {-2, 130}, {216, 82}, {206, -135}, {-26, -112}, {-224, -125}},
            {{-116, 126}, {110, 118}, {86, -75}, {-92, -54}},
            {{-168, 124}, {60, 132}, {204, 4}, {16, -102}, {-238, -98}},
            {{-12, 150}, {-134, 34}, {148, 34}, {-16, -112}},
            {{-2, 156}, {-158, 14}, {142, 0}, {0, -145}},
            {{-132, 128}, {122, 136}, {-126, -112}, {138, -118}},
            {{-168, 120}, {128, 120}, {-148, -98}, {112, -84}},
            {{142, -120}, {-154, -125}, {-12, 108}},
            {{-16, 154}, {-144, 16}, {124, 20}, {-18, -162}},
        },
        "shape",  // pictures "shape4a.png", "shape4b.png", "shape4name.png"
        "Can you trace this shape?",
        "trace_shape",
        "game20.mp3",
        "draw_shape.mp3",
        "shape",  // "shape4.mp3" in English, the language's "st4.mp3" in the others
        "st",
    };
    return shapes;
}
