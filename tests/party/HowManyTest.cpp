/*
 * Plays a counting game on scripted random draws and checks what it shows, says and does over
 * time. SetUp supplies the picture files, drawsFor turns a wanted layout into a stream of draws,
 * and play shows the game dealt from it. The tests then tap buttons, let time pass with listen and
 * compare the recorded sounds with the expected names and times. A script must follow the order in
 * which the game draws: the kind, the picture, the place of the right button, then the button
 * numbers.
 */
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/party/games/Talo_Game_How_Many.h"
#include "PartyGameHarness.h"

namespace {

using engine::MenuItem;
using engine::Random;
using Game = Talo_Game_How_Many;

constexpr engine::Size kButtonSize{140, 110};
// The index is the game's kind, so the order matters: kind 2 with picture 3 is lolli-3.png.
const char* const kPictures[] = {"bag-", "bal", "lolli-", "hat-"};

class HowMany : public testing_support::NumberGameHarness<Game> {
protected:
    void SetUp() override {
        NumberGameHarness::SetUp();
        for (const char* kind : kPictures) numberedPictures(kind, 1, 7, ".png", engine::Size(120, 140));
        numberedPictures("", 2, 8, ".png", kButtonSize);
    }
    // The numbers of the things counted, in counting order.
    static std::vector<int> countedThings(Game* game) {
        // The outer loop runs over the counted things, which keeps their order; the inner one
        // finds each by pointer among all the things. A counted thing that is not among them adds
        // nothing, so the list comes out short and the comparison fails.
        std::vector<int> out;
        for (const auto& thing : game->getNumbers().getCounted())
            for (size_t n = 0; n < game->getThings().size(); ++n)
                if (game->getThings()[n] == thing.get()) out.push_back(static_cast<int>(n));
        return out;
    }
    static std::vector<int> visibleThings(Game* game) { return visibleIndexes(game->getThings()); }
    // Draws of a play whose right button, at index right, shows count; the other buttons the
    // next numbers round from 2 to 8.
    static std::vector<uint32_t> drawsFor(int kind, int picture, int right, int count) {
        std::vector<uint32_t> draws = {static_cast<uint32_t>(kind), static_cast<uint32_t>(picture - 1),
                                       static_cast<uint32_t>(right)};
        // A button shows its draw plus 2. The right button gets offset 0 and the others 1, 2 and 3
        // from left to right, so no number repeats and the game needs no redraw. For right 2 and
        // count 6 the offsets are 1, 2, 0, 3, the draws 5, 6, 4, 0 and the buttons 7, 8, 6, 2.
        for (int i = 0; i < 4; ++i) {
            const int offset = i < right ? i + 1 : i > right ? i : 0;
            draws.push_back(static_cast<uint32_t>((count - 2 + offset) % 7));
        }
        return draws;
    }
};

struct ShownRow {
    int count;
    std::vector<int> things;
};

TEST_F(HowMany, TheThingsShownForEachCountAreCountedColumnByColumnTopBeforeBottom) {
    // The things shown are not simply the first ones: count 2 shows 2 and 4, the top things of the
    // second and third columns.
    const ShownRow rows[] = {
        {2, {2, 4}},
        {3, {2, 3, 4}},
        {4, {2, 3, 4, 5}},
        {5, {1, 2, 3, 4, 5}},
        {6, {1, 2, 3, 4, 5, 6}},
        {7, {0, 1, 2, 3, 4, 5, 6}},
        {8, {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    for (const ShownRow& r : rows) {
        SCOPED_TRACE(r.count);
        // As the count goes from 2 to 8, the kind and the right button take on all four values and
        // the picture goes from 1 to 7. Count 6 gives kind 2, picture 5 and the right button at
        // index 2.
        const int kind = r.count % 4;
        const int picture = r.count - 1;
        const int rightAt = r.count % 4;
        Game* game = play<Game>(drawsFor(kind, picture, rightAt, r.count));
        // Nothing left over means the game took every scripted draw, so the values checked below
        // come from the intended places in the stream.
        EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
        EXPECT_EQ(game->getKind(), kind);
        EXPECT_EQ(right(game), answers(game).items()[static_cast<size_t>(rightAt)]);
        EXPECT_EQ(right(game)->getTag(), r.count);
        EXPECT_EQ(visibleThings(game), r.things);
        EXPECT_EQ(countedThings(game), r.things);

        ASSERT_EQ(game->getThings().size(), 8u);
        const std::string file = kPictures[kind] + std::to_string(picture) + ".png";
        for (size_t n = 0; n < 8; ++n) {
            engine::Sprite* thing = game->getThings()[n];
            EXPECT_EQ(pictureOf(thing), file);
            EXPECT_FLOAT_EQ(thing->getScale(), 0.9f);
            // Two things make a column, the even one on top. Thing 5 stands in column 2, at x 256
            // + 440 = 696 and y 285. The 256 is half the design width of 1152 less 320.
            EXPECT_FLOAT_EQ(thing->getPositionX(), 256 + 220 * static_cast<float>(n / 2));
            EXPECT_FLOAT_EQ(thing->getPositionY(), n % 2 == 0 ? 450 : 285);
        }
    }
}

TEST_F(HowMany, TheButtonsShowFourDifferentNumbersFrom2To8InARowWhateverTheStream) {
    // Design width, an odd one (cut to a whole number), and a stream that repeats itself.
    setWindow(1365, 640);
    // Kind 1, picture 1, right button 2, then the numbers: 3 gives 5, two more 3s are refused as
    // repeats, 6 gives 8, 0 gives 2, another 6 is refused and 1 gives 3.
    Game* game = play<Game>({1, 0, 2, 3, 3, 3, 6, 0, 6, 1});
    EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
    const std::vector<MenuItem*> buttons = answers(game).items();
    const std::vector<int> numbers = {5, 8, 2, 3};
    ASSERT_EQ(buttons.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(buttons[i]->getTag(), numbers[i]);
        EXPECT_EQ(pictureOf(buttons[i]), std::to_string(numbers[i]) + ".png");
        // Half of 1365 is 682.5, so the row starts at 412.5 cut to 412, and the things below at
        // 362.5 cut to 362.
        EXPECT_FLOAT_EQ(buttons[i]->getPositionX(), std::floor(1365.0f / 2 - 270) + 175 * static_cast<float>(i));
        EXPECT_FLOAT_EQ(buttons[i]->getPositionY(), kButtonSize.height / 2 + 25);
    }
    EXPECT_EQ(right(game)->getTag(), 2);
    EXPECT_FLOAT_EQ(game->getThings()[0]->getPositionX(), std::floor(1365.0f / 2 - 320));

    // With seeded streams the layout is not known beforehand, so only the rules are checked: four
    // different numbers from 2 to 8, and as many visible things as the right button says.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        Random::clearScripts();
        Random::seedArc4(seed);
        Game* seeded = showUnderOverlay(Game::create(), Talo_Game::profile());
        std::set<int> shown;
        for (MenuItem* item : answers(seeded).items()) shown.insert(item->getTag());
        ASSERT_EQ(shown.size(), 4u);
        EXPECT_GE(*shown.begin(), 2);
        EXPECT_LE(*shown.rbegin(), 8);
        EXPECT_EQ(static_cast<int>(visibleThings(seeded).size()), right(seeded)->getTag());
    }

    // A stream stuck on one value still deals four different numbers, and says so.
    std::vector<uint32_t> stuck = {0, 0, 0};
    // Each of these draws asks for 2 again. After the first button no draw fits, and the others
    // end up with the lowest numbers still free: 3, 4 and 5.
    stuck.insert(stuck.end(), 4000, 0);
    Game* broken = play<Game>(stuck);
    std::vector<int> dealt;
    for (MenuItem* item : answers(broken).items()) dealt.push_back(item->getTag());
    EXPECT_EQ(dealt, (std::vector<int>{2, 3, 4, 5}));
    EXPECT_GE(logs().count("Talo_Game_How_Many numbers: no fitting draw"), 1u);
}

TEST_F(HowMany, TheRightTapCountsAloudAndTheGameIsWonAStepAfterTheLastThing) {
    for (int count : {2, 5}) {
        SCOPED_TRACE(count);
        chainCalls.clear();
        Game* game = play<Game>(drawsFor(0, 1, 1, count));
        // Lets the question, whose last part starts at 2.9 seconds, go by before the tap, so that
        // it does not mix with the sounds of the count.
        listen(3.5);
        // Covers the whole run and a tenth of a second more. For count 2 the numbers come at 0.85
        // and 1.7, the win at 2.55, the cheer at 3.4 and the next game at 6.9; listening ends at
        // 7.
        tapAndListen(right(game), 0.85 * (count + 1) + 0.85 + 3.6);
        const std::string number = std::to_string(count) + ".mp3";
        std::vector<Heard> expected = {{"magic.mp3", 0}, {number, 0}, {"click.mp3", 0}, {"praise", 0.5}};
        for (int k = 1; k <= count; ++k) expected.push_back({std::to_string(k) + ".mp3", 0.85 * k});
        const double won = 0.85 * (count + 1);
        expected.push_back({"magic.mp3", won});
        expected.push_back({"cheer", won + 0.85});
        expected.push_back({"next game", won + 0.85 + 3.5});
        expectHeard(expected);

        // Stars at the button, then at the middle of the visible area.
        const std::vector<engine::ParticleSystem*> bursts = stars();
        ASSERT_EQ(bursts.size(), 2u);
        EXPECT_EQ(bursts[0]->getPosition(), right(game)->getPosition());
        EXPECT_EQ(bursts[1]->getPosition(), engine::Vec2(576, 320));
        EXPECT_EQ(stamps().size(), 2u);
        // Every counted thing must be back at its resting size after its bounce.
        for (const auto& thing : game->getNumbers().getCounted()) EXPECT_FLOAT_EQ(thing->getScale(), 0.9f);
        for (MenuItem* other : wrongItems(answers(game))) EXPECT_FLOAT_EQ(other->getScale(), 0);
    }
}

TEST_F(HowMany, AThingBouncesAsItsNumberIsSpoken) {
    Game* game = play<Game>(drawsFor(2, 3, 0, 3));
    listen(3.5);
    // The first number is due 0.85 seconds after the tap, so listening stops just as the first
    // thing starts to bounce.
    tapAndListen(right(game), 0.85);
    const auto& things = game->getNumbers().getCounted();
    // A frame's step of the bounce either way.
    listen(0.2);
    // The bounce adds 0.15 to the resting scale of 0.9 and peaks after 0.2 seconds; 0.2 seconds
    // later it is over. The second thing must not have moved yet.
    EXPECT_NEAR(things[0]->getScale(), 1.05f, 0.02);
    EXPECT_FLOAT_EQ(things[1]->getScale(), 0.9f);
    listen(0.2);
    EXPECT_NEAR(things[0]->getScale(), 0.9f, 0.02);
}

struct WrongRow {
    const char* language;
    const char* voice;
};

TEST_F(HowMany, AWrongTapSpeaksItsNumberAndTheCorrectionFollowsHalfASecondLater) {
    const WrongRow rows[] = {{"en", "6.mp3"}, {"fr", "fr_6.mp3"}};
    for (const WrongRow& r : rows) {
        SCOPED_TRACE(r.language);
        speak(r.language);
        // Buttons 4, 5, 6, 7; the answer 4.
        Game* game = play<Game>(drawsFor(0, 1, 0, 4));
        listen(3.5);
        // Stops after the correction at half a second. The game must still be open for another
        // try.
        tapAndListen(button(game, 6), 0.8);
        expectHeard({{r.voice, 0}, {"click.mp3", 0}, {"correction", 0.5}});
        EXPECT_FALSE(game->getNumbers().isAnswered());
        EXPECT_TRUE(look(4));
    }
}

TEST_F(HowMany, EveryTapAfterTheRightOneDoesNothing) {
    Game* game = play<Game>(drawsFor(0, 1, 2, 6));
    listen(3.5);
    tapNode(right(game));
    // Both rounds before the praise, half a second after the right tap.
    for (double wait : {0.05, 0.1}) {
        listen(wait);
        // Clears the sounds of the right tap, so that whatever is recorded now comes from the taps
        // below. These include the right button itself, which must not count twice.
        audio().clearRecord();
        for (MenuItem* item : answers(game).items()) tapNode(item);
        EXPECT_TRUE(effects().empty());
        EXPECT_FALSE(pending(&GameOverlay::wrongAnswer));
    }
}

struct QuestionRow {
    int kind;
    const char* text;
    const char* word;
    const char* key;
};

TEST_F(HowMany, TheEnglishQuestionComesInThreePartsAndTheSpeakerStartsItAllOver) {
    const QuestionRow rows[] = {
        {0, "How many goody bags do you see?", "goodybags.mp3", "how_many_bags"},
        {1, "How many balloons do you see?", "balloons.mp3", "how_many_balloons"},
        {2, "How many candies do you see?", "candies.mp3", "how_many_candies"},
        {3, "How many hats do you see?", "hats.mp3", "how_many_hats"},
    };
    for (const QuestionRow& r : rows) {
        SCOPED_TRACE(r.text);
        play<Game>(drawsFor(r.kind, 1, 0, 3));
        ASSERT_EQ(questionLabels().size(), 1u);
        EXPECT_EQ(questionLabels()[0]->getString(), r.text);
        // The last part starts at 2.9 seconds, so 3.5 takes in all three.
        listen(3.5);
        expectHeard({{"game8-part1.mp3", 0.5}, {r.word, 1.6}, {"game8-part3.mp3", 2.9}});

        // Between the first part and the word.
        startListening();
        tapWhileListening(overlay()->getSpeakerButton());
        listen(0.5);
        tapWhileListening(overlay()->getSpeakerButton());
        listen(3);
        // The first tap takes a frame, the wait half a second and the second tap another frame.
        // The word of the first round, due 1.1 seconds after its start, must not be heard: the
        // second tap drops what was still to come and starts the three parts afresh.
        const double again = 0.5 + 2 * kFrame;
        expectHeard({{"game8-part1.mp3", kFrame}, {"game8-part1.mp3", again}, {r.word, again + 1.1},
                     {"game8-part3.mp3", again + 2.4}});
    }
}

TEST_F(HowMany, InOtherLanguagesTheQuestionIsOneSoundOfTheKind) {
    speak("fr");
    const char* const keys[] = {"how_many_bags", "how_many_balloons", "how_many_candies", "how_many_hats"};
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(kind);
        play<Game>(drawsFor(kind, 1, 0, 3));
        listen(3.5);
        // A list of one entry also proves that the three English parts stay silent here.
        expectHeard({{std::string("fr_") + keys[kind] + ".mp3", 0.5}});
    }
}

}  // namespace
