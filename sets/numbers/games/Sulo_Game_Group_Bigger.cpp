/*
 * Shows two groups of animals of different sizes and judges which one the child taps. The
 * constructor draws sizes and animals, builds both groups with addGroup and marks exactly one as
 * the answer to the question held in more_. Sizes are handled as indexes into the pattern table
 * and not as animal counts, which works because the table grows with the index. A right tap sends
 * both groups through leave, while a wrong one changes nothing in them.
 */
#include "sets/numbers/games/Sulo_Game_Group_Bigger.h"

#include <vector>

#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/MenuItem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/numbers/NumbersWords.h"
#include "sets/numbers/Sulo_Game.h"
#include "sets/numbers/Sulo_Utilities.h"
#include "shell/AlternatingChoice.h"
#include "shell/DrawAgain.h"
#include "shell/MenuItemSpriteScale.h"
#include "shell/Wiggle.h"

namespace {

using engine::Vec2;

// Where the animals of each size stand, from the middle of the frame picture. There is no group
// of five, so a larger size always holds more.
const std::vector<std::vector<Vec2>>& patterns() {
    // Indexed by size from 0 to 4, so the last entry, size 4, holds six animals. The number of
    // entries must match kSizes, and their counts must keep rising, since the constructor compares
    // only the indexes.
    static const std::vector<std::vector<Vec2>> table = {
        {{0, 0}},
        {{0, 60}, {0, -60}},
        {{-90, 0}, {0, 0}, {90, 0}},
        {{-60, 60}, {60, 60}, {-60, -60}, {60, -60}},
        {{-90, 60}, {0, 60}, {90, 60}, {-90, -60}, {0, -60}, {90, -60}},
    };
    return table;
}

// The left group drifts up and to the left, the right one up and to the right (shares of W, H).
const Vec2 kLeftAway(-0.45f, 0.6f);
// On a screen of 1000 by 800 the left group moves by (-450, 480) and this one by (500, 400).
const Vec2 kRightAway(0.5f, 0.5f);
constexpr Wiggle::Style kRock{-5, 0.25f};

void click() { engine::AudioEngine::shared().playEffect("click.mp3"); }

}  // namespace

engine::Scene* Sulo_Game_Group_Bigger::scene() { return sceneOf<Sulo_Game_Group_Bigger, Sulo_Game>(); }

Sulo_Game_Group_Bigger* Sulo_Game_Group_Bigger::create() { return engine::makeAutoreleased<Sulo_Game_Group_Bigger>(); }

Sulo_Game_Group_Bigger::Sulo_Game_Group_Bigger()
    : OverlayGame(SetId::Numbers, kGameId),
      more_(AlternatingChoice::take(kKindKey)),
      groups_(
          this, [this](engine::MenuItem* group) { wrongAnswer(group); },
          [this](engine::MenuItem* group, const TapAnswers::Find&) { rightAnswer(group); }) {
    using engine::Random;
    // The sizes must differ: with a tie neither group would have more or less, and the question
    // would have no answer.
    const std::vector<int> sizes = DrawAgain::distinct(
        2, [] { return static_cast<int>(Random::arc4random() % kSizes); }, 0, kSizes - 1,
        "Sulo_Game_Group_Bigger sizes");
    // The mask keeps the two lowest bits, so the draw gives 1 to 4. It fits kAnimals only while
    // that is 4, so the two have to change together.
    const std::vector<int> animals = DrawAgain::distinct(
        2, [] { return static_cast<int>(Random::arc4random() & 3) + 1; }, 1, kAnimals,
        "Sulo_Game_Group_Bigger animals");

    MenuItemSpriteScale* left = addGroup(sizes[0], animals[0], -kGroupFromMiddle);
    MenuItemSpriteScale* right = addGroup(sizes[1], animals[1], kGroupFromMiddle);
    // Here "right" means correct. With sizes 3 and 1 the comparison is true, so the left group is
    // correct when more is asked and the right-hand one when less is asked. As sizes are never
    // equal, not larger means smaller.
    const bool leftIsRight = more_ == (sizes[0] > sizes[1]);
    groups_.add(left, leftIsRight);
    groups_.add(right, !leftIsRight);
}

// The offsets are in the frame's own unscaled coordinates, and the animals, as its children, take
// on its scale too. An animal is therefore drawn at 1.4 times 0.5, or 0.7, and an offset of 60
// becomes 84 on the screen.
MenuItemSpriteScale* Sulo_Game_Group_Bigger::addGroup(int size, int animal, float fromMiddle) {
    const engine::Size& visible = visibleSize();
    MenuItemSpriteScale* group = groups_.button("sq_transparent_rect_6.png", size,
                                                Vec2(visible.width / 2 + fromMiddle, visible.height / 2));
    group->setScale(kFrameScale);
    const engine::Size& frame = group->getContentSize();
    for (const Vec2& offset : patterns()[static_cast<size_t>(size)]) {
        engine::Sprite* beast = engine::Sprite::create(Sulo_Utilities::append("je", animal, ".png"));
        beast->setPosition(Vec2(frame.width / 2, frame.height / 2) + offset);
        beast->setScale(kAnimalScale);
        group->addChild(beast);
    }
    return group;
}

void Sulo_Game_Group_Bigger::onEnter() {
    OverlayGame::onEnter();
    if (GameOverlay* overlay = getOverlay()) {
        if (more_)
            overlay->setGameQuestion("Which group has more?", "which_group_more");
        else
            overlay->setGameQuestion("Which group has less?", "which_group_less");
    }
}

void Sulo_Game_Group_Bigger::startGameSound(float) {
    if (more_)
        NumbersWords::say("game28-1.mp3", "which_group_more.mp3");
    else
        NumbersWords::say("game28-2.mp3", "which_group_less.mp3");
}

// The side is read from the group's position, so this must run before the group has drifted across
// the middle.
void Sulo_Game_Group_Bigger::leave(engine::MenuItem* group) const {
    const engine::Size& visible = visibleSize();
    const bool isLeft = group->getPosition().x < visible.width / 2;
    const Vec2 share = isLeft ? kLeftAway : kRightAway;
    group->runAction(engine::MoveBy::create(isLeft ? kLeftLeaveSeconds : kRightLeaveSeconds,
                                            Vec2(share.x * visible.width, share.y * visible.height)));
    // The drift acts on the frame and the rocking on each animal inside it, so the two motions do
    // not disturb each other.
    for (engine::Node* child : group->getChildren()) Wiggle::start(child, kRock);
}

void Sulo_Game_Group_Bigger::rightAnswer(engine::MenuItem* group) {
    if (GameOverlay* overlay = getOverlay()) {
        overlay->particle(group->getPosition());
        overlay->preFinalAnswer();
        overlay->rightAnswer();
    }
    click();
    // Both groups leave, not just the tapped one.
    for (engine::MenuItem* each : groups_.items()) leave(each);
}

void Sulo_Game_Group_Bigger::wrongAnswer(engine::MenuItem*) {
    if (GameOverlay* overlay = getOverlay()) overlay->wrongAnswer();
    click();
}
