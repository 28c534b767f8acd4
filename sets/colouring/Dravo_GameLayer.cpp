/*
 * Sets up the colouring play screen and its row of four crayons. The crayons are built before the
 * game; a tap on one writes its index to the store, and the colour getters read the index back
 * from there at each call. The layer keeps no copy of it, so the choice carries over to the next
 * play scene.
 */
#include "sets/colouring/Dravo_GameLayer.h"

#include <algorithm>

#include "engine/AudioEngine.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "sets/colouring/Dravo_Question.h"
#include "sets/colouring/Dravo_Settings.h"
#include "sets/colouring/Dravo_Stamps.h"
#include "shell/ServicesCommon.h"

namespace {

constexpr float kFirstCrayonX = 444;
constexpr float kCrayonSpacing = 88;
constexpr int kCrayonsZ = 255;

engine::Sprite* crayonPicture(int n) {
    return engine::Sprite::createWithSpriteFrameName(ServicesCommon::append("cp_", n, ".png"));
}

}  // namespace

// The constructor passes this profile to the base, so it can't depend on a layer's own state; one
// static instance serves every layer.
const PlayProfile& Dravo_GameLayer::profile() {
    static const PlayProfile colouring{
        SetId::Colouring,
        "Dravo",
        &Dravo_Settings::switches(),
        "Dravo_options_sound",
        "bg.png",  // background
        1.4f,  // background scale
        100,  // host z
        {2, 2, 0, 0},  // boy, girl, their blinks
        2.0f,  // title bar width
        "button.wav",  // back sound
        false,  // back key leaves
        true,  // page sound at every pick
        "Dravo",  // title menu
        &Dravo_GameLayer::scene,  // next play scene
        &Dravo_Stamps::scene,  // reward
        [](int number) -> GameHost* { return Dravo_Question::questionWithNumber(number); },
    };
    return colouring;
}

engine::Scene* Dravo_GameLayer::scene() { return sceneWith(create()); }

Dravo_GameLayer* Dravo_GameLayer::create() { return engine::makeAutoreleased<Dravo_GameLayer>(); }

// Runs before the game is added, yet the crayons still draw above it, because their z of 255
// exceeds the host's 100.
void Dravo_GameLayer::addBeforeHost() { addCrayonsToScene(); }

void Dravo_GameLayer::addCrayonsToScene() {
    const int active = whichCrayon();
    for (int i = 0; i < kCrayons; ++i) {
        engine::MenuItemSprite* crayon =
            engine::MenuItemSprite::create(crayonPicture(i + 1), crayonPicture(i + 1), this, &Dravo_GameLayer::btnCrayon);
        // Crayon 2 stands at x = 444 + 2 * 88 = 620. kRaisedOnShow is an offset added to kCrayonY,
        // whereas kRaisedY, used after a tap, is a position in itself.
        crayon->setPosition(kFirstCrayonX + kCrayonSpacing * i, kCrayonY + (i == active ? kRaisedOnShow : 0));
        crayons_[static_cast<size_t>(i)] = crayon;
    }
    crayonMenu_ = engine::Menu::create({crayons_[0], crayons_[1], crayons_[2], crayons_[3]});
    crayonMenu_->setPosition(0, 0);
    addChild(crayonMenu_, kCrayonsZ);
}

void Dravo_GameLayer::btnCrayon(engine::Ref* sender) {
    auto tapped = std::find(crayons_.begin(), crayons_.end(), sender);
    // A sender that is none of the four leaves sound, store and positions untouched.
    if (tapped == crayons_.end()) return;
    engine::AudioEngine::shared().playEffect("changepencil.mp3");
    engine::KeyValueStore& store = engine::KeyValueStore::shared();
    store.setInt("whichCrayon", static_cast<int>(tapped - crayons_.begin()));
    store.flush();
    // Lowers all four before raising the tapped one, so exactly one stands up without tracking the
    // former choice; a second tap on the active crayon leaves it raised.
    for (engine::MenuItemSprite* crayon : crayons_) crayon->setPositionY(kCrayonY);
    (*tapped)->setPositionY(kRaisedY);
}

// Indexing needs no check here, since whichCrayon returns only 0 to 3.
engine::Color3B Dravo_GameLayer::getActiveColor() { return kColours[static_cast<size_t>(whichCrayon())]; }

int Dravo_GameLayer::whichCrayon() {
    const int stored = engine::KeyValueStore::shared().getInt("whichCrayon");
    if (stored >= 0 && stored < kCrayons) return stored;
    // The bad value stays in the store until a crayon is tapped, and this method runs at every
    // colour query, so the flag keeps the log from filling up.
    if (!reportedBadCrayon_) {
        engine::log("Dravo_GameLayer: whichCrayon %d out of range; crayon 1", stored);
        reportedBadCrayon_ = true;
    }
    return 0;
}
