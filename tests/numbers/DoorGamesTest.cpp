/*
 * Tests two door-knocking games that share their door handling: one with three numbered doors, one
 * with six doors told apart by place. Scripted draws fix a deal, and a tap on a door gives a knock
 * at once and its verdict only after a delay, so the tests step time to just before and just after
 * that moment. A right knock locks the doors immediately, opens the door later and then schedules
 * the final answer. Further tests cover random deals, a stream of draws that never fits and a
 * broken open picture.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "sets/numbers/games/Sulo_Game_Knock_Door.h"
#include "sets/numbers/games/Sulo_Game_Knock_Door_Levels.h"
#include "NumbersGameHarness.h"

namespace {

using engine::MenuItem;
using engine::Random;
using engine::Vec2;
using Numbered = Sulo_Game_Knock_Door;
using Places = Sulo_Game_Knock_Door_Levels;

constexpr engine::Size kDoorSize{160, 300};

// Registers number and door pictures with known sizes, so that positions on a door can be computed
// exactly, and holds the checks both games share.
class DoorGames : public testing_support::NumbersGameHarness {
protected:
    void SetUp() override {
        NumbersGameHarness::SetUp();
        engine::TextureCache& textures = engine::TextureCache::shared();
        for (int n = 1; n <= 30; ++n) textures.addVirtual("ci" + std::to_string(n) + ".png", engine::Size(100, 100));
        for (int p = 1; p <= 4; ++p) {
            textures.addVirtual("door" + std::to_string(p) + ".png", kDoorSize);
            // The open pictures are narrower than the doors, 60 against 160, which makes their
            // right-hand alignment visible in the position checks.
            textures.addVirtual("door" + std::to_string(p) + "a.png", engine::Size(60, 300));
        }
    }
    // The draws are consumed in order while the game is dealt. An empty list leaves the deal to
    // the random generator.
    Numbered* playNumbered(int level, const std::vector<uint32_t>& draws) {
        store().setInt("Sulo_Difficulty", level);
        return play<Numbered>(draws);
    }
    static std::vector<MenuItem*> doors(const DoorGame* game) { return game->getDoors().items(); }
    static MenuItem* door(const DoorGame* game, bool right) { return firstAnswer(game->getDoors(), right); }
    // In the numbered game a tag is the number on the door, in the placed one its index from 0 to
    // 5. Null if no door has it.
    static MenuItem* doorTagged(const DoorGame* game, int tag) {
        for (MenuItem* d : doors(game))
            if (d->getTag() == tag) return d;
        return nullptr;
    }
    static std::string pictureOf(engine::Node* node) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        return sprite && sprite->getTexture() ? sprite->getTexture()->getName() : std::string();
    }
    // The door's pictures beside its closed ones, in the order added.
    static std::vector<engine::Sprite*> extrasOn(MenuItem* d) {
        auto* item = dynamic_cast<engine::MenuItemSprite*>(d);
        std::vector<engine::Sprite*> out;
        for (engine::Node* child : d->getChildren())
            if (child != item->getNormalImage() && child != item->getSelectedImage())
                out.push_back(dynamic_cast<engine::Sprite*>(child));
        return out;
    }
    // Checks what both games' doors have in common: one closed picture for both button states and
    // a hidden open picture on top of it.
    void expectDoor(MenuItem* d, int picture) {
        const std::string name = "door" + std::to_string(picture);
        EXPECT_EQ(pictureOf(dynamic_cast<engine::MenuItemSprite*>(d)->getNormalImage()), name + ".png");
        EXPECT_EQ(pictureOf(dynamic_cast<engine::MenuItemSprite*>(d)->getSelectedImage()), name + ".png");
        engine::Sprite* open = DoorGame::openPictureOf(d);
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(pictureOf(open), name + "a.png");
        // Anchored at its right middle and placed at (160, 150), the 60 wide picture covers x from
        // 100 to 160, flush with the door's right edge.
        EXPECT_EQ(open->getAnchorPoint(), Vec2(1, 0.5f));
        EXPECT_EQ(open->getPosition(), Vec2(kDoorSize.width, kDoorSize.height / 2));
        EXPECT_EQ(open->getZOrder(), 0);
        EXPECT_FALSE(open->isVisible());
        // Alone in a menu at the game's origin.
        ASSERT_NE(d->getParent(), nullptr);
        EXPECT_EQ(d->getParent()->getChildrenCount(), 1u);
        EXPECT_EQ(d->getParent()->getPosition(), Vec2(0, 0));
    }
};

// One scripted deal and its result. Index i in each array belongs to the i-th door dealt, and
// index 0 is the door asked.
struct NumberedRow {
    const char* what;
    int level;
    std::vector<uint32_t> draws;  // the numbers, the pictures, the slots
    int numbers[3];
    int pictures[3];
    int slots[3];
};

TEST_F(DoorGames, TheNumberedDoorsShowThreeNumbersOnThreePicturesInRandomSlotsTheFirstOneAsked) {
    // Numbers are the draw modulo 10, or modulo 30 at level 1, plus 1. Pictures are the draw
    // modulo 3 plus 1, slots the draw modulo 3. In the second row 9 gives 10, then 9 and 19 give
    // 10 again and are dropped, 4 gives 5 and 10 gives 1. In the third, 4 and 38 give 5 and 9, too
    // low for the asked number, and 9 gives 10.
    const std::vector<NumberedRow> rows = {
        {"plain draws", 0, {6, 0, 1, 0, 1, 2, 0, 1, 2}, {7, 1, 2}, {1, 2, 3}, {0, 1, 2}},
        {"each drawn again while it repeats", 0,
         {9, 9, 19, 4, 10, /* pictures */ 2, 5, 0, 3, 1, /* slots */ 2, 2, 5, 0, 4},
         {10, 5, 1}, {3, 1, 2}, {2, 0, 1}},
        {"at Advanced the asked one below 10 is drawn again, the others may be", 1,
         {4, 38, 9, 27, 2, 0, 1, 2, 2, 1, 0}, {10, 28, 3}, {1, 2, 3}, {2, 1, 0}},
    };
    for (const NumberedRow& r : rows) {
        SCOPED_TRACE(r.what);
        Numbered* game = playNumbered(r.level, r.draws);
        // Nothing left over proves that the game redrew exactly as often as the row foresees.
        EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
        EXPECT_EQ(game->getAsked(), r.numbers[0]);
        const std::vector<MenuItem*> all = doors(game);
        ASSERT_EQ(all.size(), 3u);
        const float W = game->visibleSize().width, H = game->visibleSize().height;
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            MenuItem* d = all[i];
            EXPECT_EQ(d->getTag(), r.numbers[i]);
            EXPECT_EQ(game->getDoors().isRight(d), i == 0);
            // Slot 0 lies 250 left of the centre, slot 1 in the centre and slot 2 lies 250 right
            // of it.
            EXPECT_EQ(d->getPosition(), Vec2(W / 2 + 250 * (r.slots[i] - 1), H / 2));
            expectDoor(d, r.pictures[i]);
            // The open picture, then the sign on the top middle.
            const std::vector<engine::Sprite*> extras = extrasOn(d);
            ASSERT_EQ(extras.size(), 2u);
            EXPECT_EQ(extras[0], DoorGame::openPictureOf(d));
            ASSERT_NE(extras[1], nullptr);
            EXPECT_EQ(pictureOf(extras[1]), "ci" + std::to_string(r.numbers[i]) + ".png");
            EXPECT_FLOAT_EQ(extras[1]->getScale(), 0.5f);
            // The sign is centred on the door's top edge, at (80, 300).
            EXPECT_EQ(extras[1]->getPosition(), Vec2(kDoorSize.width / 2, kDoorSize.height));
        }
    }
}

