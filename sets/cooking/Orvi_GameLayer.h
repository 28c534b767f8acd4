#pragma once
#include "shell/PlayLayer.h"

// The cooking set's play layer: eighteen games, both children above the game; the back key is
// taken and does nothing.
class Orvi_GameLayer : public PlayLayer {
public:
    static engine::Scene* scene();
    static Orvi_GameLayer* create();
    static const PlayProfile& profile();

    Orvi_GameLayer() : PlayLayer(profile()) {}
};
