#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "shell/MenuItemSpriteScale.h"

class GameOverlay;
class OverlayGame;

// What one pair game's try differs in.
struct PairTurnsRules {
    // When an overlay step follows a pair or a mismatch: never, at once (a direct call), or as a
    // one-shot timer on the overlay this long after.
    struct Feedback {
        bool given;
        float after;
    };
    static constexpr Feedback kNoFeedback{false, 0};
    static constexpr Feedback kAtOnce{true, 0};

    // When the game plays "magic.mp3" on a pair.
    enum class PairSound {
        EveryPair,
        // The won game's own celebration stands in for it on the last pair.
        NotOnTheLast,
    };

    // Names the game in log lines.
    const char* what = "pair game";
    // Cards dealt face down: a chosen card shows the face of its value and a card let go after a
    // mismatch shows the back again, both texture-cache names (pictures whose names carry the
    // set word are read as they stand). Empty: the cards lie face up and never change.
    std::function<std::string(int value)> face;
    std::string back;
    // Spoken after "cardflip.mp3" as a card is chosen; empty: nothing more.
    std::function<std::string(int value)> name;
    PairSound pairSound = PairSound::EveryPair;
    // The overlay's praise after a pair and its correction after a mismatch.
    Feedback praise = kAtOnce;
    Feedback correction = kAtOnce;
};

// The try of two cards of the party and numbers pair games. The child chooses a card, which
// wobbles, then a second one: two cards of one value are matched (sparkles on each, both shrink
// to nothing, the game's praise), two different ones lock every card for 0.65 s (the
// overlay's correction at once or as the game says) and are then let go. 0.01 s after the last
// pair the overlay's preFinalAnswer ends the game, once. A card keeps its state in its button:
// game flag 1 "chosen" (its face shows in this try, or it belongs to a found pair), game flag 2
// "matched". A matched card takes no tap, and a mismatch stops and lets go only the cards not
// matched, so a pair still shrinking when a mismatch comes shrinks on out of sight.
// The game makes its cards, lays them out in its menus and passes their taps to tap().
class PairTurns {
public:
    static constexpr float kShrinkSeconds = 0.5f;
    static constexpr float kLockSeconds = 0.65f;
    static constexpr float kWinAfter = 0.01f;

    // game: the layer the timers run on; its overlay gives the feedback.
    PairTurns(OverlayGame* game, PairTurnsRules rules);
    PairTurns(const PairTurns&) = delete;
    PairTurns& operator=(const PairTurns&) = delete;

    // A card of the value (its tag), in the game's order.
    void add(MenuItemSpriteScale* card, int value);

    // The tap of a card; a sender that is not one of them is logged and ignored.
    void tap(engine::Ref* sender);
    // The lock after a mismatch ends: the cards not matched are let go (turned back).
    void flipCardsBack(float dt);
    // The last pair is found: the overlay's preFinalAnswer.
    void winGame(float dt);

    static bool isChosen(const MenuItemSpriteScale* card) { return card->gameFlag1; }
    static bool isMatched(const MenuItemSpriteScale* card) { return card->gameFlag2; }

    const std::vector<engine::RefPtr<MenuItemSpriteScale>>& cards() const { return cards_; }
    // Cards chosen in this try: 0 or 1 between taps.
    int picked() const { return picked_; }
    bool isBusy() const { return busy_; }
    bool isWon() const { return won_; }
    int firstValue() const { return firstValue_; }
    int secondValue() const { return secondValue_; }

private:
    MenuItemSpriteScale* cardOf(engine::Ref* sender) const;
    void choose(MenuItemSpriteScale* card);
    void pair();
    void mismatch();
    bool allMatched() const;
    void feedback(const PairTurnsRules::Feedback& when, void (GameOverlay::*step)(float)) const;
    void show(MenuItemSpriteScale* card, const std::string& picture) const;

    OverlayGame* game_;
    PairTurnsRules rules_;
    std::vector<engine::RefPtr<MenuItemSpriteScale>> cards_;
    int picked_ = 0;
    bool busy_ = false;
    bool won_ = false;
    int firstValue_ = 0;
    int secondValue_ = 0;
};
