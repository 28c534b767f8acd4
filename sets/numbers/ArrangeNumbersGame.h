#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "shell/DragPieces.h"

namespace engine {
class Sprite;
}

// What one ordering game differs in.
struct ArrangeNumbersProfile {
    int slots;
    // The numbers: first above the base, step apart; the base is 0 at Normal, 10 or 20 at
    // Advanced by a random bit.
    int first;
    int step;
    // The start card's place from the middle of the visible area, and the slots' spacing.
    float startFromMiddleX;
    float startAboveMiddle;
    float slotStep;
    // The start card, the slots and the cards at rest; a held card, a pulsing slot and a counted
    // card grow to these.
    float scale;
    float liftScale;
    float pulseScale;
    // Both pictures from this one; the small one beside the start card, the large one mirrored
    // beyond the last slot, each this far from it.
    const char* picture;
    float smallScale;
    float smallBelow;
    float largeScale;
    float pictureGap;
    // The cards' places, row by row and left to right in each: the rows' heights and the x
    // values from the middle, or from the whole number this far left of it.
    std::vector<float> placeRows;
    std::optional<float> wholeLeftOfMiddle;
    std::vector<float> placeXs;
    float walkSeconds;
    float countEvery;
    // 0: the last count ends the game in its own run, with "magic.mp3" and the pictures at
    // endScales; otherwise endGame follows after this, the pictures keeping their scales.
    float endAfter;
    std::optional<std::pair<float, float>> endScales;
    const char* englishQuestion;
    const char* questionKey;
    const char* englishSound;
    const char* otherSound;

    // The even and the odd rows: three slots at scale 1, the numbers 2 apart.
    static ArrangeNumbersProfile threeInARow(int first, const char* picture, const char* englishQuestion,
                                             const char* questionKey, const char* englishSound, const char* otherSound);
};

// The numbers set's ordering games: a start card at the left of a line of empty slots, the
// following numbers below in random places. The child drags them into the next slot, which
// pulses, one after the other; anything else is corrected, a plain tap too. A complete line is
// counted aloud card by card while the small picture walks towards the large one, and the two
// meet in the middle at the end.
class ArrangeNumbersGame : public DragPieces {
public:
    static constexpr float kPulseSeconds = 0.4f;
    static constexpr float kResizeSeconds = 0.1f;
    static constexpr float kFirstCountAfter = 0.75f;
    static constexpr float kWalkStopsShort = 140;
    static constexpr int kSmallZPerLift = 3;
    // Where the two pictures meet at the end, from the middle.
    static constexpr float kMeetFromMiddle = 120;
    static constexpr float kSmallBelowAtEnd = 35;

    void onEnter() override;
    void startGameSound(float dt) override;
    // Counts the first card of the line; after the last one the game ends.
    void countNumbers(float dt);
    void endGame(float dt);

    int startNumber() const { return start_; }
    engine::Sprite* getStartCard() const { return startCard_; }
    // Not yet filled, the next one first.
    const std::vector<engine::RefPtr<engine::Sprite>>& getSlots() const { return slots_; }
    // The loose cards in making order (and, as they are counted, the counted ones after them).
    const std::vector<engine::RefPtr<engine::Sprite>>& getCards() const { return cards_; }
    // The line as it stands, the start card first; the count takes them from the front.
    const std::vector<engine::RefPtr<engine::Sprite>>& getChain() const { return chain_; }
    engine::Sprite* getSmallPicture() const { return small_; }
    engine::Sprite* getLargePicture() const { return large_; }
    bool isDone() const { return done_; }

protected:
    ArrangeNumbersGame(int gameId, const ArrangeNumbersProfile& profile);

    void dropped(DragPiece* card, const engine::Vec2& p) override;

private:
    void rightDrop(DragPiece* card);
    void wrongDrop(DragPiece* card);
    void lineComplete();
    void pulseNextSlot();
    // The pick-up counter, one up, as the drag and the count share it.
    int nextLift();
    void removeLists();

    const ArrangeNumbersProfile& profile_;
    int start_ = 1;
    engine::Sprite* startCard_ = nullptr;
    engine::Sprite* small_ = nullptr;
    engine::Sprite* large_ = nullptr;
    std::vector<engine::RefPtr<engine::Sprite>> slots_;
    std::vector<engine::RefPtr<engine::Sprite>> cards_;
    std::vector<engine::RefPtr<engine::Sprite>> chain_;
    int countLifts_ = 0;
    bool done_ = false;
};
