/*
 * Runs a strip of letter cards that the player drags, steps with the arrows or taps to turn. The
 * per-frame updateCards derives scale and depth from a card's distance to the middle. Drags and
 * arrow steps both end in adjustCards, which centres the nearest card and leads to afterAutoCenter
 * naming its letter. Turning goes through turn and changeImages. These methods share state through
 * the cards' running actions, their opacity and the visible flag of the letter picture.
 */
#include "sets/letters/GameFlashcards.h"

#include <cmath>

#include "engine/ActionEase.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "sets/letters/LetterCards.h"
#include "sets/letters/LettersBurst.h"
#include "sets/letters/LettersPlayChain.h"
#include "shell/InnerLayer.h"
#include "shell/MenuItemSpriteScale.h"

namespace {

using engine::Vec2;

constexpr int kTouchPriority = 1;
constexpr int kTopZ = 1000;
constexpr int kObjectTag = 2;
constexpr int kCaptionTag = 3;
constexpr int kMixedCapitalTag = 4;
constexpr int kMixedCaptionTag = 5;
constexpr float kCardLift = 40;
constexpr float kMixedScale = 0.65f;
constexpr float kHandSeconds = 0.7f;
constexpr float kEaseRate = 2;
constexpr float kTurnHalf = 0.15f;
// A card turning back this large is in the middle and names its letter.
constexpr float kSpeakingScale = 0.95f;
constexpr float kEdgeInset = 33;
constexpr float kObjectDrop = 35;
constexpr int kDepthPerScale = 500;
// The surprise card stands before the card of a letter from 3 to 24, one time in three.
constexpr unsigned kSurpriseRange = 22;
constexpr int kSurpriseFirstLetter = 3;
constexpr unsigned kSurpriseOdds = 3;

void play(const std::string& name) { engine::AudioEngine::shared().playEffect(name); }

// A picture on a card, in the card's own units.
engine::Sprite* addPicture(engine::Sprite* card, const std::string& file, int tag, const Vec2& at) {
    engine::Sprite* picture = engine::Sprite::create(file);
    picture->setPosition(at);
    card->addChild(picture, 0, tag);
    return picture;
}

MenuItemSpriteScale* pictureButton(const char* file, GameFlashcards* target,
                                   void (GameFlashcards::*action)(engine::Ref*), const Vec2& at) {
    MenuItemSpriteScale* button = MenuItemSpriteScale::itemWithFiles(file, file, target, action);
    button->setPosition(at);
    return button;
}

engine::ActionInterval* easedOut(engine::ActionInterval* move) { return engine::EaseOut::create(move, kEaseRate); }

}  // namespace

engine::Scene* GameFlashcards::scene() {
    GameFlashcards* layer = create();
    engine::Scene* scene = InnerLayer::sceneAtCorner(layer);
    engine::log("NEW POS : %f, %f", layer->getPositionX(), layer->getPositionY());
    return scene;
}

GameFlashcards* GameFlashcards::create() {
    GameFlashcards* layer = engine::makeAutoreleased<GameFlashcards>();
    layer->build();
    return layer;
}

GameFlashcards::GameFlashcards() : visible_(InnerLayer::visibleArea()) {}

void GameFlashcards::build() {
    engine::Sprite* background = engine::Sprite::create("bg.png");
    background->setScale(1.4f);
    background->setAnchorPoint(Vec2(0, 0));
    addChild(background);
    addButtons();
    setupCards();
    // Sizes the cards at once, so that they do not stand at full scale until the first scheduled
    // update.
    updateCards(0);
    schedule(&GameFlashcards::updateCards);
    addHand();
    // Letter 1 opens in the middle, because the surprise card is not placed before letter 3.
    play(LetterCards::letterName(1));

    // Touches are enabled last, since touchBegan uses hand_ without a check.
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

void GameFlashcards::addButtons() {
    const float W = visible_.width, H = visible_.height;
    backButton_ = pictureButton("bt_Back.png", this, &GameFlashcards::btnTappedBack, Vec2(45, H - 45));
    backButton_->setScale(0.7f);
    previousButton_ =
        pictureButton("bt_Arrow_Backward.png", this, &GameFlashcards::btnTappedPrevious, Vec2(W / 2 - 120, 90));
    nextButton_ = pictureButton("bt_Arrow_Forward.png", this, &GameFlashcards::btnTappedNext, Vec2(W / 2 + 120, 90));
    engine::Menu* menu = engine::Menu::create({previousButton_, nextButton_, backButton_});
    menu->setPosition(0, 0);
    addChild(menu, kTopZ);
}

void GameFlashcards::addHand() {
    const float W = visible_.width, H = visible_.height;
    hand_ = engine::Sprite::create("kidhand.png");
    // The hand starts below the window's lower edge and slides up. startHand waits the same 0.7 s,
    // so the tapping begins when the slide is over.
    hand_->setPosition(W / 2 - 100, -hand_->getContentSize().height / 2);
    addChild(hand_, kTopZ);
    hand_->runAction(easedOut(engine::MoveTo::create(kHandSeconds, Vec2(W / 2 - 100, H / 2 - 120))));
    scheduleOnce(&GameFlashcards::startHand, kHandSeconds);
}

void GameFlashcards::startHand(float) {
    hand_->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(0.2f, 0.95f), engine::ScaleTo::create(0.1f, 1), engine::ScaleTo::create(0.2f, 0.95f),
        engine::ScaleTo::create(0.1f, 1), engine::DelayTime::create(1.4f))));
}

