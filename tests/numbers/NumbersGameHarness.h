#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "sets/numbers/Sulo_Game.h"
#include "shell/OverlayHarness.h"

namespace testing_support {

// The numbers texts the games look up outside English.
constexpr const char* kNumbersGamesTable = R"({
  "which_number_higher": {"fr": "Quel nombre est le plus grand ?"},
  "which_number_lower": {"fr": "Quel nombre est le plus petit ?"},
  "trace_this_number": {"fr": "Trace ce nombre"},
  "trace_shape": {"fr": "Trace cette forme"},
  "find_groups_odd": {"fr": "Trouve les groupes de nombres impairs."},
  "find_groups_even": {"fr": "Trouve les groupes de nombres pairs."},
  "touch_x": {"fr": "Touche toutes XXXX !"},
  "the_stars": {"fr": "les etoiles"},
  "the_rectangles": {"fr": "les rectangles"},
  "count_x": {"fr": "Combien de XXXX vois-tu ?"},
  "which_biggest": {"fr": "Touche la plus grande forme."},
  "which_smallest": {"fr": "Touche la plus petite forme."}
})";

// A numbers game under a recording numbers overlay, made after its draws are scripted, with
// the numbers texts in the asset folder.
class NumbersGameHarness : public OverlayHarness {
protected:
    void SetUp() override {
        OverlayHarness::SetUp();
        writeFile(assets / "sulo.j", kNumbersGamesTable);
        speak("en");
    }
    void TearDown() override {
        engine::Random::clearScripts();
        OverlayHarness::TearDown();
    }

    template <class Game>
    Game* play(const std::vector<uint32_t>& draws) {
        return playScripted<Game>(draws, Sulo_Game::profile());
    }

    // The same for a game without a factory of its own, whose scene() builds its layer.
    template <class Game>
    Game* playBuilt(const std::vector<uint32_t>& draws) {
        engine::Random::clearScripts();
        engine::Random::scriptArc4(draws);
        return showUnderOverlay(engine::makeAutoreleased<Game>(), Sulo_Game::profile());
    }

    size_t countOf(const std::string& sound) {
        const std::vector<std::string> all = sounds();
        return static_cast<size_t>(std::count(all.begin(), all.end(), sound));
    }
};

}  // namespace testing_support
