#pragma once
#include <optional>
#include <string>
#include <vector>

#include "shell/PlatformBridge.h"

namespace testing_support {

// A platform bridge for tests. Each answer is scriptable, std::nullopt (or false for the calls
// without an answer) standing for a platform that lacks the call; every call is recorded, in
// order, with its argument after a space ("openURL mailto:x").
class FakeBridge : public PlatformBridge {
public:
    std::optional<std::string> language = std::string("en");
    std::optional<std::string> fileList = std::string();
    std::optional<std::string> parentGuard = std::string("0");
    std::optional<std::string> versionName = std::string("1.0");
    bool offersPopParentGuard = true;
    bool offersResetParentGuard = true;
    bool offersWarnSettings = true;
    bool offersOpenURL = true;

    std::optional<std::string> getLanguage() override;
    std::optional<std::string> getFileList() override;
    bool popParentGuard() override;
    std::optional<std::string> getParentGuard() override;
    // Makes the next getParentGuard answer "0" (when the call is offered).
    bool resetParentGuard() override;
    std::optional<std::string> getVersionName() override;
    bool warnSettings() override;
    bool openURL(const std::string& link) override;

    // Lets the next polls see a passed gate.
    void passGate() { parentGuard = "1"; }
    const std::vector<std::string>& calls() const { return calls_; }
    size_t count(const std::string& call) const;
    void clearCalls() { calls_.clear(); }

private:
    template <class T>
    T answer(const std::string& call, const T& value) {
        calls_.push_back(call);
        return value;
    }
    std::vector<std::string> calls_;
};

}  // namespace testing_support
