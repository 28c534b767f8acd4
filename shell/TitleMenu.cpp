/*
 * Supplies the parts from which a set builds its title menu, and the handlers behind them.
 * addInnerLayer() and makeMusicSwitch() have to run before either switch menu is added, because
 * pinMusicSwitch() uses the results of both; finishBuilding() comes last. The grown-up buttons
 * pass their requests to gate_, which a timer polls, while music_ decides when the song timer is
 * set. onExit() drops the timers, so delayed work does not outlast the menu's time on screen.
 */
#include "shell/TitleMenu.h"

#include "engine/ActionEase.h"
#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/KeyValueStore.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "shell/LabelFit.h"
#include "shell/Language.h"
#include "shell/LinkAddresses.h"
#include "shell/LinkRotation.h"
#include "shell/SetRegistry.h"
#include "shell/Vesk_Utilities.h"

namespace {

constexpr const char* kMusicOn = "General_bt_music_on.png";
constexpr const char* kMusicOff = "General_bt_music_off.png";
constexpr const char* kHub = "General";
// The grown-up row, in design units from the flag.
constexpr float kRowStep = 88;
// The row's four buttons span 3 * 88 = 264 units, so 132 centres this one below them.
constexpr engine::Vec2 kNewGameFromFlag{132, -376};
constexpr float kNewGameSlide = 400;
constexpr float kNewGameSlideTime = 0.75f;
constexpr float kEaseRate = 2;

void click() { engine::AudioEngine::shared().playEffect("click.mp3"); }

void showPicture(engine::Node* image, const char* picture) {
    if (auto* sprite = engine::nodeCast<engine::Sprite>(image, "music switch picture"))
        sprite->setTexture(engine::TextureCache::shared().addImage(picture));
}

}  // namespace

// The music and the gate read settings_, not the parameter, which has been moved from by then.
// This relies on settings_ being declared before them in the class.
TitleMenu::TitleMenu(TitleMenuSettings settings)
    : settings_(std::move(settings)), music_(settings_.music), gate_(settings_.gate) {}

float TitleMenu::innerScale() { return Vesk_Utilities::getScaleNeededForInnerLayer(); }

void TitleMenu::startParentGatePoll() { schedule(&TitleMenu::checkParentGuard, ParentGate::kPollInterval); }

engine::Layer* TitleMenu::addInnerLayer(int z) {
    innerLayer_ = engine::Layer::create();
    // The corner arithmetic in pinMusicSwitch() takes the layer's position as its origin, so the
    // anchor has to stay at zero.
    innerLayer_->setAnchorPoint(engine::Vec2(0, 0));
    innerLayer_->setScale(innerScale());
    innerLayer_->setPosition(Vesk_Utilities::getLayerPositionForInnerLayer());
    addChild(innerLayer_, z);
    engine::log("IT IS  : %f - %f", innerLayer_->getPositionX(), innerLayer_->getScale());
    return innerLayer_;
}

MenuItemSpriteScale* TitleMenu::makeMusicSwitch() {
    const char* picture = music_.switchOn() ? kMusicOn : kMusicOff;
    musicSwitch_ = MenuItemSpriteScale::itemWithSprites(engine::Sprite::create(picture),
                                                        engine::Sprite::create(picture), this, &TitleMenu::menuSound);
    musicSwitch_->setScale(kMusicSwitchScale);
    return musicSwitch_;
}

MenuItemSpriteScale* TitleMenu::makeHomeButton() {
    auto* home = MenuItemSpriteScale::itemWithSprites(
        engine::Sprite::create("bt_Home.png"), engine::Sprite::create("bt_Home.png"), this, &TitleMenu::menuBack);
    home->setScale(kMusicSwitchScale);
    return home;
}

// Works out the corner in window points, then undoes the inner layer's position and scale, because
// the switch's menu sits on that layer. With scale 2, the layer at (100, 0) and a window 800 high,
// the corner is (96, 714) and the switch goes to (-2, 357).
void TitleMenu::pinMusicSwitch() {
    const float s = innerScale();
    const engine::Size& win = engine::Director::shared().getWinSize();
    const engine::Vec2 origin = innerLayer_->getPosition();
    const engine::Vec2 corner(48 * s, win.height - 43 * s);
    musicSwitch_->setPosition((corner.x - origin.x) / s, (corner.y - origin.y) / s);
}

