#include "sets/home/Nilka_GameLayer.h"

#include "sets/home/Nilka_Question.h"
#include "sets/home/Nilka_Settings.h"
#include "sets/home/Nilka_Stamps.h"

const PlayProfile& Nilka_GameLayer::profile() {
    static const PlayProfile home{
        SetId::Home,
        "Nilka",
        &Nilka_Settings::switches(),
        "Nilka_options_sound",
        "bg-overlay-1.png",  // background
        1.4f,  // background scale
        100,  // host z
        {2000, 288, 2000, 0},  // boy, girl, their blinks
        2.5f,  // title bar width
        "back.mp3",  // back sound
        true,  // back key leaves
        false,  // page sound at every pick
        "Nilka",  // title menu
        &Nilka_GameLayer::scene,  // next play scene
        &Nilka_Stamps::scene,  // reward
        [](int number) -> GameHost* { return Nilka_Question::questionWithNumber(number); },
    };
    return home;
}

engine::Scene* Nilka_GameLayer::scene() { return sceneWith(create()); }

Nilka_GameLayer* Nilka_GameLayer::create() { return engine::makeAutoreleased<Nilka_GameLayer>(); }
