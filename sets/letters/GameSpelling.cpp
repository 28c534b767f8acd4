/*
 * Runs one round of a spelling puzzle, from the random choice of a word to the hand-over to the
 * next game. On entry it deals one slot and one tile per letter, each tagged with the letter's
 * number, and those tags decide whether a dropped tile fits. The touch methods share one held
 * tile: a touch picks it up, moves carry it, and the end either places it in a slot or slides it
 * home. Filled slots leave the list, so an empty list means the word is complete. Timers then take
 * over: readCard speaks the placed tiles in word order, readWord sends the cat off, and winGame
 * follows.
 */
#include "sets/letters/GameSpelling.h"

#include <cstddef>

#include "engine/ActionEase.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "sets/letters/LetterCards.h"
#include "sets/letters/LettersBurst.h"
#include "sets/letters/Vesk_Cat.h"
#include "shell/DrawAgain.h"
#include "shell/Vesk_Utilities.h"

namespace {

using engine::Vec2;

constexpr int kBurstZ = 1000;
constexpr int kBackgroundZ = -1;
constexpr int kCatZ = 0;
constexpr int kTouchPriority = 1;
constexpr int kReadZ = 1000;
constexpr float kPickScale = 1.1f;
constexpr float kScaleSeconds = 0.15f;
constexpr float kSlideSeconds = 0.25f;
constexpr float kSlideEase = 2;
constexpr float kSlotDrop = 150;
constexpr float kSecondSoundDelay = 2.5f;

// The spots tiles are dealt to, from the top centre of the window.
const Vec2 kSpotOffsets[GameSpelling::kTileSpots] = {{-124, -312}, {-163, -432}, {154, -418}, {13, -300},  {325, -446},
                                                     {333, -573},  {237, -554},  {130, -300}, {231, -283}, {339, -330}};

void play(const std::string& name) { engine::AudioEngine::shared().playEffect(name); }

// Holds for lowercase a to z only: 'a' gives 1 and 'z' gives 26, the numbers the picture and sound
// names are built from.
int letterNumber(char c) { return c - 'a' + 1; }

// The tag carries the letter number, so a tile for 'c' with the ending "e.mp3" gives "3e.mp3".
std::string letterSound(const engine::Sprite* tile, const char* ending) {
    return Vesk_Utilities::append("", tile->getTag(), ending);
}

// EaseOut makes the tile start fast and slow down as it arrives.
engine::ActionInterval* slideTo(const Vec2& at) {
    return engine::EaseOut::create(engine::MoveTo::create(kSlideSeconds, at), kSlideEase);
}

}  // namespace

// A word must be lowercase for letterNumber and at most kTileSpots letters long, since deal gives
// each letter a spot of its own. "strawberry", "vegetables" and "watermelon" use all ten.
const std::array<const char*, GameSpelling::kWords>& GameSpelling::words() {
    static const std::array<const char*, kWords> list = {
        "airplane",   "banana", "clock",   "donkey",     "egg",        "frog",      "giraffe", "horse",    "icecream",
        "jellyfish",  "kiwi",   "lion",    "monkey",     "nine",       "orange",    "panda",   "question", "robot",
        "strawberry", "turtle", "unicorn", "vegetables", "watermelon", "xylophone", "yellow",  "zipper"};
    return list;
}

engine::Scene* GameSpelling::scene() { return sceneWith(create()); }

