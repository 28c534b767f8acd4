/*
 * Builds a row of consecutive balloons with one gap and three loose candidates, then judges each
 * drop. A right drop passes through rightAnswer, which starts a repeating timer on countItems; its
 * fifth step stops the timer and schedules particlesEnd. first_ and missing_ fix all the numbers,
 * and step_ is the place in the count. finished_ keeps the ending from starting twice.
 */
#include "sets/numbers/games/Sulo_Game_Replace_Balloon.h"

#include "engine/AudioEngine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/numbers/NumbersWords.h"
#include "sets/numbers/Sulo_Game.h"
#include "sets/numbers/Sulo_Utilities.h"
#include "shell/DrawAgain.h"
#include "shell/FreeSlots.h"
#include "shell/GameOverlay.h"
#include "shell/Pulse.h"

namespace {

// The row starts at 5 at most and its last balloon is 4 higher, so 9 is the largest number needed.
constexpr int kLargestNumber = 9;
constexpr float kRowLeftOfMiddle = 275;
constexpr float kRowAboveMiddle = 70;
constexpr float kCandidateStep = 220;
constexpr float kCandidatesY = 100;

void play(const char* effect) { engine::AudioEngine::shared().playEffect(effect); }

std::string balloon(int n) { return Sulo_Utilities::append("ba", n, ".png"); }

}  // namespace

engine::Scene* Sulo_Game_Replace_Balloon::scene() {
    return sceneWith(engine::makeAutoreleased<Sulo_Game_Replace_Balloon>(), Sulo_Game::create());
}

Sulo_Game_Replace_Balloon::Sulo_Game_Replace_Balloon()
    : DragPieces(SetId::Numbers, kGameId, DragPiecesProfile::numbers(1)) {
    first_ = engine::Random::arc4randomBelow(kRow) + 1;
    // A place from 0 to 4, not a number. With first_ 3 and missing_ 2 the row reads 3, 4, empty,
    // 6, 7 and the right number is 5.
    missing_ = engine::Random::arc4randomBelow(kRow);
    const int right = missingNumber();
    // The wrong candidates differ from the right one and from each other, but may repeat numbers
    // already seen in the row.
    const std::vector<int> wrong = DrawAgain::distinct(
        kCandidates - 1, [] { return engine::Random::arc4randomBelow(kLargestNumber) + 1; },
        [right](int v) { return v != right; }, 1, kLargestNumber, "Sulo_Game_Replace_Balloon candidates");

    const engine::Size& size = visibleSize();
    for (int i = 0; i < kRow; ++i) {
        const engine::Vec2 at(size.width / 2 - kRowLeftOfMiddle + kRowStep * static_cast<float>(i),
                              size.height / 2 + kRowAboveMiddle);
        engine::Sprite* sprite =
            engine::Sprite::create(i == missing_ ? std::string("ba-empty.png") : balloon(first_ + i));
        sprite->setPosition(at);
        addChild(sprite, 0);
        row_.emplace_back(sprite);
        // The rest of the loop runs once, for the frame alone.
        if (i != missing_) continue;
        frame_ = sprite;
        engine::Sprite* inner = engine::Sprite::create(balloon(right));
        inner->setPosition(frame_->getContentSize().width / 2, frame_->getContentSize().height / 2);
        inner->setVisible(false);
        // The frame carries its solution as a hidden child, so it only has to be shown later and
        // then pulses with the frame. The tag is looked up among the frame's own children, so the
        // candidate with the same tag is not confused with it.
        frame_->addChild(inner, 0, kRightTag);
    }

    const int numbers[kCandidates] = {right, wrong[0], wrong[1]};
    FreeSlots free(kCandidates);
    for (int j = 0; j < kCandidates; ++j) {
        // The right candidate is made first, so the random place is what keeps it from standing at
        // the left each time. Places 0, 1 and 2 become -1, 0 and 1 steps from the middle.
        const int place =
            free.take([] { return engine::Random::arc4randomBelow(kCandidates); }, "Sulo_Game_Replace_Balloon places");
        addPiece(balloon(numbers[j]),
                 engine::Vec2(size.width / 2 + kCandidateStep * static_cast<float>(place - 1), kCandidatesY),
                 j == 0 ? kRightTag : 0);
    }
}