TEST_F(DoorGames, TheNumbersAlwaysDifferOnThreeDifferentPicturesAndFollowTheLevel) {
    for (int level : {0, 1}) {
        SCOPED_TRACE(level);
        // A fixed seed per level makes the 150 random deals the same on every run, so the range
        // checks below cannot fail by chance.
        Random::seedArc4(50 + level);
        std::set<int> asked, others;
        for (int play = 0; play < 150; ++play) {
            Numbered* game = playNumbered(level, {});
            std::set<int> numbers, pictures;
            for (MenuItem* d : doors(game)) {
                numbers.insert(d->getTag());
                // Character 4 of a name such as door2.png is its digit. Three doors and only
                // pictures 1 to 3 mean that the fourth is not used in this game.
                pictures.insert(pictureOf(dynamic_cast<engine::MenuItemSprite*>(d)->getNormalImage()).at(4) - '0');
                (d == door(game, true) ? asked : others).insert(d->getTag());
            }
            ASSERT_EQ(numbers.size(), 3u);
            ASSERT_EQ(pictures, (std::set<int>{1, 2, 3}));
        }
        // The lower bound of 10 at level 1 holds for the asked number only. The other doors may
        // still show 1 to 9.
        EXPECT_EQ(*asked.begin(), level ? 10 : 1);
        EXPECT_EQ(*asked.rbegin(), level ? 30 : 10);
        EXPECT_EQ(*others.begin(), 1);
        EXPECT_EQ(*others.rbegin(), level ? 30 : 10);
    }
}

