/*
 * Runs a sum game from drawing its rows to the last right drop. The constructor draws and lays out
 * the rows one by one, then deals the answer cards, whose tags carry both the number and the
 * making index. A drop decodes the tag to find the card's row and compares its number and place
 * with that row's result and slot. A right drop fills the slot and counts towards the end, a wrong
 * one sends the card home. Rows and slots share one index, so both must be filled in the same
 * order.
 */
#include "sets/numbers/SumCardsGame.h"

#include <algorithm>

#include "engine/AudioEngine.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/numbers/NumbersDifficulty.h"
#include "sets/numbers/NumbersWords.h"
#include "sets/numbers/Sulo_Utilities.h"
#include "shell/DrawAgain.h"
#include "shell/FreeSlots.h"
#include "shell/GameOverlay.h"

namespace {

constexpr int kLargestAnswer = 9;

void play(const char* effect) { engine::AudioEngine::shared().playEffect(effect); }

DragPiecesProfile dragOf(const SumCardsLayout& layout) { return DragPiecesProfile::numbers(layout.scale); }

}  // namespace

const SumCardsLayout& SumCardsGame::oneRow() {
    // One answer and two other numbers share the three places, since dealCards fills whatever the
    // rows leave over.
    static const SumCardsLayout layout{1, 300, 0, 1, 155, 100, {-220, 0, 220}, false, true};
    return layout;
}

const SumCardsLayout& SumCardsGame::threeRows() {
    // Rows lie 180, 320 and 460 below the top; the four places hold three results and one other
    // number.
    static const SumCardsLayout layout{3, 180, 140, 0.65f, 115, 60, {-240, -80, 80, 240}, true, false};
    return layout;
}

// Only a reference to the profile is kept, so the profile must outlive the game.
SumCardsGame::SumCardsGame(int gameId, const SumCardsProfile& profile)
    : DragPieces(SetId::Numbers, gameId, dragOf(profile.layout)), profile_(profile) {
    for (int i = 0; i < profile.layout.rows; ++i) {
        // Each draw is told the results already in use, so no two rows share one and each card
        // fits a single slot.
        std::vector<int> taken;
        for (const SumRow& row : rows_) taken.push_back(row.result);
        rows_.push_back(profile.draw(taken));
        addRow(i);
    }
    dealCards();
}

engine::Sprite* SumCardsGame::addPicture(const std::string& picture, float x, float y) {
    engine::Sprite* sprite = engine::Sprite::create(picture);
    sprite->setScale(profile_.layout.scale);
    sprite->setPosition(x, y);
    addChild(sprite, 0);
    return sprite;
}

void SumCardsGame::addDots(engine::Node* card, int number) {
    engine::Sprite* dots = engine::Sprite::create(Sulo_Utilities::append("dot", number, ".png"));
    const engine::Size& size = card->getContentSize();
    // The height is in the card's own units and the dots are its child, so they move and scale
    // with it: at scale 0.65 the gap of 32 shows as 20.8.
    dots->setPosition(size.width / 2, size.height + kDotsAboveCard);
    card->addChild(dots);
}

void SumCardsGame::addRow(int index) {
    const SumCardsLayout& layout = profile_.layout;
    const SumRow& row = rows_[static_cast<size_t>(index)];
    const float middle = visibleSize().width / 2;
    const float y = visibleSize().height - layout.firstRowBelowTop - layout.rowStep * static_cast<float>(index);
    // With a visible width of 1024 and a column of 155, card a stands at 202, the sign at 357,
    // card b at 512, "equal.png" at 667 and the slot at 822.
    engine::Sprite* a = addPicture(Sulo_Utilities::append("sq", row.a, ".png"), middle - 2 * layout.column, y);
    if (NumbersDifficulty::isNormal()) addDots(a, row.a);
    engine::Sprite* b = addPicture(Sulo_Utilities::append("sq", row.b, ".png"), middle, y);
    if (NumbersDifficulty::isNormal()) addDots(b, row.b);
    addPicture(profile_.sign, middle - layout.column, y);
    engine::Sprite* slot = addPicture("sq-empty.png", middle + 2 * layout.column, y);
    if (NumbersDifficulty::isNormal()) addDots(slot, row.result);
    slots_.push_back(slot);
    addPicture("equal.png", middle + layout.column, y);
}

