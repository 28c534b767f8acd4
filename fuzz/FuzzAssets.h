#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// The asset folder of a fuzz target: made once per process and set as the engine's asset root,
// with the engine's log silenced (a log line per input would be most of the run). Each input is
// written into it under a name, so it is read the way the app reads its files.
class FuzzAssets {
public:
    static const std::string& root();
    // Writes the bytes as the named asset; the path.
    static std::string write(const std::string& name, const uint8_t* data, size_t size);
    static std::string text(const uint8_t* data, size_t size) {
        return std::string(reinterpret_cast<const char*>(data), size);
    }
};
