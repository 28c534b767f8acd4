// Any bytes as a property list: read whole or refused, never an abort, a hang or a memory bomb.
#include "engine/PlistReader.h"
#include "fuzz/FuzzAssets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzAssets::root();
    engine::PlistReader::readData(FuzzAssets::text(data, size));
    return 0;
}
