#include "shell/InnerLayer.h"

#include "engine/Scene.h"
#include "shell/Vesk_Utilities.h"

engine::Scene* InnerLayer::sceneAtCorner(engine::Node* layer) {
    engine::Scene* scene = engine::Scene::create();
    layer->setAnchorPoint(engine::Vec2(0, 0));
    layer->setScale(Vesk_Utilities::getScaleNeededForInnerLayer());
    scene->addChild(layer);
    return scene;
}
