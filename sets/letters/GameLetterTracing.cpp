/*
 * Runs the tracing of one letter, from building the scene to choosing what follows it. Touches go
 * through processPoint, which cuts the cover, paints the poster and checks the spots; this ends
 * either in startOver or in letterDone, stopDrawing and gameDone. On the path, scenes are linked
 * by the stored letter number and by the poster texture passed from layer to layer. A static
 * pointer to the layer on show and a static reference to the poster let a restart rebuild the
 * scene. The poster must be handed over before onEnter, which saves it.
 */
#include "sets/letters/GameLetterTracing.h"

#include <algorithm>
#include <string>

#include "engine/ActionsComposite.h"
#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/KeyValueStore.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"
#include "engine/Transition.h"
#include "sets/letters/LettersBurst.h"
#include "sets/letters/LettersPathFile.h"
#include "sets/letters/LettersPlayChain.h"
#include "sets/letters/TracingPoster.h"
#include "sets/letters/Vesk_Cat.h"
#include "sets/letters/Vesk_MenuLetters.h"
#include "shell/MenuItemSpriteScale.h"
#include "shell/Remainder.h"
#include "shell/Vesk_Utilities.h"

namespace {

using engine::Vec2;

constexpr int kPathGameType = 3;
// From back to front the layer holds the colourful picture at 0, the cover at 254, the hidden
// spots at 255, the finished poster at 257, the guide at 300, star and sparkle at 1000 and the cat
// at 1050. The cover has to stay above the picture, or there would be nothing to scratch away.
constexpr int kCatZ = 1050;
constexpr int kSpotZ = 255;
constexpr int kDrawingZ = 254;
constexpr int kGuideZ = 300;
constexpr int kPosterZ = 257;
constexpr int kTopZ = 1000;
constexpr float kBackgroundScale = 1.15f;
constexpr float kSpotScale = 0.8f;
constexpr float kForbiddenScale = 0.75f;
// Opacity that marks the last spot of a stroke (ordinary spots keep 255).
constexpr uint8_t kStrokeEndOpacity = 254;
// Share of a spot's scaled size that counts as touching it.
constexpr float kHitShare = 0.75f;
constexpr float kForbiddenReach = 15;
constexpr float kOutlineMargin = 80;
// The test is "more than", so a count of two is let pass and a count of three starts the letter
// over.
constexpr int kMostWrongHits = 2;
constexpr float kPosterShare = 0.25f;
// A poster stroke joins the last one only when the brush is nearer than this.
constexpr float kPosterJoin = 20;
constexpr int kBrushSteps = 5;
constexpr float kStopDelay = 0.01f;
constexpr float kHintMove = 1.5f;
constexpr float kHintFade = 0.3f;
constexpr float kHintJump = 0.01f;
constexpr int kLettersWithHint = 4;

// A plain pointer that owns nothing: onEnter sets it and onExit clears it through deleteInstance,
// so it must not be used to keep a layer alive.
GameLetterTracing* onShow = nullptr;

// Kept until the process ends, past every scene and the engine's own statics.
engine::RefPtr<engine::RenderTexture>& savedPosterPicture() {
    static auto* kept = new engine::RefPtr<engine::RenderTexture>;
    return *kept;
}

engine::KeyValueStore& store() { return engine::KeyValueStore::shared(); }

void play(const std::string& name) { engine::AudioEngine::shared().playEffect(name); }

std::string letterName(int letter) { return Vesk_Utilities::append("", letter, "e.mp3"); }

// The letter of the path; a stored number outside the alphabet starts the path over.
int storedLetter() {
    // The path stores 27 once Z is done, and that number is outside the alphabet too, so reading
    // it back here gives 1.
    const int letter = store().getInt("letterTraceCurrentLetter");
    if (letter >= 1 && letter <= TracingPoster::kLetters) return letter;
    engine::log("GameLetterTracing: stored letter %d is not a letter; tracing A", letter);
    return 1;
}

engine::Sprite* spotSprite(const Vec2& at, float scale) {
    engine::Sprite* spot = engine::Sprite::create("wci-6.png");
    spot->setScale(scale);
    // The sprite is never drawn; it only carries a position, a size, a scale and, through its
    // opacity, the mark of a stroke's end.
    spot->setVisible(false);
    spot->setPosition(at);
    return spot;
}

}  // namespace

