/*
 * Runs the opening scenes, Intro and the logo scene Intro2, frame by frame at 60 frames a second.
 * The fixture registers its own title menu under "Vesk" that records the texture count and the
 * stored word at the moment it is built, so the order of steps at the hand-over can be checked.
 * Tests choose a language first, show the logo, then move forward with runTo and compare sprite
 * positions with the expected timeline. Others cover the preloading done on creation, time spent
 * in the background and a missing title menu.
 */
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "shell/AppLifecycle.h"
#include "shell/AssetNames.h"
#include "shell/Intro.h"
#include "shell/Intro2.h"
#include "shell/Vesk_Utilities.h"
#include "ShellHarness.h"

namespace {

using engine::Vec2;

// The letters set's sounds the logo preloads in every language, in order.
std::vector<std::string> fixedPreloads() {
    // Vesk_click.mp3 is listed twice, first and fourteenth, and the test compares the full
    // sequence, so the repeat must stay. The total is 14 + 26 + 26 + 3 = 69.
    std::vector<std::string> names = {"Vesk_click.mp3",         "Vesk_intro2.mp3",      "Vesk_back.mp3",
                                      "Vesk_magic.mp3",         "Vesk_spelling.mp3",    "Vesk_trace0.mp3",
                                      "Vesk_trace1.mp3",        "Vesk_matchingletters.mp3", "Vesk_matchuclc.mp3",
                                      "Vesk_connectuclc.mp3",   "Vesk_matchingcards.mp3", "Vesk_connectdots.mp3",
                                      "Vesk_catchflying.mp3",   "Vesk_click.mp3"};
    // All the "e" sounds come before the first "p" sound; the two runs are not interleaved.
    for (int n = 1; n <= 26; ++n) names.push_back("Vesk_" + std::to_string(n) + "e.mp3");
    for (int n = 1; n <= 26; ++n) names.push_back("Vesk_" + std::to_string(n) + "p.mp3");
    for (const char* last : {"Vesk_harp.mp3", "Vesk_Goodbye.mp3", "Vesk_gift.mp3"}) names.push_back(last);
    return names;
}

class ShellIntro : public testing_support::ShellHarness {
protected:
    void SetUp() override {
        ShellHarness::SetUp();
        AssetNames::install();
        store().setString("active_game", "General");
        // The callback writes into this fixture, so it records the state exactly when the logo
        // asks for the menu, which is earlier than any check made after the frame.
        SetRegistry::registerTitleMenu("Vesk", [this] {
            ++menusBuilt;
            texturesAtHandOver = engine::TextureCache::shared().count();
            prefixAtHandOver = store().getString("active_game");
            // The plain pointer is kept only to compare it with the running scene later.
            return menu = engine::Scene::create();
        });
    }
    // The code has to be on the bridge before initUtilities runs, because that call reads it.
    // Passing nullopt plays a platform that gives no language.
    void useLanguage(std::optional<std::string> code) {
        bridge->language = code;
        Vesk_Utilities::initUtilities();
    }
    // Shows the logo scene; its first frame is the frame it is shown in.
    void showLogo() {
        show(Intro2::scene());
        // Showing the scene has already used one frame. Counting from the frame before makes that
        // one part of the elapsed time: after showLogo, runTo(0.1) needs 6 frames in total and
        // runs 5 more.
        shownAt = engine::Director::shared().frameCount() - 1;
    }
    // Runs until t seconds of running time have passed since the logo was shown.
    void runTo(double t) {
        // Rounding matters because a product such as 6.1 * 60 may come out slightly under 366 and
        // would lose a frame if truncated. Times must increase from call to call, since the scene
        // cannot run backwards.
        long target = std::lround(t * 60);
        frames(static_cast<int>(target - (long)(engine::Director::shared().frameCount() - shownAt)));
    }
    // Returns the first sprite found with that texture name, or null when none is on screen, which
    // the timeline test uses to show that nothing is built too early.
    engine::Sprite* sprite(const std::string& texture) const {
        for (engine::Sprite* s : findAll<engine::Sprite>())
            if (s->getTexture() && s->getTexture()->getName() == texture) return s;
        return nullptr;
    }
    Intro2* logo() const {
        auto all = findAll<Intro2>();
        return all.empty() ? nullptr : all.front();
    }

