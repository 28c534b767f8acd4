/*
 * Puts a page into a scene at the inner layer's scale and position, and places the backdrop and
 * back button by the window instead. Both do so by reversing the page's position and scale as they
 * are when called, so moving the page afterwards shifts them.
 */
#include "shell/GrownUpPage.h"

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "shell/FitScale.h"
#include "shell/Vesk_Utilities.h"

namespace {
constexpr float kBackScale = 0.7f;
constexpr float kBackInset = 43;
}  // namespace

engine::Scene* GrownUpPage::scene(engine::Layer* page) {
    engine::Scene* scene = engine::Scene::create();
    page->setAnchorPoint(engine::Vec2(0, 0));
    page->setScale(Vesk_Utilities::getScaleNeededForInnerLayer());
    page->setPosition(Vesk_Utilities::getLayerPositionForInnerLayer());
    scene->addChild(page);
    return scene;
}

engine::Sprite* GrownUpPage::addBackdrop(engine::Layer* page) {
    const engine::Size& win = engine::Director::shared().getWinSize();
    const engine::Vec2 at = page->getPosition();
    const float layerScale = page->getScale();
    const float s = Vesk_Utilities::getScaleNeededForInnerLayer();
    engine::Sprite* backdrop = engine::Sprite::create("black.png");
    // With both scales 2, a window 1024 wide and the page at x 32, this gives 256 - 16 = 240,
    // which lands at 32 + 2 * 240 = 512, the window's middle.
    backdrop->setPosition(win.width / 2 / s - at.x / layerScale, win.height / 2 / s - at.y / layerScale);
    backdrop->setScale(FitScale::cover(backdrop->getContentSize().height, 1136, 768, s));
    page->addChild(backdrop);
    return backdrop;
}

void GrownUpPage::placeBackButton(engine::Layer* page, MenuItemSpriteScale* back) {
    const engine::Vec2 at = page->getPosition();
    const float layerScale = page->getScale();
    back->setScale(kBackScale);
    // The y offset is added because the top edge lies above the 640 units by the same margin as
    // the bottom lies below. At scale 2 and offset 64, y is 597 + 32 = 629, or 1322 in a window
    // 1408 high: 86 pixels, 43 units, from the top.
    back->setPosition(kBackInset - at.x / layerScale, 640 - kBackInset + at.y / layerScale);
    engine::Menu* menu = engine::Menu::create({back});
    menu->setPosition(0, 0);
    menu->setAnchorPoint(engine::Vec2(0, 0));
    page->addChild(menu);
}
