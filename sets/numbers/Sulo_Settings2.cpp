/*
 * Builds a settings screen from one static set of data, which the switch queries also read without
 * needing a screen. Creation hands that set to the base class's build, and the decoration puts a
 * hint line, the overlay and the children on the background.
 */
#include "sets/numbers/Sulo_Settings2.h"

#include "engine/Scene.h"
#include "engine/Sprite.h"

engine::Scene* Sulo_Settings2::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

// A zero marks a cell without a tile, so the 18 cells carry 16 games, each of 19 to 34 once. The
// set is static, which keeps the reference from switches() valid.
const PartyStyleSet& Sulo_Settings2::numbers() {
    // The two middle cells of the middle row hold the children.
    static const PartyStyleSet set{SetId::Numbers,
                                   "Sulo2",
                                   GameSwitches("Sulo_options_", 19, 34),
                                   {{20, 19, 21, 22, 23, 28}, {30, 25, 0, 0, 26, 27}, {33, 24, 29, 31, 32, 34}},
                                   104,
                                   18,
                                   "Sulo2_options_sound",
                                   "ZorSulo2-Music.mp3"};
    return set;
}

Sulo_Settings2* Sulo_Settings2::create() {
    auto* layer = engine::makeAutoreleased<Sulo_Settings2>();
    layer->build(numbers());
    return layer;
}

const GameSwitches& Sulo_Settings2::switches() { return numbers().switches; }

bool Sulo_Settings2::canShutDown() { return switches().canShutDown(); }

void Sulo_Settings2::decorate() {
    engine::Sprite* background = addBackground();
    const float width = background->getContentSize().width;
    addHintLine(background, engine::Vec2(width / 2, 733));
    addOverlay(background, 738);
    addBoyAndGirl(background, engine::Vec2(677, 442), 0.34f, 135);
}
