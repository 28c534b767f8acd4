/*
 * Describes the party set's settings page and dresses it. One shared style set supplies the page
 * and the game switches, so the play chain and the page work from the same switches.
 */
#include "sets/party/Talo_Settings.h"

#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace {
constexpr int kFrontZ = 255;
constexpr float kHeaderY = 723;
}  // namespace

engine::Scene* Talo_Settings::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

const PartyStyleSet& Talo_Settings::party() {
    // The three groups of six name each id from 1 to 18 once. A further game needs a place here as
    // well as a wider switch range.
    static const PartyStyleSet set{SetId::Party,
                                   "Talo",
                                   GameSwitches("Talo_options_", 1, 18),
                                   {{5, 11, 2, 3, 8, 6}, {15, 4, 18, 1, 12, 14}, {9, 13, 7, 16, 17, 10}},
                                   90,
                                   0,
                                   "Talo_options_sound",
                                   "music.mp3"};
    return set;
}

Talo_Settings* Talo_Settings::create() {
    auto* layer = engine::makeAutoreleased<Talo_Settings>();
    layer->build(party());
    return layer;
}

const GameSwitches& Talo_Settings::switches() { return party().switches; }

bool Talo_Settings::canShutDown() { return switches().canShutDown(); }

void Talo_Settings::decorate() {
    engine::Sprite* background = addBackground();
    const float width = background->getContentSize().width;
    // The hint box is placed by a share of the background's width, 45 percent in English and 40
    // otherwise.
    addHintBox(background, engine::Vec2(width * (profile().english ? 0.45f : 0.4f), kHeaderY));
    addOverlay(background, 728);
    addBoyAndGirl(background, engine::Vec2(1070, 730), 0.32f, 115, kFrontZ);
}
