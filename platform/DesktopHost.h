#pragma once
#include <memory>
#include <string>

#include "engine/sdl/SdlMedia.h"
#include "platform/HostOverlay.h"
#include "platform/InputRouter.h"
#include "platform/LifecyclePairing.h"
#include "platform/LinkOpener.h"
#include "platform/OverlayRenderer.h"
#include "platform/ParentGateDialog.h"
#include "platform/SdlInputMapper.h"
#include "platform/SettingsNotice.h"
#include "platform/Timeline.h"
#include "shell/AppLifecycle.h"

class HostLoop;
struct HostOptions;

// The app on the desktop: sets up the store, the assets, SDL (a window, or offscreen with no
// audio device when headless), the bridge and the app, launches it and runs the host
// loop until a quit, the end of the script or the monkey, or the --seconds limit.
class DesktopHost {
public:
    static constexpr int kFailed = 1;
    static constexpr int kBadInput = 2;

    // The program's exit code: 0, kFailed (SDL could not start, or the monkey passed the
    // gate), or kBadInput (the script or the store folder).
    static int run(const HostOptions& options);

    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

private:
    DesktopHost(const HostOptions& options, std::unique_ptr<engine::SdlMedia> media, const std::string& assets);
    // Launches the app and runs it to the end; the exit code.
    int play(Timeline timeline);
    int monkeyVerdict() const;

    const HostOptions& options_;
    std::unique_ptr<engine::SdlMedia> media_;
    // The running loop, whose frames are the app's clock: the gate's pause counts in them, so a
    // seeded run repeats.
    const HostLoop* loop_ = nullptr;
    ParentGateDialog gate_;
    SettingsNotice notice_;
    HostOverlay overlay_;
    OverlayRenderer surface_;
    LinkOpener links_;
    AppLifecycle app_;
    LifecyclePairing lifecycle_;
    InputRouter input_;
    SdlInputMapper mapper_;
};
