/*
 * Holds the fixed table of ten shapes and turns an index into question text or speech. Lookups go
 * through at(), so text and sound settle on the same shape even for an index outside the table.
 * Speech is handed to NumbersWords, which chooses between the English recording and the other one.
 */
#include "sets/numbers/NumbersShapes.h"

#include "engine/Log.h"
#include "sets/numbers/NumbersWords.h"
#include "sets/numbers/Sulo_Utilities.h"

namespace {

// The rectangles' word in the other languages was never given a file name of its own;
// "therectangles.mp3" follows the other nine.
const NumbersShape kShapes[NumbersShapes::kCount] = {
    {"shape1c2.png", "oval", "ovals", "the_ovals", "pshape1.mp3", "theovals.mp3", "shape1.mp3", "st1.mp3"},
    {"shape2c2.png", "rectangle", "rectangles", "the_rectangles", "pshape2.mp3", "therectangles.mp3", "shape2.mp3",
     "st2.mp3"},
    {"shape3c.png", "heart", "hearts", "the_hearts", "pshape3.mp3", "thehearts.mp3", "shape3.mp3", "st3.mp3"},
    {"shape4c2.png", "parallelogram", "parallelograms", "the_parallelograms", "pshape4.mp3",
     "theparallelograms.mp3", "shape4.mp3", "st4.mp3"},
    {"shape5c.png", "star", "stars", "the_stars", "pshape5.mp3", "thestars.mp3", "shape5.mp3", "st5.mp3"},
    {"shape6c.png", "pentagon", "pentagons", "the_pentagons", "pshape6.mp3", "thepentagons.mp3", "shape6.mp3",
     "st6.mp3"},
    {"shape7c.png", "square", "squares", "the_squares", "pshape7.mp3", "thesquares.mp3", "shape7.mp3", "st7.mp3"},
    {"shape8c.png", "circle", "circles", "the_circles", "pshape8.mp3", "thecircles.mp3", "shape8.mp3", "st8.mp3"},
    {"shape9c.png", "triangle", "triangles", "the_triangles", "pshape9.mp3", "thetriangles.mp3", "shape9.mp3",
     "st9.mp3"},
    {"shape10c.png", "diamond", "diamonds", "the_diamonds", "pshape10.mp3", "thediamonds.mp3", "shape10.mp3",
     "st10.mp3"},
};

}  // namespace

const NumbersShape& NumbersShapes::at(int index) {
    // Number 0 given to numbered() arrives here as index -1 and number 11 as index 10; both take
    // this branch, so the returned reference stays inside the table.
    if (index < 0 || index >= kCount) {
        engine::log("NumbersShapes: no shape %d; showing the first", index);
        return kShapes[0];
    }
    return kShapes[index];
}

// Both the shape's text and the question are looked up by key before the replacement, which
// therefore works on the texts and not on the keys.
std::string NumbersShapes::otherQuestion(const std::string& questionKey, int index) {
    return Sulo_Utilities::replaceStringWithStringFromString("XXXX", Sulo_Utilities::localizedString(at(index).key),
                                                             Sulo_Utilities::localizedString(questionKey));
}

// at() runs once for each argument, so an index outside the table is logged twice.
void NumbersShapes::sayWord(int index) { NumbersWords::say(at(index).wordSound, at(index).otherWordSound); }

void NumbersShapes::sayName(int index) { NumbersWords::say(at(index).nameSound, at(index).otherNameSound); }
