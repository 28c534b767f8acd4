#include <string>
#include <vector>

#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "shell/Language.h"
#include "shell/MenuItemSpriteScale.h"
#include "shell/SetRegistry.h"
#include "shell/Vesk_Utilities.h"
#include "TitleMenuTestSupport.h"

namespace {

using engine::Vec2;

constexpr const char* kLettersMenu = "letters title menu";

// Flag n stands for kCodes[n - 1], so the order here must match the picker's flag numbers: flag 3
// is "fr" and flag 7 is "ko".
const char* const kCodes[12] = {"en", "jp", "fr", "ge", "tc", "sc", "ko", "sp", "ru", "fa", "bp", "ar"};

class LanguagePicker : public testing_support::TitleMenuHarness {
protected:
    void SetUp() override {
        TitleMenuHarness::SetUp();
        // The hub and every title menu open the picker with the "General" prefix.
        store().setString("active_game", "General");
        // Reads the prefix at the moment the menu is built. This shows whether the picker had
        // already switched it by then, which a look at the store after the tap could not tell.
        SetRegistry::registerTitleMenu("Vesk", [this] {
            prefixAtLettersMenu = store().getString("active_game");
            return namedScene(kLettersMenu);
        });
        // The size matters to the placement test, which takes (568, 384) as the middle of this
        // picture and 768 as its top edge.
        engine::TextureCache::shared().addVirtual("General_black.png", engine::Size(1136, 768));
    }

    // Shows a new picker and returns it, or null when the scene does not hold exactly one.
    Language* open() {
        show(Language::scene());
        auto found = findAll<Language>();
        return found.size() == 1 ? found.front() : nullptr;
    }

    // The flag whose normal picture shows pressed, or 0; -1 when more than one does.
    static int pressedFlag(Language* picker) {
        int pressed = 0;
        for (int n = 1; n <= 12; ++n) {
            engine::MenuItemSprite* flag = picker->getFlag(n);
            const std::string plain = "General_flag-" + std::to_string(n) + ".png";
            const std::string down = "General_flag-" + std::to_string(n) + "_p.png";
            const std::string normal = textureOf(flag->getNormalImage());
            const std::string selected = textureOf(flag->getSelectedImage());
            if (normal == down && selected == plain) {
                // Once two flags are pressed the result stays -1, because -1 also counts as set:
                // flags 3, 7 and 9 give 3, then -1, then -1.
                pressed = pressed ? -1 : n;
            } else if (normal != plain || selected != down) {
                // A flag must show either its plain pair or the same pair swapped. Any other mix
                // of pictures fails the test here, but the count goes on.
                ADD_FAILURE() << "flag " << n << " shows " << normal << " / " << selected;
            }
        }
        return pressed;
    }

    std::vector<std::string> preloads() { return audio().played("preloadEffectNormal"); }

    std::string prefixAtLettersMenu;
};

TEST_F(LanguagePicker, EachFlagSwitchesTheAppToItsCodeAndKeepsTheChoice) {
    // One file for each code except English, and one that carries no code. Each tap must pick out
    // its own single file, so a wrong filter shows up as a missing or extra preload.
    bridge->fileList = std::string(
        "Vesk_jp_yes.mp3,Vesk_fr_yes.mp3,Vesk_ge_yes.mp3,Vesk_tc_yes.mp3,Vesk_sc_yes.mp3,Vesk_ko_yes.mp3,"
        "Vesk_sp_yes.mp3,Vesk_ru_yes.mp3,Vesk_fa_yes.mp3,Vesk_bp_yes.mp3,Vesk_ar_yes.mp3,Vesk_plain_yes.mp3");
    Language* picker = open();
    ASSERT_NE(picker, nullptr);
    for (int n = 1; n <= 12; ++n) {
        const std::string code = kCodes[n - 1];
        SCOPED_TRACE(code);
        // Each tap starts from another language, so every flag really changes something.
        Vesk_Utilities::setLanguage(n == 1 ? "fr" : "en");
        // Cleared after setLanguage, so the load key and the forced flag checked below can only
        // come from the tap.
        store().setString("load_key", "");
        store().setBool("forced_language", false);
        audio().clearRecord();
        bridge->clearCalls();

        EXPECT_EQ(picker->getFlag(n)->getTag(), n);
        tapItem(picker->getFlag(n));

        EXPECT_EQ(Vesk_Utilities::languageString(), code);
        EXPECT_EQ(store().getBool("EN"), n == 1);
        EXPECT_TRUE(store().getBool("forced_language"));
        EXPECT_EQ(store().getString("last_language"), code);
        EXPECT_EQ(effects(), std::vector<std::string>{"click.mp3"});
        if (n == 1) {
            // English leaves the load key alone, so it is still the empty text stored before the
            // tap, and the file list is not even asked for.
            EXPECT_EQ(store().getString("load_key"), "");
            EXPECT_EQ(bridge->count("getFileList"), 0u);
            EXPECT_TRUE(preloads().empty());
        } else {
            EXPECT_EQ(store().getString("load_key"), code + "_");
            EXPECT_EQ(preloads(), std::vector<std::string>{"Vesk_" + code + "_yes.mp3"});
        }
        EXPECT_EQ(pressedFlag(picker), n);
        // The choice is on disk when the tap is over.
        EXPECT_FALSE(store().isDirty());
    }
}

TEST_F(LanguagePicker, OpensWithTheCurrentLanguagesFlagPressed) {
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(kCodes[n - 1]);
        Vesk_Utilities::setLanguage(kCodes[n - 1]);
        Language* picker = open();
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(pressedFlag(picker), n);
        EXPECT_TRUE(store().getBool("isInLanguage"));
    }
}

