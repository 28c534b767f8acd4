#pragma once
#include "engine/Geometry.h"
#include "engine/Layer.h"

namespace engine {
class MenuItem;
class Node;
class Ref;
}  // namespace engine
class StickerBoard;
class StickerRecord;

// The reward screens on which prizes hop across the window from left to right, a new one every
// 5.5 s, until a tap turns one into a sticker on the set's board; 5 s after the first catch the
// set's play chain goes on. A set says what flies, what it turns into and how the catch sounds.
class FlyingGiftReward : public engine::Layer {
public:
    static constexpr float kLaunchInterval = 5.5f;
    static constexpr float kFlightSeconds = 5.5f;
    static constexpr float kSecondsToNextGame = 5.0f;
    static constexpr float kStartX = -130;
    static constexpr int kStickerZ = 15;
    static constexpr int kGiftZ = 255;

    // Launches one prize, in a menu of its own.
    void spawnStamp(float dt);
    // A prize's handler: the catch. A later catch adds its sticker but does not move the way on.
    void tappedGift(engine::Ref* gift);
    void goBack(float dt);

protected:
    explicit FlyingGiftReward(StickerBoard& board) : board_(board) {}

    // A prize now, then one every 5.5 s until the first catch.
    void startLaunching();
    void drawBoard();
    // The window in the layer's design units.
    engine::Size visibleSize() const;
    // Puts the prize at (-130, y0), y0 drawn below the visible height, and starts its 5.5 s jump
    // to (endX, a height drawn below y0) with one or two hops as high as drawn below the room above y0.
    void hopAcross(engine::Node* prize, float endX);

    // A new prize, placed and flying; the reward binds its handler.
    virtual engine::MenuItem* makeGift() = 0;
    virtual int stickerNumber(engine::MenuItem* gift) = 0;
    virtual engine::Node* makeSticker(int number) = 0;
    virtual StickerRecord* makeRecord(const engine::Vec2& point, int number) = 0;
    // What the catch plays once the prize has gone; the applause has already started.
    virtual void playCatchSounds() = 0;
    virtual void continueChain() = 0;

private:
    StickerBoard& board_;
};
