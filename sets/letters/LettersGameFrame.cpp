/*
 * Lays out the parts shared by the letters games and links their buttons and timers to the play
 * chain. The constructor works out the visible area first, because the bar, buttons and title are
 * placed from it. A game then adds the parts, either all at once through addFrame or one by one.
 * Each entry starts a timer for the game's own question, which the speaker button can repeat, and
 * winGame moves on to the next random game.
 */
#include "sets/letters/LettersGameFrame.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "sets/letters/LettersPlayChain.h"
#include "sets/letters/Vesk_Cat.h"
#include "shell/InnerLayer.h"
#include "shell/LabelFit.h"
#include "shell/MenuItemSpriteScale.h"
#include "shell/Vesk_Utilities.h"

namespace {

constexpr float kButtonInset = 45;
constexpr float kBarDrop = 40;
constexpr float kTitleDrop = 45;
constexpr float kButtonScale = 0.7f;
// One below kTopZ, so the buttons and the title are drawn over the bar.
constexpr int kBarZ = 999;
constexpr int kTopZ = 1000;

using Handler = void (LettersGameFrame::*)(engine::Ref*);

MenuItemSpriteScale* button(const char* picture, LettersGameFrame* game, Handler action) {
    MenuItemSpriteScale* item = MenuItemSpriteScale::itemWithFiles(picture, picture, game, action);
    item->setScale(kButtonScale);
    return item;
}

}  // namespace

engine::Scene* LettersGameFrame::sceneWith(LettersGameFrame* game) { return InnerLayer::sceneAtCorner(game); }

LettersGameFrame::LettersGameFrame() {
    const engine::Size& win = engine::Director::shared().getWinSize();
    const float s = Vesk_Utilities::getScaleNeededForInnerLayer();
    // The layer is shown scaled by s, so dividing by it gives the window in layer units: at a
    // scale of 2, a window of 1024 by 768 leaves 512 by 384 to lay out.
    visible_ = engine::Size(win.width / s, win.height / s);
}

void LettersGameFrame::onEnter() {
    Layer::onEnter();
    // startGameSound is virtual, so the timer reaches the game's own version. An override of
    // onEnter must call this one or the question is not asked by itself.
    scheduleOnce(&LettersGameFrame::startGameSound, kQuestionDelay);
}

void LettersGameFrame::btnTappedBack(engine::Ref*) { LettersPlayChain::back(); }

// Calls the question directly, without the delay used on entry.
void LettersGameFrame::btnTappedSpeaker(engine::Ref*) { startGameSound(0); }

void LettersGameFrame::winGame(float) { LettersPlayChain::randomGame(); }

void LettersGameFrame::addFrame(const std::string& englishTitle, const std::string& titleKey, int backgroundZ,
                                int catZ) {
    addBackground(backgroundZ);
    addTitleBar();
    addButtons();
    addTitle(englishTitle, titleKey);
    addCat(catZ);
}

engine::Sprite* LettersGameFrame::addBackground(int z) {
    engine::Sprite* background = engine::Sprite::create("bg.png");
    background->setAnchorPoint(engine::Vec2(0, 0));
    background->setPosition(0, 0);
    background->setScale(1.4f);
    addChild(background, z);
    return background;
}

void LettersGameFrame::addTitleBar() {
    titleBar_ = engine::Sprite::create("pinkbar.png");
    titleBar_->setPosition(visible_.width / 2, visible_.height - kBarDrop);
    // Stretches the bar sideways only; its height stays that of the picture.
    titleBar_->setScaleX(2);
    titleBar_->setScaleY(1);
    addChild(titleBar_, kBarZ);
}

void LettersGameFrame::addButtons() {
    backButton_ = button("bt_Back.png", this, &LettersGameFrame::btnTappedBack);
    backButton_->setPosition(kButtonInset, visible_.height - kBarDrop);
    speakerButton_ = button("bt_Speaker.png", this, &LettersGameFrame::btnTappedSpeaker);
    speakerButton_->setPosition(visible_.width - kButtonInset, visible_.height - kBarDrop);
    engine::Menu* menu = engine::Menu::create({backButton_, speakerButton_});
    // With the menu at the origin, the button positions above count as layer positions. On a
    // visible area of 1024 by 768 they are (45, 728) and (979, 728).
    menu->setPosition(0, 0);
    addChild(menu, kTopZ);
}

engine::Label* LettersGameFrame::addTitle(const std::string& englishTitle, const std::string& titleKey) {
    return addTitleText(Vesk_Utilities::isEng() ? englishTitle : Vesk_Utilities::localizedString(titleKey));
}

engine::Label* LettersGameFrame::addTitleText(const std::string& text) {
    titleLabel_ = engine::Label::create(text, Vesk_Utilities::localFont(), 40);
    titleLabel_->setPosition(visible_.width / 2, visible_.height - kTitleDrop);
    // Fitted after the text and font are set, since a translated title can be wider than
    // kTitleWidth.
    LabelFit::shrinkToWidth(titleLabel_, kTitleWidth);
    addChild(titleLabel_, kTopZ);
    return titleLabel_;
}

Vesk_Cat* LettersGameFrame::addCat(int z) {
    cat_ = Vesk_Cat::create();
    addChild(cat_, z);
    return cat_;
}
