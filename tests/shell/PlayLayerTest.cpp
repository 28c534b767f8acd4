/*
 * Shows the play scene of the home, cooking and colouring sets and checks what a player sees,
 * hears and can do there. Each test asks a play set for its scene, runs it through the harness,
 * then reads the live layer, the recorded sounds, the log or the name of the running scene.
 * Settings, textures and volume go in before the scene is shown, and records are cleared just
 * before the step under test, so that leftovers from an earlier pass can't satisfy a check.
 */
#include <string>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/Random.h"
#include "engine/TextureCache.h"
#include "shell/MenuItemSpriteScale.h"
#include "PlayHarness.h"

namespace {

using engine::Vec2;
using testing_support::PlaySet;
using testing_support::threeSets;

class PlayLayerScreen : public testing_support::PlayHarness {
protected:
    // A node's position is given in its parent's space, so the parent does the conversion;
    // converting through the node itself would add its own offset and scale. The node must have a
    // parent.
    Vec2 onWindow(engine::Node* node) const { return node->getParent()->convertToWorldSpace(node->getPosition()); }
};

// Allows 0.01 on each axis because the expected points come from rounded float scales. A failure
// is reported at these lines, so callers rely on SCOPED_TRACE to tell which case it was.
void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

// What differs between the sets but not between windows: the scales here are the nodes' own, so
// the same value is expected at every window size.
struct Look {
    const char* set;
    const char* background;
    float backgroundScale;
    int hostZ;
    int boyZ, girlZ, boyBlinkZ, girlBlinkZ;
    float barScaleX;
};

TEST_F(PlayLayerScreen, KeepsTheChildrenAndTheBackButtonToTheWindowsEdges) {
    const Look looks[] = {
        {"home", "bg-overlay-1.png", 1.4f, 100, 2000, 288, 2000, 0, 2.5f},
        {"cooking", "bg-overlay.png", 1.3f, 1000, 2000, 2000, 0, 0, 2.5f},
        {"colouring", "bg.png", 1.4f, 100, 2, 2, 0, 0, 2.0f},
    };
    struct Window {
        float width, height, scale;
    };
    // The scale is the smaller of width / 1152 and height / 640. For 2400x1080 that is min(2.083,
    // 1.6875) = 1.6875, and for 1024x768 the width decides with 0.889.
    const Window windows[] = {{1152, 640, 1}, {1024, 768, 1024.0f / 1152}, {2400, 1080, 1.6875f}};
    for (const Look& look : looks) {
        // Registered before the scene is shown, so that the layer can find a picture under this
        // name; the pointer is kept to check that the layer uses this very texture.
        engine::Texture2D* background = engine::TextureCache::shared().addVirtual(look.background, {900, 500});
        for (const Window& w : windows) {
            SCOPED_TRACE(std::string(look.set) + " on " + std::to_string(int(w.width)) + "x" +
                         std::to_string(int(w.height)));
            setWindow(w.width, w.height);
            logs().clear();
            show(testing_support::playSet(look.set).scene());
            PlayLayer* layer = playLayer();
            // Has to be the fatal form, since the lines below go through the pointer.
            ASSERT_NE(layer, nullptr);
            const float s = w.scale;
            EXPECT_TRUE(logs().contains("NEW POS : " + std::to_string(layer->getPositionX()) + ", " +
                                        std::to_string(layer->getPositionY())));

            ReactingKids& kids = layer->getKids();
            // Distances to the edges grow with the scale while the edges stay the window's. At
            // 2400x1080 the boy stands at x = 2400 - 90 * 1.6875 = 2248.125 and y = 110 * 1.6875 =
            // 185.625.
            expectNear(onWindow(kids.getBoy()), Vec2(w.width - 90 * s, 110 * s));
            expectNear(onWindow(kids.getGirl()), Vec2(94 * s, 110 * s));
            expectNear(onWindow(layer->getBackButton()), Vec2(43 * s, w.height - 43 * s));
            EXPECT_FLOAT_EQ(layer->getBackButton()->getScale(), 0.7f);
            // The bar hangs from the window's top edge, centred on it.
            expectNear(onWindow(layer->getTitleBar()), Vec2(w.width / 2, w.height - kBarSize.height / 2 * s));
            EXPECT_FLOAT_EQ(layer->getTitleBar()->getScaleX(), look.barScaleX);
            expectNear(onWindow(layer->getBackground()), Vec2(w.width / 2, w.height / 2));
            EXPECT_EQ(layer->getBackground()->getTexture(), background);
            EXPECT_FLOAT_EQ(layer->getBackground()->getScale(), look.backgroundScale);

            EXPECT_EQ(layer->getHost()->getZOrder(), look.hostZ);
            EXPECT_EQ(layer->getHost()->getPosition(), Vec2(0, 0));
            EXPECT_EQ(kids.getBoy()->getZOrder(), look.boyZ);
            EXPECT_EQ(kids.getGirl()->getZOrder(), look.girlZ);
            EXPECT_EQ(kids.getBoyBlink()->getZOrder(), look.boyBlinkZ);
            EXPECT_EQ(kids.getGirlBlink()->getZOrder(), look.girlBlinkZ);
            EXPECT_EQ(kids.getBoyBlink()->getPosition(), Vec2(90, 178));
            EXPECT_FALSE(kids.getGirlBlink()->isVisible());
            EXPECT_TRUE(shows(kids.getBoy(), "boy1.png"));
            EXPECT_TRUE(shows(kids.getGirl(), "girl1.png"));
        }
    }
}

TEST_F(PlayLayerScreen, TheBackButtonLeavesForTheTitleMenuWithTheSetsSound) {
    struct Case {
        const char* set;
        const char* sound;
        const char* menu;
    };
    const Case cases[] = {{"home", "back.mp3", "Nilka title menu"},
                          {"cooking", "button.wav", "Orvi title menu"},
                          {"colouring", "button.wav", "Dravo title menu"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        show(testing_support::playSet(c.set).scene());
        // Drops whatever showing the scene recorded, so the list compared below holds the tap's
        // sound alone.
        audio().clearRecord();
        tapNode(playLayer()->getBackButton());
        frames(1);
        EXPECT_EQ(effects(), std::vector<std::string>{c.sound});
        EXPECT_EQ(runningName(), c.menu);
    }
}

TEST_F(PlayLayerScreen, OnlyTheHomeSetLeavesOnTheBackKey) {
    for (const PlaySet& set : threeSets()) {
        SCOPED_TRACE(set.name);
        show(set.scene());
        // Kept to compare identity: in the sets that ignore the key, the very same scene object
        // must still be running, not a fresh one like it.
        engine::Scene* play = running();
        audio().clearRecord();
        pressBack();
        frames(1);
        if (std::string(set.name) == "home") {
            EXPECT_EQ(effects(), std::vector<std::string>{"back.mp3"});
            EXPECT_EQ(runningName(), "Nilka title menu");
        } else {
            EXPECT_TRUE(effects().empty());
            EXPECT_EQ(running(), play);
        }
    }
}

TEST_F(PlayLayerScreen, TurnsTheMusicDownOnlyWhileTheSetsMusicIsOn) {
    for (const PlaySet& set : threeSets()) {
        for (bool on : {true, false}) {
            SCOPED_TRACE(std::string(set.name) + (on ? " music on" : " music off"));
            store().setBool(set.profile().musicSwitch, on);
            // Set anew on each pass, otherwise the 0.2 left by a pass with music on would still be
            // there when the switch is off.
            audio().setBackgroundMusicVolume(0.7f);
            show(set.scene());
            EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), on ? 0.2f : 0.7f);
            EXPECT_FALSE(audio().isBackgroundMusicPlaying());
        }
    }
}

