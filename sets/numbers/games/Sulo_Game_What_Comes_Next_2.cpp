/*
 * Hangs a repeating line of two sock kinds and judges which of three socks the child drops or taps
 * as the next. The constructor draws three different kinds, hangs the line from an index pattern
 * chosen by the base class's kind, and scatters the choices, tagging the one that matches the
 * pattern's end. When a sock is released, dropped() combines that tag with where the sock was let
 * go to decide between a win, a correction and a quiet return.
 */
#include "sets/numbers/games/Sulo_Game_What_Comes_Next_2.h"

#include "engine/AudioEngine.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/numbers/Sulo_Game.h"
#include "sets/numbers/Sulo_Utilities.h"
#include "shell/DrawAgain.h"
#include "shell/FreeSlots.h"

namespace {

using engine::Vec2;

const Vec2 kFirstFromMiddle(-390, 100);
// The line by kind, as indexes of the sock kinds (0 A, 1 B); the last one is the answer.
const int kAnswerAIs[] = {0, 1, 0, 0, 1, 0};
const int kAnswerBIs[] = {0, 0, 1, 0, 0, 1};

// Masking with kKinds - 1 gives 0 to 3, so kinds 1 to 4; kKinds must stay a power of two.
int drawKind() {
    return static_cast<int>(engine::Random::arc4random() & (Sulo_Game_What_Comes_Next_2::kKinds - 1)) + 1;
}
int drawPlace() { return static_cast<int>(engine::Random::arc4random() % Sulo_Game_What_Comes_Next_2::kChoices); }

std::string sock(int kind) { return Sulo_Utilities::append("sock", kind, ".png"); }

}  // namespace

engine::Scene* Sulo_Game_What_Comes_Next_2::scene() { return sceneOf<Sulo_Game_What_Comes_Next_2, Sulo_Game>(); }

Sulo_Game_What_Comes_Next_2* Sulo_Game_What_Comes_Next_2::create() {
    return engine::makeAutoreleased<Sulo_Game_What_Comes_Next_2>();
}

Sulo_Game_What_Comes_Next_2::Sulo_Game_What_Comes_Next_2()
    : WhatComesNext(kGameId, kKindKey) {
    // A, then B unlike A, then C unlike both.
    socks_ = DrawAgain::distinct(kChoices, &drawKind, 1, kKinds, "Sulo_Game_What_Comes_Next_2 socks");
    const engine::Size& size = visibleSize();
    const Vec2 first = Vec2(size.width / 2, size.height / 2) + kFirstFromMiddle;
    const int* line = getKind() ? kAnswerAIs : kAnswerBIs;
    float baseLine = first.y;
    for (int k = 0; k < kRowLength; ++k) {
        engine::Sprite* item = addToRow(sock(socks_[line[k]]), 1);
        item->setPosition(first + Vec2(kSockStep * k, 0));
        if (k == 0) baseLine = first.y - item->getContentSize().height / 2;
    }
    closeRow(baseLine);

    // This is an index into socks_, not a sock kind: 0 when A comes next, 1 when B does. The third
    // sock, index 2, therefore never gets the right tag.
    const int answer = line[kRowLength - 1];
    FreeSlots places(kChoices);
    for (int i = 0; i < kChoices; ++i) {
        const int place = places.take(&drawPlace, "Sulo_Game_What_Comes_Next_2 places");
        // Place 0 lies 200 left of the middle, place 1 on it and place 2 200 right.
        addPiece(sock(socks_[i]), Vec2(size.width / 2 + kChoiceStep * (place - 1), kChoicesHeight),
                 i == answer ? kRightTag : 0);
    }
}

void Sulo_Game_What_Comes_Next_2::dropped(DragPiece* piece, const Vec2&) {
    const bool isNext = piece->getTag() == kRightTag;
    engine::Sprite* answer = getAnswerItem();
    // Touching the box at all is enough; without an answer item only a tap can win.
    const bool onBox = answer && piece->getBoundingBox().intersectsRect(answer->getBoundingBox());
    const bool tapped = piece->getPosition().distance(piece->startPoint) <= kTapDistance;
    // The right sock let go off the box and more than 20 from its start counts as wrong too, just
    // like another sock dragged that far.
    if (isNext && (onBox || tapped)) {
        win(piece->getPosition(), kReaction);
        showAnswer(piece);
        scaleBack(piece);
    } else {
        // Home scales it back as it goes; a tap on another sock is no answer.
        glideHome(piece);
        if (!tapped) scheduleOnOverlay(&GameOverlay::wrongAnswer, kReaction);
    }
    engine::AudioEngine::shared().playEffect("click.mp3");
}
