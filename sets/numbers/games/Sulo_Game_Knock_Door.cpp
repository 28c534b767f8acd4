/*
 * Draws three numbers and three pictures in the constructor and hangs them on doors in shuffled
 * places. The first number drawn is the asked one, and its door is the one added as right. onEnter
 * writes the question, startGameSound speaks it, and its follow-up calls finishGameSound to say
 * the number. Text and speech both read asked_, so it has to be settled in the constructor and
 * stay unchanged afterwards. Touches are not handled here but left to DoorGame.
 */
#include "sets/numbers/games/Sulo_Game_Knock_Door.h"

#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/numbers/NumbersDifficulty.h"
#include "sets/numbers/NumbersPrompt.h"
#include "sets/numbers/NumbersWords.h"
#include "sets/numbers/Sulo_Game.h"
#include "sets/numbers/Sulo_Utilities.h"
#include "shell/DrawAgain.h"
#include "shell/FreeSlots.h"
#include "shell/MenuItemSpriteScale.h"

namespace {

// As many pictures as doors, so the draw of different pictures uses all three and only their order
// is random. Fewer pictures than kDoors could not give each door its own.
constexpr int kPictures = 3;
// At Advanced the asked number is never a single digit.
constexpr int kLowestAdvancedAsked = 10;

// Built at the first call and shared by later games, so it must hold nothing that belongs to one
// game; the question and the follow-up are handed over with each ask.
const NumbersPrompt& prompt() {
    static const LanguageDelays delays({{"jp", 1.3f},
                                        {"fr", 1.8f},
                                        {"ge", 1.7f},
                                        {"tc", 0.6f},
                                        {"sc", 0.7f},
                                        {"ko", 1.21f},
                                        {"sp", 1.7f},
                                        {"ru", 2.0f},
                                        {"fa", 1.5f},
                                        {"bp", 2.0f},
                                        {"ar", 1.59f}},
                                       0);
    static const NumbersPrompt p{"game5.mp3", Sulo_Game_Knock_Door::kEnglishNumberDelay, "knock_door.mp3", delays};
    return p;
}

// The remainder runs from 0 to highest - 1 and the 1 shifts it to 1 to highest: 47 with a highest
// of 30 gives 17, then 18. highest must be above 0.
int drawUpTo(int highest) { return static_cast<int>(engine::Random::arc4random() % highest) + 1; }

}  // namespace

engine::Scene* Sulo_Game_Knock_Door::scene() { return sceneOf<Sulo_Game_Knock_Door, Sulo_Game>(); }

Sulo_Game_Knock_Door* Sulo_Game_Knock_Door::create() { return engine::makeAutoreleased<Sulo_Game_Knock_Door>(); }

Sulo_Game_Knock_Door::Sulo_Game_Knock_Door() : DoorGame(kGameId, {kOpenAfter, true}) {
    using engine::Vec2;
    const engine::Size& size = visibleSize();
    const Vec2 slots[kDoors] = {Vec2(size.width / 2 - kSlotStep, size.height / 2),
                                Vec2(size.width / 2, size.height / 2),
                                Vec2(size.width / 2 + kSlotStep, size.height / 2)};

    const bool advanced = NumbersDifficulty::isAdvanced();
    const int highest = advanced ? 30 : 10;
    const auto draw = [highest] { return drawUpTo(highest); };
    const int lowestAsked = advanced ? kLowestAdvancedAsked : 1;
    // The asked number comes from the same draw as the others and is merely refused below
    // lowestAsked. At Advanced a 7 is drawn again here, yet may still stand on one of the other
    // doors.
    asked_ = DrawAgain::until(draw, [&](int n) { return n >= lowestAsked; }, lowestAsked, highest,
                              "Sulo_Game_Knock_Door asked number");
    const int second = DrawAgain::until(draw, [&](int n) { return n != asked_; }, 1, highest,
                                        "Sulo_Game_Knock_Door second number");
    // Has to come after the two draws above, since it is compared with both.
    const int third = DrawAgain::until(draw, [&](int n) { return n != asked_ && n != second; }, 1, highest,
                                       "Sulo_Game_Knock_Door third number");
    const std::vector<int> pictures = DrawAgain::distinct(
        kDoors, [] { return drawUpTo(kPictures); }, 1, kPictures, "Sulo_Game_Knock_Door pictures");

    const int numbers[kDoors] = {asked_, second, third};
    FreeSlots free(kDoors);
    // i counts the doors in making order and slot is the place in the row. If door 0 takes slot 2,
    // the right door stands at the far right, kSlotStep from the middle.
    for (int i = 0; i < kDoors; ++i) {
        const int slot = free.take([] { return static_cast<int>(engine::Random::arc4random() % kDoors); },
                                   "Sulo_Game_Knock_Door slots");
        MenuItemSpriteScale* door = addDoor(pictures[i], numbers[i], slots[slot], i == 0);
        engine::Sprite* sign = engine::Sprite::create(Sulo_Utilities::append("ci", numbers[i], ".png"));
        sign->setScale(kSignScale);
        // The sign is a child of the door, so this is in the door's own coordinates: centred on
        // its top edge, and moving along with it.
        sign->setPosition(door->getContentSize().width / 2, door->getContentSize().height);
        door->addChild(sign);
    }
}

void Sulo_Game_Knock_Door::onEnter() {
    DoorGame::onEnter();
    if (GameOverlay* overlay = getOverlay())
        overlay->setGameQuestion2("Knock on door number " + Sulo_Utilities::toString(asked_) + ".",
                                  NumbersWords::textWithNumber("knock_door_x", asked_));
}

void Sulo_Game_Knock_Door::startGameSound(float) { prompt().ask(question(), [this] { finishGameSound(0); }); }

void Sulo_Game_Knock_Door::finishGameSound(float) { NumbersWords::sayNumber(asked_); }
