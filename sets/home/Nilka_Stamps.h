#pragma once
#include "shell/FlyingGiftReward.h"

namespace engine {
class Scene;
}
class StickerBoard;

// The home set's reward after every third finished game: surprise eggs hop across at a fixed
// height, with a boing at each landing; a caught egg becomes one of 25 stickers on the home
// board, kept inside its edges, and a new play scene comes 5 s later.
class Nilka_Stamps : public FlyingGiftReward {
public:
    static constexpr int kStickers = 25;
    static constexpr int kEggPictures = 5;

    static engine::Scene* scene();
    static Nilka_Stamps* create();
    // Every sticker caught since the process started.
    static StickerBoard& board();

    Nilka_Stamps();
    void onEnter() override;

protected:
    engine::MenuItem* makeGift() override;
    StickerRecord* makeRecord(const engine::Vec2& point, int number) override;
    void continueChain() override;

private:
    static Profile makeProfile();
};
