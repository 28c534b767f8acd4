/*
 * Plays a series of questions on one scaled inner layer. Entering the scene builds the layer,
 * resets the count and asks for the first question; each later call of newQuestion draws a type,
 * builds the question with its bar and back button, gives it a background and slides the pair in
 * as the previous pair leaves. Positions are in the inner layer's units, so window distances are
 * divided by its scale. Questions are held by reference while they slide, and backgrounds are
 * found again by tag.
 */
#include "sets/catquiz/Pemb_GameScene.h"

#include "engine/ActionEase.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "sets/catquiz/Pemb_MainMenu.h"
#include "sets/catquiz/Pemb_Question.h"
#include "sets/catquiz/Pemb_QuestionTypes.h"
#include "sets/catquiz/Pemb_Stamps.h"
#include "sets/catquiz/Pemb_Utilities.h"
#include "shell/MenuItemSpriteScale.h"

namespace {

using engine::Vec2;

constexpr float kBackScale = 0.7f;
constexpr float kBackInset = 43;
constexpr float kDesignWidth = 1152;
constexpr float kDesignHeight = 640;
constexpr float kCentreX = kDesignWidth / 2;
constexpr int kParticleZ = 255;
constexpr float kFarAway = 10000;

float contentScale() { return engine::Director::shared().getContentScaleFactor(); }

}  // namespace

Pemb_GameScene* Pemb_GameScene::create() {
    auto* scene = engine::makeAutoreleased<Pemb_GameScene>();
    // Readies the sparkles far outside the view before the first right answer needs them.
    engine::ParticleSystem* warmUp = engine::ParticleSystem::create("star.plist");
    warmUp->setPosition(kFarAway, kFarAway);
    warmUp->setAutoRemoveOnFinish(true);
    scene->addChild(warmUp, kParticleZ);
    return scene;
}

// Undoes the inner layer's offset and scale for the window's top edge. With a window 768 high, the
// layer at y 64 and scale 1.1, the top is (768 - 64) / 1.1 = 640. Without a layer the plain window
// height is returned.
float Pemb_GameScene::visibleTop(const engine::Node* inner) {
    const float height = engine::Director::shared().getWinSize().height;
    if (!inner) return height;
    return (height - inner->getPositionY()) / inner->getScale();
}

void Pemb_GameScene::onEnter() {
    engine::Scene::onEnter();
    backEnabled_ = true;
    zCounter_ = kFirstZ;
    innerLayer_ = engine::Layer::create();
    innerLayer_->setAnchorPoint(Vec2(0, 0));
    addChild(innerLayer_);
    innerLayer_->setScale(Pemb_Utilities::getScaleNeededForInnerLayer());
    innerLayer_->setPosition(Pemb_Utilities::getLayerPositionForInnerLayer());
    lastType_ = -1;
    questionCount_ = 0;
    const int switchedOn = Pemb_QuestionTypes::countOffered(Pemb_QuestionTypes::offered());
    startMusic();
    // With a single type switched on, a series can only be filled by repeating it; with two or
    // more, the draw is told not to repeat.
    repeatsAllowed_ = switchedOn <= 1;
    newQuestion();
}

// With sound switched off the volume goes to 0 but nothing is stopped, so a tune already playing
// runs on unheard. With sound on, a tune that is already playing is left to continue and only its
// volume is set.
void Pemb_GameScene::startMusic() const {
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    if (!engine::KeyValueStore::shared().getBool("Pemb_options_sound")) {
        audio.setBackgroundMusicVolume(0);
        return;
    }
    audio.setBackgroundMusicVolume(kMusicVolume);
    if (!audio.isBackgroundMusicPlaying()) {
        audio.stopBackgroundMusic();
        audio.playBackgroundMusic("music.mp3", true);
    }
}

void Pemb_GameScene::onExit() {
    unscheduleAllSelectors();
    engine::Scene::onExit();
}

