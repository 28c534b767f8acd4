/*
 * Checks the core of a tap game, which sorts tapped buttons into right and wrong answers, counts
 * the right ones and stops reacting once the needed number is found. TapGame forwards its button
 * taps to TapAnswers and turns the callbacks into strings, so a test can compare a whole game as a
 * list of steps. Taps go through the engine's touch input at the buttons' design positions, except
 * where a test calls the handler directly.
 */
#include <string>
#include <vector>

#include "engine/Menu.h"
#include "engine/Scene.h"
#include "shell/MenuItemSpriteScale.h"
#include "shell/TapAnswers.h"
#include "ShellHarness.h"

namespace {

using engine::MenuItem;
using engine::Vec2;

// A tap game as the sets build them: picture buttons whose handler passes the tap to the core,
// steps that write down what they were told.
class TapGame : public engine::Layer {
public:
    // Both callbacks write to steps, which is constructed after answers, so they must not run
    // while TapAnswers is being constructed.
    TapGame()
        : answers(
              this, [this](MenuItem* item) { steps.push_back("wrong " + nameOf(item)); },
              [this](MenuItem* item, const TapAnswers::Find& find) {
                  // Gives strings such as "right A 1/2", or "right B 2/2 last" for the find that
                  // completes the count.
                  steps.push_back("right " + nameOf(item) + " " + std::to_string(find.found) + "/" +
                                  std::to_string(find.needed) + (find.last ? " last" : ""));
              }) {}

    MenuItemSpriteScale* button(const std::string& name, const Vec2& at) {
        MenuItemSpriteScale* item = MenuItemSpriteScale::itemWithFiles("gift1.png", "gift1.png", this, &TapGame::answer);
        item->setName(name);
        item->setPosition(at);
        return item;
    }
    void answer(engine::Ref* item) { answers.answer(item); }

    static std::string nameOf(const MenuItem* item) { return item->getName(); }

    TapAnswers answers;
    std::vector<std::string> steps;
};

class ShellTapAnswers : public testing_support::ShellHarness {
protected:
    // Two right items and one wrong one, each alone in its menu.
    void showGame(int needed) {
        game = engine::makeAutoreleased<TapGame>();
        // The needed count varies by test while the number of right items stays at two, so a game
        // can end with a right item still untapped.
        game->answers.setNeeded(needed);
        game->answers.add(game->button("A", places[0]), true);
        game->answers.add(game->button("B", places[1]), true);
        game->answers.add(game->button("W", places[2]), false, 3);
        showInScene();
    }
    void showInScene() {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(game);
        show(scene);
    }
    // A and B map to the first two places; any other letter lands on the wrong item W.
    void tapItem(char name) { tapDesign(places[name == 'A' ? 0 : name == 'B' ? 1 : 2]); }

    const Vec2 places[3] = {{276, 345}, {476, 125}, {876, 345}};
    TapGame* game = nullptr;
};

TEST_F(ShellTapAnswers, EachItemStandsAloneInAMenuAtTheGamesOriginAndIsTappedWhereItIsPlaced) {
    showGame(1);
    const std::vector<MenuItem*> items = game->answers.items();
    ASSERT_EQ(items.size(), 3u);
    for (MenuItem* item : items) {
        auto* menu = dynamic_cast<engine::Menu*>(item->getParent());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->getChildrenCount(), 1u);
        EXPECT_EQ(menu->getParent(), game);
        EXPECT_EQ(menu->getPosition(), Vec2(0, 0));
    }
    // W was added with 3 as the last argument, and that number becomes the z order of its menu,
    // not of the item.
    EXPECT_EQ(items[2]->getParent()->getZOrder(), 3);
    EXPECT_TRUE(game->answers.isRight(items[0]));
    EXPECT_FALSE(game->answers.isRight(items[2]));

    tapItem('W');
    EXPECT_EQ(game->steps, (std::vector<std::string>{"wrong W"}));
}

