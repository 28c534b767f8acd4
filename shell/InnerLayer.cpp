/*
 * Wraps a ready layer in a new scene after anchoring it at (0, 0), so that scaling grows it from
 * its lower-left corner; visibleArea divides the window by the same scale sceneAtCorner applies.
 */
#include "shell/InnerLayer.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "shell/Vesk_Utilities.h"

engine::Scene* InnerLayer::sceneAtCorner(engine::Node* layer) {
    engine::Scene* scene = engine::Scene::create();
    layer->setAnchorPoint(engine::Vec2(0, 0));
    layer->setScale(Vesk_Utilities::getScaleNeededForInnerLayer());
    scene->addChild(layer);
    return scene;
}

engine::Scene* InnerLayer::centredScene(engine::Node* layer, float scale, const engine::Vec2& position) {
    engine::Scene* scene = engine::Scene::create();
    layer->setAnchorPoint(engine::Vec2(0, 0));
    layer->setScale(scale);
    layer->setPosition(position);
    scene->addChild(layer);
    return scene;
}

// At scale 2 a window 2048 points wide is 1024 units wide.
engine::Size InnerLayer::visibleArea() {
    const engine::Size& win = engine::Director::shared().getWinSize();
    const float s = Vesk_Utilities::getScaleNeededForInnerLayer();
    return engine::Size(win.width / s, win.height / s);
}
