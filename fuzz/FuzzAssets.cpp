/*
 * Makes a temporary folder on first use, points the engine's assets at it and removes it when the
 * process exits. Inputs are written there under names the engine can then open.
 */
#include "fuzz/FuzzAssets.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/FileUtils.h"
#include "engine/Log.h"

const std::string& FuzzAssets::root() {
    // Never destroyed, so the exit handler that removes the folder can still read its name.
    static const std::string* dir = [] {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/lg-fuzz-XXXXXX";
        // mkdtemp replaces the X's in place, so from here on the pattern holds the real path.
        if (!::mkdtemp(&pattern[0])) throw std::runtime_error("mkdtemp failed");
        engine::FileUtils::setAssetRoot(pattern);
        engine::Log::setSink([](const std::string&) {});
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(root(), ec);
        });
        return new std::string(pattern);
    }();
    return *dir;
}

std::string FuzzAssets::write(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = root() + "/" + name;
    // Truncating keeps the tail of a longer earlier input out of this one. A folder in the name
    // must already exist.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}
