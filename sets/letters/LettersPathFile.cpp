/*
 * Reads a property list once, on construction, and turns the entries under a key into points on
 * request. After a failed read the root keeps its default value, so the object still exists but
 * has no points to give.
 */
#include "sets/letters/LettersPathFile.h"

#include "engine/FileNumbers.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PlistReader.h"

LettersPathFile::LettersPathFile(const std::string& file) {
    std::string bytes, why;
    if (engine::FileUtils::readBytes(file, bytes, &why)) {
        root_ = engine::PlistReader::readData(bytes);
    } else {
        engine::log("LettersPathFile: cannot read %s (%s); it holds no points", file.c_str(), why.c_str());
    }
}

std::vector<LettersPathFile::Point> LettersPathFile::points(const std::string& key) const {
    std::vector<Point> out;
    for (const engine::Value& entry : root_[key].asArray()) {
        Point p;
        // Whole numbers, finite and in range, whatever the file holds.
        auto whole = [&](const char* key) {
            // This key is the lambda's own parameter, the name of a field in the entry, and hides
            // the list's key outside.
            return engine::FileNumbers::clamped(static_cast<double>(entry[key].asInt()));
        };
        p.offset = engine::Vec2(whole("x"), whole("y"));
        p.switchValue = static_cast<int>(whole("switch"));
        out.push_back(p);
    }
    return out;
}
