// Any bytes as a letters path or dots file: the points of every key it holds.
#include "engine/PlistReader.h"
#include "fuzz/FuzzAssets.h"
#include "sets/letters/LettersPathFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzAssets::write("path.plist", data, size);
    const LettersPathFile file("path.plist");
    const engine::Value root = engine::PlistReader::readData(FuzzAssets::text(data, size));
    for (const auto& [key, points] : root.asDictionary()) (void)file.points(key);
    return 0;
}
