#pragma once
#include <functional>

#include "engine/Layer.h"
#include "shell/GameHost.h"
#include "shell/GameSwitches.h"
#include "shell/ReactingKids.h"
#include "shell/SetServices.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine
class MenuItemSpriteScale;

// What one set's play layer differs in.
struct PlayProfile {
    using SceneFactory = std::function<engine::Scene*()>;

    // The services whose screen fitting places the layer; also names the set in log lines.
    SetId services;
    const char* setWord;
    // The set's game switches, as its settings screen shows them.
    const GameSwitches* switches;
    // The set's music switch: while on, a game turns the music down.
    const char* musicSwitch;
    const char* background;
    float backgroundScale;
    int hostZ;
    ReactingKids::Layering kids;
    float titleBarScaleX;
    const char* backSound;
    // Whether the back key leaves as the back button does; otherwise the layer takes it and
    // does nothing.
    bool backKeyLeaves;
    // Whether "page.mp3" sounds at every pick.
    bool pageSoundAtPick;
    // The set's title menu, as registered by its set word.
    const char* titleMenu;
    // The set's new play scene, which picks the next game when shown.
    SceneFactory playScene;
    // The reward after every third won game.
    SceneFactory reward;
    // The set's own host for a game number.
    std::function<GameHost*(int number)> makeHost;
};

// The root layer of a play scene: background, the two reacting children with their blink, the
// title bar, the back button and the game host, and the play chain. When shown it picks a game
// that is switched on and puts its host in; when a game is won the game schedules nextQuestion,
// which slides in a new play scene or, after every third won game, opens the reward. Between
// play layers only the store carries the chain: the count, the last number and the switches.
class PlayLayer : public engine::Layer {
public:
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr int kRewardEvery = 3;
    static constexpr float kMusicVolume = 0.2f;
    static constexpr float kNextAfterWin = 3.5f;

    // The play layer of a game, its host's parent, checked as T; null, logged, otherwise.
    template <class T = PlayLayer>
    static T* of(engine::Node* game) {
        GameHost* host = GameHost::of(game);
        return host ? engine::nodeCast<T>(host->getParent(), "play layer") : nullptr;
    }

    // A new scene holding the layer, scaled and centred as the set's inner layer.
    static engine::Scene* sceneWith(PlayLayer* layer);

    void onEnter() override;
    void keyBackClicked() override;

    // The first call picks the game; once a game is on, the next step of the chain. Games
    // schedule it on the play layer; it removes its own schedule, so it runs once.
    void nextQuestion(float dt);
    void back(engine::Ref* sender);

    ReactingKids& getKids() { return kids_; }
    int nbOpenedActivities() const { return profile_.switches->countOn(); }
    bool canPlay(int game) const { return profile_.switches->isOn(game); }
    // A wrong answer's shake, which moves nothing.
    void shake() {}

    // Margins of the window around the design area, in design units.
    engine::Vec2 margins() const;

    GameHost* getHost() const { return host_; }
    engine::Sprite* getBackground() const { return background_; }
    engine::Sprite* getTitleBar() const { return titleBar_; }
    MenuItemSpriteScale* getBackButton() const { return backButton_; }

protected:
    explicit PlayLayer(const PlayProfile& profile);

    // What a set adds between the background and the host.
    virtual void addBeforeHost() {}

private:
    void addBackground();
    void pickGame();
    void goOn();
    void addKids();
    void addTitleBar();
    void addBackMenu();

    const PlayProfile& profile_;
    GameHost* host_ = nullptr;
    ReactingKids kids_;
    engine::Sprite* background_ = nullptr;
    engine::Sprite* titleBar_ = nullptr;
    MenuItemSpriteScale* backButton_ = nullptr;
};
