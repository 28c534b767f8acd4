#pragma once

// The notice that the last game that is on cannot be switched off: logged, then shown over the
// app for a few seconds of host frames.
class SettingsNotice {
public:
    static constexpr const char* kText = "At least one game has to stay on.";
    static constexpr int kFrames = 180;  // 3 s

    // Shows it (again from the start when it is already on show).
    void show();
    // One host frame passed.
    void tick() {
        if (framesLeft_ > 0) --framesLeft_;
    }
    bool isShown() const { return framesLeft_ > 0; }

private:
    int framesLeft_ = 0;
};
