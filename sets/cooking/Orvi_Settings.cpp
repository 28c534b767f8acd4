#include "sets/cooking/Orvi_Settings.h"

#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "sets/cooking/Orvi_Utilities.h"
#include "shell/SetRegistry.h"

namespace {
constexpr float kHeaderY = 615;
}  // namespace

engine::Scene* Orvi_Settings::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

Orvi_Settings* Orvi_Settings::create() {
    auto* layer = engine::makeAutoreleased<Orvi_Settings>();
    layer->build(SetId::Cooking, makeProfile());
    return layer;
}

const GameSwitches& Orvi_Settings::switches() {
    static const GameSwitches cooking("Orvi_options_", 1, 18);
    return cooking;
}

bool Orvi_Settings::canShutDown() { return switches().canShutDown(); }

void Orvi_Settings::showMessage() {
    Orvi_Utilities::showMessage();
    warnLastGame();
}

SettingsGridProfile Orvi_Settings::makeProfile() {
    SettingsGridProfile p = profileFor(SetId::Cooking, switches(),
                                       {{3, 5, 6, 7, 8, 1}, {9, 10, 11, 12, 13, 2}, {15, 14, 16, 17, 18, 4}});
    p.tapSound = "click.mp3";
    p.musicSwitch = "Orvi_options_sound";
    p.music = "zororvi.mp3";
    p.musicVolumesOnShow = true;
    p.titleMenu = [] { return SetRegistry::titleMenu("Orvi"); };
    p.showMessage = &Orvi_Settings::showMessage;
    return p;
}

void Orvi_Settings::decorate() {
    engine::Sprite* background = addBackground();
    addHintBox(background, engine::Vec2(background->getContentSize().width * 0.4f + 12, kHeaderY));
    addOverlay(background, kHeaderY);
    addBoyAndGirl(background, engine::Vec2(940, 610), 0.32f, 115);
}
