#pragma once
#include <vector>

#include "shell/DragPieces.h"
#include "shell/SpokenQuestion.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

// Party game 7: a cake at the bottom and nine coloured candles in a row above it; the question
// asks for 3 or 5 candles, the other number from the last play. Each candle dropped on the cake
// is counted aloud and lights up in its place on the cake, spreading out from the middle; at the
// asked number the children jump and the birthday song leads on to the next game.
class Talo_Game_Put_Candles : public DragPieces {
public:
    static constexpr int kGameId = 7;
    static constexpr int kCandles = 9;
    static constexpr const char* kLastKey = "game_candles_last";
    static constexpr float kHitFactor = 1.5f;
    static constexpr float kSlotScale = 0.85f;
    static constexpr float kVanishSeconds = 0.5f;

    static engine::Scene* scene();
    static Talo_Game_Put_Candles* create();
    Talo_Game_Put_Candles();

    void onEnter() override;
    // In English in three parts, the number between them; elsewhere the number follows after the
    // language's delay, or not at all for a language the table lacks.
    void startGameSound(float dt) override;

    int getAsked() const { return asked_; }
    int getPlaced() const { return placed_; }
    engine::Sprite* getCake() const { return cake_; }
    // The candle places on the cake, left to right; hidden until lit.
    const std::vector<engine::Sprite*>& getSlots() const { return slots_; }

protected:
    void dropped(DragPiece* candle, const engine::Vec2& p) override;

private:
    void light(int colour);

    int asked_;
    int placed_ = 0;
    engine::Sprite* cake_ = nullptr;
    std::vector<engine::Sprite*> slots_;
    SpokenQuestion question_;
};
