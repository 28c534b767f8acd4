#pragma once
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/sdl/SdlRenderer.h"

namespace engine {

class MixerAudioBackend;

struct SdlMediaOptions {
    int width = 1152;
    int height = 640;
    std::string title = "Letter Garden";
    bool hidden = false;  // tests and headless runs (SDL_VIDEODRIVER=offscreen needs no window)
    bool audio = true;    // open the audio device and install the mixer backend (else the headless one)
    bool vsync = false;
};

// Sets up SDL for the engine: the window and its SDL_Renderer (opengl driver), SDL2_image,
// SDL2_ttf and SDL2_mixer, and installs the renderer, the picture loader, the font backend and
// the audio backend (the mixer, or without a device the headless one) into the engine. Undone in
// reverse when it dies; the engine falls back to its headless parts. One at a time.
class SdlMedia {
public:
    // Null (and a log line) when there is no video at all. Audio that cannot open only logs.
    static std::unique_ptr<SdlMedia> create(const SdlMediaOptions& options = SdlMediaOptions());
    ~SdlMedia();
    SdlMedia(const SdlMedia&) = delete;
    SdlMedia& operator=(const SdlMedia&) = delete;

    SdlRenderer& renderer() { return *renderer_; }
    SDL_Window* window() const { return window_; }
    // The installed mixer backend, or null when audio was not asked for or did not open (the
    // engine then has the headless backend).
    MixerAudioBackend* audio() const { return audio_; }
    // The SDL render driver in use ("opengl", or a fallback).
    const std::string& driver() const { return driver_; }

private:
    SdlMedia() = default;
    bool openAudio();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    MixerAudioBackend* audio_ = nullptr;
    bool audioSubsystem_ = false, mixInit_ = false, audioOpen_ = false;
    bool imgInit_ = false, ttfInit_ = false;
    std::string driver_;
};

}  // namespace engine
