/*
 * Builds the quiz's title screen on the shared title menu. The settings go to the base
 * constructor, then create calls build, which loads the sprite sheets, registers the animations
 * and lays out the background, buttons, grown-up column, cat and logo. Positions are in window
 * points, with the inner scale applied by hand to offsets and sizes. The animations are registered
 * under names, so this must have happened before a question fetches one. Play and the settings
 * button each replace the scene.
 */
#include "sets/catquiz/Pemb_MainMenu.h"

#include <string>
#include <vector>

#include "engine/ActionEase.h"
#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/KeyValueStore.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "sets/catquiz/Pemb_GameScene.h"
#include "sets/catquiz/Pemb_Settings.h"
#include "sets/catquiz/Pemb_Utilities.h"
#include "shell/FitScale.h"
#include "shell/FrameAnimations.h"
#include "shell/LinkAddresses.h"

namespace {

using engine::Vec2;

constexpr int kMenuZ = 2;
constexpr int kGrownUpZ = 1000;
constexpr engine::Color4B kColumn{147, 97, 244, 255};
constexpr float kCatScale = 0.8f;
constexpr float kCatBottom = 20;
// The cat starts this far beyond the window's left edge; the logo this far below its rest.
constexpr float kSlideMargin = 25;
constexpr float kLogoOverlap = 5;
constexpr float kLogoBottom = 35;
constexpr float kAnimationDelay = 0.1f;

std::vector<std::string> repeated(const char* frame, int times) { return std::vector<std::string>(times, frame); }

// The first list is taken by value, so it can be extended and returned without changing the
// caller's.
std::vector<std::string> joined(std::vector<std::string> first, const std::vector<std::string>& rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

void click() { engine::AudioEngine::shared().playEffect("click.mp3"); }

// Easing out starts the move fast and slows it towards the end, so the cat and the logo settle
// into place together.
engine::ActionInterval* easedMove(const Vec2& by) {
    return engine::EaseOut::create(engine::MoveBy::create(Pemb_MainMenu::kSlideSeconds, by), Pemb_MainMenu::kEaseRate);
}

}  // namespace

// This runs as the argument of the base constructor, before the menu's own members exist, so it
// has to stay static.
TitleMenuSettings Pemb_MainMenu::makeSettings() {
    TitleMenuSettings settings;
    settings.music.switchKey = "Pemb_options_sound";
    settings.music.jingle = "Zorpemb Lumeth Sung.mp3";
    settings.music.music = "music.mp3";
    settings.music.musicDelay = 4.4f;
    // The quiz and its settings start the music themselves.
    settings.music.startsMusicWhenLeft = false;
    settings.music.stopsBeforeMusic = true;
    const std::string storePage = std::string(LinkAddresses::kStorePagePrefix) + "Pemb";
    settings.gate.storePage = storePage;
    settings.gate.product = "ZorPemb";
    settings.review.yesPage = storePage;
    settings.languageWritesFromMain = false;
    settings.languageWritesGateCode = true;
    return settings;
}

Pemb_MainMenu::Pemb_MainMenu() : TitleMenu(makeSettings()) {}

engine::Scene* Pemb_MainMenu::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

// The constructor only passes on the settings; the screen is filled by build, so a menu made
// without this method stays without its buttons and pictures.
Pemb_MainMenu* Pemb_MainMenu::create() {
    auto* menu = engine::makeAutoreleased<Pemb_MainMenu>();
    menu->build();
    return menu;
}

void Pemb_MainMenu::registerAnimations() {
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::shared();
    // The sheets come first because the animations below are put together from frame names.
    for (const char* sheet : {"Pemb_game.plist", "Pemb_Settings.plist", "Pemb_stamps.plist"})
        frames.addSpriteFramesWithFile(sheet);
    FrameAnimations::add("cat_animation_g", {"Cat3.png", "Cat2.png", "Cat1.png"}, kAnimationDelay);
    FrameAnimations::add("music_anim", {"sm_1.png", "sm_2.png", "sm_3.png", "sm_4.png"}, kAnimationDelay);
    // Repeating a frame holds it: eight times Cat2.png at 0.1 s each shows that picture for 0.8 s.
    FrameAnimations::add("cat_smile", repeated("Cat2.png", 8), kAnimationDelay);
    FrameAnimations::add("cat_smile_touch", joined(repeated("Cat2.png", 7), {"Cat3.png"}), kAnimationDelay);
    // One Cat3.png and fifteen Cat2.png make 1.6 s, the first picture taking 0.1 s of it.
    FrameAnimations::add("cat_animation_h", joined({"Cat3.png"}, repeated("Cat2.png", 15)), kAnimationDelay);
    FrameAnimations::add("cat_animation_b", {"Cat3.png", "Cat4.png", "Cat5.png", "Cat6.png", "Cat7.png", "Cat4.png"},
                         kAnimationDelay);
}

void Pemb_MainMenu::build() {
    const engine::Size& win = engine::Director::shared().getWinSize();
    const float s = innerScale();
    const float W = win.width, H = win.height;
    // Play's place is also the anchor for the settings corner and the grown-up row, so moving it
    // moves those too. In a window of 1152 by 640 at scale 1 it is (526, 330).
    const Vec2 play(W / 2 - 50 * s, H / 2 + 10);

    startParentGatePoll();
    registerAnimations();
    addBackground();
    addInnerLayer(kMenuZ);

    playButton_ = pictureButton("l_bt_Play.png", this, &Pemb_MainMenu::menuPlay, s, play);
    addPlayLabel(playButton_, Pemb_Utilities::localizedString("games"), Pemb_Utilities::localFont());
    playButton_->startScaleUpDown();
    // The column's edge keeps to where Play first stood, at the window's middle.
    engine::LayerColor* column = engine::LayerColor::create(kColumn, 5000, 5000);
    // In a window 1152 wide at scale 1 the edge is at 576 + 10 + 190 = 776. The layer is 5000 high
    // and starts at -2000, so it reaches 3000 and covers the window's full height with room to
    // spare.
    column->setPosition(W / 2 + 10 + 190 * s, -2000);
    addChild(column, 0);
    MenuItemSpriteScale* home = makeHomeButton();
    makeMusicSwitch();
    settingsButton_ = addSettingsCorner(play, this, &Pemb_MainMenu::menuSettings);

    addChild(makeGrownUpRow(play + Vec2(307 * s, 223 * s)), kGrownUpZ);
    addSwitchAndParkedHome(home, kMenuZ);
    addCatAndLogo();
    engine::Menu* buttons = engine::Menu::create({playButton_, settingsButton_});
    buttons->setPosition(0, 0);
    addChild(buttons, kMenuZ);
    finishBuilding();
}

void Pemb_MainMenu::addBackground() {
    const engine::Size& win = engine::Director::shared().getWinSize();
    engine::Sprite* background = engine::Sprite::create("bg_Intro.png");
    background->setFlipX(true);
    background->setScale(FitScale::cover(background->getContentSize().height, 1024, 640));
    background->setPosition(win.width / 2, win.height / 2 + 240);
    addChild(background, 0);
}

void Pemb_MainMenu::addCatAndLogo() {
    const float s = innerScale();
    const float oy = Pemb_Utilities::getLayerPositionForInnerLayer().y;
    engine::Sprite* cat = engine::Sprite::create("cat.png");
    cat->setAnchorPoint(Vec2(0, 0));
    cat->setScale(kCatScale * s);
    // The width is measured after the scale is set, since it includes that scale; the cat's start,
    // its move and the logo's place all depend on it.
    const float catWidth = cat->getContentSize().width * cat->getScale();
    // The start and the move cancel out. For a scaled width of 400 the cat starts at -425 and
    // moves 425, so its left edge rests at 0.
    cat->setPosition(-catWidth - kSlideMargin, kCatBottom);
    addChild(cat, 0);
    cat->runAction(easedMove(Vec2(catWidth + kSlideMargin, 0)));

    engine::Sprite* logo = engine::Sprite::create("logo.png");
    logo->setAnchorPoint(Vec2(0, 0));
    logo->setScale(s);
    // The logo starts lower by its scaled height plus the margin and rises by the same amount. A
    // height of 200 at scale 1 gives 225, and it rests at kLogoBottom - oy * s.
    const float rise = logo->getContentSize().height * s + kSlideMargin;
    // The cat rests with its left edge at 0, so its width is also its right edge, and the logo
    // overlaps it by 5.
    logo->setPosition(catWidth - kLogoOverlap, kLogoBottom - oy * s - rise);
    addChild(logo, 0);
    logo->runAction(easedMove(Vec2(0, rise)));
}

void Pemb_MainMenu::menuPlay(engine::Ref*) {
    click();
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    // Music started here is found playing by the game scene's startMusic, which then only sets its
    // volume.
    if (engine::KeyValueStore::shared().getBool("Pemb_options_sound") && !audio.isBackgroundMusicPlaying())
        audio.playBackgroundMusic("music.mp3", true);
    engine::Director::shared().replaceScene(Pemb_GameScene::create());
}

void Pemb_MainMenu::menuSettings(engine::Ref*) {
    click();
    engine::Director::shared().replaceScene(Pemb_Settings::scene());
}
