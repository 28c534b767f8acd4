/*
 * Checks the game in which a robot in an elevator has to be sent to a floor by tapping one of ten
 * number buttons. Three scripted draws fix the ten numbers, the robot and the floor asked. A wrong
 * tap is only corrected, while the right one locks the buttons, shrinks the others away, sends the
 * elevator off and leads on to the next game. The tests follow that ending step by step and also
 * tap into it.
 */
#include <string>
#include <vector>

#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "sets/numbers/games/Sulo_Game_Elevator.h"
#include "shell/Below.h"
#include "NumbersGameHarness.h"

namespace {

using engine::MenuItem;
using engine::Random;
using engine::Vec2;
using Game = Sulo_Game_Elevator;

constexpr engine::Size kElevatorSize{300, 400};

// Registers pictures of known size, above all the elevator's, because the robot's place inside it
// is computed from its width.
class Elevator : public testing_support::NumbersGameHarness {
protected:
    void SetUp() override {
        NumbersGameHarness::SetUp();
        engine::TextureCache& textures = engine::TextureCache::shared();
        for (int n = 1; n <= 30; ++n) textures.addVirtual("ci" + std::to_string(n) + ".png", engine::Size(140, 140));
        for (int k = 1; k <= 4; ++k) textures.addVirtual("robot" + std::to_string(k) + ".png", engine::Size(90, 200));
        textures.addVirtual("elevator.png", kElevatorSize);
    }
    // draws: the coin, the robot, the floor.
    Game* playAt(int level, const std::vector<uint32_t>& draws) {
        store().setInt("Sulo_Difficulty", level);
        return play<Game>(draws);
    }
    static std::vector<MenuItem*> buttons(const Game* game) { return game->getButtons().items(); }
    // Finds a button by the number it shows, which is its tag. Null if the panel lacks that
    // number.
    static MenuItem* buttonOf(const Game* game, int n) {
        for (MenuItem* b : buttons(game))
            if (b->getTag() == n) return b;
        return nullptr;
    }
    static std::string pictureOf(engine::Node* node) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        return sprite && sprite->getTexture() ? sprite->getTexture()->getName() : std::string();
    }
};

// One deal: the level and three draws, then the floor asked, the lowest number on the panel and
// the robot's picture.
struct PanelRow {
    int level;
    uint32_t coin, robot, floor;
    int target, first, robotPicture;
};

TEST_F(Elevator, ThePanelShowsTheTenFloorsAroundTheTargetInTwoColumnsRisingRowByRow) {
    // At level 0 the panel starts at 1 whatever the coin, at level 1 an even coin gives 11 and an
    // odd one 21. The floor draw counts modulo 9 and the robot draw modulo 4. In the last row coin
    // 3 gives 21, and 14 modulo 9 is 5, so floor 26 is asked.
    const PanelRow rows[] = {
        {0, 1, 0, 0, 1, 1, 1},    {0, 0, 3, 8, 9, 1, 4},    {0, 1, 6, 4, 5, 1, 3},
        {1, 0, 1, 0, 11, 11, 2},  {1, 0, 0, 8, 19, 11, 1},  {1, 1, 0, 0, 21, 21, 1},
        {1, 1, 7, 8, 29, 21, 4},  {1, 3, 0, 14, 26, 21, 1},
    };
    for (const PanelRow& r : rows) {
        SCOPED_TRACE(r.target);
        Game* game = playAt(r.level, {r.coin, r.robot, r.floor});
        EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
        EXPECT_EQ(game->getTarget(), r.target);

        engine::Sprite* elevator = game->getElevator();
        EXPECT_EQ(elevator->getPosition(), Vec2(486, 270));
        EXPECT_EQ(pictureOf(elevator), "elevator.png");
        engine::Sprite* robot = game->getRobot();
        EXPECT_EQ(robot->getParent(), elevator);
        EXPECT_EQ(pictureOf(robot), "robot" + std::to_string(r.robotPicture) + ".png");
        // Anchored at its feet, the robot stands at (150, 12) in the elevator's own coordinates
        // and travels along as its child.
        EXPECT_EQ(robot->getAnchorPoint(), Vec2(0.5f, 0));
        EXPECT_EQ(robot->getPosition(), Vec2(kElevatorSize.width / 2, 12));

        const std::vector<MenuItem*> panel = buttons(game);
        ASSERT_EQ(panel.size(), 10u);
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(i);
            MenuItem* button = panel[i];
            EXPECT_EQ(button->getTag(), r.first + i);
            EXPECT_EQ(pictureOf(dynamic_cast<engine::MenuItemSprite*>(button)->getNormalImage()),
                      "ci" + std::to_string(r.first + i) + ".png");
            EXPECT_FLOAT_EQ(button->getScale(), 0.5f);
            // Two columns at x 671 and 761, five rows 90 apart. Button 0 sits at the bottom left
            // at (671, 88), button 9 at the top right at (761, 448).
            EXPECT_EQ(button->getPosition(), Vec2(761 - 90 * (1 - i % 2), 448 - 90 * (4 - i / 2)));
            EXPECT_EQ(game->getButtons().isRight(button), r.first + i == r.target);
            ASSERT_NE(button->getParent(), nullptr);
            EXPECT_EQ(button->getParent()->getChildrenCount(), 1u);
            EXPECT_EQ(button->getParent()->getParent(), game);
        }
        // The top right button is a ten, never the floor asked.
        EXPECT_EQ(panel[9]->getTag() % 10, 0);
    }
}

