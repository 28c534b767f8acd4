#pragma once

// The letters set's endless run of random games: every call of randomGame counts, shows the
// sticker reward after every third finished game, or else opens a random game that is switched
// on, never the one just played unless it is the only one. Its state lives in the store.
class LettersPlayChain {
public:
    static constexpr int kActivities = 14;
    // Calls since the last reward at which the reward comes instead of a game.
    static constexpr int kRewardAt = 4;
    static constexpr float kRewardSlideSeconds = 0.6f;
    // Draws allowed before the pick gives up drawing and takes the first game that fits.
    static constexpr int kMostDraws = 1000;

    static void randomGame();
    // Back to the letters title menu, with a goodbye.
    static void back();

private:
    static void showReward();
    static int pickActivity();
};
