/*
 * Runs on two inputs: a timer that throws fruits in through addFruit, and touches that take them
 * out through processTouch. fruits_ lists what can still be hit, so a fruit leaves it when sliced,
 * struck or landed, even if its sprite flies on. kind_ is drawn once in the constructor and
 * decides the question, the sounds and which touch is right. After the last slice, won sets
 * answered_, which stops touches from counting, and ends the throwing.
 */
#include "sets/party/games/Talo_Game_Cut_Fruit.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/ActionsComposite.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "sets/party/Talo_Game.h"
#include "sets/party/Talo_Utilities.h"

namespace {

constexpr int kCutSounds = 2;
// A thrown fruit is of the asked kind when the first draw modulo this is 0.
constexpr uint32_t kAskedOneIn = 3;
constexpr float kSpreadOfWidth = 0.75f;
constexpr float kThrowMoreOfSpread = 1.5f;
constexpr float kJumpOfHeight = 0.65f;
constexpr float kFullTurn = 360;

struct Kind {
    const char* question;
    const char* key;
    const char* otherLanguages;
    const char* bubble;
};
// The row order is tied to the picture and sound files: the same kind number picks a row here and
// goes into the fr, frc and fruits file names. Moving a row would ask for one fruit and count
// another.
const std::array<Kind, Talo_Game_Cut_Fruit::kKinds> kKindTable = {{
    {"Can you slice all the strawberries?", "slice_all_strawberries", "slice_strawberries.mp3",
     "Talo_bubble-red.png"},
    {"Can you slice all the limes?", "slice_all_limes", "slice_limes.mp3", "Talo_bubble-green.png"},
    {"Can you slice all the grapes?", "slice_all_grapes", "slice_grapes.mp3", "Talo_bubble-purple.png"},
    {"Can you slice all the watermelons?", "slice_all_watermelons", "slice_watermelons.mp3",
     "Talo_bubble-pink.png"},
    {"Can you slice all the oranges?", "slice_all_oranges", "slice_oranges.mp3", "Talo_bubble-orange.png"},
    {"Can you slice all the kiwis?", "slice_all_kiwis", "slice_kiwis.mp3", "Talo_bubble-green.png"},
    {"Can you slice all the pineapples?", "slice_all_pineapples", "slice_pineapples.mp3",
     "Talo_bubble-orange.png"},
}};

// Kinds start at 1 and rows at 0, so kind 3 reads row 2, the grapes. A kind of 0 would read
// outside the table.
const Kind& kindOf(int kind) { return kKindTable[static_cast<size_t>(kind - 1)]; }

uint32_t drawNumber() { return engine::Random::arc4random(); }

int drawKind() { return static_cast<int>(drawNumber() % Talo_Game_Cut_Fruit::kKinds) + 1; }

void play(const std::string& sound) { engine::AudioEngine::shared().playEffect(sound); }

}  // namespace

engine::Scene* Talo_Game_Cut_Fruit::scene() { return sceneOf<Talo_Game_Cut_Fruit, Talo_Game>(); }

Talo_Game_Cut_Fruit* Talo_Game_Cut_Fruit::create() { return engine::makeAutoreleased<Talo_Game_Cut_Fruit>(); }

Talo_Game_Cut_Fruit::Talo_Game_Cut_Fruit() : OverlayGame(SetId::Party, kGameId), kind_(drawKind()), question_(this) {}

void Talo_Game_Cut_Fruit::onEnter() {
    OverlayGame::onEnter();
    takeTouches();
    const Kind& kind = kindOf(kind_);
    if (GameOverlay* overlay = getOverlay()) overlay->setGameQuestion(kind.question, kind.key);
    // The timer first fires after a full interval, so the direct call below throws the opening
    // fruit at once.
    schedule(&Talo_Game_Cut_Fruit::addFruit, kThrowEvery);
    addFruit(0);
}