void GameFlashcards::onExit() {
    Layer::onExit();
    cards_.clear();
}

// A surprise drawn for 5 gives the strip 1, 2, 3, 4, surprise, 5 and so on. The first card stands
// in the middle and the rest run off to the right, 300 apart. cards_ keeps this left-to-right
// order, which adjustCards relies on for its spacing.
void GameFlashcards::setupCards() {
    const int before = static_cast<int>(engine::Random::arc4random() % kSurpriseRange) + kSurpriseFirstLetter;
    const bool surprise = engine::Random::arc4random() % kSurpriseOdds == 0;
    const bool caps = engine::KeyValueStore::shared().getBool("isCaps");
    const bool mixed = engine::KeyValueStore::shared().getBool("isMix");

    std::vector<int> strip;
    for (int n = 1; n <= LetterCards::kLetters; ++n) {
        if (surprise && n == before) strip.push_back(LetterCards::kSurprise);
        strip.push_back(n);
    }
    for (size_t k = 0; k < strip.size(); ++k) {
        engine::Sprite* card = makeCard(strip[k], caps, mixed);
        card->setPosition(visible_.width / 2 + kCardSpacing * k, visible_.height / 2 + kCardLift);
        addChild(card, 0, strip[k]);
        cards_.emplace_back(card);
    }
}

// Builds both sides as children of one sprite, with the picture side hidden. changeImages flips
// the visible flag of the tags it lists, so a new picture must start visible if it belongs to the
// letter side and hidden if not, and its tag must join that list.
engine::Sprite* GameFlashcards::makeCard(int number, bool caps, bool mixed) const {
    engine::Sprite* card = engine::Sprite::create(LetterCards::face(number));
    const float w = card->getContentSize().width, h = card->getContentSize().height;
    const Vec2 middle(w / 2, h / 2);

    // The letter picture is made transparent and not left out: its visible flag tells updateCards
    // and changeImages which side is up, and without this child the card would not turn back.
    if (number == LetterCards::kSurprise) {
        // Its letter side is the bare face, its picture side the surprise picture alone.
        addPicture(card, LetterCards::capital(number), kLetterTag, middle)->setOpacity(0);
        addPicture(card, LetterCards::object(number), kObjectTag, middle)->setVisible(false);
        engine::Sprite* caption =
            addPicture(card, LetterCards::caption(number, true), kCaptionTag, Vec2(w / 2, h - kEdgeInset));
        caption->setAnchorPoint(Vec2(0.5f, 1));
        caption->setOpacity(0);
        caption->setVisible(false);
        return card;
    }

    engine::Sprite* letter = addPicture(card, LetterCards::letter(number, caps), kLetterTag, middle);
    engine::Sprite* object =
        addPicture(card, LetterCards::object(number), kObjectTag, Vec2(w / 2, h / 2 - kObjectDrop));
    engine::Sprite* caption =
        addPicture(card, LetterCards::caption(number, caps), kCaptionTag, Vec2(w / 2, h - kEdgeInset));
    caption->setAnchorPoint(Vec2(0.5f, 1));
    object->setVisible(false);
    caption->setVisible(false);
    if (!mixed) return card;

    // Both cases on one card: the capital above the small letter.
    letter->setPosition(w / 2, h / 2 - h / 4 + 10);
    letter->setScale(kMixedScale);
    addPicture(card, LetterCards::capital(number), kMixedCapitalTag, Vec2(w / 2, h / 2 + h / 4 - 10))
        ->setScale(kMixedScale);
    object->setPosition(w / 2, h / 2 - 55);
    caption->setPosition(w / 2, h - 80);
    addPicture(card, LetterCards::caption(number, true), kMixedCaptionTag, Vec2(w / 2, h - 50))->setVisible(false);
    return card;
}

