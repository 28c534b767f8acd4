/*
 * Plays a card game of four pairs by taps in a real play scene and checks the deal, the choosing
 * and judging of cards, the 0.2 s pause, the fade and the end. TestCardGame runs PairCardGame
 * under one of two rule sets, kStayUp or kTurnDown. A test calls begin(), which selects the rules,
 * scripts the random draws, shows the scene and returns the game; after that it taps cards by slot
 * and reads the cards, the audio record and the play layer. Many tests run under both rule sets,
 * since sounds, pictures and fade times differ between them.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/Menu.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "sets/home/Nilka_Games.h"
#include "shell/CardWithSprite.h"
#include "shell/FlipCard.h"
#include "shell/PairCardGame.h"
#include "PlayHarness.h"

namespace {

using engine::Random;
using engine::Vec2;

class TestCard : public CardWithSprite<TestCard, FlipCard> {};

PairCardLook faceUp(int value, bool) {
    const std::string picture = "f" + std::to_string(value) + ".png";
    return {picture, picture, picture, ""};
}

// The first two pictures are the card's normal and pressed image, the third is the face it turns
// to and the last its sound. Value 2 gives the back twice, then vesk2.png and l2.mp3. In faceUp
// all three pictures are the same, so such a card looks alike before and after it is chosen.
PairCardLook faceDown(int value, bool) {
    return {"card_back.png", "card_back.png", "vesk" + std::to_string(value) + ".png",
            "l" + std::to_string(value) + ".mp3"};
}

// The two ways a board goes on after a judged pair: the cards stay face up (and silent), or
// they turn face down (and say their letters).
const PairCardRules kStayUp{{"Pair them.", "pair_them", ""}, "qgame1.mp3", false, 1, 8, &faceUp, "pop.mp3",
                            false, 0, false};
// The 0.35f is the delay in seconds before a matched pair starts to fade; under kStayUp it is 0.
const PairCardRules kTurnDown{{"Find them.", "find_them", ""}, "qgame10.mp3", true, 1, 26, &faceDown, "cardFlip.mp3",
                              true, 0.35f, true};
// Four cards in a row at scale 0.8, the first at (364, 400), the next 140 to the right, and the
// second row 165 lower. Slot 5 is column 1 of row 1 and so lies at (504, 235).
const PairCardLayout kTwoRows{4, 0.8f, {364, 400}, 140, 165};

// create() takes no arguments, so the rules reach the constructor through this pointer. It has to
// be set before the scene is built; a later change doesn't affect a game already made.
const PairCardRules* nextRules = &kStayUp;

class TestCardGame : public PairCardGame {
public:
    static TestCardGame* create() { return engine::makeAutoreleased<TestCardGame>(); }
    TestCardGame() : PairCardGame(Nilka_Games::frame(), *nextRules) {}

    // Looks for the title before the base class asks the question. Once the game is fully shown
    // the title is there under both rule sets, and the order could no longer be told.
    void askQuestion() override {
        titleBeforeQuestion = getTitleLabel() != nullptr;
        PairCardGame::askQuestion();
    }
    bool titleBeforeQuestion = false;

protected:
    const PairCardLayout& layout() const override { return kTwoRows; }
    FlipCard* newCard(engine::Node* normal, engine::Node* selected) override {
        return cardOf<TestCard>(normal, selected);
    }
};

// Counts the frames drawn.
class CountingRenderer : public engine::NullRenderer {
public:
    int frames = 0;
    void beginFrame() override { ++frames; }
};

enum class Card { Chosen, Resting, Matched };

class PairCardCycle : public testing_support::PlayHarness {
protected:
    void SetUp() override {
        PlayHarness::SetUp();
        for (int n = 1; n <= 26; ++n) {
            addFrame("f" + std::to_string(n) + ".png", {100, 140});
            addFrame("vesk" + std::to_string(n) + ".png", {100, 140});
        }
        addFrame("card_back.png", {100, 140});
        nextRules = &kStayUp;
    }
    void TearDown() override {
        // A test's own renderer is a local variable and already destroyed when this runs, so the
        // director must let go of it before the base class tears down.
        engine::Director::shared().setRenderer(nullptr);
        PlayHarness::TearDown();
    }

    // A home play scene holding the test game, its pairs dealt side by side: 1 on slots 0 and 1,
    // 2 on 2 and 3, and so on.
    TestCardGame* begin(const PairCardRules& rules) {
        nextRules = &rules;
        // The count lives in the store and would carry over from one begin() to the next; the
        // last-pair test expects exactly 1 after each of its two games.
        store().setInt("nbRightQuestionsInRow", 0);
        // The deal uses up these draws, so they must be scripted before the scene is built and
        // shown, and again for each new game.
        Random::scriptArc4({0, 0, 1, 2, 3, 0, 1, 2, 3, 4, 5, 6, 7});
        audio().clearRecord();
        const PlayProfile& profile = testProfile(Nilka_GameLayer::profile(), games_);
        show(profile.playScene());
        // Sounds made by the showing are kept apart here and then cleared, so that effects() later
        // holds only what the taps caused.
        shownWith = effects();
        audio().clearRecord();
        std::vector<TestCardGame*> found = findAll<TestCardGame>();
        // Anything but exactly one test game in the running scene gives nullptr.
        return found.size() == 1 ? found.front() : nullptr;
    }

    // What was heard, each correction as "wrong".
    std::vector<std::string> heard() {
        std::vector<std::string> out;
        // Corrections come under various file names that begin with wrong_, so they are reduced to
        // one word that a table can expect.
        for (const std::string& e : effects()) out.push_back(e.rfind("wrong_", 0) == 0 ? "wrong" : e);
        return out;
    }

    // Both images are compared, because a card that changed only its normal image would show the
    // wrong picture while pressed.
    static bool showsFace(FlipCard* card) {
        return shows(static_cast<engine::Sprite*>(card->getNormalImage()), card->getFileName()) &&
               shows(static_cast<engine::Sprite*>(card->getSelectedImage()), card->getFileName());
    }
    static bool showsBack(FlipCard* card) {
        return shows(static_cast<engine::Sprite*>(card->getNormalImage()), "card_back.png") &&
               shows(static_cast<engine::Sprite*>(card->getSelectedImage()), "card_back.png");
    }

    void expectCard(TestCardGame* game, int slot, Card state, bool restsFaceDown) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        FlipCard* card = game->cardAt(slot);
        ASSERT_NE(card, nullptr);
        switch (state) {
            case Card::Chosen:
                EXPECT_TRUE(showsFace(card));
                EXPECT_FALSE(card->isEnabled());
                EXPECT_TRUE(game->isInPlay(slot));
                // A chosen card sways: one action runs, and the angle stays within 5 degrees
                // either way, with 0.01 allowed for rounding.
                EXPECT_EQ(card->numberOfRunningActions(), 1u);
                EXPECT_GE(card->getRotation(), -5.01f);
                EXPECT_LE(card->getRotation(), 5.01f);
                break;
            case Card::Resting:
                EXPECT_TRUE(restsFaceDown ? showsBack(card) : showsFace(card));
                EXPECT_TRUE(card->isEnabled());
                EXPECT_TRUE(game->isInPlay(slot));
                EXPECT_EQ(card->numberOfRunningActions(), 0u);
                // The sway must be undone as well as stopped, or a card would stay tilted at the
                // angle it had when the pause ended.
                EXPECT_FLOAT_EQ(card->getRotation(), 0);
                break;
            case Card::Matched:
                // Pictures and opacity aren't checked for a matched card, since its fade may still
                // be under way; the fade has a test of its own.
                EXPECT_FALSE(card->isEnabled());
                EXPECT_FALSE(game->isInPlay(slot));
                break;
        }
    }

    void tapCard(TestCardGame* game, int slot) { tapNode(game->cardAt(slot)); }

    // What the game played when it was shown.
    std::vector<std::string> shownWith;

private:
    // With the test game as the only entry, the play scene has no other game to choose.
    const GameTable games_{{1, &GameTable::make<TestCardGame>}};
};

constexpr int kWait = -1;  // in a list of taps: the 0.2 s after a judged pair

// atOnce, inputOpenAtOnce, firstChosen and pairs describe the moment after the last tap,
// afterPause the cards 0.2 s later. Slots missing from a map are not checked.
struct Cycle {
    const char* what;
    std::vector<int> taps;
    // Per rules: what the taps sound like, face up then face down.
    std::vector<std::string> heardUp, heardDown;
    std::map<int, Card> atOnce;
    std::map<int, Card> afterPause;
    bool inputOpenAtOnce;
    bool firstChosen;
    int pairs;
};

TEST_F(PairCardCycle, TapsGiveTheHostCallsAndCardsOfTheTable) {
    // Slots 0 and 1 match, 0 and 2 don't. In {0, 2, 4} the third tap falls into the pause after
    // the wrong pair: it makes no sound and card 4 stays at rest. In {0, 2, kWait, 4} the same tap
    // comes after the pause and chooses card 4 as a new first card.
    const std::vector<Cycle> cycles = {
        {"a first card", {0}, {"pop.mp3"}, {"l1.mp3", "cardFlip.mp3"},
         {{0, Card::Chosen}, {1, Card::Resting}}, {{0, Card::Chosen}, {1, Card::Resting}}, true, true, 0},
        {"the same card again", {0, 0}, {"pop.mp3"}, {"l1.mp3", "cardFlip.mp3"},
         {{0, Card::Chosen}}, {{0, Card::Chosen}}, true, true, 0},
        {"a right pair", {0, 1}, {"pop.mp3", "pop.mp3", "magic.mp3"},
         {"l1.mp3", "cardFlip.mp3", "l1.mp3", "cardFlip.mp3", "magic.mp3"},
         {{0, Card::Matched}, {1, Card::Matched}, {2, Card::Resting}},
         {{0, Card::Matched}, {1, Card::Matched}, {2, Card::Resting}}, false, false, 1},
        {"a wrong pair", {0, 2}, {"pop.mp3", "pop.mp3", "wrong"},
         {"l1.mp3", "cardFlip.mp3", "l2.mp3", "cardFlip.mp3", "wrong"},
         {{0, Card::Chosen}, {2, Card::Chosen}}, {{0, Card::Resting}, {2, Card::Resting}}, false, false, 0},
        {"a tap inside the 0.2 s", {0, 2, 4}, {"pop.mp3", "pop.mp3", "wrong"},
         {"l1.mp3", "cardFlip.mp3", "l2.mp3", "cardFlip.mp3", "wrong"},
         {{0, Card::Chosen}, {2, Card::Chosen}, {4, Card::Resting}}, {{4, Card::Resting}}, false, false, 0},
        {"a first card after a pause", {0, 2, kWait, 4}, {"pop.mp3", "pop.mp3", "wrong", "pop.mp3"},
         {"l1.mp3", "cardFlip.mp3", "l2.mp3", "cardFlip.mp3", "wrong", "l3.mp3", "cardFlip.mp3"},
         {{0, Card::Resting}, {4, Card::Chosen}}, {{4, Card::Chosen}}, true, true, 0},
    };
    for (const PairCardRules* rules : {&kStayUp, &kTurnDown}) {
        const bool down = rules->turnsFaceDown;
        for (const Cycle& c : cycles) {
            SCOPED_TRACE(std::string(c.what) + (down ? ", face down" : ", face up"));
            TestCardGame* game = begin(*rules);
            ASSERT_NE(game, nullptr);
            for (int slot : c.taps) {
                if (slot == kWait)
                    seconds(0.2);
                else
                    tapCard(game, slot);
            }
            EXPECT_EQ(heard(), down ? c.heardDown : c.heardUp);
            for (const auto& [slot, state] : c.atOnce) expectCard(game, slot, state, down);
            EXPECT_EQ(game->isInputOpen(), c.inputOpenAtOnce);
            EXPECT_EQ(game->isFirstChosen(), c.firstChosen);
            EXPECT_EQ(game->getMatchedPairs(), c.pairs);
            EXPECT_FALSE(playLayer()->getHost()->isFinished());

            seconds(0.2);
            for (const auto& [slot, state] : c.afterPause) expectCard(game, slot, state, down);
            // Input is open here in each row, whether it had been closed by a judged pair or had
            // never been closed.
            EXPECT_TRUE(game->isInputOpen());
        }
    }
}

TEST_F(PairCardCycle, TheLastPairEndsTheGameOnceWithoutPraiseOrAPause) {
    for (const PairCardRules* rules : {&kStayUp, &kTurnDown}) {
        SCOPED_TRACE(rules->turnsFaceDown ? "face down" : "face up");
        TestCardGame* game = begin(*rules);
        PlayLayer* layer = playLayer();
        // Slots 2 * pair and 2 * pair + 1 hold equal cards, so pair 2 is slots 4 and 5. Taps
        // during the pause are ignored, hence the wait after the first three pairs. After the
        // fourth there is none, because the game must be over at once.
        for (int pair = 0; pair < 4; ++pair) {
            tapCard(game, 2 * pair);
            tapCard(game, 2 * pair + 1);
            if (pair < 3) seconds(0.2);
        }
        EXPECT_TRUE(layer->getHost()->isFinished());
        EXPECT_FALSE(game->isPlaying());
        EXPECT_FALSE(game->isInputOpen());
        // A pause started here would open the input again on a finished game.
        EXPECT_FALSE(game->isScheduled(&PairCardGame::canPlayAgain));
        EXPECT_TRUE(layer->isScheduled(&PlayLayer::nextQuestion));
        // Three praises and the won game's sparkle: no praise for the last pair.
        const std::vector<std::string> sounds = effects();
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "magic.mp3"), 4);

        const size_t heardAtEnd = effects().size();
        tapCard(game, 0);
        EXPECT_EQ(effects().size(), heardAtEnd) << "a tap after the last pair was taken";
        // The slide is still absent 3.4 s after the end and there 0.1 s later. The stored count of
        // 1 then shows that the win was counted once.
        seconds(3.4);
        EXPECT_EQ(slide(), nullptr);
        seconds(0.1);
        EXPECT_NE(slide(), nullptr);
        EXPECT_EQ(store().getInt("nbRightQuestionsInRow"), 1);
        seconds(0.6);
    }
}

TEST_F(PairCardCycle, APairFadesAfterItsDelayAndSparklesOnBothCards) {
    struct Fade {
        const PairCardRules* rules;
        double opaqueUntil;  // seconds after the pair; 0: the fade starts at once
        double gone;
    };
    // Both fades take about 0.3 s. Under kTurnDown the 0.35 s delay comes first, so the card is
    // still opaque at 0.33 s and gone at 0.67 s; under kStayUp it is gone at 0.32 s.
    for (const Fade& f : {Fade{&kStayUp, 0, 0.32}, Fade{&kTurnDown, 0.33, 0.67}}) {
        SCOPED_TRACE(f.rules->turnsFaceDown ? "face down" : "face up");
        TestCardGame* game = begin(*f.rules);
        tapCard(game, 4);
        tapCard(game, 5);
        std::vector<Vec2> bursts;
        for (engine::Node* child : playLayer()->getHost()->getChildren())
            if (dynamic_cast<engine::ParticleSystem*>(child)) bursts.push_back(child->getPosition());
        // The bursts are compared in the order they were added: the card tapped second sparkles
        // first.
        EXPECT_EQ(bursts, (std::vector<Vec2>{game->cardAt(5)->getPosition(), game->cardAt(4)->getPosition()}));
        if (f.opaqueUntil > 0) {
            seconds(f.opaqueUntil);
            EXPECT_EQ(game->cardAt(4)->getOpacity(), 255);
        } else {
            EXPECT_LT(game->cardAt(4)->getOpacity(), 255);
        }
        // Time already spent waiting is subtracted, so the check falls f.gone seconds after the
        // pair.
        seconds(f.gone - f.opaqueUntil);
        EXPECT_EQ(game->cardAt(4)->getOpacity(), 0);
        EXPECT_EQ(game->cardAt(5)->getOpacity(), 0);
        EXPECT_EQ(game->cardAt(6)->getOpacity(), 255);
    }
}

TEST_F(PairCardCycle, ATapDrawsTheSceneAtOnce) {
    CountingRenderer renderer;
    engine::Director::shared().setRenderer(&renderer);
    TestCardGame* game = begin(kStayUp);
    FlipCard* card = game->cardAt(3);
    touchBegin(0, card->getParent()->convertToWorldSpace(card->getPosition()));
    frames(1);
    // The count is noted with the finger still down. No frame is requested between here and the
    // check, so the one extra frame can only come from the release of the card.
    const int drawn = renderer.frames;
    touchEnd(0);
    EXPECT_EQ(renderer.frames, drawn + 1);
}

TEST_F(PairCardCycle, TheDealLaysOutTwoCardsOfEachValueInMenusOfTheirOwn) {
    TestCardGame* game = begin(kTurnDown);
    ASSERT_EQ(game->getCardCount(), 8);
    EXPECT_EQ(game->getPairsNeeded(), 4);
    for (int slot = 0; slot < 8; ++slot) {
        SCOPED_TRACE(slot);
        FlipCard* card = game->cardAt(slot);
        EXPECT_EQ(card->getCardID(), slot);
        EXPECT_EQ(card->getCardNumber(), slot / 2 + 1);
        EXPECT_EQ(card->getFileName(), "vesk" + std::to_string(slot / 2 + 1) + ".png");
        EXPECT_EQ(card->getSoundFile(), "l" + std::to_string(slot / 2 + 1) + ".mp3");
        EXPECT_TRUE(card->getIsColors());
        EXPECT_TRUE(showsBack(card));
        EXPECT_FLOAT_EQ(card->getScale(), 0.8f);
        EXPECT_FLOAT_EQ(card->getScaleBase(), 0.8f);
        EXPECT_EQ(card->getPosition(), Vec2(364 + 140 * (slot % 4), 400 - 165 * (slot / 4)));
        auto* menu = dynamic_cast<engine::Menu*>(card->getParent());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->getChildrenCount(), 1u);
        // With its menu at the origin, a card's position inside the menu is also its position in
        // the game.
        EXPECT_EQ(menu->getPosition(), Vec2(0, 0));
        EXPECT_EQ(menu->getZOrder(), PairCardGame::kCardZ);
        EXPECT_EQ(menu->getParent(), game);
    }
    // The slots end at 7. Asking one past the end gives no card and "not in play".
    EXPECT_EQ(game->cardAt(8), nullptr);
    EXPECT_FALSE(game->isInPlay(8));
}

TEST_F(PairCardCycle, TheQuestionComesAfterTheFrameOrBeforeTheTitleAsTheGameSays) {
    for (const PairCardRules* rules : {&kStayUp, &kTurnDown}) {
        SCOPED_TRACE(rules->question);
        TestCardGame* game = begin(*rules);
        // The title is there at the question exactly when the rules don't ask before the title.
        EXPECT_EQ(game->titleBeforeQuestion, !rules->askBeforeTitle);
        EXPECT_EQ(shownWith, std::vector<std::string>{rules->question});
        EXPECT_NE(game->getSpeakerButton(), nullptr);
    }
}

TEST_F(PairCardCycle, LeavingDuringThePauseEndsIt) {
    // The reference keeps the game alive after its scene has gone, so its timer and input can
    // still be examined.
    engine::RefPtr<TestCardGame> game(begin(kTurnDown));
    tapCard(game.get(), 0);
    // Slot 2 doesn't match slot 0, so this tap starts the pause that the next one interrupts by
    // leaving for the title menu.
    tapCard(game.get(), 2);
    tapDesign({43, 597});
    frames(2);
    EXPECT_EQ(runningName(), "Nilka title menu");
    EXPECT_FALSE(game->isScheduled(&PairCardGame::canPlayAgain));
    // Longer than the 0.2 s pause: a timer that had survived the leaving would have opened the
    // input by now.
    seconds(0.3);
    EXPECT_FALSE(game->isInputOpen());
}

}  // namespace
