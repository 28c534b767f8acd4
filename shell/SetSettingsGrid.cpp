/*
 * Connects a set's services to the shared settings grid and places the background with what stands
 * on it. A derived screen takes a profile from servicesProfile, completes it with its own cells,
 * pictures and sounds, and passes it to build, which calls the screen's decorate. There
 * placeBackground makes the design layer, and the hint, overlay and children go on the background.
 */
#include "shell/SetSettingsGrid.h"

#include <utility>

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "shell/ServicesCommon.h"

namespace {
constexpr float kBackgroundY = 320;
constexpr int kHintZ = 255;
constexpr float kHintBoxHeight = 70;
}  // namespace

// Divided by the scale because the result is a place inside the scaled layer: a window 1920 wide
// at a scale of 1.667 gives 576, half the design's 1152.
float SetSettingsGrid::middle(SetId set) {
    return engine::Director::shared().getWinSize().width / 2 / SetServices::of(set).getScaleNeededForInnerLayer();
}

SettingsGridProfile SetSettingsGrid::servicesProfile(SetId set, GameSwitches switches) {
    const SetServices& services = SetServices::of(set);
    SettingsGridProfile p(std::move(switches));
    p.innerScale = services.getScaleNeededForInnerLayer();
    p.innerPosition = services.getLayerPositionForInnerLayer();
    p.english = ServicesCommon::isEng();
    if (!p.english) {
        p.onText = services.localizedString("on");
        p.offText = services.localizedString("off");
    }
    p.labelFont = services.localFont();
    p.labelSize = 24;
    p.labelsEveryFrame = true;
    return p;
}

void SetSettingsGrid::build(SetId set, SettingsGridProfile profile) {
    // Kept before the base build runs, because decorate is called from there and placeBackground
    // and hintText read set_.
    set_ = set;
    SettingsGrid::build(std::move(profile));
}

engine::Sprite* SetSettingsGrid::placeBackground(engine::Sprite* background) {
    designLayer_ = addDesignLayer();
    background->setPosition(middle(set_), kBackgroundY);
    designLayer_->addChild(background, 0);
    return background;
}

std::string SetSettingsGrid::hintText() const {
    // In English hintLine and hintBox use their own built-in text, so the table is not asked.
    return profile().english ? std::string() : SetServices::of(set_).localizedString("you_can_customize");
}

engine::Label* SetSettingsGrid::addHint(engine::Sprite* background, engine::Label* hint,
                                        const engine::Vec2& at) const {
    hint->setPosition(at);
    background->addChild(hint, kHintZ);
    return hint;
}

engine::Label* SetSettingsGrid::addHintLine(engine::Sprite* background, const engine::Vec2& at) const {
    return addHint(background, hintLine(profile().english, hintText(), profile().labelFont), at);
}

engine::Label* SetSettingsGrid::addHintBox(engine::Sprite* background, const engine::Vec2& at) const {
    const engine::Size box(background->getContentSize().width / 2, kHintBoxHeight);
    return addHint(background, hintBox(profile().english, hintText(), profile().labelFont, box), at);
}

engine::Sprite* SetSettingsGrid::addOverlay(engine::Sprite* background, float y) {
    engine::Sprite* overlay = engine::Sprite::create("setting_overlay.png");
    overlay->setPosition(background->getContentSize().width / 2, y);
    background->addChild(overlay);
    return overlay;
}

engine::Sprite* SetSettingsGrid::addBoy(engine::Sprite* background, const engine::Vec2& at, float scale, int z) {
    engine::Sprite* boy = engine::Sprite::create("boy.png");
    boy->setPosition(at);
    boy->setScale(scale);
    background->addChild(boy, z);
    return boy;
}

void SetSettingsGrid::addGirl(engine::Sprite* boy, float x) {
    engine::Sprite* girl = engine::Sprite::create("girl.png");
    girl->setPosition(x, boy->getContentSize().height / 2);
    boy->addChild(girl);
}

void SetSettingsGrid::addBoyAndGirl(engine::Sprite* background, const engine::Vec2& at, float scale,
                                    float girlGap, int z) {
    engine::Sprite* boy = addBoy(background, at, scale, z);
    // Her x counts from the boy's left edge in his unscaled units. With a gap of 100, a scale of
    // 0.5 and a boy 200 wide it is 200 + 100 = 300, which is 200 past his middle, and his scale
    // turns that back into 100. The scale must not be 0.
    addGirl(boy, girlGap / scale + boy->getContentSize().width / 2);
}
