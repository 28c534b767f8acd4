/*
 * Decides whether a stored request for the review prompt is honoured, and if so builds the popup
 * on the title menu. The decision only reads the store; showIfDue clears the request after it,
 * whatever the outcome. The popup carries its veil, buttons and labels as children, so they move
 * and scale with it.
 */
#include "shell/ReviewPrompt.h"

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/KeyValueStore.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "shell/FitScale.h"
#include "shell/LabelFit.h"
#include "shell/LanguageCodes.h"
#include "shell/MenuItemSpriteScale.h"
#include "shell/TitleMenu.h"
#include "shell/Vesk_Utilities.h"

namespace {

constexpr int kPopupZ = 1000;
constexpr float kPopupWidthShare = 0.8f;
constexpr engine::Color4B kVeil{0, 0, 0, 190};
// Placed at (-2000, -2000) in the popup's coordinates, the veil reaches from there to (3000,
// 3000), far beyond the popup on each side.
constexpr float kVeilSize = 5000;
constexpr engine::Color3B kMessageColour{199, 0, 255};

bool english() { return Vesk_Utilities::languageString() == LanguageCodes::kEnglish; }

// The label is centred on the button and fitted to its width less 30, which leaves 15 units on
// either side.
engine::Label* yesLabel(const engine::Node* button) {
    const engine::Size& size = button->getContentSize();
    engine::Label* label =
        engine::Label::create(Vesk_Utilities::localizedString("yes"), Vesk_Utilities::localFont(), 45);
    label->setColor(engine::Color3B::white());
    label->setPosition(size.width / 2, size.height / 2);
    LabelFit::shrinkToWidth(label, size.width - 30);
    return label;
}

// The text is laid out in a box of 550 by 200, then fitted to the window's width less 100.
engine::Label* message(const engine::Size& popup, float windowWidth) {
    engine::Label* label =
        engine::Label::create(Vesk_Utilities::localizedString("please_leave_review"), Vesk_Utilities::localFont(), 34,
                              engine::Size(550, 200), engine::TextAlignment::Center);
    label->setColor(kMessageColour);
    label->setPosition(popup.width / 2, popup.height - 255);
    LabelFit::shrinkToWidth(label, windowWidth - 100);
    return label;
}

}  // namespace

void ReviewPrompt::say(const std::string& sound) {
    engine::AudioEngine::shared().playEffect(english() ? sound : Vesk_Utilities::localizedSound(sound));
}

bool ReviewPrompt::due(const Settings& settings) {
    engine::KeyValueStore& store = engine::KeyValueStore::shared();
    if (!store.getBool("send_to_review")) return false;
    // The coin is tossed only when a request is stored. A toss that skips the prompt still uses
    // the request up, because showIfDue clears it anyway.
    if (settings.tossesCoin && engine::Random::arc4random() % 2 == 0) return false;
    return !store.getBool("review_is_done");
}

engine::Sprite* ReviewPrompt::showIfDue(TitleMenu* menu, const Settings& settings) {
    // The request must be read before the next line clears it; the other way round, no prompt
    // would ever be due.
    engine::Sprite* popup = due(settings) ? build(menu, settings) : nullptr;
    engine::KeyValueStore::shared().setBool("send_to_review", false);
    return popup;
}

engine::Sprite* ReviewPrompt::build(TitleMenu* menu, const Settings& settings) {
    using namespace engine;
    const Size& win = Director::shared().getWinSize();
    const bool en = english();
    say("please.mp3");

    Sprite* popup = Sprite::create(en ? "review_new.png" : "review_new_local.png");
    popup->setPosition(win.width / 2, win.height / 2);
    // The menu's tree holds the popup, so the returned pointer is for the caller's use and not a
    // handover of ownership.
    menu->addChild(popup, kPopupZ);
    if (settings.doublesOnTablet && KeyValueStore::shared().getBool("IS_IPAD")) popup->setScale(2);
    // The target passed is 0.8 of the window's width, for example 800 for a window 1000 wide.
    FitScale::growNode(popup, kPopupWidthShare * win.width);
    const Size& size = popup->getContentSize();

    LayerColor* veil = LayerColor::create(kVeil, kVeilSize, kVeilSize);
    veil->setPosition(-2000, -2000);
    // The negative z puts the veil behind the popup's own picture, while the popup's high z keeps
    // both above the menu's lower children.
    popup->addChild(veil, -1);

    auto* close =
        MenuItemSpriteScale::itemWithFiles("review_new_cross.png", "review_new_cross.png", menu, &TitleMenu::reviewNo);
    // The offsets count from the popup's middle: a popup of 800 by 600 has its cross at (45, 540).
    close->setPosition(size.width / 2 - 355, size.height / 2 + 240);

    const char* yesPicture = en ? "review_new_yes.png" : "review_new_yes_local.png";
    auto* yes = MenuItemSpriteScale::itemWithFiles(yesPicture, yesPicture, menu, &TitleMenu::reviewYes);
    yes->setPosition(size.width / 2, size.height / 2 + 27);
    // Only the pictures for other languages get text laid over them; in English the popup is left
    // with its pictures alone.
    if (!en) {
        yes->addChild(yesLabel(yes));
        popup->addChild(message(size, win.width));
    }

    Menu* buttons = Menu::create({close, yes});
    // Zero position and anchor make the button points above count from the popup's lower left
    // corner.
    buttons->setPosition(0, 0);
    buttons->setAnchorPoint(Vec2(0, 0));
    popup->addChild(buttons);
    return popup;
}
