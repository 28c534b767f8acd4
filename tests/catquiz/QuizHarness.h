#pragma once
#include <string>
#include <vector>

#include "engine/Menu.h"
#include "engine/Random.h"
#include "engine/TextureCache.h"
#include "letters/GameFrameHarness.h"
#include "sets/catquiz/Pemb_Card.h"
#include "sets/catquiz/Pemb_EggQuestion.h"
#include "sets/catquiz/Pemb_GameScene.h"
#include "sets/catquiz/Pemb_MainMenu.h"
#include "sets/catquiz/Pemb_Question.h"
#include "sets/catquiz/Pemb_Stamps.h"
#include "sets/catquiz/Pemb_Utilities.h"

namespace testing_support {

// The cat quiz's texts, some of them too wide for their place.
constexpr const char* kQuizTable = R"({
  "games": {"fr": "jeux", "ar": "alab"},
  "touch_top_egg": {"fr": "Touche l'oeuf du haut",
                    "ge": "Beruehre bitte das allerhoechste Ei von allen diesen vielen bunten Eiern hier oben"},
  "touch_middle_egg": {"fr": "Touche l'oeuf du milieu", "ge": ""},
  "touch_bottom_egg": {"fr": "Touche l'oeuf du bas", "ge": "Unten"},
  "touch_left_egg": {"fr": "Touche l'oeuf de gauche", "ge": "Links"},
  "touch_right_egg": {"fr": "Touche l'oeuf de droite", "ge": "Rechts"},
  "give_yourself": {"fr": "Bravo, un tampon !",
                    "ge": "Herzlichen Glueckwunsch, gib dir selbst einen wunderschoenen bunten Stempel"},
  "on": {"fr": "oui", "ge": "eingeschaltet und bereit zum Spielen"},
  "off": {"fr": "non", "ge": "aus"},
  "level_1": {"fr": "Niveau 1", "ge": "Stufe 1"},
  "level_2": {"fr": "Niveau 2", "ge": "Stufe 2"},
  "level_3": {"fr": "Niveau 3", "ge": "Stufe 3"},
  "you_can_customize": {"fr": "Choisis les questions", "ge": "Fragen"}
})";

// The cat quiz under the fake bridge: its table, its prefix, every question type switched on,
// the cat's frames and the animations the title menu registers.
class QuizHarness : public LettersGameHarness {
protected:
    static constexpr engine::Size kCatSize{120, 100};
    static constexpr engine::Size kEggSize{100, 130};
    static constexpr engine::Size kBackgroundSize{1000, 700};
    static constexpr engine::Size kBoardSize{600, 450};
    static constexpr engine::Size kStampSize{100, 100};

    void SetUp() override {
        LettersGameHarness::SetUp();
        writeFile(assets / "zorpemb.j", kQuizTable);
        store().setString("active_game", "Pemb");
        useQuizLanguage("en");
        for (int t = 1; t <= 13; ++t) store().setBool(typeKey(t), true);
        store().setInt("Pemb_options_difficulty", 1);
        store().setBool("Pemb_options_sound", true);
        for (int n = 1; n <= 7; ++n) addFrame("Cat" + std::to_string(n) + ".png", kCatSize);
        addFrame("s16.png", kEggSize);
        addFrame("s16_1.png", kEggSize);
        addFrame("stampboard.png", kBoardSize);
        addFrame("stamp_1.png", kStampSize);
        addFrame("stamp_2.png", kStampSize);
        engine::TextureCache::shared().addVirtual("Pemb_bg.png", kBackgroundSize);
        Pemb_MainMenu::registerAnimations();
        // Sparkles that last until they are stopped, so tests can find them.
        const std::string endless = readFile(std::string(LG_FIXTURES) + "/engine/particles/gravity.plist");
        for (const char* effect : {"star.plist", "cat_stars.plist", "slide.plist"}) writeFile(assets / effect, endless);
        engine::Random::seedArc4(9);
        engine::Random::seedRand(1);
    }

    void useQuizLanguage(const char* code) {
        useLanguage(code);
        Pemb_Utilities::initUtilities();
    }
    static std::string typeKey(int t) { return "Pemb_options_" + std::to_string(t); }
    void switchOnly(const std::vector<int>& types) {
        for (int t = 1; t <= 13; ++t) store().setBool(typeKey(t), false);
        for (int t : types) store().setBool(typeKey(t), true);
    }

    // Starts a quiz scene; the draws given come first.
    Pemb_GameScene* startQuiz(const std::vector<uint32_t>& arc4 = {}, const std::vector<int>& rand = {}) {
        engine::Random::scriptArc4(arc4);
        engine::Random::scriptRand(rand);
        show(Pemb_GameScene::create());
        return quiz();
    }
    Pemb_GameScene* quiz() const { return dynamic_cast<Pemb_GameScene*>(running()); }
    Pemb_Question* question() const { return quiz() ? quiz()->getCurrentQuestion() : nullptr; }

    Pemb_EggQuestion* eggQuestion() const { return dynamic_cast<Pemb_EggQuestion*>(question()); }
    // The egg that answers the question (right) or the first that does not, or null.
    Pemb_Card* egg(bool right) const {
        Pemb_EggQuestion* eggs = eggQuestion();
        if (!eggs) return nullptr;
        for (const engine::RefPtr<Pemb_Card>& card : eggs->getCards())
            if ((card->getV() == eggs->getTarget()) == right) return card.get();
        return nullptr;
    }
    // Taps the right egg and waits for the next question (or the reward).
    void answerAndMoveOn() {
        Pemb_Card* right = egg(true);
        ASSERT_NE(right, nullptr);
        tapItem(right);
        seconds(Pemb_Question::kNextQuestionDelay);
        frames(1);
    }

    // Drags the reward's stamp to the middle of its board, where it prints.
    void printStamp() {
        Pemb_Stamps* reward = only<Pemb_Stamps>();
        ASSERT_NE(reward, nullptr);
        engine::Sprite* board = reward->getBoard();
        const engine::Size& size = board->getContentSize();
        const engine::Node* stamp = reward->getStamp();
        drag(stamp->getParent()->convertToWorldSpace(stamp->getPosition()),
             board->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)), 0.3);
    }

    // Design units of the quiz's inner layer in window points.
    engine::Vec2 innerToWindow(const engine::Vec2& p) const {
        const engine::Layer* inner = quiz()->getInnerLayer();
        return inner->getPosition() + p * inner->getScale();
    }
};

}  // namespace testing_support
