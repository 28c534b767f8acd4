#pragma once
#include <array>

#include "engine/Color.h"
#include "shell/PlayLayer.h"

namespace engine {
class Menu;
class MenuItemSprite;
}  // namespace engine

// The colouring set's play layer: eighteen games, the children below the game, the back key
// taken and ignored, and four crayons along the bottom edge that choose the colour the games
// fill with. The active crayon lives in the store under "whichCrayon" and stands raised.
class Dravo_GameLayer : public PlayLayer {
public:
    static constexpr int kCrayons = 4;
    static constexpr std::array<engine::Color3B, kCrayons> kColours{
        {{0, 124, 255}, {98, 214, 0}, {255, 192, 0}, {230, 0, 0}}};
    static constexpr float kCrayonY = -8;
    static constexpr float kRaisedOnShow = 70;
    static constexpr float kRaisedY = 70;

    static engine::Scene* scene();
    static Dravo_GameLayer* create();
    static const PlayProfile& profile();

    Dravo_GameLayer() : PlayLayer(profile()) {}

    // The four crayons in one menu above the game, the active one raised.
    void addCrayonsToScene();
    void btnCrayon(engine::Ref* sender);
    engine::Color3B getActiveColor();
    int getActiveColorNumber() { return whichCrayon(); }
    // The stored active crayon, 0 to 3; a stored value outside that range is crayon 1, logged
    // once per play layer.
    int whichCrayon();

    engine::Menu* getCrayonMenu() const { return crayonMenu_; }
    engine::MenuItemSprite* getCrayon(int index) const { return crayons_[static_cast<size_t>(index)]; }

protected:
    void addBeforeHost() override;

private:
    engine::Menu* crayonMenu_ = nullptr;
    std::array<engine::MenuItemSprite*, kCrayons> crayons_{};
    bool reportedBadCrayon_ = false;
};
