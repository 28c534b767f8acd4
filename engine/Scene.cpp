#include "engine/Scene.h"

#include "engine/Director.h"

namespace engine {

Scene::Scene() {
    ignoreAnchor_ = true;
    anchor_ = Vec2(0.5f, 0.5f);
    contentSize_ = Director::shared().getWinSize();
}

Scene* Scene::create() { return makeAutoreleased<Scene>(); }

}  // namespace engine
