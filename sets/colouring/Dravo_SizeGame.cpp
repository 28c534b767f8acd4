/*
 * Shows one random animal three times and makes a random place the right one. That place gets the
 * right scale, and the other two scales fill the remaining places from left to right.
 */
#include "sets/colouring/Dravo_SizeGame.h"

#include <array>

#include "engine/Random.h"
#include "sets/colouring/Dravo_Games.h"
#include "sets/colouring/Dravo_Utilities.h"

namespace {

constexpr ColouringTapGame::Rules kRules{1, ColouringTapGame::Naming::Silent, ColouringTapGame::Correction::AtOnce,
                                         GameFrame::TitleFit::Always};
const std::array<engine::Vec2, Dravo_SizeGame::kItems> kPlaces = {{{344, 412}, {576, 322}, {808, 404}}};

}  // namespace

Dravo_SizeGame::Dravo_SizeGame(const Ask& ask, std::string question)
    : ColouringTapGame(Dravo_Games::taps(), kRules, std::move(question)), ask_(ask) {}

void Dravo_SizeGame::addItems() {
    // The mask leaves 0 to 3, so the frame is one of an1.png to an4.png.
    const std::string frame = Dravo_Utilities::append("an", static_cast<int>(engine::Random::arc4random() & 3) + 1, ".png");
    const size_t right = engine::Random::arc4random() % kItems;
    size_t others = 0;
    // others advances only at a wrong place: with right at 1, places 0 and 2 take other scales 0
    // and 1, and the index never leaves the array.
    for (size_t i = 0; i < kPlaces.size(); ++i)
        addItem(frame, kPlaces[i], i == right ? ask_.rightScale : ask_.otherScales[others++], i == right);
}

GameFrame::Title Dravo_SizeGame::title() const { return {ask_.englishTitle, ask_.key, ""}; }