void Talo_Game_Cut_Fruit::startGameSound(float) {
    if (!Talo_Utilities::isEng()) {
        question_.ask(Talo_Utilities::localizedSound(kindOf(kind_).otherLanguages), {});
        return;
    }
    // The name of the kind is a second sound, started by the callback kKindNameAfter into the
    // question. Other languages have the kind in their one sound and need no follow-up.
    question_.ask("game17-part1.mp3", {{kKindNameAfter, [this] { finishGameSound(0); }}});
}

void Talo_Game_Cut_Fruit::finishGameSound(float) { play(Talo_Utilities::append("fruits", kind_, ".mp3")); }

// Picks a kind, a sideways throw and a height, then lets the actions carry the fruit through its
// flight. The asked kind comes up more often than one time in three, because the second draw can
// hit it too: 1/3 + 2/3 * 1/7 = 3/7.
void Talo_Game_Cut_Fruit::addFruit(float) {
    const uint32_t r = drawNumber();
    const uint32_t s = drawNumber();
    const int kind = r % kAskedOneIn == 0 ? kind_ : static_cast<int>(s % kKinds) + 1;
    const uint32_t sign = drawNumber();
    const uint32_t spread = drawNumber();
    // At least 1, since both numbers are used as divisors of a remainder below.
    const int w = std::max(1, static_cast<int>(visibleSize().width));
    const int h = std::max(1, static_cast<int>(visibleSize().height));
    // m is how far from the middle the fruit starts, and its sign picks the side. With a width of
    // 1000 and m = 600 it starts at x = -100, travels 900 and lands at 800, so the arc leads
    // across the middle. With m = 0 it goes straight up and down.
    float m = static_cast<float>(static_cast<int>(static_cast<float>(spread % static_cast<uint32_t>(w)) * kSpreadOfWidth));
    if (sign % 2 == 0) m = -m;

    engine::Sprite* fruit = engine::Sprite::create(Talo_Utilities::append("fr", kind, ".png"));
    // The kind is stored as the tag, which processTouch compares with kind_.
    addChild(fruit, kFruitZ, kind);
    fruits_.emplace_back(fruit);
    fruit->setPosition(visibleSize().width / 2 - m, -fruit->getContentSize().height);
    // The jump is counted from the start below the edge. On a screen 600 high it is 300 to about
    // 689, so a fruit 100 high, starting at -100, peaks between 200 and about 589.
    const float height = visibleSize().height / 2 + kJumpOfHeight * static_cast<float>(drawNumber() % static_cast<uint32_t>(h));
    // Below the bottom edge again when the flight ends, out of reach for good.
    fruit->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::JumpBy::create(kFlightSeconds, engine::Vec2(kThrowMoreOfSpread * m, 0), height, 1),
                              engine::RotateBy::create(kFlightSeconds, m >= 0 ? kFullTurn : -kFullTurn)),
        engine::CallFuncN::create([this](engine::Node* node) { forget(static_cast<engine::Sprite*>(node)); }),
        engine::RemoveSelf::create()));
}

bool Talo_Game_Cut_Fruit::touchBegan(engine::Touch* touch) {
    if (!answered_) processTouch(touchPoint(touch));
    // Returning true keeps the touch claimed, so the moves and the release of this finger arrive
    // here as well.
    return true;
}

void Talo_Game_Cut_Fruit::touchMoved(engine::Touch* touch) {
    if (!answered_) processTouch(touchPoint(touch));
}

void Talo_Game_Cut_Fruit::touchEnded(engine::Touch* touch) {
    if (!answered_) processTouch(touchPoint(touch));
}

