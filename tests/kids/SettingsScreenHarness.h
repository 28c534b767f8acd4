#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/Label.h"
#include "letters/TitleMenuTestSupport.h"
#include "shell/SettingsGrid.h"

namespace testing_support {

// The same texts in every set's table; the German words are too wide for a tile.
constexpr const char* kSettingsWordsTable = R"({
  "on": {"fr": "oui", "ge": "eingeschaltet und bereit zum Spielen", "ar": "naam", "fa": "bale"},
  "off": {"fr": "non", "ge": "ausgeschaltet und weggelegt", "ar": "la", "fa": "na"},
  "you_can_customize": {"fr": "Choisis les jeux", "ge": "Spiele", "ar": "alab", "fa": "bazi"}
})";
constexpr const char* kLongOn = "eingeschaltet und bereit zum Spielen";
constexpr const char* kLongOff = "ausgeschaltet und weggelegt";

// The sets' settings screens on the shared grid, shown as their title menus show them.
class SettingsScreenHarness : public TitleMenuHarness {
protected:
    // The screen, with the pictures of the set whose word the title menu stored.
    SettingsGrid* showSettings(const std::string& setWord, engine::Scene* (*scene)()) {
        store().setString("active_game", setWord);
        show(scene());
        std::vector<SettingsGrid*> found = findAll<SettingsGrid>();
        return found.size() == 1 ? found.front() : nullptr;
    }
    void tapTile(SettingsGrid* grid, int game) {
        MenuItemSpriteScale* tile = grid->tileFor(game);
        ASSERT_NE(tile, nullptr) << "no tile for game " << game;
        tapItem(tile);
    }
    static std::string wordOn(engine::Node* tile) {
        std::string words;
        for (engine::Label* label : labelsOn(tile)) words += label->getString();
        return words;
    }

    // The windows the layouts are tried on: the design's own, a wide one and a tall one.
    static std::vector<engine::Size> windows() { return {{1152, 640}, {2400, 1080}, {2048, 1536}}; }
    static engine::Vec2 world(engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    // The sprite showing this picture, by its name as read.
    engine::Sprite* spriteShowing(const std::string& picture) const {
        for (engine::Sprite* sprite : findAll<engine::Sprite>())
            if (textureOf(sprite) == picture) return sprite;
        ADD_FAILURE() << "no sprite shows " << picture;
        return nullptr;
    }
    // The back button keeps its corner of the window, whatever the inner layer's margin.
    void expectBackInTheCorner(const std::string& setWord, float scale, float windowHeight) {
        MenuItemSpriteScale* back = buttonShowing(setWord + "_bt_Back.png");
        ASSERT_NE(back, nullptr);
        EXPECT_NEAR(world(back).x, 48 * scale, 0.01);
        EXPECT_NEAR(world(back).y, windowHeight - 43 * scale, 0.01);
        EXPECT_FLOAT_EQ(back->getScale(), 0.7f);
    }

    // The background's one label, the hint: in the settings' pink at z 255, the English line or
    // the table's text, on one line or in a box half the background wide with the alignment.
    void expectHint(engine::Sprite* background, const std::string& language, float size, bool boxed,
                    engine::TextAlignment alignment, const engine::Vec2& at) {
        ASSERT_NE(background, nullptr);
        const std::vector<engine::Label*> hints = labelsOn(background);
        ASSERT_EQ(hints.size(), 1u);
        engine::Label* hint = hints.front();
        EXPECT_EQ(hint->getString(), language == "en"   ? "You can customize the game by turning each activity On or Off!"
                                     : language == "fr" ? "Choisis les jeux"
                                     : language == "ar" ? "alab"
                                                        : "bazi");
        EXPECT_EQ(hint->getFontSize(), size);
        EXPECT_EQ(hint->getColor(), engine::Color3B(255, 0, 133));
        EXPECT_EQ(hint->getZOrder(), 255);
        const float width = background->getContentSize().width;
        EXPECT_EQ(hint->style().box, boxed ? engine::Size(width / 2, 70) : engine::Size());
        if (boxed) {
            EXPECT_EQ(hint->style().alignment, alignment);
        }
        EXPECT_NEAR(hint->getPositionX(), at.x, 0.01);
        EXPECT_EQ(hint->getPositionY(), at.y);
    }

    // In German, a frame after the screen was shown with only game `on` on: every tile of `games`
    // shows its localized picture and reads its word at 24 points at its foot, under the veil,
    // fitted from scale 1 to the tile less 14. A tap on `tapped` (off), and then a stray scale,
    // show in the next frame.
    void expectWordsFollowEachFrame(SettingsGrid* grid, const std::string& setWord, const std::vector<int>& games,
                                    int on, int tapped, float tileWidth,
                                    const std::function<std::string(int)>& keyOf) {
        const float bound = tileWidth - 14;
        for (int game : games) {
            SCOPED_TRACE(game);
            engine::Label* label = grid->labelFor(game);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getString(), game == on ? kLongOn : kLongOff);
            EXPECT_EQ(label->getFontSize(), 24);
            EXPECT_EQ(label->getPosition(), engine::Vec2(tileWidth / 2, 18));
            EXPECT_LT(label->getZOrder(), grid->veilFor(game)->getZOrder()) << "the veil covers the word";
            EXPECT_EQ(textureOf(grid->tileFor(game)->getNormalImage()),
                      setWord + "_l_act" + std::to_string(game) + ".png");
            const float fitted = label->getScale();
            EXPECT_LE(label->getContentSize().width * fitted, bound);
            EXPECT_GT(label->getContentSize().width * (fitted + 0.01f), bound);
        }

        engine::Label* label = grid->labelFor(tapped);
        ASSERT_NE(label, nullptr);
        const float offScale = label->getScale();
        tapTile(grid, tapped);
        frames(1);
        EXPECT_EQ(label->getString(), kLongOn);
        EXPECT_FLOAT_EQ(label->getScale(), grid->labelFor(on)->getScale());
        store().setBool(keyOf(tapped), false);
        label->setScale(0.1f);
        frames(1);
        EXPECT_EQ(label->getString(), kLongOff);
        EXPECT_FLOAT_EQ(label->getScale(), offScale);
    }

