#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/ScreenOpener.h"
#include "platform/Timeline.h"

class InputRouter;
class LifecyclePairing;
class SettingsNotice;

// The host's frames on the virtual clock. Each frame: the window's events, the timeline's
// events due at that frame, then one tick of the director unless the app is in the background
// (events are still taken then), then what follows a frame (--open, the notice's time,
// screenshots). Frame n starts at n/60 s of app time.
class HostLoop {
public:
    // Asks for the next drawn frame to be written to a PNG.
    using Capture = std::function<void(const std::string& path)>;

    HostLoop(InputRouter& input, const LifecyclePairing& lifecycle, SettingsNotice& notice, Timeline timeline)
        : input_(input), lifecycle_(lifecycle), notice_(notice), timeline_(std::move(timeline)) {}

    // Called at the start of every frame to take the window's events.
    void setEventPump(std::function<void()> pump) { pump_ = std::move(pump); }
    void setCapture(Capture capture) { capture_ = std::move(capture); }
    // No frame at or after this one is run (--seconds).
    void setFrameLimit(uint64_t frames) { frameLimit_ = frames; }
    void setScreenOpener(std::unique_ptr<ScreenOpener> opener) { opener_ = std::move(opener); }
    // Called after a frame in which the running scene changed (the one that left is gone by then).
    void setSceneChange(std::function<void()> sceneChange) { sceneChange_ = std::move(sceneChange); }

    // Runs one frame; false, with nothing run, once the run is over.
    bool step();
    void requestQuit() { quit_ = true; }
    // Frames run so far.
    uint64_t frame() const { return frame_; }

private:
    // False for a quit.
    bool deliver(const HostEvent& event, bool& screenshotAsked);

    InputRouter& input_;
    const LifecyclePairing& lifecycle_;
    SettingsNotice& notice_;
    Timeline timeline_;
    std::function<void()> pump_;
    Capture capture_;
    std::unique_ptr<ScreenOpener> opener_;
    std::function<void()> sceneChange_;
    // Only compared, never followed: a scene that left may be freed.
    const void* shownScene_ = nullptr;
    uint64_t frameLimit_ = UINT64_MAX;
    uint64_t frame_ = 0;
    bool quit_ = false;
};
