#include "platform/DesktopHost.h"

#include <cstdlib>
#include <filesystem>
#include <random>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "platform/CommandLine.h"
#include "platform/DesktopBridge.h"
#include "platform/FrameFigures.h"
#include "platform/FramePacer.h"
#include "platform/HostLoop.h"
#include "platform/HostOptions.h"
#include "platform/HostPaths.h"
#include "platform/LinkSettings.h"
#include "platform/LocaleLanguage.h"
#include "platform/RunSeed.h"
#include "platform/RunTimeline.h"
#include "platform/ScreenOpener.h"
#include "sets/SetCatalog.h"
#include "shell/SetRegistry.h"

namespace {

constexpr int kOwnMappingFrom = 128 * 1024;  // glibc's own starting threshold

bool openStore(const HostOptions& o) {
    const std::string dir = HostPaths::store(o.store);
    engine::KeyValueStore& store = engine::KeyValueStore::shared();
    if (dir.empty() || !store.open(dir)) {
        engine::log("host: cannot use \"%s\" as the store folder; give one with --store", dir.c_str());
        return false;
    }
    for (const StoreAssignment& value : o.storeValues) value.applyTo(store);
    store.flush();
    return true;
}

std::string prepareAssets(const HostOptions& o) {
    const std::string dir = HostPaths::assets(o.assets, HostPaths::programDirectory());
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec))
        engine::log("host: no asset folder at %s; every picture is a placeholder and every sound silent", dir.c_str());
    engine::FileUtils::setAssetRoot(dir);
    return dir;
}

// A seeded run repeats exactly, its gate questions included.
uint64_t gateSeed(const HostOptions& o) {
    const std::optional<uint64_t> seed = RunSeed::of(o);
    return seed ? *seed : std::random_device()();
}

LinkOpener::Spawn linkSpawn(bool headless) {
    if (!headless) return LinkOpener::spawnDetached;
    return [](const std::vector<std::string>& argv) {
        engine::log("host: headless, so %s is not started", argv[0].c_str());
        return true;
    };
}

void writeExitScreenshot(engine::SdlRenderer& renderer, const std::string& path) {
    renderer.captureNextFrame(path);
    engine::Director::shared().drawScene();
    std::error_code ec;
    engine::log("screenshot: %s", std::filesystem::absolute(path, ec).string().c_str());
}

}  // namespace

int DesktopHost::run(const HostOptions& o) {
#ifdef __GLIBC__
    // Window-sized buffers (render textures, the drawing's own) come and go all through a run.
    // With a fixed threshold each is mapped on its own and given back when freed; glibc would
    // otherwise raise the threshold after the first is freed and take the next ones from the
    // heap, which fragments and grows with the length of the run.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
#endif
    Timeline timeline;
    if (!RunTimeline::make(o, timeline)) return kBadInput;
    if (o.headless) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // Mesa's software rasterizer starts a thread per core; four draw these frames as fast
        // and leave the other cores free.
        setenv("LP_NUM_THREADS", "4", 0);
    }
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");  // leaving the window while pressed must be seen
    if (!openStore(o)) return kBadInput;
    RunSeed::apply(o);
    const std::string assets = prepareAssets(o);
    LinkSettings::load(o.links.empty() ? engine::KeyValueStore::shared().directory() + "/" + LinkSettings::kFileName
                                       : o.links);

    engine::SdlMediaOptions media;
    media.width = static_cast<int>(o.window.width);
    media.height = static_cast<int>(o.window.height);
    media.hidden = o.headless;
    media.audio = !o.headless;  // a headless run opens no audio device
    std::unique_ptr<engine::SdlMedia> sdl = engine::SdlMedia::create(media);
    if (!sdl) {
        engine::KeyValueStore::shared().close();
        return kFailed;
    }
    DesktopHost host(o, std::move(sdl), assets);
    return host.play(std::move(timeline));
}

DesktopHost::DesktopHost(const HostOptions& o, std::unique_ptr<engine::SdlMedia> media, const std::string& assets)
    : options_(o),
      media_(std::move(media)),
      gate_(gateSeed(o),
            [this] { return loop_ ? static_cast<double>(loop_->frame()) / Timeline::kFramesPerSecond : 0.0; }),
      overlay_(gate_, notice_, o.window),
      surface_(media_->renderer(), overlay_),
      links_(linkSpawn(o.headless)),
      app_(&surface_),
      lifecycle_([this] { app_.applicationDidEnterBackground(); }, [this] { app_.applicationWillEnterForeground(); }),
      input_(gate_, lifecycle_),
      mapper_(input_, o.window) {
    const std::string language = o.language.empty() ? LocaleLanguage::fromEnvironment() : o.language;
    engine::log("host: language %s, assets %s, store %s", language.c_str(), assets.c_str(),
                engine::KeyValueStore::shared().directory().c_str());
    PlatformBridge::install(std::make_shared<DesktopBridge>(language, assets, gate_, notice_, links_));
    SetCatalog::registerAll();
}

DesktopHost::~DesktopHost() {
    // The engine lets go of the scene and the overlay renderer before they and SDL go.
    engine::Director::shared().reset();
    SetRegistry::clear();
    PlatformBridge::install(nullptr);
    engine::KeyValueStore::shared().close();
}

int DesktopHost::play(Timeline timeline) {
    app_.applicationDidFinishLaunching();
    StoreAssignment::reassert(options_.storeValues, engine::KeyValueStore::shared());
    HostLoop loop(input_, lifecycle_, notice_, std::move(timeline));
    loop_ = &loop;
    loop.setEventPump([this, &loop] {
        SDL_Event e;
        while (SDL_PollEvent(&e)) mapper_.handle(e);
        if (mapper_.quitRequested()) loop.requestQuit();
    });
    loop.setCapture([this](const std::string& path) { media_->renderer().captureNextFrame(path); });
    if (options_.seconds > 0) loop.setFrameLimit(Timeline::frameAt(options_.seconds));
    if (!options_.open.empty()) loop.setScreenOpener(std::make_unique<ScreenOpener>(options_.open));
    // The C library keeps the pages a scene freed; without this a long run stays at the size of
    // its busiest screen.
#ifdef __GLIBC__
    loop.setSceneChange([] { malloc_trim(0); });
#endif

    FramePacer pacer;
    FrameFigures figures;
    for (;;) {
        const uint64_t start = SDL_GetPerformanceCounter();
        if (!loop.step()) break;
        figures.add(static_cast<double>(SDL_GetPerformanceCounter() - start) / SDL_GetPerformanceFrequency());
        if (!options_.headless) pacer.wait();
    }
    // Everything but the part in brackets repeats exactly in a seeded run.
    engine::log("host: quit after %llu frames (wall: %s)", static_cast<unsigned long long>(loop.frame()),
                figures.summary().c_str());
    if (!options_.screenshot.empty()) writeExitScreenshot(media_->renderer(), options_.screenshot);
    loop_ = nullptr;
    return monkeyVerdict();
}

int DesktopHost::monkeyVerdict() const {
    if (!options_.monkeySeed) return 0;
    const bool gateHeld = gate_.passCount() == 0;
    engine::log("monkey: seed %llu, %d events, %s; to replay it: %s, from the store as it was before this run",
                static_cast<unsigned long long>(*options_.monkeySeed), options_.monkeyEvents,
                gateHeld ? "no failure" : "FAILED: the parent gate was passed",
                CommandLine::asText(options_.arguments).c_str());
    return gateHeld ? 0 : kFailed;
}
