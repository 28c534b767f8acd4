/*
 * Feeds file lists to the sound preloader through a fake platform bridge and compares what reaches
 * the audio engine. The stored load key and the bridge's list are the inputs; the audio record and
 * the log are the outputs.
 */
#include <optional>
#include <string>
#include <vector>

#include "shell/AssetNames.h"
#include "shell/Vesk_Utilities.h"
#include "ShellHarness.h"

namespace {

class ShellPreloadSounds : public testing_support::ShellHarness {};

// One list with the names expected from it, in list order, since the vectors are compared element
// by element.
struct PreloadCase {
    const char* why;
    const char* loadKey;
    std::optional<std::string> list;  // nullopt: the bridge has no getFileList
    std::vector<std::string> preloaded;
};

TEST_F(ShellPreloadSounds, PreloadsTheListedFilesThatPassTheFilter) {
    // Length counts the whole name with its extension: "abc_fr_x.mp3" has 12 characters and
    // passes, "ab_fr_x.mp3" has 11 and does not. "Vesk_f_r_.mp3" is long enough but lacks the
    // unbroken key.
    const std::vector<PreloadCase> cases = {
        {"a language key keeps the names holding it, 12 characters or more", "fr_",
         "Vesk_fr_yes.mp3,fr_no.mp3,Pemb_fr_please.mp3,Vesk_ko_yes.mp3",
         {"Vesk_fr_yes.mp3", "Pemb_fr_please.mp3"}},
        {"the key may sit anywhere in the name", "ar_", "ar_Vesk_yes.mp3,Vesk_yes_ar_.mp3",
         {"ar_Vesk_yes.mp3", "Vesk_yes_ar_.mp3"}},
        {"the length bound is 12", "fr_", "ab_fr_x.mp3,abc_fr_x.mp3,Vesk_f_r_.mp3", {"abc_fr_x.mp3"}},
        {"the length bound holds without a key too", "", "Vesk_ok.mp3,Vesk_oki.mp3", {"Vesk_oki.mp3"}},
        {"no key: any code letters or music anywhere skip the name", "",
         "Vesk_spoon.mp3,Vesk_click.mp3,Vesk_music1.mp3,Vesk_garden.mp3,Vesk_en_cue.mp3,Pemb_ball.mp3",
         {"Vesk_click.mp3", "Vesk_en_cue.mp3", "Pemb_ball.mp3"}},
        {"names are not trimmed", "ko_", " Vesk_ko_yes.mp3 ,Vesk_ko_no.mp3", {" Vesk_ko_yes.mp3 ", "Vesk_ko_no.mp3"}},
        {"empty pieces are skipped", "fr_", ",,Vesk_fr_yes.mp3,", {"Vesk_fr_yes.mp3"}},
        {"an empty list preloads nothing", "fr_", "", {}},
        {"no list from the platform preloads nothing", "fr_", std::nullopt, {}},
    };
    for (const PreloadCase& c : cases) {
        SCOPED_TRACE(c.why);
        audio().clearRecord();
        logs().clear();
        store().setString("load_key", c.loadKey);
        bridge->fileList = c.list;
        Vesk_Utilities::preloadSounds();
        EXPECT_EQ(audio().played("preloadEffectNormal"), c.preloaded);
        // Equal totals mean that no other audio operation was recorded besides the expected
        // preloads.
        EXPECT_EQ(audio().record().size(), c.preloaded.size());
        // Tests whether a list came at all, not whether it holds names: an empty list is still
        // announced in the log.
        EXPECT_EQ(logs().count("ABOUT TO PRELOAD SOUNDS"), c.list ? 1u : 0u);
    }
}

TEST_F(ShellPreloadSounds, PreloadedNamesSkipTheAssetPrefix) {
    // With asset naming installed and a game active, an added prefix would show up in the resolved
    // name.
    AssetNames::install();
    store().setString("active_game", "Vesk");
    store().setString("load_key", "fr_");
    bridge->fileList = "Pemb_fr_please.mp3";
    Vesk_Utilities::preloadSounds();
    ASSERT_EQ(audio().record().size(), 1u);
    EXPECT_EQ(audio().record()[0].resolved, "Pemb_fr_please.mp3");
}

}  // namespace
