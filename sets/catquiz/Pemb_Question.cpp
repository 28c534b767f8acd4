/*
 * Sets up the parts shared by the quiz questions and runs their feedback. onEnter resets the state
 * and puts the slide, with the cat on it, on the parent's background; subclasses build on that.
 * rightAnswer starts a timed chain: happy, then iphoneAction for the ride, doneSlide at its end,
 * and changeQuestion from its own timer. The wrong-answer methods replace whatever the cat is
 * doing and change no timers. onExit cancels the timers still pending.
 */
#include "sets/catquiz/Pemb_Question.h"

#include "engine/ActionsComposite.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsInterval.h"
#include "engine/Animate.h"
#include "engine/AnimationCache.h"
#include "engine/AudioEngine.h"
#include "engine/KeyValueStore.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Random.h"
#include "engine/SpriteFrameCache.h"
#include "sets/catquiz/Pemb_Difficulty.h"
#include "sets/catquiz/Pemb_GameScene.h"
#include "sets/catquiz/Pemb_Utilities.h"
#include "shell/LabelFit.h"
#include "shell/MenuItemSpriteScale.h"

namespace {

using engine::Vec2;

constexpr float kButtonScale = 0.7f;
constexpr float kCornerInset = 43;
// Delay and ride take 0.5 + 1.5 = 2 s, which leaves about a second before changeQuestion at 3 s.
constexpr float kRideDelay = 0.5f;
constexpr float kRideSeconds = 1.5f;
// From its place at (112, 483) this takes the cat to (327, 83) on the slide.
constexpr Vec2 kRide{215, -400};
constexpr float kRideScale = 1.25f;
constexpr float kRideAngle = -20;
// A negative order draws the stars behind the cat they are attached to.
constexpr int kStarsZ = -1;

void play(const std::string& sound) { engine::AudioEngine::shared().playEffect(sound); }

engine::SpriteFrame* frame(const char* name) { return engine::SpriteFrameCache::shared().spriteFrameByName(name); }

engine::Animation* animation(const char* name) { return engine::AnimationCache::shared().getAnimation(name); }

// One of n numbered voices, "correct_" 1 to n for instance.
std::string numbered(const char* stem, int n) {
    // The remainder is 0 to n - 1, so with n = 3 the number is 1, 2 or 3.
    return Pemb_Utilities::append(stem, static_cast<int>(engine::Random::arc4random() % n) + 1, ".mp3");
}

}  // namespace

// The effect has no parent yet: the caller adds it, and the point is in that parent's coordinates.
engine::ParticleSystem* Pemb_Question::burst(const char* file, const Vec2& at) {
    engine::ParticleSystem* particles = engine::ParticleSystem::create(file);
    particles->setPosition(at);
    particles->setAutoRemoveOnFinish(true);
    return particles;
}

bool Pemb_Question::english() { return engine::KeyValueStore::shared().getBool("EN"); }

float Pemb_Question::innerScale() const { return getParent() ? getParent()->getScale() : 1; }

void Pemb_Question::onEnter() {
    engine::Layer::onEnter();
    cards_.clear();
    difficulty_ = Pemb_Difficulty::read();
    acceptingAnswers_ = true;
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    addSlideAndCat();
}

void Pemb_Question::addSlideAndCat() {
    const float s = innerScale();
    const Vec2 offset = getParent() ? getParent()->getPosition() : Vec2();
    engine::Sprite* slide = engine::Sprite::create("slide.png");
    slide->setAnchorPoint(Vec2(0, 0));
    slide->setScale(kSlideScale);
    // The parent's offset is halved and taken out of its scale: at scale 1 an offset of (20, 10)
    // puts the slide at (220, 5).
    slide->setPosition(230 - offset.x / (2 * s), offset.y / (2 * s));
    engine::Node* inner = getParent();
    engine::Node* background = inner ? engine::nodeCast<engine::Sprite>(
                                           inner->getChildByTag(Pemb_GameScene::kBackgroundTag), "question background")
                                     : nullptr;
    if (!background) {
        engine::log("Pemb_Question: no background to put the slide on; it goes on the question");
        background = this;
    }
    background->addChild(slide, kSlideZ);
    cat_ = engine::Sprite::createWithSpriteFrameName(kRestingFrame);
    cat_->setPosition(112, 483);
    slide->addChild(cat_, kCatZ);
}

