/*
 * Tests the home set's drag games 3, 4, 5, 6 and 8, from the deal to the winning drop. Each test
 * scripts the draws, so it knows in advance where each piece starts and which target point it has,
 * then drops pieces and reads sounds, positions and the host's state. Pieces that must differ from
 * one another are drawn again on a repeat, which is why many scripts hold a number twice. The last
 * test feeds one endless value to these deals and to games 7 and 9, to show that such redrawing
 * comes to an end.
 */
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "kids/HomeGameHarness.h"
#include "sets/home/Nilka_Game3.h"
#include "sets/home/Nilka_Game4.h"
#include "sets/home/Nilka_Game5.h"
#include "sets/home/Nilka_Game6.h"
#include "sets/home/Nilka_Game7.h"
#include "sets/home/Nilka_Game8.h"
#include "sets/home/Nilka_Game9.h"
#include "shell/DragSprite.h"
#include "shell/PlayLayer.h"
#include "shell/SetServices.h"

namespace {

using engine::Vec2;

class HomeDragGames : public testing_support::HomeGameHarness {
protected:
    // i counts from 0 here, and at throws if the deal made too few pieces.
    static DragSprite* piece(const DragGame* game, size_t i) {
        return dynamic_cast<DragSprite*>(game->drag().pieces().at(i).get());
    }

    // The plain pictures of the game showing the frame.
    template <class Parent>
    std::vector<engine::Sprite*> pictures(const Parent* parent, const std::string& frame) const {
        // Looks at direct children only and passes over drag pieces, so a hanger, basket or board
        // is not mixed up with something the child can move.
        std::vector<engine::Sprite*> found;
        for (engine::Node* child : parent->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && !dynamic_cast<DragPiece*>(child) && shows(sprite, frame)) found.push_back(sprite);
        }
        return found;
    }

    static std::string frameNumber(const char* kind, int n) { return kind + std::to_string(n) + ".png"; }
};

void expectAt(const engine::Node* node, const Vec2& at) {
    EXPECT_NEAR(node->getPositionX(), at.x, 0.01f);
    EXPECT_NEAR(node->getPositionY(), at.y, 0.01f);
}

// The shirts stand in drawing order on a fixed row, and only the hangers change places. In the
// normal case the first shirt has colour 3 and its hanger slot 4, so it starts at x = 176 while
// its hanger is at 176 + 4 × 160 = 816. In the easy case slot draw 5 wraps to slot 2, which is
// taken, so it is drawn again.
TEST_F(HomeDragGames, Game3HangsThePermutedShirtsUnderHangersAtTheirDrawnPlaces) {
    struct Case {
        bool easy;
        std::vector<uint32_t> draws;
        std::vector<int> colours;
        std::vector<int> hangers;
        float firstX;
    };
    const Case cases[] = {
        // Colours 3, 3 again, 6, 1, 1 again, 2, 5, 4; hanger slots 4, 4 again, 0, 5, 1, 2, 3.
        {false, {2, 2, 5, 0, 0, 1, 4, 3, 4, 4, 0, 5, 1, 2, 3}, {3, 6, 1, 2, 5, 4}, {4, 0, 5, 1, 2, 3}, 176},
        // Every colour is drawn in either age; three of them are played, on three slots.
        {true, {0, 1, 2, 3, 4, 5, 2, 5, 0, 1}, {1, 2, 3}, {2, 0, 1}, 426},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.easy ? "easy" : "normal");
        setEasy(c.easy);
        auto* game = showGame<Nilka_Game3>(3, c.draws);
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game->drag().pieces().size(), c.colours.size());
        // Each shirt has a hanger, so the number needed to win equals the number dealt.
        EXPECT_EQ(game->drag().needed(), static_cast<int>(c.colours.size()));
        for (size_t i = 0; i < c.colours.size(); ++i) {
            SCOPED_TRACE(i);
            const int colour = c.colours[i];
            const float hangerX = c.firstX + 160 * static_cast<float>(c.hangers[i]);
            DragSprite* shirt = piece(game, i);
            EXPECT_TRUE(shows(shirt, frameNumber("t", colour)));
            expectAt(shirt, {c.firstX + 160 * static_cast<float>(i), 250});
            EXPECT_FLOAT_EQ(shirt->getScale(), 1.1f);
            EXPECT_EQ(shirt->getZOrder(), 2);
            EXPECT_EQ(shirt->sound, "co" + std::to_string(colour) + ".mp3");
            // The drop point is 70 below the hanger's own centre at 480, so a shirt comes to rest
            // under it.
            EXPECT_EQ(shirt->targetPoint, Vec2(hangerX, 410));
            const std::vector<engine::Sprite*> hanger = pictures(game, frameNumber("h", colour));
            ASSERT_EQ(hanger.size(), 1u);
            expectAt(hanger[0], {hangerX, 480});
            EXPECT_FLOAT_EQ(hanger[0]->getScale(), 1.1f);
        }
    }
}

