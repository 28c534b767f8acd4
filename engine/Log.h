#pragma once
#include <functional>
#include <string>

namespace engine {

// printf-style logging; every line goes to the sink (stderr unless a test or host replaces it).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

class Log {
public:
    using Sink = std::function<void(const std::string& line)>;
    // Replaces the sink; an empty sink restores stderr. Returns the previous sink.
    static Sink setSink(Sink sink);
    static void write(const std::string& line);
};

}  // namespace engine