void TitleMenu::addSwitchAndParkedHome(MenuItemSpriteScale* home, int z) {
    pinMusicSwitch();
    home->setPosition(kParkedHome, kParkedHome);
    engine::Menu* menu = engine::Menu::create({home, musicSwitch_});
    menu->setPosition(0, 0);
    innerLayer_->addChild(menu, z);
}

void TitleMenu::addMusicSwitchMenu(int z) {
    pinMusicSwitch();
    engine::Menu* menu = engine::Menu::create({musicSwitch_});
    menu->setPosition(0, 0);
    innerLayer_->addChild(menu, z);
}

void TitleMenu::addConnector(const MenuItemSpriteScale* settings) {
    const float s = innerScale();
    engine::Sprite* connector = engine::Sprite::create("connector.png");
    connector->setRotation(-15);
    connector->setScale(s);
    // The settings button stands (-180, 180) from Play, so at scale 1 the connector lands at
    // (-120, 120), a third of the way towards Play. Both positions are in the title layer's units,
    // which is why the connector is added there and not to the inner layer.
    connector->setPosition(settings->getPosition() + engine::Vec2(60 * s, -60 * s));
    addChild(connector, 0);
}

engine::Menu* TitleMenu::makeGrownUpRow(const engine::Vec2& flag) {
    using engine::Vec2;
    const float s = innerScale();
    const std::string flagPicture =
        "mini_l_bt_flag" + std::to_string(Language::flagNumber(Vesk_Utilities::languageString())) + ".png";
    MenuItemSpriteScale* language = pictureButton(flagPicture, this, &TitleMenu::menuLanguage, s, flag);

    // Called once for each row built, so building the row twice for one menu would advance the
    // rotation twice.
    LinkRotation::advance();
    // At scale 1 a flag at (100, 500) puts the resting point at (232, 124).
    const Vec2 rest = flag + kNewGameFromFlag * s;
    // The button is placed this far right of its resting point and the move below takes the same
    // distance off again, so the two must stay equal. Without the slide it is 0 and the button
    // starts at rest.
    const float slide = settings_.moreGamesSlidesIn ? kNewGameSlide * s : 0;
    MenuItemSpriteScale* newGame =
        pictureButton("iconNew.png", this, &TitleMenu::menuNewGame, s, rest + Vec2(slide, 0));

    MenuItemSpriteScale* mail =
        pictureButton("bt_mail.png", this, &TitleMenu::menuEmail, s, flag + Vec2(kRowStep * s, 0));
    MenuItemSpriteScale* site =
        pictureButton("bt_web.png", this, &TitleMenu::menuSite, s, flag + Vec2(2 * kRowStep * s, 0));
    MenuItemSpriteScale* rate =
        pictureButton("bt_review.png", this, &TitleMenu::menuRate, s, flag + Vec2(3 * kRowStep * s, 0));

    if (settings_.moreGamesSlidesIn)
        newGame->runAction(
            engine::EaseOut::create(engine::MoveBy::create(kNewGameSlideTime, Vec2(-slide, 0)), kEaseRate));
    // The label is a child of the button, so it slides and scales along with it. Its position is
    // therefore in the button's own unscaled units, without s.
    const engine::Size& size = newGame->getContentSize();
    engine::Label* label = engine::Label::create("More Games", "GROBOLDpro.ttf", 45);
    label->setColor(settings_.moreGamesColour);
    label->setPosition(size.width / 2, size.height + 28);
    newGame->addChild(label);

    engine::Menu* menu = engine::Menu::create({newGame, language, mail, site, rate});
    // The buttons were placed in window points, which hold only while the menu itself stays at the
    // origin.
    menu->setPosition(0, 0);
    return menu;
}

void TitleMenu::addPlayLabel(MenuItemSpriteScale* play, const std::string& text, const std::string& font) {
    if (engine::KeyValueStore::shared().getBool("EN")) return;
    const std::string& code = Vesk_Utilities::languageString();
    // The || binds tighter than the ?:, so either code gives 32.
    engine::Label* label = engine::Label::create(text, font, code == "ar" || code == "fa" ? 32 : 24);
    label->setColor(engine::Color3B::white());
    label->setPosition(play->getContentSize().width / 2, 48);
    LabelFit::shrinkToWidth(label, kPlayLabelWidth);
    play->addChild(label);
}

