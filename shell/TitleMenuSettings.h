#pragma once
#include "engine/Color.h"
#include "shell/ParentGate.h"
#include "shell/ReviewPrompt.h"
#include "shell/TitleMenuMusic.h"

// What one set's title menu differs in from the others.
struct TitleMenuSettings {
    TitleMenuMusic::Settings music;
    ParentGate::Settings gate;
    ReviewPrompt::Settings review;
    // What the language flag writes before the picker opens: true under "IS_FROM_MAIN", and 3
    // under "which_parent_chosen".
    bool languageWritesFromMain = true;
    bool languageWritesGateCode = false;
    engine::Color3B moreGamesColour = engine::Color3B::white();
    // Whether the new-game button slides in from the right or stands at rest from the start.
    bool moreGamesSlidesIn = true;
};