TEST_F(HomeDragGames, Game3SaysTheShirtsColourThenPraisesAndPops) {
    auto* game = showGame<Nilka_Game3>(3, {1, 0, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5});
    dropAt(piece(game, 0), piece(game, 0)->targetPoint);
    // In this game the piece's own sound comes first; in games 5 and 8 it follows the pop.
    EXPECT_EQ(effects(), (std::vector<std::string>{"co2.mp3", "magic.mp3", "pop.mp3"}));
}

// Game 4's draws: for each piece but the first and the last, its dirt (0 dirty), then its shirt.
std::vector<uint32_t> laundry(int pieces, const std::vector<uint32_t>& dirt, uint32_t shirt = 0) {
    // The first piece is dirty without a draw and the last is clean without one, so dirt needs
    // pieces - 2 entries. With 6 pieces, dirt 1 0 1 1 and shirt 0, the script is 0, then 1 0, 0 0,
    // 1 0, 1 0, then 0.
    std::vector<uint32_t> draws{shirt};
    for (int i = 1; i < pieces - 1; ++i) draws.insert(draws.end(), {dirt[static_cast<size_t>(i - 1)], shirt});
    draws.push_back(shirt);
    return draws;
}

// The needed count must match the dirty shirts, not the dealt ones. With twelve pieces and each
// drawn one dirty, that is 11, because the last stays clean. The draws may repeat a shirt freely:
// here every one is draw 7, which shows t8.png.
TEST_F(HomeDragGames, Game4StartsDirtyEndsCleanAndCountsTheDirtyOnes) {
    struct Case {
        const char* what;
        bool easy;
        std::vector<uint32_t> dirt;
        int dirty;
    };
    const Case cases[] = {
        {"normal, all that may be", false, std::vector<uint32_t>(10, 0), 11},
        {"normal, the first only", false, std::vector<uint32_t>(10, 1), 1},
        {"easy, all that may be", true, {0, 0, 0, 0}, 5},
        {"easy, the first only", true, {1, 1, 1, 1}, 1},
        {"easy, the first and third", true, {1, 0, 1, 1}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setEasy(c.easy);
        const int pieces = c.easy ? 6 : 12;
        auto* game = showGame<Nilka_Game4>(4, laundry(pieces, c.dirt, 7));
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(static_cast<int>(game->drag().pieces().size()), pieces);
        EXPECT_EQ(game->drag().needed(), c.dirty);
        for (int i = 0; i < pieces; ++i) {
            SCOPED_TRACE(i);
            DragSprite* shirt = piece(game, static_cast<size_t>(i));
            // dirt starts at the second piece, hence i - 1. For 1 0 1 1 that makes pieces 0 and 2
            // dirty.
            const bool dirty = i == 0 || (i < pieces - 1 && c.dirt[static_cast<size_t>(i - 1)] == 0);
            EXPECT_TRUE(shows(shirt, "t8.png"));
            // Rows hold six pieces. In the normal game piece 7 is the second of the lower row, at
            // (336, 290).
            expectAt(shirt, {176 + 160 * static_cast<float>(i % 6), c.easy ? 340.0f : (i < 6 ? 460.0f : 290.0f)});
            EXPECT_EQ(shirt->getZOrder(), 2);
            // A clean shirt's target lies far outside the scene, so no place a child can reach
            // counts as right for it.
            EXPECT_EQ(shirt->targetPoint, dirty ? Vec2(564, 100) : Vec2(10000, 10000));
            // The mark is a child of the shirt and therefore moves and shrinks with it.
            const std::vector<engine::Sprite*> mark = pictures(shirt, "tdirty.png");
            ASSERT_EQ(mark.size(), dirty ? 1u : 0u);
            if (dirty) expectAt(mark[0], {50, 50});
        }
        EXPECT_EQ(pictures(game, "lbasket.png").size(), 1u);
    }
}

// Pieces 0 and 2 are dirty, so two right drops win although six shirts were dealt.
TEST_F(HomeDragGames, Game4IsWonAtTheLastDirtyPieceAndThenTakesNoTouch) {
    setEasy(true);
    auto* game = showGame<Nilka_Game4>(4, laundry(6, {1, 0, 1, 1}));
    PlayLayer* layer = playLayer();
    const Vec2 basket(564, 100);
    // A clean piece on the basket comes back with a wrong answer.
    dropAt(piece(game, 1), basket);
    EXPECT_EQ(wrongSounds(), 1);
    // About 63 away from the basket's centre and still taken, so the basket reaches further than
    // the clock's places do.
    dropAt(piece(game, 0), basket + Vec2(60, 20));
    EXPECT_FALSE(layer->getHost()->isFinished());
    seconds(0.5);
    // A right shirt shrinks away at the basket's point instead of staying in view.
    EXPECT_FLOAT_EQ(piece(game, 0)->getScale(), 0);
    expectAt(piece(game, 0), basket);
    dropAt(piece(game, 2), basket);
    EXPECT_TRUE(game->drag().isWon());
    EXPECT_TRUE(layer->getHost()->isFinished());
    EXPECT_TRUE(layer->isScheduled(&PlayLayer::nextQuestion));
    seconds(0.5);

    // Clean pieces remain, still draggable, and no touch takes them.
    ASSERT_TRUE(piece(game, 3)->draggable);
    // The piece itself would still accept a finger, so it is the won game that has to turn the
    // touch away.
    const int before = below->touches;
    press(2, piece(game, 3)->getPosition());
    EXPECT_EQ(game->drag().held(), nullptr);
    EXPECT_EQ(below->touches, before + 1);
    release(2);
}

// A draw gives the point for the next object, in the order of frames. Points 0 to 4 form the upper
// row and 5 to 8 the lower one.
TEST_F(HomeDragGames, Game6SortsEveryObjectOntoItsOwnPointAndLeavesTheOuterOnesOutWhenEasy) {
    const Vec2 points[] = {{176, 420}, {376, 420}, {576, 420}, {776, 420}, {976, 420},
                           {276, 300}, {476, 300}, {676, 300}, {876, 300}};
    const char* const frames[] = {"t3.png", "s3.png", "f3.png", "t4.png", "s4.png",
                                  "f4.png", "t6.png", "s6.png", "f6.png"};
    const Vec2 baskets[] = {{356, 100}, {576, 100}, {796, 100}};

    // Object k onto point 8 − k, point 4 drawn again once.
    auto* game = showGame<Nilka_Game6>(6, {8, 7, 6, 5, 4, 4, 3, 2, 1, 0});
    ASSERT_EQ(game->drag().pieces().size(), 9u);
    EXPECT_EQ(game->drag().needed(), 9);
    for (size_t k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        DragSprite* object = piece(game, k);
        EXPECT_TRUE(shows(object, frames[k]));
        expectAt(object, points[8 - k]);
        // Three objects in a row share a basket: 0 to 2 the left one, 3 to 5 the middle one, 6 to
        // 8 the right one.
        EXPECT_EQ(object->targetPoint, baskets[k / 3]);
        EXPECT_EQ(object->getZOrder(), 0);
    }

    // The drawn points 0, 4, 5 and 8 are left out, whichever objects they fall to.
    setEasy(true);
    game = showGame<Nilka_Game6>(6, {8, 7, 6, 5, 4, 3, 2, 1, 0});
    ASSERT_EQ(game->drag().pieces().size(), 5u);
    EXPECT_EQ(game->drag().needed(), 5);
    // Object k lies on point 8 - k, so leaving out points 0, 4, 5 and 8 removes objects 8, 4, 3
    // and 0.
    const size_t inPlay[] = {1, 2, 5, 6, 7};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(shows(piece(game, i), frames[inPlay[i]])) << i;
        expectAt(piece(game, i), points[8 - inPlay[i]]);
    }
    // Other deals put other objects on the outer points, but the count of five and the points in
    // use must stay the same.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::seedArc4(seed);
        game = showGame<Nilka_Game6>(6, {});
        ASSERT_EQ(game->drag().pieces().size(), 5u);
        for (const auto& object : game->drag().pieces())
            for (size_t outer : {0, 4, 5, 8}) EXPECT_NE(object->getPosition(), points[outer]);
    }
}