void SumCardsGame::dealCards() {
    const SumCardsLayout& layout = profile_.layout;
    const int places = static_cast<int>(layout.bottomXs.size());
    std::vector<int> numbers;
    for (const SumRow& row : rows_) numbers.push_back(row.result);
    const std::vector<int> results = numbers;
    // The other numbers are kept apart from every result, so such a card can never be right,
    // whichever row it is counted with.
    const std::vector<int> others = DrawAgain::distinct(
        places - layout.rows, [] { return static_cast<int>(engine::Random::arc4random() % kLargestAnswer) + 1; },
        [&](int v) { return std::find(results.begin(), results.end(), v) == results.end(); }, 1, kLargestAnswer,
        "SumCardsGame other numbers");
    numbers.insert(numbers.end(), others.begin(), others.end());

    FreeSlots free(places);
    const float middle = visibleSize().width / 2;
    for (size_t i = 0; i < numbers.size(); ++i) {
        const int place =
            free.take([places] { return engine::Random::arc4randomBelow(places); }, "SumCardsGame places");
        // In the three-row game a 7 made third gets tag 207, and the extra card, say a 4, gets
        // 304. With one row the tag is the bare number.
        const int tag = numbers[i] + (layout.rows > 1 ? kTagStep * static_cast<int>(i) : 0);
        DragPiece* card =
            addPiece(Sulo_Utilities::append("sq", numbers[i], ".png"),
                     engine::Vec2(middle + layout.bottomXs[static_cast<size_t>(place)], layout.bottomY), tag);
        card->setScale(layout.scale);
    }
}

void SumCardsGame::onEnter() {
    DragPieces::onEnter();
    if (GameOverlay* overlay = getOverlay()) overlay->setGameQuestion(profile_.englishQuestion, profile_.questionKey);
}

void SumCardsGame::startGameSound(float) { NumbersWords::say(profile_.englishSound, profile_.otherSound); }

std::vector<DragPiece*> SumCardsGame::getCards() const {
    std::vector<DragPiece*> cards;
    // A placed card stays among the pieces, so draggable is what tells the cards still in play.
    for (const engine::RefPtr<DragPiece>& card : pieces())
        if (card->draggable) cards.push_back(card.get());
    return cards;
}

int SumCardsGame::numberOf(const engine::Node* card) { return card->getTag() % kTagStep; }

int SumCardsGame::rowOf(const engine::Node* card) const {
    const int tag = card->getTag();
    // Tag 107 gives row 1, and 207 gives row 2; the extra card's 304 also falls to row 2. The
    // clamp below keeps the index within the rows there are.
    const int row = tag < kTagStep ? 0 : tag <= 2 * kTagStep ? 1 : 2;
    return std::min(row, static_cast<int>(rows_.size()) - 1);
}

void SumCardsGame::dropped(DragPiece* card, const engine::Vec2&) {
    const int row = rowOf(card);
    engine::Sprite* slot = slots_[static_cast<size_t>(row)];
    // Any overlap of the two boxes is enough; the card need not be centred on the slot.
    const bool right = numberOf(card) == rows_[static_cast<size_t>(row)].result &&
                       card->getBoundingBox().intersectsRect(slot->getBoundingBox());
    if (right)
        rightDrop(card);
    else
        wrongDrop(card);
    play("click.mp3");
}

void SumCardsGame::rightDrop(DragPiece* card) {
    const SumCardsLayout& layout = profile_.layout;
    engine::Sprite* slot = slots_[static_cast<size_t>(rowOf(card))];
    NumbersWords::sayNumber(numberOf(card));
    if (layout.placedDotsAlways || NumbersDifficulty::isNormal()) addDots(card, numberOf(card));
    // Read before the card is moved onto the slot, or the place where it was let go would be lost.
    const engine::Vec2 sparkleAt = layout.sparkleWhereDropped ? card->getPosition() : slot->getPosition();
    takeOut(card);
    card->setPosition(slot->getPosition());
    slot->setVisible(false);
    ++placed_;
    if (GameOverlay* overlay = getOverlay()) overlay->particle(sparkleAt);
    scheduleOnOverlay(&GameOverlay::rightAnswer, kReactionDelay);
    // The count already includes this card, so the last one skips "magic.mp3" and goes on to close
    // the game.
    if (!isDone()) {
        play("magic.mp3");
        return;
    }
    close();
    if (GameOverlay* overlay = getOverlay()) overlay->preFinalAnswer();
}

void SumCardsGame::wrongDrop(DragPiece* card) {
    // Measured before the card is sent home. A move of exactly 20 still counts as a tap, which
    // brings neither the correction nor the spoken number.
    const bool moved = card->getPosition().distance(card->startPoint) > kTapDistance;
    glideHome(card);
    if (!moved) return;
    scheduleOnOverlay(&GameOverlay::wrongAnswer, kReactionDelay);
    NumbersWords::sayNumber(numberOf(card));
}
