#pragma once
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "shell/AssetNames.h"
#include "shell/MainMenu.h"
#include "shell/SetRegistry.h"
#include "shell/Vesk_Utilities.h"
#include "ShellHarness.h"

namespace testing_support {

// Card pictures of 600 by 400: on a 1152-wide window the middle card spans 276 to 876 and a
// strip of each neighbour shows at the sides.
constexpr engine::Size kCardSize{600, 400};

// Every title menu the hub opens, by its registry name, in card order.
inline const std::vector<std::string>& titleMenus() {
    static const std::vector<std::string> all = {"Pemb", "Dravo", "Nilka", "Vesk", "Orvi", "Talo", "Sulo", "Sulo2"};
    return all;
}

// The fake bridge, the asset prefix, the hub's letters table, sized card pictures and a
// stand-in for every set's title menu that notes what it was asked to build.
class HubHarness : public ShellHarness {
protected:
    struct Opened {
        std::string menu;
        std::string assetWord;  // "active_game" while the menu was built
    };

    void SetUp() override {
        ShellHarness::SetUp();
        engine::FileUtils::setAssetRoot(std::string(LG_FIXTURES) + "/shell/hub");
        AssetNames::install();
        useLanguage("en");
        for (const MainMenu::Card& card : MainMenu::cards())
            for (const char* suffix : {".png", "_local.png"})
                engine::TextureCache::shared().addVirtual(std::string("General_") + card.picture + suffix, kCardSize);
        for (const std::string& menu : titleMenus()) standIn(menu);
    }

    void useLanguage(const char* code) {
        bridge->language = code;
        Vesk_Utilities::initUtilities();
    }

    void standIn(const std::string& menu) {
        SetRegistry::registerTitleMenu(menu, [this, menu] {
            opened.push_back({menu, store().getString("active_game")});
            engine::Scene* scene = engine::Scene::create();
            scene->setName(menu);
            return scene;
        });
    }

    MainMenu* showHub() {
        show(MainMenu::scene());
        auto found = findAll<MainMenu>();
        return found.size() == 1 ? found.front() : nullptr;
    }

    static engine::Scene* running() { return engine::Director::shared().getRunningScene(); }

    // Where a node's anchor stands in the window.
    static engine::Vec2 inWindow(const engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }

    // Presses and releases on the middle of a menu item.
    void tapItem(engine::Node* item) {
        const engine::Size& size = item->getContentSize();
        tap(item->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
        frames(1);
    }

    std::vector<std::string> openedMenus() const {
        std::vector<std::string> names;
        for (const Opened& o : opened) names.push_back(o.menu);
        return names;
    }

    std::vector<Opened> opened;
};

}  // namespace testing_support
