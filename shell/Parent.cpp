/*
 * Builds the grown-ups' page and handles its taps. onEnter() puts the backdrop up first, since the
 * button menu, the labels and the awards picture all hang on it and use its coordinates. A table
 * there ties each button's picture and place to its handler. The link handlers look up an address
 * and hand it to openLink(), while the language button and the back button replace the scene.
 */
#include "shell/Parent.h"

#include <vector>

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/KeyValueStore.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "shell/GrownUpPage.h"
#include "shell/LabelFit.h"
#include "shell/Language.h"
#include "shell/LinkAddresses.h"
#include "shell/MainMenu.h"
#include "shell/MenuItemSpriteScale.h"
#include "shell/ParentGateMail.h"
#include "shell/Vesk_Utilities.h"

namespace {

using engine::Vec2;

constexpr const char* kPrivacyFont = "RussoOne-Regular.ttf";
// Heights of the button rows and the awards picture, in the backdrop's own units.
constexpr float kUpperRow = 535;
constexpr float kLowerRow = 300;
constexpr float kAwardsY = 140;
// Labels keep this far inside their button's width.
constexpr float kLabelMargin = 12;
// Line heights inside a button, measured from its bottom edge. A text of two lines uses both, and
// the single line of the review button takes the lower one.
constexpr float kUpperLineY = 73;
constexpr float kLowerLineY = 33;
constexpr float kPrivacyLineGap = 20;

void click() { engine::AudioEngine::shared().playEffect("click.mp3"); }

// The size the button texts start from, larger for the codes "ar" and "fa". addButtonLabels() adds
// to it: from 24 the translated lines come to 26, from 32 they come to 34.
int textBaseSize() {
    const std::string& code = Vesk_Utilities::languageString();
    return code == "ar" || code == "fa" ? 32 : 24;
}

// The label becomes a child of the button, so its place is counted from the button's corner and it
// moves with the button.
void addLabel(engine::Node* button, const std::string& text, const std::string& font, int size, float y) {
    const float width = button->getContentSize().width;
    engine::Label* label = engine::Label::create(text, font, static_cast<float>(size));
    label->setColor(engine::Color3B::white());
    label->setPosition(width / 2, y);
    // The text must be set in its font and size before it can be measured. A button 200 wide
    // leaves 188 for it.
    LabelFit::shrinkToWidth(label, width - kLabelMargin);
    button->addChild(label);
}

}  // namespace

engine::Scene* Parent::scene() { return GrownUpPage::scene(create()); }

Parent* Parent::create() { return engine::makeAutoreleased<Parent>(); }

std::string Parent::emailLink() {
    // Without a version: the subject stops at "Android" and its space.
    return ParentGateMail::link(LinkAddresses::get(LinkAddresses::kSupportEmail), kMakerName, "");
}

void Parent::onEnter() {
    engine::Layer::onEnter();
    engine::KeyValueStore::shared().setBool("isInParent", true);
    engine::Sprite* backdrop = GrownUpPage::addBackdrop(this);
    GrownUpPage::addBackButton(this, this, &Parent::back);
    // The columns are offsets from the backdrop's middle, so the rows stay centred if the
    // picture's width changes: 296 apart in the upper row, 172 apart in the lower.
    const float cx = backdrop->getContentSize().width / 2;

    struct Button {
        std::string picture;
        Vec2 at;
        void (Parent::*action)(engine::Ref*);
    };
    // The language button shows the flag of the current language: number 3 gives "bt_flag3.png".
    const std::string flag =
        "bt_flag" + std::to_string(Language::flagNumber(Vesk_Utilities::languageString())) + ".png";
    // The order matters: addButtonLabels() below gets its buttons by their index in this list. An
    // entry put in before the privacy button shifts those numbers.
    const std::vector<Button> buttons = {
        {flag, {cx - 296, kUpperRow}, &Parent::tapLanguage},
        {"bt_instruction_new.png", {cx, kUpperRow}, &Parent::tapInstructions},
        {"bt_review_new.png", {cx + 296, kUpperRow}, &Parent::tapReview},
        {"bt_email_new.png", {cx + 172, kLowerRow}, &Parent::tapEmail},
        {"bt_facebook_new.png", {cx - 172, kLowerRow}, &Parent::tapFacebook},
        {"bt_instagram_new.png", {cx - 344, kLowerRow}, &Parent::tapInstagram},
        {"bt_youtube_new.png", {cx + 344, kLowerRow}, &Parent::tapYoutube},
        {"bt_privacy.png", {cx, kLowerRow}, &Parent::tapPrivacy},
    };
    engine::Menu* menu = engine::Menu::create();
    // With the menu at the backdrop's origin, the positions in the table are also positions on the
    // backdrop.
    menu->setPosition(0, 0);
    std::vector<MenuItemSpriteScale*> items;
    for (const Button& button : buttons) {
        MenuItemSpriteScale* item = MenuItemSpriteScale::itemWithFiles(button.picture, button.picture, this, button.action);
        item->setPosition(button.at);
        menu->addChild(item);
        items.push_back(item);
    }
    // Instructions, review and privacy are the buttons that get their text from labels.
    addButtonLabels(items[1], items[2], items[7]);
    backdrop->addChild(menu);

    engine::Sprite* awards = engine::Sprite::create("parent_awards.png");
    awards->setPosition(cx, kAwardsY);
    backdrop->addChild(awards);
}

