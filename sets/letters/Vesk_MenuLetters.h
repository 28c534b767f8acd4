#pragma once
#include "engine/Layer.h"
#include "engine/Ref.h"
#include "engine/RenderTexture.h"

namespace engine {
class Scene;
}  // namespace engine

// The closing poster of the whole-alphabet tracing path: the finished poster with every
// letter named in turn, a little firework in its cell, then the way back to the title menu.
class Vesk_MenuLetters : public engine::Layer {
public:
    static constexpr float kFirstLetterDelay = 5.0f;
    static constexpr float kLetterInterval = 0.7f;
    static constexpr float kSlideSeconds = 0.6f;
    // The counter at which the title menu comes: three silent ticks after Z.
    static constexpr int kLeaveAt = 30;

    static engine::Scene* scene(engine::RenderTexture* poster);
    static Vesk_MenuLetters* create(engine::RenderTexture* poster);

    void onEnter() override;
    void sayLetter(float dt);

    int getCounter() const { return counter_; }
    engine::RenderTexture* getPoster() const { return poster_.get(); }

    explicit Vesk_MenuLetters(engine::RenderTexture* poster);

private:
    engine::RefPtr<engine::RenderTexture> poster_;
    int counter_ = 1;
    engine::Size size_;
};
