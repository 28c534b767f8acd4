#include "sets/letters/LettersPathFile.h"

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
        p.offset = engine::Vec2(static_cast<float>(entry["x"].asInt()), static_cast<float>(entry["y"].asInt()));
        p.switchValue = static_cast<int>(entry["switch"].asInt());
        out.push_back(p);
    }
    return out;
}
