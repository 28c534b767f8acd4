/*
 * Fills a play scene when its layer is shown and moves the chain on once a game is won.
 * sceneWith() first scales and places the layer, which margins() relies on when onEnter() puts the
 * children, bar and back button at the window's edges. nextQuestion() picks a game while host_ is
 * null and otherwise goes on to a new scene or the reward. Each step replaces the whole scene, so
 * the count and last number travel through the store.
 */
#include "shell/PlayLayer.h"

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Transition.h"
#include "shell/GamePick.h"
#include "shell/MenuItemSpriteScale.h"
#include "shell/SetRegistry.h"

namespace {

constexpr engine::Vec2 kDesignCentre{576, 320};
constexpr float kDesignWidth = 1152;
constexpr float kDesignHeight = 640;
// The children's distance from the window's right (boy) and left (girl) edges and its bottom.
constexpr float kBoyFromRight = 90;
constexpr float kGirlFromLeft = 94;
constexpr float kKidsFromBottom = 110;
constexpr float kBackInset = 43;
constexpr float kBackScale = 0.7f;

engine::KeyValueStore& store() { return engine::KeyValueStore::shared(); }

}  // namespace

PlayLayer::PlayLayer(const PlayProfile& profile) : profile_(profile) {}

engine::Scene* PlayLayer::sceneWith(PlayLayer* layer) {
    const SetServices& services = SetServices::of(layer->profile_.services);
    engine::Scene* scene = engine::Scene::create();
    layer->setAnchorPoint(engine::Vec2(0, 0));
    layer->setScale(services.getScaleNeededForInnerLayer());
    layer->setPosition(services.getLayerPositionForInnerLayer());
    engine::log("NEW POS : %f, %f", layer->getPositionX(), layer->getPositionY());
    scene->addChild(layer);
    return scene;
}

void PlayLayer::onEnter() {
    engine::Layer::onEnter();
    setKeypadEnabled(true);
    if (store().getBool(profile_.musicSwitch)) engine::AudioEngine::shared().setBackgroundMusicVolume(kMusicVolume);
    // With a host left from an earlier showing, the nextQuestion(0) below would count a win
    // instead of picking a game.
    host_ = nullptr;
    addBackground();
    addBeforeHost();
    nextQuestion(0);
    addKids();
    addTitleBar();
    addBackMenu();
    kids_.startBlinking();
}

void PlayLayer::keyBackClicked() {
    if (profile_.backKeyLeaves) back(nullptr);
}

void PlayLayer::back(engine::Ref*) {
    engine::AudioEngine::shared().playEffect(profile_.backSound);
    SetRegistry::openTitleMenu(profile_.titleMenu);
}

void PlayLayer::nextQuestion(float) {
    // Unscheduled before anything else, so a later tick cannot count the same win again.
    unschedule(&PlayLayer::nextQuestion);
    if (host_)
        goOn();
    else
        pickGame();
}

void PlayLayer::pickGame() {
    if (profile_.pageSoundAtPick) engine::AudioEngine::shared().playEffect("page.mp3");
    const int game = GamePick::next(*profile_.switches, store().getInt("lastQuestionNumber"));
    host_ = profile_.makeHost(game);
    store().setInt("lastQuestionNumber", game);
    addChild(host_, profile_.hostZ, GameHost::kTag);
}

void PlayLayer::goOn() {
    int won = store().getInt("nbRightQuestionsInRow");
    // A stored 5, say, would never meet the equality test below and would only climb further from
    // it.
    if (won < 0 || won >= kRewardEvery) {
        engine::log("%s: nbRightQuestionsInRow %d out of range; counting from 0", profile_.setWord, won);
        won = 0;
    }
    engine::Director& director = engine::Director::shared();
    // The stored number leaves out the win just made: 0 and 1 become 1 and 2 and slide in a new
    // play scene, while 2 opens the reward.
    if (won + 1 == kRewardEvery) {
        store().setInt("nbRightQuestionsInRow", 0);
        director.replaceScene(profile_.reward());
        return;
    }
    store().setInt("nbRightQuestionsInRow", won + 1);
    director.replaceScene(engine::TransitionMoveInT::create(kSlideSeconds, profile_.playScene()));
}

void PlayLayer::addBackground() {
    background_ = engine::Sprite::create(profile_.background);
    background_->setPosition(kDesignCentre);
    background_->setScale(profile_.backgroundScale);
    addChild(background_, 0);
}

// The layer's offset in its parent, divided by its scale: at x 96 and scale 2 the margin is 48
// design units. This holds because sceneWith() anchors the layer at its lower left corner.
engine::Vec2 PlayLayer::margins() const {
    const float s = getScale();
    return engine::Vec2(getPositionX() / s, getPositionY() / s);
}

void PlayLayer::addKids() {
    const engine::Vec2 m = margins();
    kids_.addTo(this, profile_.kids);
    // In layer coordinates the window runs from -m.x to kDesignWidth + m.x. With a margin of 48
    // the boy stands at 1152 - 90 + 48 = 1110 and the girl at 94 - 48 = 46.
    kids_.getBoy()->setPosition(kDesignWidth - kBoyFromRight + m.x, kKidsFromBottom - m.y);
    kids_.getGirl()->setPosition(kGirlFromLeft - m.x, kKidsFromBottom - m.y);
}

void PlayLayer::addTitleBar() {
    // Centred on the window, which is centred on the design area, and hung from its top edge.
    titleBar_ = engine::Sprite::create("pinkbar.png");
    titleBar_->setScaleX(profile_.titleBarScaleX);
    // Half the height is taken off because the position is the bar's centre; the unscaled height
    // serves, as only the width is scaled.
    titleBar_->setPosition(kDesignCentre.x, kDesignHeight + margins().y - titleBar_->getContentSize().height / 2);
    addChild(titleBar_, 0);
}

void PlayLayer::addBackMenu() {
    const engine::Vec2 m = margins();
    backButton_ = MenuItemSpriteScale::itemWithSprites(engine::Sprite::create("bt_Back.png"),
                                                       engine::Sprite::create("bt_Back.png"), this, &PlayLayer::back);
    backButton_->setScale(kBackScale);
    backButton_->setPosition(kBackInset - m.x, kDesignHeight + m.y - kBackInset);
    engine::Menu* menu = engine::Menu::create({backButton_});
    // At the layer's origin the menu adds no offset, so the button's position counts in layer
    // coordinates.
    menu->setPosition(0, 0);
    addChild(menu, 0);
}
