/*
 * Resets the engine's shared objects around each test and drives them by hand: time by running the
 * director's main loop, fingers by calling the touch dispatcher. A finger that is down owns one
 * Touch in touches_, created by touchBegin, moved in place by touchMove and dropped by touchEnd or
 * touchCancel. The log capture is created first and released last, so it also covers set-up and
 * tear-down.
 */
#include "harness/EngineHarness.h"

#include <algorithm>
#include <cmath>

#include "engine/FileUtils.h"
#include "engine/NameResolver.h"
#include "engine/Random.h"
#include "engine/AnimationCache.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/TouchDispatcher.h"

namespace testing_support {

using namespace engine;

void EngineHarness::SetUp() {
    log_ = std::make_unique<LogCapture>();
    Director::shared().reset();
    setWindow(1152, 640);
    storeDir_ = std::make_unique<TempDir>();
    store().open(storeDir_->path());
    store().clearAll();
    audio().setBackend(nullptr);
    audio().clearRecord();
    NameResolver::install(nullptr);
    FileUtils::setAssetRoot(LG_FIXTURES);
    TextureCache::shared().removeAllTextures();
    SpriteFrameCache::shared().removeSpriteFrames();
    AnimationCache::shared().purge();
    Random::clearScripts();
}

void EngineHarness::TearDown() {
    // Fingers the test left down are cancelled while the scene is still there, so handlers that
    // claimed them are told.
    for (auto& [id, t] : touches_) TouchDispatcher::shared().touchCancelled(t.get());
    touches_.clear();
    Director::shared().reset();
    // The store is closed before the folder that holds its data is removed.
    store().close();
    storeDir_.reset();
    NameResolver::install(nullptr);
    log_.reset();
}

void EngineHarness::setWindow(float width, float height) {
    Director::shared().setWinSize(Size(width, height));
    // The smaller ratio lets the whole 1152 by 640 area fit, and the origin centres it. A window
    // of 2304 by 1600 gives scale 2 and origin (0, 160).
    designScale_ = std::min(width / 1152.0f, height / 640.0f);
    designOrigin_ = Vec2((width - 1152 * designScale_) / 2, (height - 640 * designScale_) / 2);
}

void EngineHarness::show(Scene* scene) {
    Director::shared().replaceScene(scene);
    frames(1);
}

void EngineHarness::frames(int n) {
    for (int i = 0; i < n; ++i) Director::shared().mainLoop();
}

// Rounds up to whole frames at 60 a second, so 0.01 s still runs one. The small subtraction stops
// a product that lands a hair above a whole number from adding a frame.
void EngineHarness::seconds(double s) { frames(static_cast<int>(std::ceil(s * 60 - 1e-6))); }

Vec2 EngineHarness::designToWindow(const Vec2& d) const { return designOrigin_ + d * designScale_; }

void EngineHarness::touchBegin(int finger, const Vec2& window) {
    // The reference stored in touches_ keeps the autoreleased touch alive across frames until the
    // finger lifts.
    RefPtr<Touch> t(makeAutoreleased<Touch>(finger, window));
    touches_[finger] = t;
    TouchDispatcher::shared().touchBegan(t.get());
}

void EngineHarness::touchMove(int finger, const Vec2& window) {
    auto it = touches_.find(finger);
    // The assertion fails the test but returns only from this helper; the calling test body
    // carries on.
    ASSERT_NE(it, touches_.end()) << "finger " << finger << " is not down";
    it->second->moveTo(window);
    TouchDispatcher::shared().touchMoved(it->second.get());
}

void EngineHarness::touchEnd(int finger) {
    auto it = touches_.find(finger);
    ASSERT_NE(it, touches_.end()) << "finger " << finger << " is not down";
    // The local reference keeps the touch alive through the dispatch, since the map entry goes
    // first. A handler that starts the same finger again would not have its new entry erased.
    RefPtr<Touch> t = it->second;
    touches_.erase(it);
    TouchDispatcher::shared().touchEnded(t.get());
}

void EngineHarness::touchCancel(int finger) {
    auto it = touches_.find(finger);
    ASSERT_NE(it, touches_.end()) << "finger " << finger << " is not down";
    RefPtr<Touch> t = it->second;
    touches_.erase(it);
    TouchDispatcher::shared().touchCancelled(t.get());
}

void EngineHarness::tap(const Vec2& window) {
    touchBegin(0, window);
    frames(1);
    touchEnd(0);
}

void EngineHarness::drag(const Vec2& from, const Vec2& to, double secs) {
    // At least one step, so even a drag of zero seconds moves. At 0.1 s there are 6 steps, at 1/6,
    // 2/6 and so on up to the full distance.
    int steps = std::max(1, static_cast<int>(std::lround(secs * 60)));
    touchBegin(0, from);
    for (int i = 1; i <= steps; ++i) {
        frames(1);
        float f = static_cast<float>(i) / steps;
        touchMove(0, from + (to - from) * f);
    }
    touchEnd(0);
}

void EngineHarness::pressBack() { KeypadDispatcher::shared().dispatchBack(); }

void EngineHarness::collect(Node* root, const std::function<void(Node*)>& f) const {
    if (!root) return;
    f(root);
    for (Node* c : root->getChildren()) collect(c, f);
}

Node* EngineHarness::findByName(const std::string& name) const {
    Node* found = nullptr;
    collect(Director::shared().getRunningScene(), [&](Node* n) {
        // The walk does not stop at the first match, so the check on found keeps later nodes of
        // the same name from replacing it.
        if (!found && n->getName() == name) found = n;
    });
    return found;
}

}  // namespace testing_support
