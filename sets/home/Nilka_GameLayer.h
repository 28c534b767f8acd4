#pragma once
#include "shell/PlayLayer.h"

// The home set's play layer: sixteen games; the back key leaves as the back button does.
class Nilka_GameLayer : public PlayLayer {
public:
    static engine::Scene* scene();
    static Nilka_GameLayer* create();
    static const PlayProfile& profile();

    Nilka_GameLayer() : PlayLayer(profile()) {}
};
