/*
 * Registers a layer for touches and converts their positions.
 */
#include "shell/GameTouches.h"

#include "engine/Layer.h"
#include "engine/Touch.h"

void GameTouches::take(engine::Layer* game) {
    game->setTouchPriority(kPriority);
    game->setSwallowsTouches(true);
    game->setTouchEnabled(true);
}

engine::Vec2 GameTouches::designPoint(const engine::Touch* touch, const engine::Node* space) {
    // With the space at x 100 and scale 2, a touch at 300 gives (300 - 100) / 2 = 100.
    return (touch->getLocation() - space->getPosition()) / space->getScale();
}
