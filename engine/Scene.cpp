/*
 * Sizes a scene from the Director at construction, with a centred anchor that placement ignores.
 */
#include "engine/Scene.h"

#include "engine/Director.h"

namespace engine {

Scene::Scene() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::shared().getWinSize());
}

Scene* Scene::create() { return makeAutoreleased<Scene>(); }

}  // namespace engine
