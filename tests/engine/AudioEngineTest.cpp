/*
 * Checks the rules AudioEngine keeps above its backend: effect ids, the state of the music,
 * volumes and the record of calls. Some tests swap in a backend that writes each music or stop
 * call into a list, and compare that list with what was asked of the engine. A call missing from
 * the list was held back by the engine itself. The other tests look only at return values, getters
 * and record().
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/NameResolver.h"
#include "harness/EngineHarness.h"

using namespace engine;

namespace {

// Remembers what the engine asked of it, to check the state rules above the backend.
class CountingBackend : public AudioBackend {
public:
    // The list belongs to the test, which goes on reading it after the backend has been moved into
    // the engine.
    explicit CountingBackend(std::vector<std::string>* calls) : calls_(calls) {}
    void playMusic(const std::string&, bool) override { calls_->push_back("play"); }
    void pauseMusic() override { calls_->push_back("pause"); }
    void resumeMusic() override { calls_->push_back("resume"); }
    void stopMusic() override { calls_->push_back("stop"); }
    // The id goes into the text so that a test can see which effect was meant. Playing an effect
    // is not noted here, so it leaves no entry in the list.
    void stopEffect(uint32_t id) override { calls_->push_back("stopEffect " + std::to_string(id)); }

private:
    std::vector<std::string>* calls_;
};

class Audio : public testing_support::EngineHarness {};

TEST_F(Audio, EffectIdsAreUniqueAndNeverAllOnes) {
    std::set<uint32_t> ids;
    for (int i = 0; i < 5000; ++i) {
        uint32_t id = audio().playEffect("click.mp3");
        EXPECT_NE(id, AudioEngine::kInvalidId);
        // insert() reports false in second when the id is already in the set.
        EXPECT_TRUE(ids.insert(id).second) << "id " << id << " handed out twice";
    }
}

TEST_F(Audio, StoppingUnknownFinishedOrInvalidIdsIsHarmless) {
    std::vector<std::string> calls;
    audio().setBackend(std::make_unique<CountingBackend>(&calls));
    uint32_t id = audio().playEffect("loop.mp3", true);
    audio().stopEffect(id);
    audio().stopEffect(id);
    audio().stopEffect(123456);
    audio().stopEffect(AudioEngine::kInvalidId);
    // Stopping the same id twice is passed on twice: the engine filters out only kInvalidId and
    // leaves other ids to the backend.
    EXPECT_EQ(calls, (std::vector<std::string>{"stopEffect " + std::to_string(id), "stopEffect " + std::to_string(id),
                                               "stopEffect 123456"}))
        << "the all-ones id never reaches the backend";
}

TEST_F(Audio, PausedMusicResumesButStoppedMusicStaysStopped) {
    std::vector<std::string> calls;
    audio().setBackend(std::make_unique<CountingBackend>(&calls));
    audio().playBackgroundMusic("music.mp3", true);
    audio().pauseBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    audio().resumeBackgroundMusic();
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    audio().stopBackgroundMusic();
    // After a stop there is nothing to pause or resume, so these two calls must not reach the
    // backend and the list ends with "stop".
    audio().pauseBackgroundMusic();
    audio().resumeBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(calls, (std::vector<std::string>{"play", "pause", "resume", "stop"}));
}

TEST_F(Audio, EveryCallIsRecordedWithTheNameAskedAndTheFileResolved) {
    // Only names played as effects get the prefix, so the record can show the name asked for and
    // the resolved one side by side.
    NameResolver::install([](NameUse use, const std::string& name) {
        return use == NameUse::EffectPlay ? "Set_" + name : name;
    });
    uint32_t id = audio().playEffect("yes.mp3");
    audio().preloadEffectNormal("General_click.mp3");
    const auto& rec = audio().record();
    // Ends the test on a wrong size, since the entries are indexed below.
    ASSERT_EQ(rec.size(), 2u);
    EXPECT_EQ(rec[0].op, "playEffect");
    EXPECT_EQ(rec[0].asked, "yes.mp3");
    EXPECT_EQ(rec[0].resolved, "Set_yes.mp3");
    EXPECT_EQ(rec[0].id, id);
    EXPECT_EQ(rec[1].resolved, "General_click.mp3") << "the plain preload takes the name as given";
}

TEST_F(Audio, VolumesAreClamped) {
    // Volumes live in the range 0 to 1: 3 becomes 1 and -1 becomes 0.
    audio().setBackgroundMusicVolume(3);
    audio().setEffectsVolume(-1);
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 1);
    EXPECT_FLOAT_EQ(audio().getEffectsVolume(), 0);
}

}  // namespace