void GameFlashcards::updateCards(float) {
    const float middle = visible_.width / 2;
    for (const auto& card : cards_) {
        // Scale falls off linearly: in a window 1000 wide it is 1 in the middle, 0.4 for a
        // neighbour 300 away, 0 at the edge and below 0 beyond it.
        const float s = 1 - std::fabs(card->getPositionX() - middle) / middle;
        const bool still = card->numberOfRunningActions() == 0;
        if (card->getOpacity() == kTurning && still) card->setOpacity(kResting);
        if (card->getOpacity() == kResting) card->setScale(s);
        reorderChild(card.get(), static_cast<int>(s * kDepthPerScale));
        engine::Node* letter = card->getChildByTag(kLetterTag);
        // A card on its picture side turns back at a scale of 0.8 or less, about 100 from the
        // middle in a window 1000 wide. The still test stops a card that is sliding, or thin
        // because it is already turning, from starting another turn. touching_ puts the turn off
        // until the finger is up.
        if (card->getScaleX() <= kTurnBackScale && still && !touching_ && letter && !letter->isVisible())
            turn(card.get());
    }
}

void GameFlashcards::turn(engine::Sprite* card) {
    const float sx = card->getScaleX(), sy = card->getScaleY();
    card->setOpacity(kTurning);
    // Squeezes the card to no width in 0.15 s, swaps the pictures while nothing of it shows, then
    // widens it to the width it had at the call. The opacity set above keeps updateCards from
    // overwriting the scale meanwhile.
    card->runAction(
        engine::Sequence::create(engine::ScaleTo::create(kTurnHalf, 0, sy),
                                 engine::CallFuncN::create([this](engine::Node* turned) { changeImages(turned); }),
                                 engine::ScaleTo::create(kTurnHalf, sx, sy)));
}

void GameFlashcards::changeImages(engine::Node* card) {
    for (int tag : {kLetterTag, kObjectTag, kCaptionTag, kMixedCapitalTag, kMixedCaptionTag})
        if (engine::Node* picture = card->getChildByTag(tag)) picture->setVisible(!picture->isVisible());

    const int number = card->getTag();
    engine::Node* letter = card->getChildByTag(kLetterTag);
    if (letter && letter->isVisible()) {
        // Height is tested because the width is 0 at this point of the turn. A card that turns
        // back by itself has a scale of 0.8 or less and stays silent, while one tapped in the
        // middle names its letter.
        if (card->getScaleY() > kSpeakingScale && number <= LetterCards::kLetters)
            play(LetterCards::letterName(number));
        return;
    }
    const float W = visible_.width, H = visible_.height;
    LettersBurst::add(this, "surprise.plist", Vec2(W / 4, H / 2), kTopZ);
    LettersBurst::add(this, "surprise.plist", Vec2(3 * W / 4, H / 2), kTopZ);
    play(number == LetterCards::kSurprise ? LetterCards::surpriseSound() : LetterCards::word(number));
}

engine::Vec2 GameFlashcards::toLayer(engine::Touch* touch) const {
    // Takes off the layer's offset, then its scale: with the layer at 100 and scaled by 2, a touch
    // at 500 becomes 200, in the same units as the card positions.
    return (touch->getLocation() - getPosition()) / getScale();
}

bool GameFlashcards::touchBegan(engine::Touch* touch) {
    const Vec2 at = toLayer(touch);
    // Holds back the automatic turning in updateCards while the finger is down.
    touching_ = true;
    moved_ = false;
    lastTouchX_ = at.x;
    touchStart_ = at;
    hand_->setVisible(false);
    return true;
}

