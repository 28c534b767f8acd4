/*
 * Deals twelve balloons in three colours from scripted or seeded draws and then taps them,
 * checking the grid, the sounds with their times and the state left behind. A right balloon is
 * hidden and replaced by a blown-up sprite on the game layer, a wrong one stays and can be tapped
 * again, and the fourth right one ends the game. Most tests share one scripted deal, so the colour
 * at every place of the grid is known before the first tap. The question is checked in English as
 * three sounds and in French as one.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/party/games/Talo_Game_Touch_Balloons.h"
#include "PartyGameHarness.h"

namespace {

using engine::MenuItem;
using engine::Random;
using Game = Talo_Game_Touch_Balloons;

// Indexed by colour number less one, as colours run from 1 to 7: colour 5 is orange.
const char* const kColourNames[] = {"purple", "blue", "green", "yellow", "orange", "red", "pink"};

class TouchBalloons : public testing_support::PartyGameHarness {
protected:
    void SetUp() override {
        PartyGameHarness::SetUp();
        numberedPictures("balloon-", 1, 7, "a.png", engine::Size(100, 140));
        // The b pictures are twice the size of the a pictures, so the risen copy and the grid
        // balloon differ in picture as well as in size.
        numberedPictures("balloon-", 1, 7, "b.png", engine::Size(200, 280));
    }
    std::vector<MenuItem*> rightBalloons(Game* game) const { return rightItems(game->getAnswers()); }
    std::vector<MenuItem*> wrongBalloons(Game* game) const { return wrongItems(game->getAnswers()); }
    // The blown-up balloons on the game layer.
    std::vector<engine::Sprite*> blown(Game* game) const {
        std::vector<engine::Sprite*> out;
        for (engine::Node* child : game->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite && sprite->getZOrder() == Game::kBlownZ)
                out.push_back(sprite);
        return out;
    }
};

// Colours 3, 5 and 7 (3 and 5 drawn again on the way), the second asked for; then the places.
const std::vector<uint32_t> kDeal = {2, 2, 4, 2, 4, 6, 1, 11, 11, 0, 5, 5, 3, 8, 1, 9, 2, 10, 4, 7, 6};
// The colour of each grid balloon: places 0-3 colour 3, 4-7 colour 5, 8-11 colour 7.
const std::vector<int> kGridColours = {7, 3, 5, 3, 7, 3, 7, 3, 7, 5, 5, 5};

TEST_F(TouchBalloons, ThreeColoursFourBalloonsEachInTheGridTheAskedOneAmongThem) {
    // After the colours and the target, each grid balloon draws a place from 0 to 11 and draws
    // again if the place is taken. The first gets 11 and so colour 7; the second draws 11 again,
    // then 0, and gets colour 3; the third gets 5 and so colour 5.
    Game* game = play<Game>(kDeal);
    EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
    EXPECT_EQ(game->getColours(), (std::array<int, 3>{3, 5, 7}));
    // The target draw is an index into the three colours and not a colour number: 1 picks the
    // second one, 5.
    EXPECT_EQ(game->getTarget(), 5);

    const std::vector<MenuItem*> balloons = game->getAnswers().items();
    ASSERT_EQ(balloons.size(), 12u);
    for (size_t i = 0; i < balloons.size(); ++i) {
        SCOPED_TRACE(i);
        const int colour = kGridColours[i];
        EXPECT_EQ(balloons[i]->getTag(), colour);
        EXPECT_EQ(pictureOf(balloons[i]), "balloon-" + std::to_string(colour) + "a.png");
        EXPECT_EQ(game->getAnswers().isRight(balloons[i]), colour == 5);
        EXPECT_FLOAT_EQ(balloons[i]->getPositionX(), 336 + 160 * static_cast<float>(i % 4));
        // The integer division i / 4 happens before the cast and gives the row, while i % 4 gives
        // the column. Balloon 5 is in column 1 and row 1, at (496, 275).
        EXPECT_FLOAT_EQ(balloons[i]->getPositionY(), 440 - 165 * static_cast<float>(i / 4));
    }
    EXPECT_EQ(game->getAnswers().needed(), 4);

    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        // Leftover scripted draws would otherwise mix into the seeded ones.
        Random::clearScripts();
        Random::seedArc4(seed);
        Game* seeded = showUnderOverlay(Game::create(), Talo_Game::profile());
        std::map<int, int> perColour;
        // A colour met for the first time starts at 0 in the map, so the map's size is the number
        // of colours dealt.
        for (MenuItem* balloon : seeded->getAnswers().items()) ++perColour[balloon->getTag()];
        ASSERT_EQ(perColour.size(), 3u);
        for (const auto& [colour, count] : perColour) {
            EXPECT_GE(colour, 1);
            EXPECT_LE(colour, 7);
            EXPECT_EQ(count, 4);
        }
        // The asked colour has to be one of the dealt ones, or the game could not be won.
        EXPECT_EQ(perColour.count(seeded->getTarget()), 1u);
        EXPECT_EQ(rightBalloons(seeded).size(), 4u);
    }
}

TEST_F(TouchBalloons, AStreamThatNeverGivesAFreePlaceStillDealsEveryPlaceOnce) {
    std::vector<uint32_t> stuck = {0, 1, 2, 0};
    // The first four draws give colours 1, 2 and 3 and ask for colour 1. The first balloon then
    // takes place 0, and every later zero is refused as taken. The counts of four show that the
    // substitute places are free ones, with none used twice.
    stuck.insert(stuck.end(), 12000, 0);
    Game* game = play<Game>(stuck);
    std::map<int, int> perColour;
    for (MenuItem* balloon : game->getAnswers().items()) ++perColour[balloon->getTag()];
    EXPECT_EQ(perColour, (std::map<int, int>{{1, 4}, {2, 4}, {3, 4}}));
    EXPECT_GE(logs().count("Talo_Game_Touch_Balloons places: no fitting draw"), 1u);
}

TEST_F(TouchBalloons, ARightBalloonSpeaksItsColourIsGoneForGoodAndItsBlownUpCopyRises) {
    Game* game = play<Game>(kDeal);
    listen(3);
    // The first balloon of colour 5 in the shared deal, the third one of the top row.
    MenuItem* balloon = rightBalloons(game).front();
    // Kept as a copy from before the tap, to compare with the star and the risen sprite
    // afterwards.
    const engine::Vec2 at = balloon->getPosition();
    tapAndListen(balloon, 0.25);
    expectHeard({{"click.mp3", 0}, {"magic.mp3", 0}, {"co5.mp3", 0}, {"balloonfill.mp3", 0}});
    EXPECT_FALSE(balloon->isVisible());
    ASSERT_EQ(stars().size(), 1u);
    EXPECT_EQ(stars()[0]->getPosition(), at);

    ASSERT_EQ(blown(game).size(), 1u);
    engine::Sprite* copy = blown(game).front();
    EXPECT_EQ(pictureOf(copy), "balloon-5b.png");
    EXPECT_NEAR(copy->getScale(), 1.0f, 0.05);
    // Brings the time since the tap to 0.55 seconds, just past the praise at 0.5. The recording
    // goes on, so the sounds of the tap are still in the list.
    listen(0.3);
    expectHeard({{"click.mp3", 0}, {"magic.mp3", 0}, {"co5.mp3", 0}, {"balloonfill.mp3", 0}, {"praise", 0.5}});
    listen(4.5);
    EXPECT_NEAR(copy->getPositionX(), at.x, 1e-3);
    // About five seconds after the tap the copy is 1500 higher at the same x. It is still a child
    // of the game then, so the pointer stays valid.
    EXPECT_NEAR(copy->getPositionY(), at.y + 1500, 10);

    // Its place stays empty: a tap there finds nothing.
    audio().clearRecord();
    // The item is hidden but still exists, so its node can be used to aim at the empty place. The
    // count of found balloons must not rise for it.
    tapNode(balloon);
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(game->getAnswers().found(), 1);
}

TEST_F(TouchBalloons, AWrongBalloonSpeaksItsColourAndTheCorrectionFollowsHalfASecondLater) {
    for (const char* language : {"en", "fr"}) {
        SCOPED_TRACE(language);
        speak(language);
        Game* game = play<Game>(kDeal);
        listen(3);
        MenuItem* balloon = game->getAnswers().items()[0];  // colour 7
        tapAndListen(balloon, 1);
        const std::string word = std::string(language) == "en" ? "co7.mp3" : "fr_co7.mp3";
        expectHeard({{word, 0}, {"click.mp3", 0}, {"correction", 0.5}});
        EXPECT_TRUE(balloon->isVisible());
        EXPECT_TRUE(blown(game).empty());
        // The wrong balloon stays in play, so a second tap must speak its colour again.
        tapAndListen(balloon, 0.1);
        EXPECT_EQ(heard.front().sound, word);
    }
}

TEST_F(TouchBalloons, TheFourthRightBalloonWinsAndTheOtherEightDoNothingThen) {
    Game* game = play<Game>(kDeal);
    listen(3);
    const std::vector<MenuItem*> right = rightBalloons(game);
    for (size_t i = 0; i < 3; ++i) {
        tapNode(right[i]);
        // Waits past the praise at 0.5, so the sounds of one tap do not run into those of the
        // next.
        listen(0.6);
        EXPECT_FALSE(pending(&GameOverlay::finalAnswer));
    }
    tapAndListen(right[3], 4.5);
    // The times count from the fourth tap alone. The second magic.mp3 at 0 is absent from the list
    // for a single right balloon, and the cheer and the next game come only with this last one.
    expectHeard({{"click.mp3", 0},
                 {"magic.mp3", 0},
                 {"co5.mp3", 0},
                 {"balloonfill.mp3", 0},
                 {"magic.mp3", 0},
                 {"praise", 0.5},
                 {"cheer", 0.85},
                 {"next game", 4.35}});
    EXPECT_EQ(blown(game).size(), 4u);

    audio().clearRecord();
    // The eight balloons of the other colours are still visible after the win, so silence here
    // means the game has stopped taking answers.
    for (MenuItem* balloon : wrongBalloons(game)) tapNode(balloon);
    EXPECT_TRUE(effects().empty());
    EXPECT_FALSE(pending(&GameOverlay::wrongAnswer));
    for (MenuItem* balloon : wrongBalloons(game)) EXPECT_TRUE(balloon->isVisible());
}

TEST_F(TouchBalloons, TheEnglishQuestionComesInThreePartsAndTheSpeakerStartsItAllOver) {
    // Targets 1 to 7 through the first of colours (c, c + 1, c + 2).
    for (int target = 1; target <= 7; ++target) {
        SCOPED_TRACE(target);
        // The remainders keep the draws between 0 and 6: target 7 draws 6, 0, 1 and gets colours
        // 7, 1, 2. The final 0 asks for the first of them, and the places are left unscripted
        // because the question does not depend on them.
        play<Game>({static_cast<uint32_t>(target - 1), static_cast<uint32_t>(target % 7),
                    static_cast<uint32_t>((target + 1) % 7), 0});
        ASSERT_EQ(questionLabels().size(), 1u);
        EXPECT_EQ(questionLabels()[0]->getString(),
                  std::string("Touch all the ") + kColourNames[target - 1] + " balloons to blow them up!");
        listen(3);
        const std::string word = "co" + std::to_string(target) + ".mp3";
        expectHeard({{"game3-part1.mp3", 0.5}, {word, 2.0}, {"game3-part3.mp3", 2.6}});
    }

    // Goes on with the last game of the loop, which is why the word below is co7.mp3.
    startListening();
    tapWhileListening(overlay()->getSpeakerButton());
    listen(1.7);
    tapWhileListening(overlay()->getSpeakerButton());
    listen(2.5);
    // The second tap comes after 1.7 seconds and two frames. The first question got as far as its
    // colour word at 1.5, but its third part was due at 2.1 and is dropped, so game3-part3.mp3 is
    // expected once, 2.1 seconds after the second tap.
    const double again = 1.7 + 2 * kFrame;
    expectHeard({{"game3-part1.mp3", kFrame},
                 {"co7.mp3", 1.5 + kFrame},
                 {"game3-part1.mp3", again},
                 {"co7.mp3", again + 1.5},
                 {"game3-part3.mp3", again + 2.1}});
}

TEST_F(TouchBalloons, InOtherLanguagesTheQuestionIsOneSoundOfTheColour) {
    testing_support::writeFile(assets / "zortalo.j",
                               R"({"touch_all_green": {"fr": "Touche tous les ballons verts !"}})");
    speak("fr");
    // Colours 3, 4 and 5 with the first one asked for: colour 3 is green, which leads to the text
    // under touch_all_green and the sound of the same name with fr_ in front.
    play<Game>({2, 3, 4, 0});
    ASSERT_EQ(questionLabels().size(), 1u);
    EXPECT_EQ(questionLabels()[0]->getString(), "Touche tous les ballons verts !");
    listen(3);
    expectHeard({{"fr_touch_all_green.mp3", 0.5}});
}

}  // namespace
