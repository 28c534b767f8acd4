/*
 * Keeps the one bridge to the platform and turns its optional answers into plain values. Until a
 * host installs a bridge, and again after a null install, one that offers nothing stands in, so
 * current() can dereference the pointer unchecked. The static helpers ask current() at each call
 * and keep no answer, so a newly installed bridge takes effect at the next call.
 */
#include "shell/PlatformBridge.h"

#include <cerrno>
#include <cstdlib>

namespace {

// The platform as seen before a host installs its bridge: it offers nothing.
class AbsentBridge : public PlatformBridge {
public:
    std::optional<std::string> getLanguage() override { return std::nullopt; }
    std::optional<std::string> getFileList() override { return std::nullopt; }
    bool popParentGuard() override { return false; }
    std::optional<std::string> getParentGuard() override { return std::nullopt; }
    bool resetParentGuard() override { return false; }
    std::optional<std::string> getVersionName() override { return std::nullopt; }
    bool warnSettings() override { return false; }
    bool openURL(const std::string&) override { return false; }
};

std::shared_ptr<PlatformBridge>& installed() {
    static std::shared_ptr<PlatformBridge> bridge = std::make_shared<AbsentBridge>();
    return bridge;
}

}  // namespace

void PlatformBridge::install(std::shared_ptr<PlatformBridge> bridge) {
    installed() = bridge ? std::move(bridge) : std::make_shared<AbsentBridge>();
}

// Don't keep this reference across an install(), which gives up the share held here.
PlatformBridge& PlatformBridge::current() { return *installed(); }

std::string PlatformBridge::language() { return current().getLanguage().value_or(kNoLanguage); }

bool PlatformBridge::parentGatePassed() {
    std::optional<std::string> answer = current().getParentGuard();
    if (!answer) return false;
    // Read as C's integer conversion would: leading blanks and a sign, then digits.
    errno = 0;
    // Parsing stops at the first character that is no digit, so "1x" reads as 1, and a text
    // without digits gives 0.
    long value = std::strtol(answer->c_str(), nullptr, 10);
    return errno == 0 && value == 1;
}

std::string PlatformBridge::versionName() { return current().getVersionName().value_or(""); }
