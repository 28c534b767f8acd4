/*
 * Runs a scratch-to-reveal game. onEnter() draws a number, stacks pictures and cover and lays the
 * check spots; each touch point then passes through traceAt() to processTouch(), which cuts the
 * cover and tests the spots. number_ must be set before a picture is built, and outline_ before
 * the name and the spots, which are placed from it. Removing the last spot leads to finish(),
 * which cannot run again because spots_ stays empty.
 */
#include "sets/numbers/NumbersTracing.h"

#include <algorithm>

#include "engine/AudioEngine.h"
#include "engine/Random.h"
#include "engine/Touch.h"
#include "sets/numbers/NumbersWords.h"
#include "sets/numbers/Sulo_Game.h"
#include "sets/numbers/Sulo_Utilities.h"
#include "shell/GameOverlay.h"
#include "shell/Remainder.h"

namespace {

using engine::Vec2;

constexpr float kBrushCutScale = 1;

}  // namespace

// The table is kept by reference, so it must outlive the game.
NumbersTracing::NumbersTracing(const Table& table) : OverlayGame(SetId::Numbers, table.gameId), table_(table) {}

std::string NumbersTracing::picture(const char* suffix) const {
    return Sulo_Utilities::append(table_.picturePrefix, number_, suffix);
}

engine::Sprite* NumbersTracing::addPicture(const char* suffix, const Vec2& at, int z) {
    engine::Sprite* sprite = engine::Sprite::create(picture(suffix));
    sprite->setPosition(at);
    addChild(sprite, z);
    return sprite;
}

void NumbersTracing::onEnter() {
    OverlayGame::onEnter();
    takeTouches();
    soundAllowed_ = true;
    const int pictures = static_cast<int>(table_.spots.size());
    // With first 5 and four rows of spots, a remainder of 2 gives picture 7, and addSpots() gets
    // back to row 2 by subtracting first.
    number_ = table_.first + Remainder::of(engine::Random::arc4random(), pictures);

    const engine::Size& size = visibleSize();
    const Vec2 middle(size.width / 2, size.height / 2);
    outline_ = addPicture("a.png", middle, kOutlineZ);
    coloured_ = addPicture("b.png", middle, kColouredZ);
    addCover();
    const float outlineHeight = outline_->getContentSize().height * outline_->getScaleY();
    // The name's centre lies half the outline's scaled height plus 50 below the middle: 250 below
    // it for an outline 400 high.
    name_ = addPicture("name.png", middle + Vec2(0, -kNameBelow - outlineHeight / 2), kNameZ);
    if (GameOverlay* overlay = getOverlay()) overlay->setGameQuestion(table_.questionText, table_.questionKey);
    addSpots();
}

void NumbersTracing::addCover() {
    // The same background as under every numbers game, so the cover looks like the screen.
    const GameOverlayProfile& numbers = Sulo_Game::profile();
    cover_ = std::make_unique<ScratchCover>(this, visibleSize(), kCoverZ,
                                            ScratchCover::Brush{kSpotPicture, kBrushCutScale, kBrushTestScale});
    engine::Sprite* background = engine::Sprite::create(numbers.background);
    // Anchored at its corner, the background keeps that corner at the origin when it is scaled.
    background->setAnchorPoint(Vec2(0, 0));
    background->setPosition(0, 0);
    background->setScale(numbers.backgroundScale);
    cover_->fill({background});
}

void NumbersTracing::addSpots() {
    const std::vector<Vec2>& offsets = table_.spots[static_cast<size_t>(number_ - table_.first)];
    for (const Vec2& offset : offsets) {
        engine::Sprite* spot = engine::Sprite::create(kSpotPicture);
        spot->setPosition(outline_->getPosition() + offset);
        // Opacity hides the spot but leaves its box, which passSpotUnderBrush() tests.
        spot->setOpacity(0);
        addChild(spot, kSpotZ);
        spots_.emplace_back(spot);
    }
}

void NumbersTracing::onExit() {
    spots_.clear();
    OverlayGame::onExit();
}

void NumbersTracing::startGameSound(float) { NumbersWords::say(table_.questionSound, table_.otherQuestionSound); }

bool NumbersTracing::touchBegan(engine::Touch* touch) {
    traceAt(touchPoint(touch));
    return true;
}

void NumbersTracing::touchMoved(engine::Touch* touch) { traceAt(touchPoint(touch)); }

void NumbersTracing::touchEnded(engine::Touch* touch) { traceAt(touchPoint(touch)); }

// A cancelled touch ends off the picture: its last point scratches nothing.
void NumbersTracing::touchCancelled(engine::Touch*) {}

void NumbersTracing::traceAt(const Vec2& p) {
    // outline_ is null until onEnter() has made it, so an earlier touch does nothing.
    if (outline_ && outline_->boundingBox().containsPoint(p)) processTouch(p);
}

void NumbersTracing::processTouch(const Vec2& p) {
    if (!cover_) return;
    cover_->cutAt(p);
    // Only the sound is held back by the flag; cutting and spot checks go on during the pause.
    if (soundAllowed_) {
        engine::AudioEngine::shared().playEffect((engine::Random::arc4random() & 1) ? "pencil2.mp3" : "pencil1.mp3");
        soundAllowed_ = false;
        scheduleOnce(&NumbersTracing::reactivateSound, kPencilPause);
    }
    passSpotUnderBrush();
}

void NumbersTracing::passSpotUnderBrush() {
    const engine::Rect brush = cover_->getBrush()->boundingBox();
    const auto passed = std::find_if(spots_.begin(), spots_.end(), [&](const engine::RefPtr<engine::Sprite>& spot) {
        return spot->boundingBox().intersectsRect(brush);
    });
    if (passed == spots_.end()) return;
    (*passed)->removeFromParent();
    // The reference held in spots_ keeps the sprite alive while it leaves its parent; erasing
    // drops that reference.
    spots_.erase(passed);
    if (spots_.empty()) finish();
}

void NumbersTracing::finish() {
    traced_ = true;
    if (GameOverlay* overlay = getOverlay()) {
        overlay->particle(outline_->getPosition());
        overlay->preFinalAnswer();
    }
    scheduleOnOverlay(&GameOverlay::rightAnswer, kReactionDelay);
    // Moves the filling from 0 to 254, just above the cover at 253 and still below the outline at
    // 255, so the lines stay visible.
    reorderChild(coloured_, kColouredShownZ);
    NumbersWords::say(Sulo_Utilities::append(table_.closingPrefix, number_, ".mp3"),
                      Sulo_Utilities::append(table_.otherClosingPrefix, number_, ".mp3"));
}

void NumbersTracing::reactivateSound(float) { soundAllowed_ = true; }
