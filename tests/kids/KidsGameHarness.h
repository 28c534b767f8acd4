#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/TextureCache.h"
#include "shell/PlayHarness.h"

namespace testing_support {

// The play scenes of the home, cooking and colouring sets with their real games: the speaker's
// picture, touches in design units and what the games' answers leave behind.
class KidsGameHarness : public PlayHarness {
protected:
    void SetUp() override {
        PlayHarness::SetUp();
        engine::TextureCache::shared().addVirtual("bt_Speaker.png", engine::Size(90, 90));
    }

    // The set's play scene, whose pick and game n's set-up take exactly these draws, holding the
    // one Game; then a clean record and the count of the touches the game leaves.
    template <class Game>
    Game* showScripted(engine::Scene* (*scene)(), const std::vector<uint32_t>& draws, int n) {
        engine::Random::clearScripts();
        engine::Random::scriptArc4(draws);
        show(scene());
        EXPECT_EQ(engine::Random::scriptedArc4Remaining(), 0u) << "game " << n << " drew otherwise";
        engine::Random::clearScripts();
        std::vector<Game*> found = findAll<Game>();
        EXPECT_EQ(found.size(), 1u) << "game " << n;
        addBelow();
        audio().clearRecord();
        return found.size() == 1 ? found.front() : nullptr;
    }

    int count(const std::string& sound) {
        int n = 0;
        for (const std::string& played : effects()) n += played == sound;
        return n;
    }
    int wrongSounds() {
        int n = 0;
        for (const std::string& played : effects()) n += played.rfind("wrong_", 0) == 0;
        return n;
    }
    int sparkles() { return static_cast<int>(findAll<engine::ParticleSystem>().size()); }
};

}  // namespace testing_support
