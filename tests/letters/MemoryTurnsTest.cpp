/*
 * Runs the same turn tests against both face-down memory games, from the deal through wrong pairs
 * and the surprise card to the last pair. The games differ in their scene and in what they say, so
 * expected sounds are written as neutral tokens and translated for the game under test. A test
 * scripts its deal, taps slots and then steps through frames, because many of the rules are about
 * timing: a tap takes one frame, 60 frames make a second, and a wrong pair speaks after 36 frames
 * and unlocks after 39.
 */
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "CardGameHarness.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/letters/GameFlashcardMemory.h"
#include "sets/letters/GameLetterMemory.h"
#include "sets/letters/MemoryGameCore.h"
#include "sets/letters/Vesk_Cat.h"
#include "shell/MenuItemSpriteScale.h"

namespace {

using engine::Random;
using engine::Vec2;

// What tells the two face-down memory games apart in their turns.
struct MemoryKind {
    const char* name;
    std::function<engine::Scene*()> scene;
    std::function<std::string(int)> cardSound;
    // Spoken after a pair that is not the last (empty: nothing).
    std::function<std::string(int)> pairSound;
};

// The letter game names the letter again after a pair; the flashcard game returns an empty string,
// which expand() leaves out.
const MemoryKind kKinds[] = {
    {"Flashcard", &GameFlashcardMemory::scene, [](int n) { return "flash" + std::to_string(n) + ".mp3"; },
     [](int) { return std::string(); }},
    {"Letter", &GameLetterMemory::scene, [](int n) { return std::to_string(n) + "e.mp3"; },
     [](int n) { return std::to_string(n) + "e.mp3"; }},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MemoryKind; without it a failing case would print the struct's raw bytes.
void PrintTo(const MemoryKind& kind, std::ostream* out) { *out << kind.name; }

const std::vector<int> kPlainNumbers = {1, 2, 3, 4, 5, 6};
// The surprise card on slots 0 and 6.
const std::vector<int> kSurpriseNumbers = {27, 1, 2, 3, 4, 5};

class MemoryTurns : public testing_support::CardGameHarness, public ::testing::WithParamInterface<MemoryKind> {
protected:
    // Slot k and slot k + 6 hold the same number.
    MemoryGameCore* showGame(const std::vector<int>& numbers = kPlainNumbers) {
        // The draws are set before the scene is shown, because the deal takes them then; leftovers
        // from an earlier scene would shift the numbers.
        Random::clearScripts();
        Random::scriptArc4(memoryDraws(numbers));
        show(GetParam().scene());
        game = only<MemoryGameCore>();
        frames(40);  // past the question
        audio().clearRecord();
        return game;
    }
    MenuItemSpriteScale* card(int slot) const { return game->getCards().at(slot).get(); }
    void tapSlot(int slot) { tapOn(card(slot)); }
    std::set<int> slotsWhere(bool (*test)(const MenuItemSpriteScale*)) const { return cardsWhere(game, test); }
    // "card N", "pair N", "flip", "magic" and "surprise" in the words of the game on show.
    std::vector<std::string> expand(const std::vector<std::string>& tokens) const {
        // For example, "card 3" becomes flash3.mp3 in one game and 3e.mp3 in the other. Both
        // numbered prefixes are five characters long, hence substr(5). An unknown token is dropped
        // without a message, so a misspelt one shows up just as a missing sound.
        std::vector<std::string> out;
        for (const std::string& t : tokens) {
            if (t.rfind("card ", 0) == 0) {
                out.push_back(GetParam().cardSound(std::stoi(t.substr(5))));
            } else if (t.rfind("pair ", 0) == 0) {
                const std::string said = GetParam().pairSound(std::stoi(t.substr(5)));
                if (!said.empty()) out.push_back(said);
            } else if (t == "flip") {
                out.push_back("cardflip.mp3");
            } else if (t == "magic") {
                out.push_back("magic.mp3");
            } else if (t == "surprise") {
                out.push_back("surprisecard.mp3");
            }
        }
        return out;
    }
    bool heardWrongVoice() { return playedCount("wrong_") > 0; }
    // Pictures on a card besides its own normal and selected ones.
    static size_t pictures(const MenuItemSpriteScale* c) { return c->getChildrenCount() - 2; }
    static bool still(const MenuItemSpriteScale* c) {
        return c->numberOfRunningActions() == 0 && c->getRotation() == 0;
    }

    MemoryGameCore* game = nullptr;
};

TEST_P(MemoryTurns, LaysTwelveCardsFaceDownOnTheGridOfEveryWindow) {
    struct WindowCase {
        float width, height;
        std::vector<float> xs, ys;
    };
    // Columns are 140 apart and rows 165. The 1366 window moves the columns right by its extra 214
    // and the rows down by 17; the 2048 by 1536 window keeps the columns and lifts the rows by
    // 112.
    const std::vector<WindowCase> cases = {
        {1152, 640, {582, 722, 862, 1002}, {424, 259, 94}},
        {1366, 640, {796, 936, 1076, 1216}, {407, 242, 77}},
        {2048, 1536, {582, 722, 862, 1002}, {536, 371, 206}},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        setWindow(c.width, c.height);
        showGame();
        ASSERT_EQ(game->getCards().size(), 12u);
        for (int k = 0; k < 12; ++k) {
            SCOPED_TRACE("slot " + std::to_string(k));
            MenuItemSpriteScale* c0 = card(k);
            // Slots run along the rows from the top: slot 5 is column 1 of row 1, counted from 0,
            // at (722, 259) in the first window.
            EXPECT_EQ(c0->getPosition(), Vec2(c.xs[k % 4], c.ys[k / 4]));
            EXPECT_EQ(c0->getTag(), kPlainNumbers[k % 6]);
            EXPECT_FLOAT_EQ(c0->getScale(), 0.33f);
            EXPECT_EQ(textureOf(c0->getNormalImage()), "Vesk_card-back.png");
            EXPECT_EQ(textureOf(c0->getSelectedImage()), "Vesk_card-back.png");
            ASSERT_NE(dynamic_cast<engine::Menu*>(c0->getParent()), nullptr);
            EXPECT_EQ(c0->getParent()->getChildrenCount(), 1u);
            EXPECT_EQ(c0->getParent()->getPosition(), Vec2(0, 0));
            EXPECT_FALSE(MemoryGameCore::isOpen(c0));
            EXPECT_FALSE(MemoryGameCore::isMatched(c0));
        }
    }
}

TEST_P(MemoryTurns, EachTapMovesTheTurnOn) {
    // After the sounds come the open cards, the matched cards, the number of cards open in the
    // current turn and the lock. Both outcomes of a second card bring that number back to 0, but a
    // wrong pair also locks.
    const std::vector<TapCase> cases = {
        {"the first card of a turn", {0}, {"card 1", "flip"}, {0}, {}, 1, false},
        {"an open card only repeats its sound", {0, 0}, {"card 1", "flip", "card 1"}, {0}, {}, 1, false},
        {"a pair", {0, 6}, {"card 1", "flip", "card 1", "flip", "magic", "pair 1"}, {0, 6}, {0, 6}, 0, false},
        {"a wrong pair locks the cards", {0, 1}, {"card 1", "flip", "card 2", "flip"}, {0, 1}, {}, 0, true},
        {"a tap while locked plays nothing", {0, 1, 2}, {"card 1", "flip", "card 2", "flip"}, {0, 1}, {}, 0, true},
        // The matched cards keep their open flags until a surprise pair clears them.
        {"a pair, then the next turn",
         {6, 0, 1},
         {"card 1", "flip", "card 1", "flip", "magic", "pair 1", "card 2", "flip"},
         {0, 1, 6},
         {0, 6},
         1,
         false},
        {"a matched card still shrinking takes no tap",
         {0, 6, 0},
         {"card 1", "flip", "card 1", "flip", "magic", "pair 1"},
         {0, 6},
         {0, 6},
         0,
         false},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.what);
        showGame();
        for (int slot : c.taps) tapSlot(slot);
        expectTurn(game, c, expand(c.sounds));
    }
}

TEST_P(MemoryTurns, TheFirstCardWobblesAndAWrongPairStandsBothUpright) {
    showGame();
    tapSlot(0);
    // The wobble swings between -5 and 5 degrees, 0.15 seconds each way, and starts at -5 within
    // the tap.
    EXPECT_FLOAT_EQ(card(0)->getRotation(), -5);
    EXPECT_EQ(game->getFirstNumber(), 1);
    seconds(0.15);
    EXPECT_NEAR(card(0)->getRotation(), 5, 0.01);
    seconds(0.15);
    EXPECT_NEAR(card(0)->getRotation(), -5, 0.01);

    tapSlot(1);
    EXPECT_TRUE(still(card(0)));
    EXPECT_TRUE(still(card(1)));
    EXPECT_EQ(game->getFirstNumber(), 0);
    EXPECT_EQ(game->getSecondNumber(), 0);
}

TEST_P(MemoryTurns, AWrongPairReactsAfterSixTenthsAndUnlocksAfterSixtyFiveHundredths) {
    struct Moment {
        int frames;  // since the wrong pair
        bool wrongVoice, locked;
    };
    // 0.6 seconds is 36 frames and 0.65 seconds is 39, so each limit is checked on the frame
    // before it and on the frame itself.
    const std::vector<Moment> moments = {{35, false, true}, {36, true, true}, {38, true, true}, {39, true, false}};
    showGame();
    tapSlot(0);
    tapSlot(1);
    int at = 0;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.frames);
        // Runs the difference to the previous moment, so the list has to be in ascending order.
        frames(m.frames - at);
        at = m.frames;
        EXPECT_EQ(heardWrongVoice(), m.wrongVoice);
        EXPECT_EQ(game->isLocked(), m.locked);
        // The pictures of the wrong pair stay on show while the cards are locked.
        EXPECT_EQ(static_cast<bool>(card(0)->pictureSlot1), m.locked);
        EXPECT_EQ(MemoryGameCore::isOpen(card(1)), m.locked);
    }
    EXPECT_EQ(pictures(card(0)), 0u) << "only the card's own pictures are left";
    EXPECT_EQ(playedCount("wrong_"), 1u);

    audio().clearRecord();
    tapSlot(2);
    EXPECT_EQ(gameSounds(), expand({"card 3", "flip"}));
}

