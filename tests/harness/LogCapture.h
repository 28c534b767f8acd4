#pragma once
#include <string>
#include <vector>

#include "engine/Log.h"

namespace testing_support {

// Collects every engine log line while it lives, so tests can assert on them.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& fragment) const;
    size_t count(const std::string& fragment) const;
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    engine::Log::Sink previous_;
};

}  // namespace testing_support