GameSpelling::GameSpelling() {
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

GameSpelling* GameSpelling::create() {
    auto* game = engine::makeAutoreleased<GameSpelling>();
    game->addFrame("Can you solve this spelling puzzle?", "solve_spelling_puzzle", kBackgroundZ, kCatZ);
    return game;
}

// The capitals choice is read before deal, which picks the slot and tile pictures by it.
void GameSpelling::onEnter() {
    LettersGameFrame::onEnter();
    held_ = nullptr;
    placed_.fill(nullptr);
    caps_ = LetterCards::capsChosen();
    deal();
}

// held_ is a plain pointer to a sprite that tiles_ keeps alive, so it is cleared together with the
// list.
void GameSpelling::onExit() {
    slots_.clear();
    tiles_.clear();
    placed_.fill(nullptr);
    held_ = nullptr;
    LettersGameFrame::onExit();
}

// The offsets are negative in y because they count down from the top edge. In a visible area of
// 1024 by 768, spot 0 lies at (512 - 124, 768 - 312) = (388, 456). The index is not checked and
// must be 0 to 9.
Vec2 GameSpelling::tileSpot(int i) const {
    return Vec2(visibleSize().width / 2, visibleSize().height) + kSpotOffsets[i];
}

void GameSpelling::deal() {
    using namespace engine;
    slots_.clear();
    tiles_.clear();
    const float w = visibleSize().width, h = visibleSize().height;
    wordIndex_ = static_cast<int>(Random::arc4random() % kWords);
    word_ = words()[wordIndex_];

    picture_ = Sprite::create(LetterCards::object(wordIndex_ + 1));
    picture_->setPosition(w / 2, picture_->getContentSize().height * 0.5f + 25);
    addChild(picture_);
    picture_->runAction(
        RepeatForever::create(Sequence::create(ScaleTo::create(0.4f, 1.05f), ScaleTo::create(0.4f, 1))));

    const int n = static_cast<int>(word_.size());
    // Centres the row: n slots span n - 1 gaps. For "egg" on a width of 1024 the span is 180, so
    // x0 is 422 and the slots stand at 422, 512 and 602.
    const int x0 = static_cast<int>((w - (kSlotSpacing * static_cast<float>(n) - kSlotSpacing)) * 0.5f);
    bool taken[kTileSpots] = {};
    for (int i = 0; i < n; ++i) {
        const int letter = letterNumber(word_[i]);
        Sprite* slot = Sprite::create(Vesk_Utilities::append(caps_ ? "scs-" : "sls-", letter, ".png"));
        slot->setPosition(static_cast<float>(x0) + kSlotSpacing * static_cast<float>(i), h - kSlotDrop);
        slot->setTag(letter);
        addChild(slot, 0);
        // The letter's place is kept beside the sprite because positions in slots_ shift as filled
        // slots are erased.
        slots_.push_back(Slot{slot, i});

        // Draws spots until a free one comes up, so that no two tiles share a spot.
        const int spot =
            DrawAgain::until([] { return static_cast<int>(Random::arc4random() % kTileSpots); },
                             [&taken](int s) { return !taken[s]; }, 0, kTileSpots - 1, "GameSpelling tile spot");
        taken[spot] = true;
        Sprite* tile = Sprite::create(Vesk_Utilities::append(caps_ ? "sca-" : "sla-", letter, ".png"));
        tile->setPosition(tileSpot(spot));
        tile->setTag(letter);
        addChild(tile, kTileZ);
        tiles_.emplace_back(tile);
    }
}

std::string GameSpelling::wordSound() const { return LetterCards::word(wordIndex_ + 1); }

std::vector<engine::Sprite*> GameSpelling::getTiles() const {
    std::vector<engine::Sprite*> out;
    for (const auto& tile : tiles_) out.push_back(tile.get());
    return out;
}

std::vector<engine::Sprite*> GameSpelling::getEmptySlots() const {
    std::vector<engine::Sprite*> out;
    for (const Slot& slot : slots_) out.push_back(slot.sprite.get());
    return out;
}

// Null also stands for a place outside the array, which lets readCard use it to find the end of
// the word.
engine::Sprite* GameSpelling::getPlacedTile(int i) const {
    return i >= 0 && i < kMostLetters ? placed_[i].get() : nullptr;
}

// In English the word itself follows the question after kSecondSoundDelay; in other languages only
// the localized question is played.
void GameSpelling::startGameSound(float) {
    if (Vesk_Utilities::isEng()) {
        play("spelling.mp3");
        scheduleOnce(&GameSpelling::secondSound, kSecondSoundDelay);
    } else {
        play(Vesk_Utilities::localizedSound("solve_puzzle.mp3"));
    }
}

void GameSpelling::secondSound(float) { play(wordSound()); }

// Returns true only when a tile was picked up. Where tiles overlap, the one earlier in the word is
// taken. A tap on the picture speaks the word but starts no drag.
bool GameSpelling::touchBegan(engine::Touch* touch) {
    if (held_) return false;
    const Vec2 p = convertToNodeSpace(touch->getLocation());
    for (const auto& tile : tiles_) {
        // Opacity doubles as the tile's state: 255 is loose, 254 is placed and can no longer be
        // picked up.
        if (tile->getOpacity() != kLoose || !tile->boundingBox().containsPoint(p)) continue;
        held_ = tile.get();
        lastTouch_ = p;
        returnPoint_ = held_->getPosition();
        // Ends a slide home that may still be running and would pull the tile away from the
        // finger.
        held_->stopAllActions();
        reorderChild(held_, kHeldZ);
        held_->runAction(engine::ScaleTo::create(kScaleSeconds, kPickScale));
        // The last letter is spoken as it is named at the end of a word.
        play(letterSound(held_, slots_.size() >= 2 ? "s.mp3" : "e.mp3"));
        return true;
    }
    if (picture_->boundingBox().containsPoint(p)) play(wordSound());
    return false;
}

void GameSpelling::touchMoved(engine::Touch* touch) {
    if (!held_) return;
    const Vec2 p = convertToNodeSpace(touch->getLocation());
    // Moving by the finger's step keeps the grip: a tile at (100, 100) held at (110, 105) goes to
    // (120, 100) when the finger reaches (130, 105).
    held_->setPosition(held_->getPosition() + (p - lastTouch_));
    lastTouch_ = p;
}

void GameSpelling::touchEnded(engine::Touch*) {
    if (!held_) return;
    held_->runAction(engine::ScaleTo::create(kScaleSeconds, 1));
    // With repeated letters two slots can be in reach; the later one takes the tile.
    int target = -1;
    // The two g slots of "egg" stand 90 apart, so a tile dropped midway is 45 from both, within
    // the reach of 56.
    for (size_t k = 0; k < slots_.size(); ++k) {
        const engine::Sprite* slot = slots_[k].sprite.get();
        if (slot->getTag() == held_->getTag() && slot->getPosition().distance(held_->getPosition()) < kSlotReach)
            target = static_cast<int>(k);
    }
    if (target >= 0) {
        held_->setOpacity(kPlaced);
        place(static_cast<size_t>(target));
    } else {
        returnHeldTile(true);
    }
    // Cleared last, because place and returnHeldTile both work on held_.
    held_ = nullptr;
}

// A cancel is no answer: the tile goes home as from a drop on no slot, quietly.
void GameSpelling::touchCancelled(engine::Touch*) {
    if (!held_) return;
    held_->runAction(engine::ScaleTo::create(kScaleSeconds, 1));
    returnHeldTile(false);
    held_ = nullptr;
}

void GameSpelling::returnHeldTile(bool wrongIfFar) {
    if (wrongIfFar && held_->getPosition().distance(returnPoint_) > kWrongDistance)
        getCat()->runAnimation(Vesk_Cat::kWrong);
    held_->runAction(slideTo(returnPoint_));
}

void GameSpelling::place(size_t k) {
    // Copied, not referenced: the erase below would leave a reference dangling, and the copy keeps
    // the sprite alive until its position has been read.
    const Slot landed = slots_[k];
    slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(k));
    held_->runAction(slideTo(landed.sprite->getPosition()));
    // Uses the letter's place, not k. Once the first slot of "egg" is filled, k = 0 means letter
    // 1.
    placed_[landed.index] = held_;
    landed.sprite->removeFromParent();

    LettersBurst::add(this, "star.plist", held_->getPosition(), kBurstZ);
    if (!slots_.empty()) {
        getCat()->runAnimation(Vesk_Cat::kRight);
        play("magic.mp3");
        return;
    }
    readingIndex_ = 0;
    schedule(&GameSpelling::readCard, kReadSeconds);
}

