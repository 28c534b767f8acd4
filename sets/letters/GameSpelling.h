#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "sets/letters/LettersGameFrame.h"

namespace engine {
class Scene;
class Touch;
}  // namespace engine

// The spelling puzzle: a word's picture pulses at the bottom, a row of empty slots spells the
// word, and its letter tiles lie scattered below. Each tile dragged onto a slot of its letter
// stays; with every slot filled the word is read out letter by letter and the picture spins away.
class GameSpelling : public LettersGameFrame {
public:
    static constexpr int kWords = 26;
    static constexpr int kTileSpots = 10;
    static constexpr int kMostLetters = 15;
    static constexpr float kSlotSpacing = 90;
    // A tile closer than this to a slot of its letter lands on it.
    static constexpr float kSlotReach = 56;
    // A tile carried further than this and dropped off every slot is a wrong answer.
    static constexpr float kWrongDistance = 100;
    static constexpr float kReadSeconds = 1;
    static constexpr float kNextGameDelay = 5;
    static constexpr uint8_t kLoose = 255;
    static constexpr uint8_t kPlaced = 254;
    static constexpr int kHeldZ = 300;
    static constexpr int kTileZ = 255;

    // The word of each index; word k begins with letter k + 1.
    static const std::array<const char*, kWords>& words();

    static engine::Scene* scene();
    static GameSpelling* create();

    void onEnter() override;
    void onExit() override;

    void startGameSound(float dt) override;
    void secondSound(float dt);

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    void readCard(float dt);
    void readWord(float dt);

    int getWordIndex() const { return wordIndex_; }
    const std::string& getWord() const { return word_; }
    engine::Sprite* getPicture() const { return picture_; }
    // Every tile of the word, in word order.
    std::vector<engine::Sprite*> getTiles() const;
    // The slots still empty, in word order.
    std::vector<engine::Sprite*> getEmptySlots() const;
    // The tile dropped on the slot of the word's letter i, or null.
    engine::Sprite* getPlacedTile(int i) const;
    engine::Sprite* getHeldTile() const { return held_; }
    int getReadingIndex() const { return readingIndex_; }
    // Where tile spot i lies, in layer units.
    engine::Vec2 tileSpot(int i) const;

    GameSpelling();

private:
    struct Slot {
        engine::RefPtr<engine::Sprite> sprite;
        int index;
    };
    void deal();
    std::string wordSound() const;
    // Sends the held tile home; a drop far from where it was picked up is a wrong answer.
    void returnHeldTile(bool wrongIfFar);
    // The held tile onto empty slot k, which leaves the row.
    void place(size_t k);

    engine::Sprite* picture_ = nullptr;
    engine::Sprite* held_ = nullptr;
    engine::Vec2 returnPoint_;
    engine::Vec2 lastTouch_;
    int wordIndex_ = 0;
    std::string word_;
    std::array<engine::RefPtr<engine::Sprite>, kMostLetters> placed_{};
    int readingIndex_ = 0;
    bool caps_ = true;
    std::vector<Slot> slots_;
    std::vector<engine::RefPtr<engine::Sprite>> tiles_;
};
