/*
 * Tests the game in which a robot's age is told and the candle with that number has to go on the
 * cake. A play draws the age, the right candle's slot, the three other numbers and the robot, in
 * that order; the slot is stored so that the next play uses a different one. A scripted deal pins
 * exact results and seeded plays check the rules over many deals. A wrong candle or a missed cake
 * sends the candle gliding back; the right drop stays and leads to the song and the next game.
 */
#include <set>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/party/games/Talo_Game_Put_Number.h"
#include "shell/GameOverlay.h"
#include "PartyGameHarness.h"

namespace {

using engine::Random;
using engine::Vec2;
using Game = Talo_Game_Put_Number;

constexpr engine::Size kCake{300, 200};
// On the cake, which stands at (751, 125) at 0.85.
const Vec2 kOnTheCake(751, 150);
// The English question's later parts.
constexpr double kSpoken = 3.7;

class PutNumber : public testing_support::PartyGameHarness {
protected:
    void SetUp() override {
        PartyGameHarness::SetUp();
        numberedPictures("candle-", 2, 9, ".png", engine::Size(40, 120));
        numberedPictures("robot-", 1, 4, ".png", engine::Size(200, 300));
        pictures({"cake.png"}, kCake);
    }
    static DragPiece* candle(Game* game, int i) { return game->pieces()[static_cast<size_t>(i)].get(); }
};

// Age 7; its slot 0 (the fresh store's) drawn again, then 2; the others 2, 9 and 3 (7 and 2
// drawn again on the way); robot 2.
const std::vector<uint32_t> kDeal = {5, 0, 2, 5, 0, 0, 7, 1, 1};

// In kDeal a draw plus 2 is a candle's number and a draw plus 1 is a robot. The first draw, 5,
// gives age 7; with it in slot 2, the others 2, 9 and 3 fill slots 0, 1 and 3 in order, hence 2,
// 9, 7, 3.
TEST_F(PutNumber, FourDistinctNumberedCandlesTheAgeInANewSlotBesideTheCakeAndRobot) {
    Game* game = play<Game>(kDeal);
    EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
    EXPECT_EQ(game->getAge(), 7);
    EXPECT_EQ(game->getRightSlot(), 2);
    EXPECT_EQ(store().getInt(Game::kSlotKey), 2);
    EXPECT_EQ(game->getRobot(), 2);
    EXPECT_EQ(tags(game), (std::vector<int>{2, 9, 7, 3}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(candle(game, i)->getPosition(), Vec2(276 + 180 * static_cast<float>(i), 450));
        EXPECT_EQ(pictureOf(candle(game, i)), "candle-" + std::to_string(tags(game)[static_cast<size_t>(i)]) + ".png");
    }
    EXPECT_EQ(game->getCake()->getPosition(), Vec2(751, 125));
    ASSERT_FALSE(questionLabels().empty());
    EXPECT_EQ(questionLabels().back()->getString(), "This robot is 7 years old. Put the candle on the cake!");

    // The scripted play's slot is the first one to avoid; after it, each seeded play must avoid
    // the slot of the play before.
    int last = 2;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        // Scripts are cleared so that the seeded generator decides the draws; fixed seeds repeat
        // the same deals in each run.
        Random::clearScripts();
        Random::seedArc4(seed);
        Game* seeded = showUnderOverlay(Game::create(), Talo_Game::profile());
        EXPECT_NE(seeded->getRightSlot(), last);
        last = seeded->getRightSlot();
        const std::vector<int> shown = tags(seeded);
        // A set drops duplicates, so a size of 4 means four different numbers.
        EXPECT_EQ(std::set<int>(shown.begin(), shown.end()).size(), 4u);
        for (int n : shown) {
            EXPECT_GE(n, 2);
            EXPECT_LE(n, 9);
        }
        EXPECT_EQ(shown[static_cast<size_t>(seeded->getRightSlot())], seeded->getAge());
    }
}

TEST_F(PutNumber, TheEnglishQuestionSaysYearsEvenForTheYoungest) {
    // These draws need no second try: age 2, slot 1, then 3, 4 and 5, and robot 1.
    play<Game>({0, 1, 1, 2, 3, 0});
    ASSERT_FALSE(questionLabels().empty());
    EXPECT_EQ(questionLabels().back()->getString(), "This robot is 2 years old. Put the candle on the cake!");
    listen(5);
    expectHeard({{"game10-part1.mp3", 0.5}, {"2yo.mp3", 2.4}, {"game10-part3.mp3", 4.1}});
}

TEST_F(PutNumber, OtherLanguagesAskTheRequestAfterTheirDelay) {
    speak("ge");
    play<Game>(kDeal);
    listen(5);
    expectHeard({{"ge_robot_7.mp3", 0.5}, {"ge_put_candle_cake.mp3", 0.5 + 3.8}});
}

TEST_F(PutNumber, ALanguageTheTableLacksWaitsItsDefaultAndSaysSoOnce) {
    speak("xx");
    Game* game = play<Game>(kDeal);
    listen(4);
    // The default wait is 2.5 seconds from the start of the first part: 0.5 + 2.5 = 3.
    expectHeard({{"xx_robot_7.mp3", 0.5}, {"xx_put_candle_cake.mp3", 3}});
    startListening();
    // Asks again with the speaker's delay, so the first part comes without the half second before
    // it. The log line must still be there just once after both askings.
    game->startGameSound(OverlayGame::kSpeakerDt);
    listen(4);
    expectHeard({{"xx_robot_7.mp3", 0}, {"xx_put_candle_cake.mp3", 2.5}});
    EXPECT_EQ(logs().count("SpokenQuestion: no delay for the language \"xx\""), 1u);
}

TEST_F(PutNumber, AWrongCandleOnTheCakeAndAnyCandleElsewhereGlideBackWithTheCorrection) {
    Game* game = playAsked<Game>(kDeal, kSpoken);
    struct Drop {
        int candle;
        Vec2 to;
    };
    // Candle 0 carries 2, the wrong number, and lands on the cake. Candle 2 carries the right 7
    // but lands at x 300, far to the left of the cake at 751.
    for (const Drop& drop : {Drop{0, kOnTheCake}, Drop{2, Vec2(300, 150)}}) {
        SCOPED_TRACE(drop.candle);
        DragPiece* piece = candle(game, drop.candle);
        const Vec2 home = piece->getPosition();
        dropAndListen(piece, drop.to, DragPieces::kHomeSeconds);
        expectHeard({{"correction", 0}, {"click.mp3", 0}});
        EXPECT_EQ(piece->getPosition(), home);
        EXPECT_FLOAT_EQ(piece->getScale(), 1);
        EXPECT_TRUE(piece->draggable);
        listen(1);
    }
}

TEST_F(PutNumber, TheRightDropStaysOnTheCakeTheOthersShrinkAwayAndTheSongFollows) {
    Game* game = playAsked<Game>(kDeal, kSpoken);
    addBelow();
    DragPiece* right = candle(game, 2);
    // Eight seconds reach past the call for the next game at 7.5.
    dropAndListen(right, kOnTheCake, 8);
    expectHeard({{"magic.mp3", 0},
                 {"praise", 0},
                 {"click.mp3", 0},
                 {"cheer", 1},
                 {"birthdaysong.mp3", 1},
                 {"next game", 7.5}});
    EXPECT_EQ(right->getPosition(), Vec2(751, 355));
    EXPECT_GT(right->getScale(), 1);
    for (int i : {0, 1, 3}) EXPECT_FLOAT_EQ(candle(game, i)->getScale(), 0);
    EXPECT_EQ(stars().size(), 1u);
    // The placed candle can't be picked up again: a press on it reaches what lies beneath.
    press(2, right->getPosition());
    EXPECT_EQ(below->touches, 1);
    release(2);
}

}  // namespace
