#pragma once
#include <string>

namespace engine {

// The asset folder. Every file the app reads comes from here; a name that would leave the
// folder (absolute, empty, or with a ".." component) is refused with one log line.
class FileUtils {
public:
    // An empty root means the current folder. Trailing slashes are dropped.
    static void setAssetRoot(const std::string& directory);
    static const std::string& assetRoot();

    // The path of an asset, or "" (and one log line) when the name is refused.
    static std::string fullPathFor(const std::string& name);
    // True for a regular file under the asset root. A refused name is logged, a missing file is not.
    static bool exists(const std::string& name);
    // Whole file into out; false (out empty) when refused, missing or unreadable.
    static bool readBytes(const std::string& name, std::string& out);

    // Reads any path as given, without the asset check; for the engine's own readers.
    static bool readPath(const std::string& path, std::string& out);
};

}  // namespace engine
