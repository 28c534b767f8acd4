/*
 * Passes the app's platform calls on to the host's own objects and wraps their answers as text.
 * The gate is polled: popParentGuard returns once it has asked for the dialog, and the outcome is
 * read later through getParentGuard.
 */
#include "platform/DesktopBridge.h"

#include "platform/LinkOpener.h"
#include "platform/ParentGateDialog.h"
#include "platform/SettingsNotice.h"
#include "platform/SoundFileList.h"

std::optional<std::string> DesktopBridge::getFileList() { return SoundFileList::of(assetRoot_); }

bool DesktopBridge::popParentGuard() {
    gate_.open();
    return true;
}

std::optional<std::string> DesktopBridge::getParentGuard() { return std::string(gate_.passed() ? "1" : "0"); }

bool DesktopBridge::resetParentGuard() {
    gate_.reset();
    return true;
}

std::optional<std::string> DesktopBridge::getVersionName() { return std::string(LG_VERSION); }

bool DesktopBridge::warnSettings() {
    notice_.show();
    return true;
}

bool DesktopBridge::openURL(const std::string& link) {
    links_.open(link);
    // True whatever came of the link, as the other requests here do.
    return true;
}
