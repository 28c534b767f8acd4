#pragma once
#include "shell/DragPieces.h"
#include "shell/SpokenQuestion.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

// Party game 10: a robot of an age from 2 to 9 beside a cake and four numbered candles above
// them; the child drags the candle of the robot's age onto the cake. The right one stays there,
// the others shrink away and the birthday song leads on to the next game; any other drop glides
// back with the correction.
class Talo_Game_Put_Number : public DragPieces {
public:
    static constexpr int kGameId = 10;
    static constexpr int kCandles = 4;
    static constexpr const char* kSlotKey = "put_number_number";
    static constexpr float kCakeScale = 0.85f;
    static constexpr float kRobotScale = 0.7f;
    static constexpr float kVanishSeconds = 0.7f;
    static constexpr float kSongAfter = 1;

    static engine::Scene* scene();
    static Talo_Game_Put_Number* create();
    Talo_Game_Put_Number();

    void onEnter() override;
    // In English in three parts, the age between them; elsewhere the age's sound, then the
    // request after the language's delay.
    void startGameSound(float dt) override;

    int getAge() const { return age_; }
    int getRightSlot() const { return slot_; }
    int getRobot() const { return robot_; }
    engine::Sprite* getCake() const { return cake_; }

protected:
    void dropped(DragPiece* candle, const engine::Vec2& p) override;

private:
    void rightAnswer(DragPiece* candle);
    void playSong(float dt);

    int age_;
    int slot_;
    int robot_ = 0;
    engine::Sprite* cake_ = nullptr;
    SpokenQuestion question_;
};
