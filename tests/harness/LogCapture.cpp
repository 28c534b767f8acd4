/*
 * Swaps the engine's log sink for one that stores lines, and puts the earlier sink back on
 * destruction; nested captures must therefore end in reverse order.
 */
#include "harness/LogCapture.h"

namespace testing_support {

LogCapture::LogCapture() {
    previous_ = engine::Log::setSink([this](const std::string& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() { engine::Log::setSink(std::move(previous_)); }

bool LogCapture::contains(const std::string& fragment) const { return count(fragment) > 0; }

size_t LogCapture::count(const std::string& fragment) const {
    // Counts lines, not occurrences: a line holding the fragment twice adds one.
    size_t n = 0;
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace testing_support