GameLetterTracing::GameLetterTracing() = default;

engine::Scene* GameLetterTracing::scene(engine::RenderTexture* poster) {
    GameLetterTracing* layer = create();
    // create() has already run build(), which sets onPath_, so the test is valid here. The poster
    // must be in place before the scene is entered, because onEnter saves it.
    if (layer->onPath_) layer->keepPoster(poster);
    return sceneWith(layer);
}

GameLetterTracing* GameLetterTracing::create() {
    auto* layer = engine::makeAutoreleased<GameLetterTracing>();
    layer->build();
    return layer;
}

void GameLetterTracing::restartGame() {
    if (onShow) onShow->restartRequested_ = true;
}

void GameLetterTracing::deleteInstance(GameLetterTracing* leaving) {
    // The next letter is shown while this one slides away; only the layer on show may clear it.
    if (onShow == leaving) onShow = nullptr;
}

void GameLetterTracing::forgetSavedPoster() { savedPosterPicture().reset(); }

GameLetterTracing* GameLetterTracing::instanceOnShow() { return onShow; }

engine::RenderTexture* GameLetterTracing::savedPoster() { return savedPosterPicture().get(); }

void GameLetterTracing::keepPoster(engine::RenderTexture* poster) {
    if (!poster) return;
    poster_ = poster;
    // The snapshot is a second texture holding the earlier letters only, so startOver can restore
    // them after this letter's strokes went onto poster_. With a null poster both stay null and
    // the poster steps are skipped.
    snapshot_ = TracingPoster::createBlank();
    TracingPoster::drawCentred(snapshot_.get(), poster);
}

// The order matters: onPath_ decides how the letter is chosen, the letter picks the outline, the
// spots and the guide are placed by the outline's position, and the hint star needs the spots.
void GameLetterTracing::build() {
    const engine::Size& size = visibleSize();
    const float w = size.width, h = size.height;
    onPath_ = store().getInt("mainGameType") == kPathGameType;
    addCat(kCatZ);

    engine::RefPtr<engine::Sprite> background(engine::Sprite::create("bg.png"));
    background->setScale(kBackgroundScale);
    background->setAnchorPoint(Vec2(0, 0));
    background->setPosition(0, 0);
    addTitleBar();
    addButtons();

    // A remainder starts at 0, so 1 is added to make the lowest letter number 1.
    letterNumber_ = onPath_ ? storedLetter() : Remainder::of(engine::Random::arc4random(), TracingPoster::kLetters) + 1;
    const bool caps = store().getBool("isCaps");
    outline_ = engine::Sprite::create(Vesk_Utilities::append(caps ? "trc-" : "trcl-", letterNumber_, ".png"));
    outline_->setPosition(w / 2 + 120, h / 2 - 60);

    addSpots();
    addHintStar();
    strokeNumber_ = 1;
    showGuide();
    addTitle("Can you trace this letter?", "trace_this_letter");

    cover_ = std::make_unique<ScratchCover>(this, size, kDrawingZ, ScratchCover::Brush{"trace.png"});
    posterBrush_ = engine::Sprite::create("trace.png");
    posterBrush_->setScale(kPosterShare);
    engine::log("Letter to trace : %i", letterNumber_);
    engine::TextureCache::shared().removeUnusedTextures();

    // Worked out once, while letterNumber_ is still the letter being traced. letterDone raises the
    // number later, yet the burst in stopDrawing must appear at the finished letter's cell.
    posterCell_ = TracingPoster::cellOffset(letterNumber_);
    // Background and outline are not added as children; they are drawn into the cover, so that the
    // brush can cut through both and show the picture lying below.
    cover_->fill({background, outline_});

    engine::Sprite* colours = engine::Sprite::create("TracingBG.png");
    colours->setPosition(outline_->getPosition());
    addChild(colours, 0);
}