void TitleMenu::finishBuilding() {
    // The song timer is set here or in onEnter(), as music_ answers built() or shown(); both use
    // the same delay.
    if (music_.built()) scheduleNextSong();
    reviewPopup_ = ReviewPrompt::showIfDue(this, settings_.review);
}

void TitleMenu::scheduleNextSong() { scheduleOnce(&TitleMenu::playNextSong, settings_.music.musicDelay); }

void TitleMenu::onEnter() {
    engine::Layer::onEnter();
    engine::KeyValueStore::shared().setInt("nbGoodInRow", 0);
    if (music_.shown()) scheduleNextSong();
}

void TitleMenu::onExit() {
    // This also cancels a song or a review page still waiting for its delay, so neither comes up
    // after the menu has left.
    unscheduleAllSelectors();
    music_.left();
    engine::Layer::onExit();
}

void TitleMenu::playNextSong(float) { music_.nextSong(); }

// The switch is toggled before the sender is checked, so a sender that is not a sprite item still
// changes the sound but gets no new picture. Both states take the same picture, or the old one
// would show during a press.
void TitleMenu::menuSound(engine::Ref* item) {
    const char* picture = music_.toggleSwitch() ? kMusicOn : kMusicOff;
    auto* button = dynamic_cast<engine::MenuItemSprite*>(item);
    if (!button) return;
    showPicture(button->getNormalImage(), picture);
    showPicture(button->getSelectedImage(), picture);
}

void TitleMenu::menuBack(engine::Ref*) {
    click();
    SetRegistry::openTitleMenu(kHub);
}

void TitleMenu::menuLanguage(engine::Ref*) {
    engine::KeyValueStore& store = engine::KeyValueStore::shared();
    click();
    // When a setting is off its key is left as it was, not cleared.
    if (settings_.languageWritesGateCode) store.setInt("which_parent_chosen", 3);
    if (settings_.languageWritesFromMain) store.setBool("IS_FROM_MAIN", true);
    store.setString("active_game", kHub);
    engine::Director::shared().replaceScene(Language::scene());
}

// These four handlers differ only in the action they pass to the one gate.
void TitleMenu::menuEmail(engine::Ref*) { gate_.ask(ParentGate::Email); }
void TitleMenu::menuSite(engine::Ref*) { gate_.ask(ParentGate::Site); }
void TitleMenu::menuRate(engine::Ref*) { gate_.ask(ParentGate::SetStorePage); }
void TitleMenu::menuNewGame(engine::Ref*) { gate_.ask(ParentGate::ProgramStorePage); }

void TitleMenu::checkParentGuard(float) { gate_.poll(); }

void TitleMenu::removeReviewPopup() {
    if (!reviewPopup_) return;
    engine::RefPtr<engine::Sprite> keep(reviewPopup_);  // its own button is still being served
    // The pointer does not own the popup, so it is cleared before the removal; a second press then
    // returns at the check above.
    reviewPopup_ = nullptr;
    keep->removeFromParent();
}

void TitleMenu::reviewNo(engine::Ref*) {
    removeReviewPopup();
    ReviewPrompt::say("no.mp3");
}

void TitleMenu::reviewYes(engine::Ref*) {
    engine::KeyValueStore& store = engine::KeyValueStore::shared();
    store.setBool("review_is_done", true);
    // Flushed now, before the review page can take the player out of the app, so the answer is not
    // left waiting in memory.
    store.flush();
    removeReviewPopup();
    ReviewPrompt::say("yes.mp3");
    scheduleOnce(&TitleMenu::reviewYesSite, ReviewPrompt::kYesPageDelay);
}

void TitleMenu::reviewYesSite(float) {
    // In a set without a page, Yes is still stored and answered with its sound, and nothing opens.
    if (!settings_.review.yesPage.empty()) Vesk_Utilities::openURL(LinkAddresses::get(settings_.review.yesPage));
}
