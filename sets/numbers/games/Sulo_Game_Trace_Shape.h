#pragma once
#include "sets/numbers/NumbersTracing.h"

namespace engine {
class Scene;
}

// Numbers game 20: the child traces one of ten shapes, numbered 1 to 10.
class Sulo_Game_Trace_Shape : public NumbersTracing {
public:
    static constexpr int kGameId = 20;

    static engine::Scene* scene();
    static Sulo_Game_Trace_Shape* create();
    static const Table& table();

    Sulo_Game_Trace_Shape();
};
