/*
 * Tests the game of putting an asked number of candles on a cake. Scripted draws fix the number, 3
 * or 5, and the colours of nine candles. Simulated touches drag them: a drop beside the cake sends
 * the candle back, while a drop on it hides the candle, says the count and shows one of nine
 * hidden places on the cake in the same colour. At the asked number the song plays and the next
 * game follows. The checks compare positions, pictures and the sounds heard with their times.
 */
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/party/games/Talo_Game_Put_Candles.h"
#include "shell/GameOverlay.h"
#include "PartyGameHarness.h"

namespace {

using engine::Random;
using engine::Vec2;
using Game = Talo_Game_Put_Candles;

constexpr engine::Size kCandle{30, 120};
constexpr engine::Size kCake{400, 200};
// On the cake's top, its middle at (576, 90).
const Vec2 kOnTheCake(576, 150);
// The English question's later parts.
constexpr double kSpoken = 1.7;

class PutCandles : public testing_support::PartyGameHarness {
protected:
    void SetUp() override {
        PartyGameHarness::SetUp();
        // Two picture sets with the same seven numbers: can for the candles in the row, Talo_can
        // for the places shown on the cake.
        numberedPictures("can", 1, 7, ".png", kCandle);
        numberedPictures("Talo_can", 1, 7, ".png", kCandle);
        pictures({"cake.png"}, kCake);
    }
    static DragPiece* candle(Game* game, int k) { return game->pieces()[static_cast<size_t>(k)].get(); }
    // The asked number's draws (from a fresh store: 1 drawn again, then 3), then colours 1 to 7, 1, 2.
    static std::vector<uint32_t> deal(std::vector<uint32_t> asked = {0, 2}) {
        // Nine draws, one for each candle. A draw of c gives picture c + 1, so the last two
        // candles repeat pictures 1 and 2.
        for (uint32_t c = 0; c < 9; ++c) asked.push_back(c % 7);
        return asked;
    }
    std::vector<int> lit(Game* game) const { return visibleIndexes(game->getSlots()); }
};

TEST_F(PutCandles, NineCandlesAboveTheCakeAndNineHiddenPlacesOnItInAZigzag) {
    Game* game = play<Game>(deal());
    EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
    EXPECT_EQ(game->getAsked(), 3);
    EXPECT_EQ(game->getCake()->getPosition(), Vec2(576, 90));
    ASSERT_EQ(game->pieces().size(), 9u);
    ASSERT_EQ(game->getSlots().size(), 9u);
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        const std::string picture = "can" + std::to_string(k % 7 + 1) + ".png";
        EXPECT_EQ(candle(game, k)->getPosition(), Vec2(276 + 76 * static_cast<float>(k), 450));
        EXPECT_EQ(candle(game, k)->getTag(), k % 7 + 1);
        EXPECT_EQ(pictureOf(candle(game, k)), picture);
        engine::Sprite* slot = game->getSlots()[static_cast<size_t>(k)];
        // Places are 33 units apart, even ones at height 224 and odd ones at 240, which makes the
        // zigzag; place 4 is the middle one at x 583.
        EXPECT_EQ(slot->getPosition(), Vec2(451 + 33 * static_cast<float>(k), k % 2 == 0 ? 224 : 240));
        EXPECT_FLOAT_EQ(slot->getScale(), Game::kSlotScale);
        EXPECT_FALSE(slot->isVisible());
    }
    ASSERT_FALSE(questionLabels().empty());
    EXPECT_EQ(questionLabels().back()->getString(), "Can you put 3 candles on the cake?");
}

TEST_F(PutCandles, PlaysAlternateBetweenThreeAndFive) {
    // A draw asks for its value plus one; 1 and 2 are refused, and so is the number stored by the
    // play before, so the plays depend on their order. The third play draws 5, which was last,
    // then 2, then 3.
    const std::vector<std::vector<uint32_t>> asked = {{0, 2}, {2, 4}, {4, 1, 2}, {0, 2, 4}};
    const int expected[] = {3, 5, 3, 5};
    for (size_t i = 0; i < asked.size(); ++i) {
        SCOPED_TRACE(i);
        Game* game = play<Game>(deal(asked[i]));
        EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
        EXPECT_EQ(game->getAsked(), expected[i]);
        EXPECT_EQ(store().getInt(Game::kLastKey), expected[i]);
    }
}

