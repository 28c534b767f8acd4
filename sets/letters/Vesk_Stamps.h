#pragma once
#include "shell/FlyingGiftReward.h"

namespace engine {
class Scene;
}
class StickerBoard;

// The letters set's sticker reward: winged gift boxes hop across; a caught one becomes one of
// 42 stickers on the letters board, and the play chain goes on 5 s later.
class Vesk_Stamps : public FlyingGiftReward {
public:
    static constexpr int kStickers = 42;
    static constexpr int kGiftPictures = 6;

    static engine::Scene* scene();
    static Vesk_Stamps* create();
    // Every sticker caught since the process started.
    static StickerBoard& board();

    Vesk_Stamps();
    void onEnter() override;

protected:
    engine::MenuItem* makeGift() override;
    StickerRecord* makeRecord(const engine::Vec2& point, int number) override;
    void continueChain() override;

private:
    static Profile makeProfile();
};
