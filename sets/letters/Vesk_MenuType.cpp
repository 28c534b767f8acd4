/*
 * Shows two case buttons and hands the title menu's poster on to the letter tracing. The
 * constructor lays down the background and the back button, and onEnter() adds the case buttons
 * and the title, whose words depend on the language. Both case buttons end in startTracing(),
 * which stores the choice before it builds the next scene, and poster_ keeps the texture alive
 * until then.
 */
#include "sets/letters/Vesk_MenuType.h"

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/KeyValueStore.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/Transition.h"
#include "sets/letters/GameLetterTracing.h"
#include "sets/letters/TracingPoster.h"
#include "shell/InnerLayer.h"
#include "shell/LabelFit.h"
#include "shell/MenuItemSpriteScale.h"
#include "shell/SetRegistry.h"
#include "shell/Vesk_Utilities.h"

namespace {

constexpr int kTopZ = 1000;
constexpr float kButtonGap = 200;
constexpr float kLabelSize = 28;
constexpr float kLabelY = 40;
// Room a label leaves on its button.
constexpr float kLabelMargin = 45;
constexpr engine::Color3B kPink{213, 52, 116};

}  // namespace

engine::Scene* Vesk_MenuType::sceneWithTexture(engine::RenderTexture* poster) {
    GameLetterTracing::forgetSavedPoster();
    return InnerLayer::sceneAtCorner(create(poster));
}

Vesk_MenuType* Vesk_MenuType::create(engine::RenderTexture* poster) {
    return engine::makeAutoreleased<Vesk_MenuType>(poster);
}

Vesk_MenuType::Vesk_MenuType(engine::RenderTexture* poster) : poster_(poster), size_(TracingPoster::area()) {
    engine::Sprite* background = engine::Sprite::create("bg.png");
    background->setScale(1.4f);
    background->setAnchorPoint(engine::Vec2(0, 0));
    background->setPosition(0, 0);
    addChild(background);

    backButton_ = MenuItemSpriteScale::itemWithFiles("bt_Back.png", "bt_Back.png", this, &Vesk_MenuType::btnTappedBack);
    backButton_->setPosition(45, size_.height - 45);
    backButton_->setScale(0.7f);
    engine::Menu* menu = engine::Menu::create({backButton_});
    // With the menu at the origin, the button's position counts from the layer's own corner: 45 in
    // from the left and 45 down from the top.
    menu->setPosition(0, 0);
    addChild(menu, kTopZ);
}

// Makes one case button at half the height of the area. The English picture is used as it is; in
// another language the local picture gets a translated label as a child, so the label moves and
// scales with the button.
MenuItemSpriteScale* Vesk_MenuType::caseButton(const char* englishPicture, const char* localPicture,
                                               const char* labelKey, void (Vesk_MenuType::*action)(engine::Ref*),
                                               float x) {
    const bool english = Vesk_Utilities::isEng();
    const char* picture = english ? englishPicture : localPicture;
    MenuItemSpriteScale* button = MenuItemSpriteScale::itemWithFiles(picture, picture, this, action);
    button->setPosition(x, size_.height / 2);
    if (!english) {
        const engine::Size& buttonSize = button->getContentSize();
        engine::Label* label =
            engine::Label::create(Vesk_Utilities::localizedString(labelKey), Vesk_Utilities::localFont(), kLabelSize);
        label->setColor(kPink);
        label->setPosition(buttonSize.width / 2, kLabelY);
        // A button 300 wide gives its label at most 255, so a long translation does not run to the
        // edges.
        LabelFit::shrinkToWidth(label, buttonSize.width - kLabelMargin);
        button->addChild(label);
    }
    return button;
}

void Vesk_MenuType::onEnter() {
    Layer::onEnter();
    // On an area 960 wide the two buttons stand at 280 and 680, 200 either side of the middle.
    capsButton_ = caseButton("bt_uc.png", "l_bt_uc.png", "upper_case_games", &Vesk_MenuType::btnTappedCaps,
                             size_.width / 2 - kButtonGap);
    smallButton_ = caseButton("bt_lc.png", "l_bt_lc.png", "lower_case_games", &Vesk_MenuType::btnTappedSmall,
                              size_.width / 2 + kButtonGap);
    engine::Menu* buttons = engine::Menu::create({capsButton_, smallButton_});
    buttons->setPosition(0, 0);
    addChild(buttons, kTopZ);

    const std::string title = Vesk_Utilities::isEng() ? "Choose Upper Case Letters or Lower Case Letters!"
                                                      : Vesk_Utilities::localizedString("chose_upper");
    engine::Label* label = engine::Label::create(title, Vesk_Utilities::localFont(), kLabelSize);
    label->setColor(kPink);
    label->setPosition(size_.width / 2, size_.height - 45);
    addChild(label, kTopZ);
}

void Vesk_MenuType::startTracing(bool caps) {
    engine::KeyValueStore& store = engine::KeyValueStore::shared();
    store.setBool("tracing_from_menu", false);
    engine::AudioEngine::shared().playEffect("click.mp3");
    store.setBool("isCaps", caps);
    // The scene is built after both values are stored, so anything that reads them while it is
    // built finds the new choice. This layer still holds the poster at that point.
    engine::Director::shared().replaceScene(GameLetterTracing::scene(poster_.get()));
}

void Vesk_MenuType::btnTappedCaps(engine::Ref*) { startTracing(true); }

void Vesk_MenuType::btnTappedSmall(engine::Ref*) { startTracing(false); }

void Vesk_MenuType::btnTappedBack(engine::Ref*) {
    // If the registry returns no menu, the chooser stays on screen.
    if (engine::Scene* menu = SetRegistry::titleMenu("Vesk"))
        engine::Director::shared().replaceScene(engine::TransitionMoveInT::create(kSlideSeconds, menu));
}
