/*
 * Builds five groups of four numbers, two of the asked parity and three of the other, and reports
 * each tap on them to the overlay. The constructor settles the parity first, because the pictures,
 * the numbers and the right or wrong flag of every group follow from it. Groups are registered in
 * answers_ and their numbers in numbers_ in the same pass, so one index fits both. Taps then come
 * back through the callbacks, with a Find that tells whether the last right group was found.
 */
#include "sets/numbers/games/Sulo_Game_Find_Groups.h"

#include "engine/AudioEngine.h"
#include "engine/MenuItem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/numbers/NumbersDifficulty.h"
#include "sets/numbers/NumbersWords.h"
#include "sets/numbers/Sulo_Game.h"
#include "sets/numbers/Sulo_Utilities.h"
#include "shell/AlternatingChoice.h"
#include "shell/DrawAgain.h"
#include "shell/FreeSlots.h"
#include "shell/MenuItemSpriteScale.h"

namespace {

struct Range {
    int low, high;
};
// Both ends are included.
constexpr Range kNormal{1, 10};
constexpr Range kAdvanced{11, 30};

// From the middle of the visible area: the top row of three, then the bottom row of two.
const engine::Vec2 kSlots[Sulo_Game_Find_Groups::kGroups] = {{-300, 90}, {0, 90}, {300, 90}, {-150, -135}, {150, -135}};

// From the middle of the group picture, before the picture's own offset.
constexpr float kNumberStep = 40;
const engine::Vec2 kNumbersOffset(1.75f, -23);

void play(const char* sound) { engine::AudioEngine::shared().playEffect(sound); }

}  // namespace

engine::Scene* Sulo_Game_Find_Groups::scene() { return sceneOf<Sulo_Game_Find_Groups, Sulo_Game>(); }

Sulo_Game_Find_Groups* Sulo_Game_Find_Groups::create() { return engine::makeAutoreleased<Sulo_Game_Find_Groups>(); }

const char* Sulo_Game_Find_Groups::pictureOf(bool odd) { return odd ? "bg-odd.png" : "bg-even.png"; }

// The order is top left, top right, bottom left, bottom right. For a picture of 200 by 200 the
// shifted middle is (101.75, 77), so the first number stands at (61.75, 117) and the last at
// (141.75, 37).
std::array<engine::Vec2, Sulo_Game_Find_Groups::kNumbersPerGroup> Sulo_Game_Find_Groups::numberPlaces(
    const engine::Size& picture) {
    const engine::Vec2 middle = engine::Vec2(picture.width / 2, picture.height / 2) + kNumbersOffset;
    return {middle + engine::Vec2(-kNumberStep, kNumberStep), middle + engine::Vec2(kNumberStep, kNumberStep),
            middle + engine::Vec2(-kNumberStep, -kNumberStep), middle + engine::Vec2(kNumberStep, -kNumberStep)};
}

Sulo_Game_Find_Groups::Sulo_Game_Find_Groups()
    : OverlayGame(SetId::Numbers, kGameId),
      odd_(AlternatingChoice::take(kOddKey)),
      answers_(
          this, kRightGroups, [this](engine::MenuItem*) { wrongAnswer(); },
          [this](engine::MenuItem* group, const TapAnswers::Find& find) { rightAnswer(group, find); }) {
    const engine::Vec2 middle(visibleSize().width / 2, visibleSize().height / 2);
    // Every group's numbers take the places the asked parity's picture gives, whichever its own.
    const auto places = numberPlaces(engine::Sprite::create(pictureOf(odd_))->getContentSize());
    // The right groups are always the first two built, so the random slot is what hides them among
    // the others on the screen.
    FreeSlots slots(kGroups);
    for (int i = 0; i < kGroups; ++i) {
        const bool right = i < kRightGroups;
        // A right group takes the asked parity and a wrong one the opposite. When even is asked, a
        // right group gives true == false, so even, and a wrong one false == false, so odd.
        const bool odd = right == odd_;
        const int slot = slots.take([] { return static_cast<int>(engine::Random::arc4random() % kGroups); },
                                    "Sulo_Game_Find_Groups slots");
        // Groups carry no number of their own, so they get no tag; the flag passed to add is what
        // decides a tap.
        MenuItemSpriteScale* group = answers_.button(pictureOf(odd), engine::kNoTag, middle + kSlots[slot]);
        answers_.add(group, right);

        // Each group is drawn on its own, so a number may turn up in two groups but not twice in
        // one.
        numbers_.push_back(drawNumbers(odd));
        for (int k = 0; k < kNumbersPerGroup; ++k) {
            const int n = numbers_.back()[static_cast<size_t>(k)];
            engine::Sprite* number = engine::Sprite::create(Sulo_Utilities::append("sq", n, ".png"));
            number->setScale(kNumberScale);
            number->setPosition(places[static_cast<size_t>(k)] - engine::Vec2(odd ? 0 : kEvenShift, 0));
            group->addChild(number);
        }
    }
}

// At Advanced the span is 20, so the remainder plus 11 gives 11 to 30. Each parity has five
// numbers in 1 to 10 and ten in 11 to 30, so four different ones can be found; a narrower range
// must still hold at least four of each parity. The test for a remainder of 1 relies on the
// numbers being positive.
std::vector<int> Sulo_Game_Find_Groups::drawNumbers(bool odd) const {
    const Range range = NumbersDifficulty::isAdvanced() ? kAdvanced : kNormal;
    const int span = range.high - range.low + 1;
    return DrawAgain::distinct(
        kNumbersPerGroup, [&] { return static_cast<int>(engine::Random::arc4random() % span) + range.low; },
        [odd](int n) { return (n % 2 == 1) == odd; }, range.low, range.high, "Sulo_Game_Find_Groups numbers");
}

void Sulo_Game_Find_Groups::onEnter() {
    OverlayGame::onEnter();
    if (GameOverlay* overlay = getOverlay()) {
        if (odd_)
            overlay->setGameQuestion("Find the groups of odd numbers.", "find_groups_odd");
        else
            overlay->setGameQuestion("Find the groups of even numbers.", "find_groups_even");
    }
}

void Sulo_Game_Find_Groups::startGameSound(float) {
    if (odd_)
        NumbersWords::say("game13-2.mp3", "find_groups_odd.mp3");
    else
        NumbersWords::say("game13-1.mp3", "find_groups_even.mp3");
}

// Runs once for each right group found, and the overlay hears of both. The magic sound belongs to
// the first find only; the last one leaves it out.
void Sulo_Game_Find_Groups::rightAnswer(engine::MenuItem* group, const TapAnswers::Find& find) {
    play("click.mp3");
    GameOverlay* overlay = getOverlay();
    if (overlay) overlay->particle(group->getPosition());
    if (!find.last) play("magic.mp3");
    if (overlay) overlay->rightAnswer();
}

void Sulo_Game_Find_Groups::wrongAnswer() {
    play("click.mp3");
    if (GameOverlay* overlay = getOverlay()) overlay->wrongAnswer();
}