TEST_F(LanguagePicker, ACodeOutsideTheTwelveShowsTheFirstFlagPressed) {
    // This text matches none of the twelve codes, so the picker has to fall back to flag 1 instead
    // of leaving all flags unpressed.
    Vesk_Utilities::setLanguage("failed to load language");
    Language* picker = open();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(pressedFlag(picker), 1);
}

TEST_F(LanguagePicker, EnglishAfterFrenchKeepsTheFrenchLoadKeyAndPreloadsNothing) {
    bridge->fileList = std::string("Vesk_fr_yes.mp3,Vesk_fr_no.mp3");
    Language* picker = open();
    ASSERT_NE(picker, nullptr);
    tapItem(picker->getFlag(3));
    EXPECT_EQ(preloads().size(), 2u);
    audio().clearRecord();

    tapItem(picker->getFlag(1));
    EXPECT_TRUE(store().getBool("EN"));
    // Choosing English does not reset the key, so "fr_" stays behind. Code that reads load_key
    // must therefore look at "EN" as well to know whether English is in use.
    EXPECT_EQ(store().getString("load_key"), "fr_");
    EXPECT_TRUE(preloads().empty());
    EXPECT_EQ(pressedFlag(picker), 1);
}

TEST_F(LanguagePicker, TappingTheLanguageInUsePreloadsItAgain) {
    bridge->fileList = std::string("Vesk_ko_yes.mp3");
    Vesk_Utilities::setLanguage("ko");
    Language* picker = open();
    ASSERT_NE(picker, nullptr);
    // The picker does not skip a tap on the language already chosen. The record is not cleared
    // between the taps, so the one listed file must appear twice.
    tapItem(picker->getFlag(7));
    tapItem(picker->getFlag(7));
    EXPECT_EQ(preloads(), (std::vector<std::string>{"Vesk_ko_yes.mp3", "Vesk_ko_yes.mp3"}));
    EXPECT_EQ(pressedFlag(picker), 7);
}

TEST_F(LanguagePicker, BackAlwaysOpensTheLettersMenuWithTheLettersPrefix) {
    // Opened from the hub, from the parents' area or from a title menu: the prefix is "General"
    // and the language buttons may have stored "IS_FROM_MAIN".
    for (bool fromMain : {true, false}) {
        SCOPED_TRACE(fromMain ? "from a title menu" : "from the hub");
        store().setString("active_game", "General");
        store().setBool("IS_FROM_MAIN", fromMain);
        ASSERT_NE(open(), nullptr);
        // Drops the sounds of opening, so that the first entry read below is the one made by the
        // back button.
        audio().clearRecord();
        auto backs = findAll<MenuItemSpriteScale>();
        ASSERT_EQ(backs.size(), 1u);
        tapItem(backs.front());

        ASSERT_NE(running(), nullptr);
        EXPECT_EQ(running()->getName(), kLettersMenu);
        EXPECT_EQ(prefixAtLettersMenu, "Vesk");
        EXPECT_FALSE(store().getBool("IS_FROM_MAIN"));
        // The back sound is still read under the prefix the picker was opened with.
        ASSERT_FALSE(audio().record().empty());
        EXPECT_EQ(audio().record().front().asked, "back.mp3");
        EXPECT_EQ(audio().record().front().resolved, "General_back.mp3");
    }
}