// Handles one fruit per tested point: where two overlap, the one thrown earlier is taken. A swipe
// reaches the next one with its next move.
void Talo_Game_Cut_Fruit::processTouch(const engine::Vec2& p) {
    auto hit = std::find_if(fruits_.begin(), fruits_.end(), [&p](const engine::RefPtr<engine::Sprite>& fruit) {
        return fruit->getBoundingBox().containsPoint(p);
    });
    if (hit == fruits_.end()) return;
    // Holds its own reference, because slice drops the one in fruits_ and takes the sprite off the
    // scene while it is still in use.
    engine::RefPtr<engine::Sprite> fruit = *hit;
    if (fruit->getTag() != kind_) {
        if (!answered_)
            if (GameOverlay* overlay = getOverlay()) overlay->wrongAnswer();
        // It flies on, struck once for good.
        fruits_.erase(hit);
        return;
    }
    slice(fruit.get());
}

// Replaces the fruit by two halves and bubbles, then counts it. Slices one to four praise the
// child and remove the fruit at once. The fifth goes to won with the fruit still in fruits_, so it
// shrinks away together with the rest.
void Talo_Game_Cut_Fruit::slice(engine::Sprite* fruit) {
    const engine::Vec2 at = fruit->getPosition();
    addHalf(at, -kHalfSideways, -kFullTurn);
    addHalf(at, kHalfSideways, kFullTurn);
    addBubbles(at);
    play(Talo_Utilities::append("cut", static_cast<int>(drawNumber() % kCutSounds), ".mp3"));
    if (++cut_ < kSlices) {
        if (!answered_)
            if (GameOverlay* overlay = getOverlay()) overlay->rightAnswer();
        forget(fruit);
        fruit->removeFromParent();
        return;
    }
    won(at);
}

// The half ends one screen height below the cut, after 1 s. The turn takes 2 s and the spawn lasts
// as long as its longest part, so the sprite is removed after 2 s, having made half a turn by the
// end of the fall.
void Talo_Game_Cut_Fruit::addHalf(const engine::Vec2& at, float sideways, float turn) {
    engine::Sprite* half = engine::Sprite::create(Talo_Utilities::append("frc", kind_, ".png"));
    half->setPosition(at);
    addChild(half, kFruitZ);
    half->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::JumpBy::create(kHalfJumpSeconds, engine::Vec2(sideways, -visibleSize().height),
                                                     kHalfJumpHeight, 1),
                              engine::RotateBy::create(kHalfTurnSeconds, turn)),
        engine::RemoveSelf::create()));
}

void Talo_Game_Cut_Fruit::addBubbles(const engine::Vec2& at) {
    engine::ParticleSystem* bubbles = engine::ParticleSystem::create("star.plist");
    // White as start and end colour leaves the bubble picture in its own colours instead of the
    // tints from the particle file.
    const engine::Color4F white(1, 1, 1, 1);
    bubbles->setStartColor(white);
    bubbles->setEndColor(white);
    // Already named as the file the texture cache holds.
    bubbles->setTexture(engine::TextureCache::shared().addImage(kindOf(kind_).bubble));
    bubbles->setPosition(at);
    bubbles->setAutoRemoveOnFinish(true);
    addChild(bubbles);
}

void Talo_Game_Cut_Fruit::won(const engine::Vec2& at) {
    answered_ = true;
    if (GameOverlay* overlay = getOverlay()) {
        overlay->preFinalAnswer();
        overlay->particle(at);
    }
    unschedule(&Talo_Game_Cut_Fruit::addFruit);
    for (const engine::RefPtr<engine::Sprite>& fruit : fruits_)
        fruit->runAction(engine::ScaleTo::create(kShrinkSeconds, 0));
    // Dropping the references does not remove the sprites, as the scene still owns them. Their
    // flight actions go on and take them off at the end.
    fruits_.clear();
}

// Compares by pointer and does nothing if the fruit is no longer listed, so the end of a flight
// may call it for a fruit that was struck or cleared before.
void Talo_Game_Cut_Fruit::forget(engine::Sprite* fruit) {
    fruits_.erase(std::remove_if(fruits_.begin(), fruits_.end(),
                                 [fruit](const engine::RefPtr<engine::Sprite>& f) { return f.get() == fruit; }),
                  fruits_.end());
}
