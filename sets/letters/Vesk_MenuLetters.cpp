/*
 * Plays out the end of the tracing path as one timed sequence driven by a counter. The constructor
 * starts the applause and the timer, onEnter() lays out the poster and the caption, and
 * sayLetter() moves counter_ on by one at each tick, first through the letters, then through
 * silence to the title menu.
 */
#include "sets/letters/Vesk_MenuLetters.h"

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/RenderTexture.h"
#include "engine/Transition.h"
#include "sets/letters/LettersBurst.h"
#include "sets/letters/TracingPoster.h"
#include "shell/InnerLayer.h"
#include "shell/SetRegistry.h"
#include "shell/Vesk_Utilities.h"

namespace {

constexpr int kPosterZ = 0;
constexpr int kTopZ = 1000;
constexpr engine::Color3B kPink{213, 52, 116};

}  // namespace

engine::Scene* Vesk_MenuLetters::scene(engine::RenderTexture* poster) {
    return InnerLayer::sceneAtCorner(create(poster));
}

Vesk_MenuLetters* Vesk_MenuLetters::create(engine::RenderTexture* poster) {
    return engine::makeAutoreleased<Vesk_MenuLetters>(poster);
}

Vesk_MenuLetters::Vesk_MenuLetters(engine::RenderTexture* poster) : poster_(poster), size_(TracingPoster::area()) {
    schedule(&Vesk_MenuLetters::sayLetter, kFirstLetterDelay);
    engine::AudioEngine::shared().playEffect("applause.mp3");
}

void Vesk_MenuLetters::onEnter() {
    Layer::onEnter();
    TracingPoster::showOn(this, poster_.get(), kPosterZ);
    engine::Label* label =
        engine::Label::create("Congratulations! Here are your letters!", Vesk_Utilities::localFont(), 40);
    label->setColor(kPink);
    label->setPosition(size_.width / 2, size_.height - 45);
    addChild(label, kTopZ);
}

void Vesk_MenuLetters::sayLetter(float) {
    // Scheduling the same method again changes its interval, so the 5 s wait applies to the first
    // tick and 0.7 s to the rest.
    schedule(&Vesk_MenuLetters::sayLetter, kLetterInterval);
    // The equality lets this fire once, 29 intervals after the first letter or about 25.3 s after
    // the start; if no menu comes back, the poster stays up.
    if (counter_ == kLeaveAt) {
        if (engine::Scene* menu = SetRegistry::titleMenu("Vesk"))
            engine::Director::shared().replaceScene(engine::TransitionMoveInT::create(kSlideSeconds, menu));
    }
    if (counter_ > TracingPoster::kLetters) {
        ++counter_;
        return;
    }
    engine::AudioEngine::shared().playEffect(Vesk_Utilities::append("", counter_, "c.mp3"));
    LettersBurst::add(this, "big_explosion.plist",
                      engine::Vec2(size_.width / 2, size_.height / 2) + TracingPoster::cellOffset(counter_), kTopZ);
    ++counter_;
}
