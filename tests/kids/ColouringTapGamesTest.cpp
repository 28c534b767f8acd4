/*
 * Puts the tap games through scripted random draws and checks the pictures, the right item, the
 * title, the spoken question and the painting. Tables carry the draws and what should come of
 * them, and a loop shows each game anew through the base class, so the same checks serve different
 * games. The order and number of draws matter, since a game takes them one after another and a
 * missing or extra one shifts those behind it. The language is set before the show, as title and
 * question are made then.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "sets/colouring/Dravo_Game1.h"
#include "sets/colouring/Dravo_Game10.h"
#include "sets/colouring/Dravo_Game2.h"
#include "sets/colouring/Dravo_Game4.h"
#include "sets/colouring/Dravo_Game5.h"
#include "sets/colouring/Dravo_Game6.h"
#include "sets/colouring/Dravo_Game7.h"
#include "sets/colouring/Dravo_Game8.h"
#include "sets/colouring/Dravo_Game9.h"
#include "shell/DrawAgain.h"
#include "shell/MenuItemSpriteScale.h"
#include "kids/ColouringGamesHarness.h"

namespace {

using engine::Color3B;
using engine::Vec2;

class ColouringTapGames : public testing_support::ColouringGamesHarness {
protected:
    // Any of the games by number.
    ColouringTapGame* showNumber(int n, const std::vector<uint32_t>& draws) {
        return showGame<ColouringTapGame>(n, draws);
    }
};

struct ChoiceRow {
    const char* what;
    int game;
    std::vector<uint32_t> draws;
    std::vector<std::string> frames;
    std::vector<Vec2> places;
    std::vector<float> scales;
    size_t right;
    // The items' spoken names; empty for silent items.
    std::vector<std::string> names;
    const char* title;
    const char* question;
};

const std::vector<Vec2> kLetterPlaces = {{306, 442}, {496, 312}, {684, 442}, {868, 312}};
const std::vector<Vec2> kDigitPlaces = {{326, 442}, {500, 312}, {674, 442}, {848, 312}};
const std::vector<Vec2> kShapePlaces = {{326, 442}, {486, 298}, {646, 442}, {806, 298}};
const std::vector<Vec2> kAnimalPlaces = {{346, 452}, {464, 282}, {666, 452}, {784, 282}};
const std::vector<Vec2> kRobotPlaces = {{358, 370}, {576, 370}, {794, 370}};
const std::vector<Vec2> kSizePlaces = {{344, 412}, {576, 322}, {808, 404}};

std::vector<ChoiceRow> choiceRows() {
    // Games 1, 2 and 7 draw a starting value and the right place; the other items count on from
    // the start and wrap round. {23, 3} starts at letter 24 and goes on 25, 26, 1, with item 3,
    // the A, right. Digits wrap from 9 to 0 and shapes from 11 to 1.
    std::vector<ChoiceRow> rows = {
        {"game 1 from X, A asked", 1, {23, 3}, {"vesk24.png", "vesk25.png", "vesk26.png", "vesk1.png"}, kLetterPlaces,
         {1, 1, 1, 1}, 3, {"l24.mp3", "l25.mp3", "l26.mp3", "l1.mp3"}, "Paint the letter A.", "qgame1.mp3"},
        {"game 2 from 8, 9 asked", 2, {8, 1}, {"8.png", "9.png", "0.png", "1.png"}, kDigitPlaces, {1, 1, 1, 1}, 1,
         {"8.mp3", "9.mp3", "0.mp3", "1.mp3"}, "Paint the number 9.", "qgame2.mp3"},
        {"game 7 from the diamond, asked", 7, {9, 0}, {"sh10.png", "sh11.png", "sh1.png", "sh2.png"}, kShapePlaces,
         {1, 1, 1, 1}, 0, {"s10.mp3", "s11.mp3", "s1.mp3", "s2.mp3"}, "Paint the diamond.", "qgame7.mp3"},
        // The odd animal is drawn again while it is the same as the others.
        {"game 4, the odd animal drawn twice", 4, {0, 0, 2, 1}, {"an1.png", "an3.png", "an1.png", "an1.png"},
         kAnimalPlaces, {0.95f, 0.95f, 0.95f, 0.95f}, 1, {}, "Paint the different one.", "qgame4.mp3"},
        // Design 2; heights 3, then 3 again and 1, then 3 again and 2: "c", "a", "b".
        {"game 5, the tallest", 5, {1, 2, 2, 0, 2, 1}, {"r2c.png", "r2a.png", "r2b.png"}, kRobotPlaces,
         {0.95f, 0.95f, 0.95f}, 0, {}, "Paint the tallest robot.", "qgame5.mp3"},
        {"game 6, the shortest", 6, {1, 2, 2, 0, 2, 1}, {"r2c.png", "r2a.png", "r2b.png"}, kRobotPlaces,
         {0.95f, 0.95f, 0.95f}, 1, {}, "Paint the shortest robot.", "qgame6.mp3"},
    };
    // Indexed by the right place. The other two items take the remaining sizes with the larger one
    // first: with the biggest in the middle the row is 0.85, 1, 0.7.
    const std::vector<std::vector<float>> biggest = {{1.0f, 0.85f, 0.7f}, {0.85f, 1.0f, 0.7f}, {0.85f, 0.7f, 1.0f}};
    const std::vector<std::vector<float>> smallest = {{0.7f, 1.0f, 0.85f}, {1.0f, 0.7f, 0.85f}, {1.0f, 0.85f, 0.7f}};
    const std::vector<std::string> animal(3, "an2.png");
    for (uint32_t right = 0; right < 3; ++right) {
        // The sound numbers do not follow the game numbers: game 8 asks with qgame9.mp3 and game 9
        // with qgame8.mp3.
        rows.push_back({"game 8", 8, {1, right}, animal, kSizePlaces, biggest[right], right, {},
                        "Can you paint the biggest one?", "qgame9.mp3"});
        rows.push_back({"game 9", 9, {5, right}, animal, kSizePlaces, smallest[right], right, {},
                        "Can you paint the smallest one?", "qgame8.mp3"});
    }
    return rows;
}

TEST_F(ColouringTapGames, TheScriptedDrawsGiveTheItemsTheRightOneTheTitleAndTheQuestion) {
    for (const ChoiceRow& row : choiceRows()) {
        SCOPED_TRACE(std::string(row.what) + ", right item " + std::to_string(row.right));
        ColouringTapGame* game = showNumber(row.game, row.draws);
        ASSERT_NE(game, nullptr);
        const std::vector<AnswerItem*> items = itemsOf(game);
        ASSERT_EQ(items.size(), row.frames.size());
        for (size_t i = 0; i < items.size(); ++i) {
            SCOPED_TRACE("item " + std::to_string(i));
            EXPECT_TRUE(pictured(items[i], row.frames[i]));
            EXPECT_EQ(items[i]->getPosition(), row.places[i]);
            EXPECT_FLOAT_EQ(items[i]->getScale(), row.scales[i]);
            EXPECT_FLOAT_EQ(items[i]->getFillSprite()->getScale(), row.scales[i]);
            EXPECT_EQ(items[i]->right, i == row.right);
            EXPECT_EQ(items[i]->soundName, row.names.empty() ? "" : row.names[i]);
        }
        EXPECT_EQ(game->getRules().needed, 1);
        EXPECT_EQ(game->getRules().naming,
                  row.names.empty() ? ColouringTapGame::Naming::Silent : ColouringTapGame::Naming::Named);
        EXPECT_EQ(game->getTitleLabel()->getString(), row.title);
        // Read before any wait: in the named games the asked name follows after a delay and is not
        // in the list yet.
        EXPECT_EQ(effects(), (std::vector<std::string>{"page.mp3", row.question}));
    }
}

TEST_F(ColouringTapGames, ADrawAgainThatNeverFitsTakesTheSmallestFreshValueAndIsLoggedOnceAValue) {
    // Builds a script of `before`, then for each stuck value a full run of kMostDraws equal draws,
    // then `after`. A run has to be exactly that long: with more, the game would take the
    // leftovers for its next value, and with fewer it would use up draws meant for that value.
    auto script = [&](std::vector<uint32_t> before, int stuckRuns, std::vector<uint32_t> after,
                      uint32_t stuckOn = 0) {
        for (int i = 0; i < stuckRuns; ++i) before.insert(before.end(), DrawAgain::kMostDraws, stuckOn);
        before.insert(before.end(), after.begin(), after.end());
        return before;
    };
    struct Case {
        int game;
        std::vector<uint32_t> draws;
        std::vector<std::string> frames;
        size_t gaveUp;  // the values whose draw gave up
    };
    // The three parts of game 12. All four shapes are stuck on a draw that never fits, while the
    // crayons and the places each take 0 once and are then stuck on it three times. That makes 4 +
    // 3 + 3 = 10 values given up.
    const std::vector<uint32_t> noShapes = script({}, 4, {});
    const std::vector<uint32_t> stuckCrayons = script({0}, 3, {});
    const std::vector<uint32_t> stuckPlaces = script({0}, 3, {});
    std::vector<uint32_t> pattern = noShapes;
    pattern.insert(pattern.end(), stuckCrayons.begin(), stuckCrayons.end());
    pattern.insert(pattern.end(), stuckPlaces.begin(), stuckPlaces.end());
    // The value taken instead is the smallest still free. In game 4 the odd animal falls to 2, as
    // 1 is in use; game 14 gets 3, 5 and 6 in turn; game 17, stuck on 6, falls to 1.
    const Case cases[] = {
        // The animal, the odd one stuck on the same, then its place.
        {4, script({0}, 1, {1}), {"an1.png", "an2.png", "an1.png", "an1.png"}, 1},
        // The design and the first height, then the other two heights stuck on the first.
        {5, script({0, 0}, 2, {}), {"r1a.png", "r1b.png", "r1c.png"}, 2},
        // The first number, the other two stuck on it, then the right place and the kind.
        {10, script({0}, 2, {0, 1}), {"2.png", "3.png", "4.png"}, 2},
        // The first number, the other two stuck on it, then the right place.
        {11, script({0}, 2, {0}), {"3.png", "4.png", "5.png"}, 2},
        // Every try the oval, never one of the five shapes.
        {14, script({}, 3, {}), {"sh3.png", "sh5.png", "sh6.png"}, 3},
        // The shapes, the crayons and the places each stuck.
        {12, pattern, {"sh3.png", "sh5.png", "sh6.png", "sh7.png"}, 10},
        // The odd picture stuck on the balloon, then its place.
        {17, script({}, 1, {0}, 5), {"obj1.png", "obj6.png", "obj6.png", "obj6.png"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        // Cleared for each case, so the count below is of this game alone: one line for each value
        // given up, not for each draw.
        logs().clear();
        ColouringTapGame* game = showNumber(c.game, c.draws);
        ASSERT_NE(game, nullptr);
        const std::vector<AnswerItem*> items = itemsOf(game);
        ASSERT_EQ(items.size(), c.frames.size());
        for (size_t i = 0; i < items.size(); ++i) EXPECT_TRUE(pictured(items[i], c.frames[i])) << i;
        EXPECT_EQ(logs().count("no fitting draw"), c.gaveUp);
    }
}

TEST_F(ColouringTapGames, TheTitleWordOutsideEnglishIsTheAskedLetterDigitOrShapeName) {
    struct Case {
        int game;
        std::vector<uint32_t> draws;
        const char* language;
        const char* title;
    };
    // The word comes from the right item: {23, 3} asks for letter 1, {8, 1} for digit 9 and {9, 0}
    // for shape 10. Games 4 and 9 ask in a sentence without such a word.
    const Case cases[] = {
        // Only the first "XXXX" takes the word.
        {1, {23, 3}, "fr", "Peins la lettre A, puis encore XXXX."},
        {2, {8, 1}, "fr", "Peins le chiffre 9."},
        {7, {9, 0}, "fr", "Peins le losange."},
        {7, {9, 0}, "tc", "tc tc diamond"},
        {4, {0, 1, 2}, "fr", "Peins celui qui est different."},
        {9, {0, 0}, "fr", "Peux-tu peindre le plus petit ?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.game) + " " + c.language);
        speak(c.language);
        ColouringTapGame* game = showNumber(c.game, c.draws);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->getTitleLabel()->getString(), c.title);
    }
}

// Every letter twice as wide as the text's size, so every title passes 830, while it lives.
class WideFont : public engine::FontBackend {
public:
    engine::Size measure(const engine::LabelStyle& style) override {
        // At size 30 a text of 14 letters measures 2 * 30 * 14 = 840, already past 830.
        return engine::Size(2 * style.size * static_cast<float>(style.text.size()), 1.2f * style.size);
    }
};
// The destructor takes the wide font away also when an ASSERT leaves the test early; otherwise it
// would go on measuring the labels of later tests.
struct WideTitles {
    WideTitles() { engine::Label::setBackend(std::make_unique<WideFont>()); }
    ~WideTitles() { engine::Label::setBackend(nullptr); }
};

TEST_F(ColouringTapGames, AWideTitleIsFittedTo830OutsideEnglishAndInSomeGamesAlsoInEnglish) {
    const WideTitles wide;
    struct Game {
        int number;
        std::vector<uint32_t> draws;
        bool fittedInEnglish;
    };
    const Game games[] = {{1, {0, 0}, false},   {2, {0, 0}, false},          {4, {0, 1, 0}, false},
                          {5, {0, 0, 1, 2}, false}, {6, {0, 0, 1, 2}, false}, {7, {0, 0}, false},
                          {8, {0, 0}, true},    {9, {0, 0}, true},           {10, {0, 1, 2, 0, 1}, true},
                          {11, {0, 1, 2, 0}, true},
                          {12, {2, 4, 5, 6, 0, 1, 2, 3, 0, 1, 2, 3}, true},
                          {13, {0, 3}, false},
                          {14, {2, 4, 5}, false},
                          {15, {1}, true},
                          {16, {2}, true},
                          {17, {0, 0}, false}};
    for (const char* language : {"en", "fr"}) {
        speak(language);
        for (const Game& g : games) {
            SCOPED_TRACE(std::string(language) + " game " + std::to_string(g.number));
            ColouringTapGame* game = showNumber(g.number, g.draws);
            ASSERT_NE(game, nullptr);
            engine::Label* title = game->getTitleLabel();
            const float width = title->getContentSize().width;
            ASSERT_GT(width, 830);
            if (std::string(language) == "fr" || g.fittedInEnglish) {
                // Fitted means as large as will fit: for a width of 1660 the scale may be at most
                // 0.5 and must be over 0.49. The second check keeps a needlessly small title from
                // passing.
                EXPECT_LE(width * title->getScale(), 830);
                EXPECT_GT(width * (title->getScale() + 0.01f), 830);
            } else {
                EXPECT_FLOAT_EQ(title->getScale(), 1);
            }
        }
    }
}

struct AskRow {
    int game;
    std::vector<uint32_t> draws;
    const char* language;
    const char* question;
    float delay;
    const char* name;
};

TEST_F(ColouringTapGames, TheNamedGamesAskTheQuestionThenTheAskedNameAfterTheLanguagesDelay) {
    // A language with no delay of its own, here "xx", waits as long as English: 1.6, 1.6 and 0.9
    // s. The name's prefix goes by another rule: game 1 says plain l1.mp3 in tc, jp and xx but
    // fr_l1.mp3 in French, while games 2 and 7 use the prefix in tc and xx too.
    const AskRow rows[] = {
        {1, {23, 3}, "en", "qgame1.mp3", 1.6f, "l1.mp3"},
        {1, {23, 3}, "tc", "tc_qgame1.mp3", 2.45f, "l1.mp3"},
        {1, {23, 3}, "jp", "jp_qgame1.mp3", 0.01f, "l1.mp3"},
        {1, {23, 3}, "fr", "fr_qgame1.mp3", 1.78f, "fr_l1.mp3"},
        {1, {23, 3}, "xx", "xx_qgame1.mp3", 1.6f, "l1.mp3"},
        {2, {8, 1}, "en", "qgame2.mp3", 1.6f, "9.mp3"},
        {2, {8, 1}, "tc", "tc_qgame2.mp3", 1.33f, "tc_9.mp3"},
        {2, {8, 1}, "xx", "xx_qgame2.mp3", 1.6f, "xx_9.mp3"},
        {7, {9, 0}, "en", "qgame7.mp3", 0.9f, "s10.mp3"},
        {7, {9, 0}, "tc", "tc_qgame7.mp3", 0.56f, "tc_s10.mp3"},
        {7, {9, 0}, "xx", "xx_qgame7.mp3", 0.9f, "xx_s10.mp3"},
    };
    for (const AskRow& row : rows) {
        SCOPED_TRACE(std::to_string(row.game) + " " + row.language);
        speak(row.language);
        logs().clear();
        ColouringTapGame* game = showNumber(row.game, row.draws);
        ASSERT_NE(game, nullptr);
        // In frames, at least one: 1.6 s is 96 frames, and 0.01 s comes to 0.6, rounded to 1.
        const int wait = std::max(1, static_cast<int>(std::lround(row.delay * 60)));
        // When shown, then again from the speaker.
        for (int asking = 0; asking < 2; ++asking) {
            if (asking == 1) {
                audio().clearRecord();
                tapNode(game->getSpeakerButton());
            }
            const std::vector<std::string> first = effects();
            // Searched for rather than taken as the last sound, because with a wait of one frame
            // the name may already have followed it.
            EXPECT_NE(std::find(first.begin(), first.end(), row.question), first.end());
            // The name has to come after wait - 3 and by wait + 1 frames from here, a margin for
            // frames used up in showing or tapping. A wait of 3 or less leaves no time for the
            // early look.
            if (wait > 3) {
                frames(wait - 3);
                EXPECT_EQ(effects().back(), row.question) << "the name came early";
            }
            frames(4);
            EXPECT_EQ(effects().back(), row.name);
            seconds(0.5);
        }
        const bool listed = std::string(row.language) != "xx";
        // Two askings, yet one line in the log: a missing delay is reported once for the game
        // shown.
        EXPECT_EQ(logs().count("no delay for the language \"xx\""), listed ? 0u : 1u);
    }
}

struct CrayonRow {
    int game;
    std::vector<uint32_t> draws;
    size_t wrong, right;
    // The tapped wrong item's name, empty for silent items.
    const char* wrongName;
};

TEST_F(ColouringTapGames, WrongTapsNameOrCorrectAndTheRightOneIsPaintedInTheCrayonOfTheTap) {
    // wrong and right are item indices. {0, 1, 2, 1, 1} in game 10 gives the numbers 2, 3 and 4
    // with item 1 right, so tapping item 0 says 2.mp3.
    const CrayonRow rows[] = {
        {1, {23, 3}, 0, 3, "l24.mp3"},   {2, {8, 1}, 2, 1, "0.mp3"},       {7, {9, 0}, 3, 0, "s2.mp3"},
        {4, {0, 1, 2}, 0, 2, ""},        {5, {0, 0, 1, 2}, 0, 2, ""},     {6, {0, 0, 1, 2}, 2, 0, ""},
        {8, {0, 1}, 2, 1, ""},           {9, {0, 2}, 0, 2, ""},           {10, {0, 1, 2, 1, 1}, 0, 1, "2.mp3"},
    };
    // In the order of the crayons, so one index picks both the crayon to tap and the colour
    // expected.
    const Color3B colours[] = {{0, 124, 255}, {98, 214, 0}, {255, 192, 0}, {230, 0, 0}};
    int crayon = 0;
    for (const CrayonRow& row : rows) {
        SCOPED_TRACE("game " + std::to_string(row.game));
        ColouringTapGame* game = showNumber(row.game, row.draws);
        ASSERT_NE(game, nullptr);
        const std::vector<AnswerItem*> items = itemsOf(game);
        ASSERT_TRUE(items[row.right]->right);
        ASSERT_FALSE(items[row.wrong]->right);

        seconds(0.45);  // past the children's first blink and the question
        audio().clearRecord();
        tapNode(items[row.wrong]);
        const std::vector<std::string> heard = effects();
        ASSERT_EQ(heard.size(), 1u);
        // A named item says its name first; a silent one has no name to say and is corrected at
        // once.
        if (*row.wrongName)
            EXPECT_EQ(heard[0], row.wrongName);
        else
            EXPECT_EQ(heard[0].rfind("wrong_", 0), 0u) << heard[0];
        EXPECT_TRUE(items[row.wrong]->isEnabled());
        EXPECT_FALSE(items[row.wrong]->getFillSprite()->isVisible());

        // Carried on from game to game, starting at 1 and going round, so the nine rows use each
        // of the four crayons at least twice.
        crayon = (crayon + 1) % 4;
        tapCrayon(crayon);
        tapNode(items[row.right]);
        // Choosing another crayon after the right tap must not recolour the fill, which keeps the
        // colour in hand when it was tapped.
        tapCrayon((crayon + 1) % 4);
        engine::Sprite* fill = items[row.right]->getFillSprite();
        EXPECT_TRUE(fill->isVisible());
        EXPECT_EQ(fill->getColor(), colours[crayon]);
        EXPECT_FALSE(items[row.right]->isEnabled());
        EXPECT_TRUE(game->getAnswers().isWon());
    }
}

}  // namespace
