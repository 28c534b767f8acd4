#include "engine/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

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

// The path with every symlink resolved, or "" when it does not resolve (missing, for one).
std::string resolved(const std::string& path) {
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    return real ? std::string(real.get()) : std::string();
}

bool isInside(const std::string& path, const std::string& folder) {
    if (folder == "/") return true;
    return path.compare(0, folder.size(), folder) == 0 && (path.size() == folder.size() || path[folder.size()] == '/');
}

const char* kindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return "a FIFO, not a regular file";
    if (S_ISDIR(mode)) return "a folder, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device, not a regular file";
    if (S_ISSOCK(mode)) return "a socket, not a regular file";
    return "not a regular file";
}

bool fail(std::string* why, const std::string& reason) {
    if (why) *why = reason;
    return false;
}

std::string errnoReason() { return errno == ENOENT ? std::string("missing") : std::string(std::strerror(errno)); }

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
    std::string path = r.empty() ? name : (r == "/" ? "/" + name : r + "/" + name);
    // A symlink inside the folder may point anywhere; what it resolves to must stay inside too.
    const std::string real = resolved(path);
    if (!real.empty() && !isInside(real, resolved(r.empty() ? "." : r))) {
        log("FileUtils: refused asset name \"%s\" (it resolves outside the asset folder)", name.c_str());
        return std::string();
    }
    return path;
}

bool FileUtils::exists(const std::string& name) {
    std::string path = fullPathFor(name);
    return !path.empty() && isRegularFile(path);
}

bool FileUtils::readBytes(const std::string& name, std::string& out, std::string* why) {
    out.clear();
    std::string path = fullPathFor(name);
    if (path.empty()) return fail(why, "refused name");
    return readPath(path, out, why);
}

bool FileUtils::isRegularFile(const std::string& path, std::string* why) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return fail(why, errnoReason());
    return S_ISREG(st.st_mode) || fail(why, kindOf(st.st_mode));
}

bool FileUtils::readPath(const std::string& path, std::string& out, std::string* why, size_t maxBytes) {
    out.clear();
    // Checked before opening, and again on what was opened: opening a FIFO for reading would wait
    // for a writer, so it is opened non-blocking and only ever to be refused.
    if (!isRegularFile(path, why)) return false;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return fail(why, errnoReason());
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(why, kindOf(st.st_mode));
    }
    const std::string tooLarge = "larger than " + std::to_string(maxBytes >> 20) + " MiB";
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        ::close(fd);
        return fail(why, tooLarge);
    }
    out.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0) {
            out.append(buf, static_cast<size_t>(n));
            if (out.size() > maxBytes) {  // it grew while being read
                ::close(fd);
                out.clear();
                return fail(why, tooLarge);
            }
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            const std::string reason = std::strerror(errno);
            ::close(fd);
            out.clear();
            return fail(why, reason);
        }
    }
    ::close(fd);
    return true;
}

}  // namespace engine
