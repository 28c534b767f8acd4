#pragma once
#include <string>

#include "shell/PlatformBridge.h"

class LinkOpener;
class ParentGateDialog;
class SettingsNotice;

// The platform bridge on the desktop: the language chosen at start, the sound files of the
// asset folder, the build's version, the host's parent gate and notice, and links through
// LinkOpener. Every call is offered.
class DesktopBridge : public PlatformBridge {
public:
    DesktopBridge(std::string language, std::string assetRoot, ParentGateDialog& gate, SettingsNotice& notice,
                  LinkOpener& links)
        : language_(std::move(language)), assetRoot_(std::move(assetRoot)), gate_(gate), notice_(notice), links_(links) {}

    std::optional<std::string> getLanguage() override { return language_; }
    std::optional<std::string> getFileList() override;
    bool popParentGuard() override;
    std::optional<std::string> getParentGuard() override;
    bool resetParentGuard() override;
    // The build's version, from the project's.
    std::optional<std::string> getVersionName() override;
    bool warnSettings() override;
    bool openURL(const std::string& link) override;

private:
    std::string language_;
    std::string assetRoot_;
    ParentGateDialog& gate_;
    SettingsNotice& notice_;
    LinkOpener& links_;
};
