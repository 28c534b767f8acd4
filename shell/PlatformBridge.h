#pragma once
#include <memory>
#include <optional>
#include <string>

// What only the platform can do. Every call may find the platform without it: a text answer is
// then empty (std::nullopt) and a call without an answer returns false; the static helpers
// below give the fallback each caller relies on.
class PlatformBridge {
public:
    // The text callers use as the language code when the platform cannot tell it.
    static constexpr const char* kNoLanguage = "failed to load language";

    virtual ~PlatformBridge() = default;

    virtual std::optional<std::string> getLanguage() = 0;
    // Shipped sound files, separated by commas.
    virtual std::optional<std::string> getFileList() = 0;
    virtual bool popParentGuard() = 0;
    // A text whose integer value is 1 once the parent gate was passed.
    virtual std::optional<std::string> getParentGuard() = 0;
    virtual bool resetParentGuard() = 0;
    virtual std::optional<std::string> getVersionName() = 0;
    virtual bool warnSettings() = 0;
    virtual bool openURL(const std::string& link) = 0;

    // Null puts back the bridge that offers nothing.
    static void install(std::shared_ptr<PlatformBridge> bridge);
    static PlatformBridge& current();

    // The answer of getLanguage, or kNoLanguage.
    static std::string language();
    // True only when getParentGuard answers a text whose integer value is 1.
    static bool parentGatePassed();
    // The version text, or an empty text.
    static std::string versionName();
};
