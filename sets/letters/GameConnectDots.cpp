/*
 * Runs a connect-the-dots game for one random letter. build fixes the visible size, then the
 * letter, then the pictures, then the dots, and each step uses the ones before. Touches go through
 * followFinger, which stretches the rubber line or, on the current dot, calls btnTappedLetter to
 * store a segment and move currentDot_ on. The last dot leads to finale, which sets done_, closes
 * the figure and schedules the word, the cat and the next game. The lines are drawn from segments_
 * and rubber_ on each frame until the outline picture shows.
 */
#include "sets/letters/GameConnectDots.h"

#include <algorithm>
#include <string>

#include "engine/ActionsComposite.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "sets/letters/LettersBurst.h"
#include "sets/letters/LettersPathFile.h"
#include "sets/letters/Vesk_Cat.h"
#include "shell/Remainder.h"
#include "shell/Vesk_Utilities.h"

namespace {

using engine::Vec2;

constexpr int kLetters = 26;
constexpr int kCatZ = 255;
constexpr int kPictureZ = 0;
constexpr int kEffectZ = 255;
// Dot i lies at this z minus i, so earlier dots lie above later ones.
constexpr int kFirstDotZ = 27;
constexpr float kPulseScale = 1.25f;
constexpr float kPulseSeconds = 0.15f;
constexpr engine::Color4B kLineColour{213, 52, 116, 255};

// The outline's scale: the largest of 1.5, 1.499, 1.498, ... that keeps the picture within
// 63 % of the visible height. A picture or window without height keeps 1.5, and the scale
// never reaches 0.01.
constexpr float kFitStart = 1.5f;
constexpr float kFitStep = 0.001f;
constexpr int kMostFitSteps = 1489;
constexpr float kFitShare = 0.63f;

// For a picture 500 high in a window 768 high the bound is 483.84. Scale 0.968 gives 484, still
// too much, so the loop stops after 533 steps at 0.967.
float fitScale(float pictureHeight, float visibleHeight) {
    const float bound = kFitShare * visibleHeight;
    if (pictureHeight <= 0 || bound <= 0) return kFitStart;
    int steps = 0;
    while (steps < kMostFitSteps && (kFitStart - steps * kFitStep) * pictureHeight > bound) ++steps;
    return kFitStart - steps * kFitStep;
}

void play(const std::string& name) { engine::AudioEngine::shared().playEffect(name); }

}  // namespace

GameConnectDots::GameConnectDots() = default;

engine::Scene* GameConnectDots::scene() { return sceneWith(create()); }

GameConnectDots* GameConnectDots::create() {
    auto* game = engine::makeAutoreleased<GameConnectDots>();
    game->build();
    return game;
}

void GameConnectDots::build() {
    addFrame("Can you connect all the dots?", "connect_all_dots", 0, kCatZ);
    // With "retina" set, the visible size is doubled before the pictures are placed and fitted by
    // it.
    const float r = engine::KeyValueStore::shared().getBool("retina") ? 2 : 1;
    visible_ = engine::Size(visibleSize().width * r, visibleSize().height * r);
    letter_ = Remainder::of(engine::Random::arc4random(), kLetters) + 1;
    engine::log("USING : %i", letter_);
    addPictures();
    addDots();
}

void GameConnectDots::addPictures() {
    // All three pictures share this centre, 120 to the right of the window's middle and 60 below
    // it.
    const Vec2 centre(visible_.width / 2 + 120, visible_.height / 2 - 60);
    outline_ = engine::Sprite::create(Vesk_Utilities::append("obo-", letter_, ".png"));
    const float height = outline_->getContentSize().height;
    engine::log("PERCENT : %f", kFitStart * height / visible_.height);
    // The object picture and the dots use the outline's scale too; a scale of their own would pull
    // the dots off the drawing.
    fit_ = fitScale(height, visible_.height);
    outline_->setOpacity(0);
    outline_->setVisible(false);
    outline_->setPosition(centre);
    outline_->setScale(fit_);
    addChild(outline_, kPictureZ);

    object_ = engine::Sprite::create(Vesk_Utilities::append("obj-", letter_, ".png"));
    object_->setOpacity(0);
    object_->setPosition(centre);
    object_->setScale(fit_);
    addChild(object_, kPictureZ);

    const bool caps = engine::KeyValueStore::shared().getBool("isCaps");
    caption_ = engine::Sprite::create(Vesk_Utilities::append(caps ? "tc-" : "tl-", letter_, ".png"));
    caption_->setScale(0);
    caption_->setPosition(centre);
    addChild(caption_, kPictureZ);
}

