/*
 * Plays the spelling game, in which thirteen letters are dragged onto the outlines of a greeting.
 * The fixture creates the game itself, with scripted places, so every test begins with the same
 * board and first lets the question pass if it is going to drag. Letters and outlines share an
 * index k into the greeting, but a letter is matched by its tag, so repeated letters can swap
 * outlines. The tests follow a drop through judging, filling or gliding home, up to the spelling
 * and song that end the game.
 */
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/party/games/Talo_Game_Happy_Birthday.h"
#include "PartyGameHarness.h"

namespace {

using engine::Sprite;
using engine::Vec2;
using Game = Talo_Game_Happy_Birthday;

const char kGreeting[] = "happybirthday";

// Letter 0 on place 12, letter 1 (12 again, then 0) on place 0, letter k on place k − 1 after.
const std::vector<uint32_t> kPlaces = {12, 12, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

class HappyBirthday : public testing_support::PartyGameHarness {
protected:
    void SetUp() override {
        PartyGameHarness::SetUp();
        // The greeting has thirteen letters but nine different ones, and each needs an outline
        // picture and a slightly smaller letter picture.
        for (char c : std::string("abdhiprty")) {
            pictures({std::string("letter-") + c + "_w.png"}, engine::Size(90, 100));
            pictures({std::string("letter-") + c + ".png"}, engine::Size(80, 90));
        }
        game = play<Game>(kPlaces);
    }
    // Past the question, before the letters are dragged.
    void afterQuestion() { listen(1); }
    DragPiece* letter(size_t k) const { return game->pieces()[k].get(); }
    Sprite* outline(size_t k) const { return game->getOutlines()[k]; }
    // Sounds are numbered by place in the alphabet, as the tags are: 'h' gives l8.mp3 and 'y'
    // gives l25.mp3.
    static std::string soundOf(char c) { return "l" + std::to_string(c - 'a' + 1) + ".mp3"; }
    // Takes the letter at its centre and lets it go with its centre at `to`; the clock starts at
    // the release.
    void dropAndListen(DragPiece* piece, const Vec2& to) {
        press(1, piece->getPosition());
        moveTo(1, to);
        startListening();
        touchEnd(1);
    }

    Game* game = nullptr;
};

TEST_F(HappyBirthday, TheOutlinesSpellTheGreetingInTwoLinesAndTheLettersLieOnTheirDrawnPlaces) {
    // Fourteen draws serve thirteen letters, so an empty script shows that the occupied place 12
    // was refused once.
    EXPECT_EQ(engine::Random::scriptedArc4Remaining(), 0u);
    const float w = game->visibleSize().width;
    const float h = game->visibleSize().height;
    ASSERT_EQ(game->getOutlines().size(), 13u);
    ASSERT_EQ(game->pieces().size(), 13u);
    for (size_t k = 0; k < 13; ++k) {
        SCOPED_TRACE(k);
        const char c = kGreeting[k];
        EXPECT_EQ(outline(k)->getTag(), c - 'a' + 1);
        EXPECT_EQ(pictureOf(outline(k)), std::string("letter-") + c + "_w.png");
        const Vec2 at = k < 5 ? Vec2(w / 2 - 200 + 100 * static_cast<float>(k), h - 150)
                              : Vec2(w / 2 - 355 + 100 * static_cast<float>(k - 5), h - 280);
        EXPECT_EQ(outline(k)->getPosition(), at);

        EXPECT_EQ(letter(k)->getTag(), c - 'a' + 1);
        EXPECT_EQ(pictureOf(letter(k)), std::string("letter-") + c + ".png");
        // The places are two rows as well, seven above six. Letter 0 on place 12 lies at w / 2 -
        // 255 + 500, the right end of the lower row.
        const int place = k == 0 ? 12 : static_cast<int>(k) - 1;
        const Vec2 home = place < 7 ? Vec2(w / 2 - 305 + 100 * static_cast<float>(place), 220)
                                    : Vec2(w / 2 - 255 + 100 * static_cast<float>(place - 7), 90);
        EXPECT_EQ(letter(k)->getPosition(), home);
    }
    expectQuestion("Can you spell Happy Birthday?", "game9.mp3");
}

TEST_F(HappyBirthday, EitherOfTwoLikeLettersFitsEitherOfTheirOutlines) {
    afterQuestion();
    // The second p, h, a and y onto the first outline of their letter, and the first ones onto
    // the second.
    const std::vector<std::pair<size_t, size_t>> drops = {{3, 2}, {2, 3}, {9, 0}, {0, 9}, {11, 1}, {1, 11}, {12, 4}, {4, 12}};
    for (const auto& [l, o] : drops) {
        SCOPED_TRACE(l);
        const int left = game->getLeft();
        // The small offset shows that a letter need not be let go exactly on the centre of its
        // outline.
        dropAndListen(letter(l), outline(o)->getPosition() + Vec2(10, -10));
        listen(0.6);
        expectHeard({{"magic.mp3", 0}, {soundOf(kGreeting[l]), 0}, {"click.mp3", 0}, {"praise", 0.5}});
        EXPECT_EQ(game->getLeft(), left - 1);
        ASSERT_EQ(outline(o)->getChildrenCount(), 1u);
        auto* filled = dynamic_cast<Sprite*>(outline(o)->getChildren()[0]);
        ASSERT_NE(filled, nullptr);
        EXPECT_EQ(pictureOf(filled), std::string("letter-") + kGreeting[l] + ".png");
        // A child's position is relative to its parent, so (45, 50) is the middle of the 90 by 100
        // outline.
        EXPECT_EQ(filled->getPosition(), Vec2(45, 50));
        EXPECT_EQ(outline(o)->getOpacity(), 0);
        EXPECT_FALSE(letter(l)->isVisible());
        EXPECT_EQ(letter(l)->getPosition(), outline(o)->getPosition());
    }
}

TEST_F(HappyBirthday, OnlyTheNearestOutlineCountsEvenWhenItIsFilled) {
    afterQuestion();
    dropAndListen(letter(2), outline(2)->getPosition());
    listen(1);
    // The second p reaches into the empty second P, but the filled first one is nearer.
    const Vec2 home = letter(3)->getPosition();
    // The outlines stand 100 apart, so the letter is 45 from the filled one and 55 from the empty
    // one. Being 80 wide, it still overlaps the empty one by 30, which must not count.
    dropAndListen(letter(3), outline(2)->getPosition() + Vec2(45, 0));
    listen(0.6);
    expectHeard({{"l16.mp3", 0}, {"click.mp3", 0}, {"correction", 0.5}});
    EXPECT_EQ(letter(3)->getPosition(), home);
    EXPECT_EQ(outline(3)->getChildrenCount(), 0u);
    EXPECT_TRUE(letter(3)->draggable);
}

TEST_F(HappyBirthday, ALetterAwayFromEveryOutlineOrOnAnotherLetterGlidesHomeAndIsCorrected) {
    afterQuestion();
    const Vec2 home = letter(0)->getPosition();
    for (const Vec2& to : {Vec2(60, 380), outline(1)->getPosition()}) {
        dropAndListen(letter(0), to);
        listen(0.3);
        // After 0.3 seconds the letter must still be on its way, and after 0.6 it must be home; a
        // jump straight back would fail here.
        EXPECT_NE(letter(0)->getPosition(), home);
        listen(0.3);
        expectHeard({{"l8.mp3", 0}, {"click.mp3", 0}, {"correction", 0.5}});
        EXPECT_EQ(letter(0)->getPosition(), home);
        EXPECT_FLOAT_EQ(letter(0)->getScale(), 1);
        listen(1.5);
    }
    EXPECT_EQ(game->getLeft(), 13);
}

TEST_F(HappyBirthday, ACancelledDragGoesHomeWithNothingJudged) {
    afterQuestion();
    const Vec2 home = letter(0)->getPosition();
    press(1, home);
    moveTo(1, outline(0)->getPosition());
    startListening();
    touchCancel(1);
    listen(1);
    expectHeard({});
    EXPECT_EQ(letter(0)->getPosition(), home);
    EXPECT_EQ(outline(0)->getChildrenCount(), 0u);
}

TEST_F(HappyBirthday, AfterTheLastLetterTheGreetingIsSpelledThenTheSongAndTheNextGame) {
    afterQuestion();
    // Stops one short of the end, because the last letter's drop starts the closing sequence and
    // is timed on its own.
    for (size_t k = 0; k + 1 < 13; ++k) {
        dropAndListen(letter(k), outline(k)->getPosition());
        listen(0.6);
    }
    dropAndListen(letter(12), outline(12)->getPosition());
    listen(20);
    std::vector<Heard> expected = {{"magic.mp3", 0}, {"l25.mp3", 0}, {"click.mp3", 0}};
    // The first letter is spelled 0.85 seconds after the drop and the thirteenth at 11.05. The
    // cheer and the song follow one step later, at 11.9, in place of the usual praise.
    for (int k = 0; k < 13; ++k) expected.push_back({soundOf(kGreeting[k]), 0.85 * (k + 1)});
    expected.push_back({"cheer", 11.9});
    expected.push_back({"birthdaysong.mp3", 11.9});
    expected.push_back({"next game", 18.4});
    expectHeard(expected);
    EXPECT_EQ(game->getLeft(), 0);
    EXPECT_FALSE(game->isScheduled(&Game::countLettersEnd));

    // Nothing is left to take.
    press(1, letter(0)->getPosition());
    EXPECT_EQ(game->drag().held(), nullptr);
    touchEnd(1);
}

}  // namespace
