#pragma once
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "GameFrameHarness.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/TextureCache.h"
#include "sets/letters/MemoryGameCore.h"
#include "shell/MenuItemSpriteScale.h"

namespace testing_support {

// The texts of the card games and the flashcards chooser in the letters table.
constexpr const char* kCardGamesTable = R"({
  "find_matching_cards": {"fr": "Trouve les cartes pareilles"},
  "find_matching_letters": {"fr": "Trouve les lettres pareilles"},
  "chose_upper_both": {"fr": "Choisis les majuscules, les minuscules ou les deux"},
  "upper_case_games": {"fr": "Majuscules", "ge": "Grossbuchstaben fuer alle Spiele mit Karten"},
  "lower_case_games": {"fr": "Minuscules", "ge": "Kleinbuchstaben"}
})";

// The letters card games on the design window: card pictures of 300 by 420, so a card at its
// game scale is 99 by 138.6 units, and the letters table with the games' texts.
class CardGameHarness : public LettersGameHarness {
protected:
    static constexpr float kCardWidth = 300;
    static constexpr float kCardHeight = 420;

    void SetUp() override {
        LettersGameHarness::SetUp();
        writeFile(assets / "vesk.j", kCardGamesTable);
        useLanguage("en");
        cardPicture("Vesk_card-back.png");
        for (int k = 1; k <= 9; ++k) cardPicture("Vesk_card" + std::to_string(k) + ".png");
    }

    static void cardPicture(const std::string& name) {
        engine::TextureCache::shared().addVirtual(name, engine::Size(kCardWidth, kCardHeight));
    }

    // The memory deal's draws for these six numbers, laid on the slots in the order given:
    // slot j (0 to 11) receives numbers[j mod 6].
    static std::vector<uint32_t> memoryDraws(const std::vector<int>& numbers, const std::vector<int>& slots = {}) {
        std::vector<uint32_t> draws;
        for (size_t i = 0; i < numbers.size(); ++i) {
            if (i == 0) {
                if (numbers[0] == 27) {
                    draws.push_back(0);  // the one-in-three chance of the surprise card first
                    continue;
                }
                draws.push_back(1);
            }
            draws.push_back(static_cast<uint32_t>(numbers[i] - 1));
        }
        for (int j = 0; j < 12; ++j) draws.push_back(static_cast<uint32_t>(slots.empty() ? j : slots[j]));
        return draws;
    }

    bool played(const std::string& name) {
        const std::vector<std::string> all = effects();
        return std::find(all.begin(), all.end(), name) != all.end();
    }
    size_t playedCount(const std::string& prefix) {
        size_t n = 0;
        for (const std::string& e : effects())
            if (e.rfind(prefix, 0) == 0) ++n;
        return n;
    }

    // Where the particle effects directly under the node stand, with their z, in the order they
    // came. The effect files are missing here, so each leaves at its first frame: look before it.
    struct Burst {
        engine::Vec2 at;
        int z;
        bool operator==(const Burst& o) const { return at == o.at && z == o.z; }
    };
    static std::vector<Burst> bursts(engine::Node* parent) {
        std::vector<Burst> found;
        for (engine::Node* child : parent->getChildren())
            if (dynamic_cast<engine::ParticleSystem*>(child))
                found.push_back({child->getPosition(), child->getZOrder()});
        return found;
    }
    // The effects played, without the cat's voices.
    std::vector<std::string> gameSounds() {
        std::vector<std::string> out;
        for (const std::string& e : effects())
            if (e.rfind("correct_", 0) != 0 && e.rfind("wrong_", 0) != 0 && e.rfind("happy_", 0) != 0) out.push_back(e);
        return out;
    }
    // The cards (by their place in the deal) of which the test holds.
    static std::set<int> cardsWhere(const MemoryGameCore* game, bool (*test)(const MenuItemSpriteScale*)) {
        std::set<int> found;
        for (size_t k = 0; k < game->getCards().size(); ++k)
            if (test(game->getCards()[k].get())) found.insert(static_cast<int>(k));
        return found;
    }

    // A row of a table of taps and the turn they leave.
    struct TapCase {
        const char* what;
        std::vector<int> taps;
        std::vector<std::string> sounds;
        std::set<int> open, matched;
        int openCount;
        bool locked;
    };
    void expectTurn(const MemoryGameCore* game, const TapCase& c, const std::vector<std::string>& sounds) {
        EXPECT_EQ(gameSounds(), sounds);
        EXPECT_EQ(cardsWhere(game, &MemoryGameCore::isOpen), c.open);
        EXPECT_EQ(cardsWhere(game, &MemoryGameCore::isMatched), c.matched);
        EXPECT_EQ(game->getOpenCount(), c.openCount);
        EXPECT_EQ(game->isLocked(), c.locked);
    }

    // Press and release on the middle of a node, without the frame after.
    void tapOn(engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        tap(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    }
};

}  // namespace testing_support