    // Shown over silence or other music, with the music switch on or off: the screen's music
    // starts looping only over silence with the switch on. A screen that sets the volumes when
    // shown puts the effects at 1 and the music at 1 or 0 by the switch; another leaves them.
    void expectMusicFollowsTheSwitch(const std::string& musicSwitch, const std::string& music,
                                     bool setsVolumesOnShow, const std::function<void()>& showScreen) {
        struct Case {
            const char* what;
            bool musicSwitch;
            bool alreadyPlaying;
            bool starts;
        };
        const std::vector<Case> cases = {
            {"switch on, silence", true, false, true},
            {"switch on, music going on", true, true, false},
            {"switch off", false, false, false},
            {"switch off, music going on", false, true, false},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            store().setBool(musicSwitch, c.musicSwitch);
            audio().stopBackgroundMusic();
            if (c.alreadyPlaying) audio().playBackgroundMusic("other.mp3", true);
            audio().setBackgroundMusicVolume(0.5f);
            audio().setEffectsVolume(0.5f);
            audio().clearRecord();

            showScreen();

            EXPECT_EQ(audio().played("playMusic"),
                      c.starts ? std::vector<std::string>{music} : std::vector<std::string>{});
            for (const engine::AudioCall& call : audio().record()) {
                if (call.op == "playMusic") {
                    EXPECT_TRUE(call.loop);
                }
            }
            const float musicVolume = !setsVolumesOnShow ? 0.5f : c.musicSwitch ? 1.f : 0.f;
            EXPECT_EQ(audio().getBackgroundMusicVolume(), musicVolume);
            EXPECT_EQ(audio().getEffectsVolume(), setsVolumesOnShow ? 1.f : 0.5f);
            EXPECT_EQ(audio().isBackgroundMusicPlaying(), c.starts || c.alreadyPlaying);
        }
    }
};

}  // namespace testing_support