// Boards and pieces share one order: the number drawn i-th goes to board i and to the piece at
// start i. The starts are not listed from left to right, so the first piece stands second in the
// row.
TEST_F(HomeDragGames, Game8DealsFourDifferentNumbersToBoardsAndPieces) {
    struct Case {
        bool easy;
        std::vector<uint32_t> draws;
        std::vector<int> values;
    };
    const Case cases[] = {
        // 5, 5 again, 9, 1, 3.
        {false, {4, 4, 8, 0, 2}, {5, 9, 1, 3}},
        // Of 1 to 4: 4, 4 again, 2, 1, 3.
        {true, {3, 3, 1, 0, 2}, {4, 2, 1, 3}},
    };
    const Vec2 boards[] = {{336, 480}, {726, 480}, {336, 340}, {726, 340}};
    const Vec2 starts[] = {{496, 140}, {336, 140}, {656, 140}, {816, 140}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.easy ? "easy" : "normal");
        setEasy(c.easy);
        auto* game = showGame<Nilka_Game8>(8, c.draws);
        ASSERT_EQ(game->drag().pieces().size(), 4u);
        EXPECT_EQ(game->drag().needed(), 4);
        const std::vector<engine::Sprite*> boardPictures = pictures(game, "pz1.png");
        ASSERT_EQ(boardPictures.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const std::string m = std::to_string(c.values[i]);
            expectAt(boardPictures[i], boards[i]);
            // The number's picture is a child of the board, so it is searched there and not in the
            // game.
            EXPECT_EQ(pictures(boardPictures[i], m + "-" + m + ".png").size(), 1u);
            DragSprite* number = piece(game, i);
            EXPECT_TRUE(shows(number, "pz2.png"));
            expectAt(number, starts[i]);
            // The gap for the piece is 156 to the right of the board's centre, at the same height.
            EXPECT_EQ(number->targetPoint, boards[i] + Vec2(156, 0));
            EXPECT_EQ(pictures(number, m + ".png").size(), 1u);
            EXPECT_EQ(number->sound, m + ".mp3");
        }
    }
}

