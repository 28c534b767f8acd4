/*
 * Builds the settings screen and the game switches from one shared style set, so the tiles and the
 * switches cannot disagree. scene wraps the layer that create makes and builds. decorate then adds
 * the set's own pictures around the header.
 */
#include "sets/colouring/Dravo_Settings.h"

#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "sets/colouring/Dravo_Utilities.h"

namespace {
constexpr float kHeaderY = 715;
}  // namespace

engine::Scene* Dravo_Settings::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

// The three rows of six hold the numbers 1 to 18 once each, matching the count before them; a
// reordering has to keep that.
const HomeStyleSet& Dravo_Settings::colouring() {
    static const HomeStyleSet set{SetId::Colouring, "Dravo", 18,
                                  {{1, 7, 6, 8, 14, 5}, {4, 10, 13, 12, 11, 2}, {15, 9, 18, 17, 16, 3}},
                                  "button.wav", "zordravo.mp3", true, &Dravo_Settings::showMessage};
    return set;
}

Dravo_Settings* Dravo_Settings::create() {
    // build runs on the finished object, where virtual calls such as decorate reach this class;
    // from a base constructor they would not.
    auto* layer = engine::makeAutoreleased<Dravo_Settings>();
    layer->build(colouring());
    return layer;
}

const GameSwitches& Dravo_Settings::switches() {
    static const GameSwitches games = switchesOf(colouring());
    return games;
}

bool Dravo_Settings::canShutDown() { return switches().canShutDown(); }

void Dravo_Settings::showMessage() {
    Dravo_Utilities::showMessage();
    warnLastGame();
}

void Dravo_Settings::decorate() {
    engine::Sprite* background = addBackground();
    // A right-aligned hint stands a little further left.
    const float across = rightToLeft() ? 0.435f : 0.45f;
    // On a background 1000 wide the hint stands at x 435 in a right-to-left language and at 450
    // otherwise.
    addHintBox(background, engine::Vec2(background->getContentSize().width * across, kHeaderY));
    addOverlay(background, kHeaderY);
    addBoyAndGirl(background, engine::Vec2(1080, 714), 0.32f, 115);
}
