#include "sets/cooking/Orvi_GameLayer.h"

#include "sets/cooking/Orvi_Question.h"
#include "sets/cooking/Orvi_Settings.h"
#include "sets/cooking/Orvi_Stamps.h"

const PlayProfile& Orvi_GameLayer::profile() {
    static const PlayProfile cooking{
        SetId::Cooking,
        "Orvi",
        &Orvi_Settings::switches(),
        "Orvi_options_sound",
        "bg-overlay.png",  // background
        1.3f,  // background scale
        1000,  // host z
        {2000, 2000, 0, 0},  // boy, girl, their blinks
        2.5f,  // title bar width
        "button.wav",  // back sound
        false,  // back key leaves
        false,  // page sound at every pick
        "Orvi",  // title menu
        &Orvi_GameLayer::scene,  // next play scene
        &Orvi_Stamps::scene,  // reward
        [](int number) -> GameHost* { return Orvi_Question::questionWithNumber(number); },
    };
    return cooking;
}

engine::Scene* Orvi_GameLayer::scene() { return sceneWith(create()); }

Orvi_GameLayer* Orvi_GameLayer::create() { return engine::makeAutoreleased<Orvi_GameLayer>(); }