TEST_F(HomeDragGames, Game8PraisesPopsAndThenSaysTheNumber) {
    auto* game = showGame<Nilka_Game8>(8, {6, 0, 1, 2});
    dropAt(piece(game, 0), piece(game, 0)->targetPoint);
    // Draw 6 is the number 7, which is spoken only after praise and pop.
    EXPECT_EQ(effects(), (std::vector<std::string>{"magic.mp3", "pop.mp3", "7.mp3"}));
}

// Clock helpers for game 5, whose pieces are the numbers 1 to 12 in order.
class HomeClockGame : public HomeDragGames {
protected:
    // Normal: number n on start place n − 1.
    Nilka_Game5* showInOrder() {
        // Twelve different draws, so none is refused and a number's start place is known from the
        // number alone.
        std::vector<uint32_t> places(12);
        for (uint32_t n = 0; n < 12; ++n) places[n] = n;
        return showGame<Nilka_Game5>(5, places);
    }
    // Takes the number on the clock face, so 12 is the last piece, at index 11.
    static DragSprite* number(const Nilka_Game5* game, int n) { return piece(game, static_cast<size_t>(n - 1)); }
};

// The limit is a straight distance and 50 itself is already out. (30, 40) shows this: each part is
// well below 50, but the distance is 50.
TEST_F(HomeClockGame, ADropJustInsideFiftySnapsInAndTurnsTheHandThere) {
    struct Case {
        int n;
        Vec2 off;
        bool right;
    };
    const Case cases[] = {
        {3, {0, 49}, true}, {3, {0, 50}, false}, {12, {-49, 0}, true}, {7, {30, 40}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + (c.right ? " in" : " out"));
        Nilka_Game5* game = showInOrder();
        DragSprite* piece = number(game, c.n);
        // Kept before the drop, since a refused piece has to travel back to it.
        const Vec2 home = piece->getPosition();
        dropAt(piece, piece->targetPoint + c.off);
        if (c.right) {
            EXPECT_EQ(effects(), (std::vector<std::string>{"magic.mp3", "pop.mp3", std::to_string(c.n) + "oclock.mp3"}));
        } else {
            EXPECT_EQ(effects().size(), 1u);
            EXPECT_EQ(wrongSounds(), 1);
        }
        // The hand moves 30 degrees an hour: 90 for 3, and 360 for 12. After a wrong drop it stays
        // at 0.
        EXPECT_FLOAT_EQ(game->getHand()->getRotation(), c.right ? 30.0f * static_cast<float>(c.n) : 0.0f);
        // The piece travels to its place or back home first, so its position is read half a second
        // later.
        seconds(0.5);
        expectAt(piece, c.right ? piece->targetPoint : home);
        // A placed number is fixed, while a refused one can be tried again.
        EXPECT_EQ(piece->draggable, !c.right);
    }
}

