/*
 * Plays a counting question: addItems() draws three numbers and a kind of object, and shows as
 * many objects as the right number says. The title and the spoken question both follow from kind_,
 * so they agree with the row. A right answer leads to won(), which starts a chain of one-shot
 * timers; each call of startCountingItems() counts one object and schedules the next, until the
 * last one finishes the game.
 */
#include "sets/colouring/Dravo_Game10.h"

#include <array>

#include "engine/ActionsComposite.h"
#include "engine/AudioEngine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/colouring/Dravo_Bounce.h"
#include "sets/colouring/Dravo_Games.h"
#include "sets/colouring/Dravo_Utilities.h"
#include "shell/DrawAgain.h"
#include "shell/GameHost.h"
#include "shell/SpokenNames.h"

namespace {

constexpr ColouringTapGame::Rules kRules{1, ColouringTapGame::Naming::Named, ColouringTapGame::Correction::Lagged,
                                         GameFrame::TitleFit::Always};
const std::array<engine::Vec2, 3> kPlaces = {{{334, 288}, {576, 288}, {818, 288}}};
constexpr int kFewest = 2;
constexpr int kMost = 8;

// The row, 100 units apart and centred on x 576.
constexpr float kRowCentre = 576;
constexpr float kRowY = 456;
constexpr float kRowStep = 100;
constexpr int kObjectsZ = 255;

constexpr float kWordAfterQuestion = 0.7f;
constexpr float kLastPartAt = 2.0f;
// One bounce takes 1.04 s but the count moves on every 0.7 s, so an object is still held large
// when the next begins to grow.
constexpr Dravo_Bounce::Shape kCounted{0.12f, 1.2f, 0.8f, 1};

struct Kind {
    const char* word;
    const char* key;
};
// The order is fixed by kind_: addItems() picks the pictures by the same index, and outside
// English the question's sound is numbered kind_ + 1.
const std::array<Kind, 3> kKinds = {{{"balloons", "how_many_balloons"},
                                      {"socks", "how_many_socks"},
                                      {"strawberries", "how_many_strawberries"}}};

// The remainder runs from 0 to 6, so the result runs from 2 to 8, both ends included.
int drawNumber() { return static_cast<int>(engine::Random::arc4random() % (kMost - kFewest + 1)) + kFewest; }

}  // namespace

Dravo_Game10* Dravo_Game10::create() { return engine::makeAutoreleased<Dravo_Game10>(); }

Dravo_Game10::Dravo_Game10() : ColouringTapGame(Dravo_Games::taps(), kRules, "qgame10-1.mp3") {}

void Dravo_Game10::addItems() {
    // The numbers must differ, or a second answer would also match the row yet count as wrong.
    const std::vector<int> numbers = DrawAgain::distinct(3, &drawNumber, kFewest, kMost, "Dravo_Game10 numbers");
    const size_t right = engine::Random::arc4random() % numbers.size();
    objectCount_ = numbers[right];
    for (size_t i = 0; i < kPlaces.size(); ++i)
        addItem(Dravo_Utilities::append("", numbers[i], ".png"), kPlaces[i], 1, i == right,
                SpokenNames::number(numbers[i]));

    kind_ = static_cast<int>(engine::Random::arc4random() % kKinds.size());
    // Balloons alone come in three pictures; one is drawn for the whole row.
    if (kind_ == 0)
        addRow(Dravo_Utilities::append("balloon", static_cast<int>(engine::Random::arc4random() % 3) + 1, ".png"));
    else
        addRow(kind_ == 1 ? "sock.png" : "strawberry.png");
}

void Dravo_Game10::addRow(const std::string& picture) {
    // Half the row's length is taken off the centre: three objects start at 476 and end at 676,
    // eight run from 226 to 926.
    const float first = kRowCentre - kRowStep * static_cast<float>(objectCount_ - 1) / 2;
    for (int k = 0; k < objectCount_; ++k) {
        engine::Sprite* object = engine::Sprite::createWithSpriteFrameName(picture);
        object->setPosition(first + kRowStep * static_cast<float>(k), kRowY);
        addChild(object, kObjectsZ);
        // Kept in the order of the row, left to right, which is the order of counting.
        objects_.emplace_back(object);
    }
}

GameFrame::Title Dravo_Game10::title() const {
    const Kind& kind = kKinds[static_cast<size_t>(kind_)];
    return {std::string("How many ") + kind.word + " do you see?", kind.key, ""};
}

void Dravo_Game10::askQuestion() {
    if (!english()) {
        // Here kind_ picks a whole question, from "qgame10-1.mp3" for balloons to "qgame10-3.mp3"
        // for strawberries.
        engine::AudioEngine::shared().playEffect(
            Dravo_Utilities::localizedSound(Dravo_Utilities::append("qgame10-", kind_ + 1, ".mp3")));
        return;
    }
    askInTwoParts(kWordAfterQuestion, std::string(kKinds[static_cast<size_t>(kind_)].word) + ".mp3");
    scheduleOnce(&Dravo_Game10::playLastSound, kLastPartAt);
}

void Dravo_Game10::playLastSound(float) {
    unschedule(&Dravo_Game10::playLastSound);
    engine::AudioEngine::shared().playEffect("qgame10-3.mp3");
}

// The game is not finished yet: the count starts 0.8 s later and ends it.
void Dravo_Game10::won() { scheduleOnce(&Dravo_Game10::startCountingItems, kCountAfterTap); }

// With three objects the calls come about 0.8, 1.5 and 2.2 s after the win, speaking 1, 2 and 3;
// the third finishes the game instead of scheduling another.
void Dravo_Game10::startCountingItems(float) {
    engine::log("START COUNTING ITEMS");
    unschedule(&Dravo_Game10::startCountingItems);
    // counted_ is still the index of the object here and becomes its spoken number below. The
    // check keeps the index inside the row, even after onExit() has emptied it.
    if (counted_ < static_cast<int>(objects_.size()))
        objects_[static_cast<size_t>(counted_)]->runAction(Dravo_Bounce::create(kCounted));
    ++counted_;
    engine::AudioEngine::shared().playEffect(SpokenNames::number(counted_));
    if (counted_ >= objectCount_) {
        engine::log("GAME DONE");
        finishGame();
        return;
    }
    engine::log("RESCHEDULE");
    scheduleOnce(&Dravo_Game10::startCountingItems, kCountEvery);
}

// Gives up the references to the row once the base class has handled the exit.
void Dravo_Game10::onExit() {
    ColouringTapGame::onExit();
    objects_.clear();
}
