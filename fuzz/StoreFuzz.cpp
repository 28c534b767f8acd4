// Any bytes as the settings file: loaded (good entries kept, bad ones dropped), written and
// loaded again. What was flushed must read back exactly, the input's bytes as a key and a text
// included; anything else is a crash.
#include <filesystem>

#include "engine/KeyValueStore.h"
#include "fuzz/FuzzAssets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string dir = FuzzAssets::root() + "/store";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    FuzzAssets::write(std::string("store/") + engine::KeyValueStore::kFileName, data, size);
    const std::string bytes = FuzzAssets::text(data, size);
    {
        engine::KeyValueStore store;
        if (!store.open(dir)) __builtin_trap();
        store.setInt("fuzz size", static_cast<int>(size));
        store.setString("fuzz text", bytes);
        store.setBool(bytes, true);
        if (!store.flush()) __builtin_trap();
    }
    engine::KeyValueStore reopened;
    if (!reopened.open(dir)) __builtin_trap();
    if (reopened.getInt("fuzz size", -1) != static_cast<int>(size) || reopened.getString("fuzz text") != bytes ||
        !reopened.getBool(bytes))
        __builtin_trap();
    return 0;
}
