#pragma once
#include "engine/Action.h"
#include "engine/Animation.h"

namespace engine {

class Sprite;

// Shows an animation's frames on a sprite, frame i from time i · delayPerUnit of each loop, the last
// frame at the end. With the animation's restore flag the sprite gets its starting frame back when
// the action stops. On a node that is not a sprite it does nothing (and says so once).
class Animate : public ActionInterval {
public:
    // A null animation is taken as an empty one.
    static Animate* create(Animation* animation);
    explicit Animate(Animation* animation);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Animate* clone() const override;
    Animation* getAnimation() const { return animation_.get(); }

private:
    RefPtr<Animation> animation_;
    Sprite* sprite_ = nullptr;
    RefPtr<SpriteFrame> original_;
    bool restorePending_ = false;
    bool warnedNotSprite_ = false;
};

}  // namespace engine
