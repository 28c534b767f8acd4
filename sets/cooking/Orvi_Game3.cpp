/*
 * Runs the egg-frying game. onEnter draws eggs_, which sets the needed count, the question and the
 * title, then builds the shelf, the pan and the sound loop. When an egg is let go, landing decides
 * by the finger whether it counts, and landed moves it inside the pan, changes its picture and
 * speaks the count so far.
 */
#include "sets/cooking/Orvi_Game3.h"

#include <algorithm>

#include "engine/ActionEase.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "sets/cooking/Orvi_DragSprite.h"
#include "sets/cooking/Orvi_Games.h"
#include "sets/cooking/Orvi_Utilities.h"
#include "shell/GamePictures.h"
#include "shell/OwnedLoop.h"
#include "shell/SpokenNames.h"

uint32_t Orvi_Game3::eggSound = engine::AudioEngine::kInvalidId;

namespace {

// Nearer the egg's centre than half its unscaled height and 40 more.
bool nearEgg(const engine::Sprite& egg, const engine::Vec2& p) {
    return p.distance(egg.getPosition()) < egg.getContentSize().height / 2 + 40;
}

const DragRules kRules{&nearEgg,
                       0,
                       DragRules::WrongWhen::Always,
                       {DragStep::sound("fry-drop.mp3"), DragStep::praise()},
                       250,
                       true,
                       {DragChoices::SecondFinger::TakesOver, DragChoices::StartPoint::Kept, 1.35f,
                        {1.2f, true, DragChoices::WrongDrop::kHomeSeconds}, DragChoices::Cancel::Miss, true}};

constexpr float kEggScale = 1.2f;
constexpr float kShelfY = 450;
constexpr float kFirstEggX = 176;
constexpr float kEggStep = 200;
const engine::Vec2 kPan{576, 195};
constexpr float kPulseSeconds = 0.1f;
constexpr float kPulseScale = 0.98f;
constexpr int kRimZ = 255;
constexpr float kFadeSeconds = 0.7f;
constexpr float kCountAfter = 1.2f;

// Where the finger fries an egg, from the pan.
constexpr engine::Rect kFryingArea{-350, -140, 474, 320};
// Where a frying egg may lie, from the pan: x from −245 to 19, y from −50 to 60.
constexpr float kInPanLeft = -245;
constexpr float kInPanRight = 19;
constexpr float kInPanBelow = -50;
constexpr float kInPanAbove = 60;

// Cuts the fraction off towards zero, so 331.7 becomes 331 and -3.7 becomes -3.
float whole(float v) { return static_cast<float>(static_cast<int>(v)); }

}  // namespace

Orvi_Game3::Orvi_Game3() : DragGame(Orvi_Games::frame(), "qgame3-1.mp3", kRules) {}

void Orvi_Game3::onEnter() {
    DragGame::onEnter();
    // 2 to 5, and so never more than the five eggs on the shelf.
    eggs_ = Orvi_Games::draw(4) + 2;
    drag().setNeeded(eggs_);
    if (!english()) setQuestion(Orvi_Utilities::append("qgame3-", eggs_, ".mp3"));
    // The eggs stand at x 176, 376, 576, 776 and 976.
    for (int i = 0; i < kEggs; ++i) {
        Orvi_DragSprite* egg = Orvi_DragSprite::itemWithSpriteFrameName1("egg1.png");
        egg->setScale(kEggScale);
        drag().add(this, egg, engine::Vec2(kFirstEggX + kEggStep * static_cast<float>(i), kShelfY));
    }
    pan_ = GamePictures::add(this, "pot.png", kPan);
    engine::Sprite* oil = GamePictures::add(this, "oil.png", kPan);
    oil->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(kPulseSeconds, kPulseScale), engine::ScaleTo::create(kPulseSeconds, 1))));
    // Pot, oil and this picture share one position; the high z keeps this one in front of the
    // other two.
    GamePictures::add(this, "pot1.png", kPan, kRimZ);

    loop_ = OwnedLoop::create(eggSound);
    addChild(loop_);
    loop_->start("fry-loop.mp3");
    addFrame({Orvi_Utilities::append("Can you cook ", eggs_, " eggs?"), Orvi_Utilities::append("can_you_cook_", eggs_, ""),
              ""});
}

void Orvi_Game3::askQuestion() {
    if (!english()) {
        DragGame::askQuestion();
        return;
    }
    askInTwoParts(kCountAfter, SpokenNames::number(eggs_));
    // Asking again while the last part is pending must restart its 1.9 s, or it would sound in the
    // middle of the new question.
    unschedule(&Orvi_Game3::playSound);
    scheduleOnce(&Orvi_Game3::playSound, kLastPartAfter);
}

void Orvi_Game3::playSound(float) { engine::AudioEngine::shared().playEffect("qgame3-3.mp3"); }

std::optional<engine::Vec2> Orvi_Game3::landing(const PieceDrag&, DragPiece* egg, const engine::Vec2& end) {
    const engine::Vec2 at = pan_->getPosition();
    const engine::Rect area(at.x + kFryingArea.origin.x, at.y + kFryingArea.origin.y, kFryingArea.size.width,
                            kFryingArea.size.height);
    // With the pan at (576, 195) the finger has to be within x 226 to 700 and y 55 to 375;
    // anywhere else is a miss.
    if (!area.containsPoint(end)) return std::nullopt;
    // The egg's own place is returned, not the finger's, since the two can differ while dragging.
    // It may still lie outside the pan, which landed corrects.
    return egg->getPosition();
}

void Orvi_Game3::landed(DragPiece* egg) {
    egg->setSpriteFrame(engine::SpriteFrameCache::shared().spriteFrameByName("egg3.png"));
    const engine::Vec2 at = pan_->getPosition();
    engine::Vec2 p = egg->getPosition();
    // The limits come to x 331 to 595 and y 145 to 255, so an egg let go at (700, 300) ends at
    // (595, 255).
    p.x = std::min(std::max(p.x, whole(at.x + kInPanLeft)), whole(at.x + kInPanRight));
    p.y = std::min(std::max(p.y, whole(at.y + kInPanBelow)), whole(at.y + kInPanAbove));
    egg->setPosition(p);
    // The second picture goes in at the same corrected point, one step below the egg. As the egg
    // fades out over 0.7 s, this picture shows through and remains.
    GamePictures::add(this, "egg2.png", p, egg->getZOrder() - 1);
    egg->runAction(engine::EaseOut::create(engine::FadeTo::create(kFadeSeconds, 0), PieceDrag::kEaseRate));
    engine::AudioEngine::shared().playEffect(SpokenNames::number(drag().placed()));
}
