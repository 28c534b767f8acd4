// Any bytes as a text table.
#include "engine/JsonReader.h"
#include "fuzz/FuzzAssets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzAssets::root();
    engine::JsonReader::parse(FuzzAssets::text(data, size));
    return 0;
}