TEST_F(DoorGames, AStreamThatNeverFitsTakesTheWayOutOfEveryDrawAndStillDealsThreeDifferentDoors) {
    // A thousand draws for each of the six loops that cannot fit, one for each that can: at
    // Normal the asked number and the second one draw again, at Advanced the asked one (never
    // 10 or more) and the third one.
    const size_t draws = 3 * (1 + 2 * 1000);
    struct Row {
        int level;
        int numbers[3];
    };
    // Draw 4 always means number 5. At level 0 it fits the asked door, and the other two fall back
    // to the smallest free numbers, 1 and 2. At level 1 it is too low for the asked door, which
    // falls back to 10, then fits the second, and the third falls back to 1.
    for (const Row& r : {Row{0, {5, 1, 2}}, Row{1, {10, 5, 1}}}) {
        SCOPED_TRACE(r.level);
        logs().clear();
        Numbered* game = playNumbered(r.level, std::vector<uint32_t>(draws, 4));
        EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
        const std::vector<MenuItem*> all = doors(game);
        ASSERT_EQ(all.size(), 3u);
        std::set<std::string> pictures;
        std::set<float> slots;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(all[i]->getTag(), r.numbers[i]);
            pictures.insert(pictureOf(dynamic_cast<engine::MenuItemSprite*>(all[i])->getNormalImage()));
            slots.insert(all[i]->getPositionX());
        }
        EXPECT_EQ(pictures.size(), 3u);
        EXPECT_EQ(slots.size(), 3u);
        // One log entry for each loop that gave up: two for the numbers, two for the pictures and
        // two for the slots.
        EXPECT_EQ(logs().count("Sulo_Game_Knock_Door"), 6u);
    }
}

TEST_F(DoorGames, AWrongKnockSaysItsNumberKnocksAndIsCorrectedASecondLater) {
    Numbered* game = playNumbered(0, {6, 0, 1, 0, 1, 2, 0, 1, 2});
    seconds(1);
    // The second round shows that a wrong door stays open to knocks after its correction and
    // reacts in the same way again.
    for (int tap = 0; tap < 2; ++tap) {
        SCOPED_TRACE(tap);
        audio().clearRecord();
        tapNode(doorTagged(game, 2));
        EXPECT_EQ(sounds(), (std::vector<std::string>{"2.mp3", "door-knock.mp3"}));
        seconds(0.9);
        EXPECT_EQ(countOf("correction"), 0u);
        seconds(0.1);
        EXPECT_EQ(sounds().back(), "correction");
        EXPECT_TRUE(look(4));
    }
    EXPECT_FALSE(game->isAnswered());
    for (MenuItem* d : doors(game)) EXPECT_FALSE(DoorGame::openPictureOf(d)->isVisible());
}

TEST_F(DoorGames, TheRightKnockOpensTheDoorASecondLaterAndNoKnockBeforeOrAfterDoesAnything) {
    Numbered* game = playNumbered(0, {6, 0, 1, 0, 1, 2, 0, 1, 2});
    seconds(1);
    MenuItem* right = doorTagged(game, 7);
    audio().clearRecord();
    tapNode(right);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"7.mp3", "door-knock.mp3"}));
    // The answer is locked at the knock, not at the opening. This is what makes the knocks in
    // between fall flat.
    EXPECT_TRUE(game->isAnswered());
    EXPECT_EQ(game->getKnocked(), right);
    // Knocks on every door in the second before the opening.
    audio().clearRecord();
    // Includes the right door itself: a second knock on it must not start a second opening.
    for (MenuItem* d : doors(game)) tapNode(d);
    EXPECT_TRUE(effects().empty());
    seconds(0.8);
    EXPECT_FALSE(DoorGame::openPictureOf(right)->isVisible());
    EXPECT_TRUE(stars().empty());
    seconds(0.1);
    const std::vector<std::string> opening = sounds();
    ASSERT_EQ(opening.size(), 2u);
    // The nine scripted draws went into the deal, so the opening sound is not fixed and any of the
    // four is accepted.
    const std::set<std::string> doorSounds = {"door1.mp3", "door2.mp3", "door3.mp3", "door4.mp3"};
    EXPECT_EQ(doorSounds.count(opening[0]), 1u) << opening[0];
    EXPECT_EQ(opening[1], "magic.mp3");
    EXPECT_TRUE(DoorGame::openPictureOf(right)->isVisible());
    ASSERT_EQ(stars().size(), 1u);
    EXPECT_EQ(stars()[0]->getPosition(), right->getPosition());
    EXPECT_TRUE(look(2));
    EXPECT_TRUE(pending(&GameOverlay::finalAnswer));

    audio().clearRecord();
    for (MenuItem* d : doors(game)) tapNode(d);
    EXPECT_TRUE(effects().empty());
    seconds(4.5);
    EXPECT_EQ(countOf("praise"), 0u);
    EXPECT_EQ(stars().size(), 1u);
    EXPECT_EQ(chainCalls, std::vector<std::string>{"next 1"});
}

