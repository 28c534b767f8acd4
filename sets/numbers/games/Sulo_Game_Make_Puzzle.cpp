/*
 * Draws seven different numbers and builds three things from them: the model, the empty frames and
 * the loose parts. Model and frames are made together in one shuffled order, while the parts lie
 * in the order drawn, so the row at the bottom does not give the answer away. A part and its frame
 * share the same number, which is what pairs them. Dragging and matching are left to
 * ModelAndFrames.
 */
#include "sets/numbers/games/Sulo_Game_Make_Puzzle.h"

#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/numbers/NumbersWords.h"
#include "sets/numbers/Sulo_Game.h"
#include "sets/numbers/Sulo_Utilities.h"
#include "shell/DrawAgain.h"
#include "shell/FreeSlots.h"

namespace {

using engine::Vec2;

constexpr int kHighest = 10;
const Vec2 kFirstFrameFromMiddle(-315, -55);
// The head continues the row: one step right of the last frame and one wave higher.
const Vec2 kHeadFromLastFrame(Sulo_Game_Make_Puzzle::kFrameStep, Sulo_Game_Make_Puzzle::kWave);
constexpr float kFirstPartFromMiddle = -290;

int drawIndex() { return static_cast<int>(engine::Random::arc4random() % Sulo_Game_Make_Puzzle::kParts); }

}  // namespace

const ModelAndFramesProfile& Sulo_Game_Make_Puzzle::profile() {
    static const ModelAndFramesProfile profile{dragAt(1, kLiftScale), false, false, kReaction};
    return profile;
}

engine::Scene* Sulo_Game_Make_Puzzle::scene() { return sceneOf<Sulo_Game_Make_Puzzle, Sulo_Game>(); }

Sulo_Game_Make_Puzzle* Sulo_Game_Make_Puzzle::create() { return engine::makeAutoreleased<Sulo_Game_Make_Puzzle>(); }

Sulo_Game_Make_Puzzle::Sulo_Game_Make_Puzzle() : ModelAndFrames(kGameId, profile()) {
    numbers_ = DrawAgain::distinct(
        kParts, [] { return static_cast<int>(engine::Random::arc4random() % kHighest) + 1; }, 1, kHighest,
        "Sulo_Game_Make_Puzzle numbers");

    const engine::Size& size = visibleSize();
    const Vec2 middle(size.width / 2, size.height / 2);
    const Vec2 first = middle + kFirstFrameFromMiddle;
    // The model is open from here to endModel, and the frames and the head are added in between to
    // become part of it.
    startModel(middle + Vec2(0, kModelAbove), 1);
    FreeSlots order(kParts);
    Vec2 place;
    for (int k = 0; k < kParts; ++k) {
        // Odd frames sit kWave lower than even ones. Frame 3 is 3 * 86 = 258 right of the first
        // and 40 below it.
        place = first + Vec2(kFrameStep * k, k % 2 == 0 ? 0 : -kWave);
        // order yields each index once, so every number gets exactly one frame.
        const int n = numbers_[order.take(drawIndex, "Sulo_Game_Make_Puzzle frames")];
        addFrame("cater-emtpy.png", Sulo_Utilities::append("cater", n, ".png"), place, n, 1);
    }
    engine::Sprite* head = engine::Sprite::create("caterhead.png");
    // place still holds the last frame's position after the loop.
    head->setPosition(place + kHeadFromLastFrame);
    addChild(head);
    drawIntoModel(head);
    endModel();

    // From -290 in steps of 96 the seventh part lies at +286, so the row is nearly centred.
    for (int j = 0; j < kParts; ++j) {
        const int n = numbers_[j];
        addPiece(Sulo_Utilities::append("cater", n, ".png"),
                 Vec2(size.width / 2 + kFirstPartFromMiddle + kPartStep * j, kPartsHeight), n);
    }
}

void Sulo_Game_Make_Puzzle::onEnter() {
    ModelAndFrames::onEnter();
    if (GameOverlay* overlay = getOverlay())
        overlay->setGameQuestion("Can you make this caterpillar?", "make_caterpillar");
}

void Sulo_Game_Make_Puzzle::startGameSound(float) { NumbersWords::say("game29.mp3", "make_caterpillar.mp3"); }