// The path files, read whole with the property-list reader from the asset folder:
//   "Vesk_letterTracing.plist": a dictionary with, for letter n = 1..26, the keys
//     "letter_<n>_c" (capital) and "letter_<n>_s" (small letter). Each value is an array of
//     check spots in tracing order, each a dictionary with "x" and "y" (integers, or texts
//     holding them: the offset from the centre of the outline picture, y up) and an optional
//     "switch" (1: the guide moves on to the next stroke after this spot).
//   "Vesk_letterTracingBad.plist": a dictionary with the keys "letter_<n>_c_b" and
//     "letter_<n>_s_b", each an array of forbidden spots with "x" and "y" only.
// A missing key gives no spots of that kind.
void GameLetterTracing::addSpots() {
    // For letter 3 as a capital the key is "letter_3_c", and its forbidden spots are under
    // "letter_3_c_b".
    const std::string key = Vesk_Utilities::append("letter_", letterNumber_, store().getBool("isCaps") ? "_c" : "_s");
    const Vec2 centre = outline_->getPosition();

    for (const LettersPathFile::Point& p : LettersPathFile("Vesk_letterTracingBad.plist").points(key + "_b")) {
        engine::Sprite* spot = spotSprite(centre + p.offset, kForbiddenScale);
        addChild(spot, kSpotZ);
        forbidden_.emplace_back(spot);
    }
    for (const LettersPathFile::Point& p : LettersPathFile("Vesk_letterTracing.plist").points(key)) {
        engine::Sprite* spot = spotSprite(centre + p.offset, kSpotScale);
        addChild(spot, kSpotZ);
        // Both lists refer to the same sprites. remaining_ shrinks as spots are taken, while
        // allSpots_ keeps the full order for startOver.
        remaining_.emplace_back(spot);
        allSpots_.emplace_back(spot);
        if (p.switchValue == 1) spot->setOpacity(kStrokeEndOpacity);
    }
}

void GameLetterTracing::addHintStar() {
    // The star runs from the first spot to the second, so a letter with fewer has none.
    if (letterNumber_ > kLettersWithHint || allSpots_.size() < 2) return;
    const Vec2 first = allSpots_[0]->getPosition();
    const Vec2 second = allSpots_[1]->getPosition();
    hintStar_ = engine::Sprite::create("star.png");
    hintStar_->setPosition(first);
    addChild(hintStar_, kTopZ);
    // One round takes 1.5 + 0.3 + 0.01 + 0.3 = 2.11 seconds. The star is faded out before it jumps
    // back, so the child sees movement in the tracing direction only.
    hintStar_->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveTo::create(kHintMove, second), engine::FadeOut::create(kHintFade),
                                 engine::MoveTo::create(kHintJump, first), engine::FadeIn::create(kHintFade))));
}

void GameLetterTracing::showGuide() {
    const bool caps = store().getBool("isCaps");
    // Capital letter 3 at its second stroke gives "tc3_2.png". Callers run removeGuide first:
    // otherwise the old guide would stay on the layer with no pointer to it.
    const std::string name = Vesk_Utilities::append(caps ? "tc" : "tl", letterNumber_, "_") +
                             Vesk_Utilities::append("", strokeNumber_, ".png");
    engine::Sprite* guide = engine::Sprite::create(name);
    // The last spot of a letter may close a stroke that no picture follows.
    if (strokeNumber_ > 1 && guide->getTexture() && guide->getTexture()->isPlaceholder()) return;
    guide_ = guide;
    guide_->setPosition(outline_->getPosition());
    addChild(guide_, kGuideZ);
}

void GameLetterTracing::removeGuide() {
    if (guide_) guide_->removeFromParent();
    guide_ = nullptr;
}

