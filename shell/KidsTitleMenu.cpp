/*
 * Builds a title menu from a profile and runs its two buttons. The constructor only stores the
 * profile; build() must follow, and it loads the frames before it adds the pictures and menus. The
 * children and the rising logo start off screen and slide in by relative moves, so their start
 * positions fix where they come to rest. The profile's optional flag turns true as the last step
 * of building, and onExit clears it.
 */
#include "shell/KidsTitleMenu.h"

#include "engine/ActionEase.h"
#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/KeyValueStore.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "shell/FitScale.h"
#include "shell/FrameAnimations.h"

namespace {

using engine::Vec2;

constexpr int kMenuZ = 2;
constexpr int kGrownUpZ = 1000;
constexpr float kPanelSize = 5000;
// The panel reaches from 2000 points below the window's bottom to 3000 above it, so it spans
// windows up to 3000 points high.
constexpr float kPanelBelow = -2000;
constexpr float kWingsDelay = 0.2f;

void click() { engine::AudioEngine::shared().playEffect("click.mp3"); }

engine::ActionInterval* easedMove(const Vec2& by) {
    return engine::EaseOut::create(engine::MoveBy::create(KidsTitleMenu::kSlideSeconds, by), KidsTitleMenu::kEaseRate);
}

}  // namespace

KidsTitleMenu::KidsTitleMenu(const KidsTitleMenuProfile& profile) : TitleMenu(profile.menu), profile_(profile) {}

void KidsTitleMenu::build() {
    const engine::Size& win = engine::Director::shared().getWinSize();
    const float s = innerScale();
    const Vec2 play(win.width / 2 - 50 * s, win.height / 2 + 10);

    startParentGatePoll();
    // A new play chain counts towards its reward from zero.
    engine::KeyValueStore::shared().setInt("nbRightQuestionsInRow", 0);
    loadFrames();
    addBackground();
    // Must come before addChildren, which reads the inner layer's position for its margin.
    addInnerLayer(kMenuZ);
    addChildren();
    if (!profile_.logoOnBackground) addRisingLogo();
    addPanel();
    addPlayButton(play);
    settingsButton_ = addSettingsCorner(play, this, &KidsTitleMenu::menuSettings);

    addChild(makeGrownUpRow(play + Vec2(307 * s, 223 * s)), kGrownUpZ);
    engine::Menu* buttons = engine::Menu::create({settingsButton_, playButton_});
    buttons->setPosition(0, 0);
    addChild(buttons, kMenuZ);
    makeMusicSwitch();
    addMusicSwitchMenu(kMenuZ);
    finishBuilding();
    if (profile_.fromMenu) *profile_.fromMenu = true;
}

void KidsTitleMenu::onExit() {
    if (profile_.fromMenu) *profile_.fromMenu = false;
    TitleMenu::onExit();
}

void KidsTitleMenu::loadFrames() const {
    for (const std::string& sheet : profile_.spriteSheets)
        engine::SpriteFrameCache::shared().addSpriteFramesWithFile(sheet);
    // Comes after the sheets are loaded, because the animation refers to its frames by name.
    if (profile_.registersWings) FrameAnimations::add("wings", {"wings1.png", "wings2.png"}, kWingsDelay);
}

void KidsTitleMenu::addBackground() {
    const engine::Size& win = engine::Director::shared().getWinSize();
    background_ = engine::Sprite::create(profile_.background);
    background_->setScale(
        FitScale::cover(background_->getContentSize().height, profile_.coverUnits.width, profile_.coverUnits.height));
    background_->setPosition(win.width / 2, win.height / 2);
    addChild(background_, 0);
    if (!profile_.logoOnBackground) return;
    logo_ = engine::Sprite::create(profile_.logo);
    logo_->setPosition(*profile_.logoOnBackground);
    // As a child the logo is placed in the picture's own coordinates and takes on its scale, so it
    // gets none of its own.
    background_->addChild(logo_);
}

void KidsTitleMenu::addChildren() {
    const float s = innerScale();
    const float margin = getInnerLayer()->getPositionY() / s;
    children_ = engine::Sprite::create(profile_.children);
    const float k = kChildrenScale * s;
    children_->setScale(k);
    const engine::Size& size = children_->getContentSize();
    const float y = size.height * k / 2 + profile_.childrenLift + profile_.childrenMarginLift * margin;
    // With a scaled width of 400 the middle starts at -355 and the slide of 425 brings it to 70,
    // so the left part of the picture stays outside the window.
    children_->setPosition(-0.825f * size.width * k - kSlideMargin, y);
    addChild(children_, profile_.childrenZ);
    children_->runAction(easedMove(Vec2(size.width * k + kSlideMargin, 0)));
}

void KidsTitleMenu::addRisingLogo() {
    const float s = innerScale();
    logo_ = engine::Sprite::create(profile_.logo);
    logo_->setScale(s);
    const engine::Size& size = logo_->getContentSize();
    // At a scaled height of 100 the middle starts at -50, just out of sight, and ends at 75.
    logo_->setPosition(size.width * s / 2 + profile_.logoLeft, -size.height * s / 2);
    addChild(logo_, 0);
    logo_->runAction(easedMove(Vec2(0, size.height * s + kSlideMargin)));
}

void KidsTitleMenu::addPanel() {
    const engine::Size& win = engine::Director::shared().getWinSize();
    const engine::Color3B& c = profile_.panelColour;
    panel_ = engine::LayerColor::create(engine::Color4B{c.r, c.g, c.b, 255}, kPanelSize, kPanelSize);
    // In a 1024-point window at scale 1 the default offsets put the left edge at 512 + 10 + 190 =
    // 712.
    panel_->setPosition(win.width / 2 + profile_.panelPoints + profile_.panelUnits * innerScale(), kPanelBelow);
    addChild(panel_, 0);
}

void KidsTitleMenu::addPlayButton(const Vec2& play) {
    playButton_ = pictureButton("l_bt_Play.png", this, &KidsTitleMenu::menuPlay, innerScale(), play);
    const SetServices& games = SetServices::of(profile_.gamesTable);
    addPlayLabel(playButton_, games.localizedString("games"), games.localFont());
    playButton_->startScaleUpDown();
}

void KidsTitleMenu::menuPlay(engine::Ref*) {
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    const TitleMenuMusic::Settings& music = settings().music;
    // Starts the looped music only when its switch is on and none is playing, so music already
    // running is not begun again.
    if (engine::KeyValueStore::shared().getBool(music.switchKey) && !audio.isBackgroundMusicPlaying())
        audio.playBackgroundMusic(music.music, true);
    click();
    // playStep wins over playScene; without a step, playScene is called unchecked and must be set.
    if (profile_.playStep)
        profile_.playStep();
    else
        engine::Director::shared().replaceScene(profile_.playScene());
}

void KidsTitleMenu::menuSettings(engine::Ref*) {
    click();
    // settingsScene must be set in the profile, as it is called without a check.
    engine::Director::shared().replaceScene(profile_.settingsScene());
}
