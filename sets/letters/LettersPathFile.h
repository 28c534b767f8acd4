#pragma once
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Value.h"

// A property list of the letters set that holds point lists by key (the tracing spots, the
// dots). Read whole from the asset folder by its plain name; a file that is missing or cannot be
// read is logged once per read and holds no keys.
class LettersPathFile {
public:
    struct Point {
        // Offset from the centre of the letter's picture, in design units, y up.
        engine::Vec2 offset;
        // The entry's "switch" number; 0 when it has none.
        int switchValue = 0;
    };

    explicit LettersPathFile(const std::string& file);

    // Number of keys at the root.
    size_t keyCount() const { return root_.isDictionary() ? root_.size() : 0; }
    // The points of the array under the key, in file order; none when the key is missing. Each
    // coordinate is the entry's integer value (a fractional part is dropped, a text is read as
    // the number it holds).
    std::vector<Point> points(const std::string& key) const;

private:
    engine::Value root_;
};