TEST_F(ShellTapAnswers, SeveralItemsCanShareOneMenu) {
    game = engine::makeAutoreleased<TapGame>();
    MenuItemSpriteScale* left = game->button("L", {426, 320});
    MenuItemSpriteScale* right = game->button("R", {726, 320});
    engine::Menu* menu = game->answers.addTogether({{left, false}, {right, true}});
    showInScene();

    EXPECT_EQ(menu->getChildrenCount(), 2u);
    EXPECT_EQ(left->getParent(), menu);
    EXPECT_EQ(right->getParent(), menu);
    tapDesign({426, 320});
    tapDesign({726, 320});
    // Sharing a menu changes only the parent: each item keeps its own right or wrong answer, and
    // the single right one completes the default count of one.
    EXPECT_EQ(game->steps, (std::vector<std::string>{"wrong L", "right R 1/1 last"}));
}

// One game written as a string of taps, a letter per tap, with the steps it should leave behind.
// With one needed, "WAWB" stops at A, so the later W and B add no step. With two needed, "AAW"
// counts A once and drops its second tap silently, while W is still reported because the game is
// not yet won.
struct TapRow {
    const char* what;
    int needed;
    std::string taps;
    std::vector<std::string> steps;
    bool won;
};

class ShellTapAnswersTaps : public ShellTapAnswers, public ::testing::WithParamInterface<TapRow> {};

TEST_P(ShellTapAnswersTaps, StepsFollowTheTapsUntilTheNeededCount) {
    const TapRow& row = GetParam();
    showGame(row.needed);
    for (char c : row.taps) tapItem(c);
    EXPECT_EQ(game->steps, row.steps);
    EXPECT_EQ(game->answers.isWon(), row.won);
}

INSTANTIATE_TEST_SUITE_P(
    Taps, ShellTapAnswersTaps,
    ::testing::Values(
        TapRow{"WrongTapsRepeat", 1, "WW", {"wrong W", "wrong W"}, false},
        TapRow{"OneNeededEndsAtTheFirstRight", 1, "WAWB", {"wrong W", "right A 1/1 last"}, true},
        TapRow{"ARightItemCountsOnce", 2, "AAW", {"right A 1/2", "wrong W"}, false},
        TapRow{"TheLastFindEndsTheGame", 2, "ABWAB", {"right A 1/2", "right B 2/2 last"}, true}),
    [](const ::testing::TestParamInfo<TapRow>& info) { return std::string(info.param.what); });

TEST_F(ShellTapAnswers, TheOthersShrinkAwayWithoutGrowingBackUnderAFinger) {
    showGame(1);
    tapItem('A');
    game->answers.shrinkOthers(game->answers.items()[0], 0.5f);
    // Half of the 0.5 s shrink, so the finger goes down on B while B is still partly visible.
    seconds(0.25);
    // Held down through the rest of the shrink and past it.
    touchBegin(0, designToWindow(places[1]));
    // Longer than the 0.25 s left, so the release comes after B has reached zero. The frames that
    // follow give a press animation time to show itself if one had been started.
    seconds(0.5);
    touchEnd(0);
    frames(10);
    const std::vector<MenuItem*> items = game->answers.items();
    EXPECT_FLOAT_EQ(items[0]->getScale(), 1);
    EXPECT_TRUE(items[0]->isEnabled());
    for (MenuItem* other : {items[1], items[2]}) {
        EXPECT_FLOAT_EQ(other->getScale(), 0);
        EXPECT_FALSE(other->isEnabled());
    }
    // B is a right item too, yet touching it adds no step, since A already won the game and B is
    // disabled.
    EXPECT_EQ(game->steps, (std::vector<std::string>{"right A 1/1 last"}));
}

TEST_F(ShellTapAnswers, ATapFromSomethingElseIsLoggedAndIgnored) {
    showGame(1);
    // The item is in no menu, so this reference is what keeps it alive during the test.
    engine::RefPtr<MenuItem> stranger(MenuItem::create());
    game->answer(stranger.get());
    game->answer(nullptr);
    EXPECT_TRUE(game->steps.empty());
    // The unknown item and the null pointer take the same path: one log line each, no step and no
    // change to the count.
    EXPECT_EQ(logs().count("not an answer item"), 2u);
    EXPECT_EQ(game->answers.found(), 0);
}

}  // namespace
