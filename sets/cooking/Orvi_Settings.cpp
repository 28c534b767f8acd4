/*
 * Builds the cooking settings screen and the games' on/off switches from the same static set, so
 * the tiles and the play chain agree on which games exist.
 */
#include "sets/cooking/Orvi_Settings.h"

#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "sets/cooking/Orvi_Utilities.h"

namespace {
constexpr float kHeaderY = 615;
}  // namespace

engine::Scene* Orvi_Settings::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

const HomeStyleSet& Orvi_Settings::cooking() {
    // The three rows of tiles hold each game number from 1 to 18 once; keep that, and the count
    // before them, when a game is added.
    static const HomeStyleSet set{SetId::Cooking, "Orvi", 18,
                                  {{3, 5, 6, 7, 8, 1}, {9, 10, 11, 12, 13, 2}, {15, 14, 16, 17, 18, 4}},
                                  "click.mp3", "zororvi.mp3", true, &Orvi_Settings::showMessage};
    return set;
}

Orvi_Settings* Orvi_Settings::create() {
    auto* layer = engine::makeAutoreleased<Orvi_Settings>();
    layer->build(cooking());
    return layer;
}

const GameSwitches& Orvi_Settings::switches() {
    static const GameSwitches games = switchesOf(cooking());
    return games;
}

bool Orvi_Settings::canShutDown() { return switches().canShutDown(); }

void Orvi_Settings::showMessage() {
    Orvi_Utilities::showMessage();
    warnLastGame();
}

void Orvi_Settings::decorate() {
    engine::Sprite* background = addBackground();
    // The hint box moves with the background's width: a width of 1000 puts it at 0.4 * 1000 + 12 =
    // 412.
    addHintBox(background, engine::Vec2(background->getContentSize().width * 0.4f + 12, kHeaderY));
    addOverlay(background, kHeaderY);
    addBoyAndGirl(background, engine::Vec2(940, 610), 0.32f, 115);
}