TEST_F(Elevator, AWrongTapSaysItsNumberAndIsCorrectedAndChangesNothing) {
    Game* game = playAt(0, {0, 0, 4});
    seconds(1);
    // The asked floor is 5. Tapping 6 a second time shows that a wrong button can be tapped again
    // after its correction.
    for (int n : {6, 10, 6}) {
        SCOPED_TRACE(n);
        audio().clearRecord();
        tapNode(buttonOf(game, n));
        EXPECT_EQ(sounds(), (std::vector<std::string>{std::to_string(n) + ".mp3", "click.mp3"}));
        seconds(0.5);
        EXPECT_EQ(sounds().back(), "correction");
    }
    // Gives any shrinking or departure started by mistake time to show before the scales and the
    // position are compared.
    seconds(1);
    for (MenuItem* button : buttons(game)) EXPECT_FLOAT_EQ(button->getScale(), 0.5f);
    EXPECT_EQ(game->getElevator()->getPosition(), Vec2(486, 270));
    EXPECT_FALSE(game->getButtons().isAnswered());
    EXPECT_TRUE(stars().empty());
    EXPECT_FALSE(pending(&GameOverlay::finalAnswer));
}

// One ending: the floor draw, the floor it asks and how far the elevator moves, negative for down.
struct LeaveRow {
    uint32_t floor;
    int target;
    float rise;
};

TEST_F(Elevator, TheRightFloorWinsTheOthersVanishAndTheElevatorLeavesDownFromTheLowerFiveAndUpFromTheUpper) {
    // On the panel from 1 to 10, floors 5 and 6 sit on either side of the change of direction, 1
    // and 9 at the ends of what can be asked.
    const LeaveRow rows[] = {{4, 5, -640}, {5, 6, 640}, {0, 1, -640}, {8, 9, 640}};
    for (const LeaveRow& r : rows) {
        SCOPED_TRACE(r.target);
        // The rows share one fixture, so the previous row's call would otherwise still be in the
        // list.
        chainCalls.clear();
        Game* game = playAt(0, {0, 0, r.floor});
        seconds(1);
        MenuItem* right = buttonOf(game, r.target);
        audio().clearRecord();
        tapNode(right);
        EXPECT_EQ(sounds(), (std::vector<std::string>{"magic.mp3", "click.mp3", std::to_string(r.target) + ".mp3",
                                                      "magic.mp3"}));
        ASSERT_EQ(stars().size(), 1u);
        EXPECT_EQ(stars()[0]->getPosition(), right->getPosition());
        EXPECT_TRUE(pending(&GameOverlay::finalAnswer));
        seconds(Game::kShrinkSeconds);
        for (MenuItem* button : buttons(game))
            EXPECT_FLOAT_EQ(button->getScale(), button == right ? right->getScale() : 0) << button->getTag();
        // The tapped button must stay clearly visible while the other nine have gone down to zero.
        EXPECT_GT(right->getScale(), 0.4f);
        seconds(Game::kLeaveSeconds);
        // From y 270 the elevator ends at -370 or at 910, a full 640 away in either direction.
        EXPECT_EQ(game->getElevator()->getPosition(), Vec2(486, 270 + r.rise));
        EXPECT_EQ(countOf("praise"), 1u);
        seconds(2);
        EXPECT_EQ(chainCalls, std::vector<std::string>{"next 1"});
    }
}

TEST_F(Elevator, TapsDuringTheEndingDoNothing) {
    // Coin 1 starts the panel at 21 and floor draw 3 makes 24 the right button.
    Game* game = playAt(1, {1, 0, 3});
    seconds(1);
    MenuItem* right = buttonOf(game, 24);
    tapNode(right);
    // The right one again, and another before it has shrunk away; the right one once the
    // celebration has begun.
    audio().clearRecord();
    tapNode(right);
    tapNode(buttonOf(game, 25));
    EXPECT_TRUE(effects().empty());
    seconds(1);
    audio().clearRecord();
    tapNode(right);
    EXPECT_TRUE(effects().empty());
    // A tap that counted again would have added a second star.
    EXPECT_EQ(stars().size(), 1u);
    seconds(4);
    EXPECT_EQ(chainCalls, std::vector<std::string>{"next 1"});
}

TEST_F(Elevator, TheGameClaimsEveryTouchButOnlyTheButtonsCount) {
    playAt(0, {0, 0, 4});
    auto* below = engine::makeAutoreleased<testing_support::Below>();
    // This node counts the touches that get past the game.
    running()->addChild(below);
    audio().clearRecord();
    // The point lies left of the elevator and far from the buttons, so nothing there can be
    // tapped, yet the touch must still stop at the game.
    tapDesign(Vec2(150, 300));
    frames(1);
    EXPECT_EQ(below->touches, 0);
    EXPECT_TRUE(effects().empty());
}

}  // namespace
