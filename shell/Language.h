#pragma once
#include <array>
#include <string>

#include "engine/Layer.h"

namespace engine {
class MenuItemSprite;
class Scene;
class Sprite;
}  // namespace engine

// The language picker: twelve flags on a background that covers the window, the current
// language's flag pressed, and a back button that always leads to the letters title menu.
// A tap on a flag switches the whole app at once, preloads that language's sounds and keeps
// the choice for later launches.
class Language : public engine::Layer {
public:
    static engine::Scene* scene();
    static Language* create();
    // A language code's number, 1 to 12, as flag pictures and buttons are numbered; 1 for a
    // code that is none of the twelve.
    static int flagNumber(const std::string& code);

    void onEnter() override;

    void tapLanguage(engine::Ref* item);
    void refreshButtons();
    void back(engine::Ref* item);

    engine::MenuItemSprite* getFlag(int number) const { return flags_.at(static_cast<size_t>(number - 1)); }

private:

    std::array<engine::MenuItemSprite*, 12> flags_{};
};