TEST_F(PlayLayerScreen, TheChildrenBlinkTogetherFirstAfter0_4sThenAfterEachDrawnPause) {
    for (const PlaySet& set : threeSets()) {
        SCOPED_TRACE(set.name);
        store().setInt("lastQuestionNumber", 0);
        show(set.scene());
        // After the pick and the game's own draws: a pause of 3 s.
        engine::Random::clearScripts();
        // A single scripted draw serves the pause between the first two blinks; the check for none
        // remaining at the end proves that it was taken.
        engine::Random::scriptArc4({1});
        ReactingKids& kids = playLayer()->getKids();
        // Both tests look at the two children together, so neither is the plain opposite of the
        // other: with only one child blinking, both are false and the check fails.
        auto eyesShut = [&] { return kids.getBoyBlink()->isVisible() && kids.getGirlBlink()->isVisible(); };
        auto eyesOpen = [&] { return !kids.getBoyBlink()->isVisible() && !kids.getGirlBlink()->isVisible(); };
        seconds(0.35);
        EXPECT_TRUE(eyesOpen());
        seconds(0.1);
        EXPECT_TRUE(eyesShut());
        seconds(0.1);
        EXPECT_TRUE(eyesOpen());
        // The clock goes from 0.55 s to 3.35 s here. The first blink starts at 0.4 s, so with a 3
        // s pause the next is due at 3.4 s, between this check and the one at 3.45 s.
        seconds(2.8);
        EXPECT_TRUE(eyesOpen());
        seconds(0.1);
        EXPECT_TRUE(eyesShut());
        seconds(0.1);
        EXPECT_TRUE(eyesOpen());
        EXPECT_EQ(engine::Random::scriptedArc4Remaining(), 0u);
    }
}

}  // namespace
