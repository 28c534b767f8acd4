#include <cstdio>

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scene.h"

// Until the desktop host lands: run the engine headless for a few frames and report.
int main() {
    using namespace engine;
    Director& director = Director::shared();
    Scene* scene = Scene::create();
    scene->addChild(Label::create("hello", "Arial", 32));
    director.runWithScene(scene);
    for (int i = 0; i < 10; ++i) director.mainLoop();
    log("ran %llu frames headless", static_cast<unsigned long long>(director.frameCount()));
    director.reset();
    return 0;
}