void Pemb_GameScene::newQuestion() {
    // The count rises before the test, so calls one to three build questions and the fourth opens
    // the reward.
    if (++questionCount_ > kQuestionsPerSeries) {
        engine::Director::shared().replaceScene(Pemb_Stamps::scene());
        return;
    }
    const int type = Pemb_QuestionTypes::draw(lastType_, repeatsAllowed_);
    Pemb_Question* question = Pemb_QuestionTypes::create(type);
    if (!question) {
        engine::log("Pemb_GameScene: no question type can be built");
        return;
    }
    lastType_ = type;
    // The reference to the leaving question is taken before the current one is overwritten. It
    // keeps that question alive through its slide, and lets go of the one before it. These members
    // change only once a question has been built, so a failed build leaves them as they were.
    oldQuestion_ = currentQuestion_;
    currentQuestion_ = question;
    engine::log("GAME : %i", type);

    const float s = innerLayer_->getScale();
    const Vec2& offset = innerLayer_->getPosition();
    const engine::Size& win = engine::Director::shared().getWinSize();
    const float c = contentScale();
    addFrame(question);
    // The start is exactly one slide above the rest position, so this sum must match the distance
    // in slide. With content scale 1, layer y 33 and scale 1.1 it is 640 + 66 / 1.1 = 700, and the
    // slide moves the question down by 700 to 0.
    question->setPosition(0, kDesignHeight / c + 2 * offset.y / s);
    engine::log("INNER : %f - %f - %f - %f", offset.y / s, s, c * win.width / 960, c * win.height / kDesignHeight);
    engine::Sprite* background = addBackground();

    if (started_) {
        slide(question, false);
        if (oldQuestion_) slide(oldQuestion_.get(), true);
        slide(background, false);
        // The new background has no tag yet, so this lookup finds the previous one.
        if (engine::Node* old = innerLayer_->getChildByTag(kBackgroundTag)) slide(old, true);
    } else {
        question->setPosition(Pemb_Utilities::point(0, 0));
        started_ = true;
        question->setIsFirstQuestion(true);
        background->setPosition(kCentreX + offset.x / (2 * s), offset.y / (2 * s) - offset.y);
    }
    // Retagging waits until the lookup above is done. The old background gives up its tag before
    // the new one takes it, so the next call finds the right one.
    if (engine::Node* old = innerLayer_->getChildByTag(kBackgroundTag)) old->setTag(kOldBackgroundTag);
    background->setTag(kBackgroundTag);
    // The question takes the z that addBackground has just raised, which puts this pair above the
    // earlier ones, and it joins after its background.
    innerLayer_->addChild(question, zCounter_);
}

void Pemb_GameScene::addFrame(Pemb_Question* question) {
    const float s = innerLayer_->getScale();
    const float top = visibleTop(innerLayer_);
    engine::Sprite* bar = engine::Sprite::create("pinkbar.png");
    bar->setScaleX(2);
    bar->setPosition(kCentreX, top - bar->getContentSize().height / 2);
    question->addChild(bar);

    MenuItemSpriteScale* back = MenuItemSpriteScale::itemWithSprites(
        engine::Sprite::create("bt_Back.png"), engine::Sprite::create("bt_Back.png"), this, &Pemb_GameScene::menuBack);
    // Subtracting the layer's offset cancels it. With layer x 50 and scale 1.25, x is 43 - 40 = 3,
    // which lands at 50 + 3 * 1.25 = 53.75 in the window, the inset of 43 times the scale.
    back->setPosition(kBackInset - innerLayer_->getPositionX() / s, top - kBackInset);
    back->setScale(kBackScale);
    engine::Menu* menu = engine::Menu::create({back});
    menu->setPosition(0, 0);
    question->addChild(menu);
}

engine::Sprite* Pemb_GameScene::addBackground() {
    const float s = innerLayer_->getScale();
    const Vec2& offset = innerLayer_->getPosition();
    const float height = engine::Director::shared().getWinSize().height;
    engine::Sprite* background = engine::Sprite::create("bg.png");
    background->setScale(kBackgroundScale);
    innerLayer_->addChild(background, ++zCounter_);
    background->setAnchorPoint(Vec2(0.5f, 0));
    background->setPosition(kCentreX + offset.x / (2 * s), kDesignHeight / contentScale() + offset.y / (2 * s));
    engine::log("USED X");
    if (kBackgroundScale * background->getContentSize().height < height) engine::log("USED Y");
    return background;
}

void Pemb_GameScene::slide(engine::Node* node, bool removeAfter) {
    const float s = innerLayer_->getScale();
    const Vec2 down(0, -(kDesignHeight / contentScale() + 2 * innerLayer_->getPositionY() / s));
    engine::ActionInterval* move = engine::EaseIn::create(engine::MoveBy::create(kSlideSeconds, down), kSlideEaseRate);
    if (!removeAfter) {
        node->runAction(move);
        return;
    }
    // The node is removed only when its move has ended. The callback receives the node itself, so
    // questions and backgrounds share this path.
    node->runAction(engine::Sequence::create(
        move, engine::CallFuncN::create([this](engine::Node* done) { deleteQuestion(done); })));
}

// A removed question is not freed yet: oldQuestion_ still holds it until the next newQuestion
// replaces it.
void Pemb_GameScene::deleteQuestion(engine::Node* node) {
    node->stopAllActions();
    node->removeFromParent();
}

void Pemb_GameScene::menuBack(engine::Ref*) {
    if (!backEnabled_) return;
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    audio.playEffect("button.wav");
    audio.playEffect(Pemb_Utilities::localizedSound("Goodbye.mp3"));
    engine::Director::shared().replaceScene(Pemb_MainMenu::scene());
}
