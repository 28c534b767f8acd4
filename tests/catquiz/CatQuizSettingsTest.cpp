/*
 * Tests the cat quiz's settings screen: the tiles that switch question types on and off, the three
 * difficulty radios, the labels and the way back. Tests put values in the shared store, show the
 * screen, tap, and then check the store, the pictures and the recorded sounds together. A store
 * that isn't dirty after a tap shows that the change was flushed at once.
 */
#include <set>
#include <string>
#include <vector>

#include "QuizHarness.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "sets/catquiz/Pemb_Settings.h"
#include "shell/MenuItemSpriteScale.h"

namespace {

using engine::Vec2;

// The layout test halves this for the veil's centre, and the label test takes 14 off it for the
// widest text allowed.
constexpr float kTileWidth = 140;

// Where each type's tile stands, from the middle line cx: rows at 406, 252 and 100.
struct TilePlace {
    int type;
    float fromMiddle, y;
};
// The columns are 156 apart, from −313 to 311. The upper two rows leave the middle column empty
// and hold four tiles each; the bottom row holds five, which makes thirteen.
const std::vector<TilePlace>& tilePlaces() {
    static const std::vector<TilePlace> places = {
        {1, -313, 406}, {3, -157, 406}, {2, 155, 406},   {6, 311, 406}, {7, -313, 252}, {11, -157, 252}, {13, 155, 252},
        {4, 311, 252},  {5, -313, 100}, {12, -157, 100}, {8, -1, 100},  {10, 155, 100}, {9, 311, 100}};
    return places;
}

class CatQuizSettings : public testing_support::QuizHarness {
protected:
    // Both picture series are needed: the "Pemb_act" tiles show in English and the "Pemb_l_act"
    // ones in other languages. They are cached before a screen is built so that the tiles have a
    // known size.
    void SetUp() override {
        QuizHarness::SetUp();
        for (int t = 1; t <= 13; ++t)
            for (const char* stem : {"Pemb_act", "Pemb_l_act"})
                engine::TextureCache::shared().addVirtual(stem + std::to_string(t) + ".png", {kTileWidth, 120});
        for (const char* frame : {"radio.png", "radio_1.png", "act_off.png"}) addFrame(frame);
    }
    Pemb_Settings* showSettings() {
        show(Pemb_Settings::scene());
        settings = only<Pemb_Settings>();
        return settings;
    }
    // The middle line in the screen's unscaled units: 2400 / 2 / 1.6875 = 711.11, and 576 for the
    // 1152 window.
    static float middle(float windowWidth, float scale) { return windowWidth / 2 / scale; }
    void tapTile(int type) { tapItem(settings->tileFor(type)); }
    // The normal image is what a radio shows at rest, the selected one what it shows while
    // pressed.
    std::string radioShows(int level, bool selected) const {
        MenuItemSpriteScale* radio = settings->radioFor(level);
        return textureOf(selected ? radio->getSelectedImage() : radio->getNormalImage());
    }

