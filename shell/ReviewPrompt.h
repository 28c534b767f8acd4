#pragma once
#include <string>

namespace engine {
class Sprite;
}
class TitleMenu;

// The review prompt every title menu shows, once, after a settings screen set "send_to_review"
// and until the first yes: a popup over a veil that darkens the window, a close button and a
// yes button, wired to the menu's reviewNo and reviewYes.
class ReviewPrompt {
public:
    struct Settings {
        // Whether the stored "IS_IPAD" doubles the popup's starting scale.
        bool doublesOnTablet = false;
        // Whether an even arc4random() draw skips the prompt.
        bool tossesCoin = false;
        // The LinkAddresses name of the page a yes opens 1.5 s later; empty: nothing opens.
        std::string yesPage;
    };

    static constexpr float kYesPageDelay = 1.5f;

    // Builds the prompt on the menu at z 1000 when it is due and plays "please.mp3"; clears
    // "send_to_review" in every case. The popup, or null.
    static engine::Sprite* showIfDue(TitleMenu* menu, const Settings& settings);
    // One of the prompt's sounds: as it stands in English, otherwise the localized name.
    static void say(const std::string& sound);

private:
    static bool due(const Settings& settings);
    static engine::Sprite* build(TitleMenu* menu, const Settings& settings);
};
