/*
 * Launches waves of three tappable items that jump along one of four paths, one item always
 * carrying the target value. start() stores the target before the first wave reads it; each wave
 * then draws its values, picks a path and gives every item to the game in a menu of its own.
 * items_ decides what is in play: an item enters it at launch and leaves through dropFromPlay when
 * its flight ends, it is caught or the game is won, or with all the others through clear().
 * addWingsAnimation has to run before a wave for that wave's wings to flap.
 */
#include "shell/FlyingWaves.h"

#include <algorithm>
#include <utility>

#include "engine/ActionsComposite.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsInterval.h"
#include "engine/Animate.h"
#include "engine/AnimationCache.h"
#include "engine/Menu.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "shell/DrawAgain.h"
#include "shell/FrameAnimations.h"
#include "shell/MenuItemSpriteScale.h"
#include "shell/Remainder.h"

namespace {

using engine::Vec2;

const engine::CallbackKey kWaveTimer("FlyingWaves:wave");
constexpr const char* kWings = "wings";
constexpr float kWingsFrameSeconds = 0.2f;

}  // namespace

FlyingWaves::FlyingWaves(engine::Node* game, Profile profile) : game_(game), profile_(std::move(profile)) {}

void FlyingWaves::addWingsAnimation() { FrameAnimations::add(kWings, {"wing-1.png", "wing-2.png"}, kWingsFrameSeconds); }

// Item i goes from from[i] to to[i], with y counted upwards. Pattern 0 crosses from left to right
// in an arc, 1 climbs straight from below to above, 2 rises from below and falls back, and 3 drops
// in from above and goes back up.
FlyingWaves::Flight FlyingWaves::flight(unsigned pattern, const engine::Size& area) {
    const float w = area.width, h = area.height;
    const Vec2 rise[] = {Vec2(w / 2 - 100, -120), Vec2(w / 2 + 100, -220), Vec2(w / 2 + 300, -120)};
    switch (pattern) {
        case 0:
            return {{Vec2(-100, 80), Vec2(200, -100), Vec2(400, -100)},
                    {Vec2(w + 200, 500), Vec2(w + 200, 250), Vec2(w + 200, 0)},
                    200};
        case 1:
            return {{rise[0], rise[1], rise[2]},
                    {Vec2(w / 2 - 100, h + 200), Vec2(w / 2 + 100, h + 100), Vec2(w / 2 + 300, h + 200)},
                    0};
        case 2:
            // Start and end are the same, so the jump height alone brings the items into view:
            // with h = 640 it is 480, and the first item climbs from -120 to 360 at mid-flight.
            return {{rise[0], rise[1], rise[2]},
                    {rise[0], rise[1], rise[2]},
                    static_cast<float>(static_cast<int>(0.75f * h))};
        default: {
            const Vec2 drop[] = {Vec2(w / 2 - 100, h + 120), Vec2(w / 2 + 100, h + 220), Vec2(w / 2 + 300, h + 120)};
            // A negative height turns the jump upside down: with h = 640 it is -480, so the first
            // item sinks from 760 to 280 and returns.
            return {{drop[0], drop[1], drop[2]},
                    {drop[0], drop[1], drop[2]},
                    static_cast<float>(static_cast<int>(-0.75f * h))};
        }
    }
}

void FlyingWaves::start(int target) {
    target_ = target;
    game_->schedule(kWaveTimer, [this](float) { fly(); }, kWaveSeconds);
    fly();
}

// The + 1 shifts the remainder to start at 1: with a highest value of 6, remainders 0 to 5 become
// 1 to 6.
int FlyingWaves::drawValue() const { return Remainder::of(engine::Random::arc4random(), profile_.highest()) + 1; }

