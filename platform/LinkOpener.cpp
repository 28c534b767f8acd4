/*
 * Checks a link, percent-encodes it and starts xdg-open with it. open() calls checked(), which
 * returns either the encoded link or an empty string with a reason, and passes only a non-empty
 * result to the spawn function. The default, spawnDetached(), reports whether the program started,
 * not how it fared, because the waiting is done on a detached thread.
 */
#include "platform/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <thread>

#include "engine/Log.h"
#include "platform/PercentEncoding.h"

extern char** environ;

namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// "_" and "+" are accepted before the "@" only. "@" itself is not in the set, so a second one
// makes isOneAddress() fail.
bool isAddressChar(unsigned char c, bool domain) {
    if (std::isalnum(c) || c == '.' || c == '-') return true;
    return !domain && (c == '_' || c == '+');
}

// One plain address: a local part and a domain of letters, digits and a few marks, so nothing
// in it can add a recipient, a field or another query.
bool isOneAddress(const std::string& address) {
    // Both sides of the "@" must be non-empty: "@b.org" fails on at == 0 and "a@" on at + 1 ==
    // size.
    const size_t at = address.find('@');
    if (at == 0 || at == std::string::npos || at + 1 == address.size()) return false;
    for (size_t i = 0; i < address.size(); ++i)
        if (i != at && !isAddressChar(static_cast<unsigned char>(address[i]), i > at)) return false;
    return true;
}

}  // namespace

bool LinkOpener::spawnDetached(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    // posix_spawnp wants char* but does not write to the strings. The pointers borrow from argv,
    // which outlives the call.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    // Looks the program up in PATH. It returns an error number instead of setting errno, so
    // anything but 0 is a failure.
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
    // xdg-open returns once the browser or mail program is on its way; a thread of its own waits
    // for it, so it is reaped the moment it ends and never lingers as a zombie.
    std::thread([pid] {
        // A signal can interrupt the wait with EINTR before the child has ended, so it is tried
        // again.
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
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
    // "mailto:" and "mailto:?subject=Hi" skip this block and are refused further down as having no
    // address.
    if (scheme == "mailto" && !rest.empty() && rest[0] != '?') {
        const size_t q = rest.find('?');
        if (!isOneAddress(rest.substr(0, q))) {
            reason = "a mail link takes one plain address, without \"?\", \"&\", \",\" or spaces";
            return "";
        }
        const std::string query = q == std::string::npos ? "" : rest.substr(q + 1);
        if (q != std::string::npos && (query.rfind("subject=", 0) != 0 || query.find_first_of("?&#") != std::string::npos)) {
            reason = "a mail link's only query is its subject";
            return "";
        }
    }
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
    // Encoding keeps the delimiters, so the parts checked above are still the parts of the link
    // handed over.
    return PercentEncoding::link(link);
}

bool LinkOpener::open(const std::string& link) {
    std::string reason;
    const std::string safe = checked(link, reason);
    if (safe.empty()) {
        // The refused link is encoded for the log as well, so a line break in it shows as %0A and
        // the entry stays on one line.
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
