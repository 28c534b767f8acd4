#pragma once
#include <array>
#include <string>

#include "engine/Geometry.h"
#include "shell/ColouringTapGame.h"
#include "shell/LanguageDelays.h"

// Four pictures of a run (letters, digits, shapes) in a row, the run wrapping round at its end,
// and one of them asked for by name: the title names it and the question ends with its name.
class Dravo_NamedRowGame : public ColouringTapGame {
public:
    static constexpr int kItems = 4;

    // What one such game shows, names and asks.
    struct Run {
        int kinds;  // pictures in the run
        int first;  // the number of the first picture of the run
        std::array<engine::Vec2, kItems> places;
        std::string (*picture)(int n);
        std::string (*sound)(int n);
        std::string (*englishTitle)(int n);
        const char* key;
        // Put in for "XXXX" in the key's text.
        std::string (*word)(int n);
        // How long each language's question runs before the name; English waits the default.
        const LanguageDelays& delays;
    };

    // The question at once and the asked picture's name after the language's delay.
    void askQuestion() override;

protected:
    Dravo_NamedRowGame(const Run& run, std::string question);

    void addItems() override;
    Title title() const override;

private:
    int asked() const { return shown_[static_cast<size_t>(right_)]; }

    const Run& run_;
    std::array<int, kItems> shown_{};
    int right_ = 0;
};
