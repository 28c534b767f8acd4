/*
 * Builds a copy-the-pattern puzzle in its constructor: five values are drawn first, then the model
 * and its frames are filled from them, then one loose card is added per value. Cards and cells
 * both get their tags from tagOf(), which is what lets a card match its cell. The base class is
 * given the drag settings and calls back for the spoken name and the log line.
 */
#include "sets/numbers/PatternGame.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "sets/numbers/NumbersDifficulty.h"
#include "sets/numbers/NumbersWords.h"
#include "sets/numbers/Sulo_Utilities.h"
#include "shell/DrawAgain.h"
#include "shell/GameOverlay.h"

namespace {

using engine::Vec2;

const ModelAndFramesProfile& framesProfile() {
    static const ModelAndFramesProfile profile{ModelAndFrames::dragAt(PatternGame::kCardScale, PatternGame::kLiftScale),
                                               true, true, OverlayGame::kReactionDelay};
    return profile;
}

}  // namespace

PatternGame::PatternGame(const PatternProfile& pattern)
    : ModelAndFrames(pattern.game, framesProfile()), pattern_(pattern) {
    const PatternProfile::Range range =
        pattern.advancedValues && NumbersDifficulty::isAdvanced() ? *pattern.advancedValues : pattern.values;
    // The range must hold at least five values for five different ones. With low 3 and high 9, a
    // remainder of 0 to 6 gives 3 to 9.
    values_ = DrawAgain::distinct(
        kValues,
        [&] { return static_cast<int>(engine::Random::arc4random() % (range.high - range.low + 1)) + range.low; },
        range.low, range.high, "PatternGame values");

    const engine::Size& size = visibleSize();
    const Vec2 middle(size.width / 2, size.height / 2);
    const Vec2 topLeft = middle + pattern.gridFromMiddle;
    startModel(middle + pattern.modelFromMiddle, kModelScale);
    for (int r = 0; r < pattern.side; ++r) {
        for (int c = 0; c < pattern.side; ++c) {
            // Each cell draws on its own, so a value can repeat and some loose cards may have no
            // cell in the model.
            const int value = values_[engine::Random::arc4random() % kValues];
            cells_.push_back(value);
            addFrame("sq-empty.png", Sulo_Utilities::append(pattern.picture, value, ".png"),
                     topLeft + Vec2(kCellStep * c, -kCellStep * r), tagOf(value), kCardScale);
        }
    }
    endModel();

    for (int j = 0; j < kValues; ++j) {
        // The offsets from the middle run -260, -135, -10, 115 and 240.
        DragPiece* card = addPiece(Sulo_Utilities::append(pattern.picture, values_[j], ".png"),
                                   Vec2(size.width / 2 + kCardsFromMiddle + kCardStep * j, kCardsHeight),
                                   tagOf(values_[j]));
        card->setScale(kCardScale);
    }
}

// Value 3 reads tags[2]; at() throws if a list that is not empty is too short for the value.
int PatternGame::tagOf(int value) const { return pattern_.tags.empty() ? value : pattern_.tags.at(value - 1); }

void PatternGame::onEnter() {
    ModelAndFrames::onEnter();
    if (GameOverlay* overlay = getOverlay()) overlay->setGameQuestion("Can you make this pattern?", "make_pattern");
}

void PatternGame::startGameSound(float) { NumbersWords::say("game33.mp3", "make_this_pattern.mp3"); }

void PatternGame::sayName(DragPiece* piece) { pattern_.sayName(piece->getTag()); }

void PatternGame::judging(engine::Node* nearest, DragPiece* piece) {
    // A missing cell is logged as tag 0.
    if (pattern_.logsTags) engine::log("TAGS : s : %i   a  : %i", nearest ? nearest->getTag() : 0, piece->getTag());
}
