/*
 * Checks which file is really opened when game code asks for a picture or a sound by its short
 * name. AssetNames::install sets up the rules, and the store's "active_game" supplies the prefix.
 * The function opened makes one call of a given kind and reports the file, taken from the
 * texture's name or from the paths the recording audio backend wrote down. The later tests cover a
 * changing prefix, names already resolved and localized sounds.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "shell/AssetNames.h"
#include "shell/MenuItemSpriteScale.h"
#include "shell/Vesk_Utilities.h"
#include "RecordingAudioBackend.h"
#include "ShellHarness.h"

namespace {

using testing_support::RecordingAudioBackend;

class ShellAssetNames : public testing_support::ShellHarness {
protected:
    void SetUp() override {
        ShellHarness::SetUp();
        // The audio engine takes over the backend, so the fixture keeps sound as its own way to
        // see what was opened.
        audio().setBackend(std::make_unique<RecordingAudioBackend>(sound));
        AssetNames::install();
    }
    RecordingAudioBackend::Shared sound;
};

// Building a button needs a target and a method; no test here taps it, so the method is empty.
struct Handler {
    void tapped(engine::Ref*) {}
};

enum class Call {
    Picture,
    ButtonFromFiles,
    TextureByName,
    EffectPlay,
    EffectPreload,
    EffectUnload,
    PlainEffectPreload,
    MusicPlay,
    MusicPreload,
};

// The file each kind of call opens: a picture's texture name, or the audio backend's last path.
std::string opened(RecordingAudioBackend::Shared& sound, Call call, const std::string& name,
                   const std::string& root) {
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    // An entry is the operation, a space, the asset root, a slash and the file. The two + 1 skip
    // the space and the slash, leaving only the file.
    auto last = [&](const std::string& op) -> std::string {
        // From the end, because entries of earlier cases are still in the list and the newest one
        // is wanted.
        for (auto it = sound.opened.rbegin(); it != sound.opened.rend(); ++it)
            if (it->compare(0, op.size() + 1, op + " ") == 0) return it->substr(op.size() + 1 + root.size() + 1);
        // No file has such a name, so a call that opened nothing fails its case with a readable
        // reason.
        return "<nothing " + op + ">";
    };
    Handler handler;
    switch (call) {
        case Call::Picture:
            return engine::Sprite::create(name)->getTexture()->getName();
        case Call::ButtonFromFiles: {
            auto* item = MenuItemSpriteScale::itemWithFiles(name, name, &handler, &Handler::tapped);
            return static_cast<engine::Sprite*>(item->getNormalImage())->getTexture()->getName();
        }
        case Call::TextureByName:
            return engine::TextureCache::shared().addImage(name)->getName();
        case Call::EffectPlay:
            audio.playEffect(name);
            return last("playEffect");
        case Call::EffectPreload:
            audio.preloadEffect(name);
            return last("preloadEffect");
        case Call::EffectUnload:
            audio.unloadEffect(name);
            return last("unloadEffect");
        case Call::PlainEffectPreload:
            audio.preloadEffectNormal(name);
            // The backend sees the same operation as for the other effect preload; only the
            // treatment of the name differs.
            return last("preloadEffect");
        case Call::MusicPlay: {
            audio.playBackgroundMusic(name, true);
            std::string played = last("playMusic");
            // The same file is preloaded as music right before it plays.
            std::string preloaded = last("preloadMusic");
            // Should the two differ, both names go into the result, which then matches no expected
            // file and shows what happened.
            return played == preloaded ? played : played + " after preloading " + preloaded;
        }
        case Call::MusicPreload:
            audio.preloadBackgroundMusic(name);
            return last("preloadMusic");
    }
    return "";
}

struct NameCase {
    Call call;
    // The value put into "active_game" before the call.
    const char* prefix;
    const char* name;
    const char* file;
};

TEST_F(ShellAssetNames, EachCallReadsItsNameUnderTheRuleForItsKind) {
    // A picture keeps a name that starts with General_, and so do the two with a folder in front;
    // an effect gets the prefix even then. A texture asked for by name, the plain effect preload
    // and the music preload take the name as given, though playing the same music adds the prefix.
    // An empty prefix still leaves its underscore: "bg.png" becomes "_bg.png".
    const NameCase cases[] = {
        {Call::Picture, "General", "flag-1.png", "General_flag-1.png"},
        {Call::Picture, "General", "General_flag-3.png", "General_flag-3.png"},
        {Call::EffectPlay, "General", "click.mp3", "General_click.mp3"},
        {Call::Picture, "Vesk", "bg.png", "Vesk_bg.png"},
        {Call::EffectPlay, "Vesk", "magic.mp3", "Vesk_magic.mp3"},
        {Call::Picture, "Pemb", "data/user/capture.png", "data/user/capture.png"},
        {Call::Picture, "Vesk", "pics/General_x.png", "pics/General_x.png"},
        {Call::EffectPlay, "Vesk", "General_click.mp3", "Vesk_General_click.mp3"},
        {Call::EffectPlay, "Vesk", "data/user/x.mp3", "Vesk_data/user/x.mp3"},
        {Call::ButtonFromFiles, "Nilka", "bt_Back.png", "Nilka_bt_Back.png"},
        {Call::ButtonFromFiles, "Nilka", "General_bt.png", "General_bt.png"},
        {Call::TextureByName, "Vesk", "bg.png", "bg.png"},
        {Call::EffectPreload, "Pemb", "yes.mp3", "Pemb_yes.mp3"},
        {Call::EffectUnload, "Orvi", "fry-loop.mp3", "Orvi_fry-loop.mp3"},
        {Call::PlainEffectPreload, "Orvi", "Vesk_click.mp3", "Vesk_click.mp3"},
        {Call::MusicPlay, "Talo", "music.mp3", "Talo_music.mp3"},
        {Call::MusicPreload, "Talo", "music.mp3", "music.mp3"},
        {Call::Picture, "", "bg.png", "_bg.png"},
        {Call::EffectPlay, "", "click.mp3", "_click.mp3"},
    };
    // Part of each path the backend records, and cut off again by its length.
    const std::string root = engine::FileUtils::assetRoot();
    for (const NameCase& c : cases) {
        SCOPED_TRACE(std::string(c.prefix) + " / " + c.name + " call " + std::to_string(static_cast<int>(c.call)));
        // Set anew for each case while install ran only once, in SetUp.
        store().setString("active_game", c.prefix);
        EXPECT_EQ(opened(sound, c.call, c.name, root), c.file);
    }
}

TEST_F(ShellAssetNames, ThePrefixIsReadAtEveryCall) {
    store().setString("active_game", "Pemb");
    audio().playEffect("click.mp3");
    // Nothing is installed again in between, so a prefix remembered from the first call would give
    // Pemb_click.mp3 twice.
    store().setString("active_game", "General");
    audio().playEffect("click.mp3");
    EXPECT_EQ(audio().record()[0].resolved, "Pemb_click.mp3");
    EXPECT_EQ(audio().record()[1].resolved, "General_click.mp3");
}

TEST_F(ShellAssetNames, AResolvedPictureIsNeverPrefixedAgain) {
    store().setString("active_game", "Vesk");
    // Creating the sprite resolves the name, so the texture is cached as Vesk_bg.png and not as
    // bg.png.
    engine::Texture2D* first = engine::Sprite::create("bg.png")->getTexture();
    // Anything that reaches the cache by the resolved name finds the same texture.
    EXPECT_EQ(engine::TextureCache::shared().addImage("Vesk_bg.png"), first);
    EXPECT_EQ(engine::TextureCache::shared().textureForKey("Vesk_Vesk_bg.png"), nullptr);
    // One texture in all: neither the short name nor a doubly prefixed one left a second entry
    // behind.
    EXPECT_EQ(engine::TextureCache::shared().count(), 1u);
}

TEST_F(ShellAssetNames, SpokenSoundsAreLocalizedThenPrefixed) {
    // Set before initUtilities, so that the language is already there whenever the utilities ask
    // for it.
    bridge->language = "jp";
    Vesk_Utilities::initUtilities();
    store().setString("active_game", "Pemb");
    // localizedSound runs first and gives jp_please.mp3; playEffect then puts the game's prefix in
    // front of that.
    audio().playEffect(Vesk_Utilities::localizedSound("please.mp3"));
    EXPECT_EQ(audio().record().back().resolved, "Pemb_jp_please.mp3");
}

}  // namespace