TEST_P(MemoryTurns, ATapInTheLastFramesOfTheLockIsIgnored) {
    showGame();
    tapSlot(0);
    tapSlot(1);
    frames(37);
    audio().clearRecord();
    tapSlot(2);  // lifted in frame 38, still locked
    EXPECT_TRUE(gameSounds().empty());
    EXPECT_FALSE(MemoryGameCore::isOpen(card(2)));
}

// One tap completes the whole turn: the twin on slot 6 is matched without being tapped, the open
// count is back at 0 and nothing is locked.
TEST_P(MemoryTurns, TheSurpriseCardTappedFirstClearsItselfAndItsTwin) {
    showGame(kSurpriseNumbers);
    EXPECT_TRUE(logs().contains("Zorpemb surprise card"));
    tapSlot(0);
    EXPECT_EQ(gameSounds(), expand({"card 27", "flip", "magic", "surprise", "pair 27"}));
    EXPECT_EQ(slotsWhere(&MemoryGameCore::isMatched), (std::set<int>{0, 6}));
    EXPECT_EQ(game->getOpenCount(), 0);
    EXPECT_FALSE(game->isLocked());
    // Stars where the pair lay, the spin's two bursts, and the star in the middle.
    EXPECT_EQ(bursts(game), (std::vector<Burst>{{card(0)->getPosition(), 255},
                                                {card(6)->getPosition(), 255},
                                                {Vec2(288, 320), 1000},
                                                {Vec2(864, 320), 1000},
                                                {Vec2(576, 320), 1000}}));
}