    uint64_t shownAt = 0;
    int menusBuilt = 0;
    // Starts at a value the hand-over should not produce, so the expected 0 proves that the
    // callback ran and wrote it.
    size_t texturesAtHandOver = 99;
    std::string prefixAtHandOver;
    engine::Scene* menu = nullptr;
};

// Intro asks for the logo during its own first frame, so the next scene is already pending here
// and takes over one frame later.
TEST_F(ShellIntro, IntroLogsAndPassesAtOnceToTheLogo) {
    useLanguage("en");
    show(Intro::scene());
    EXPECT_TRUE(logs().contains("TEST2"));
    EXPECT_NE(engine::Director::shared().getPendingScene(), nullptr);
    frames(1);
    EXPECT_NE(logo(), nullptr);
    EXPECT_TRUE(findAll<Intro>().empty());
}

struct PreloadCase {
    const char* why;
    std::optional<std::string> code;
    // Every case starts with "ko_" stored, so "ko_" here means the key was left alone.
    const char* loadKeyAfter;
    std::vector<std::string> languagePreloads;
};

TEST_F(ShellIntro, PlaysTheJinglePreloadsTheLanguageThenTheFixedList) {
    // The file list below mixes languages on purpose. In Arabic, ar_no.mp3 is not expected because
    // it has no set word in front of the code, and the two that match keep the order of the list.
    // In English nothing is taken, not even the Korean file that fits the stored key.
    const std::vector<PreloadCase> cases = {
        {"english keeps the key and preloads no language", "en", "ko_", {}},
        {"arabic sets the key first", "ar", "ar_", {"Vesk_ar_yes.mp3", "Pemb_ar_please.mp3"}},
        {"french", "fr", "fr_", {"Vesk_fr_yes.mp3"}},
        {"no language from the platform is treated like english", std::nullopt, "ko_", {}},
    };
    for (const PreloadCase& c : cases) {
        SCOPED_TRACE(c.why);
        useLanguage(c.code);
        store().setString("load_key", "ko_");
        bridge->fileList = "Vesk_ar_yes.mp3,ar_no.mp3,Pemb_ar_please.mp3,Vesk_fr_yes.mp3,Vesk_ko_yes.mp3";
        // Choosing the language may have used the bridge already; only calls made while creating
        // the layer should count.
        bridge->clearCalls();
        audio().clearRecord();

        // The layer is created but never shown, so the jingle and the preloads are tied to
        // creation and need no frame to run.
        engine::RefPtr<Intro2> layer(Intro2::create());

        EXPECT_EQ(store().getString("load_key"), c.loadKeyAfter);
        // When no language sounds are due, the platform is not even asked for its list.
        EXPECT_EQ(bridge->count("getFileList"), c.languagePreloads.empty() ? 0u : 1u);
        ASSERT_FALSE(audio().record().empty());
        EXPECT_EQ(audio().record().front().op, "playEffect");
        EXPECT_EQ(audio().record().front().resolved, "General_vbtag.mp3");
        std::vector<std::string> expected = c.languagePreloads;
        for (const std::string& name : fixedPreloads()) expected.push_back(name);
        EXPECT_EQ(expected.size(), c.languagePreloads.size() + 69);
        EXPECT_EQ(audio().played("preloadEffectNormal"), expected);
        // The one extra call is the jingle, so nothing else may touch the audio.
        EXPECT_EQ(audio().record().size(), expected.size() + 1);
    }
}

TEST_F(ShellIntro, TimelineRunsOnTheVirtualClockAndHandsOverAt6_1s) {
    useLanguage("en");
    showLogo();
    // Resting places in a 1152x640 area with its middle at 320: the logo at y 430, the tag line at
    // 190 and the bottom line at 60.
    const Vec2 land(576, 320 + 110), tagLineEnd(576, 320 - 130), bottomEnd(576, 60);

    // Five frames in there are no sprites yet; they appear on the sixth.
    runTo(0.1 - 1.0 / 60);
    EXPECT_EQ(sprite("General_vb_logo_tamsel.png"), nullptr);
    runTo(0.1);
    engine::Sprite* logoSprite = sprite("General_vb_logo_tamsel.png");
    engine::Sprite* flash = sprite("General_vb_logo_1_tamsel.png");
    engine::Sprite* tagLine = sprite("General_vb_logo_lumeth_tamsel.png");
    engine::Sprite* bottom = sprite("General_copyright.png");
    ASSERT_TRUE(logoSprite && flash && tagLine && bottom);
    EXPECT_EQ(logo()->visibleArea(), engine::Size(1152, 640));
    // Exact starting places are compared on the very frame the sprites are made, before any action
    // has moved them.
    EXPECT_EQ(logoSprite->getPosition(), Vec2(576, -200));
    EXPECT_EQ(logoSprite->getScale(), 4);
    EXPECT_FALSE(flash->isVisible());
    EXPECT_EQ(flash->getPosition(), land);
    EXPECT_EQ(tagLine->getPosition(), Vec2(1600, 320 - 130));
    EXPECT_EQ(bottom->getPosition(), Vec2(576, -200));

    runTo(1.0);
    EXPECT_GT(logoSprite->getPositionY(), land.y);  // in the air on its one jump
    EXPECT_GT(logoSprite->getScale(), 1);
    runTo(1.75);
    EXPECT_EQ(logoSprite->getPosition(), land);
    EXPECT_EQ(logoSprite->getScale(), 1);
    EXPECT_EQ(tagLine->getPosition(), tagLineEnd);

    runTo(3.33);
    EXPECT_EQ(bottom->getPosition(), Vec2(576, -200));
    // The checks lie close on both sides of each change. 3.68 s is frame 221 and 3.72 s is frame
    // 223, so the flash must come on between them; it goes off between frames 242 and 244.
    runTo(3.68);
    EXPECT_FALSE(flash->isVisible());
    runTo(3.72);
    EXPECT_TRUE(flash->isVisible());
    runTo(3.87);
    EXPECT_EQ(bottom->getPosition(), bottomEnd);
    runTo(4.03);
    EXPECT_TRUE(flash->isVisible());
    runTo(4.07);
    EXPECT_FALSE(flash->isVisible());

    // Frame 365, the last one before the hand-over. Menu, stored word and textures must still be
    // untouched.
    runTo(6.1 - 1.0 / 60);
    EXPECT_EQ(menusBuilt, 0);
    EXPECT_EQ(store().getString("active_game"), "General");
    EXPECT_GT(engine::TextureCache::shared().count(), 0u);
    runTo(6.1);
    EXPECT_EQ(menusBuilt, 1);
    // The logo's textures are gone and the new word is stored before the menu is built, so the
    // menu loads its pictures under its own prefix.
    EXPECT_EQ(texturesAtHandOver, 0u);
    EXPECT_EQ(prefixAtHandOver, "Vesk");
    EXPECT_EQ(store().getString("active_game"), "Vesk");
    EXPECT_EQ(engine::TextureCache::shared().textureForKey("General_vb_logo_tamsel.png"), nullptr);
    frames(1);
    EXPECT_EQ(engine::Director::shared().getRunningScene(), menu);
}

// Frame 53 is one short of 0.9 s and the line has not moved; by frame 57 it is on its way in.
TEST_F(ShellIntro, TheTagLineIsStillOffToTheRightBefore0_9s) {
    useLanguage("en");
    showLogo();
    runTo(0.88);
    EXPECT_EQ(sprite("General_vb_logo_lumeth_tamsel.png")->getPosition(), Vec2(1600, 320 - 130));
    runTo(0.95);
    EXPECT_LT(sprite("General_vb_logo_lumeth_tamsel.png")->getPositionX(), 1600);
}

TEST_F(ShellIntro, OnATallWindowTheLogoLandsInTheMiddleOfTheWindow) {
    setWindow(1024, 768);
    useLanguage("en");
    showLogo();
    runTo(1.8);
    // The smaller of 1024 / 1152 and 768 / 640, about 0.889. The visible area is then 1152 by 864
    // units, which puts the logo at y 432 + 110 = 542.
    const float s = 1024.0f / 1152;
    const engine::Size area = logo()->visibleArea();
    EXPECT_FLOAT_EQ(area.width, 1024 / s);
    EXPECT_FLOAT_EQ(area.height, 768 / s);
    engine::Sprite* logoSprite = sprite("General_vb_logo_tamsel.png");
    EXPECT_FLOAT_EQ(logoSprite->getPositionX(), area.width / 2);
    EXPECT_FLOAT_EQ(logoSprite->getPositionY(), area.height / 2 + 110);
    // In window points: the middle of the window, 110 units above.
    Vec2 onWindow = logoSprite->getParent()->convertToWorldSpace(logoSprite->getPosition());
    EXPECT_NEAR(onWindow.x, 512, 1e-3);
    EXPECT_NEAR(onWindow.y, 384 + 110 * s, 1e-3);
}

TEST_F(ShellIntro, BackgroundTimeDoesNotCountTowardsTheHandOver) {
    useLanguage("en");
    showLogo();
    AppLifecycle app;
    runTo(2.0);
    app.applicationDidEnterBackground();
    // 600 frames would be ten seconds, far more than the 4.1 left at this point, so any time
    // counted in the background would bring the menu too early.
    frames(600);
    app.applicationWillEnterForeground();
    runTo(6.1 - 1.0 / 60);
    EXPECT_EQ(menusBuilt, 0);
    frames(1);
    EXPECT_EQ(menusBuilt, 1);
}

// The word is stored before the menu is looked up, so it stays "Vesk" although nothing opens.
// Running on to 20 s shows that the hand-over is tried once and not repeated on later frames.
TEST_F(ShellIntro, WithoutALettersTitleMenuTheLogoStaysAndSaysSoOnce) {
    SetRegistry::clear();
    useLanguage("en");
    showLogo();
    runTo(6.1);
    EXPECT_EQ(logs().count("no title menu for \"Vesk\""), 1u);
    EXPECT_EQ(store().getString("active_game"), "Vesk");
    runTo(20);
    EXPECT_EQ(logs().count("no title menu for \"Vesk\""), 1u);
    EXPECT_NE(logo(), nullptr);
}

}  // namespace
