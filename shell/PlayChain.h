#pragma once
#include <vector>

namespace engine {
class Scene;
}
class GameSwitches;

// What one title menu's play chain differs in.
struct PlayChainProfile {
    using SceneFactory = engine::Scene* (*)();

    // How a game comes in after a finished game or a reward (the first one after Play comes in
    // plainly and silently).
    enum class Entrance {
        SlideThenPage,  // slides in from the top, then "page.mp3"
        PageThenPlain,  // "page.mp3", then a plain replace
    };

    // The chain's calls since the last reward.
    const char* counterKey;
    // The menu's games, as its settings screen switches them; the draw is the range's first
    // number plus arc4random() modulo its length.
    const GameSwitches* switches;
    // The word the set's game scenes are registered under, by game number.
    const char* setWord;
    Entrance entrance;
    // The reward after every third finished game.
    SceneFactory reward;
    // The menu class's flag, set while its title menu is on show: the game comes in plainly.
    const bool* fromMenu;
    // What leaving a game plays; null: nothing.
    const char* backSound;
    // The menu a game's back button returns to.
    SceneFactory titleMenu;
};

// The endless run of random games behind a title menu's Play: each call counts under the
// profile's counter and, on every fourth call since the last reward, opens the reward;
// otherwise it opens a random game of the menu's range that is switched on, never the one
// stored under "lastGame" unless it is the only one, and stores it under "lastGame" and
// "gameChosen". Its state lives in the store.
class PlayChain {
public:
    static constexpr int kRewardAt = 4;
    static constexpr float kSlideSeconds = 0.5f;

    explicit PlayChain(const PlayChainProfile& profile) : profile_(profile) {}

    // One step of the chain: the next game or the reward.
    void randomGame() const;
    // Leaves a game for the title menu; the count starts again.
    void back() const;

    const PlayChainProfile& profile() const { return profile_; }

private:
    // Counts the call; true when it is the reward's turn (the count then starts again).
    bool countsToReward() const;
    void open(int game) const;

    PlayChainProfile profile_;
};