// Writes the texts on three buttons. Instructions and review follow the language, in its local
// font; the privacy button keeps its English words and a font of its own in every language.
void Parent::addButtonLabels(engine::Node* instructions, engine::Node* review, engine::Node* privacy) {
    const int b = textBaseSize();
    const std::string font = Vesk_Utilities::localFont();
    // English uses fixed texts and a larger step above the base size, 6 instead of 2; other
    // languages take their texts from the string table.
    if (Vesk_Utilities::isEng()) {
        addLabel(instructions, "Game", font, b + 6, kUpperLineY);
        addLabel(instructions, "Instructions", font, b + 6, kLowerLineY);
        addLabel(review, "Review Us!", font, b + 6, kLowerLineY);
    } else {
        addLabel(instructions, Vesk_Utilities::localizedString("game"), font, b + 2, kUpperLineY);
        addLabel(instructions, Vesk_Utilities::localizedString("instructions"), font, b + 2, kLowerLineY);
        addLabel(review, Vesk_Utilities::localizedString("please_rate_us"), font, b + 2, kLowerLineY);
    }
    // These two lines are placed from the button's middle, not its bottom edge: on a button 120
    // high they stand at 80 and 40.
    const float middle = privacy->getContentSize().height / 2;
    addLabel(privacy, "Privacy", kPrivacyFont, b + 6, middle + kPrivacyLineGap);
    addLabel(privacy, "Policy", kPrivacyFont, b + 6, middle - kPrivacyLineGap);
}

// The common end of the link handlers. They look the address up at the tap, not when the page is
// built.
void Parent::openLink(const std::string& link) {
    click();
    Vesk_Utilities::openURL(link);
}

void Parent::tapInstructions(engine::Ref*) { openLink(LinkAddresses::get(LinkAddresses::kInstructions)); }
void Parent::tapReview(engine::Ref*) { openLink(LinkAddresses::get(LinkAddresses::kProgramStorePage)); }
void Parent::tapEmail(engine::Ref*) { openLink(emailLink()); }
void Parent::tapFacebook(engine::Ref*) { openLink(LinkAddresses::get(LinkAddresses::kSocialPage)); }
void Parent::tapInstagram(engine::Ref*) { openLink(LinkAddresses::get(LinkAddresses::kPhotoPage)); }
void Parent::tapYoutube(engine::Ref*) { openLink(LinkAddresses::get(LinkAddresses::kVideoChannel)); }
void Parent::tapPrivacy(engine::Ref*) { openLink(LinkAddresses::get(LinkAddresses::kPrivacyPolicy)); }

void Parent::tapLanguage(engine::Ref*) {
    click();
    // The scene is replaced, not pushed, so this page is not kept underneath to return to.
    engine::Director::shared().replaceScene(Language::scene());
}

void Parent::back(engine::Ref*) {
    engine::AudioEngine::shared().playEffect("back.mp3");
    engine::Director::shared().replaceScene(MainMenu::scene());
}
