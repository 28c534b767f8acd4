#pragma once
#include "shell/StampReward.h"

namespace engine {
class Layer;
class Scene;
class Sprite;
}  // namespace engine

// The cat quiz's reward after each series of three questions: the stamp is dragged onto the
// board, where it prints a sticker, and a new series starts 4.3 s after the drop.
class Pemb_Stamps : public StampReward {
public:
    // A drop must land this far inside the board's edges (strictly).
    static constexpr float kBoardMargin = 60;
    static constexpr float kTapDistance = 15;
    static constexpr float kTitleWidth = 600;

    // Unscaled: the layer scales its own inner layer.
    static engine::Scene* scene();
    static Pemb_Stamps* create();
    // Every sticker printed since the process started.
    static StickerBoard& board();
    // 1 at a content scale of 2, else 2: the board and the stamp's home are laid out for both.
    static int layoutFactor();

    engine::Layer* getInnerLayer() const { return innerLayer_; }
    engine::Sprite* getBoard() const { return board_; }

    Pemb_Stamps();

protected:
    bool printsAt(const engine::Vec2& point, const engine::Vec2& window) const override;
    StickerRecord* makeRecord(const engine::Vec2& point, int number) const override;
    void continueChain() override;

private:
    static Settings makeSettings();
    void build();
    void addTitle();

    engine::Layer* innerLayer_ = nullptr;
    engine::Sprite* board_ = nullptr;
};
