/*
 * Collects sprite frames by name from the shared cache and registers them, in the order given, as
 * one named animation.
 */
#include "shell/FrameAnimations.h"

#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/SpriteFrameCache.h"

void FrameAnimations::add(const std::string& name, const std::vector<std::string>& frameNames,
                          float secondsPerFrame) {
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::shared();
    std::vector<engine::SpriteFrame*> frames;
    frames.reserve(frameNames.size());
    // The lookup happens once, here, so the frames should be in the cache before this call.
    for (const std::string& frame : frameNames) frames.push_back(cache.spriteFrameByName(frame));
    engine::AnimationCache::shared().addAnimation(engine::Animation::createWithSpriteFrames(frames, secondsPerFrame),
                                                  name);
}
