#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Layer.h"
#include "shell/ReactingKids.h"
#include "shell/SetServices.h"

namespace engine {
class Label;
class Ref;
class Sprite;
}  // namespace engine
class MenuItemSpriteScale;

// One title menu whose games an overlay serves: the music they play under and the menu's play
// chain.
struct GameOverlayMenu {
    // The menu serves the game ids up to this one; the last menu of a set also every larger id.
    int lastGame;
    const char* musicSwitch;
    const char* music;
    // The chain's next step (the next game or the reward) and the way back to the title menu.
    // Empty: the overlay logs and stays.
    std::function<void()> nextGame;
    std::function<void()> back;
};

// What one set's overlay differs in.
struct GameOverlayProfile {
    // Names the set in log lines.
    const char* setWord;
    // The services whose scale, texts and font the overlay uses.
    SetId services;
    // The set's game ids: the speaker replays only a question of these.
    int firstGame;
    int lastGame;
    // In the order of their ids.
    std::vector<GameOverlayMenu> menus;
    // Laid into the game layer when the scene is shown, anchored at its origin, and a picture
    // centred on it (none when null).
    const char* background;
    float backgroundScale;
    const char* inlay;
    float inlayScale;
    // With the menu's music switch off, the music stops; otherwise it is left as it is.
    bool musicOffStops;
    // The speaker and back buttons click (otherwise the speaker is silent and the way back
    // plays the menu's own sound).
    bool buttonsClick;
    // Logs "FINAL", "RESET" and "GOING BACK : %i".
    bool logsSteps;
};

// The layer above every game of the party and numbers sets (tag 2 in the game's scene, beside the
// game layer, tag 1): the title bar with the back and speaker buttons, the question labels, the two
// reacting children and the feedback of each step up to the won game's celebration, after which
// the menu's play chain goes on. Games call it directly or schedule its steps on it as one-shot
// timers; every timer is the overlay's and ends with its scene. A step scheduled again while
// pending only has its delay changed, the time already passed counting.
class GameOverlay : public engine::Layer {
public:
    static constexpr int kTag = 2;
    static constexpr float kQuestionSize = 40;
    static constexpr float kQuestionWidth = 830;
    static constexpr float kRestAgain = 1.5f;
    static constexpr float kFinalAfter = 0.85f;
    static constexpr float kNextAfter = 3.5f;
    static constexpr float kMusicVolume = 0.4f;
    static constexpr float kJumpSeconds = 14;
    static constexpr int kJumps = 20;
    static constexpr float kSongJumpSeconds = 28;
    static constexpr int kSongJumps = 40;
    static constexpr int kGirlZ = 288;
    static constexpr int kParticleZ = 500;
    static constexpr int kTitleBarZ = 999;
    static constexpr int kButtonsZ = 1000;
    static constexpr int kQuestionZ = 1000;
    static constexpr int kBoyZ = 2000;

    // Starts the menu's music and lays the background into the game layer.
    void onEnter() override;

    // A new question label on top of those before it: the English text in English, else the
    // set's text under the key; then the children blink. Shrunk to fit the bar.
    engine::Label* setGameQuestion(const std::string& englishText, const std::string& key);
    // The same, with a text the game has built (no lookup) outside English.
    engine::Label* setGameQuestion2(const std::string& englishText, const std::string& otherText);

    // The steps. The argument is not used: games pass nothing, timers their delay.
    void rightAnswer(float dt = 0);
    void wrongAnswer(float dt = 0);
    // The game is won: the right look, "magic.mp3", finalAnswer 0.85 s later.
    void preFinalAnswer(float dt = 0);
    // The celebration; the chain goes on 3.5 s later.
    void finalAnswer(float dt = 0);
    // The song games' celebration: the children jump for 28 s and keep their won look for good;
    // nothing is scheduled, the game moves the chain on itself.
    void jump();
    void resetKids(float dt = 0);
    // The menu's next step of the play chain.
    void randomGame(float dt = 0);
    // A star burst at a point of the design area.
    void particle(const engine::Vec2& at);

    void btnTappedBack(engine::Ref* sender);
    // Replays the question of the game on show, found by the stored "gameChosen".
    void repeatGameSound(engine::Ref* sender);

    const GameOverlayProfile& getProfile() const { return profile_; }
    const engine::Size& visibleSize() const { return visible_; }
    ReactingKids& getKids() { return kids_; }
    engine::Sprite* getTitleBar() const { return titleBar_; }
    MenuItemSpriteScale* getBackButton() const { return backButton_; }
    MenuItemSpriteScale* getSpeakerButton() const { return speakerButton_; }

protected:
    explicit GameOverlay(const GameOverlayProfile& profile);

private:
    engine::Label* addQuestion(const std::string& text);
    void addButtons();
    void addKids();
    void startMusic();
    void addBackground();
    void addStamps();
    // The menu of a game id (ids below the first menu's count as its own).
    const GameOverlayMenu& menuOf(int game) const;
    const GameOverlayMenu& menuOfChosenGame() const;
    // Runs a step of the menu's chain; one that is not hooked up is logged and skipped.
    void callChain(const std::function<void()>& step, const char* what) const;

    const GameOverlayProfile& profile_;
    engine::Size visible_;
    ReactingKids kids_;
    engine::Sprite* titleBar_ = nullptr;
    MenuItemSpriteScale* backButton_ = nullptr;
    MenuItemSpriteScale* speakerButton_ = nullptr;
};
