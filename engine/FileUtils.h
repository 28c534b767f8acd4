#pragma once
#include <cstddef>
#include <string>

namespace engine {

// The asset folder. Every file the app reads comes from here; a name that would leave the
// folder (absolute, empty, with a ".." component, or through a symlink that points out of it)
// is refused with one log line. Files are read only when they are regular files, checked
// without waiting: a FIFO, device or folder is refused, never opened for reading.
class FileUtils {
public:
    // A file read whole is refused beyond this size; no picture, sheet or table comes close.
    static constexpr size_t kMaxFileBytes = size_t{64} << 20;

    // An empty root means the current folder. Trailing slashes are dropped.
    static void setAssetRoot(const std::string& directory);
    static const std::string& assetRoot();

    // The path of an asset, or "" (and one log line) when the name is refused.
    static std::string fullPathFor(const std::string& name);
    // True for a regular file under the asset root. A refused name is logged, a missing file is not.
    static bool exists(const std::string& name);
    // Whole file into out; false (out empty, the reason in why) when refused, missing, not a
    // regular file, too large or unreadable.
    static bool readBytes(const std::string& name, std::string& out, std::string* why = nullptr);

    // Reads any path as given, without the asset check; for the engine's own readers and the
    // host's files. Logs nothing: the reason goes to why, for the caller's one log line.
    static bool readPath(const std::string& path, std::string& out, std::string* why = nullptr,
                         size_t maxBytes = kMaxFileBytes);
    // Whether a path is a regular file, without opening it; the reason in why when not.
    static bool isRegularFile(const std::string& path, std::string* why = nullptr);
};

}  // namespace engine
