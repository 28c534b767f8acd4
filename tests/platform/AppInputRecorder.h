#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/TouchDispatcher.h"

namespace platform_test {

// Stands for the app: claims every touch and takes the back key, writing down what reached it
// and at which director frame.
class AppInputRecorder : public engine::TouchDelegate, public engine::KeypadDelegate {
public:
    AppInputRecorder() {
        engine::TouchDispatcher::shared().addTargetedDelegate(this, 0, true);
        engine::KeypadDispatcher::shared().addDelegate(this);
    }
    ~AppInputRecorder() override {
        engine::TouchDispatcher::shared().removeDelegate(this);
        engine::KeypadDispatcher::shared().removeDelegate(this);
    }

    std::vector<std::string> calls;
    // The director's frame count at each call.
    std::vector<uint64_t> frames;

    bool touchBegan(engine::Touch* t) override { return note("began", t), true; }
    void touchMoved(engine::Touch* t) override { note("moved", t); }
    void touchEnded(engine::Touch* t) override { note("ended", t); }
    void touchCancelled(engine::Touch* t) override { note("cancelled", t); }
    void keyBackClicked() override { add("back"); }

private:
    void note(const char* what, engine::Touch* t) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%s %.0f %.0f", what, t->getLocation().x, t->getLocation().y);
        add(buf);
    }
    void add(const std::string& call) {
        calls.push_back(call);
        frames.push_back(engine::Director::shared().frameCount());
    }
};

}  // namespace platform_test
