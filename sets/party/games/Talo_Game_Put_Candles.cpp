/*
 * Runs a counting game in which candles are dragged onto a cake until the asked number, 3 or 5, is
 * reached. The constructor lays out the cake, the row of candles and one hidden slot picture for
 * each of them. dropped() drives the play: a candle that overlaps the cake is taken out, raises
 * placed_, is counted aloud and hands its colour to light(), which shows the next slot. Once
 * placed_ equals asked_ the board is closed and the song starts. onEnter() and startGameSound()
 * build the written and the spoken question from the same asked_.
 */
#include "sets/party/games/Talo_Game_Put_Candles.h"

#include <cmath>

#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "sets/party/PartyColours.h"
#include "sets/party/PartySong.h"
#include "sets/party/Talo_Game.h"
#include "sets/party/Talo_Utilities.h"
#include "shell/UnlikeLast.h"

namespace {

constexpr int kFewer = 3;
constexpr int kMore = 5;
constexpr float kCandlesFromMiddle = 300;
constexpr float kCandleStep = 76;
constexpr float kCandlesBelowTop = 190;
constexpr float kCakeBelowItsMiddle = 10;
constexpr float kSlotsFromMiddle = 125;
constexpr float kSlotStep = 33;
constexpr float kSlotsAboveCake = 150;
// Taken off the height of the even slots, so neighbours alternate: 134 above the cake's position
// for even ones, 150 for odd ones.
constexpr float kLowSlot = 16;
constexpr int kSlotZ = 10;
constexpr float kNumberAfterQuestion = 1.1f;
constexpr float kLastPartAfterNumber = 0.6f;
// The slot each count lights: from the middle outwards, right before left.
constexpr int kLitOrder[kMore] = {4, 5, 3, 6, 2};
const DragPiecesProfile kDrag{Talo_Game_Put_Candles::kHitFactor};

void play(const std::string& sound) { engine::AudioEngine::shared().playEffect(sound); }

// 3 or 5, the other one than the last play's.
int drawAsked() {
    // The draw gives 1 to 5 and the last test accepts just 3 and 5, so a 1, 2 or 4 is turned down.
    // The modulo comes before the cast, which keeps the value small enough for an int.
    return UnlikeLast::draw(
        Talo_Game_Put_Candles::kLastKey, [] { return static_cast<int>(engine::Random::arc4random() % kMore) + 1; }, 1,
        kMore, "Talo_Game_Put_Candles number", [](int n) { return n == kFewer || n == kMore; });
}

const LanguageDelays& numberDelays() {
    static const LanguageDelays delays({{"jp", 2.56f},
                                        {"fr", 1.15f},
                                        {"ge", 0.91f},
                                        {"tc", 2.04f},
                                        {"sc", 2.2f},
                                        {"ko", 0.95f},
                                        {"sp", 1.27f},
                                        {"ru", 1.61f},
                                        {"fa", 0.99f},
                                        {"bp", 1.39f},
                                        {"ar", 1.39f}},
                                       0);
    return delays;
}

}  // namespace

engine::Scene* Talo_Game_Put_Candles::scene() { return sceneOf<Talo_Game_Put_Candles, Talo_Game>(); }

Talo_Game_Put_Candles* Talo_Game_Put_Candles::create() { return engine::makeAutoreleased<Talo_Game_Put_Candles>(); }

