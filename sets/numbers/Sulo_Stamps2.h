#pragma once
#include "shell/StampReward.h"

namespace engine {
class Layer;
class Scene;
}  // namespace engine

// The numbers set's reward after every third finished game of either title menu: the stamper
// is dragged from its corner and let go away from the window's edges, where it prints a
// sticker, and 4.3 s after the drop the chain of the menu whose game was played last goes on.
class Sulo_Stamps2 : public StampReward {
public:
    // A print needs a lift this far inside the window's edges (in window points, edges
    // included) and a drag longer than kDragToPrint design units.
    static constexpr float kSideMargin = 25;
    static constexpr float kTopBottomMargin = 35;
    static constexpr float kDragToPrint = 120;
    // A miss that moved no further than this many units times the scale is a tap.
    static constexpr float kTapUnits = 15;
    static constexpr float kPraiseWidth = 600;
    // The first game of the second title menu.
    static constexpr int kSecondMenuFirstGame = 19;

    // Unscaled: the layer scales its own board layer.
    static engine::Scene* scene();
    static Sulo_Stamps2* create();
    // Every sticker printed since the process started; the cat quiz's board is another one.
    static StickerBoard& board();
    // Where the stamper rests, in the board layer's units.
    static engine::Vec2 homePoint();

    engine::Layer* getBoardLayer() const { return boardLayer_; }

    Sulo_Stamps2();

protected:
    bool printsAt(const engine::Vec2& point, const engine::Vec2& window) const override;
    StickerRecord* makeRecord(const engine::Vec2& point, int number) const override;
    void continueChain() override;

private:
    static Settings makeSettings();
    void build();
    void addBackground();
    void addPraise();

    engine::Layer* boardLayer_ = nullptr;
};
