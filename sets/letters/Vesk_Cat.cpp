/*
 * Builds the letters games' mascot and plays its reactions as a face animation, with or without a
 * sound. runAnimation puts the face at rest and then picks the reaction; the two send-offs set
 * allDone_, after which it ignores requests until onEnter clears the flag. Both send-offs lead to
 * goToSkyStart, which lifts the cat, starts its star trail and schedules hideCat. checkParticle,
 * scheduled in onEnter, keeps the trail at the cat's height.
 */
#include "sets/letters/Vesk_Cat.h"

#include "engine/ActionEase.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsInterval.h"
#include "engine/Animate.h"
#include "engine/AnimationCache.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/KeyValueStore.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/SpriteFrameCache.h"
#include "shell/Vesk_Utilities.h"

namespace {

constexpr char kRestingFace[] = "Cat3.png";
constexpr float kSway = 10;
constexpr float kSwaySeconds = 0.9f;

void play(const std::string& name) { engine::AudioEngine::shared().playEffect(name); }

// prefix + a number from 1 to choices + ".mp3".
std::string voice(const char* prefix, unsigned choices) {
    return Vesk_Utilities::append(prefix, static_cast<int>(engine::Random::arc4random() % choices) + 1, ".mp3");
}

// Spoken as is in English, in the language's own recording otherwise.
void speak(const std::string& name) { play(Vesk_Utilities::isEng() ? name : Vesk_Utilities::localizedSound(name)); }

engine::ParticleSystem* stars(const char* file, const engine::Vec2& at) {
    engine::ParticleSystem* p = engine::ParticleSystem::create(file);
    p->setPosition(at);
    // Free particles stay where they were emitted, so they trail behind as the emitter moves.
    p->setPositionType(engine::ParticlePositionType::Free);
    p->setAutoRemoveOnFinish(true);
    return p;
}

}  // namespace

Vesk_Cat* Vesk_Cat::create() {
    Vesk_Cat* cat = engine::makeAutoreleased<Vesk_Cat>();
    // The frame comes first because buildFace places the face by the cat's content size, which the
    // frame sets.
    cat->setSpriteFrame(engine::SpriteFrameCache::shared().spriteFrameByName("Balloons.png"));
    // Made with the cat rather than when it is shown, so a reaction asked early finds its face.
    cat->buildFace();
    return cat;
}

void Vesk_Cat::onEnter() {
    Sprite::onEnter();
    // The music switch is applied as a volume: off is 0, and English plays at 0.7 against 0.5 for
    // other languages.
    const bool music = engine::KeyValueStore::shared().getBool("Vesk_options_sound");
    engine::AudioEngine::shared().setBackgroundMusicVolume(music ? (Vesk_Utilities::isEng() ? 0.7f : 0.5f) : 0.0f);

    trail_.reset();
    schedule(&Vesk_Cat::checkParticle);
    const float h = engine::Director::shared().getWinSize().height / Vesk_Utilities::getScaleNeededForInnerLayer();
    setPosition(120, h / 2 - 30);
    allDone_ = false;
}

void Vesk_Cat::buildFace() {
    face_ = engine::Sprite::createWithSpriteFrameName(kRestingFace);
    face_->setPosition(getContentSize().width / 2 + 10, 120);
    addChild(face_);

    // An invisible button over the face catches the taps, while the face itself stays a plain
    // sprite that can be animated.
    engine::MenuItemSprite* tapArea =
        engine::MenuItemSprite::create(engine::Sprite::createWithSpriteFrameName(kRestingFace), nullptr, this,
                                       &Vesk_Cat::tappedCat);
    tapArea->setOpacity(0);
    tapArea->setPosition(face_->getPosition());
    engine::Menu* menu = engine::Menu::create({tapArea});
    menu->setPosition(0, 0);
    addChild(menu);
}

void Vesk_Cat::restFace() {
    if (face_->numberOfRunningActions() == 0) return;
    face_->stopAllActions();
    face_->setSpriteFrame(engine::SpriteFrameCache::shared().spriteFrameByName(kRestingFace));
}

void Vesk_Cat::animateFace(const std::string& animation) {
    engine::AnimationCache& cache = engine::AnimationCache::shared();
    // Names must match those Vesk_MainMenu::registerAnimations puts in the shared cache.
    if (cache.hasAnimation(animation)) face_->runAction(engine::Animate::create(cache.getAnimation(animation)));
}

