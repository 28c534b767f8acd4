/*
 * Puts a game layer and its overlay side by side in one scene at the same scale, and derives the
 * visible area from the window and that scale. On entry the game finds the overlay by tag among
 * its parent's children, so both must be in the scene before it is shown. With no overlay found,
 * the game still runs and the steps it forwards are dropped.
 */
#include "shell/OverlayGame.h"

#include "engine/Director.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "shell/GameOverlay.h"
#include "shell/GameTouches.h"

namespace {

const engine::CallbackKey& questionKey() {
    static const engine::CallbackKey key("OverlayGame::startGameSound");
    return key;
}

}  // namespace

OverlayGame::OverlayGame(SetId set, int gameId) : gameId_(gameId), visible_(visibleSizeOf(set)) {}

engine::Size OverlayGame::visibleSizeOf(SetId set) {
    const engine::Size& win = engine::Director::shared().getWinSize();
    const float s = SetServices::of(set).getScaleNeededForInnerLayer();
    const float r = engine::KeyValueStore::shared().getBool("retina") ? 2 : 1;
    // Dividing undoes the layer's scale: a window 1024 wide at scale 0.5 is 2048 design units
    // wide.
    return engine::Size(r * win.width / s, r * win.height / s);
}

engine::Scene* OverlayGame::sceneWith(OverlayGame* game, GameOverlay* overlay) {
    const float s = SetServices::of(overlay->getProfile().services).getScaleNeededForInnerLayer();
    engine::Scene* scene = engine::Scene::create();
    for (engine::Layer* layer : {static_cast<engine::Layer*>(game), static_cast<engine::Layer*>(overlay)}) {
        // With the anchor in the corner, scaling leaves the layer's origin on the scene's origin.
        layer->setAnchorPoint(engine::Vec2(0, 0));
        layer->setScale(s);
    }
    scene->addChild(game, 0, kTag);
    scene->addChild(overlay, 0, GameOverlay::kTag);
    return scene;
}

void OverlayGame::onEnter() {
    engine::Layer::onEnter();
    engine::Node* beside = getParent() ? getParent()->getChildByTag(GameOverlay::kTag) : nullptr;
    if (beside)
        overlay_ = engine::nodeCast<GameOverlay>(beside, "game overlay");
    else
        engine::log("game %d: no overlay beside the game", gameId_);
    scheduleOnce(questionKey(), [this](float dt) { startGameSound(dt); }, kQuestionDelay);
}

void OverlayGame::takeTouches() { GameTouches::take(this); }

engine::Vec2 OverlayGame::touchPoint(const engine::Touch* touch) const { return GameTouches::designPoint(touch, this); }

void OverlayGame::scheduleOnOverlay(void (GameOverlay::*step)(float), float delay) const {
    if (overlay_) overlay_->scheduleOnce(step, delay);
}
