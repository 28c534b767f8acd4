/*
 * Sets up the cooking play scene for tests: a text table and named pictures of fixed sizes are put
 * in place first, then the language is chosen and the set's utilities are initialised. A test then
 * calls showGame, which leaves one game switched on and feeds the scene a fixed list of random
 * draws, so the layout that comes up is known in advance. Tests that want another language call
 * speak before they show a game.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "kids/KidsGameHarness.h"
#include "sets/cooking/Orvi_GameLayer.h"
#include "sets/cooking/Orvi_Utilities.h"

namespace testing_support {

// The cooking texts the games' titles take outside English.
constexpr const char* kCookingGamesTable = R"({
  "make_ice_cream": {"fr": "Peux-tu faire cette glace ?"},
  "set_table": {"fr": "Peux-tu mettre la table ?"},
  "find_matching_fruit": {"fr": "Fais un visage avec ces fruits."},
  "find_matching_cards": {"fr": "Trouve les fruits pareils."},
  "can_you_pair": {"fr": "Peux-tu associer les glaces aux fruits ?"},
  "touch_all_the": {"fr": "Touche tous les fruits et legumes bons pour la sante."}
})";

// The cooking play scene with its real games over stand-in pictures of known sizes, English,
// the set's texts.
class CookingGamesHarness : public KidsGameHarness {
protected:
    static constexpr engine::Size kBackground{802, 500};
    static constexpr engine::Size kScoop{120, 60};
    static constexpr engine::Size kTableware{50, 120};
    static constexpr engine::Size kFruit{90, 90};
    static constexpr engine::Size kCard{110, 110};
    static constexpr engine::Size kFood{100, 100};

    // The base set-up runs first because the lines after it write into the assets folder and the
    // frame list. English is chosen last, once texts and pictures exist.
    void SetUp() override {
        KidsGameHarness::SetUp();
        writeFile(assets / "zororvi.j", kCookingGamesTable);
        addFrame("act1-bg.png", kBackground);
        addFrame("cone.png", engine::Size(100, 160));
        for (int scoop = 1; scoop <= 3; ++scoop)
            for (const char* flavour : {"a", "b", "c"})
                addFrame("layer" + std::to_string(scoop) + flavour + ".png", kScoop);
        addFrame("tc.png", engine::Size(900, 300));
        addFrame("shadow.png", engine::Size(500, 120));
        // There is no u2.png among these frames, so the list is spelled out and not a range.
        for (int n : {1, 3, 4, 5}) addFrame("u" + std::to_string(n) + ".png", kTableware);
        addFrame("plate.png", engine::Size(400, 400));
        for (int face = 1; face <= 2; ++face) {
            addFrame("face" + std::to_string(face) + ".png", engine::Size(300, 300));
            for (const char* part : {"a", "b", "c", "d"}) addFrame("face" + std::to_string(face) + "-" + part + ".png", kFruit);
        }
        addFrame("card_back.png", kCard);
        // Both decks get eight numbers, enough for the highest card number that the pair tests
        // expect.
        for (int n = 1; n <= 8; ++n) {
            addFrame("match" + std::to_string(n) + ".png", kCard);
            addFrame("pop" + std::to_string(n) + ".png", kCard);
        }
        for (int n = 1; n <= 3; ++n) {
            addFrame("hf" + std::to_string(n) + ".png", kFood);
            addFrame("nhf" + std::to_string(n) + ".png", kFood);
        }
        speak("en");
    }

    void speak(const char* code) {
        useLanguage(code);
        Orvi_Utilities::initUtilities();
    }

    // Game n alone switched on, its set-up draws scripted after the pick's.
    template <class Game>
    Game* showGame(int n, const std::vector<uint32_t>& draws = {}) {
        switchOnly(Orvi_GameLayer::profile(), {n});
        // Clears the count a previous game in the same test may have left in the store.
        store().setInt("nbRightQuestionsInRow", 0);
        // The leading 0 is used up by the pick of the game. A call with draws 4, 2 therefore
        // scripts 0, 4, 2, and the game's own set-up starts reading at the 4.
        std::vector<uint32_t> script{0};
        script.insert(script.end(), draws.begin(), draws.end());
        return showScripted<Game>(&Orvi_GameLayer::scene, script, n);
    }
};

}  // namespace testing_support