void Pemb_Question::onExit() {
    cards_.clear();
    // Pending happy or changeQuestion calls must not fire on a question that has left.
    unscheduleAllSelectors();
    engine::Layer::onExit();
}

bool Pemb_Question::touchBegan(engine::Touch* touch) {
    // The box is tested against the touch in window points over the scale, as the quiz always did.
    const Vec2 p = touch->getLocation() / innerScale();
    const engine::Size& size = cat_->getContentSize();
    const Vec2& at = cat_->getPosition();
    // The box is centred on the cat and twice its size, so a 100 by 120 cat at (112, 483) answers
    // from (12, 363) to (212, 603).
    const engine::Rect box(at.x - size.width, at.y - size.height, 2 * size.width, 2 * size.height);
    if (cat_->numberOfRunningActions() == 0 && box.containsPoint(p)) {
        play("meow.mp3");
        cat_->runAction(engine::Animate::create(animation("cat_smile_touch")));
    }
    return true;
}

void Pemb_Question::addTitle(const std::string& englishText, const std::string& key) {
    if (english())
        addTitleLabel(englishText, false);
    else
        addTitleLabel(Pemb_Utilities::localizedString(key), true);
}

void Pemb_Question::addTitleLabel(const std::string& text, bool fit) {
    title_ = engine::Label::create(text, Pemb_Utilities::localFont(), kTitleSize);
    title_->setColor(engine::Color3B::white());
    title_->setPosition(576, Pemb_GameScene::visibleTop(getParent()) - kCornerInset);
    addChild(title_, kTitleZ);
    if (fit) LabelFit::shrinkToWidth(title_, kTitleWidth);
}

void Pemb_Question::placeSpeaker() {
    speaker_ = MenuItemSpriteScale::itemWithSprites(engine::Sprite::create("bt_Speaker.png"),
                                                    engine::Sprite::create("bt_Speaker.png"), this,
                                                    &Pemb_Question::speakerTapped);
    speaker_->setScale(kButtonScale);
    const float s = innerScale();
    const float ox = getParent() ? getParent()->getPositionX() : 0;
    // The parent's x offset is divided by its scale to get the question's own units; an offset of
    // 50 at scale 1.25 adds 40.
    speaker_->setPosition(1109 + ox / s, Pemb_GameScene::visibleTop(getParent()) - kCornerInset);
    engine::Menu* menu = engine::Menu::create({speaker_});
    menu->setPosition(0, 0);
    addChild(menu, kTitleZ);
}

void Pemb_Question::speakerTapped(engine::Ref*) {
    if (ask_) ask_();
}

void Pemb_Question::restCat() { cat_->setSpriteFrame(frame(kRestingFrame)); }

void Pemb_Question::runCatAnimation(const char* name, bool restoreFrame, unsigned times) {
    engine::Animation* cached = animation(name);
    // The flag is set on the animation held by the cache, so it is written on every call rather
    // than assumed.
    cached->setRestoreOriginalFrame(restoreFrame);
    engine::Animate* animate = engine::Animate::create(cached);
    cat_->runAction(times > 1 ? static_cast<engine::Action*>(engine::Repeat::create(animate, times)) : animate);
}

void Pemb_Question::playCorrectVoice() {
    if (english())
        play(numbered("correct_", 5));
    else
        play(Pemb_Utilities::localizedSound(numbered("correct_", 3)));
}

void Pemb_Question::rightAnswer() {
    cat_->stopAllActions();
    // With praiseSilenced_ the resting frame, the magic sound and the voice are left out, but the
    // stars, happy and the change of question still come.
    if (!praiseSilenced_) restCat();
    acceptingAnswers_ = false;
    const engine::Size& size = cat_->getContentSize();
    catStars_ = burst("cat_stars.plist", Vec2(size.width / 2, size.height / 2));
    cat_->addChild(catStars_.get(), kStarsZ);
    if (!praiseSilenced_) play("Magic.mp3");
    scheduleOnce(&Pemb_Question::happy, kHappyDelay);
    if (!praiseSilenced_) playCorrectVoice();
    scheduleOnce(&Pemb_Question::changeQuestion, kNextQuestionDelay);
}