TEST_F(DoorGames, AnOpenPictureOfTheWrongKindIsLoggedAndSkippedAndTheGameIsStillWon) {
    Numbered* game = playNumbered(0, {6, 0, 1, 0, 1, 2, 0, 1, 2});
    seconds(1);
    MenuItem* right = doorTagged(game, 7);
    // Puts a plain node under the tag of the open picture, so the lookup finds a child but the
    // conversion to a sprite fails.
    right->removeChild(DoorGame::openPictureOf(right), true);
    right->addChild(engine::Node::create(), 0, DoorGame::kOpenTag);
    logs().clear();
    tapNode(right);
    seconds(1);
    EXPECT_EQ(logs().count("open door with tag 20 is not of the expected kind"), 1u);
    // The missing picture must not stop the rest of the opening, or the child could never finish
    // the game.
    EXPECT_TRUE(pending(&GameOverlay::finalAnswer));
    seconds(4.5);
    EXPECT_EQ(chainCalls, std::vector<std::string>{"next 1"});
}

TEST_F(DoorGames, TheSixPlacedDoorsShareOnePictureStandInTheirPlacesAndAreTaggedByThem) {
    // Eight rounds take both draws past their wrap: the asked door is the first draw modulo 6, the
    // picture the second modulo 4 plus 1. In round 6 the draws 7 and 6 ask for door 1 with picture
    // 3.
    for (uint32_t picture = 0; picture < 8; ++picture) {
        SCOPED_TRACE(picture);
        Places* game = play<Places>({picture + 1, picture});
        EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
        const int asked = static_cast<int>((picture + 1) % 6);
        EXPECT_EQ(game->getAsked(), asked);
        EXPECT_EQ(game->getPicture(), static_cast<int>(picture & 3) + 1);
        const std::vector<MenuItem*> all = doors(game);
        ASSERT_EQ(all.size(), 6u);
        const float W = game->visibleSize().width, H = game->visibleSize().height;
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(all[i]->getTag(), i);
            EXPECT_EQ(game->getDoors().isRight(all[i]), i == asked);
            // Doors 0 to 2 form the upper row and 3 to 5 the lower, left to right. Door 4 stands
            // in the middle at 125 below the centre.
            EXPECT_EQ(all[i]->getPosition(), Vec2(W / 2 + 250 * (i % 3 - 1), i < 3 ? H / 2 + 100 : H / 2 - 125));
            expectDoor(all[i], game->getPicture());
            // No number sign.
            EXPECT_EQ(extrasOn(all[i]).size(), 1u);
        }
    }
}

TEST_F(DoorGames, APlacedDoorOnlyKnocksAndTheRightOneOpensHalfASecondLater) {
    // Draw 4 asks for door 4, so door 0 is a wrong one. A knock here says no number, as that would
    // describe nothing the child sees.
    Places* game = play<Places>({4, 1});
    seconds(1);
    audio().clearRecord();
    tapNode(doorTagged(game, 0));
    EXPECT_EQ(sounds(), std::vector<std::string>{"door-knock.mp3"});
    seconds(0.9);
    EXPECT_EQ(countOf("correction"), 0u);
    seconds(0.1);
    EXPECT_EQ(sounds().back(), "correction");

    MenuItem* right = doorTagged(game, 4);
    audio().clearRecord();
    tapNode(right);
    EXPECT_EQ(sounds(), std::vector<std::string>{"door-knock.mp3"});
    // Closed at 0.4 s and open at 0.5 s, sooner than in the numbered game, while the correction of
    // a wrong door still takes the full second.
    seconds(0.4);
    EXPECT_FALSE(DoorGame::openPictureOf(right)->isVisible());
    seconds(0.1);
    EXPECT_TRUE(DoorGame::openPictureOf(right)->isVisible());
    EXPECT_TRUE(pending(&GameOverlay::finalAnswer));
    audio().clearRecord();
    tapNode(right);
    tapNode(doorTagged(game, 5));
    EXPECT_TRUE(effects().empty());
    seconds(4.5);
    EXPECT_EQ(countOf("praise"), 0u);
    EXPECT_EQ(chainCalls, std::vector<std::string>{"next 2"});
}

}  // namespace
