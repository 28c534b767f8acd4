/*
 * Lays out a row of big and small copies of one picture and judges which copy the child lets go
 * below it. The kind drawn by the base class selects one of two layouts; the constructor places
 * the row item by item, closes it on its base line and adds the two choices. A released choice
 * arrives in dropped(), which goes by the tag alone and either wins through rightAnswer() or sends
 * the piece home.
 */
#include "sets/numbers/games/Sulo_Game_What_Comes_Next.h"

#include <string>

#include "engine/AudioEngine.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/numbers/Sulo_Game.h"
#include "sets/numbers/Sulo_Utilities.h"

namespace {

using engine::Vec2;

struct Layout {
    Vec2 firstFromMiddle;
    // Between one item's edge and the next one's.
    float gap;
    // B big, S small.
    const char* row;
};
// Each row string includes the answer as its sixth letter. Both end in S, which is why the small
// choice can carry the right tag whatever the kind.
const Layout kBigSmallSmall{{-405, 100}, 65, "BSSBSS"};
const Layout kBigBigSmall{{-440, 100}, 50, "BBSBBS"};

void play(const char* sound) { engine::AudioEngine::shared().playEffect(sound); }

void sayInEnglish(const char* sound) {
    if (Sulo_Utilities::isEng()) play(sound);
}

}  // namespace

engine::Scene* Sulo_Game_What_Comes_Next::scene() { return sceneOf<Sulo_Game_What_Comes_Next, Sulo_Game>(); }

Sulo_Game_What_Comes_Next* Sulo_Game_What_Comes_Next::create() {
    return engine::makeAutoreleased<Sulo_Game_What_Comes_Next>();
}

// The mask keeps the low two bits, 0 to 3, and adding one gives pictures 1 to 4; it works only
// while kPictures is a power of two.
Sulo_Game_What_Comes_Next::Sulo_Game_What_Comes_Next()
    : WhatComesNext(kGameId, kKindKey),
      picture_(static_cast<int>(engine::Random::arc4random() & (kPictures - 1)) + 1) {
    const std::string picture = Sulo_Utilities::append("je", picture_, ".png");
    const engine::Size& size = visibleSize();
    const Vec2 middle(size.width / 2, size.height / 2);
    const Layout& layout = getKind() ? kBigSmallSmall : kBigBigSmall;
    const Vec2 first = middle + layout.firstFromMiddle;

    float baseLine = first.y;
    float right = first.x;
    for (int i = 0; i < kRowLength; ++i) {
        const float scale = layout.row[i] == 'B' ? 1 : kSmall;
        engine::Sprite* item = addToRow(picture, scale);
        const engine::Size& box = item->getContentSize();
        if (i == 0) baseLine = first.y - box.height / 2;
        // Sprites are placed by their centres, so half the item's scaled width is added after the
        // gap. With a picture 200 wide and a gap of 65, a small second item sits 100 + 65 + 50 =
        // 215 right of the first.
        const float x = i == 0 ? first.x : right + layout.gap + box.width * scale / 2;
        item->setPosition(x, baseLine + box.height * scale / 2);
        right = x + box.width * scale / 2;
    }
    closeRow(baseLine);

    // The big choice first, then the small one on its base line.
    const engine::Size& box = getRow().front()->getContentSize();
    const float choicesBase = kChoicesHeight - box.height / 2;
    // Half of each choice's own width is added to the 40 from the middle, so their facing edges
    // are 80 apart whatever the picture's width.
    addPiece(picture, Vec2(size.width / 2 - box.width / 2 - kChoiceFromMiddle, kChoicesHeight), 0);
    DragPiece* small = addPiece(picture,
                                Vec2(size.width / 2 + box.width * kSmall / 2 + kChoiceFromMiddle,
                                     choicesBase + box.height * kSmall / 2),
                                kRightTag);
    small->setScale(kSmall);
}

void Sulo_Game_What_Comes_Next::rightAnswer(engine::Node* node) {
    if (isFinished() || !node) return;
    sayInEnglish("small.mp3");
    win(node->getPosition(), kReactionDelay);
}

// The win is placed at the empty box, not where the finger let go, since the drop point is
// ignored.
void Sulo_Game_What_Comes_Next::dropped(DragPiece* piece, const Vec2&) {
    if (piece->getTag() == kRightTag) {
        rightAnswer(getBox());
        showAnswer(piece);
        scaleBack(piece);
    } else {
        // Home scales it back as it goes.
        glideHome(piece);
        scheduleOnOverlay(&GameOverlay::wrongAnswer, kReactionDelay);
        sayInEnglish("big.mp3");
    }
    play("click.mp3");
}