TEST_F(PutCandles, ATouchBesideACandleInsideHalfAgainItsPictureTakesIt) {
    Game* game = playAsked<Game>(deal(), kSpoken);
    DragPiece* third = candle(game, 2);
    // The picture is 30 by 120, so the touch area is 45 by 180 and reaches 22.5 to each side and
    // 90 up and down. Offsets of 22 and 89 are inside; the 91 tried afterwards is outside.
    for (const Vec2& off : {Vec2(22, 0), Vec2(0, -89), Vec2(-22, 89)}) {
        press(1, third->getPosition() + off);
        EXPECT_EQ(game->drag().held(), third);
        release(1);
        listen(1);
    }
    press(1, third->getPosition() + Vec2(0, 91));
    EXPECT_EQ(game->drag().held(), nullptr);
    release(1);
}

TEST_F(PutCandles, ACandleBesideTheCakeGoesBackWithTheCorrectionAtOnceAndNoNumber) {
    Game* game = playAsked<Game>(deal(), kSpoken);
    DragPiece* first = candle(game, 0);
    dropAndListen(first, Vec2(150, 150), 1);
    expectHeard({{"correction", 0}, {"click.mp3", 0}});
    EXPECT_EQ(first->getPosition(), Vec2(276, 450));
    EXPECT_FLOAT_EQ(first->getScale(), 1);
    EXPECT_TRUE(lit(game).empty());
}

TEST_F(PutCandles, EachCandleOnTheCakeIsCountedAndLightsTheNextPlaceFromTheMiddleOut) {
    Game* game = playAsked<Game>(deal({4}), kSpoken);
    ASSERT_EQ(game->getAsked(), 5);
    // The middle place 4 comes first, then one to the right and one to the left in turn.
    const std::vector<int> order = {4, 5, 3, 6, 2};
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        // Candles are taken from the right end, 8, 7, 6 and 5, while the places light from the
        // middle: the place follows from the count, not from the candle.
        DragPiece* piece = candle(game, 9 - n);
        dropAndListen(piece, kOnTheCake, 0.5);
        expectHeard({{std::to_string(n) + ".mp3", 0}, {"magic.mp3", 0}, {"click.mp3", 0}, {"praise", 0.5}});
        EXPECT_FALSE(piece->isVisible());
        EXPECT_EQ(lit(game).size(), static_cast<size_t>(n));
        engine::Sprite* slot = game->getSlots()[static_cast<size_t>(order[static_cast<size_t>(n - 1)])];
        EXPECT_TRUE(slot->isVisible());
        EXPECT_EQ(pictureOf(slot), "Talo_can" + std::to_string(piece->getTag()) + ".png");
        EXPECT_EQ(stars().back()->getPosition(), slot->getPosition());

        // On the cake for good: its place takes no finger.
        press(2, piece->getPosition());
        EXPECT_EQ(game->drag().held(), nullptr);
        release(2);
    }
    // The fifth candle is kept out of the loop because it reaches the asked number, where other
    // sounds follow.
    dropAndListen(candle(game, 0), kOnTheCake, 0.1);
    EXPECT_EQ(lit(game), (std::vector<int>{2, 3, 4, 5, 6}));
}

TEST_F(PutCandles, AtTheAskedNumberTheKidsJumpTheSongPlaysAndTheNextGameComesLater) {
    Game* game = playAsked<Game>(deal(), kSpoken);
    dropAt(candle(game, 0), kOnTheCake);
    dropAt(candle(game, 1), kOnTheCake);
    // Lets the second candle's praise, half a second after its drop, pass before the sounds of the
    // third are checked.
    listen(1);
    addBelow();
    dropAndListen(candle(game, 2), kOnTheCake, 7);
    expectHeard({{"3.mp3", 0},
                 {"magic.mp3", 0},
                 {"cheer", 0},
                 {"birthdaysong.mp3", 0},
                 {"click.mp3", 0},
                 {"praise", 0.5},
                 {"next game", 6.5}});
    // The candles left over shrink to nothing and no longer take a touch: the press on one of them
    // goes through to what lies beneath.
    for (int k = 3; k < 9; ++k) EXPECT_FLOAT_EQ(candle(game, k)->getScale(), 0);
    press(2, candle(game, 4)->getPosition());
    EXPECT_EQ(below->touches, 1);
    release(2);
}

TEST_F(PutCandles, OtherLanguagesSayTheNumberAfterTheirDelay) {
    speak("fr");
    play<Game>(deal());
    listen(3);
    expectHeard({{"fr_put_candles.mp3", 0.5}, {"fr_3.mp3", 0.5 + 1.15}});
    speak("xx");
    // The play before stored 3, so the draw of 2 is refused and 4 asks for 5. In this language no
    // number follows the question.
    play<Game>(deal({2, 4}));
    listen(3);
    expectHeard({{"xx_put_candles.mp3", 0.5}});
    speak("en");
    play<Game>(deal());
    listen(3);
    expectHeard({{"game7-part1.mp3", 0.5}, {"3.mp3", 1.6}, {"game7-part3.mp3", 2.2}});
}

}  // namespace
