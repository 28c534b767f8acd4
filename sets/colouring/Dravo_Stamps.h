#pragma once
#include "shell/StampReward.h"

namespace engine {
class Layer;
class Scene;
class Sprite;
}  // namespace engine

// The colouring set's reward after every third finished game: the magic stamp is dragged from
// its corner and let go over the board, where it prints a sticker, and a new play scene comes
// 4.3 s after the drop.
class Dravo_Stamps : public StampReward {
public:
    static constexpr float kTitleWidth = 830;

    static engine::Scene* scene();
    static Dravo_Stamps* create();
    // Every sticker printed since the process started.
    static StickerBoard& board();

    engine::Layer* getReferenceLayer() const { return referenceLayer_; }
    engine::Sprite* getBackground() const { return background_; }
    engine::Sprite* getBoardPicture() const { return boardPicture_; }

    Dravo_Stamps();

protected:
    void build();
    bool printsAt(const engine::Vec2& point, const engine::Vec2& window) const override;
    StickerRecord* makeRecord(const engine::Vec2& point, int number) const override;
    void continueChain() override;

private:
    static Settings makeSettings();
    void addTitle();

    engine::Layer* referenceLayer_ = nullptr;
    engine::Sprite* background_ = nullptr;
    engine::Sprite* boardPicture_ = nullptr;
};
