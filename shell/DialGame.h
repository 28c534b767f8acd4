#pragma once
#include <string>

#include "engine/Color.h"
#include "shell/Dial.h"
#include "shell/GameFrame.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// The number a dial game asks for, in its own font and colour, pulsing up to a scale and back.
struct DialNumber {
    std::string font;
    float size;
    engine::Vec2 at;
    engine::Color3B colour;
    float pulseScale;
};

// A game whose one hand (a needle, a timer's arm) the child turns to a mark. A finger anywhere
// on the screen stops whatever the hand runs (its opening spin) and points the hand at itself,
// and keeps doing so as it moves; on release the hand snaps to the nearest eighth of a turn with
// a pop, and only the target is right: the game's own sign of it, the host's praise and a sparkle
// on the hand, and the end of the game. A wrong setting brings the correction and leaves the hand
// where it snapped. One finger at a time; a cancelled finger is a release; once right no finger
// is taken.
class DialGame : public GameFrame {
public:
    static constexpr float kPulseSeconds = 0.5f;

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    engine::Sprite* getHand() const { return hand_; }
    int getTargetAngle() const { return targetAngle_; }
    bool isTurning() const { return turning_; }
    bool isFinished() const { return finished_; }

protected:
    DialGame(const GameFrameProfile& frame, std::string question, const Dial& dial);

    // Not finished, and the fingers taken; the game then adds its pictures and its hand.
    void onEnter() override;
    // Shows the asked number, pulsing for as long as the game is on screen.
    engine::Label* addNumber(const std::string& text, const DialNumber& look);
    // The hand the fingers turn, and the setting that is right.
    void setHand(engine::Sprite* hand, int targetAngle);
    // The right setting's own sign, before the host's praise.
    virtual void rightSetting() = 0;

private:
    void pointAt(const engine::Vec2& p);

    Dial dial_;
    bool turning_ = false;
    engine::Sprite* hand_ = nullptr;
    int targetAngle_ = 0;
    bool finished_ = false;
};
