#pragma once
#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "shell/MenuItemSpriteScale.h"
#include "shell/TitleMenuSettings.h"

namespace engine {
class Menu;
class Sprite;
}  // namespace engine

// What every set's title menu shares: the parent gate and its 0.2 s poll, the jingle and the
// music with its switch, the review prompt, the grown-up row (language flag, e-mail, web site,
// review, new game) with the more-games link rotation, the settings corner, the parked Home
// button and the Play label. A set's menu builds its own layout with the helpers below and adds
// its own buttons.
class TitleMenu : public engine::Layer {
public:
    void onEnter() override;
    void onExit() override;

    // Handlers every title menu has.
    void menuBack(engine::Ref* item);
    void menuSound(engine::Ref* item);
    void menuLanguage(engine::Ref* item);
    void menuEmail(engine::Ref* item);
    void menuSite(engine::Ref* item);
    void menuRate(engine::Ref* item);
    void menuNewGame(engine::Ref* item);
    void reviewNo(engine::Ref* item);
    void reviewYes(engine::Ref* item);

    void checkParentGuard(float dt);
    void playNextSong(float dt);
    void reviewYesSite(float dt);

    engine::Layer* getInnerLayer() const { return innerLayer_; }
    engine::Sprite* getReviewPopup() const { return reviewPopup_; }
    int getPendingGateAction() const { return gate_.pending(); }
    bool isMusicStarted() const { return music_.started(); }
    MenuItemSpriteScale* getMusicSwitch() const { return musicSwitch_; }

    static constexpr float kMusicSwitchScale = 0.7f;
    static constexpr float kParkedHome = -1000;
    static constexpr float kPlayLabelWidth = 150;

protected:
    explicit TitleMenu(TitleMenuSettings settings);

    // The first step of building: the parent gate poll starts.
    void startParentGatePoll();
    // The inner layer at the centred design area, scaled; logged as the menus always did.
    engine::Layer* addInnerLayer(int z);
    // The switch's pictures follow the set's music switch.
    MenuItemSpriteScale* makeMusicSwitch();
    MenuItemSpriteScale* makeHomeButton();
    // Menu C: the switch where Home would have stood, 48 design units from the window's left and
    // 43 from its top on any window shape, and Home parked outside the window.
    void addSwitchAndParkedHome(MenuItemSpriteScale* home, int z);
    // The switch alone in its menu, pinned to the same corner, for the menus without Home.
    void addMusicSwitchMenu(int z);
    // The settings button up and left of Play, and the connector below it on the title layer.
    template <class T>
    MenuItemSpriteScale* addSettingsCorner(const engine::Vec2& play, T* target, void (T::*action)(engine::Ref*)) {
        const float s = innerScale();
        MenuItemSpriteScale* settings =
            pictureButton("bt_Setting.png", target, action, s, play + engine::Vec2(-180 * s, 180 * s));
        addConnector(settings);
        return settings;
    }
    // The language flag at the given window point, the link rotation, the e-mail, web and review
    // buttons beside the flag and the new-game button below them, sliding in with its label.
    // Menu A, not yet added.
    engine::Menu* makeGrownUpRow(const engine::Vec2& flag);
    // When "EN" is false: the text on the Play button, 32 in Arabic and Persian, else 24, shrunk
    // to 150 points.
    static void addPlayLabel(MenuItemSpriteScale* play, const std::string& text, const std::string& font);
    // The last steps of building: the jingle, where the set starts it while built, and the review
    // prompt, which always clears "send_to_review".
    void finishBuilding();

    // A picture button with the same picture in both states.
    template <class T>
    static MenuItemSpriteScale* pictureButton(const std::string& picture, T* target, void (T::*action)(engine::Ref*),
                                              float scale, const engine::Vec2& position) {
        MenuItemSpriteScale* item = MenuItemSpriteScale::itemWithFiles(picture, picture, target, action);
        item->setScale(scale);
        item->setPosition(position);
        return item;
    }

    const TitleMenuSettings& settings() const { return settings_; }
    static float innerScale();

private:
    void pinMusicSwitch();
    void addConnector(const MenuItemSpriteScale* settings);
    void removeReviewPopup();
    void scheduleNextSong();

    TitleMenuSettings settings_;
    TitleMenuMusic music_;
    ParentGate gate_;
    engine::Layer* innerLayer_ = nullptr;
    engine::Sprite* reviewPopup_ = nullptr;
    MenuItemSpriteScale* musicSwitch_ = nullptr;
};
