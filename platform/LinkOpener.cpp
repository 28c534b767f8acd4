#include "platform/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>

#include "engine/Log.h"
#include "platform/PercentEncoding.h"

extern char** environ;

namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// xdg-open returns once the browser or mail program is on its way; its exit is collected at
// the next spawn so it does not linger as a zombie.
std::vector<pid_t>& children() {
    static std::vector<pid_t> pids;
    return pids;
}

void reapFinished() {
    auto& pids = children();
    pids.erase(std::remove_if(pids.begin(), pids.end(), [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; }),
               pids.end());
}

}  // namespace

bool LinkOpener::spawnDetached(const std::vector<std::string>& argv) {
    reapFinished();
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
    children().push_back(pid);
    return true;
}

std::string LinkOpener::checked(const std::string& link, std::string& reason) {
    if (link.empty()) {
        reason = "no address set";
        return "";
    }
    const size_t colon = link.find(':');
    const std::string scheme = colon == std::string::npos ? "" : lower(link.substr(0, colon));
    if (scheme != "http" && scheme != "https" && scheme != "mailto") {
        reason = "only http, https and mailto links are opened";
        return "";
    }
    std::string rest = link.substr(colon + 1);
    if (scheme != "mailto") {
        if (rest.rfind("//", 0) != 0) {
            reason = "a web link needs \"//\" and a host";
            return "";
        }
        rest = rest.substr(2);
    }
    if (rest.substr(0, rest.find_first_of("/?#")).empty()) {
        reason = "no address set";
        return "";
    }
    return PercentEncoding::link(link);
}

bool LinkOpener::open(const std::string& link) {
    std::string reason;
    const std::string safe = checked(link, reason);
    if (safe.empty()) {
        engine::log("openURL refused (%s): \"%s\"", reason.c_str(), PercentEncoding::link(link).c_str());
        return false;
    }
    if (!spawn_({"xdg-open", safe})) {
        engine::log("openURL: xdg-open could not be started for %s", safe.c_str());
        return false;
    }
    engine::log("openURL: %s", safe.c_str());
    return true;
}
