/*
 * Prepares pictures, translated texts and English as the language, then starts a quiz whose first
 * question has a known type and, where a test wants it, a known deal. A test calls showType and
 * reads the result through pick or, for another question class, through its own cast of
 * question(). The sound helpers look at all that was recorded so far, so a test that counts from
 * zero has to clear the record first.
 */
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "QuizHarness.h"
#include "sets/catquiz/Pemb_NamedPickQuestion.h"

namespace testing_support {

// The named-pick questions' pictures and texts, and a quiz that asks one of them with scripted
// draws after the quiz's draw of the type.
class NamedPickHarness : public QuizHarness {
protected:
    static constexpr engine::Size kCardSize{100, 100};

    void SetUp() override {
        QuizHarness::SetUp();
        // The range runs from 0, the lowest digit card, to 26, the highest letter card.
        for (int n = 0; n <= 26; ++n) {
            for (const std::string& name : {"co" + std::to_string(n) + ".png", "co" + std::to_string(n) + "_1.png",
                                            "s" + std::to_string(n) + ".png", "sd" + std::to_string(n) + ".png",
                                            "l" + std::to_string(n) + ".png", std::to_string(n) + ".png"})
                addFrame(name, kCardSize);
        }
        writeFile(assets / "zorpemb.j", kPickTable);
        useQuizLanguage("en");
    }

    static constexpr const char* kPickTable = R"({
      "choose_x": {"fr": "Choisis XXXX", "ge": "Waehle XXXX"},
      "find_number_x": {"fr": "Trouve le XXXX", "ge": "Finde XXXX"},
      "which_one_x": {"fr": "Lequel est XXXX ?", "ge": "Welcher ist XXXX?"},
      "pink": {"fr": "rose", "ge": "rosa"},
      "triangle": {"fr": "triangle", "ge": "Dreieck"},
      "which_different": {"fr": "Lequel est different ?", "ge": "Welches ist anders?"},
      "which_biggest": {"fr": "Le plus grand", "ge": "Die groesste Form"},
      "which_smallest": {"fr": "Le plus petit", "ge": "Die kleinste Form"}
    })";

    // The question of the type as the first question of a quiz.
    Pemb_Question* showType(int type, int difficulty, const std::vector<uint32_t>& draws = {},
                            const std::vector<int>& rand = {}) {
        switchOnly({type});
        store().setInt("Pemb_options_difficulty", difficulty);
        // The quiz draws the type first and counts from 0, so type 7 is scripted as 6; the deal's
        // own draws follow in the order the question takes them.
        std::vector<uint32_t> arc4 = {static_cast<uint32_t>(type - 1)};
        arc4.insert(arc4.end(), draws.begin(), draws.end());
        startQuiz(arc4, rand);
        return question();
    }
    Pemb_NamedPickQuestion* pick() const { return dynamic_cast<Pemb_NamedPickQuestion*>(question()); }

    // The first card that is not the target.
    Pemb_Card* wrongCard() const {
        // Needs pick() to be non-null, so it serves only the named-pick types.
        for (int slot = 0; slot < pick()->getCardCount(); ++slot)
            if (slot != pick()->getTargetSlot()) return pick()->cardAt(slot);
        return nullptr;
    }

    // Compares just the start of each name, so "correct_" counts whichever praise was played.
    size_t playedCount(const std::string& prefix) {
        const std::vector<std::string> played = effects();
        return static_cast<size_t>(std::count_if(played.begin(), played.end(), [&](const std::string& name) {
            return name.compare(0, prefix.size(), prefix) == 0;
        }));
    }
    bool played(const std::string& name) {
        const std::vector<std::string> all = effects();
        return std::find(all.begin(), all.end(), name) != all.end();
    }
};

}  // namespace testing_support
