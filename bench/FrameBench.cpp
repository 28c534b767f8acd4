/*
 * Times one Director::mainLoop() on a scene of 1,000 sprites that move and rotate without end,
 * while 200 of them also run a timer. The scene is built and ticked once before the timed loop, so
 * setup and the first frame stay out of the figure.
 */
#include <benchmark/benchmark.h>

#include "engine/ActionsInterval.h"
#include "engine/ActionsComposite.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

using namespace engine;

// One frame of 1,000 nodes, each running two actions, a timer on every fifth.
static void BM_FrameOfThousandNodes(benchmark::State& state) {
    Director& d = Director::shared();
    d.reset();
    Scene* scene = Scene::create();
    Texture2D* tex = TextureCache::shared().addVirtual("bench.png", Size(32, 32));
    int fired = 0;
    for (int i = 0; i < 1000; ++i) {
        Sprite* s = Sprite::createWithTexture(tex);
        // A grid of 40 columns and 25 rows: i = 41 lands at (28, 25).
        s->setPosition(float(i % 40) * 28, float(i / 40) * 25);
        s->runAction(RepeatForever::create(Sequence::create({MoveBy::create(1, Vec2(10, 0)), MoveBy::create(1, Vec2(-10, 0))})));
        s->runAction(RepeatForever::create(RotateBy::create(2, 360)));
        if (i % 5 == 0) s->schedule(CallbackKey("tick"), [&fired](float) { ++fired; }, 0.1f);
        scene->addChild(s);
    }
    d.runWithScene(scene);
    d.mainLoop();
    for (auto _ : state) d.mainLoop();
    benchmark::DoNotOptimize(fired);
    d.reset();
}
BENCHMARK(BM_FrameOfThousandNodes)->Unit(benchmark::kMicrosecond);
