// One offscreen frame of a busy scene on the SDL renderer (SDL_VIDEODRIVER=offscreen, Mesa EGL):
// a full-window background, 60 rotating sprites of 200×200, a label and a particle system of
// 200 live particles. Each iteration is one director frame (actions, updates, timers, drawing)
// and a wait until the frame is drawn (one pixel read back), without presenting it. Besides the
// wall time per frame it reports the CPU time of the whole process per frame (llvmpipe's threads
// included), which stays meaningful on a machine that is busy with other work.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <time.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/sdl/SdlMedia.h"

using namespace engine;

namespace {

constexpr int kWidth = 1152, kHeight = 640;

void savePicture(const std::string& path, int w, int h, Uint32 (*pixel)(int, int, int, int)) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) row[x] = pixel(x, y, w, h);
    }
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

// RGBA32 in memory order R, G, B, A: on little-endian machines that is A<<24 | B<<16 | G<<8 | R.
Uint32 rgba(int r, int g, int b, int a) {
    return static_cast<Uint32>(r) | static_cast<Uint32>(g) << 8 | static_cast<Uint32>(b) << 16 |
           static_cast<Uint32>(a) << 24;
}

struct BusyScene {
    std::unique_ptr<SdlMedia> media;
    std::string dir;
    std::vector<Sprite*> sprites;
    ParticleSystem* particles = nullptr;

    BusyScene() {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
        char tmpl[] = "/tmp/lg-bench-XXXXXX";
        dir = ::mkdtemp(tmpl) ? tmpl : "/tmp";
        SdlMediaOptions o;
        o.width = kWidth;
        o.height = kHeight;
        o.hidden = true;
        o.audio = false;
        media = SdlMedia::create(o);
        if (!media) return;
        media->renderer().setAutoPresent(false);
        FileUtils::setAssetRoot(dir);
        savePicture(dir + "/background.png", kWidth, kHeight,
                    [](int x, int y, int w, int h) { return rgba(40 + 150 * x / w, 80, 60 + 150 * y / h, 255); });
        savePicture(dir + "/ball.png", 200, 200, [](int x, int y, int, int) {
            float dx = x - 99.5f, dy = y - 99.5f;
            float d = std::sqrt(dx * dx + dy * dy);
            int a = d < 90 ? 255 : (d < 100 ? static_cast<int>(255 * (100 - d) / 10) : 0);
            return rgba(230, 120 + x / 2, 40 + y / 2, a);
        });
        savePicture(dir + "/spark.png", 16, 16, [](int x, int y, int, int) {
            float dx = x - 7.5f, dy = y - 7.5f;
            int a = std::max(0, 255 - static_cast<int>(std::sqrt(dx * dx + dy * dy) * 32));
            return rgba(255, 255, 255, a);
        });
        std::FILE* f = std::fopen((dir + "/fire.plist").c_str(), "w");
        std::fputs(R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
<key>maxParticles</key><integer>200</integer><key>emissionRate</key><real>400</real>
<key>particleLifespan</key><real>100</real><key>duration</key><real>-1</real>
<key>emitterType</key><integer>0</integer><key>speed</key><real>30</real><key>speedVariance</key><real>20</real>
<key>angle</key><real>90</real><key>angleVariance</key><real>180</real>
<key>startParticleSize</key><real>24</real><key>startParticleSizeVariance</key><real>8</real>
<key>finishParticleSize</key><real>-1</real>
<key>startColorRed</key><real>1</real><key>startColorGreen</key><real>0.6</real><key>startColorBlue</key><real>0.2</real>
<key>startColorAlpha</key><real>0.8</real>
<key>finishColorRed</key><real>1</real><key>finishColorGreen</key><real>0.6</real><key>finishColorBlue</key><real>0.2</real>
<key>finishColorAlpha</key><real>0.8</real>
<key>sourcePositionVariancex</key><real>200</real><key>sourcePositionVariancey</key><real>100</real>
<key>blendFuncSource</key><integer>770</integer><key>blendFuncDestination</key><integer>1</integer>
<key>textureFileName</key><string>spark.png</string>
</dict></plist>
)",
                   f);
        std::fclose(f);

        Scene* scene = Scene::create();
        Sprite* bg = Sprite::create("background.png");
        bg->setPosition(Vec2(kWidth / 2.0f, kHeight / 2.0f));
        scene->addChild(bg);
        for (int i = 0; i < 60; ++i) {
            Sprite* s = Sprite::create("ball.png");
            s->setPosition(Vec2(80.0f + (i % 10) * 110.0f, 80.0f + (i / 10) * 95.0f));
            s->setRotation(static_cast<float>(i * 6));
            scene->addChild(s);
            sprites.push_back(s);
        }
        Label* label = Label::create("Letter Garden", "DejaVu Sans", 48);
        label->enableStroke(Color3B(0, 0, 0), 2);
        label->setPosition(Vec2(kWidth / 2.0f, kHeight - 60.0f));
        scene->addChild(label);
        particles = ParticleSystem::create("fire.plist");
        particles->setPosition(Vec2(kWidth / 2.0f, kHeight / 2.0f));
        scene->addChild(particles);
        Director::shared().runWithScene(scene);
        for (int i = 0; i < 90; ++i) Director::shared().mainLoop();  // 200 live particles by now
    }
    ~BusyScene() {
        Director::shared().reset();
        media.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    void spin() {
        for (Sprite* s : sprites) s->setRotation(s->getRotation() + 1.5f);
    }
};

BusyScene& busy() {
    static BusyScene scene;
    return scene;
}

void BM_BusyFrameOffscreen(benchmark::State& state) {
    BusyScene& b = busy();
    if (!b.media) {
        state.SkipWithError("no SDL video (set SDL_VIDEODRIVER=offscreen)");
        return;
    }
    const uint64_t callsBefore = b.media->renderer().drawCalls();
    // CPU time of the whole process (llvmpipe rasterizes on threads of its own): the work a frame
    // costs, whatever else the machine is busy with.
    auto processCpu = [] {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    };
    const double cpuBefore = processCpu();
    for (auto _ : state) {
        b.spin();
        Director::shared().mainLoop();
        b.media->renderer().finish();
    }
    state.counters["processCpu_ms/frame"] =
        benchmark::Counter((processCpu() - cpuBefore) * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["particles"] = b.particles->getParticleCount();
    state.counters["drawCalls/frame"] =
        benchmark::Counter(static_cast<double>(b.media->renderer().drawCalls() - callsBefore),
                           benchmark::Counter::kAvgIterations);
    state.SetLabel(b.media->driver());
}
BENCHMARK(BM_BusyFrameOffscreen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