    Pemb_Settings* settings = nullptr;
};

TEST_F(CatQuizSettings, LaysTheThirteenTilesOutFromTheMiddleLine) {
    struct Window {
        float width, height, scale;
    };
    for (const Window& w : {Window{1152, 640, 1}, Window{2400, 1080, 1.6875f}, Window{2048, 1536, 1.777778f}}) {
        SCOPED_TRACE(w.width);
        setWindow(w.width, w.height);
        // One type is switched off so that both veil states are checked in every window: opaque
        // over tile 6, transparent over the rest.
        store().setBool(typeKey(6), false);
        ASSERT_NE(showSettings(), nullptr);
        const float cx = middle(w.width, w.scale);
        for (const TilePlace& place : tilePlaces()) {
            SCOPED_TRACE(place.type);
            MenuItemSpriteScale* tile = settings->tileFor(place.type);
            ASSERT_NE(tile, nullptr);
            EXPECT_NEAR(tile->getPositionX(), cx + place.fromMiddle, 0.01);
            EXPECT_EQ(tile->getPositionY(), place.y);
            EXPECT_EQ(textureOf(tile->getNormalImage()), "Pemb_act" + std::to_string(place.type) + ".png");
            engine::Sprite* veil = settings->veilFor(place.type);
            EXPECT_EQ(textureOf(veil), "frame:act_off.png");
            EXPECT_EQ(veil->getZOrder(), 256);
            // The centre of a 140 by 120 tile, (70, 60).
            EXPECT_EQ(veil->getPosition(), Vec2(kTileWidth / 2, 60));
            EXPECT_EQ(veil->getOpacity(), place.type == 6 ? 255 : 0);
            EXPECT_EQ(settings->labelFor(place.type), nullptr) << "English tiles carry their words";
        }
        store().setBool(typeKey(6), true);
    }
}

TEST_F(CatQuizSettings, RefusesToSwitchOffTheLastTypeAndAsksForTheNotice) {
    struct Case {
        const char* what;
        std::set<int> on;
        int tapped;
        bool refused;
    };
    // A tap is refused only when it would leave no type on. With only 4 on, tapping 9 is accepted,
    // since it switches a type on.
    const std::vector<Case> cases = {
        {"the only type on", {4}, 4, true},
        {"a type that is off beside the only one on", {4}, 9, false},
        {"one of two types on", {4, 12}, 12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        switchOnly(std::vector<int>(c.on.begin(), c.on.end()));
        bridge->clearCalls();
        showSettings();
        audio().clearRecord();
        // Read before the tap, because an accepted tap must flip this value and a refused one must
        // keep it.
        const bool before = store().getBool(typeKey(c.tapped));
        tapTile(c.tapped);
        EXPECT_EQ(audio().played(), std::vector<std::string>{"button.wav"});
        EXPECT_EQ(bridge->count("warnSettings"), c.refused ? 1u : 0u);
        EXPECT_EQ(store().getBool(typeKey(c.tapped)), c.refused ? before : !before);
        // The veil marks a type that is off, so its opacity runs opposite to the stored switch: 0
        // when on, 255 when off.
        EXPECT_EQ(settings->veilFor(c.tapped)->getOpacity(), store().getBool(typeKey(c.tapped)) ? 0 : 255);
        EXPECT_FALSE(store().isDirty());
    }
    // With two on, the second that would go is refused.
    switchOnly({4, 12});
    bridge->clearCalls();
    showSettings();
    // This tap is accepted and leaves 12 alone, so the next one is refused and sends the only
    // notice. canShutDown is then false because a single type is left on.
    tapTile(4);
    tapTile(12);
    EXPECT_TRUE(store().getBool(typeKey(12)));
    EXPECT_EQ(bridge->count("warnSettings"), 1u);
    EXPECT_FALSE(Pemb_Settings::canShutDown());
}

TEST_F(CatQuizSettings, TheRadiosWriteTheDifficultyAndShowTheChoice) {
    // The stored difficulty counts from 0 while the radios count from 1, so 1 stands for level 2.
    store().setInt("Pemb_options_difficulty", 1);
    showSettings();
    EXPECT_EQ(radioShows(2, false), "frame:radio_1.png");
    // Before the first tap, the radios that aren't chosen show the same picture pressed as at
    // rest. After a tap, the pressed picture is the opposite of the one at rest, as the loop
    // further down checks.
    for (int level : {1, 3}) {
        EXPECT_EQ(radioShows(level, false), "frame:radio.png");
        EXPECT_EQ(radioShows(level, true), "frame:radio.png");
    }
    // Half of the 1152 window; the radios stand 252 apart.
    const float cx = 576;
    EXPECT_EQ(settings->radioFor(1)->getPosition(), Vec2(cx - 250, 582));
    EXPECT_EQ(settings->radioFor(2)->getPosition(), Vec2(cx + 2, 582));
    EXPECT_EQ(settings->radioFor(3)->getPosition(), Vec2(cx + 254, 582));

    // Level 1 is tapped twice running to check that a second tap leaves the chosen radio chosen.
    for (int level : {3, 1, 1, 2}) {
        SCOPED_TRACE(level);
        audio().clearRecord();
        tapItem(settings->radioFor(level));
        EXPECT_EQ(audio().played(), std::vector<std::string>{"button.wav"});
        EXPECT_EQ(store().getInt("Pemb_options_difficulty"), level - 1);
        EXPECT_FALSE(store().isDirty());
        for (int k = 1; k <= 3; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(radioShows(k, false), k == level ? "frame:radio_1.png" : "frame:radio.png");
            EXPECT_EQ(radioShows(k, true), k == level ? "frame:radio.png" : "frame:radio_1.png");
        }
    }
}

TEST_F(CatQuizSettings, AStoredDifficultyOutOfRangeShowsTheNearerLevel) {
    // The highest valid value is 2, so 9 must show as level 3.
    store().setInt("Pemb_options_difficulty", 9);
    showSettings();
    EXPECT_EQ(radioShows(3, false), "frame:radio_1.png");
    EXPECT_EQ(radioShows(1, false), "frame:radio.png");
}

TEST_F(CatQuizSettings, TheRadioLabelsStandLeftOfTheirRadios) {
    for (const char* language : {"en", "fr"}) {
        SCOPED_TRACE(language);
        useQuizLanguage(language);
        showSettings();
        std::vector<std::string> texts;
        // The screen has other labels too, so the radios' own are picked out by place, 33 points
        // left of a radio at the same height. Their anchor is the middle of the right edge, so
        // longer words grow away from the radio.
        for (engine::Label* label : findAll<engine::Label>()) {
            for (int level = 1; level <= 3; ++level)
                if (label->getPosition() == settings->radioFor(level)->getPosition() + Vec2(-33, 0)) {
                    texts.push_back(label->getString());
                    EXPECT_EQ(label->getAnchorPoint(), Vec2(1, 0.5f));
                    EXPECT_EQ(label->getColor(), engine::Color3B(255, 0, 133));
                }
        }
        if (std::string(language) == "en")
            EXPECT_EQ(texts, (std::vector<std::string>{"Level 1", "Level 2", "Level 3"}));
        else
            EXPECT_EQ(texts, (std::vector<std::string>{"Niveau 1", "Niveau 2", "Niveau 3"}));
    }
}

TEST_F(CatQuizSettings, OutsideEnglishEachLabelFollowsItsSwitchWithinAFrame) {
    useQuizLanguage("ge");
    store().setBool(typeKey(8), false);
    showSettings();
    for (const TilePlace& place : tilePlaces()) {
        SCOPED_TRACE(place.type);
        engine::Label* label = settings->labelFor(place.type);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(textureOf(settings->tileFor(place.type)->getNormalImage()),
                  "Pemb_l_act" + std::to_string(place.type) + ".png");
        EXPECT_EQ(label->getString(), place.type == 8 ? "aus" : "eingeschaltet und bereit zum Spielen");
        // The words must fit in 140 − 14 = 126 points. The font size stays at 24, and a long text
        // is scaled down instead.
        EXPECT_LE(label->getContentSize().width * label->getScale(), kTileWidth - 14);
        EXPECT_EQ(label->getFontSize(), 24);
    }
    tapTile(8);
    // The label is brought up to date on the next frame, not by the tap itself, so one frame has
    // to pass.
    frames(1);
    EXPECT_EQ(settings->labelFor(8)->getString(), "eingeschaltet und bereit zum Spielen");
    EXPECT_LT(settings->labelFor(8)->getScale(), 1);
    // A switch changed elsewhere shows on the next frame as well.
    store().setBool(typeKey(2), false);
    frames(1);
    EXPECT_EQ(settings->labelFor(2)->getString(), "aus");
    // Going back to the short word must also undo the shrinking that the long one needed.
    EXPECT_EQ(settings->labelFor(2)->getScale(), 1);
}

TEST_F(CatQuizSettings, BackArmsTheReviewAndReturnsButTheBackKeyDoesNothing) {
    showSettings();
    // Keeps the jingle out of the sounds listed further down, as the title menu would play it on a
    // first visit.
    store().setBool("didPlaySecondSong", true);
    // The key must neither leave the screen nor arm the review; only the button on screen does
    // both.
    pressBack();
    frames(1);
    EXPECT_NE(only<Pemb_Settings>(), nullptr);
    EXPECT_FALSE(store().getBool("send_to_review"));

    audio().clearRecord();
    MenuItemSpriteScale* back = buttonShowing("Pemb_bt_Back.png");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getPosition(), Vec2(48, 597));
    tapItem(back);
    // The title menu takes the armed review at once and asks for it.
    EXPECT_EQ(audio().played(), (std::vector<std::string>{"button.wav", "please.mp3"}));
    ASSERT_NE(only<Pemb_MainMenu>(), nullptr);
    EXPECT_NE(only<Pemb_MainMenu>()->getReviewPopup(), nullptr);
    // False again because the menu clears the key as it puts up the popup, so the next menu won't
    // ask again.
    EXPECT_FALSE(store().getBool("send_to_review"));
}

TEST_F(CatQuizSettings, TheMusicFollowsTheSwitch) {
    store().setBool("Pemb_options_sound", true);
    showSettings();
    EXPECT_EQ(audio().played("playMusic"), std::vector<std::string>{"music.mp3"});
    EXPECT_EQ(audio().getBackgroundMusicVolume(), 1);

    audio().clearRecord();
    store().setBool("Pemb_options_sound", false);
    // With the switch off this screen doesn't start the song at all, besides setting its volume to
    // 0. The effects keep their full volume.
    showSettings();
    EXPECT_TRUE(audio().played("playMusic").empty());
    EXPECT_EQ(audio().getBackgroundMusicVolume(), 0);
    EXPECT_EQ(audio().getEffectsVolume(), 1);
}

}  // namespace
