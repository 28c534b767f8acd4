#pragma once
#include "engine/Layer.h"
#include "engine/Ref.h"
#include "engine/RenderTexture.h"

namespace engine {
class Scene;
}  // namespace engine
class MenuItemSpriteScale;

// The case chooser at the start of the whole-alphabet tracing path: capitals or small
// letters, then the tracing of A with the poster the title menu made.
class Vesk_MenuType : public engine::Layer {
public:
    static constexpr float kSlideSeconds = 0.6f;

    // A new path starts here, so the poster an earlier path saved is forgotten.
    static engine::Scene* sceneWithTexture(engine::RenderTexture* poster);
    static Vesk_MenuType* create(engine::RenderTexture* poster);

    void onEnter() override;

    void btnTappedCaps(engine::Ref* item);
    void btnTappedSmall(engine::Ref* item);
    void btnTappedBack(engine::Ref* item);

    MenuItemSpriteScale* getCapsButton() const { return capsButton_; }
    MenuItemSpriteScale* getSmallButton() const { return smallButton_; }
    MenuItemSpriteScale* getBackButton() const { return backButton_; }
    engine::RenderTexture* getPoster() const { return poster_.get(); }

    explicit Vesk_MenuType(engine::RenderTexture* poster);

private:
    MenuItemSpriteScale* caseButton(const char* englishPicture, const char* localPicture, const char* labelKey,
                                    void (Vesk_MenuType::*action)(engine::Ref*), float x);
    void startTracing(bool caps);

    engine::RefPtr<engine::RenderTexture> poster_;
    engine::Size size_;
    MenuItemSpriteScale* capsButton_ = nullptr;
    MenuItemSpriteScale* smallButton_ = nullptr;
    MenuItemSpriteScale* backButton_ = nullptr;
};