Talo_Game_Put_Candles::Talo_Game_Put_Candles()
    : DragPieces(SetId::Party, kGameId, kDrag), asked_(drawAsked()), question_(this) {
    cake_ = engine::Sprite::create("cake.png");
    cake_->setPosition(visibleSize().width / 2, cake_->getContentSize().height / 2 - kCakeBelowItsMiddle);
    addChild(cake_);

    const float x1 = std::floor(visibleSize().width / 2 - kCandlesFromMiddle);
    // On a width of 1024 the candles run from 212 to 820 and the slots from 387 to 651.
    const float x2 = std::floor(visibleSize().width / 2 - kSlotsFromMiddle);
    for (int k = 0; k < kCandles; ++k) {
        const int colour = PartyColours::draw();
        const std::string picture = Talo_Utilities::append("can", colour, ".png");
        const float step = static_cast<float>(k);
        addPiece(picture, engine::Vec2(x1 + kCandleStep * step, visibleSize().height - kCandlesBelowTop), colour);

        engine::Sprite* slot = engine::Sprite::create(picture);
        slot->setScale(kSlotScale);
        slot->setPosition(x2 + kSlotStep * step,
                          cake_->getPositionY() + kSlotsAboveCake - (k % 2 == 0 ? kLowSlot : 0));
        slot->setVisible(false);
        addChild(slot, kSlotZ);
        // The order of this list matters, because kLitOrder holds indexes into it: of 0 to 8, 4 is
        // the middle slot.
        slots_.push_back(slot);
    }
}

void Talo_Game_Put_Candles::onEnter() {
    DragPieces::onEnter();
    if (GameOverlay* overlay = getOverlay())
        overlay->setGameQuestion2(
            Talo_Utilities::append("Can you put ", asked_, " candles on the cake?"),
            Talo_Utilities::replaceStringWithStringFromString("XXXX", Talo_Utilities::toString(asked_),
                                                              Talo_Utilities::localizedString("put_x_candles")));
}

void Talo_Game_Put_Candles::startGameSound(float) {
    const std::string number = Talo_Utilities::append("", asked_, ".mp3");
    if (Talo_Utilities::isEng()) {
        // The second wait is shorter than the first because it counts from the number, not from
        // the start of the question.
        question_.ask("game7-part1.mp3", {SpokenQuestion::saying(kNumberAfterQuestion, number),
                                          SpokenQuestion::saying(kLastPartAfterNumber, "game7-part3.mp3")});
        return;
    }
    const std::string spoken = Talo_Utilities::localizedSound(number);
    // The sound's name is captured by copy, since the local string is gone by the time a delayed
    // call runs.
    question_.askIn(Talo_Utilities::languageString(), Talo_Utilities::localizedSound("put_candles.mp3"),
                    numberDelays(), [spoken] { play(spoken); });
}

void Talo_Game_Put_Candles::dropped(DragPiece* candle, const engine::Vec2&) {
    if (overlaps(*candle, *cake_)) {
        candle->setVisible(false);
        candle->setScale(0);
        takeOut(candle);
        // Must be raised before the next two uses: the first candle plays the sound for 1 and
        // light() then reads kLitOrder[0].
        ++placed_;
        play(Talo_Utilities::localizedSound(Talo_Utilities::append("", placed_, ".mp3")));
        light(candle->getTag());
        play("magic.mp3");
        if (placed_ == asked_) {
            close();
            PartySong::sing(getOverlay(), PartySong::Kids::Jump);
            // Candles already on the cake have scale 0, so for them this shrinking changes
            // nothing.
            for (const engine::RefPtr<DragPiece>& each : pieces())
                each->runAction(engine::ScaleTo::create(kVanishSeconds, 0));
        }
    } else {
        glideHome(candle);
        if (GameOverlay* overlay = getOverlay()) overlay->wrongAnswer();
    }
    play("click.mp3");
}

// The slot is picked by the count and not by the candle, so its picture is replaced by one in the
// dropped candle's colour. placed_ must be from 1 to 5 here, the length of kLitOrder: with 3
// asked, slots 4, 5 and 3 light up; with 5 asked, 6 and 2 follow.
void Talo_Game_Put_Candles::light(int colour) {
    engine::Sprite* slot = slots_[static_cast<size_t>(kLitOrder[placed_ - 1])];
    slot->setVisible(true);
    // The lit picture's file already carries the set word.
    slot->setTexture(engine::TextureCache::shared().addImage(Talo_Utilities::append("Talo_can", colour, ".png")));
    scheduleOnOverlay(&GameOverlay::rightAnswer, kReactionDelay);
    if (GameOverlay* overlay = getOverlay()) overlay->particle(slot->getPosition());
}