// Hand and cap share the face's position but have their own anchors, so each turns or sits about
// the centre and not about its own middle. The cap's order of 1 puts it over children at 0.
TEST_F(HomeClockGame, TheFaceHandAndCapStandOnTheClocksCentre) {
    Nilka_Game5* game = showInOrder();
    const Vec2 face(576, 290);
    ASSERT_EQ(pictures(game, "cl-bg2.png").size(), 1u);
    expectAt(pictures(game, "cl-bg2.png")[0], face);
    expectAt(game->getHand(), face);
    EXPECT_EQ(game->getHand()->getAnchorPoint(), Vec2(0.45f, 0));
    const std::vector<engine::Sprite*> cap = pictures(game, "cl-ctr.png");
    ASSERT_EQ(cap.size(), 1u);
    EXPECT_EQ(cap[0]->getZOrder(), 1);
    EXPECT_EQ(cap[0]->getAnchorPoint(), Vec2(0.5f, 0.15f));
    // Offsets from the face's centre, clockwise from 1 o'clock, with 12 last near the top.
    const Vec2 onTheFace[] = {{96, 176},  {162, 110}, {186, 6},    {162, -98},  {98, -160}, {-6, -186},
                              {-112, -160}, {-176, -98}, {-200, 6}, {-176, 110}, {-112, 176}, {-8, 200}};
    for (int n = 1; n <= 12; ++n) {
        EXPECT_EQ(number(game, n)->targetPoint, face + onTheFace[n - 1]) << n;
        EXPECT_EQ(number(game, n)->getTag(), n);
    }
}

