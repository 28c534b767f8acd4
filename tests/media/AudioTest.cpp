/*
 * Checks the engine's sound rules on two backends: SDL_mixer with the dummy audio driver, and the
 * headless one that opens no device. The shared cases call the audio engine and then ask a probe
 * what is sounding, so one test body serves both. Sound files are generated on the fly and written
 * to the asset folder before each case. Further fixtures cover what only the mixer can show, and
 * how the media behave when there is no device. Sounds end in real time, so the tests that wait
 * for an end poll with short sleeps.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cmath>
#include <set>
#include <thread>

#include "engine/AudioEngine.h"
#include "engine/HeadlessAudioBackend.h"
#include "engine/sdl/MixerAudioBackend.h"
#include "media/MediaTestSupport.h"

using namespace engine;

namespace {

// A mono 16-bit WAV of a sine tone.
std::string wav(double seconds, int rate = 22050) {
    // The fraction is cut off: 0.03 seconds at 22050 give 661 samples, or 1322 bytes of sound.
    int n = static_cast<int>(seconds * rate);
    std::string d;
    // WAV numbers are stored with the low byte first, whatever the byte order of the machine.
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) d.push_back(static_cast<char>((v >> (8 * i)) & 0xFF)); };
    auto u16 = [&](uint16_t v) { for (int i = 0; i < 2; ++i) d.push_back(static_cast<char>((v >> (8 * i)) & 0xFF)); };
    d += "RIFF";
    // The size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for
    // the data header make 36, plus two bytes for each sample.
    u32(36 + n * 2);
    d += "WAVEfmt ";
    u32(16);
    // Format 1 is plain PCM; the next field is the number of channels.
    u16(1);
    u16(1);
    u32(rate);
    // Bytes per second: one channel of two bytes for each sample.
    u32(rate * 2);
    u16(2);
    u16(16);
    d += "data";
    u32(n * 2);
    // The step through int16_t matters: converting a negative double straight to an unsigned type
    // is undefined, while int16_t to uint16_t keeps the bits.
    for (int i = 0; i < n; ++i) u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.05))));
    return d;
}

enum class Backend { Mixer, Headless };

// Gives the suffix of each test's name, which googletest allows to hold only letters, digits and
// underscores.
std::string nameOf(const testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::Mixer ? "Mixer" : "Headless";
}

// What each backend says is sounding, asked the same way of both.
class Probe {
public:
    virtual ~Probe() = default;
    // Paused counts as sounding.
    virtual bool sounding(uint32_t id) const = 0;
    virtual bool paused(uint32_t id) const = 0;
    // Unlike an effect, music that is paused does not count as sounding.
    virtual bool musicSounding() const = 0;
    virtual bool musicPaused() const = 0;
};

// Asks the mixer backend about effects, but SDL_mixer itself about music. It holds only a
// reference, so the backend has to outlive it.
class MixerProbe : public Probe {
public:
    explicit MixerProbe(MixerAudioBackend& mixer) : mixer_(mixer) {}
    bool sounding(uint32_t id) const override { return mixer_.isEffectPlaying(id); }
    bool paused(uint32_t id) const override {
        const int ch = mixer_.channelOf(id);
        // An id without a channel gives -1, and Mix_Paused(-1) would count the paused channels of
        // all sounds, so the sign is tested first.
        return ch >= 0 && Mix_Paused(ch);
    }
    // Mix_PlayingMusic also reports paused music as playing, so the pause has to be asked
    // separately.
    bool musicSounding() const override { return Mix_PlayingMusic() && !Mix_PausedMusic(); }
    bool musicPaused() const override { return Mix_PlayingMusic() && Mix_PausedMusic(); }

private:
    MixerAudioBackend& mixer_;
};

class HeadlessProbe : public Probe {
public:
    explicit HeadlessProbe(const HeadlessAudioBackend& backend) : backend_(backend) {}
    bool sounding(uint32_t id) const override { return backend_.isEffectPlaying(id); }
    bool paused(uint32_t id) const override { return backend_.isEffectPaused(id); }
    bool musicSounding() const override { return backend_.isMusicPlaying(); }
    bool musicPaused() const override { return backend_.isMusicPaused(); }

private:
    const HeadlessAudioBackend& backend_;
};

// The sound files every case uses, in the asset folder of a media harness.
class SoundFiles : public media_test::MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        ASSERT_NE(media_, nullptr);
        // Short enough to end while a test waits; the long file, at 4 seconds, outlasts the 2
        // seconds that the waits allow.
        writeFile("short.wav", wav(0.03));
        writeFile("long.wav", wav(4.0));
        // Begins like a WAV but has no valid chunks after that, so the file exists and yet cannot
        // be decoded.
        writeFile("broken.wav", "RIFF not really a sound");
    }
};

// The engine's sound rules, run on the mixer (the dummy audio driver) and on the headless backend.
class AudioTest : public SoundFiles, public testing::WithParamInterface<Backend> {
protected:
    bool wantsAudio() const override { return GetParam() == Backend::Mixer; }
    void SetUp() override {
        SoundFiles::SetUp();
        // A failed ASSERT leaves only the function it stands in. Without this check the code below
        // would go on with a null media_.
        if (HasFatalFailure()) return;
        if (GetParam() == Backend::Mixer) {
            ASSERT_NE(media_->audio(), nullptr) << "the dummy audio driver should open";
            probe_ = std::make_unique<MixerProbe>(*media_->audio());
        } else {
            EXPECT_EQ(media_->audio(), nullptr);
            auto backend = std::make_unique<HeadlessAudioBackend>();
            // The probe is made before the move, while the pointer is still here. Moving it hands
            // over ownership but leaves the object in place, so the reference stays good.
            probe_ = std::make_unique<HeadlessProbe>(*backend);
            audio().setBackend(std::move(backend));
        }
    }
    const Probe& probe() const { return *probe_; }
    // Waits (in real time: the dummy driver plays at the real rate) until the id stops sounding.
    bool waitUntilDone(uint32_t id, int ms = 2000) {
        // Polls every 10 milliseconds, so the default of 2000 gives up after 200 looks.
        for (int i = 0; i < ms / 10; ++i) {
            if (!probe().sounding(id)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

private:
    std::unique_ptr<Probe> probe_;
};

// Runs each AudioTest case once for each backend.
INSTANTIATE_TEST_SUITE_P(Backends, AudioTest, testing::Values(Backend::Mixer, Backend::Headless), nameOf);

TEST_P(AudioTest, IdsAreUniqueNeverAllOnesAndNeverReused) {
    std::set<uint32_t> seen;
    uint32_t last = 0;
    for (int i = 0; i < 5000; ++i) {
        uint32_t id = audio().playEffect(i % 2 ? "short.wav" : "long.wav");
        EXPECT_NE(id, AudioEngine::kInvalidId);
        EXPECT_NE(id, 0u);
        // Ids must rise strictly, which is stronger than being unique: a value freed by a stop may
        // not come back either.
        EXPECT_GT(id, last);
        last = id;
        EXPECT_TRUE(seen.insert(id).second) << "id " << id << " came twice";
        // Clears away the long sounds now and then, and shows that numbering does not start again
        // after a stop.
        if (i % 500 == 0) audio().stopAllEffects();
    }
    EXPECT_EQ(seen.size(), 5000u);
}

TEST_P(AudioTest, StoppingAFinishedOrUnknownIdIsHarmless) {
    uint32_t first = audio().playEffect("short.wav");
    ASSERT_TRUE(waitUntilDone(first));
    // Looped, so it can only fall silent if one of the stops below hits it by mistake.
    uint32_t second = audio().playEffect("long.wav", true);
    ASSERT_TRUE(probe().sounding(second));
    audio().stopEffect(first);
    audio().stopEffect(123456789u);
    audio().stopEffect(AudioEngine::kInvalidId);
    audio().stopEffect(0);
    EXPECT_TRUE(probe().sounding(second));
    audio().stopEffect(second);
    EXPECT_FALSE(probe().sounding(second));
    audio().stopEffect(second);  // twice
    // A stop that finds nothing is not an error and writes no log line.
    EXPECT_TRUE(logs().lines().empty());
}

TEST_P(AudioTest, PauseResumeAndStopEffects) {
    uint32_t id = audio().playEffect("long.wav", true);
    audio().pauseAllEffects();
    EXPECT_TRUE(probe().paused(id));
    EXPECT_TRUE(probe().sounding(id));
    uint32_t later = audio().playEffect("long.wav", true);
    // The pause applies to the sounds present at that moment and is not a state that later ones
    // inherit.
    EXPECT_FALSE(probe().paused(later)) << "a sound started after the pause plays";
    audio().resumeAllEffects();
    EXPECT_FALSE(probe().paused(id));
    EXPECT_TRUE(probe().sounding(id));
    audio().stopAllEffects();
    EXPECT_FALSE(probe().sounding(id));
    EXPECT_FALSE(probe().sounding(later));
    // Volumes are held within 0 to 1, so 2.0 becomes 1.0.
    audio().setEffectsVolume(2.0f);
    EXPECT_FLOAT_EQ(audio().getEffectsVolume(), 1.0f);
}

TEST_P(AudioTest, UnloadingASoundStopsIt) {
    uint32_t id = audio().playEffect("long.wav", true);
    // The short sound is looped as well, or it could end by itself before the check.
    uint32_t other = audio().playEffect("short.wav", true);
    audio().unloadEffect("long.wav");
    EXPECT_FALSE(probe().sounding(id));
    EXPECT_TRUE(probe().sounding(other));
    uint32_t again = audio().playEffect("long.wav", true);
    EXPECT_TRUE(probe().sounding(again)) << "an unloaded sound loads again when played";
}

TEST_P(AudioTest, MusicPauseResumeStopRules) {
    audio().playBackgroundMusic("long.wav", true);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_TRUE(probe().musicSounding());
    audio().pauseBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_TRUE(probe().musicPaused());
    audio().resumeBackgroundMusic();
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_FALSE(probe().musicPaused());
    EXPECT_TRUE(probe().musicSounding());
    audio().stopBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_FALSE(probe().musicSounding());
    // A stopped track stays stopped.
    audio().resumeBackgroundMusic();
    // Resume only undoes a pause. After a stop there is nothing to continue, and a pause in
    // between does not change that.
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_FALSE(probe().musicSounding());
    audio().pauseBackgroundMusic();
    audio().resumeBackgroundMusic();
    EXPECT_FALSE(probe().musicSounding());
    EXPECT_FALSE(probe().musicPaused());
    audio().setBackgroundMusicVolume(-1);
    // The lower end of the range: -1 becomes 0.
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 0.0f);
}

TEST_P(AudioTest, MusicThatEndsIsNoLongerPlaying) {
    audio().playBackgroundMusic("short.wav", false);
    bool ended = false;
    // Allows up to two seconds for a track of 0.03, and leaves as soon as the engine reports the
    // end.
    for (int i = 0; i < 200 && !ended; ++i) {
        ended = !audio().isBackgroundMusicPlaying();
        if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(ended);
}

TEST_P(AudioTest, MissingSoundsAreSilentAndLoggedOnce) {
    uint32_t a = audio().playEffect("missing.wav", true);
    uint32_t b = audio().playEffect("missing.wav");
    // A sound that cannot be loaded still gets an id of its own, so callers can stop it like any
    // other.
    EXPECT_NE(a, b);
    EXPECT_FALSE(probe().sounding(a));
    audio().stopEffect(a);
    EXPECT_EQ(logs().count("missing.wav"), 1u);
    audio().playBackgroundMusic("nomusic.ogg", true);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    audio().playBackgroundMusic("nomusic.ogg", true);
    EXPECT_EQ(logs().count("nomusic.ogg"), 1u);
    // Four attempts on two missing files leave two lines, one for each file.
    EXPECT_EQ(logs().lines().size(), 2u);
}

TEST_P(AudioTest, EveryCallIsRecorded) {
    audio().preloadEffect("short.wav");
    uint32_t id = audio().playEffect("short.wav", true);
    audio().stopEffect(id);
    audio().unloadEffect("short.wav");
    ASSERT_EQ(audio().record().size(), 4u);
    // Entry 0 is the preload, so the play is entry 1.
    EXPECT_EQ(audio().record()[1].op, "playEffect");
    EXPECT_EQ(audio().record()[1].id, id);
    EXPECT_TRUE(audio().record()[1].loop);
    // Only the play is listed here; preloading the same file does not count as playing it.
    EXPECT_EQ(audio().played(), std::vector<std::string>{"short.wav"});
}

// What only the mixer can show: its channels, their volumes, and files it cannot decode.
class MixerTest : public SoundFiles {
protected:
    bool wantsAudio() const override { return true; }
    void SetUp() override {
        SoundFiles::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NE(media_->audio(), nullptr) << "the dummy audio driver should open";
    }
    MixerAudioBackend& mixer() { return *media_->audio(); }
};

TEST_F(MixerTest, ChannelsAreReusedWithoutAnOldIdStoppingANewSound) {
    uint32_t first = audio().playEffect("short.wav");
    ASSERT_TRUE(mixer().isEffectPlaying(first));
    // Noted while the sound still plays, since the id loses its channel at the end.
    int channel = mixer().channelOf(first);
    for (int i = 0; i < 200 && mixer().isEffectPlaying(first); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(mixer().channelOf(first), -1);  // the finished callback freed the channel
    uint32_t second = audio().playEffect("long.wav", true);
    EXPECT_EQ(mixer().channelOf(second), channel);
    // The old id once owned this very channel. Stopping it must go by the id and leave the new
    // sound alone.
    audio().stopEffect(first);
    EXPECT_TRUE(mixer().isEffectPlaying(second));
    // Far more sounds of 4 seconds than could finish in the meantime, to push the channel count
    // against its limit.
    for (int i = 0; i < 2000; ++i) audio().playEffect("long.wav");
    EXPECT_LE(mixer().allocatedChannels(), MixerAudioBackend::kMaxChannels);
}

TEST_F(MixerTest, EffectsVolumeReachesTheChannels) {
    audio().setEffectsVolume(0.5f);
    uint32_t id = audio().playEffect("long.wav");
    // A volume of -1 makes Mix_Volume report the channel's value without changing it. Half of 128
    // is 64.
    EXPECT_EQ(Mix_Volume(mixer().channelOf(id), -1), MIX_MAX_VOLUME / 2);
}

TEST_F(MixerTest, UndecodableSoundsAreLoggedOnce) {
    audio().preloadEffect("broken.wav");
    audio().playEffect("broken.wav");
    // The preload and the play both meet the undecodable file, but only one line is written.
    EXPECT_EQ(logs().count("broken.wav"), 1u);
}

// The media without a device: the headless backend stands in, so sounds are still recorded and
// a missing one is still logged.
class NoAudioDeviceTest : public SoundFiles {
protected:
    bool wantsAudio() const override { return wantsDevice_; }
    // False while SetUp runs, so a test here starts without a device.
    bool wantsDevice_ = false;
};

TEST_F(NoAudioDeviceTest, AHeadlessRunOpensNoDevice) {
    EXPECT_EQ(media_->audio(), nullptr);
    // Asks SDL itself, which shows that the audio subsystem was not even started.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    uint32_t id = audio().playEffect("missing.wav", true);
    // Without a device a play still returns a usable id, even for a missing file.
    EXPECT_NE(id, AudioEngine::kInvalidId);
    EXPECT_EQ(logs().count("missing.wav"), 1u);
}

TEST_F(NoAudioDeviceTest, ADeviceThatCannotOpenLeavesTheAppSilent) {
    // The first media are closed before new ones are created under a driver name that SDL does not
    // know.
    media_.reset();
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    wantsDevice_ = true;
    engine::SdlMediaOptions o;
    o.hidden = true;
    o.width = o.height = 64;
    media_ = engine::SdlMedia::create(o);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Failing to open the sound device does not fail the media as a whole: they exist, but without
    // an audio backend.
    ASSERT_NE(media_, nullptr);
    EXPECT_EQ(media_->audio(), nullptr);
    EXPECT_EQ(logs().count("sounds stay silent"), 1u);
    audio().playBackgroundMusic("long.wav", true);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying()) << "the headless backend keeps the music's state";
    audio().playEffect("missing.wav");
    EXPECT_EQ(logs().count("missing.wav"), 1u);
}

}  // namespace