// Runs once per kReadSeconds and handles one letter each time. For "egg" three calls speak the
// tiles; the fourth finds no tile at place 3, stops the timer, speaks the whole word and spins the
// picture away.
void GameSpelling::readCard(float) {
    using namespace engine;
    if (Sprite* tile = getPlacedTile(readingIndex_)) {
        const bool last = readingIndex_ == static_cast<int>(word_.size()) - 1;
        play(letterSound(tile, last ? "e.mp3" : "s.mp3"));
        // Lifts the tile above its neighbours, which it would otherwise slide under while it
        // grows.
        reorderChild(tile, kReadZ);
        tile->runAction(
            Sequence::create(ScaleTo::create(0.3f, 1.2f), DelayTime::create(0.5f), ScaleTo::create(0.3f, 1)));
        ++readingIndex_;
        return;
    }
    unschedule(&GameSpelling::readCard);
    scheduleOnce(&GameSpelling::readWord, kReadSeconds);
    play(wordSound());
    LettersBurst::add(this, "big_explosion.plist", picture_->getPosition(), kBurstZ);
    // The endless pulse also sets the scale and would work against the shrink to 0.
    picture_->stopAllActions();
    picture_->runAction(Spawn::create(RotateBy::create(2, 720), FadeOut::create(2), ScaleTo::create(2, 0)));
}

// Speaks nothing itself; the word was already played by the last readCard.
void GameSpelling::readWord(float) {
    getCat()->allDoneGoToSky();
    scheduleOnce(&GameSpelling::winGame, kNextGameDelay);
}
