// The letters title menu on the SDL renderer, offscreen: the cold launch (services, seeding, intro,
// logo, every frame drawn) up to the first drawn frame of the menu, and then the cost of one of
// its frames.
// With no shipped pictures every picture is a placeholder, so the figures are for the layout and
// the engine, not for real artwork.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/Director.h"
#include "engine/KeyValueStore.h"
#include "engine/sdl/SdlMedia.h"
#include "harness/TempDir.h"
#include "sets/SetCatalog.h"
#include "sets/letters/Vesk_MainMenu.h"
#include "shell/AppLifecycle.h"

using namespace engine;

namespace {

std::unique_ptr<SdlMedia> openMedia() {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("LP_NUM_THREADS", "4", 0);  // as the headless host starts Mesa's rasterizer
    SdlMediaOptions o;
    o.hidden = true;
    o.audio = false;
    return SdlMedia::create(o);
}

bool titleMenuOnShow() {
    Scene* s = Director::shared().getRunningScene();
    if (!s) return false;
    for (Node* c : s->getChildren())
        if (dynamic_cast<Vesk_MainMenu*>(c)) return true;
    return false;
}

// Launches the app from a fresh store and ticks until the title menu has drawn a frame.
void launchToTitleMenu(SdlMedia& media) {
    Director::shared().reset();
    SetCatalog::registerAll();
    AppLifecycle app(&media.renderer());
    app.applicationDidFinishLaunching();
    for (int frame = 0; frame < 60 * 10 && !titleMenuOnShow(); ++frame) Director::shared().mainLoop();
    Director::shared().mainLoop();
}

void BM_ColdLaunchToTitleMenu(benchmark::State& state) {
    auto media = openMedia();
    if (!media) return state.SkipWithError("no video");
    for (auto _ : state) {
        testing_support::TempDir store;
        KeyValueStore::shared().open(store.path());
        launchToTitleMenu(*media);
        if (!titleMenuOnShow()) return state.SkipWithError("the title menu never came");
        KeyValueStore::shared().close();
    }
    Director::shared().reset();
}
BENCHMARK(BM_ColdLaunchToTitleMenu)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TitleMenuFrame(benchmark::State& state) {
    auto media = openMedia();
    if (!media) return state.SkipWithError("no video");
    testing_support::TempDir store;
    KeyValueStore::shared().open(store.path());
    launchToTitleMenu(*media);
    for (auto _ : state) {
        Director::shared().mainLoop();
        media->renderer().finish();  // wait until the frame is drawn
    }
    KeyValueStore::shared().close();
    Director::shared().reset();
}
BENCHMARK(BM_TitleMenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
