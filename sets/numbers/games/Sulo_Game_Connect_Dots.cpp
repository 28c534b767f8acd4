/*
 * Runs a join-the-dots game on two lists: toJoin_ holds the dots still to come, its front being
 * the next in order, and joined_ those already linked. Touches, both new and sliding, go to
 * touchDotsAt, which passes each unjoined dot under the finger to rightAnswer. That method moves a
 * correct dot from one list to the other, or turns to wrongAnswer. When the last dot leaves
 * toJoin_ the game is finished.
 */
#include "sets/numbers/games/Sulo_Game_Connect_Dots.h"

#include <string>

#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/DrawNode.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "sets/numbers/NumbersDifficulty.h"
#include "sets/numbers/NumbersWords.h"
#include "sets/numbers/Sulo_Game.h"
#include "sets/numbers/Sulo_Utilities.h"

namespace {

using engine::Vec2;

// The dots in counting order, from the middle of the screen.
const Vec2 kDotPlaces[Sulo_Game_Connect_Dots::kDots] = {
    {-300, 40}, {-275, -175}, {-140, 0}, {0, -230}, {30, 150},
    {140, 0},   {240, 150},   {340, 165}, {350, -25}, {150, -170},
};
const Vec2 kJumperFromFirstDot(-100, 100);
const engine::Color4B kLineColour(255, 0, 0, 255);

void play(const std::string& sound) { engine::AudioEngine::shared().playEffect(sound); }

}  // namespace

engine::Scene* Sulo_Game_Connect_Dots::scene() { return sceneOf<Sulo_Game_Connect_Dots, Sulo_Game>(); }

Sulo_Game_Connect_Dots* Sulo_Game_Connect_Dots::create() { return engine::makeAutoreleased<Sulo_Game_Connect_Dots>(); }

Sulo_Game_Connect_Dots::Sulo_Game_Connect_Dots() : OverlayGame(SetId::Numbers, kGameId) {
    using namespace engine;
    const bool upperTens = (Random::arc4random() & 1) != 0;
    const int first = NumbersDifficulty::isAdvanced() ? (upperTens ? 21 : 11) : 1;
    const Vec2 middle(visibleSize().width / 2, visibleSize().height / 2);

    lines_ = DrawNode::create();
    addChild(lines_, kLinesZ);

    jumper_ = Sprite::create("frog.png");
    jumper_->setScale(kJumperScale);
    jumper_->setPosition(middle + kDotPlaces[0] + kJumperFromFirstDot);
    addChild(jumper_, kJumperZ);

    for (int k = 0; k < kDots; ++k) {
        const int n = first + k;
        Sprite* dot = Sprite::create(Sulo_Utilities::append("ci", n, ".png"));
        dot->setScale(kDotScale);
        dot->setPosition(middle + kDotPlaces[k]);
        // The number is the dot's tag, which is what gets spoken later. The dots enter toJoin_ in
        // counting order, and the front-of-list test in rightAnswer depends on that.
        addChild(dot, 0, n);
        toJoin_.emplace_back(dot);
    }
}

void Sulo_Game_Connect_Dots::onEnter() {
    OverlayGame::onEnter();
    takeTouches();
    if (GameOverlay* overlay = getOverlay())
        overlay->setGameQuestion("Can you connect the dots in the correct order?", "connect_dots");
}

void Sulo_Game_Connect_Dots::onExit() {
    toJoin_.clear();
    joined_.clear();
    OverlayGame::onExit();
}

void Sulo_Game_Connect_Dots::startGameSound(float) { NumbersWords::say("game6.mp3", "connect_dots.mp3"); }

bool Sulo_Game_Connect_Dots::touchBegan(engine::Touch* touch) {
    touchDotsAt(touchPoint(touch));
    return true;
}

void Sulo_Game_Connect_Dots::touchMoved(engine::Touch* touch) { touchDotsAt(touchPoint(touch)); }

void Sulo_Game_Connect_Dots::touchDotsAt(const Vec2& point) {
    // A right dot leaves the list during the walk, so the walk is over a copy of it.
    const std::vector<engine::RefPtr<engine::Sprite>> dots = toJoin_;
    // A joined dot is gone from toJoin_ by the next move event, so a finger resting on it isn't
    // corrected. If the next two dots lay under one point, the walk in counting order would let
    // both join at once.
    for (const engine::RefPtr<engine::Sprite>& dot : dots)
        if (dot->getBoundingBox().containsPoint(point)) rightAnswer(dot.get());
}

void Sulo_Game_Connect_Dots::rightAnswer(engine::Sprite* dot) {
    using namespace engine;
    if (finished_) return;
    // The empty test comes first because front() on an empty vector is undefined.
    if (toJoin_.empty() || toJoin_.front().get() != dot) {
        wrongAnswer(dot);
        return;
    }
    // A quick child can reach the next dot within the 0.4 s hop; stopping the old hop keeps two
    // from steering the frog together.
    jumper_->stopAllActions();
    jumper_->runAction(JumpTo::create(kJumpSeconds, dot->getPosition(), kJumpHeight, 1));
    NumbersWords::sayNumber(dot->getTag());
    // Copy first, then erase: after the erase, front() is already the next dot.
    joined_.push_back(toJoin_.front());
    toJoin_.erase(toJoin_.begin());
    drawLines();

    GameOverlay* overlay = getOverlay();
    if (toJoin_.empty()) {
        if (overlay) overlay->preFinalAnswer();
        finished_ = true;
    }
    play("click.mp3");
    scheduleOnOverlay(&GameOverlay::rightAnswer, kReactionDelay);
    if (overlay) overlay->particle(dot->getPosition());
    play("magic.mp3");
}

void Sulo_Game_Connect_Dots::wrongAnswer(engine::Sprite* dot) {
    // A finger sliding over a wrong dot sends a stream of moves; the flag lets one through and
    // canWrongAgain reopens it after a second.
    if (!mayCorrect_) return;
    mayCorrect_ = false;
    scheduleOnce(&Sulo_Game_Connect_Dots::canWrongAgain, kCorrectAgainAfter);
    if (finished_) return;
    play("click.mp3");
    NumbersWords::sayNumber(dot->getTag());
    scheduleOnOverlay(&GameOverlay::wrongAnswer, kReactionDelay);
}

void Sulo_Game_Connect_Dots::canWrongAgain(float) { mayCorrect_ = true; }

void Sulo_Game_Connect_Dots::drawLines() {
    lines_->clear();
    // The lines are redrawn whole each time; starting at 1 means one joined dot draws nothing and
    // ten draw nine lines.
    for (size_t i = 1; i < joined_.size(); ++i)
        lines_->drawLine(joined_[i - 1]->getPosition(), joined_[i]->getPosition(), kLineWidth, kLineColour);
}
