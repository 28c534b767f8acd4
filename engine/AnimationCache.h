#pragma once
#include <map>
#include <string>

#include "engine/Animation.h"

namespace engine {

// Named animations for the whole process; holds a reference to each.
class AnimationCache {
public:
    static AnimationCache& shared();

    // A name already present is replaced.
    void addAnimation(Animation* animation, const std::string& name);
    // A missing name logs one line and gives a new empty animation, which shows nothing.
    Animation* getAnimation(const std::string& name);
    bool hasAnimation(const std::string& name) const { return animations_.count(name) != 0; }
    void removeAnimation(const std::string& name);
    void purge() { animations_.clear(); }

private:
    std::map<std::string, RefPtr<Animation>> animations_;
};

}  // namespace engine
