#pragma once
#include <string>

// One of the ten shapes of the numbers shape games.
struct NumbersShape {
    const char* picture;
    // The English name ("oval") and the word of the English questions ("ovals").
    const char* name;
    const char* word;
    // The text of the word outside English, put into a question of the table.
    const char* key;
    // The word spoken: in English as it stands, in the other languages under the prefix.
    const char* wordSound;
    const char* otherWordSound;
    // The name spoken when the shape is tapped, the same way.
    const char* nameSound;
    const char* otherNameSound;
};

// The ten shapes the numbers shape games draw from, by index 0 to 9 or by number 1 to 10
// (the index plus one, also the shape's tag on screen).
class NumbersShapes {
public:
    static constexpr int kCount = 10;

    // Outside the table: logged, and the first shape.
    static const NumbersShape& at(int index);
    static const NumbersShape& numbered(int number) { return at(number - 1); }

    // A question of the table ("touch_x") with its "XXXX" replaced by the shape's own text.
    static std::string otherQuestion(const std::string& questionKey, int index);
    static void sayWord(int index);
    static void sayName(int index);
};
