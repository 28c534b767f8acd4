#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cmath>
#include <set>
#include <thread>

#include "engine/AudioEngine.h"
#include "engine/sdl/MixerAudioBackend.h"
#include "media/MediaTestSupport.h"

using namespace engine;

namespace {

// A mono 16-bit WAV of a sine tone.
std::string wav(double seconds, int rate = 22050) {
    int n = static_cast<int>(seconds * rate);
    std::string d;
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) d.push_back(static_cast<char>((v >> (8 * i)) & 0xFF)); };
    auto u16 = [&](uint16_t v) { for (int i = 0; i < 2; ++i) d.push_back(static_cast<char>((v >> (8 * i)) & 0xFF)); };
    d += "RIFF";
    u32(36 + n * 2);
    d += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    d += "data";
    u32(n * 2);
    for (int i = 0; i < n; ++i) u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.05))));
    return d;
}

class AudioTest : public media_test::MediaTest {
protected:
    bool wantsAudio() const override { return true; }
    void SetUp() override {
        MediaTest::SetUp();
        ASSERT_NE(media_, nullptr);
        ASSERT_NE(media_->audio(), nullptr) << "the dummy audio driver should open";
        writeFile("short.wav", wav(0.03));
        writeFile("long.wav", wav(4.0));
        writeFile("broken.wav", "RIFF not really a sound");
    }
    MixerAudioBackend& mixer() { return *media_->audio(); }
    // Waits (in real time: the dummy driver plays at the real rate) until the id stops sounding.
    bool waitUntilDone(uint32_t id, int ms = 2000) {
        for (int i = 0; i < ms / 10; ++i) {
            if (!mixer().isEffectPlaying(id)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
};

TEST_F(AudioTest, IdsAreUniqueNeverAllOnesAndNeverReused) {
    std::set<uint32_t> seen;
    uint32_t last = 0;
    for (int i = 0; i < 5000; ++i) {
        uint32_t id = audio().playEffect(i % 2 ? "short.wav" : "long.wav");
        EXPECT_NE(id, AudioEngine::kInvalidId);
        EXPECT_NE(id, 0u);
        EXPECT_GT(id, last);
        last = id;
        EXPECT_TRUE(seen.insert(id).second) << "id " << id << " came twice";
        if (i % 500 == 0) audio().stopAllEffects();
    }
    EXPECT_EQ(seen.size(), 5000u);
    // The mixer never grows past its channel table.
    EXPECT_LE(mixer().allocatedChannels(), MixerAudioBackend::kMaxChannels);
}

TEST_F(AudioTest, StoppingAFinishedOrUnknownIdIsHarmless) {
    uint32_t first = audio().playEffect("short.wav");
    ASSERT_TRUE(mixer().isEffectPlaying(first));
    int channel = mixer().channelOf(first);
    ASSERT_TRUE(waitUntilDone(first));
    EXPECT_EQ(mixer().channelOf(first), -1);  // the finished callback freed the channel
    // A newer sound gets the same channel.
    uint32_t second = audio().playEffect("long.wav", true);
    ASSERT_TRUE(mixer().isEffectPlaying(second));
    EXPECT_EQ(mixer().channelOf(second), channel);
    // Stopping the old id does not stop the new sound on its channel.
    audio().stopEffect(first);
    audio().stopEffect(123456789u);
    audio().stopEffect(AudioEngine::kInvalidId);
    audio().stopEffect(0);
    EXPECT_TRUE(mixer().isEffectPlaying(second));
    audio().stopEffect(second);
    EXPECT_FALSE(mixer().isEffectPlaying(second));
    audio().stopEffect(second);  // twice
    EXPECT_TRUE(logs().lines().empty());
}

TEST_F(AudioTest, PauseResumeAndStopEffects) {
    uint32_t id = audio().playEffect("long.wav", true);
    int ch = mixer().channelOf(id);
    ASSERT_GE(ch, 0);
    audio().pauseAllEffects();
    EXPECT_TRUE(Mix_Paused(ch));
    EXPECT_TRUE(mixer().isEffectPlaying(id));
    audio().resumeAllEffects();
    EXPECT_FALSE(Mix_Paused(ch));
    audio().stopAllEffects();
    EXPECT_FALSE(mixer().isEffectPlaying(id));
    audio().setEffectsVolume(2.0f);
    EXPECT_FLOAT_EQ(audio().getEffectsVolume(), 1.0f);
    audio().setEffectsVolume(0.5f);
    uint32_t again = audio().playEffect("long.wav");
    EXPECT_EQ(Mix_Volume(mixer().channelOf(again), -1), MIX_MAX_VOLUME / 2);
}

TEST_F(AudioTest, MusicPauseResumeStopRules) {
    audio().playBackgroundMusic("long.wav", true);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_TRUE(Mix_PlayingMusic());
    audio().pauseBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_TRUE(Mix_PausedMusic());
    audio().resumeBackgroundMusic();
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_FALSE(Mix_PausedMusic());
    audio().stopBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_FALSE(Mix_PlayingMusic());
    // A stopped track stays stopped.
    audio().resumeBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_FALSE(Mix_PlayingMusic());
    audio().pauseBackgroundMusic();
    audio().resumeBackgroundMusic();
    EXPECT_FALSE(Mix_PlayingMusic());
    audio().setBackgroundMusicVolume(-1);
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 0.0f);
}

TEST_F(AudioTest, MusicThatEndsIsNoLongerPlaying) {
    audio().playBackgroundMusic("short.wav", false);
    bool ended = false;
    for (int i = 0; i < 200 && !ended; ++i) {
        ended = !audio().isBackgroundMusicPlaying();
        if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(ended);
}

TEST_F(AudioTest, UnreadableSoundsAreSilentAndLoggedOnce) {
    uint32_t a = audio().playEffect("missing.wav");
    uint32_t b = audio().playEffect("missing.wav");
    EXPECT_NE(a, b);
    EXPECT_FALSE(mixer().isEffectPlaying(a));
    audio().stopEffect(a);
    EXPECT_EQ(logs().count("missing.wav"), 1u);
    audio().preloadEffect("broken.wav");
    audio().playEffect("broken.wav");
    EXPECT_EQ(logs().count("broken.wav"), 1u);
    audio().playBackgroundMusic("nomusic.ogg");
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    audio().playBackgroundMusic("nomusic.ogg");
    EXPECT_EQ(logs().count("nomusic.ogg"), 1u);
    EXPECT_EQ(logs().lines().size(), 3u);
}

TEST_F(AudioTest, EveryCallIsRecorded) {
    audio().preloadEffect("short.wav");
    uint32_t id = audio().playEffect("short.wav", true);
    audio().stopEffect(id);
    audio().unloadEffect("short.wav");
    ASSERT_EQ(audio().record().size(), 4u);
    EXPECT_EQ(audio().record()[1].op, "playEffect");
    EXPECT_EQ(audio().record()[1].id, id);
    EXPECT_TRUE(audio().record()[1].loop);
    EXPECT_EQ(audio().played(), std::vector<std::string>{"short.wav"});
}

}  // namespace