// The dots file "Vesk_connectDots.plist", read whole from the asset folder: a dictionary with
// one key "connect_<n>" (the digits right after the underscore) for each letter n = 1..26,
// whose value is an array of 1 to 26 dictionaries in connecting order (the first is the dot
// labelled A). Each has "x" and "y", integers (a fractional part is dropped): the dot's offset
// from the centre of the outline picture in that picture's pixels at scale 1, y up. Dots past
// the 26th are dropped; an entry without dots leaves only the back button to leave by.
void GameConnectDots::addDots() {
    const LettersPathFile file("Vesk_connectDots.plist");
    engine::log("ARRAY SIZE : %i", static_cast<int>(file.keyCount()));
    std::vector<LettersPathFile::Point> points = file.points(Vesk_Utilities::append("connect_", letter_, ""));
    // segments_ has room for 26 lines. With 26 dots the links fill places 0 to 24 and the closing
    // line takes 25, so one more dot would overwrite or overrun it.
    if (points.size() > static_cast<size_t>(kMostDots)) {
        engine::log("GameConnectDots: letter %d has %d dots; using the first %d", letter_,
                    static_cast<int>(points.size()), kMostDots);
        points.resize(kMostDots);
    }
    if (points.empty()) engine::log("GameConnectDots: letter %d has no dots", letter_);

    const bool caps = engine::KeyValueStore::shared().getBool("isCaps");
    for (size_t i = 0; i < points.size(); ++i) {
        const int n = static_cast<int>(i);
        engine::Sprite* dot = engine::Sprite::create(Vesk_Utilities::append(caps ? "cc-" : "cl-", n + 1, ".png"));
        // Offsets are in unscaled picture pixels, hence the factor: with a scale of 0.5, an offset
        // of (100, -40) puts the dot 50 to the right of the outline's centre and 20 below it.
        dot->setPosition(outline_->getPosition() + points[i].offset * fit_);
        // The first dot lies at 27 and the 26th at 2, so every dot stays above the pictures at 0
        // and below the cat at 255.
        addChild(dot, kFirstDotZ - n, n);
        dots_.emplace_back(dot);
    }
}

void GameConnectDots::onEnter() {
    LettersGameFrame::onEnter();
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    scheduleUpdate();
    shakeCurrentLetter();
}

void GameConnectDots::onExit() {
    setTouchEnabled(false);
    LettersGameFrame::onExit();
}

void GameConnectDots::startGameSound(float) {
    play(Vesk_Utilities::isEng() ? "connectdots.mp3" : Vesk_Utilities::localizedSound("connect_dots.mp3"));
}

// Clears every dot's actions and scale first, since a pulse stopped halfway would leave its dot
// enlarged. Then only the current dot pulses, growing and shrinking in 0.3 s. Once all dots are
// reached, no index matches and none pulses.
void GameConnectDots::shakeCurrentLetter() {
    for (size_t i = 0; i < dots_.size(); ++i) {
        engine::Sprite* dot = dots_[i].get();
        dot->stopAllActions();
        dot->setScale(1);
        if (static_cast<int>(i) != currentDot_) continue;
        dot->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::ScaleTo::create(kPulseSeconds, kPulseScale), engine::ScaleTo::create(kPulseSeconds, 1))));
    }
}

// Undoes the layer's own position and scale, so that the finger can be compared with the dots'
// positions.
engine::Vec2 GameConnectDots::toLayer(engine::Touch* touch) const {
    return (touch->getLocation() - getPosition()) / getScale();
}

bool GameConnectDots::touchBegan(engine::Touch* touch) {
    // One line at a time; none once the picture is closed or when it has no dots.
    if (done_ || lineTouch_ != -1 || dots_.empty()) return false;
    // The line starts at the last reached dot. Before any is reached it starts at the final dot,
    // the one that the closing line will join to the first.
    const engine::Sprite* anchor = currentDot_ > 0 ? dots_[currentDot_ - 1].get() : dots_.back().get();
    rubber_ = Line{anchor->getPosition(), anchor->getPosition()};
    lineTouch_ = touch->getID();
    return true;
}

void GameConnectDots::touchMoved(engine::Touch* touch) {
    if (done_) return;
    followFinger(toLayer(touch));
}

// The lifting point counts as one more move, so letting go on the dot still reaches it. The line
// and the finger's ID are cleared in every case, or no new touch could begin.
void GameConnectDots::touchEnded(engine::Touch* touch) {
    if (!done_) followFinger(toLayer(touch));
    rubber_ = Line();
    lineTouch_ = -1;
}

void GameConnectDots::touchCancelled(engine::Touch* touch) { touchEnded(touch); }