TEST_F(LanguagePicker, TheBackKeyDoesNothing) {
    ASSERT_NE(open(), nullptr);
    pressBack();
    // Gives a scene change time to happen, if the key had started one.
    frames(2);
    EXPECT_EQ(findAll<Language>().size(), 1u);
}

TEST_F(LanguagePicker, ARestartStartsInTheChosenLanguage) {
    Language* picker = open();
    ASSERT_NE(picker, nullptr);
    tapItem(picker->getFlag(7));

    // A new process on a device set to French reads the store from disk again.
    const std::string folder = store().directory();
    store().close();
    store().open(folder);
    bridge->language = "fr";
    // The device says French and the store says "ko", so the result shows that the stored choice
    // wins over the device's language.
    Vesk_Utilities::initUtilities();
    EXPECT_EQ(Vesk_Utilities::languageString(), "ko");
    EXPECT_FALSE(store().getBool("EN"));
}

struct WindowCase {
    const char* name;
    float width, height;
    bool coversHeight;  // the picture's scale rule promises the window's height
};

TEST_F(LanguagePicker, TheFlagsKeepTheirPlacesOnABackgroundCentredOnTheWindow) {
    const WindowCase windows[] = {
        {"design size", 1152, 640, true},
        {"wide", 2400, 1080, true},
        {"four by three", 1024, 768, false},
        {"tall", 800, 1280, true},
    };
    // Points in the background's own units, indexed by flag number less one. They fill columns
    // 250, 570 and 890 and rows 590, 450, 310 and 170, but not in reading order: flag 2 is at the
    // top right and flag 4 between it and flag 1.
    const Vec2 spots[12] = {{250, 590}, {890, 590}, {250, 310}, {570, 590}, {890, 170}, {890, 310},
                            {890, 450}, {250, 450}, {570, 450}, {570, 310}, {250, 170}, {570, 170}};
    for (const WindowCase& w : windows) {
        SCOPED_TRACE(w.name);
        setWindow(w.width, w.height);
        Language* picker = open();
        ASSERT_NE(picker, nullptr);
        // The flags hang two levels below the background. If that nesting changes, the cast gives
        // null and the test stops here.
        auto* background = dynamic_cast<engine::Sprite*>(picker->getFlag(1)->getParent()->getParent());
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(textureOf(background), "General_black.png");

        const Vec2 middle = background->convertToWorldSpace(Vec2(568, 384));
        EXPECT_NEAR(middle.x, w.width / 2, 0.5);
        EXPECT_NEAR(middle.y, w.height / 2, 0.5);
        if (w.coversHeight) {
            // The bottom edge must lie at or below the window's and the top edge at or above it,
            // with half a pixel of slack.
            EXPECT_LE(background->convertToWorldSpace(Vec2(568, 0)).y, 0.5f);
            EXPECT_GE(background->convertToWorldSpace(Vec2(568, 768)).y, w.height - 0.5f);
        }

        for (int n = 1; n <= 12; ++n) {
            // A zero vector converted this way gives the flag's anchor point in the window, so
            // flag and spot are compared in the same space whatever the background's scale.
            const Vec2 flag = picker->getFlag(n)->convertToWorldSpaceAR(Vec2());
            const Vec2 spot = background->convertToWorldSpace(spots[n - 1]);
            EXPECT_NEAR(flag.x, spot.x, 0.5) << "flag " << n;
            EXPECT_NEAR(flag.y, spot.y, 0.5) << "flag " << n;
        }

        // The back button keeps 43 design units from the window's left and top edges.
        auto backs = findAll<MenuItemSpriteScale>();
        ASSERT_EQ(backs.size(), 1u);
        const float s = Vesk_Utilities::getScaleNeededForInnerLayer();
        const Vec2 back = backs.front()->convertToWorldSpaceAR(Vec2());
        // The 43 units grow with the inner layer's scale: at scale 1 on a window 640 high the
        // button is expected at (43, 597).
        EXPECT_NEAR(back.x, 43 * s, 0.5);
        EXPECT_NEAR(back.y, w.height - 43 * s, 0.5);
    }
}

}  // namespace