// Odd numbers begin on their targets and count as placed, so six drops are enough to reach twelve.
TEST_F(HomeClockGame, TheYoungerChildrenFindTheOddNumbersInPlaceSayingTheirHourAndWinAtTheTwelfth) {
    setEasy(true);
    // The even numbers 2 to 12 onto the six easy places 5, 5 again, 0, 4, 3, 1, 2.
    Nilka_Game5* game = showGame<Nilka_Game5>(5, {5, 5, 0, 4, 3, 1, 2});
    const Vec2 easyStarts[] = {{200, 470}, {200, 320}, {200, 170}, {970, 470}, {970, 320}, {970, 170}};
    // Indexed by n / 2 - 1: number 2 got place 5, number 4 place 0, and number 12 place 2.
    const int placeOf[] = {5, 0, 4, 3, 1, 2};
    EXPECT_EQ(game->drag().placed(), 6);
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        DragSprite* piece = number(game, n);
        if (n % 2 == 1) {
            EXPECT_FALSE(piece->draggable);
            expectAt(piece, piece->targetPoint);
        } else {
            EXPECT_TRUE(piece->draggable);
            expectAt(piece, easyStarts[placeOf[n / 2 - 1]]);
        }
    }

    // A number in its place says its hour and takes no finger.
    tapDesign(number(game, 5)->getPosition());
    frames(1);
    EXPECT_EQ(effects(), std::vector<std::string>{"5oclock.mp3"});
    // The tap reached the node below although the number answered it, so a placed piece speaks
    // without taking the touch.
    EXPECT_EQ(below->touches, 1);

    PlayLayer* layer = playLayer();
    for (int n = 2; n <= 12; n += 2) {
        // Checked before each drop, so a win that came early would be caught.
        EXPECT_FALSE(layer->getHost()->isFinished()) << n;
        dropAt(number(game, n), number(game, n)->targetPoint);
    }
    EXPECT_EQ(game->drag().placed(), 12);
    EXPECT_TRUE(layer->getHost()->isFinished());
    EXPECT_TRUE(layer->isScheduled(&PlayLayer::nextQuestion));
    // 12 was dropped last, and the hand shows it as a full turn, not as 0.
    EXPECT_FLOAT_EQ(game->getHand()->getRotation(), 360);
}

// Outside English this game shares its title with the puzzles; in English it has its own. The
// table is written before the utilities are set up, so that they can find it.
TEST_F(HomeClockGame, TheTitleIsThePuzzlesTextOutsideEnglish) {
    testing_support::writeFile(assets / "zornilka.j",
                               R"({"can_you_solve_puzzle": {"fr": "Peux-tu resoudre ce puzzle ?"}})");
    useLanguage("fr");
    SetServices::of(SetId::Home).initUtilities();
    EXPECT_EQ(showInOrder()->getTitleLabel()->getString(), "Peux-tu resoudre ce puzzle ?");
    useLanguage("en");
    EXPECT_EQ(showInOrder()->getTitleLabel()->getString(), "Can you build this clock?");
}

// What must stay distinct in a game's deal, as the game keeps it.
std::vector<std::string> dealt(engine::Node* node) {
    // A piece's key joins its start, its target and its sound, so two pieces count as the same
    // only when all three agree. Game 7 is neither case and gives an empty list.
    std::vector<std::string> keys;
    if (auto* game = dynamic_cast<DragGame*>(node)) {
        for (const auto& piece : game->drag().pieces()) {
            const auto* sprite = dynamic_cast<const DragSprite*>(piece.get());
            const Vec2& p = piece->getPosition();
            const Vec2& t = piece->targetPoint;
            keys.push_back(std::to_string(p.x) + "," + std::to_string(p.y) + " " + std::to_string(t.x) + "," +
                           std::to_string(t.y) + " " + (sprite ? sprite->sound : std::string()));
        }
    }
    if (auto* game = dynamic_cast<Nilka_Game9*>(node))
        for (engine::MenuItemSprite* button : game->getButtons()) keys.push_back(std::to_string(button->getTag()));
    return keys;
}

// Game 4 is left out because its shirts may repeat, so a stuck stream has nothing to refuse there.
TEST_F(HomeDragGames, AStreamStuckOnOneValueCannotHangADeal) {
    for (int n : {3, 5, 6, 7, 8, 9}) {
        SCOPED_TRACE(n);
        switchOnly(Nilka_GameLayer::profile(), {n});
        logs().clear();
        engine::Random::clearScripts();
        engine::Random::scriptArc4(std::vector<uint32_t>(20000, 5));
        show(Nilka_GameLayer::scene());
        engine::Random::clearScripts();
        // The log proves that the deal really ran into the limit and did not merely happen to fit.
        EXPECT_TRUE(logs().contains("no fitting draw"));
        engine::Node* game = playLayer()->getHost()->getChildren().at(0);
        const std::vector<std::string> keys = dealt(game);
        // A set drops doubles, so equal sizes mean that no two pieces or buttons were dealt alike.
        EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
        if (auto* needle = dynamic_cast<Nilka_Game7*>(game)) {
            // Draw 5 means 270, which the needle game refuses each time, so it falls back on 45.
            EXPECT_EQ(needle->getTargetAngle(), 45);
        }
    }
}

}  // namespace
