/*
 * Fills a row with four pictures that follow one another in a run from a random start, then asks
 * for one by name. addItems makes the draw that asked reads, so it has to run before title and
 * askQuestion. The Run is held by reference and must outlive the game.
 */
#include "sets/colouring/Dravo_NamedRowGame.h"

#include "engine/Random.h"
#include "sets/colouring/Dravo_Games.h"

namespace {

constexpr ColouringTapGame::Rules kRules{1, ColouringTapGame::Naming::Named, ColouringTapGame::Correction::Lagged,
                                         GameFrame::TitleFit::OutsideEnglish};

}  // namespace

Dravo_NamedRowGame::Dravo_NamedRowGame(const Run& run, std::string question)
    : ColouringTapGame(Dravo_Games::taps(), kRules, std::move(question)), run_(run) {}

void Dravo_NamedRowGame::addItems() {
    const uint32_t start = engine::Random::arc4random() % static_cast<uint32_t>(run_.kinds);
    // With 9 kinds, first 1 and start 7 the row is 8, 9, 1, 2; fewer than four kinds would repeat
    // a picture.
    for (int i = 0; i < kItems; ++i)
        shown_[static_cast<size_t>(i)] = run_.first + static_cast<int>((start + i) % static_cast<uint32_t>(run_.kinds));
    right_ = static_cast<int>(engine::Random::arc4random() & 3);
    for (int i = 0; i < kItems; ++i) {
        const int n = shown_[static_cast<size_t>(i)];
        addItem(run_.picture(n), run_.places[static_cast<size_t>(i)], 1, i == right_, run_.sound(n));
    }
}

GameFrame::Title Dravo_NamedRowGame::title() const {
    return {run_.englishTitle(asked()), run_.key, run_.word(asked())};
}

void Dravo_NamedRowGame::askQuestion() { askWithName(run_.delays, run_.sound(asked())); }
