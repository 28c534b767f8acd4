/*
 * Puts together the letters title screen and sends each tap on to its game. create runs build,
 * which registers the cat animations, lays out pictures and buttons in units scaled by innerScale,
 * and groups the buttons into menus. Play goes through LettersPlayChain; flashcards and tracing
 * call static chooser hooks, which must be set beforehand, and store the game type before the
 * scene changes. Tracing also paints the poster that its chooser receives.
 */
#include "sets/letters/Vesk_MainMenu.h"

#include <string>
#include <vector>

#include "engine/ActionEase.h"
#include "engine/ActionsInterval.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/KeyValueStore.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "sets/letters/LettersPlayChain.h"
#include "sets/letters/Vesk_Settings.h"
#include "shell/FitScale.h"
#include "shell/LinkAddresses.h"
#include "shell/Vesk_Utilities.h"

namespace {

using engine::Vec2;

constexpr int kMenuZ = 12;
constexpr int kGrownUpZ = 1000;
constexpr int kFlashcardsTag = 2;
constexpr int kTracingTag = 3;
constexpr float kLogoRise = 200;
constexpr float kLogoRiseTime = 0.6f;
constexpr float kEaseRate = 2;
constexpr engine::Color4B kColumn{147, 97, 244, 255};

struct NamedAnimation {
    const char* name;
    std::vector<const char*> frames;
    float delay;
};

// Repeating a frame holds a pose, as each entry takes one delay: eight at 0.1 s last 0.8 s.
std::vector<const char*> repeated(const char* frame, int times) { return std::vector<const char*>(times, frame); }

std::vector<const char*> joined(std::initializer_list<std::vector<const char*>> parts) {
    std::vector<const char*> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The cat's and the gifts' animations, which the letters games and the reward play by name.
const std::vector<NamedAnimation>& animations() {
    // Built once on first use and kept. cat_good_not_done, for one, joins 1 + 16 + 2 frames, which
    // at 0.1 s each last 1.9 s.
    static const std::vector<NamedAnimation> all = {
        {"wings", {"wing-1.png", "wing-2.png"}, 0.2f},
        {"cat_smile", joined({repeated("Cat2.png", 8), {"Cat3.png"}}), 0.1f},
        {"cat_good_not_done", joined({{"Cat3.png"}, repeated("Cat2.png", 16), {"Cat1.png", "Cat3.png"}}), 0.1f},
        {"cat_wrong", {"Cat3.png", "Cat4.png", "Cat5.png", "Cat6.png", "Cat7.png", "Cat4.png", "Cat3.png"}, 0.1f},
        {"cat_good_done", {"Cat3.png", "Cat2.png", "Cat1.png"}, 0.1f},
    };
    return all;
}

void click() { engine::AudioEngine::shared().playEffect("click.mp3"); }

}  // namespace

// Empty until assigned, and static so that the hook outlives any one menu; menuFlashCards tests it
// because calling an empty std::function throws.
std::function<engine::Scene*()> Vesk_MainMenu::flashcardsChooser;
std::function<engine::Scene*(engine::RenderTexture*)> Vesk_MainMenu::tracingChooser;

// Called while the TitleMenu base is being constructed, so it must not read this object's members.
TitleMenuSettings Vesk_MainMenu::makeSettings() {
    TitleMenuSettings settings;
    settings.music.switchKey = "Vesk_options_sound";
    settings.music.jingle = "intro2.mp3";
    settings.music.music = "music.mp3";
    settings.music.musicDelay = 4.0f;
    settings.music.takesFlagWhenShown = true;
    settings.gate.storePage = std::string(LinkAddresses::kStorePagePrefix) + "Vesk";
    settings.gate.product = "ZorVesk";
    settings.gate.newGameWritesCode = false;
    settings.review.doublesOnTablet = true;
    return settings;
}

Vesk_MainMenu::Vesk_MainMenu() : TitleMenu(makeSettings()) {}

engine::Scene* Vesk_MainMenu::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

Vesk_MainMenu* Vesk_MainMenu::create() {
    auto* menu = engine::makeAutoreleased<Vesk_MainMenu>();
    menu->build();
    return menu;
}

void Vesk_MainMenu::randomGame() { LettersPlayChain::randomGame(); }

void Vesk_MainMenu::back() { LettersPlayChain::back(); }

// The sheet must be loaded before its frames are looked up by name. Vesk_Cat finds its animations
// in the shared cache by these same names, so renaming one here would leave the cat's face still.
void Vesk_MainMenu::registerAnimations() {
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::shared();
    frames.addSpriteFramesWithFile("Vesk_Graphics.plist");
    for (const NamedAnimation& named : animations()) {
        std::vector<engine::SpriteFrame*> list;
        for (const char* frame : named.frames) list.push_back(frames.spriteFrameByName(frame));
        engine::AnimationCache::shared().addAnimation(engine::Animation::createWithSpriteFrames(list, named.delay),
                                                      named.name);
    }
}

// The order matters: addCat needs the inner layer, addLogo takes the play button's x, and the menu
// of buttons needs settingsButton_, which addSettingsCorner sets.
void Vesk_MainMenu::build() {
    const engine::Size& win = engine::Director::shared().getWinSize();
    const float s = innerScale();
    const float W = win.width, H = win.height;

    startParentGatePoll();
    registerAnimations();
    addBackground();
    addInnerLayer(kMenuZ);
    addCat();

    // Places are measured leftward from the right edge in scaled units: with W = 1024 and s = 1,
    // play stands at x = 279.
    MenuItemSpriteScale* play =
        pictureButton("l_bt_Play.png", this, &Vesk_MainMenu::menuPlay, s, Vec2(W - 745 * s, H / 2));
    addPlayLabel(play, Vesk_Utilities::localizedString("games"), Vesk_Utilities::localFont());
    play->startScaleUpDown();
    MenuItemSpriteScale* home = makeHomeButton();
    makeMusicSwitch();
    MenuItemSpriteScale* flashcards =
        pictureButton("bt_play2.png", this, &Vesk_MainMenu::menuFlashCards, s, Vec2(W - 495 * s, H / 2 + 185 * s));
    flashcards->setTag(kFlashcardsTag);
    MenuItemSpriteScale* tracing =
        pictureButton("bt_play3.png", this, &Vesk_MainMenu::menuTracing, s, Vec2(W - 495 * s, H / 2 - 205 * s));
    tracing->setTag(kTracingTag);
    addLogo(play->getPositionX());
    addSettingsCorner();

    addChild(makeGrownUpRow(Vec2(W - 319 * s, H / 2 + 223 * s)), kGrownUpZ);
    engine::Menu* buttons = engine::Menu::create({play, flashcards, tracing, settingsButton_});
    buttons->setPosition(0, 0);
    addChild(buttons, kMenuZ);
    addSwitchAndParkedHome(home, kMenuZ);
    finishBuilding();
}

void Vesk_MainMenu::addBackground() {
    const engine::Size& win = engine::Director::shared().getWinSize();
    background_ = engine::Sprite::create("bg-intro.png");
    background_->setScale(FitScale::cover(background_->getContentSize().height, 1024, 640));
    background_->setPosition(win.width / 2, win.height / 2 + 120);
    addChild(background_, 0);
}

void Vesk_MainMenu::addCat() {
    const float s = innerScale();
    engine::Sprite* cat = engine::Sprite::create("cat.png");
    cat->setAnchorPoint(Vec2(0, 0));
    cat->setScale(0.5f);
    cat->setPosition(40 * s, 5 * s);
    getInnerLayer()->addChild(cat, 2);
    engine::Sprite* balloons = engine::Sprite::create("Balloons.png");
    // The cat's 0.5 scale also shrinks its children, so 2 brings the balloons back to full size;
    // (170, 580) is likewise 85 right and 290 up from the cat's corner in layer units.
    balloons->setScale(2);
    balloons->setPosition(170, 580);
    cat->addChild(balloons, -1);
}

void Vesk_MainMenu::addLogo(float x) {
    const float s = innerScale();
    const float oy = Vesk_Utilities::getLayerPositionForInnerLayer().y;
    engine::Sprite* logo = engine::Sprite::create("logo.png");
    logo->setScale(s);
    // The height where the logo comes to rest, with half its scaled height added because a sprite
    // is placed by its centre. With s = 2, oy = 10 and a picture 100 high it is 10 + 10 + 100 =
    // 120, and the logo starts 400 lower, at -280.
    const float rest = 5 * s + oy * (s - 1) + logo->getContentSize().height * s / 2;
    logo->setPosition(x, rest - kLogoRise * s);
    addChild(logo, 0);
    // Adds back exactly what was subtracted above, so both must keep the same distance; ease-out
    // slows the logo as it arrives.
    logo->runAction(engine::EaseOut::create(engine::MoveBy::create(kLogoRiseTime, Vec2(0, kLogoRise * s)), kEaseRate));
}

void Vesk_MainMenu::addSettingsCorner() {
    const engine::Size& win = engine::Director::shared().getWinSize();
    const float s = innerScale();
    settingsButton_ = pictureButton("bt_Setting.png", this, &Vesk_MainMenu::menuSettings, s,
                                    Vec2(win.width - 925 * s, win.height / 2 + 220 * s));
    engine::Sprite* connector = engine::Sprite::create("connector.png");
    connector->setFlipX(true);
    connector->setRotation(120);
    connector->setScale(s);
    connector->setPosition(settingsButton_->getPosition() + Vec2(60 * s, -60 * s));
    addChild(connector, 0);
    // Made far larger than needed so that its edges stay out of sight: from y = -2000 it reaches
    // up to 3000.
    engine::LayerColor* column = engine::LayerColor::create(kColumn, 5000, 5000);
    column->setPosition(win.width - 375 * s, -2000);
    addChild(column, 0);
}

void Vesk_MainMenu::menuPlay(engine::Ref*) {
    click();
    randomGame();
}

void Vesk_MainMenu::menuFlashCards(engine::Ref*) {
    click();
    // Tested before anything is stored, so a tap without a chooser leaves the saved game type as
    // it was.
    if (!flashcardsChooser) {
        engine::log("Vesk_MainMenu: the flashcards chooser is not there yet");
        return;
    }
    engine::KeyValueStore::shared().setInt("mainGameType", 2);
    engine::Director::shared().replaceScene(flashcardsChooser());
}

// Uses the same size as TracingPoster::area, cut to whole units, so cell offsets from the centre
// apply to it. Needs addBackground to have run, as it reads the scale of background_.
engine::RenderTexture* Vesk_MainMenu::makePoster() const {
    const engine::Size& win = engine::Director::shared().getWinSize();
    const float s = innerScale();
    const float w = win.width / s, h = win.height / s;
    engine::RenderTexture* poster = engine::RenderTexture::create(static_cast<int>(w), static_cast<int>(h));
    engine::Sprite* background = engine::Sprite::create("bg-intro.png");
    background->setAnchorPoint(Vec2(0, 0));
    background->setPosition(0, 0);
    background->setScale(background_->getScale());
    engine::Sprite* letters = engine::Sprite::create("letterBackground.png");
    letters->setPosition(w / 2, h / 2);
    // What is visited between begin and end goes into the texture, the letters over the
    // background.
    poster->begin();
    poster->visitNode(background);
    poster->visitNode(letters);
    poster->end();
    return poster;
}

void Vesk_MainMenu::menuTracing(engine::Ref*) {
    click();
    if (!tracingChooser) {
        engine::log("Vesk_MainMenu: the tracing chooser is not there yet");
        return;
    }
    // Holds the poster for the length of the call; the chooser needs a reference of its own to
    // keep it longer.
    engine::RefPtr<engine::RenderTexture> poster(makePoster());
    engine::KeyValueStore& store = engine::KeyValueStore::shared();
    store.setInt("mainGameType", 3);
    // Tracing starts again at the first letter; letters count from 1, as in
    // TracingPoster::cellOffset.
    store.setInt("letterTraceCurrentLetter", 1);
    engine::Director::shared().replaceScene(tracingChooser(poster.get()));
}

void Vesk_MainMenu::menuSettings(engine::Ref*) {
    click();
    engine::Director::shared().replaceScene(Vesk_Settings::scene());
}