std::vector<int> FlyingWaves::waveValues() const {
    const int at = static_cast<int>(engine::Random::arc4random() % kPerWave);
    std::vector<int> values(kPerWave);
    for (int& value : values) value = drawValue();
    // The loop above fills this place too; the target overwrites that draw, and later redraws
    // leave the place alone.
    values[at] = target_;
    // The two others are drawn again together while either is the target.
    const auto othersFit = [&] {
        for (int i = 0; i < kPerWave; ++i)
            if (i != at && values[i] == target_) return false;
        return true;
    };
    // One try for DrawAgain: changes both other values in place and reports whether the wave now
    // fits.
    const auto redrawOthers = [&] {
        for (int i = 0; i < kPerWave; ++i)
            if (i != at) values[i] = drawValue();
        return othersFit();
    };
    if (!othersFit() && !DrawAgain::tries(redrawOthers, profile_.name.c_str())) {
        // When the tries run out, both others take the value after the target, wrapping at the
        // end: of 6, target 3 gives 4 and target 6 gives 1. It differs from the target only if the
        // highest value is at least 2.
        const int other = Remainder::of(static_cast<uint32_t>(target_), profile_.highest()) + 1;
        for (int i = 0; i < kPerWave; ++i)
            if (i != at) values[i] = other;
    }
    return values;
}

void FlyingWaves::fly() {
    using namespace engine;
    const std::vector<int> values = waveValues();
    // The mask keeps the two lowest bits, so the pattern is 0 to 3 and the default case of
    // flight() is pattern 3.
    const Flight path = flight(Random::arc4random() & 3, profile_.area);
    for (int i = 0; i < kPerWave; ++i) {
        MenuItemSpriteScale* item = profile_.makeItem(values[i]);
        item->setTag(values[i]);
        addWings(item);
        item->setPosition(path.from[i]);
        // A menu per item lets removeMenuItem take the parent away without touching the other
        // items. At (0, 0) the menu leaves the item's position in the game's coordinates.
        Menu* menu = Menu::create({item});
        menu->setPosition(0, 0);
        game_->addChild(menu, kItemZ);
        items_.emplace_back(item);
        // The callback holds a plain this, so the waves must outlive the actions of their items.
        item->runAction(Sequence::create(JumpTo::create(kFlightSeconds, path.to[i], path.height, 1),
                                         CallFuncN::create([this](Node* n) { removeMenuItem(n); })));
    }
}

void FlyingWaves::addWings(MenuItemSpriteScale* item) const {
    using namespace engine;
    Sprite* wings = Sprite::createWithSpriteFrameName("wing-1.png");
    wings->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
    // Without the registered animation the wings stay still on their first frame.
    if (AnimationCache::shared().hasAnimation(kWings))
        wings->runAction(RepeatForever::create(Animate::create(AnimationCache::shared().getAnimation(kWings))));
    // The negative order draws the wings behind the item's own picture.
    item->addChild(wings, -1);
}

void FlyingWaves::finish() {
    game_->unschedule(kWaveTimer);
    // Works on a copy because shrinkAway erases from items_, which would break a loop over items_
    // itself.
    const std::vector<engine::RefPtr<MenuItemSpriteScale>> flying = items_;
    for (const auto& item : flying) shrinkAway(item.get());
}

void FlyingWaves::shrinkAway(MenuItemSpriteScale* item) {
    using namespace engine;
    // Out of play before the shrink starts, so inPlay is already false for a second tap during
    // those 0.25 s.
    dropFromPlay(item);
    // Ends the flight where the item is, so the flight's own removal cannot cut the shrink short.
    item->stopAllActions();
    item->runAction(
        Sequence::create(ScaleTo::create(kShrinkSeconds, 0), CallFuncN::create([this](Node* n) { removeMenuItem(n); })));
}

// Does nothing for an item no longer listed, so a caught item can pass here twice: at the catch
// and again after its shrink.
void FlyingWaves::dropFromPlay(const engine::Node* item) {
    items_.erase(std::remove_if(items_.begin(), items_.end(),
                                [item](const engine::RefPtr<MenuItemSpriteScale>& i) { return i.get() == item; }),
                 items_.end());
}

void FlyingWaves::removeMenuItem(engine::Node* item) {
    dropFromPlay(item);
    if (engine::Node* menu = item->getParent()) menu->removeFromParent();
}

// Releases the references only; the items' nodes and actions are left as they are.
void FlyingWaves::clear() { items_.clear(); }

bool FlyingWaves::inPlay(const engine::Node* item) const {
    return std::any_of(items_.begin(), items_.end(),
                       [item](const engine::RefPtr<MenuItemSpriteScale>& i) { return i.get() == item; });
}

std::vector<MenuItemSpriteScale*> FlyingWaves::items() const {
    std::vector<MenuItemSpriteScale*> out;
    for (const auto& item : items_) out.push_back(item.get());
    return out;
}
