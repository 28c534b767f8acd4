#pragma once
#include "sets/numbers/NumbersTracing.h"

namespace engine {
class Scene;
}

// Numbers game 1: the child traces one of the digits 0 to 9.
class Sulo_Game_Trace_Number : public NumbersTracing {
public:
    static constexpr int kGameId = 1;

    static engine::Scene* scene();
    static Sulo_Game_Trace_Number* create();
    static const Table& table();

    Sulo_Game_Trace_Number();
};
