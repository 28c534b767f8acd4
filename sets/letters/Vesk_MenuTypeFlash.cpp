/*
 * Shows three picture buttons and turns the tapped one into two stored flags before the flashcards
 * scene is built. create() makes the layer and then calls build() for the parts that stay, the
 * background, title and back button, while onEnter() makes the three-button menu anew at each
 * showing. The three choices go through open(), and the back button slides to the title menu
 * instead.
 */
#include "sets/letters/Vesk_MenuTypeFlash.h"

#include <string>

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/KeyValueStore.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Transition.h"
#include "sets/letters/GameFlashcards.h"
#include "shell/InnerLayer.h"
#include "shell/LabelFit.h"
#include "shell/MenuItemSpriteScale.h"
#include "shell/SetRegistry.h"
#include "shell/Vesk_Utilities.h"

namespace {

using engine::Vec2;

const engine::Color3B kPink(213, 52, 116);
constexpr float kTextSize = 28;
constexpr float kLabelY = 40;
constexpr float kLabelMargin = 45;
constexpr float kBackSlideSeconds = 0.6f;
constexpr int kTopZ = 1000;

engine::Label* pinkLabel(const std::string& text) {
    engine::Label* label = engine::Label::create(text, Vesk_Utilities::localFont(), kTextSize);
    label->setColor(kPink);
    return label;
}

}  // namespace

engine::Scene* Vesk_MenuTypeFlash::scene() { return InnerLayer::sceneAtCorner(create()); }

Vesk_MenuTypeFlash* Vesk_MenuTypeFlash::create() {
    Vesk_MenuTypeFlash* layer = engine::makeAutoreleased<Vesk_MenuTypeFlash>();
    layer->build();
    return layer;
}

Vesk_MenuTypeFlash::Vesk_MenuTypeFlash() : visible_(InnerLayer::visibleArea()) {}

void Vesk_MenuTypeFlash::build() {
    const float W = visible_.width, H = visible_.height;
    engine::Sprite* background = engine::Sprite::create("bg.png");
    background->setScale(1.4f);
    background->setAnchorPoint(Vec2(0, 0));
    addChild(background);

    engine::Label* title = pinkLabel(Vesk_Utilities::isEng() ? "Choose Upper Case Letters, Lower Case Letters, or Both!"
                                                             : Vesk_Utilities::localizedString("chose_upper_both"));
    title->setPosition(W / 2, H - 45);
    addChild(title, 0);

    backButton_ =
        MenuItemSpriteScale::itemWithFiles("bt_Back.png", "bt_Back.png", this, &Vesk_MenuTypeFlash::btnTappedBack);
    backButton_->setScale(0.7f);
    backButton_->setPosition(45, H - 45);
    engine::Menu* menu = engine::Menu::create({backButton_});
    menu->setPosition(0, 0);
    addChild(menu, kTopZ);
}

void Vesk_MenuTypeFlash::onEnter() {
    Layer::onEnter();
    buildChooserMenu();
}

void Vesk_MenuTypeFlash::buildChooserMenu() {
    // The old menu leaves the layer before a new one is made, so entering the screen again does
    // not stack a second set of buttons. The pointer is null until the first showing.
    if (chooserMenu_) chooserMenu_->removeFromParent();
    const float W = visible_.width, H = visible_.height;
    // On an area of 960 by 640 the buttons stand at (280, 410), (680, 410) and (480, 185).
    chooserMenu_ = engine::Menu::create({
        choice("bt_uc.png", &Vesk_MenuTypeFlash::btnTappedCaps, Vec2(W / 2 - 200, H / 2 + 90), "upper_case_games"),
        choice("bt_lc.png", &Vesk_MenuTypeFlash::btnTappedSmall, Vec2(W / 2 + 200, H / 2 + 90), "lower_case_games"),
        choice("bt_cc.png", &Vesk_MenuTypeFlash::btnTappedMix, Vec2(W / 2, H / 2 - 135), nullptr),
    });
    chooserMenu_->setPosition(0, 0);
    addChild(chooserMenu_, 0);
}

// Outside English the buttons show their pictures without words and carry a translated label.
MenuItemSpriteScale* Vesk_MenuTypeFlash::choice(const char* picture, void (Vesk_MenuTypeFlash::*action)(engine::Ref*),
                                                const Vec2& at, const char* labelKey) {
    const bool english = Vesk_Utilities::isEng();
    // Outside English the file name gets a prefix, so bt_uc.png becomes l_bt_uc.png.
    const std::string file = english ? std::string(picture) : std::string("l_") + picture;
    MenuItemSpriteScale* button = MenuItemSpriteScale::itemWithFiles(file, file, this, action);
    button->setPosition(at);
    // The button for both cases passes no label key, so it stays a bare picture outside English
    // too.
    if (english || !labelKey) return button;

    // The label is a child of the button, so it is placed and fitted in the button's own unscaled
    // size: 300 wide leaves 255 for the text.
    const engine::Size& size = button->getContentSize();
    engine::Label* label = pinkLabel(Vesk_Utilities::localizedString(labelKey));
    label->setPosition(size.width / 2, kLabelY);
    button->addChild(label);
    LabelFit::shrinkToWidth(label, size.width - kLabelMargin);
    return button;
}

void Vesk_MenuTypeFlash::btnTappedCaps(engine::Ref*) { open(true, false); }

void Vesk_MenuTypeFlash::btnTappedSmall(engine::Ref*) { open(false, false); }

void Vesk_MenuTypeFlash::btnTappedMix(engine::Ref*) { open(false, true); }

// The three buttons give (true, false), (false, false) and (false, true). isCaps is therefore
// false for both the small letters and the mix, and a reader has to look at isMix to tell them
// apart.
void Vesk_MenuTypeFlash::open(bool caps, bool mixed) {
    engine::AudioEngine::shared().playEffect("click.mp3");
    engine::KeyValueStore::shared().setBool("isCaps", caps);
    engine::KeyValueStore::shared().setBool("isMix", mixed);
    engine::Director::shared().replaceScene(GameFlashcards::scene());
}

void Vesk_MenuTypeFlash::btnTappedBack(engine::Ref*) {
    // With no menu from the registry the tap changes nothing.
    if (engine::Scene* menu = SetRegistry::titleMenu("Vesk"))
        engine::Director::shared().replaceScene(engine::TransitionMoveInT::create(kBackSlideSeconds, menu));
}
