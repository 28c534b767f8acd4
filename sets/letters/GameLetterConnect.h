#pragma once
#include <array>
#include <vector>

#include "engine/Ref.h"
#include "sets/letters/LetterCards.h"
#include "sets/letters/LettersGameFrame.h"

namespace engine {
class Scene;
class Sprite;
class Touch;
}  // namespace engine

// The line-drawing game: four consecutive letters as capitals in a top row and as small
// letters in a bottom row, each row shuffled; a line drawn from a letter to its partner stays,
// any other line goes. Four joined pairs win.
class GameLetterConnect : public LettersGameFrame {
public:
    static constexpr int kPairs = 4;
    static constexpr int kLetters = LetterCards::kLetters;
    static constexpr float kLetterScale = 0.3f;
    // How far the hit box reaches beyond the letter's scaled size, in all.
    static constexpr float kHitMargin = 110;
    // A drop further than this from the drag's start on no partner is a wrong line.
    static constexpr float kWrongDistance = 75;
    static constexpr float kLineWidth = 12;
    static constexpr float kNextGameDelay = 6.5f;
    static constexpr uint8_t kLoose = 255;
    static constexpr uint8_t kJoined = 254;

    // One line in layer units; all zero draws nothing.
    struct Line {
        engine::Vec2 from, to;
    };

    static engine::Scene* scene();
    static GameLetterConnect* create();

    void onEnter() override;
    void onExit() override;

    void startGameSound(float dt) override;

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    void drawAfterChildren(engine::Renderer& r, const engine::AffineTransform& toWorld, float opacity) override;

    // Capitals and small letters in the order they were dealt, each capital before its partner.
    std::vector<engine::Sprite*> getLetters() const;
    const Line& getLine(int k) const { return lines_.at(k); }
    int getPairs() const { return pairs_; }
    bool isBusy() const { return busy_; }
    engine::Sprite* getSelected() const { return selected_; }
    // The rectangle that picks a letter up, in layer units.
    static engine::Rect hitBox(const engine::Sprite* letter);

    GameLetterConnect();

private:
    void deal();
    engine::Sprite* makeLetter(const char* prefix, int letter, const engine::Vec2& at);
    void join(engine::Sprite* letter);
    // Ends the drag: every letter upright and still, and a line that made no pair removed; a
    // far drop that made none is a wrong line.
    void finishDrag(bool farDrop);

    std::vector<engine::RefPtr<engine::Sprite>> letters_;
    engine::Vec2 dragStart_;
    bool busy_ = false;
    std::array<Line, kPairs> lines_{};
    engine::Sprite* selected_ = nullptr;
    int pairs_ = 0;
};
