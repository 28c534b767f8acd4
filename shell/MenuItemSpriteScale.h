#pragma once
#include <string>

#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "shell/SpriteItem.h"

// The picture button of most screens: it grows by a step each frame while pressed, shrinks back
// when released, and can pulse. It measures its rest scale on its first entry only.
class MenuItemSpriteScale : public engine::MenuItemSprite {
public:
    template <class T>
    static MenuItemSpriteScale* itemWithSprites(engine::Node* normal, engine::Node* selected, T* target,
                                                void (T::*action)(engine::Ref*)) {
        return makeSpriteItem<MenuItemSpriteScale>(normal, selected, nullptr, target, action);
    }
    template <class T>
    static MenuItemSpriteScale* itemWithSprites(engine::Node* normal, engine::Node* selected,
                                                engine::Node* disabled, T* target,
                                                void (T::*action)(engine::Ref*)) {
        return makeSpriteItem<MenuItemSpriteScale>(normal, selected, disabled, target, action);
    }
    // The pictures are made from files, so the asset prefix applies to them.
    template <class T>
    static MenuItemSpriteScale* itemWithFiles(const std::string& normalFile, const std::string& selectedFile,
                                              T* target, void (T::*action)(engine::Ref*)) {
        return itemWithSprites(engine::Sprite::create(normalFile), engine::Sprite::create(selectedFile), target,
                               action);
    }

    // Starts the pulse 0.05 s later.
    void startScaleUpDown();

    void onEnter() override;
    void selected() override;
    void unselected() override;

    void scaleUpBut(float dt);
    void scaleDownBut(float dt);
    void startMovement(float dt);

    bool isPulsing() const { return pulsing; }
    bool isPrepared() const { return prepared; }
    float getScaleStep() const { return scaleStep; }
    float getScaleBase() const { return scaleBase; }
    float getScaleMax() const { return scaleMax; }

    // Kept for the game that owns the button (a card's state and pictures); emptied on first entry.
    bool gameFlag1 = false;
    bool gameFlag2 = false;
    engine::RefPtr<engine::Node> pictureSlot1;
    engine::RefPtr<engine::Node> pictureSlot2;
    engine::RefPtr<engine::Node> pictureSlot3;

private:
    // Starts the endless swing between the rest and the largest scale, replacing one already running.
    void runPulse();

    bool pulsing = false;
    float scaleStep = 0.02f;
    float scaleMax = 0;
    float scaleBase = 0;
    bool prepared = false;
};
