#pragma once
#include <string>
#include <vector>

// The colouring set's eleven shapes, 1 to 11: their names, pictures and spoken names, and the
// draw of distinct shapes from the five that the sequence and pattern games use.
class Dravo_Shapes {
public:
    static constexpr int kShapes = 11;

    // The English word, also the text key of the shape's name.
    static std::string name(int n);
    // "sh" + n + ".png".
    static std::string picture(int n);
    // "s" + n + ".mp3" in the app's language.
    static std::string sound(int n);

    // The heart, star, hexagon, square and triangle.
    static bool inPool(int n);
    // count distinct shapes of the pool in drawing order: each try is random % 11 + 1, drawn
    // again while it is outside the pool or drawn before.
    static std::vector<int> drawFromPool(int count, const char* what);
};
