/*
 * Builds and copies frame lists with their timing. Every constructor path goes through the setter
 * and addSpriteFrame, so a negative delay becomes 0 and null frames are dropped.
 */
#include "engine/Animation.h"

namespace engine {

Animation* Animation::create() { return makeAutoreleased<Animation>(std::vector<SpriteFrame*>(), 0.0f, 1u); }

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    return makeAutoreleased<Animation>(frames, delayPerUnit, loops);
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
    return create(frames, delayPerUnit, loops);
}

Animation::Animation(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) : loops_(loops) {
    setDelayPerUnit(delayPerUnit);
    for (SpriteFrame* f : frames) addSpriteFrame(f);
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame) frames_.emplace_back(frame);
}

// The copy has its own list, so adding frames to one leaves the other alone, but both refer to the
// same SpriteFrame objects.
Animation* Animation::clone() const {
    Animation* copy = create();
    copy->frames_ = frames_;
    copy->delayPerUnit_ = delayPerUnit_;
    copy->loops_ = loops_;
    copy->restoreOriginalFrame_ = restoreOriginalFrame_;
    return copy;
}

}  // namespace engine