void Sulo_Game_Replace_Balloon::onEnter() {
    DragPieces::onEnter();
    if (GameOverlay* overlay = getOverlay())
        overlay->setGameQuestion("Replace the missing balloon.", "replace_missing");
}

void Sulo_Game_Replace_Balloon::startGameSound(float) { NumbersWords::say("game7.mp3", "replace_missing.mp3"); }

engine::Sprite* Sulo_Game_Replace_Balloon::innerBalloon() const {
    engine::Node* inner = frame_ ? frame_->getChildByTag(kRightTag) : nullptr;
    if (!inner) {
        engine::log("Sulo_Game_Replace_Balloon: the frame holds no balloon");
        return nullptr;
    }
    return engine::nodeCast<engine::Sprite>(inner, "the frame's balloon");
}

void Sulo_Game_Replace_Balloon::dropped(DragPiece* balloon, const engine::Vec2&) {
    // Any overlap of the two boxes is enough; the balloon need not be centred on the frame.
    if (balloon->getTag() == kRightTag && balloon->getBoundingBox().intersectsRect(frame_->getBoundingBox())) {
        NumbersWords::sayNumber(missingNumber());
        // Called before the balloon is moved, because the sparkles appear where it was dropped.
        rightAnswer(balloon);
        takeOut(balloon);
        balloon->setPosition(frame_->getPosition());
        // The dragged balloon shrinks to nothing and the frame's own one is shown instead. The
        // frame stays in row_, so counting and sparkles treat it like the other four.
        balloon->setScale(0);
        frame_->setOpacity(0);
        if (engine::Sprite* inner = innerBalloon()) inner->setVisible(true);
        close();
    } else {
        // Measured before glideHome sends the balloon back. A drop 15 from its start is a tap and
        // goes uncorrected; one 25 away counts as a wrong answer.
        const bool moved = balloon->getPosition().distance(balloon->startPoint) > kTapDistance;
        glideHome(balloon);
        if (moved) {
            scheduleOnOverlay(&GameOverlay::wrongAnswer, kReactionDelay);
            NumbersWords::sayNumber(missingNumber());
        }
    }
    play("click.mp3");
}

void Sulo_Game_Replace_Balloon::rightAnswer(DragPiece* balloon) {
    // A second call would set step_ back and begin the count again.
    if (finished_) return;
    if (GameOverlay* overlay = getOverlay()) overlay->particle(balloon->getPosition());
    play("magic.mp3");
    finished_ = true;
    scheduleOnOverlay(&GameOverlay::rightAnswer, kReactionDelay);
    step_ = 0;
    schedule(&Sulo_Game_Replace_Balloon::countItems, kCountEvery);
}

// Each tick handles one balloon: with first_ 3 the ticks say 3, 4, 5, 6 and 7. The check at the
// top keeps a further tick from reading past the row.
void Sulo_Game_Replace_Balloon::countItems(float) {
    if (step_ >= kRow) return;
    engine::Sprite* sprite = row_[static_cast<size_t>(step_)].get();
    sprite->runAction(Pulse::once(kPulseSeconds, kPulseScale, 1));
    NumbersWords::sayNumber(first_ + step_);
    ++step_;
    if (step_ < kRow) return;
    unschedule(&Sulo_Game_Replace_Balloon::countItems);
    if (GameOverlay* overlay = getOverlay()) overlay->preFinalAnswer();
    scheduleOnce(&Sulo_Game_Replace_Balloon::particlesEnd, kParticlesAfter);
}

void Sulo_Game_Replace_Balloon::particlesEnd(float) {
    // Asked for again after the delay, and without an overlay there is nowhere to show the
    // sparkles.
    GameOverlay* overlay = getOverlay();
    if (!overlay) return;
    for (const engine::RefPtr<engine::Sprite>& sprite : row_) overlay->particle(sprite->getPosition());
}
