/*
 * Scans one folder without descending, keeps the sound files whose names can be listed, then sorts
 * and joins them.
 */
#include "platform/SoundFileList.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

#include "engine/Log.h"

namespace {

bool isSound(std::string extension) {
    // The lambda takes unsigned char because tolower is undefined for negative char values, which
    // non-ASCII bytes can be.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return extension == ".mp3" || extension == ".ogg" || extension == ".wav";
}

}  // namespace

std::string SoundFileList::of(const std::string& directory) {
    std::vector<std::string> names;
    std::error_code ec;
    // The error_code forms report failure instead of throwing: a folder that cannot be opened, or
    // a failed advance, ends the loop with the names found so far.
    for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path& path = it->path();
        if (!it->is_regular_file(ec) || !isSound(path.extension().string())) continue;
        const std::string name = path.filename().string();
        if (name.find(',') != std::string::npos)
            engine::log("getFileList: \"%s\" holds a comma and is left out", name.c_str());
        else
            names.push_back(name);
    }
    // Directory iteration has no set order, so sorting is what makes the result repeatable.
    std::sort(names.begin(), names.end());
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ",") + name;
    return list;
}
