/*
 * Plays the matching game in which four coloured items go to the four kids dressed in the same
 * colours. The items are hats or bags, switching with each new game, so a test that depends on the
 * kind has to create its games in order. A drop is judged against the nearest kid alone: a match
 * fixes the item to that kid, and anything else sends it back to its place. The fourth match ends
 * the game.
 */
#include <set>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/party/games/Talo_Game_Hats.h"
#include "shell/GameOverlay.h"
#include "PartyGameHarness.h"

namespace {

using engine::Random;
using engine::Vec2;
using Game = Talo_Game_Hats;

// The height puts the kids' centres at 300 / 2 + 25 = 175 and their upper edge at 325. The width
// decides which kids an item overlaps.
constexpr engine::Size kKid{120, 300};

class Hats : public testing_support::PartyGameHarness {
protected:
    void SetUp() override {
        PartyGameHarness::SetUp();
        numberedPictures("hat-", 1, 7, ".png", engine::Size(100, 80));
        numberedPictures("bag-", 1, 7, "a.png", engine::Size(100, 100));
        numberedPictures("kid-", 1, 7, ".png", kKid);
    }
    static DragPiece* item(Game* game, int i) { return game->pieces()[static_cast<size_t>(i)].get(); }
    // The kid dressed in the item's colour.
    static engine::Sprite* kidFor(Game* game, const DragPiece* item) {
        for (engine::Sprite* kid : game->getKids())
            if (kid->getTag() == item->getTag()) return kid;
        return nullptr;
    }
};

// Items 3, 5, 1 and 7 (5 drawn again); kids 1, 7, 3 and 5 (2 and 1 drawn again on the way).
const std::vector<uint32_t> kDeal = {2, 4, 4, 0, 6, 0, 1, 6, 2, 0, 4};

TEST_F(Hats, FourItemsInARowAboveFourKidsWearingExactlyTheirColours) {
    Game* game = play<Game>(kDeal);
    // Kid draws are repeated for two reasons: draw 1 gives colour 2, which no item has, and the
    // second draw 0 gives colour 1, which a kid already wears. With the repeated item 5, that
    // makes eleven draws for eight pictures.
    EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
    const std::vector<int> items = {3, 5, 1, 7};
    const std::vector<int> kids = {1, 7, 3, 5};
    ASSERT_EQ(game->pieces().size(), 4u);
    ASSERT_EQ(game->getKids().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const float x0 = 276;
        EXPECT_EQ(item(game, i)->getTag(), items[static_cast<size_t>(i)]);
        EXPECT_EQ(item(game, i)->getPosition(), Vec2(x0 + 200 * static_cast<float>(i), 450));
        EXPECT_EQ(pictureOf(item(game, i)), "bag-" + std::to_string(items[static_cast<size_t>(i)]) + "a.png");
        engine::Sprite* kid = game->getKids()[static_cast<size_t>(i)];
        EXPECT_EQ(kid->getTag(), kids[static_cast<size_t>(i)]);
        EXPECT_EQ(pictureOf(kid), "kid-" + std::to_string(kids[static_cast<size_t>(i)]) + ".png");
        // Kids are spaced by 198 and items by 200, so the columns drift apart slightly: the last
        // kid is at 870 and the last item at 876.
        EXPECT_EQ(kid->getPosition(), Vec2(x0 + 198 * static_cast<float>(i), kKid.height / 2 + 25));
    }

    for (uint64_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        Random::clearScripts();
        Random::seedArc4(seed);
        Game* seeded = showUnderOverlay(Game::create(), Talo_Game::profile());
        std::set<int> itemColours, kidColours;
        for (const auto& piece : seeded->pieces()) itemColours.insert(piece->getTag());
        for (engine::Sprite* kid : seeded->getKids()) kidColours.insert(kid->getTag());
        EXPECT_EQ(itemColours.size(), 4u);
        // Comparing the two sets catches both a kid without an item and an item without a kid.
        EXPECT_EQ(kidColours, itemColours);
    }
}

TEST_F(Hats, BagsOnAFreshStoreThenHatsInTurnsEachWithItsQuestion) {
    // The order is the point here: the fresh store gives bags, and each game created after that
    // switches the kind.
    for (bool bags : {true, false, true}) {
        SCOPED_TRACE(bags);
        Game* game = play<Game>(kDeal);
        EXPECT_EQ(game->isBags(), bags);
        EXPECT_EQ(pictureOf(item(game, 0)), bags ? "bag-3a.png" : "hat-3.png");
        ASSERT_FALSE(questionLabels().empty());
        EXPECT_EQ(questionLabels().back()->getString(), bags ? "Give each kid a goody bag that matches their clothes!"
                                                             : "Give each kid a hat that matches their clothes!");
        listen(0.5);
        expectHeard({{bags ? "game5-goody.mp3" : "game5-hat.mp3", 0.5}});
    }
    speak("fr");
    // This is the fourth game since the fresh store, so it is the turn of the hats.
    play<Game>(kDeal);
    listen(0.5);
    expectHeard({{"fr_give_hat.mp3", 0.5}});
}

TEST_F(Hats, ARightDropPutsAHatOnTheHeadOrABagInTheHandAndStaysThere) {
    for (bool bags : {true, false}) {
        SCOPED_TRACE(bags);
        Game* game = playAsked<Game>(kDeal);
        ASSERT_EQ(game->isBags(), bags);
        DragPiece* first = item(game, 0);
        engine::Sprite* kid = kidFor(game, first);
        dropAndListen(first, kid->getPosition(), 0.5);
        expectHeard({{"co3.mp3", 0}, {"magic.mp3", 0}, {"click.mp3", 0}, {"praise", 0.5}});
        // The hat's centre is 190 above the kid's, so an 80 high hat rests with its lower edge on
        // the top of the picture: 175 + 190 - 40 = 325. The bag hangs low and to the left.
        EXPECT_EQ(first->getPosition(), kid->getPosition() + (bags ? Vec2(-45, -120) : Vec2(0, 190)));
        EXPECT_FLOAT_EQ(first->getScale(), 1);
        EXPECT_EQ(stars().size(), 1u);

        // Placed for good: a touch on it takes nothing.
        press(2, first->getPosition());
        EXPECT_EQ(game->drag().held(), nullptr);
        release(2);
    }
}

TEST_F(Hats, OnlyTheNearestKidCountsSoOverlappingTheRightOneNearerAnotherIsWrong) {
    Game* game = playAsked<Game>(kDeal);
    // Item 2 is colour 1, kid 0's; at x 380 it overlaps kids 0 and 1 but is nearer kid 1.
    DragPiece* piece = item(game, 2);
    engine::Sprite* right = game->getKids()[0];
    ASSERT_EQ(right->getTag(), piece->getTag());
    // Kid 0 stands at x 276 and kid 1 at 474, so 380 is 104 from the right kid and 94 from the
    // wrong one. The bag covers 330 to 430 and overlaps the right kid by 6, which is not enough.
    const Vec2 between(380, right->getPositionY());
    dropAndListen(piece, between, 0.5);
    expectHeard({{"co1.mp3", 0}, {"click.mp3", 0}, {"correction", 0.5}});
    // The correction is heard at half a second, but the position is checked only after the full
    // time for the way home has also passed.
    listen(DragPieces::kHomeSeconds);
    EXPECT_EQ(piece->getPosition(), Vec2(676, 450));
    EXPECT_FLOAT_EQ(piece->getScale(), 1);
}

TEST_F(Hats, APlainTapIsJudgedWhereTheItemStands) {
    Game* game = playAsked<Game>(kDeal);
    DragPiece* piece = item(game, 1);
    // The bag reaches down to y 400 and the kids end at 325, so a release here touches no kid and
    // is corrected like a wrong drop.
    press(1, piece->getPosition());
    startListening();
    touchEnd(1);
    listen(0.5);
    expectHeard({{"co5.mp3", 0}, {"click.mp3", 0}, {"correction", 0.5}});
    EXPECT_EQ(piece->getPosition(), Vec2(476, 450));
    EXPECT_TRUE(piece->draggable);
}

TEST_F(Hats, TheFourthRightDropWinsTheGame) {
    Game* game = playAsked<Game>(kDeal);
    for (int i = 0; i < 3; ++i) {
        dropAt(item(game, i), kidFor(game, item(game, i))->getPosition());
        // Checked after each of the first three drops, so that a game ending too early is caught
        // at the drop that caused it.
        EXPECT_FALSE(pending(&GameOverlay::finalAnswer));
    }
    DragPiece* last = item(game, 3);
    engine::Sprite* kid = kidFor(game, last);
    // The clock runs just to the final answer first, so the drop's own sound and stars are checked
    // before the wait for the next game.
    dropAndListen(last, kid->getPosition(), GameOverlay::kFinalAfter);
    EXPECT_EQ(heard.front().sound, "co7.mp3");
    EXPECT_EQ(stars().size(), 4u);
    EXPECT_EQ(stars().back()->getPosition(), kid->getPosition());
    listen(GameOverlay::kNextAfter);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back().sound, "next game");
}

}  // namespace