void GameConnectDots::followFinger(const Vec2& p) {
    // Past the last dot there is no target, and the index below would run out of range.
    if (currentDot_ >= getDotCount()) return;
    engine::Sprite* dot = dots_[currentDot_].get();
    // The reach is the dot's full width, not half of it: a dot 60 wide is reached from anywhere
    // less than 60 from its centre.
    if (p.distance(dot->getPosition()) < dot->getContentSize().width) {
        btnTappedLetter(dot);
        // currentDot_ has moved on by now, but dot is still the one just reached. The new line
        // starts there with no length, so the child can drag on to the next dot without lifting
        // the finger.
        rubber_ = Line{dot->getPosition(), dot->getPosition()};
    } else {
        rubber_.to = p;
    }
}

// For the third dot currentDot_ is 2: this plays "3c.mp3", stores the line between dots 1 and 2 in
// segments_[1] and moves currentDot_ to 3. The dot is hidden but stays in dots_, because later
// lines and the finale still need its position.
void GameConnectDots::btnTappedLetter(engine::Sprite* dot) {
    if (done_) return;
    getCat()->runAnimation(Vesk_Cat::kRightQuiet);
    play(Vesk_Utilities::append("", currentDot_ + 1, "c.mp3"));
    dot->setVisible(false);
    LettersBurst::add(this, "star.plist", dot->getPosition(), kPictureZ);
    // The first dot has no dot before it, so it stores no line.
    if (currentDot_ > 0) segments_[currentDot_ - 1] = Line{dots_[currentDot_ - 1]->getPosition(), dot->getPosition()};
    ++currentDot_;
    if (currentDot_ == getDotCount()) finale();
    // Also needed after the finale, where it stops the last dot's pulse.
    shakeCurrentLetter();
}

void GameConnectDots::finale() {
    using namespace engine;
    // Has a fixed place at the end of the array; with fewer than 26 dots the places between stay
    // zero and are not drawn.
    segments_[kClosingSegment] = Line{dots_.back()->getPosition(), dots_.front()->getPosition()};
    for (const RefPtr<Sprite>& dot : dots_) LettersBurst::add(this, "star.plist", dot->getPosition(), kEffectZ);
    // From here on touches no longer change the figure, and update begins to fade the lines.
    done_ = true;

    scheduleOnce(&GameConnectDots::playSoundLate, kWordDelay);
    scheduleOnce(&GameConnectDots::sendCat, kCatDelay);
    scheduleOnce(&LettersGameFrame::winGame, kNextGameDelay);

    // The outline's steps add up to 0.1 + 0.3 + 0.4 + 0.3 = 1.1 s, just when the object starts to
    // fade in. The caption follows at 1.2 s, together with the spoken word.
    outline_->runAction(Sequence::create(DelayTime::create(0.1f), Show::create(), FadeIn::create(0.3f),
                                         DelayTime::create(0.4f), FadeOut::create(0.3f)));
    object_->runAction(Sequence::create(DelayTime::create(1.1f), FadeIn::create(0.4f)));
    // Half the object's shown height plus 25 lifts the caption's centre just above the picture: a
    // height of 400 at scale 1 gives 225.
    const float rise = object_->getContentSize().height * object_->getScale() * 0.5f + 25;
    caption_->runAction(Sequence::create(DelayTime::create(1.2f), Show::create(),
                                         Spawn::create(ScaleTo::create(0.2f, 1), MoveBy::create(0.3f, Vec2(0, rise)))));

    LettersBurst::add(this, "big_explosion.plist", object_->getPosition(), kEffectZ);
    play("magic.mp3");
}

void GameConnectDots::playSoundLate(float) { play(Vesk_Utilities::append("flash", letter_, ".mp3")); }

void GameConnectDots::sendCat(float) { getCat()->allDoneGoToSky(); }

// Each frame takes 1/30 away, so a full fade would need 30 frames. The outline shows after 0.1 s,
// which at 60 frames a second leaves about 0.8.
void GameConnectDots::update(float) {
    // The lines fade once the picture is closed, until the outline picture covers them.
    if (done_ && !outline_->isVisible()) lineOpacity_ = std::max(0.0f, lineOpacity_ - kFadePerFrame);
}

void GameConnectDots::drawAfterChildren(engine::Renderer& r, const engine::AffineTransform& toWorld, float) {
    // Fading the outline out lowers its opacity but leaves it visible, so the lines do not come
    // back afterwards.
    if (outline_->isVisible()) return;
    engine::Color4B colour = kLineColour;
    colour.a = static_cast<uint8_t>(lineOpacity_ * 255);
    auto drawOne = [&](const Line& line) {
        // A line with both ends at the origin counts as unset. The ends are stored in layer
        // coordinates and turned into world coordinates only here.
        if (!line.isZero()) r.drawLine(toWorld.apply(line.from), toWorld.apply(line.to), kLineWidth, colour);
    };
    for (const Line& segment : segments_) drawOne(segment);
    drawOne(rubber_);
}
