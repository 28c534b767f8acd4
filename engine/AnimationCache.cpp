/*
 * Keeps animations by name in one process-wide map and hands out the stored objects themselves,
 * not copies.
 */
#include "engine/AnimationCache.h"

#include "engine/Log.h"

namespace engine {

AnimationCache& AnimationCache::shared() {
    static AnimationCache cache;
    return cache;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (!animation) {
        log("AnimationCache: null animation for '%s' ignored", name.c_str());
        return;
    }
    animations_[name] = animation;
}

Animation* AnimationCache::getAnimation(const std::string& name) {
    auto it = animations_.find(name);
    if (it != animations_.end()) return it->second.get();
    log("AnimationCache: no animation named '%s'", name.c_str());
    // The empty animation is not stored, so hasAnimation stays false and the next lookup logs
    // again.
    return Animation::create();
}

void AnimationCache::removeAnimation(const std::string& name) { animations_.erase(name); }

}  // namespace engine
