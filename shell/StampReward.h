#pragma once
#include <string>

#include "engine/Geometry.h"
#include "engine/Layer.h"

namespace engine {
class Sprite;
}
class StickerBoard;
class StickerRecord;

// The reward screens on which a pulsing stamp is dragged onto a board. Let go where the set
// says it prints, it prints one of the stickers 7 to 25 where it stands, touches end, the stamp
// goes home and the set's chain goes on 4.3 s after the drop. Let go anywhere else it goes home
// for another try, gliding, or at once after a mere tap; a cancelled drag counts as such a miss,
// so the stamp can always be picked up again. A touch that misses the stamp still stops its
// pulse or its way home.
class StampReward : public engine::Layer {
public:
    static constexpr int kTouchPriority = 0;
    static constexpr int kFirstSticker = 7;
    static constexpr int kStickerKinds = 19;
    static constexpr float kStickerScale = 0.75f;
    static constexpr int kStickerZ = 15;
    static constexpr int kStampZ = 255;
    static constexpr int kSparkleZ = 1;
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kPulseHalf = 0.4f;
    static constexpr float kPrintPause = 0.3f;
    static constexpr float kHomeSeconds = 1;
    static constexpr float kPauseBeforeChain = 3;
    static constexpr float kApplauseDelay = 0.5f;

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    // The stamp shows its resting picture again.
    void goBackCorner();
    // The stamp at rest: scale 1 and the pulse.
    void stampBack();
    void applause(float dt);
    void goBackMenu();

    engine::Sprite* getStamp() const { return stamp_; }
    bool isDragging() const { return dragging_; }

protected:
    struct Settings {
        std::string restingPicture;
        std::string printingPicture;
        // Sprite frames, or picture files.
        bool picturesAreFrames = true;
        // Where the stamp rests, in the design units of touches.
        engine::Vec2 home;
        // A miss whose touch moved no further than this puts the stamp home at once; below 0
        // every miss glides home.
        float tapDistance = -1;
    };

    StampReward(StickerBoard& board, Settings settings);

    // The stamp at home on its parent, pulsing. Touches are read in the design units of
    // designSpace (its position and scale), which are the units of the stamp's parent.
    void addStamp(engine::Sprite* stamp, engine::Node* parent, const engine::Node* designSpace);
    // Every sticker printed so far, on the stamp's parent.
    void drawBoard(engine::Node* parent) const;
    void startTakingTouches();
    // Far outside the window on the parent, so the print's sparkle is ready when it comes.
    void warmUpSparkle(engine::Node* parent);
    // The touch in design units.
    engine::Vec2 designPoint(const engine::Touch* touch) const;
    // Where the current touch began, in design units.
    const engine::Vec2& touchDownPoint() const { return touchStart_; }

    // Whether a drop prints, given the lift point in design units and in window points.
    virtual bool printsAt(const engine::Vec2& point, const engine::Vec2& window) const = 0;
    virtual StickerRecord* makeRecord(const engine::Vec2& point, int number) const = 0;
    // What comes after the reward.
    virtual void continueChain() = 0;

private:
    static engine::Sprite* makeSticker(int number);
    void print();
    void miss(const engine::Vec2& point);
    void pulse();
    void showPicture(const std::string& picture);

    StickerBoard& board_;
    Settings settings_;
    engine::Sprite* stamp_ = nullptr;
    const engine::Node* designSpace_ = nullptr;
    engine::Vec2 lastTouch_;
    engine::Vec2 touchStart_;
    bool dragging_ = false;
};