// English draws from five recordings and other languages from three, so the number is drawn before
// the name is localized.
void Vesk_Cat::correctVoice() {
    if (Vesk_Utilities::isEng())
        play(voice("correct_", 5));
    else
        play(Vesk_Utilities::localizedSound(voice("correct_", 3)));
}

void Vesk_Cat::wrongVoice() { speak(voice("wrong_", 3)); }

void Vesk_Cat::happyVoice() { play(voice("happy_", 3)); }

void Vesk_Cat::runAnimation(int kind) {
    if (allDone_) return;
    restFace();
    switch (kind) {
        case kRight:
            animateFace("cat_good_not_done");
            correctVoice();
            break;
        case kRightSoon:
            scheduleOnce(&Vesk_Cat::delayGood, 0.01f);
            break;
        case kWrong:
            animateFace("cat_wrong");
            wrongVoice();
            break;
        case kHappy:
            animateFace("cat_good_done");
            happyVoice();
            break;
        case kSmile:
            animateFace("cat_smile");
            break;
        case kRightQuiet:
            animateFace("cat_good_not_done");
            break;
        default:
            break;
    }
}

void Vesk_Cat::delayGood(float) {
    animateFace("cat_good_not_done");
    correctVoice();
}

// Praise is played directly and not through runAnimation; once the flag is set, new reactions
// cannot break in before the flight.
void Vesk_Cat::allDoneGoToSky() {
    restFace();
    animateFace("cat_good_done");
    correctVoice();
    allDone_ = true;
    scheduleOnce(&Vesk_Cat::goToSkyStart, 1.0f);
}

// The flag is raised at once, not when the timer fires, so runAnimation already ignores requests
// during the 1.5 s wait.
void Vesk_Cat::allDoneGoToSkyDelay() {
    scheduleOnce(&Vesk_Cat::delayAllDone, 1.5f);
    allDone_ = true;
}

void Vesk_Cat::delayAllDone(float) { goToSkyStart(0); }

void Vesk_Cat::goToSkyStart(float) {
    using namespace engine;
    restFace();
    animateFace("cat_good_done");
    happyVoice();
    // From 5 degrees, the four turns of 10 swing the cat to -5, 5, -5 and 5, and 4 x 0.9 s fills
    // the 3.6 s flight.
    setRotation(5);
    auto* sway = Sequence::create(RotateBy::create(kSwaySeconds, -kSway), RotateBy::create(kSwaySeconds, kSway),
                                  RotateBy::create(kSwaySeconds, -kSway), RotateBy::create(kSwaySeconds, kSway));
    // Rise and sway run together. Ease-in at rate 2 starts the climb slowly: after half the time,
    // 1.8 s, the cat is 250 of the 1000 units up.
    runAction(Spawn::create(EaseIn::create(MoveBy::create(kFlightSeconds, Vec2(0, kRise)), 2), sway));

    const Size& size = getContentSize();
    addChild(stars("cat_stars.plist", Vec2(size.width / 2, size.height / 2 + size.height / 4)), -1);
    // The trail hangs on the parent, not on the cat, so it does not tilt with the sway; a cat
    // without a parent gets none.
    if (Node* parent = getParent()) {
        trail_ = stars("little_stars_inf.plist", Vec2(getPositionX(), trailY()));
        parent->addChild(trail_.get(), getZOrder() - 1);
    }
    scheduleOnce(&Vesk_Cat::hideCat, kFlightSeconds);
}

float Vesk_Cat::trailY() const { return getPositionY() - getContentSize().height / 2 + 40; }

engine::ParticleSystem* Vesk_Cat::getTrail() const { return trail_ && trail_->getParent() ? trail_.get() : nullptr; }

void Vesk_Cat::checkParticle(float) {
    if (!trail_) return;
    // A finished trail has removed itself; let it go.
    if (!trail_->getParent()) {
        trail_.reset();
        return;
    }
    // Only the height follows, as the flight has no sideways part.
    trail_->setPosition(trail_->getPositionX(), trailY());
}

void Vesk_Cat::hideCat(float) {
    setVisible(false);
    setOpacity(0);
}

void Vesk_Cat::tappedCat(engine::Ref*) { play("meow.mp3"); }
