/*
 * Plays the balloon game through the shared harness, with pictures of fixed sizes so that
 * positions can be checked as exact numbers. Each test starts from the same scripted deal, in
 * which a colour draw is one less than the colour it gives and the place draw counts from 0. The
 * touch tests then press a balloon, start listening just before the finger lifts or the touch is
 * cancelled, and run the clock. What they compare is the sounds heard, where the balloon ends and
 * whether later touches are still taken.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/party/games/Talo_Game_Give_Balloon.h"
#include "shell/GameOverlay.h"
#include "PartyGameHarness.h"

namespace {

using engine::Random;
using engine::Vec2;
using Game = Talo_Game_Give_Balloon;

// Half the height enters the expected positions: the panda's centre is at 260 / 2 + 25 = 155 and
// the hand mark at 130 + 70 = 200.
constexpr engine::Size kPanda{200, 260};

class GiveBalloon : public testing_support::PartyGameHarness {
protected:
    void SetUp() override {
        PartyGameHarness::SetUp();
        numberedPictures("bal", 1, 7, ".png", engine::Size(90, 130));
        pictures({"panda.png"}, kPanda);
    }
    // The index is a place counted from the left, not a colour: in kDeal place 0 holds colour 5.
    // The game keeps ownership of the piece.
    static DragPiece* balloon(Game* game, int i) { return game->pieces()[static_cast<size_t>(i)].get(); }
};

// Target 5 drawn again, then 2; its place 2; the others 5, 1 (2 drawn again on the way) and 7.
const std::vector<uint32_t> kDeal = {4, 1, 2, 4, 1, 0, 6};

TEST_F(GiveBalloon, FourDifferentColoursTheAskedOneNeverOrangeThoughOrangeMayFloat) {
    Game* game = play<Game>(kDeal);
    // An empty script proves both redraws happened; a deal without them would use five of the
    // seven draws.
    EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
    EXPECT_EQ(game->getTarget(), 2);
    EXPECT_EQ(tags(game), (std::vector<int>{5, 1, 2, 7}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(balloon(game, i)->getPosition(), Vec2(376 + 140 * static_cast<float>(i), 450));
        EXPECT_EQ(pictureOf(balloon(game, i)), "bal" + std::to_string(tags(game)[static_cast<size_t>(i)]) + ".png");
    }
    EXPECT_EQ(game->getPanda()->getPosition(), Vec2(576, kPanda.height / 2 + 25));
    EXPECT_EQ(game->getHandMark()->getPosition(), Vec2(716, kPanda.height / 2 + 70));
    EXPECT_EQ(game->getHandMark()->getOpacity(), 0);
    ASSERT_FALSE(questionLabels().empty());
    EXPECT_EQ(questionLabels().back()->getString(), "Can you give this panda a blue balloon?");

    // The script fixes one deal, so forty seeded ones check that the rules hold for other draws
    // too.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        Random::clearScripts();
        Random::seedArc4(seed);
        Game* seeded = showUnderOverlay(Game::create(), Talo_Game::profile());
        const std::vector<int> shown = tags(seeded);
        EXPECT_EQ(std::set<int>(shown.begin(), shown.end()).size(), 4u);
        EXPECT_NE(seeded->getTarget(), Game::kOrange);
        EXPECT_EQ(std::count(shown.begin(), shown.end(), seeded->getTarget()), 1);
    }
}

TEST_F(GiveBalloon, TheEnglishQuestionEndsOnTheColourElsewhereItIsOneSound) {
    play<Game>(kDeal);
    listen(3);
    expectHeard({{"game6-part1.mp3", 0.5}, {"game6-balloon2.mp3", 0.5 + Game::kSecondPartAfter}});
    speak("sp");
    play<Game>(kDeal);
    listen(3);
    expectHeard({{"sp_panda_blue.mp3", 0.5}});
}

TEST_F(GiveBalloon, APlainTapOnTheRightBalloonGivesItToThePandaAndEndsTheGame) {
    Game* game = playAsked<Game>(kDeal);
    addBelow();
    DragPiece* right = balloon(game, 2);
    // With no move before the release, the balloon is let go at its own place, (656, 450), and
    // must still travel to the hand mark.
    press(1, right->getPosition());
    startListening();
    touchEnd(1);
    listen(GameOverlay::kFinalAfter + GameOverlay::kNextAfter + 0.1);
    EXPECT_EQ(right->getPosition(), game->getHandMark()->getPosition());
    EXPECT_FLOAT_EQ(right->getScale(), 1);
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(heard[0].sound, "co2.mp3");
    EXPECT_EQ(heard[1].sound, "click.mp3");
    EXPECT_EQ(heard[2].sound, "magic.mp3");
    EXPECT_EQ(heard.back().sound, "next game");
    EXPECT_EQ(stars().size(), 1u);

    // Answered: every touch is refused, even on a balloon.
    for (int i : {0, 2}) {
        press(2, balloon(game, i)->getPosition());
        EXPECT_EQ(game->drag().held(), nullptr);
        release(2);
    }
    // The layer below was added before the winning tap, so a count of 2 means the game kept that
    // press and let just the two late ones through.
    EXPECT_EQ(below->touches, 2);
}

TEST_F(GiveBalloon, AWrongBalloonSaysItsColourFloatsBackAndTheCorrectionFollows) {
    Game* game = playAsked<Game>(kDeal);
    DragPiece* orange = balloon(game, 0);
    dropAndListen(orange, game->getPanda()->getPosition(), 0.5);
    expectHeard({{"co5.mp3", 0}, {"click.mp3", 0}, {"correction", 0.5}});
    EXPECT_EQ(orange->getPosition(), Vec2(376, 450));
    EXPECT_FLOAT_EQ(orange->getScale(), 1);
    EXPECT_TRUE(orange->draggable);
}

TEST_F(GiveBalloon, ACancelledDragOfTheRightBalloonOnlySendsItHome) {
    Game* game = playAsked<Game>(kDeal);
    DragPiece* right = balloon(game, 2);
    press(1, right->getPosition());
    moveTo(1, game->getPanda()->getPosition());
    startListening();
    touchCancel(1);
    listen(1);
    expectHeard({});
    EXPECT_EQ(right->getPosition(), Vec2(656, 450));
    EXPECT_FLOAT_EQ(right->getScale(), 1);
    // Taking the balloon again shows that the cancel counted as no answer, since an answered game
    // refuses touches.
    press(2, right->getPosition());
    EXPECT_EQ(game->drag().held(), right);
    release(2);
}

}  // namespace
