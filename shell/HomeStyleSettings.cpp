#include "shell/HomeStyleSettings.h"

#include <cstdio>

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "shell/ServicesCommon.h"
#include "shell/SetRegistry.h"

namespace {

using engine::Vec2;

constexpr float kBackgroundY = 320;
constexpr int kHintZ = 255;
constexpr float kHintBoxHeight = 70;
constexpr float kOverlayWidening = 1.02f;
constexpr float kColumnGap = 156;
constexpr float kFirstColumn = -395;
constexpr int kColumns = 6;
const std::vector<float> kRows = {392, 240, 88};

}  // namespace

float HomeStyleSettings::middle(SetId set) {
    return engine::Director::shared().getWinSize().width / 2 / SetServices::of(set).getScaleNeededForInnerLayer();
}

GameSwitches HomeStyleSettings::switchesOf(const HomeStyleSet& set) {
    return GameSwitches(set.word + "_options_", 1, set.games);
}

SettingsGridProfile HomeStyleSettings::profileFor(const HomeStyleSet& set) {
    const SetServices& services = SetServices::of(set.set);
    SettingsGridProfile p(switchesOf(set));
    const float x0 = middle(set.set);
    for (int c = 0; c < kColumns; ++c) p.columns.push_back((x0 + kFirstColumn + kColumnGap * c) * kLayoutFactor);
    for (float y : kRows) p.rows.push_back(y * kLayoutFactor);
    p.cells = set.cells;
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
    p.veilPicture = "act_off.png";
    p.tapSound = set.tapSound;
    p.leaveSound = "button.wav";
    p.takesBackKey = true;
    p.musicSwitch = set.word + "_options_sound";
    p.music = set.music;
    p.musicVolumesOnShow = set.musicVolumesOnShow;
    p.showMessage = set.showMessage;
    const std::string word = set.word;
    p.titleMenu = [word] { return SetRegistry::titleMenu(word); };
    return p;
}

void HomeStyleSettings::build(const HomeStyleSet& set) {
    set_ = set.set;
    SettingsGrid::build(profileFor(set));
}

engine::Sprite* HomeStyleSettings::addBackground() {
    const engine::Director& director = engine::Director::shared();
    const engine::Size& win = director.getWinSize();
    std::printf("SIZE : %f, %f  SCALE : %f\n", win.width, win.height,
                win.width * director.getContentScaleFactor() / 1024);
    designLayer_ = addDesignLayer();
    engine::Sprite* background = engine::Sprite::create("setting_bg.png");
    background->setPosition(win.width / 2 / profile().innerScale, kBackgroundY);
    designLayer_->addChild(background, 0);
    return background;
}

std::string HomeStyleSettings::hintText() const {
    return profile().english ? std::string() : SetServices::of(set_).localizedString("you_can_customize");
}

engine::Label* HomeStyleSettings::addHint(engine::Sprite* background, engine::Label* hint,
                                          const engine::Vec2& at) const {
    hint->setPosition(at);
    background->addChild(hint, kHintZ);
    return hint;
}

engine::Label* HomeStyleSettings::addHintLine(engine::Sprite* background, const engine::Vec2& at) const {
    return addHint(background, hintLine(profile().english, hintText(), profile().labelFont), at);
}

engine::Label* HomeStyleSettings::addHintBox(engine::Sprite* background, const engine::Vec2& at) const {
    const engine::Size box(background->getContentSize().width / 2, kHintBoxHeight);
    return addHint(background, hintBox(profile().english, hintText(), profile().labelFont, box), at);
}

void HomeStyleSettings::addOverlay(engine::Sprite* background, float y) {
    engine::Sprite* overlay = engine::Sprite::create("setting_overlay.png");
    overlay->setScaleX(kOverlayWidening);
    overlay->setPosition(background->getContentSize().width / 2, y);
    background->addChild(overlay);
}

engine::Sprite* HomeStyleSettings::addBoy(engine::Sprite* background, const engine::Vec2& at, float scale) {
    engine::Sprite* boy = engine::Sprite::create("boy.png");
    boy->setPosition(at);
    boy->setScale(scale);
    background->addChild(boy);
    return boy;
}

void HomeStyleSettings::addGirl(engine::Sprite* boy, float x) {
    engine::Sprite* girl = engine::Sprite::create("girl.png");
    girl->setPosition(x, boy->getContentSize().height / 2);
    boy->addChild(girl);
}

void HomeStyleSettings::addBoyAndGirl(engine::Sprite* background, const engine::Vec2& at, float scale,
                                      float girlGap) {
    engine::Sprite* boy = addBoy(background, at, scale);
    addGirl(boy, girlGap / scale + boy->getContentSize().width / 2);
}
