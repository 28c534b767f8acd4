#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "shell/PrizeFlight.h"

namespace engine {
class MenuItem;
class Node;
class Ref;
}  // namespace engine
class StickerBoard;
class StickerRecord;

// The reward screens on which prizes hop across the window from left to right, a new one every
// 5.5 s, until a tap turns one into a sticker on the set's board; 5 s after the first catch the
// set's play chain goes on. A landed prize waits beyond the edge, where it can still be caught,
// while the next two fly; then it goes with its menu, so a screen nobody taps holds three prizes
// at most. A set says what flies, how, what it turns into and how the catch sounds.
class FlyingGiftReward : public engine::Layer {
public:
    static constexpr float kLaunchInterval = 5.5f;
    static constexpr float kFlightSeconds = 5.5f;
    static constexpr float kSecondsToNextGame = 5.0f;
    static constexpr int kStickerZ = 15;
    static constexpr int kGiftZ = 255;
    static constexpr int kTitleZ = 5;
    static constexpr int kLandedPrizesKept = 2;

    struct Profile {
        PrizeFlight flight;
        // Played at each landing of a hop; the catch stops the last one. Empty: silent hops.
        std::string landingSound;
        // A wing frame behind every prize, flapping with the animation "wings". Empty: none.
        std::string wingFrame;
        // Sticker pictures "rw" + number + ".png": sprite frames, or picture files.
        bool stickersAreFrames = true;
        // Above 0, the catch draws the sticker from 1 to this; otherwise the prize's tag is it.
        int stickerKinds = 0;
        // The sticker rises from where the prize was caught by its own height less half the
        // prize's, before it is kept inside the bounds.
        bool stickerAbovePrize = false;
        // Where a caught sticker may lie, edges included; none: where the prize was caught.
        std::optional<engine::Rect> stickerBounds;
        // What the catch plays once the prize has gone; the applause has already started.
        std::vector<std::string> catchSounds;
    };

    // Launches one prize, in a menu of its own.
    void spawnStamp(float dt);
    // A prize's handler: the catch. A later catch adds its sticker but does not move the way on.
    void tappedGift(engine::Ref* gift);
    void goBack(float dt);

protected:
    FlyingGiftReward(StickerBoard& board, Profile profile);

    // A prize now, then one every 5.5 s until the first catch.
    void startLaunching();
    void drawBoard();
    // A picture at the design area's centre, at the scale the sticker screens give it.
    void addBackdrop(const std::string& file, int z = 0);
    // A picture from its lower-left corner, placed at a point.
    void addBackdropFromCorner(const std::string& file, float scale, const engine::Vec2& at);
    // The title under the top of the design area; a translation is shrunk to fit.
    void addTitleUnderTop(const std::string& text, bool shrink, const engine::Color3B& colour);
    // "Catch your flying gift!" from the letters table, centred this far under the window's top;
    // a translation is shrunk to fit.
    void addCatchGiftCaption(const engine::Color3B& colour, float belowTop);
    // The spoken cue: in English a sound preloaded and played, otherwise a sound of the language.
    void speakCue(const std::string& english, const std::string& translated);
    // Far outside the window, so the catch's burst is ready when it comes.
    void warmUpBurst();

    // A new prize, still to be placed; the reward flies it and binds its handler.
    virtual engine::MenuItem* makeGift() = 0;
    virtual StickerRecord* makeRecord(const engine::Vec2& point, int number) = 0;
    virtual void continueChain() = 0;

private:
    engine::Node* makeSticker(int number) const;
    void fly(engine::MenuItem* gift, const engine::Size& visible);
    void land();
    int stickerNumber(const engine::MenuItem* gift) const;
    engine::Vec2 stickerPlace(const engine::MenuItem* gift, const engine::Node* sticker) const;

    StickerBoard& board_;
    Profile profile_;
    uint32_t landingSoundId_ = 0;
};
