/*
 * Fills four fixed places with three balloons and one other object, and marks the balloons as
 * right. Both the other object and its place are drawn afresh in addItems, while the title stays
 * the same whatever is drawn.
 */
#include "sets/colouring/Dravo_Game17.h"

#include <array>

#include "engine/Random.h"
#include "sets/colouring/Dravo_Games.h"
#include "sets/colouring/Dravo_Utilities.h"
#include "shell/DrawAgain.h"

namespace {

// The leading 3 equals the number of balloons addItems marks as right.
constexpr ColouringTapGame::Rules kRules{3, ColouringTapGame::Naming::Silent, ColouringTapGame::Correction::AtOnce,
                                         GameFrame::TitleFit::OutsideEnglish};
const std::array<engine::Vec2, 4> kPlaces = {{{326, 424}, {486, 280}, {646, 424}, {806, 280}}};
constexpr float kScale = 0.8f;
// Serves both as the balloon's picture number and as the top of the range drawObject draws from,
// so the balloon has to stay the last picture.
constexpr int kBalloon = 6;

int drawObject() { return static_cast<int>(engine::Random::arc4random() % kBalloon) + 1; }

std::string object(int n) { return Dravo_Utilities::append("obj", n, ".png"); }

}  // namespace

Dravo_Game17* Dravo_Game17::create() { return engine::makeAutoreleased<Dravo_Game17>(); }

Dravo_Game17::Dravo_Game17() : ColouringTapGame(Dravo_Games::taps(), kRules, "qgame17.mp3") {}

void Dravo_Game17::addItems() {
    // drawObject yields 1 to 6, the balloon included; the condition turns 6 down, which leaves
    // obj1.png to obj5.png for the odd place.
    const int odd = DrawAgain::until(
        &drawObject, [](int n) { return n != kBalloon; }, 1, kBalloon, "Dravo_Game17 odd picture");
    const size_t oddAt = engine::Random::arc4random() & 3;
    for (size_t i = 0; i < kPlaces.size(); ++i)
        addItem(object(i == oddAt ? odd : kBalloon), kPlaces[i], kScale, i != oddAt);
}

GameFrame::Title Dravo_Game17::title() const { return {"Paint all the balloons.", "paint_all_balloons", ""}; }
