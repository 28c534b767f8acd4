#pragma once
#include "shell/FlyingGiftReward.h"

namespace engine {
class Scene;
}
class StickerBoard;

// The party set's sticker reward after every third finished game: gift boxes hop across; a
// caught one bursts into one of 41 stickers on the party board, and the play chain goes on
// 5 s later.
class Talo_Stamps : public FlyingGiftReward {
public:
    static constexpr int kStickers = 41;
    static constexpr int kGiftPictures = 4;

    static engine::Scene* scene();
    static Talo_Stamps* create();
    // Every sticker caught since the process started; the letters board is another one.
    static StickerBoard& board();

    Talo_Stamps();
    void onEnter() override;

protected:
    engine::MenuItem* makeGift() override;
    StickerRecord* makeRecord(const engine::Vec2& point, int number) override;
    void continueChain() override;

private:
    static Profile makeProfile();
};