// The surprise card ends the turn without a wrong pair: card 1 loses its picture and its wobble in
// the same tap, and no lock follows.
TEST_P(MemoryTurns, TheSurpriseCardTappedSecondTurnsTheFirstCardBackAtOnce) {
    showGame(kSurpriseNumbers);
    tapSlot(1);
    ASSERT_TRUE(card(1)->pictureSlot1);
    tapSlot(0);
    EXPECT_EQ(slotsWhere(&MemoryGameCore::isMatched), (std::set<int>{0, 6}));
    EXPECT_EQ(slotsWhere(&MemoryGameCore::isOpen), (std::set<int>{0, 6}));
    EXPECT_FALSE(card(1)->pictureSlot1);
    EXPECT_EQ(pictures(card(1)), 0u);
    EXPECT_TRUE(still(card(1)));
    EXPECT_FALSE(game->isLocked());
    // Longer than the 0.6 seconds after which the wrong voice would sound, so silence shows that
    // none was pending.
    seconds(1);
    EXPECT_FALSE(heardWrongVoice());
    EXPECT_TRUE(played("surprisecard.mp3"));

    audio().clearRecord();
    tapSlot(1);
    EXPECT_EQ(gameSounds(), expand({"card 1", "flip"}));
}

// Whatever ends the next turn must leave a shrinking pair alone. In the second case card 2 is open
// when the surprise card on slot 0 is tapped, so slots 0 and 6 join the matched 1 and 7.
TEST_P(MemoryTurns, AWrongPairDuringAPairsShrinkLeavesThePairMatchedAndOutOfReach) {
    struct Case {
        const char* what;
        std::vector<int> numbers;
        std::vector<int> pair, then;
        std::set<int> matched;
    };
    const std::vector<Case> cases = {
        {"a wrong pair", kPlainNumbers, {0, 6}, {1, 2}, {0, 6}},
        {"the surprise card chosen second", kSurpriseNumbers, {1, 7}, {2, 0}, {0, 1, 6, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showGame(c.numbers);
        tapSlot(c.pair[0]);
        tapSlot(c.pair[1]);
        for (int slot : c.then) tapSlot(slot);
        // Makes sure the second turn really ended inside the shrink.
        for (int slot : c.pair) EXPECT_GT(card(slot)->numberOfRunningActions(), 0u) << "still shrinking";
        seconds(MemoryGameCore::kShrinkSeconds);
        for (int slot : c.pair) {
            SCOPED_TRACE(slot);
            EXPECT_FLOAT_EQ(card(slot)->getScale(), 0);
            EXPECT_TRUE(MemoryGameCore::isMatched(card(slot)));
            EXPECT_FALSE(card(slot)->isEnabled());
        }
        EXPECT_TRUE(still(card(c.then[0])));
        seconds(1);
        EXPECT_EQ(slotsWhere(&MemoryGameCore::isMatched), c.matched);
    }
}

TEST_P(MemoryTurns, TheLastPairSendsTheCatOffAndWinsOnce) {
    showGame();
    for (int k = 0; k < 5; ++k) {
        tapSlot(k);
        tapSlot(k + 6);
        seconds(0.6);
    }
    audio().clearRecord();
    store().setInt("nbGoodInRow", 1);
    tapSlot(5);
    tapSlot(11);
    Vesk_Cat* cat = game->getCat();
    EXPECT_TRUE(cat->isAllDone());
    // There is no pair token here: after the last pair even the letter game does not repeat the
    // name.
    EXPECT_EQ(gameSounds(), expand({"card 6", "flip", "card 6", "flip", "magic"}));
    seconds(1);
    EXPECT_EQ(playedCount("correct_"), 0u) << "the send-off is silent until the flight";

    // Taps where the cards were do nothing more.
    for (int k = 0; k < 12; ++k) tapOn(card(k));
    // The second waited above, plus one frame for each of the 12 taps. The win is due after 6.5 *
    // 60 = 390 frames, so 390 - 72 - 1 = 317 more stop one frame short of it.
    const int sinceLastPair = 60 + 12;
    frames(6.5 * 60 - sinceLastPair - 1);
    EXPECT_EQ(store().getInt("nbGoodInRow"), 1);
    frames(1);
    EXPECT_EQ(store().getInt("nbGoodInRow"), 2);
    frames(1);
    EXPECT_EQ(runningName().rfind("game ", 0), 0u) << runningName();
    // Leaves time for a second win to be counted, had the extra taps started one.
    seconds(8);
    EXPECT_EQ(store().getInt("nbGoodInRow"), 2);
}

// The surprise card clears its twin as well, so its single tap is the last move of the game and
// must start the send-off just as a full pair does.
TEST_P(MemoryTurns, TheSurprisePairAsTheLastPairStillWins) {
    showGame(kSurpriseNumbers);
    for (int k = 1; k < 6; ++k) {
        tapSlot(k);
        tapSlot(k + 6);
        seconds(0.6);
    }
    audio().clearRecord();
    tapSlot(0);
    EXPECT_TRUE(game->getCat()->isAllDone());
    EXPECT_EQ(gameSounds(), expand({"card 27", "flip", "magic", "surprise"})) << "no praise after the last pair";
    seconds(1);
    EXPECT_EQ(playedCount("correct_"), 0u);
    seconds(5.5);
    frames(1);  // the switch to the next game
    EXPECT_EQ(runningName().rfind("game ", 0), 0u) << runningName();
}

TEST_P(MemoryTurns, APairIsShownLargeInTheMiddleThenShrinksAway) {
    struct Case {
        const char* what;
        std::vector<int> numbers;
        std::vector<int> taps;
        const char* face;
        float restSeconds;
        float spin;
    };
    // A pair takes 0.25 + 1.9 + 0.25 = 2.4 seconds from the tap until the large card is gone. The
    // surprise pair takes 0.25 + 3 + 0.5 = 3.75 and ends at rotation 720, two full turns.
    const std::vector<Case> cases = {
        {"a pair", kPlainNumbers, {2, 8}, "Vesk_card3.png", 1.9f, 0},
        {"the surprise pair", kSurpriseNumbers, {0}, "Vesk_card9.png", 3.0f, 720},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showGame(c.numbers);
        for (int slot : c.taps) tapSlot(slot);
        const MenuItemSpriteScale* tapped = card(c.taps.back());
        engine::Sprite* big = nullptr;
        for (engine::Node* child : game->getChildren())
            if (child->getZOrder() == MemoryGameCore::kBigCardZ && textureOf(child) == c.face)
                big = static_cast<engine::Sprite*>(child);
        ASSERT_NE(big, nullptr);
        EXPECT_EQ(big->getPosition(), tapped->getPosition());
        EXPECT_FLOAT_EQ(big->getScale(), 0);

        seconds(0.25);
        EXPECT_EQ(big->getPosition(), Vec2(576, 320));
        EXPECT_FLOAT_EQ(big->getScale(), 1);
        // Stops 0.05 seconds before the end of the rest, to show that the shrink has not begun
        // early.
        seconds(c.restSeconds - 0.05);
        EXPECT_FLOAT_EQ(big->getScale(), 1);
        seconds(0.05 + (c.spin > 0 ? 0.5 : 0.25));
        EXPECT_FLOAT_EQ(big->getScale(), 0);
        EXPECT_FLOAT_EQ(big->getRotation(), c.spin);
    }
}

// The kind's name becomes the suffix of each test name. GoogleTest requires these suffixes to be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, MemoryTurns, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<MemoryKind>& info) { return info.param.name; });

}  // namespace
