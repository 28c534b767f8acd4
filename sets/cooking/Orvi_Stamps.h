#pragma once
#include "shell/FlyingGiftReward.h"

namespace engine {
class Scene;
}
class StickerBoard;

// The cooking set's reward after every third finished game: stickers fly across on flapping
// wings, falling as they go; a caught one stays on the cooking board where it was caught, and a
// new play scene comes 5 s later.
class Orvi_Stamps : public FlyingGiftReward {
public:
    static constexpr int kStickers = 25;

    static engine::Scene* scene();
    static Orvi_Stamps* create();
    // Every sticker caught since the process started.
    static StickerBoard& board();

    Orvi_Stamps();
    void onEnter() override;

protected:
    engine::MenuItem* makeGift() override;
    StickerRecord* makeRecord(const engine::Vec2& point, int number) override;
    void continueChain() override;

private:
    static Profile makeProfile();
};
