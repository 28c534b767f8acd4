#pragma once
#include <array>
#include <vector>

#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "sets/letters/LettersGameFrame.h"

namespace engine {
class Touch;
}

// Connect-the-dots: the dots of a picture are labelled with the alphabet in order, and the
// child drags a line from the last reached dot to the next. When the last dot is reached the
// outline closes, the picture fades in with its caption and its word, the cat flies away and
// the play chain goes on.
class GameConnectDots : public LettersGameFrame {
public:
    // One dot per letter of the alphabet; segment k joins dot k and k + 1, the last one closes
    // the figure.
    static constexpr int kMostDots = 26;
    static constexpr int kClosingSegment = kMostDots - 1;
    static constexpr int kTouchPriority = 0;
    static constexpr float kLineWidth = 8;
    static constexpr float kFadePerFrame = 1.0f / 30;
    static constexpr float kWordDelay = 1.2f;
    static constexpr float kCatDelay = 2.5f;
    static constexpr float kNextGameDelay = 7.5f;

    struct Line {
        engine::Vec2 from, to;
        bool isZero() const { return from == engine::Vec2() && to == engine::Vec2(); }
    };

    static engine::Scene* scene();
    static GameConnectDots* create();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void drawAfterChildren(engine::Renderer& r, const engine::AffineTransform& toWorld, float opacity) override;

    void startGameSound(float dt) override;
    void shakeCurrentLetter();
    void btnTappedLetter(engine::Sprite* dot);
    void playSoundLate(float dt);
    void sendCat(float dt);

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    int getLetter() const { return letter_; }
    int getDotCount() const { return static_cast<int>(dots_.size()); }
    int getCurrentDot() const { return currentDot_; }
    bool isDone() const { return done_; }
    float getLineOpacity() const { return lineOpacity_; }
    float getFitScale() const { return fit_; }
    const std::array<Line, kMostDots>& getSegments() const { return segments_; }
    const Line& getRubberLine() const { return rubber_; }
    const std::vector<engine::RefPtr<engine::Sprite>>& getDots() const { return dots_; }
    engine::Sprite* getOutlinePicture() const { return outline_; }
    engine::Sprite* getObjectPicture() const { return object_; }
    engine::Sprite* getCaptionPicture() const { return caption_; }

    GameConnectDots();

private:
    void build();
    void addDots();
    void addPictures();
    void finale();
    // Reaches the current dot when the point is on it, or stretches the rubber line to it.
    void followFinger(const engine::Vec2& p);
    engine::Vec2 toLayer(engine::Touch* touch) const;

    engine::Size visible_;
    std::array<Line, kMostDots> segments_{};
    Line rubber_;
    // The finger drawing the rubber line, or -1.
    int lineTouch_ = -1;
    int currentDot_ = 0;
    int letter_ = 1;
    float fit_ = 1.5f;
    bool done_ = false;
    float lineOpacity_ = 1;
    std::vector<engine::RefPtr<engine::Sprite>> dots_;
    engine::Sprite* outline_ = nullptr;
    engine::Sprite* object_ = nullptr;
    engine::Sprite* caption_ = nullptr;
};