void Pemb_Question::happy(float) {
    play(engine::Random::arc4random() % 2 == 1 ? "happy_2.mp3" : "happy_1.mp3");
    iphoneAction();
}

void Pemb_Question::iphoneAction() {
    engine::FiniteTimeAction* ride =
        engine::Sequence::create(engine::DelayTime::create(kRideDelay),
                                 engine::Spawn::create(engine::MoveBy::create(kRideSeconds, kRide),
                                                       engine::ScaleTo::create(kRideSeconds, kRideScale),
                                                       engine::RotateTo::create(kRideSeconds, kRideAngle)));
    if (!praiseSilenced_) {
        restCat();
        engine::Animation* smile = animation("cat_animation_g");
        // Without restoring, the cat keeps the smile's last frame at the end.
        smile->setRestoreOriginalFrame(false);
        ride = engine::Spawn::create(ride, engine::Animate::create(smile));
    }
    // The cat lives on the background, which may outlast the question by a frame.
    engine::RefPtr<Pemb_Question> self(this);
    cat_->runAction(engine::Sequence::create(ride, engine::CallFunc::create([self] { self->doneSlide(); })));
}

void Pemb_Question::doneSlide() {
    // Stopping only ends the emission; the particles already out live on, and the effect removes
    // itself after them.
    if (catStars_) catStars_->stopSystem();
}

void Pemb_Question::changeQuestion(float) {
    engine::Node* inner = getParent();
    // The scene is two levels up; if the question is detached or the type differs, nothing
    // happens.
    if (auto* quiz = engine::nodeCast<Pemb_GameScene>(inner ? inner->getParent() : nullptr, "quiz scene"))
        quiz->newQuestion();
}

void Pemb_Question::waitForWin(float) {
    fadeCards(chosenCard_.get());
    scheduleOnce(&Pemb_Question::goDownSlide, kWinDelay);
    // rightAnswer, which follows 0.8 s later, speaks praise as well unless praiseSilenced_ is set.
    playCorrectVoice();
}

void Pemb_Question::goDownSlide(float) { rightAnswer(); }

void Pemb_Question::playMagic(float) {
    play("Magic.mp3");
    if (chosenCard_) addChild(burst("slide.plist", chosenCard_->getPosition()));
}

void Pemb_Question::wrongAnswer() {
    cat_->stopAllActions();
    // The resting frame is set before the animation starts, so that is the frame it restores.
    restCat();
    runCatAnimation("cat_animation_b", true, 2);
}

void Pemb_Question::playNo(float) { play(Pemb_Utilities::localizedSound(numbered("wrong_", 3))); }

void Pemb_Question::rightAnswerNotDone() {
    cat_->stopAllActions();
    restCat();
    play("Magic.mp3");
    cat_->runAction(engine::Animate::create(animation("cat_animation_h")));
}

void Pemb_Question::wrongAnswerNoShake() {
    cat_->stopAllActions();
    restCat();
    // The cat's actions are stopped above; this stops those on the question itself, so none can
    // move it after it is put back.
    stopAllActions();
    setPosition(Pemb_Utilities::point(0, 0));
    runCatAnimation("cat_animation_b", true, 2);
    playNo(0);
}

void Pemb_Question::fadeCards(engine::Node* chosen) {
    for (const engine::RefPtr<Pemb_Card>& card : cards_) {
        // The chosen card is gone after 0.8 + 0.7 = 1.5 s, the others after 0.71 s; with a null
        // chosen card all take the short delay.
        const float delay = card.get() == chosen ? kChosenFadeDelay : kOtherFadeDelay;
        card->runAction(
            engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeTo::create(kFadeSeconds, 0)));
    }
}
