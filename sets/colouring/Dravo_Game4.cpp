/*
 * Shows four animals, three of one kind and one of another, and marks the odd one as right.
 * addItems draws the common kind first, then a kind that must differ from it, then the place where
 * the odd one stands.
 */
#include "sets/colouring/Dravo_Game4.h"

#include <array>

#include "engine/Random.h"
#include "sets/colouring/Dravo_Games.h"
#include "sets/colouring/Dravo_Utilities.h"
#include "shell/DrawAgain.h"

namespace {

constexpr ColouringTapGame::Rules kRules{1, ColouringTapGame::Naming::Silent, ColouringTapGame::Correction::AtOnce,
                                         GameFrame::TitleFit::OutsideEnglish};
// Has to agree with the mask in drawAnimal, which yields 1 to 4.
constexpr int kAnimals = 4;
const std::array<engine::Vec2, 4> kPlaces = {{{346, 452}, {464, 282}, {666, 452}, {784, 282}}};
constexpr float kScale = 0.95f;

int drawAnimal() { return static_cast<int>(engine::Random::arc4random() & 3) + 1; }

}  // namespace

Dravo_Game4* Dravo_Game4::create() { return engine::makeAutoreleased<Dravo_Game4>(); }

Dravo_Game4::Dravo_Game4() : ColouringTapGame(Dravo_Games::taps(), kRules, "qgame4.mp3") {}

void Dravo_Game4::addItems() {
    const int alike = drawAnimal();
    // The condition compares with the kind just drawn, so alike must be settled first: with alike
    // 2, a 2 is turned down and 1, 3 or 4 is accepted. Without it all four animals could look the
    // same.
    const int odd = DrawAgain::until(&drawAnimal, [alike](int b) { return b != alike; }, 1, kAnimals,
                                     "Dravo_Game4 odd animal");
    const size_t oddAt = engine::Random::arc4random() & 3;
    for (size_t i = 0; i < kPlaces.size(); ++i)
        addItem(Dravo_Utilities::append("an", i == oddAt ? odd : alike, ".png"), kPlaces[i], kScale, i == oddAt);
}

GameFrame::Title Dravo_Game4::title() const { return {"Paint the different one.", "paint_different", ""}; }
