/*
 * Answers each platform call from a field the test can set, and logs it through answer() before
 * returning.
 */
#include "harness/FakeBridge.h"

#include <algorithm>

namespace testing_support {

std::optional<std::string> FakeBridge::getLanguage() { return answer("getLanguage", language); }

std::optional<std::string> FakeBridge::getFileList() { return answer("getFileList", fileList); }

bool FakeBridge::popParentGuard() { return answer("popParentGuard", offersPopParentGuard); }

std::optional<std::string> FakeBridge::getParentGuard() { return answer("getParentGuard", parentGuard); }

bool FakeBridge::resetParentGuard() {
    // Resets only a guard that has a value, so a platform scripted without getParentGuard keeps
    // answering std::nullopt.
    if (offersResetParentGuard && parentGuard) parentGuard = "0";
    return answer("resetParentGuard", offersResetParentGuard);
}

std::optional<std::string> FakeBridge::getVersionName() { return answer("getVersionName", versionName); }

bool FakeBridge::warnSettings() { return answer("warnSettings", offersWarnSettings); }

bool FakeBridge::openURL(const std::string& link) { return answer("openURL " + link, offersOpenURL); }

// Compares whole entries, so a link counts only with its argument: "openURL" alone matches
// nothing.
size_t FakeBridge::count(const std::string& call) const {
    return static_cast<size_t>(std::count(calls_.begin(), calls_.end(), call));
}

}  // namespace testing_support
