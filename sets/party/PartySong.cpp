/*
 * The next game waits on a fixed timer, not on the end of the sound.
 */
#include "sets/party/PartySong.h"

#include "engine/AudioEngine.h"
#include "shell/GameOverlay.h"

void PartySong::sing(GameOverlay* overlay, Kids kids) {
    if (overlay && kids == Kids::Jump) overlay->jump();
    engine::AudioEngine::shared().playEffect(kSong);
    if (overlay) overlay->scheduleOnce(&GameOverlay::randomGame, kNextGameAfter);
}