void GameLetterTracing::onEnter() {
    LettersGameFrame::onEnter();
    onShow = this;
    // A second entry does not set up the tracing again: it cancels the pending prompt and goes on
    // through gameDone at once.
    if (shownOnce_) {
        unschedule(&LettersGameFrame::startGameSound);
        gameDone(0);
        return;
    }
    shownOnce_ = true;
    schedule(&GameLetterTracing::checkForRestart);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    sparkle_ = engine::ParticleSystem::create("tracing.plist");
    // Parked off the screen until processPoint moves it to the finger.
    sparkle_->setPosition(-1000, -1000);
    addChild(sparkle_, kTopZ);
    // A rebuild before the first stroke keeps the poster as it came.
    if (poster_) savedPosterPicture() = poster_;
}

void GameLetterTracing::onExit() {
    stopTakingTouches();
    deleteInstance(this);
    LettersGameFrame::onExit();
}

void GameLetterTracing::startGameSound(float) {
    if (Vesk_Utilities::isEng()) {
        play((engine::Random::arc4random() & 1) ? "trace1.mp3" : "trace0.mp3");
        scheduleOnce(&GameLetterTracing::secondGameSound, kNameDelay);
    } else {
        play(Vesk_Utilities::localizedSound("write_letter.mp3"));
    }
}

void GameLetterTracing::secondGameSound(float) {
    // Once the last spot is taken, stopDrawing speaks the name itself. On the path letterNumber_
    // has by then moved on, so speaking here would name the next letter.
    if (!remaining_.empty()) play(letterName(letterNumber_));
}

void GameLetterTracing::resetSoundStop(float) { soundAllowed_ = true; }

engine::Vec2 GameLetterTracing::toLayer(engine::Touch* touch) const {
    // Undoes the layer's own shift and scale: with the layer at x = 100 and scale 2, a touch at x
    // = 300 becomes 100.
    return (touch->getLocation() - getPosition()) / getScale();
}

bool GameLetterTracing::touchBegan(engine::Touch* touch) {
    const Vec2 p = toLayer(touch);
    // A new stroke does not join the previous one.
    cover_->moveBrushTo(p);
    processPoint(p);
    resetInThisTouch_ = false;
    return true;
}

void GameLetterTracing::touchMoved(engine::Touch* touch) {
    // After a start-over during a drag the rest of that drag is ignored, so the finger does not
    // scratch the renewed cover until it is put down again.
    if (resetInThisTouch_) return;
    processPoint(toLayer(touch));
}

void GameLetterTracing::touchEnded(engine::Touch*) {
    sparkle_->stopSystem();
    // This shares the texture and copies nothing, so later strokes on poster_ also show in the
    // saved picture.
    if (poster_) savedPosterPicture() = poster_;
}

void GameLetterTracing::touchCancelled(engine::Touch* touch) { touchEnded(touch); }

void GameLetterTracing::processPoint(const Vec2& p) {
    if (!outline_->boundingBox().containsPoint(p)) return;
    if (!sparkle_->isActive()) sparkle_->resetSystem();
    sparkle_->setPosition(p);
    // Points arrive far faster than the sound lasts, so it is held back until resetSoundStop runs
    // 0.6 seconds later.
    if (soundAllowed_) {
        play("pencil.mp3");
        soundAllowed_ = false;
        scheduleOnce(&GameLetterTracing::resetSoundStop, kPencilSeconds);
    }
    cutCover(p);
    if (onPath_ && poster_) paintPoster(p);
    // With the letter finished, points still cut and paint until stopDrawing turns touches off,
    // but nothing is judged any more.
    if (remaining_.empty()) return;

    // A point that takes the next spot is never counted as wrong as well. With a single spot left
    // there is no later one to hit too early.
    if (!takeNextSpot(p) && remaining_.size() >= 2) countWrongSpots(p);
    if (remaining_.empty()) {
        // The point that finishes the letter cannot also start it over.
        letterDone(p);
        return;
    }
    const bool forbidden = hitsForbiddenSpot(p);
    if (forbidden || wrongHits_ > kMostWrongHits || tooFarFromOutline(p)) startOver();
}

void GameLetterTracing::cutCover(const Vec2& p) { cover_->cutAlong(p, kBrushSteps); }

