#pragma once
#include <memory>
#include <string>

#include "engine/FileUtils.h"
#include "harness/EngineHarness.h"
#include "harness/FakeBridge.h"
#include "shell/PlatformBridge.h"
#include "shell/SetRegistry.h"

namespace testing_support {

// A clean engine with the fake platform bridge installed, the shell's fixture folder as the
// asset folder and an empty registry.
class ShellHarness : public EngineHarness {
protected:
    void SetUp() override {
        EngineHarness::SetUp();
        bridge = std::make_shared<FakeBridge>();
        PlatformBridge::install(bridge);
        engine::FileUtils::setAssetRoot(std::string(LG_FIXTURES) + "/shell");
        SetRegistry::clear();
    }
    void TearDown() override {
        SetRegistry::clear();
        PlatformBridge::install(nullptr);
        EngineHarness::TearDown();
    }

    std::shared_ptr<FakeBridge> bridge;
};

}  // namespace testing_support
