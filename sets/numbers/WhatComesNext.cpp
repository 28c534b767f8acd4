/*
 * Holds what the pattern games share: the question, the row with its hidden answer, and the
 * ending. A derived game fills the row with addToRow, places the items and then calls closeRow,
 * which takes the last item as the answer. On the right choice win() closes the game and
 * showAnswer() uncovers that item.
 */
#include "sets/numbers/WhatComesNext.h"

#include "engine/Sprite.h"
#include "sets/numbers/NumbersWords.h"
#include "shell/AlternatingChoice.h"
#include "shell/GameOverlay.h"

namespace {

const DragPiecesProfile& dragProfile() {
    static const DragPiecesProfile profile = [] {
        DragPiecesProfile drag = DragPiecesProfile::numbers(1, WhatComesNext::kGrowth);
        drag.liftSeconds = drag.restSeconds = WhatComesNext::kResizeSeconds;
        drag.scalesFromTaken = true;
        return drag;
    }();
    return profile;
}

}  // namespace

WhatComesNext::WhatComesNext(int gameId, const char* kindKey)
    : DragPieces(SetId::Numbers, gameId, dragProfile()), kind_(AlternatingChoice::take(kindKey)) {}

void WhatComesNext::onEnter() {
    DragPieces::onEnter();
    if (GameOverlay* overlay = getOverlay())
        overlay->setGameQuestion("Do you know what comes next?", "what_comes_next");
}

void WhatComesNext::startGameSound(float) { NumbersWords::say("game31.mp3", "what_comes_next.mp3"); }

engine::Sprite* WhatComesNext::addToRow(const std::string& picture, float scale) {
    engine::Sprite* item = engine::Sprite::create(picture);
    item->setScale(scale);
    addChild(item);
    row_.push_back(item);
    return item;
}

void WhatComesNext::closeRow(float baseLine) {
    engine::Sprite* answer = getAnswerItem();
    if (!answer) return;
    // The answer is hidden, not removed, so showAnswer can bring it back in its place.
    answer->setVisible(false);
    box_ = engine::Sprite::create("sq-empty-big.png");
    box_->setPosition(answer->getPositionX(), baseLine + box_->getContentSize().height / 2);
    addChild(box_);
}

void WhatComesNext::win(const engine::Vec2& sparklesAt, float delay) {
    // The praise waits for the delay, while the sparkles and the closing happen at once.
    scheduleOnOverlay(&GameOverlay::rightAnswer, delay);
    if (GameOverlay* overlay = getOverlay()) overlay->particle(sparklesAt);
    finished_ = true;
    close();
    if (GameOverlay* overlay = getOverlay()) overlay->preFinalAnswer();
}

void WhatComesNext::showAnswer(DragPiece* piece) {
    piece->setVisible(false);
    if (box_) box_->setVisible(false);
    if (engine::Sprite* answer = getAnswerItem()) answer->setVisible(true);
}
