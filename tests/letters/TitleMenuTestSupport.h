#pragma once
#include <string>
#include <vector>

#include "engine/AnimationCache.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "harness/TempDir.h"
#include "shell/AssetNames.h"
#include "shell/MenuItemSpriteScale.h"
#include "shell/ShellHarness.h"
#include "shell/Vesk_Utilities.h"

namespace testing_support {

// The letters texts the title menus and the picker ask for.
constexpr const char* kLettersTable = R"({
  "games": {"fr": "jeux", "fa": "bazi", "ar": "alab", "ge": "Spiele fuer alle Kinder", "ko": "geim"},
  "yes": {"fr": "oui", "fa": "bale", "ar": "naam", "ge": "ja", "ko": "ne"},
  "please_leave_review": {"fr": "Laisse un avis", "fa": "nazar", "ar": "raey", "ge": "Bewerte uns", "ko": "pyeong"}
})";

// A clean engine with the fake bridge, the asset prefix in place and the letters table in a
// fresh asset folder.
class TitleMenuHarness : public ShellHarness {
protected:
    void SetUp() override {
        ShellHarness::SetUp();
        writeFile(assets / "vesk.j", kLettersTable);
        engine::FileUtils::setAssetRoot(assets.path());
        AssetNames::install();
        store().setString("active_game", "Vesk");
        useLanguage("en");
    }

    void useLanguage(const char* code) {
        bridge->language = code;
        Vesk_Utilities::initUtilities();
    }

    // Presses and releases on the middle of a menu item.
    void tapItem(engine::Node* item) {
        const engine::Size& size = item->getContentSize();
        tap(item->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
        frames(1);
    }

    // The picture button whose normal picture is this file (its name as read).
    MenuItemSpriteScale* buttonShowing(const std::string& picture) const {
        for (MenuItemSpriteScale* item : findAll<MenuItemSpriteScale>())
            if (textureOf(item->getNormalImage()) == picture) return item;
        ADD_FAILURE() << "no button shows " << picture;
        return nullptr;
    }

    // A stand-in for a screen of other work, known by its name.
    static engine::Scene* namedScene(const std::string& name) {
        engine::Scene* scene = engine::Scene::create();
        scene->setName(name);
        return scene;
    }

    static std::vector<engine::Label*> labelsOn(engine::Node* node) {
        std::vector<engine::Label*> labels;
        for (engine::Node* child : node->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child)) labels.push_back(label);
        return labels;
    }

    // The label on a Play button: none when text is null, else one label of the text at the
    // size, in the sets' own font. The label, or null.
    static engine::Label* expectPlayLabel(engine::Node* play, const char* text, float size) {
        std::vector<engine::Label*> labels = labelsOn(play);
        if (!text) {
            EXPECT_TRUE(labels.empty());
            return nullptr;
        }
        EXPECT_EQ(labels.size(), 1u);
        if (labels.size() != 1) return nullptr;
        EXPECT_EQ(labels[0]->getString(), text);
        EXPECT_EQ(labels[0]->getFontSize(), size);
        EXPECT_EQ(labels[0]->getFontName(), "RussoOne-Regular.ttf");
        return labels[0];
    }

    // No sprite frame but "wings1.png" and "wings2.png", and no named animation.
    static void knowOnlyTheWingFrames() {
        engine::SpriteFrameCache& frames = engine::SpriteFrameCache::shared();
        frames.removeSpriteFrames();
        engine::AnimationCache::shared().purge();
        for (const char* name : {"wings1.png", "wings2.png"}) {
            engine::Texture2D* texture = engine::TextureCache::shared().addVirtual(name, engine::Size(40, 40));
            frames.addSpriteFrame(engine::SpriteFrame::create(texture, engine::Rect(0, 0, 40, 40)), name);
        }
    }

    static std::string textureOf(engine::Node* image) {
        auto* sprite = dynamic_cast<engine::Sprite*>(image);
        return sprite && sprite->getTexture() ? sprite->getTexture()->getName() : std::string("(none)");
    }

    engine::Scene* running() const { return engine::Director::shared().getRunningScene(); }

    // The sounds played, by the names asked.
    std::vector<std::string> effects() { return audio().played("playEffect"); }

    TempDir assets;
};

}  // namespace testing_support
