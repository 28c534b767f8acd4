/*
 * Brings up SDL video, a window, a renderer, pictures, fonts and sound, and plugs them into the
 * engine's shared objects. Only a missing video system, window or renderer makes create fail; the
 * other parts log and leave a flag unset. Those flags tell the destructor what to shut down. The
 * engine receives the renderer as a raw pointer that this object owns, so teardown unhooks each
 * part from the engine before closing the library beneath it.
 */
#include "engine/sdl/SdlMedia.h"

#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/HeadlessAudioBackend.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/sdl/FontLocator.h"
#include "engine/sdl/MixerAudioBackend.h"
#include "engine/sdl/SdlTextureLoader.h"
#include "engine/sdl/TtfFontBackend.h"

namespace engine {

std::unique_ptr<SdlMedia> SdlMedia::create(const SdlMediaOptions& o) {
    std::unique_ptr<SdlMedia> m(new SdlMedia());
    // Hints are read when the renderer is created, so they come first. Batching is asked for
    // explicitly because SDL turns it off by default once a render driver is named.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log("SdlMedia: cannot start SDL video: %s", SDL_GetError());
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_OPENGL | (o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    m->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                                  flags);
    if (!m->window_) {
        // Without OpenGL (no driver at all): a plain window for the software renderer.
        m->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                      o.height, o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    }
    if (!m->window_) {
        log("SdlMedia: cannot open a %dx%d window: %s", o.width, o.height, SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    m->sdlRenderer_ = SDL_CreateRenderer(m->window_, -1, rflags);
    if (!m->sdlRenderer_) {
        log("SdlMedia: no opengl renderer (%s); falling back to SDL's software renderer", SDL_GetError());
        // The hint still names opengl, so it is changed before the second attempt.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        m->sdlRenderer_ = SDL_CreateRenderer(m->window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!m->sdlRenderer_) {
        log("SdlMedia: cannot create a renderer: %s", SDL_GetError());
        SDL_DestroyWindow(m->window_);
        m->window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(m->sdlRenderer_, &info) == 0 && info.name) m->driver_ = info.name;
    m->renderer_ = std::make_unique<SdlRenderer>(m->sdlRenderer_);

    // IMG_Init returns the formats it has, so the PNG bit is tested rather than the result
    // compared with zero.
    m->imgInit_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    if (!m->imgInit_) log("SdlMedia: SDL2_image has no PNG support: %s", IMG_GetError());
    m->ttfInit_ = TTF_Init() == 0;
    if (!m->ttfInit_) log("SdlMedia: cannot start SDL2_ttf: %s", TTF_GetError());

    // Textures of the headless loader have nothing behind them: start the caches afresh.
    SpriteFrameCache::shared().removeSpriteFrames();
    TextureCache::shared().removeAllTextures();
    // The loader is replaced only after the cache is emptied, so what the cache holds from here on
    // comes from this renderer.
    TextureCache::shared().setLoader(std::make_unique<SdlTextureLoader>(*m->renderer_));
    if (m->ttfInit_) Label::setBackend(std::make_unique<TtfFontBackend>(*m->renderer_));
    Director::shared().setWinSize(Size(static_cast<float>(o.width), static_cast<float>(o.height)));
    // The Director gets a plain pointer; ownership stays in renderer_, and the destructor takes
    // the pointer back.
    Director::shared().setRenderer(m->renderer_.get());
    // Without a device the engine still keeps its record, its ids and its music state.
    if (!o.audio || !m->openAudio()) AudioEngine::shared().setBackend(std::make_unique<HeadlessAudioBackend>());
    return m;
}

bool SdlMedia::openAudio() {
    // A device that will not open leaves the subsystem up until exit: shutting it down here would
    // block the launch for nothing.
    audioSubsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!audioSubsystem_) {
        log("SdlMedia: no audio (%s); sounds stay silent", SDL_GetError());
        return false;
    }
    int want = MIX_INIT_OGG | MIX_INIT_MP3;
    // Mix_Init also returns a mask. A missing format is only logged, since the other one can still
    // play.
    int got = Mix_Init(want);
    mixInit_ = true;
    if ((got & want) != want) log("SdlMedia: SDL2_mixer lacks some formats (ogg %s, mp3 %s)",
                                  (got & MIX_INIT_OGG) ? "yes" : "no", (got & MIX_INIT_MP3) ? "yes" : "no");
    // 44100 Hz stereo with 1024 sample frames per buffer, about 23 ms of sound each (1024 /
    // 44100).
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("SdlMedia: cannot open the audio device (%s); sounds stay silent", Mix_GetError());
        return false;
    }
    audioOpen_ = true;
    // Built only after the device is open, because its constructor allocates mixer channels.
    // audio_ is taken before the move and stays a borrowed pointer.
    auto backend = std::make_unique<MixerAudioBackend>();
    audio_ = backend.get();
    AudioEngine::shared().setBackend(std::move(backend));
    return true;
}

SdlMedia::~SdlMedia() {
    // Another renderer may have been installed since; only this object's own is detached.
    if (&Director::shared().renderer() == renderer_.get()) Director::shared().setRenderer(nullptr);
    AudioEngine::shared().setBackend(nullptr);  // frees the mixer backend while the device is open
    audio_ = nullptr;
    if (audioOpen_) Mix_CloseAudio();
    if (mixInit_) Mix_Quit();
    if (audioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Cached textures go while the SDL renderer still exists, so their SDL textures are really
    // destroyed.
    SpriteFrameCache::shared().removeSpriteFrames();
    TextureCache::shared().removeAllTextures();
    TextureCache::shared().setLoader(nullptr);
    // The font backend and cached fonts are dropped before TTF_Quit below.
    if (ttfInit_) Label::setBackend(nullptr);
    FontLocator::clearCache();
    // Textures still held by nodes see that their renderer is gone and free only their handle.
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (ttfInit_) TTF_Quit();
    if (imgInit_) IMG_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // SDL_Quit shuts down all SDL subsystems, whatever their counts, so no other SDL user in the
    // process may outlive this object.
    SDL_Quit();
}

}  // namespace engine
