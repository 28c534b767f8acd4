/*
 * Shows a clock with one hand and number buttons of which one has the hour it points at. onEnter
 * draws the hour, turns the hand, picks the place of the right button and fills the other places
 * with different hours. Each button carries its hour as its tag and calls rightAnswer or
 * wrongAnswer, and both speak through sayHour. The finished_ flag joins the two: the first right
 * tap sets it, and from then on both return at once.
 */
#include "sets/home/Nilka_Game9.h"

#include <algorithm>

#include "engine/ActionsComposite.h"
#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "sets/home/Nilka_Games.h"
#include "sets/home/Nilka_Pictures.h"
#include "sets/home/Nilka_Utilities.h"
#include "shell/DrawAgain.h"
#include "shell/GameHost.h"

namespace {

const engine::Vec2 kFace{576, 350};
constexpr float kClockScale = 0.7f;
constexpr float kPulseHigh = 0.8f;
constexpr float kPulseSeconds = 0.4f;
// 12 is never asked.
constexpr int kHours = 11;
constexpr float kDegreesAnHour = 30;
constexpr int kPlaces = 4;
const engine::Vec2 kPlace[kPlaces] = {{366, 90}, {506, 90}, {646, 90}, {786, 90}};

// The younger children's two buttons stand in the two middle places.
bool isMiddle(int place) { return place == 1 || place == 2; }

int drawHour() { return Nilka_Games::draw(kHours) + 1; }

// Returns a new sprite at each call, which addButton needs for the two states of a button.
engine::Sprite* digit(int hour) {
    return engine::Sprite::createWithSpriteFrameName(Nilka_Utilities::append("cl", hour, ".png"));
}

}  // namespace

Nilka_Game9::Nilka_Game9() : GameFrame(Nilka_Games::frame(), "qgame9.mp3") {}

void Nilka_Game9::onEnter() {
    GameFrame::onEnter();
    engine::Sprite* face = Nilka_Pictures::add(this, "cl-bg.png", kFace);
    engine::Sprite* hand = Nilka_Pictures::add(this, "cl-arm.png", kFace);
    hand->setAnchorPoint(engine::Vec2(0.45f, 0));
    // The hand swells to 0.8 and shrinks back to 0.7 in 0.8 seconds, without end. It ends each
    // round at the scale of the rest of the clock.
    hand->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(kPulseSeconds, kPulseHigh), engine::ScaleTo::create(kPulseSeconds, kClockScale))));
    engine::Sprite* cap = Nilka_Pictures::add(this, "cl-ctr.png", kFace);
    cap->setAnchorPoint(engine::Vec2(0.5f, 0.15f));

    hour_ = drawHour();
    // Hour 7 turns the hand to 210 degrees.
    hand->setRotation(static_cast<float>(hour_) * kDegreesAnHour);
    const bool easy = Nilka_Games::easy();
    int right = Nilka_Games::draw(kPlaces);
    // The younger children have buttons only in places 1 and 2. A right place of 0 or 3 would be
    // skipped below and leave them without a right answer, so it is drawn again until it is a
    // middle one.
    if (easy && !isMiddle(right))
        right = DrawAgain::until([] { return Nilka_Games::draw(kPlaces); }, isMiddle, 1, 2, "right hour's place");
    // The right hour is in the list from the start, so no wrong button can repeat it. At most
    // three hours are taken when the last wrong one is drawn, which leaves at least eight of the
    // eleven to find.
    std::vector<int> shown{hour_};
    for (int place = 0; place < kPlaces; ++place) {
        if (easy && !isMiddle(place)) continue;
        if (place == right) {
            addButton(hour_, place, &Nilka_Game9::rightAnswer);
            continue;
        }
        const int other = DrawAgain::until(
            drawHour, [&shown](int t) { return std::find(shown.begin(), shown.end(), t) == shown.end(); }, 1, kHours,
            "wrong hours");
        shown.push_back(other);
        addButton(other, place, &Nilka_Game9::wrongAnswer);
    }
    for (engine::Sprite* part : {face, hand, cap}) part->setScale(kClockScale);

    addFrame({"Can you tell the time?", "can_you_tell", ""});
}

// Each button gets a menu of its own, set at 0, 0 so that kPlace is the button's position on the
// screen of the game. The tag is the hour that sayHour reads back.
void Nilka_Game9::addButton(int hour, int place, void (Nilka_Game9::*action)(engine::Ref*)) {
    engine::MenuItemSprite* button = engine::MenuItemSprite::create(digit(hour), digit(hour), this, action);
    button->setTag(hour);
    button->setPosition(kPlace[place]);
    engine::Menu* menu = engine::Menu::create({button});
    menu->setPosition(0, 0);
    addChild(menu);
    buttons_.push_back(button);
}

void Nilka_Game9::sayHour(engine::Ref* button) {
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    audio.playEffect("pop.mp3");
    // The hour comes from the tapped button, so a wrong button says its own number and not the one
    // asked for.
    if (auto* item = dynamic_cast<engine::Node*>(button))
        audio.playEffect(Nilka_Utilities::localizedSound(Nilka_Utilities::append("", item->getTag(), "oclock.mp3")));
}

void Nilka_Game9::rightAnswer(engine::Ref* sender) {
    if (finished_) return;
    // Set before anything else, so a second tap on this or another button can neither score again
    // nor finish the game twice.
    finished_ = true;
    sayHour(sender);
    // The game may run without a host; it then gives no score but still finishes.
    if (GameHost* game = host()) {
        game->rightAnswer(1);
        game->particle(dynamic_cast<engine::Node*>(sender));
    }
    finishGame();
}

void Nilka_Game9::wrongAnswer(engine::Ref* sender) {
    // The flag is only read here, so wrong taps can be repeated, each one reported to the host,
    // until the right button is tapped.
    if (finished_) return;
    sayHour(sender);
    if (GameHost* game = host()) game->wrongAnswer(1);
}
