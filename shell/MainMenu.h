#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "shell/HubStrip.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class MenuItemSpriteScale;

// The hub: a strip of the eight set cards (with a copy of the eight on either side, so the
// strip seems endless), the language flag and the parents button. A tap on a card opens its
// set's title menu through the registry; the hub remembers the card last tapped under
// "LAST_GAME" and opens with it in the middle.
class MainMenu : public engine::Layer {
public:
    static constexpr int kCards = 8;
    // The hub's asset word, and the registry's name for it.
    static constexpr const char* kSetWord = "General";

    struct Card {
        const char* picture;  // without ".png"; other languages add "_local"
        const char* icon;
        const char* labelKey;
        const char* setWord;    // under "active_game" while the set is shown
        const char* titleMenu;  // the registry's name of the set's title menu
        void (MainMenu::*handler)(engine::Ref*);
    };
    // In strip order; the index is the value of "LAST_GAME".
    static const std::array<Card, kCards>& cards();

    // Unscaled: the hub scales its own inner layer.
    static engine::Scene* scene();
    static MainMenu* create();
    // Whether the current language's labels get an outline.
    static bool canStroke();

    MainMenu();

    void onEnter() override;
    void onExit() override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    void menuPemb(engine::Ref* sender);
    void menuDravo(engine::Ref* sender);
    void menuNilka(engine::Ref* sender);
    void menuVesk(engine::Ref* sender);
    void menuOrvi(engine::Ref* sender);
    void menuTalo(engine::Ref* sender);
    void menuSulo1(engine::Ref* sender);
    void menuSulo2(engine::Ref* sender);
    void menuLanguage(engine::Ref* sender);
    void menuParents(engine::Ref* sender);

    int getIndex() const { return index_; }
    engine::Layer* getInnerLayer() const { return innerLayer_; }
    engine::Layer* getStrip() const { return strip_; }
    engine::Sprite* getBackground() const { return background_; }
    engine::Sprite* getCard(int k) const { return cards_.at(static_cast<size_t>(k)); }
    engine::Sprite* getLeftCopy(int k) const { return leftCopies_.at(static_cast<size_t>(k)); }
    engine::Sprite* getRightCopy(int k) const { return rightCopies_.at(static_cast<size_t>(k)); }
    MenuItemSpriteScale* getLanguageButton() const { return languageButton_; }
    MenuItemSpriteScale* getParentsButton() const { return parentsButton_; }
    const HubStrip* getStripTouch() const { return stripTouch_.get(); }

private:
    using Sprites = std::array<engine::Sprite*, kCards>;

    static int storedIndex();
    static int labelBaseSize();
    void build();
    void addBackground();
    void addCards(const engine::Vec2& first);
    engine::Sprite* makeCard(int k, const engine::Vec2& at);
    void addCardLabels();
    void addButtons();
    MenuItemSpriteScale* makeParentsButton();
    void watchStrip();
    // The touch in the inner layer's design units.
    engine::Vec2 designPoint(const engine::Touch* touch) const;
    void openSet(int k);

    int index_ = 0;
    engine::Layer* innerLayer_ = nullptr;
    engine::Layer* strip_ = nullptr;
    Sprites cards_{};
    Sprites leftCopies_{};
    Sprites rightCopies_{};
    engine::Size visibleSize_;
    engine::Sprite* background_ = nullptr;
    MenuItemSpriteScale* languageButton_ = nullptr;
    MenuItemSpriteScale* parentsButton_ = nullptr;
    std::unique_ptr<HubStrip> stripTouch_;
};
