/*
 * Entering the layer builds Intro2's scene, which runs that layer's setup at once, and replaces
 * the running scene with it.
 */
#include "shell/Intro.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "shell/InnerLayer.h"
#include "shell/Intro2.h"

engine::Scene* Intro::scene() { return InnerLayer::sceneAtCorner(create()); }

Intro* Intro::create() { return engine::makeAutoreleased<Intro>(); }

void Intro::onEnter() {
    Layer::onEnter();
    engine::log("TEST2");
    engine::Director::shared().replaceScene(Intro2::scene());
}
