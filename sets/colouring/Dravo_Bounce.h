#pragma once
#include <functional>

namespace engine {
class Sequence;
}

// A picture that grows, holds and shrinks back while its name is spoken: the counting game's
// objects as they are counted, the sequences as they are read aloud.
class Dravo_Bounce {
public:
    struct Shape {
        float seconds;  // to grow, and again to shrink back
        float grown;
        float hold;
        float rest;  // the scale it shrinks back to
    };

    // Grows, calls grownStep once grown (when given), holds, and shrinks back.
    static engine::Sequence* create(const Shape& shape, const std::function<void()>& grownStep = {});
};
