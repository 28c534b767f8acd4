#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "shell/MenuItemSpriteScale.h"
#include "shell/TapAnswers.h"

namespace engine {
class MenuItem;
class Node;
}  // namespace engine
class OverlayGame;

// What the party's counting games differ in.
struct PartyNumberChoiceProfile {
    // The first button stands at the middle of the visible area less this (cut to a whole
    // number), the others this far apart.
    float firstFromMiddle;
    float spacing;
    // The overlay's correction comes this long after a wrong number is spoken.
    float correctionAfter;
    // The overlay's praise after the right number: at once when 0.
    float praiseAfter;
    // The first thing is counted this long after the right tap, each next one as long after.
    float countEvery;
    // A thing grows to the first scale as its number is spoken, and back to the second.
    float bounceScale;
    float restScale;
    // The sound of a tapped button's number.
    std::string (*numberVoice)(int n);
};

// The four number buttons of a party counting game and the counting aloud after the right one.
// Each button is the picture "n.png" tagged with its number. A wrong tap speaks its number and
// the overlay corrects it; the right tap speaks it, the other buttons shrink away, and then the
// things of the game are counted aloud one a step, each one bouncing as its number ("1.mp3",
// "2.mp3" ...) is spoken; the step after the last thing ends the count as the game says. From
// the right tap on, every tap does nothing.
class PartyNumberChoice {
public:
    static constexpr int kButtons = 4;
    static constexpr float kButtonsAboveBottom = 25;
    static constexpr float kShrinkSeconds = 0.7f;
    static constexpr float kBounceSeconds = 0.2f;

    // game: the layer the buttons go on and the count runs on; ended: the step after the last
    // thing was counted.
    PartyNumberChoice(OverlayGame* game, const PartyNumberChoiceProfile& profile, std::function<void()> ended);
    PartyNumberChoice(const PartyNumberChoice&) = delete;
    PartyNumberChoice& operator=(const PartyNumberChoice&) = delete;

    // The buttons of the numbers, left to right, the one at index right being the answer; their
    // handler is the game's, which passes each tap on to answer().
    template <class T>
    void addButtons(const std::vector<int>& numbers, int right, T* target, void (T::*tap)(engine::Ref*)) {
        for (size_t i = 0; i < numbers.size(); ++i) {
            const std::string picture = std::to_string(numbers[i]) + ".png";
            place(MenuItemSpriteScale::itemWithFiles(picture, picture, target, tap), numbers[i], i,
                  static_cast<int>(i) == right);
        }
    }
    // What is counted after the right tap, in counting order.
    void countThese(std::vector<engine::Node*> things);

    void answer(engine::Ref* sender);
    // The repeating step of the count.
    void countNext(float dt);

    bool isAnswered() const { return answers_.isWon(); }
    bool isCounting() const;
    int counted() const { return counted_; }
    const TapAnswers& getAnswers() const { return answers_; }
    const std::vector<engine::RefPtr<engine::Node>>& getCounted() const { return things_; }

private:
    void place(engine::MenuItem* button, int number, size_t index, bool right);
    void wrongAnswer(engine::MenuItem* button);
    void rightAnswer(engine::MenuItem* button);

    OverlayGame* game_;
    const PartyNumberChoiceProfile& profile_;
    std::function<void()> ended_;
    TapAnswers answers_;
    std::vector<engine::RefPtr<engine::Node>> things_;
    int counted_ = 0;
};