void GameFlashcards::touchMoved(engine::Touch* touch) {
    const Vec2 at = toLayer(touch);
    if (at.distance(touchStart_) > kTapSlop) moved_ = true;
    // The shift is the travel since the last event, enlarged: 10 units of finger movement move the
    // strip 14.5.
    const Vec2 shift((at.x - lastTouchX_) * kDragFactor, 0);
    for (const auto& card : cards_) card->setPosition(card->getPosition() + shift);
    lastTouchX_ = at.x;
}

void GameFlashcards::touchEnded(engine::Touch* touch) { endTouch(toLayer(touch), true); }

void GameFlashcards::touchCancelled(engine::Touch* touch) { endTouch(toLayer(touch), false); }

void GameFlashcards::endTouch(const Vec2& at, bool lifted) {
    touching_ = false;
    // A drag snaps even when the touch was cancelled, or the strip could rest between two cards.
    if (moved_) {
        adjustCards();
        return;
    }
    if (!lifted) return;
    for (const auto& card : cards_) {
        if (!card->boundingBox().containsPoint(at) || card->getScaleX() <= kTurnBackScale) continue;
        turn(card.get());
        play("cardflip.mp3");
        LettersBurst::add(this, "little_stars.plist", card->getPosition(), kTopZ);
        return;
    }
}

void GameFlashcards::adjustCards() {
    if (cards_.empty()) return;
    const int middle = static_cast<int>(visible_.width / 2);
    size_t winner = 0;
    int nearest = 0;
    for (size_t k = 0; k < cards_.size(); ++k) {
        // Distances are compared in whole units, and a tie goes to the earlier card.
        const int distance = static_cast<int>(std::fabs(cards_[k]->getPositionX() - middle));
        if (k == 0 || distance < nearest) {
            winner = k;
            nearest = distance;
        }
    }
    const float winnerX = cards_[winner]->getPositionX();
    // The shift is cut to whole units: with the middle at 500 and the winner at 430.5, 69.5
    // becomes 69 and the card lands at 499.5, less than one unit off.
    const float landing = winnerX + static_cast<int>(middle - winnerX);
    // Each card goes to its own place around the winner, so a move cut short by an earlier stop
    // cannot leave the strip unevenly spaced.
    for (size_t k = 0; k < cards_.size(); ++k) {
        engine::Sprite* card = cards_[k].get();
        const float x = landing + kCardSpacing * (static_cast<float>(k) - static_cast<float>(winner));
        // Leftover slides must stop first, or two moves would drive the same card's position.
        card->stopAllActions();
        card->runAction(engine::Sequence::create(
            easedOut(engine::MoveTo::create(kSlideSeconds, Vec2(x, card->getPositionY()))),
            engine::CallFuncN::create([this](engine::Node* moved) { afterAutoCenter(moved); })));
    }
}

// Called for every card after a snap, but just the largest one passes the test, so one name is
// spoken. Scale stands for nearness here, as updateCards sets it. With an empty strip largest
// stays null and nothing is played.
void GameFlashcards::afterAutoCenter(engine::Node* card) {
    engine::Node* largest = nullptr;
    for (const auto& c : cards_)
        if (!largest || c->getScale() > largest->getScale()) largest = c.get();
    if (largest == card && card->getTag() != LetterCards::kSurprise) play(LetterCards::letterName(card->getTag()));
}

// Moving the strip right brings the left neighbour to the middle. From the first card there is no
// such neighbour, and adjustCards pulls the same card back.
void GameFlashcards::btnTappedPrevious(engine::Ref*) { step(kCardSpacing); }

void GameFlashcards::btnTappedNext(engine::Ref*) { step(-kCardSpacing); }

void GameFlashcards::step(float dx) {
    play("click.mp3");
    if (cards_.empty()) return;
    engine::Sprite* first = cards_.front().get();
    // A strip that is sliding ignores the arrows; a card that is only turning does not stop them.
    if (first->numberOfRunningActions() > 0 && first->getScaleX() == first->getScaleY()) return;
    for (const auto& card : cards_) {
        engine::ActionInterval* slide = easedOut(engine::MoveBy::create(kSlideSeconds, Vec2(dx, 0)));
        // The follow-up hangs on one card so that adjustCards runs once per step. Its own slide
        // takes another 0.3 s, so the letter's name comes about 0.6 s after the tap.
        if (card == first)
            card->runAction(engine::Sequence::create(slide, engine::CallFunc::create([this] { adjustCards(); })));
        else
            card->runAction(slide);
    }
}

void GameFlashcards::btnTappedBack(engine::Ref*) { LettersPlayChain::back(); }
