#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/KeyValueStore.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "harness/LogCapture.h"
#include "harness/TempDir.h"

namespace testing_support {

// A clean engine per test: a 1152×640 window, null renderer, virtual clock, a fresh store in a
// temporary folder, captured log and audio record. Touches are injected in window points
// (origin lower left) or in design units of the centred 1152×640 inner layer.
class EngineHarness : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Window size; also resets the design mapping to the centred inner layer.
    void setWindow(float width, float height);
    // Shows a scene and runs the frame that switches to it.
    void show(engine::Scene* scene);
    void frames(int n = 1);
    // Whole frames covering at least this many seconds.
    void seconds(double s);

    engine::Vec2 designToWindow(const engine::Vec2& design) const;
    void touchBegin(int finger, const engine::Vec2& window);
    void touchMove(int finger, const engine::Vec2& window);
    void touchEnd(int finger);
    void touchCancel(int finger);
    // Press and release at one point, with one frame in between.
    void tap(const engine::Vec2& window);
    void tapDesign(const engine::Vec2& design) { tap(designToWindow(design)); }
    // Press, moves every frame for the given time, release.
    void drag(const engine::Vec2& from, const engine::Vec2& to, double seconds);
    void pressBack();

    engine::KeyValueStore& store() { return engine::KeyValueStore::shared(); }
    engine::AudioEngine& audio() { return engine::AudioEngine::shared(); }
    const std::string& storeDir() const { return storeDir_->path(); }
    LogCapture& logs() { return *log_; }

    // Depth-first search of the running scene.
    engine::Node* findByName(const std::string& name) const;
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> out;
        collect(engine::Director::shared().getRunningScene(), [&](engine::Node* n) {
            if (auto* t = dynamic_cast<T*>(n)) out.push_back(t);
        });
        return out;
    }

private:
    void collect(engine::Node* root, const std::function<void(engine::Node*)>& f) const;
    std::unique_ptr<LogCapture> log_;
    std::unique_ptr<TempDir> storeDir_;
    std::map<int, engine::RefPtr<engine::Touch>> touches_;
    float designScale_ = 1;
    engine::Vec2 designOrigin_;
};

}  // namespace testing_support
