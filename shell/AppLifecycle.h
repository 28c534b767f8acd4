#pragma once

namespace engine {
class Renderer;
}

// The application object the platform drives: launch once, then background and foreground
// any number of times.
class AppLifecycle {
public:
    // The platform's drawing surface; null draws nothing (headless runs).
    explicit AppLifecycle(engine::Renderer* surface = nullptr) : surface_(surface) {}

    // Prepares the engine, loads every set's services, seeds a first start's settings, clears
    // the per-run counters and runs the intro.
    bool applicationDidFinishLaunching();
    // Stops the games' looping effects, pauses the engine and the music.
    void applicationDidEnterBackground();
    // Resumes the engine and the music; the stopped loops stay stopped.
    void applicationWillEnterForeground();

private:
    engine::Renderer* surface_;
};
