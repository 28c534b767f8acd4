#pragma once
#include <cstdint>

#include "engine/AudioEngine.h"
#include "shell/OverlayGame.h"
#include "shell/SpokenQuestion.h"

namespace engine {
class Scene;
class Sprite;
class Touch;
}  // namespace engine

// Numbers game 24: an alarm clock with one hand, and the child turns the hand to the asked
// whole hour (never 3, where the hand rests). The hand follows the finger anywhere on the screen
// and snaps to the nearest hour on release, which is spoken; the right hour rings the alarm.
class Sulo_Game_Set_Time : public OverlayGame {
public:
    static constexpr int kGameId = 24;
    static constexpr int kRestingHour = 3;
    static constexpr float kBodyBelowMiddle = 55;
    static constexpr float kEnglishHourDelay = 2.2f;
    static constexpr float kRingAfter = 1.2f;
    static constexpr float kRingSeconds = 2.5f;
    static constexpr float kRingingTilt = -5;

    // An hour on the dial and the hand's rotation pointing at it.
    struct Hour {
        int hour;
        float rotation;
    };
    // The hour whose 30-degree sector holds the angle (counter-clockwise from 3 o'clock, in
    // degrees); a sector's lower edge belongs to it.
    static const Hour& hourAt(float degrees);

    static engine::Scene* scene();
    static Sulo_Game_Set_Time* create();

    void onEnter() override;
    // Silences an alarm still ringing.
    void onExit() override;
    void startGameSound(float dt) override;
    // The asked hour, the end of the question.
    void finishGameSound(float dt);
    // The alarm rings and the game is won.
    void endGame(float dt);
    void stopAlarm(float dt);

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    // A cancelled turn chooses no hour: the hand stays where the finger left it.
    void touchCancelled(engine::Touch* touch) override;

    int getAskedHour() const { return asked_; }
    bool isFinished() const { return finished_; }
    engine::Sprite* getBody() const { return body_; }
    engine::Sprite* getHand() const { return hand_; }
    engine::Sprite* getFront() const { return front_; }

    Sulo_Game_Set_Time();

private:
    // The finger's angle around the clock, in [0, 360).
    float angleOf(const engine::Touch* touch) const;
    void chooseHour(const Hour& chosen);

    int asked_ = 1;
    bool finished_ = false;
    engine::Sprite* body_ = nullptr;
    engine::Sprite* hand_ = nullptr;
    engine::Sprite* front_ = nullptr;
    // Set only while the alarm rings, so leaving before it rang stops no other sound.
    uint32_t alarm_ = engine::AudioEngine::kInvalidId;
    SpokenQuestion question_;
};
