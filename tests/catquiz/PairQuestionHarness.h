#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "QuizHarness.h"
#include "sets/catquiz/Pemb_PairQuestion.h"

namespace testing_support {

// The draws of a deal after the quiz's draw of the type.
struct ScriptedDeal {
    std::vector<uint32_t> pictures;  // raw draws
    std::vector<uint32_t> slots;     // two a picture, in order
};

// The pair questions' pictures and texts, and a quiz that asks one pair type with a scripted
// deal: the pictures in the order drawn, then for each picture its two slots.
class PairQuestionHarness : public QuizHarness {
protected:
    static constexpr engine::Size kCardSize{100, 100};

    void SetUp() override {
        QuizHarness::SetUp();
        for (int n = 1; n <= 12; ++n) {
            for (const char* stem : {"c", "cs", "so"}) addFrame(stem + std::to_string(n) + ".png", kCardSize);
        }
        for (const char* frame : {"sm.png", "sm_card.png", "sm_1.png", "sm_2.png", "sm_3.png", "sm_4.png"})
            addFrame(frame, kCardSize);
        // Again, now that the note frames exist.
        Pemb_MainMenu::registerAnimations();
        writeFile(assets / "zorpemb.j", kPairTable);
        useQuizLanguage("en");
    }

    static constexpr const char* kPairTable = R"({
      "find_marching_cards": {"fr": "Trouve les cartes pareilles", "ge": "Finde bitte alle die zusammenpassenden Karten auf diesem wunderschoenen bunten Tisch"},
      "match_picture_shadow": {"fr": "Chaque image et son ombre", "ge": "Bild und Schatten"},
      "pair_socks": {"fr": "Range les chaussettes", "ge": "Socken"},
      "pick_matching_sounds": {"fr": "Les sons pareils", "ge": "Gleiche Klaenge"}
    })";

    // The question of the type, as the first question of a quiz.
    Pemb_PairQuestion* showPairs(int type, int difficulty, const ScriptedDeal& deal = {}, const std::vector<int>& rand = {}) {
        switchOnly({type});
        store().setInt("Pemb_options_difficulty", difficulty);
        std::vector<uint32_t> arc4 = {static_cast<uint32_t>(type - 1)};
        arc4.insert(arc4.end(), deal.pictures.begin(), deal.pictures.end());
        arc4.insert(arc4.end(), deal.slots.begin(), deal.slots.end());
        startQuiz(arc4, rand);
        return pairs();
    }
    // The same, once the spoken question is over, with fresh scripts.
    Pemb_PairQuestion* showReady(int type, int difficulty, const ScriptedDeal& deal = {}) {
        engine::Random::clearScripts();
        Pemb_PairQuestion* question = showPairs(type, difficulty, deal);
        if (question) seconds(1);
        return question;
    }
    Pemb_PairQuestion* pairs() const { return dynamic_cast<Pemb_PairQuestion*>(question()); }

    // The slots that show the number, in slot order.
    std::vector<int> slotsOf(int number) const {
        std::vector<int> found;
        for (int slot = 0; slot < pairs()->getCardCount(); ++slot)
            if (pairs()->cardAt(slot)->getCardNumber() == number) found.push_back(slot);
        return found;
    }
    // Two slots of different numbers.
    std::vector<int> mismatch() const {
        const int first = pairs()->cardAt(0)->getCardNumber();
        for (int slot = 1; slot < pairs()->getCardCount(); ++slot)
            if (pairs()->cardAt(slot)->getCardNumber() != first) return {0, slot};
        ADD_FAILURE() << "every card shows one number";
        return {0, 0};
    }
    void tapSlot(int slot) { tapItem(pairs()->cardAt(slot)); }
    void tapPairOf(int number) {
        for (int slot : slotsOf(number)) tapSlot(slot);
    }

    // Taps both cards of the picture in slot 0, from a clean audio record; gives their slots.
    std::vector<int> tapFirstPair() {
        const std::vector<int> pair = slotsOf(pairs()->cardAt(0)->getCardNumber());
        EXPECT_EQ(pair.size(), 2u);
        audio().clearRecord();
        for (int slot : pair) tapSlot(slot);
        return pair;
    }

    size_t playedCount(const std::string& prefix) {
        const std::vector<std::string> played = effects();
        return static_cast<size_t>(std::count_if(played.begin(), played.end(), [&](const std::string& name) {
            return name.compare(0, prefix.size(), prefix) == 0;
        }));
    }
};

}  // namespace testing_support
