#include "engine/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/Log.h"

namespace engine {

namespace {

std::string& root() {
    static std::string r;
    return r;
}

// Why a name is refused, or nullptr when it stays inside the folder. Backslashes count as
// separators too, so a name written for another system cannot slip a ".." past the check.
const char* refusal(const std::string& name) {
    if (name.empty()) return "empty name";
    if (name.find('\0') != std::string::npos) return "NUL byte in name";
    if (name[0] == '/' || name[0] == '\\') return "absolute path";
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0) return "\"..\" in path";
        start = end + 1;
    }
    return nullptr;
}

}  // namespace

void FileUtils::setAssetRoot(const std::string& directory) {
    std::string d = directory;
    while (d.size() > 1 && d.back() == '/') d.pop_back();
    root() = d;
}

const std::string& FileUtils::assetRoot() { return root(); }

std::string FileUtils::fullPathFor(const std::string& name) {
    if (const char* why = refusal(name)) {
        // The name may hold control bytes; %s stops at a NUL, which is enough for a log line.
        log("FileUtils: refused asset name \"%s\" (%s)", name.c_str(), why);
        return std::string();
    }
    const std::string& r = root();
    if (r.empty()) return name;
    if (r == "/") return "/" + name;
    return r + "/" + name;
}

bool FileUtils::exists(const std::string& name) {
    std::string path = fullPathFor(name);
    if (path.empty()) return false;
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FileUtils::readBytes(const std::string& name, std::string& out) {
    out.clear();
    std::string path = fullPathFor(name);
    return !path.empty() && readPath(path, out);
}

bool FileUtils::readPath(const std::string& path, std::string& out) {
    out.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0) {
            out.append(buf, static_cast<size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            ::close(fd);
            out.clear();
            return false;
        }
    }
    ::close(fd);
    return true;
}

}  // namespace engine