void GameLetterTracing::paintPoster(const Vec2& p) {
    const engine::Size& size = visibleSize();
    // Offsets from the outline's centre shrink to a quarter around the cell's centre: a point 80
    // units to the right lands 20 to the right. The join limit is measured on the poster too, so
    // 20 there means 80 under the finger.
    const Vec2 q = Vec2(size.width / 2, size.height / 2) + posterCell_ + (p - outline_->getPosition()) * kPosterShare;
    // A touch far from the last one moves the brush without a line.
    if (posterBrush_->getPosition().distance(q) < kPosterJoin) {
        ScratchCover::strokeAlong(poster_.get(), posterBrush_.get(), q, kBrushSteps);
    } else {
        posterBrush_->setPosition(q);
    }
}

bool GameLetterTracing::takeNextSpot(const Vec2& p) {
    // A copy and not a reference to the front element, because the erase below moves the following
    // spot into that place.
    engine::RefPtr<engine::Sprite> next = remaining_.front();
    // A spot 100 wide at scale 0.8 gets a box of 100 * 0.8 * 0.75 = 60, that is 30 to either side
    // of its centre.
    const float w = next->getContentSize().width * next->getScaleX() * kHitShare;
    const float h = next->getContentSize().height * next->getScaleY() * kHitShare;
    const Vec2 at = next->getPosition();
    if (!engine::Rect(at.x - w / 2, at.y - h / 2, w, h).containsPoint(p)) return false;

    if (hintStar_) {
        hintStar_->removeFromParent();
        hintStar_ = nullptr;
    }
    remaining_.erase(remaining_.begin());
    if (next->getOpacity() == kStrokeEndOpacity) {
        removeGuide();
        ++strokeNumber_;
        showGuide();
    }
    next->removeFromParent();
    wrongHits_ = 0;
    // The index counts within remaining_, and the erase has shifted every spot down by one, so the
    // old value would point at a different spot.
    lastWrongSpot_ = -1;
    return true;
}

void GameLetterTracing::countWrongSpots(const Vec2& p) {
    // Index 0 is the spot that is due, so the search for spots hit too early begins at 1.
    for (size_t i = 1; i < remaining_.size(); ++i) {
        const int index = static_cast<int>(i);
        // A finger resting on one spot sends many points but counts once. Only the latest hit is
        // remembered, so going over spots 3, 4 and 3 again makes three hits.
        if (index == lastWrongSpot_) continue;
        const engine::Sprite* spot = remaining_[i].get();
        if (p.distance(spot->getPosition()) < spot->getContentSize().width / 2) {
            lastWrongSpot_ = index;
            ++wrongHits_;
            engine::log("Hit wrong one : %i", index);
        }
    }
}

bool GameLetterTracing::hitsForbiddenSpot(const Vec2& p) {
    bool hit = false;
    // The loop does not stop at the first hit, so each forbidden spot nearer than 15 units is
    // coloured and logged.
    for (size_t i = 0; i < forbidden_.size(); ++i) {
        if (p.distance(forbidden_[i]->getPosition()) >= kForbiddenReach) continue;
        forbidden_[i]->setColor(engine::Color3B(255, 0, 0));
        engine::log("HIT SPOT : %i", static_cast<int>(i));
        hit = true;
    }
    return hit;
}

bool GameLetterTracing::tooFarFromOutline(const Vec2& p) const {
    const engine::Size& size = outline_->getContentSize();
    // processPoint has already dropped points outside the outline's box, so only the corners of a
    // large picture can get this far: for 400 by 400 the limit is 200 + 80 = 280, and a corner is
    // about 283 from the centre.
    return p.distance(outline_->getPosition()) > std::max(size.width, size.height) / 2 + kOutlineMargin;
}

