#pragma once
#include <string>

#include "engine/Layer.h"

class GameTable;
class PlayLayer;
class ReactingKids;

// What one set's game host differs in.
struct GameHostProfile {
    // Names the set in log lines.
    const char* setWord;
    const GameTable* games;
    // When a won game's sparkle sounds: 0 at once, otherwise after this many seconds.
    float wonSparkleDelay;
    // Draw order of the star bursts among the game's pictures.
    int particleZ;
};

// The layer between a play layer and its one game: it builds the game of its number and gives
// every game the same feedback, the sparkle, the children's looks, the spoken praise or
// correction, the stars and the cheer of a won game. Each delay is a one-shot timer of the host
// and ends with it. Games call it through GameHost::of and never derive from it.
class GameHost : public engine::Layer {
public:
    static constexpr int kTag = 100;
    static constexpr float kPraiseDelay = 0.5f;
    static constexpr float kRestAgain = 1.5f;
    static constexpr float kWrongLag = 0.7f;
    static constexpr float kWonLag = 1.1f;
    static constexpr float kJumpSeconds = 14;
    static constexpr int kJumps = 20;

    // The host of a game: the game's parent. Null, with a log line, for a node outside a host.
    static GameHost* of(engine::Node* game);

    // Builds the game of its number as its only child; a number the set has no game for leaves
    // the host empty, with a log line.
    void onEnter() override;

    // The argument of the four answers is not used; games pass 1, timers their delay.
    void rightAnswer(float dt);
    void wrongAnswer(float dt);
    // A wrong answer 0.7 s later, unless the game is won.
    void wrongAnswerLag(float dt);
    void finalAnswer(float dt);
    // A star burst at the item's place, taken in its parent's coordinates.
    void particle(engine::Node* item);
    // Plays now at once and later after delay; an empty name is none. A second call before the
    // delay has passed replaces the pending sound.
    void playSound(const std::string& now, float delay, const std::string& later);

    void rightAnswerLag(float dt);
    void rightAnswerLagSound(float dt);
    void resetKids(float dt);
    void finalAnswerLag(float dt);
    void magicSound(float dt);
    void playScheduledSound(float dt);

    int getNumber() const { return number_; }
    bool isFinished() const { return finished_; }
    const std::string& getPendingSound() const { return pendingSound_; }
    // The play layer that holds the host, checked; null (logged) outside one.
    PlayLayer* getPlayLayer() const;

protected:
    GameHost(const GameHostProfile& profile, int number);

private:
    ReactingKids* kids() const;

    const GameHostProfile& profile_;
    int number_;
    bool finished_ = false;
    std::string pendingSound_;
};
