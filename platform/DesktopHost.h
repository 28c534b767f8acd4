#pragma once

struct HostOptions;

// The app on the desktop: sets up the store, the assets, SDL (a window, or offscreen with the
// dummy audio driver when headless), the bridge and the app, launches it and runs the host
// loop until a quit, the end of the script or the monkey, or the --seconds limit.
class DesktopHost {
public:
    static constexpr int kFailed = 1;
    static constexpr int kBadInput = 2;

    // The program's exit code: 0, kFailed (set-up failed, or the monkey passed the gate), or
    // kBadInput (the script or the store folder).
    static int run(const HostOptions& options);
};