void GameLetterTracing::letterDone(const Vec2& p) {
    if (onPath_) {
        // From here on letterNumber_ means the next letter, 27 after Z, and stopDrawing subtracts
        // 1 to name the finished one. It is stored at once because the next scene reads its letter
        // from the store.
        ++letterNumber_;
        store().setInt("letterTraceCurrentLetter", letterNumber_);
    } else {
        LettersBurst::add(this, "star.plist", p, kSpotZ);
    }
    getCat()->getFace()->setSpriteFrame(engine::SpriteFrameCache::shared().spriteFrameByName("Cat2.png"));
    removeGuide();
    // The delay lets the current touch point be dealt with completely before the scene is closed
    // down.
    scheduleOnce(&GameLetterTracing::stopDrawing, kStopDelay);
}

void GameLetterTracing::startOver() {
    cover_->refill();
    if (onPath_ && poster_) {
        // This letter's strokes leave the poster; the earlier letters stay.
        poster_->clear(0, 0, 0, 0);
        if (snapshot_) TracingPoster::drawCentred(poster_.get(), snapshot_.get());
    }
    // Spots already taken come back into the list but not onto the layer; the checks need only
    // their position, size, scale and opacity.
    remaining_ = allSpots_;
    removeGuide();
    // showGuide builds the picture's name from this number, so it has to be set back first.
    strokeNumber_ = 1;
    showGuide();
    getCat()->runAnimation(Vesk_Cat::kWrong);
    resetInThisTouch_ = true;
}

void GameLetterTracing::stopTakingTouches() { setTouchEnabled(false); }

void GameLetterTracing::stopDrawing(float) {
    engine::log("Saving");
    if (!store().getBool("tracing_from_menu")) {
        getSpeakerButton()->setVisible(false);
        getBackButton()->setVisible(false);
        getTitleBar()->setVisible(false);
        getTitleLabel()->setVisible(false);
    }
    sparkle_->stopSystem();
    if (onPath_) {
        if (poster_) {
            // paintPoster may have moved the brush without a line, so it is drawn once more where
            // it stands before the poster is shown.
            poster_->visitNode(posterBrush_.get());
            TracingPoster::showOn(this, poster_.get(), kPosterZ);
        }
        // After Z there is no burst and no wait: the name of letter 26 is played and gameDone
        // leads straight to the closing scene.
        if (letterNumber_ == kPastLastLetter) {
            play(letterName(letterNumber_ - 1));
            stopTakingTouches();
            gameDone(0);
            return;
        }
        play("magic.mp3");
        const engine::Size& size = visibleSize();
        LettersBurst::add(this, "big_explosion.plist", Vec2(size.width / 2, size.height / 2) + posterCell_, kTopZ);
        play(letterName(letterNumber_ - 1));
    } else {
        play(letterName(letterNumber_));
        play("magic.mp3");
    }
    getCat()->allDoneGoToSkyDelay();
    scheduleOnce(&GameLetterTracing::gameDone, kDoneSeconds);
    // Without this the child could go on drawing during the 6.5 seconds before gameDone.
    stopTakingTouches();
}

void GameLetterTracing::gameDone(float) {
    engine::Director& director = engine::Director::shared();
    if (!onPath_) {
        LettersPlayChain::randomGame();
    } else if (letterNumber_ == kPastLastLetter) {
        director.replaceScene(Vesk_MenuLetters::scene(poster_.get()));
    } else {
        // The new layer takes its own reference to this texture and makes its own snapshot, which
        // then includes the letter just finished.
        director.replaceScene(engine::TransitionMoveInT::create(kSlideSeconds, scene(poster_.get())));
    }
}

void GameLetterTracing::checkForRestart(float) {
    if (!restartRequested_) return;
    restartRequested_ = false;
    engine::log("IS RESTARTING TRACING GAME");
    // The rebuilt scene gets a copy, so its strokes do not reach the texture this layer still
    // holds. Without a saved picture it starts from a blank poster, and off the path scene()
    // ignores it.
    engine::RefPtr<engine::RenderTexture> fresh(TracingPoster::createBlank());
    if (onPath_ && savedPoster()) TracingPoster::drawCentred(fresh.get(), savedPoster());
    engine::Director::shared().replaceScene(scene(fresh.get()));
}
