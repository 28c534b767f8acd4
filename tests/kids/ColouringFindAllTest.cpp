/*
 * Shows colouring games with scripted random draws, taps their answer items, and checks what is
 * then seen and heard. A test passes its draws to showGame, then takes the items from itemsOf in
 * menu order, which is the order its indices and expected lists follow. tapHeard returns the
 * sounds of one tap; the expect helpers judge that list and, where a delay matters, move the clock
 * on and read the record again. The sound record is shared, so those later readings have to come
 * before anything clears it. The last test repeats the opening checks in French for games 11 to
 * 17.
 */
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "sets/colouring/Dravo_Game12.h"
#include "sets/colouring/Dravo_Game13.h"
#include "sets/colouring/Dravo_Game15.h"
#include "sets/colouring/Dravo_Game16.h"
#include "sets/colouring/Dravo_Game17.h"
#include "shell/MenuItemSpriteScale.h"
#include "kids/ColouringGamesHarness.h"

namespace {

using engine::Color3B;
using engine::Vec2;

// Expected tints are read from the layer's own table, indexed by crayon number 0 to 3, so a
// changed colour needs no change here.
const std::array<Color3B, 4>& colours() { return Dravo_GameLayer::kColours; }

class ColouringFindAll : public testing_support::ColouringGamesHarness {
protected:
    // Counts the particle systems directly under the host; deeper ones are not seen. Each
    // successful cast adds 1, so a wrong tap should leave the count as it was.
    size_t bursts() {
        size_t n = 0;
        for (engine::Node* child : playLayer()->getHost()->getChildren())
            n += dynamic_cast<engine::ParticleSystem*>(child) != nullptr;
        return n;
    }

    // Taps the item past the children's reaction to the last one, with a clean record.
    std::vector<std::string> tapHeard(AnswerItem* item) {
        // The wait comes before the clearing, so a correction due 0.7 s after the previous tap, or
        // a name due after 0.4 s, has already sounded and drops out of the record. Without it such
        // a sound could land in the list for this tap.
        seconds(1.6);
        audio().clearRecord();
        tapNode(item);
        return effects();
    }

    // Searching backwards from position 0 can match only at the very start. The tests use it where
    // several files share a prefix and any one of them will do.
    static bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

    // The correction alone, at once.
    void expectCorrectionAtOnce(const std::vector<std::string>& heard) {
        // Exactly one sound is allowed, so an item's name played before the correction fails here.
        // The assertion also keeps heard[0] from being read in an empty list; on failure it leaves
        // this helper only, and the calling test goes on.
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_TRUE(startsWith(heard[0], "wrong_")) << heard[0];
    }

    // After a wrong tap that heard `now` at once, the correction 0.7 s later.
    void expectCorrectionLater(const std::vector<std::string>& now) {
        // The delay is pinned between two readings: nothing new after 0.63 s, exactly one more
        // sound after 0.73 s in all. `now` must be the list from the tap just made, because the
        // record is compared with it whole.
        EXPECT_EQ(effects(), now);
        seconds(0.63);
        EXPECT_EQ(effects(), now);
        seconds(0.1);
        ASSERT_EQ(effects().size(), now.size() + 1);
        EXPECT_TRUE(startsWith(effects().back(), "wrong_")) << effects().back();
    }

    // A right tap: the pencil and the praise, and the name (if any) 0.4 s later.
    void expectFound(AnswerItem* item, const std::vector<std::string>& heard, const std::string& name) {
        // Only a minimum is asked for, since the two fixed sounds are checked by position and the
        // name is looked for separately below.
        ASSERT_GE(heard.size(), 2u);
        EXPECT_TRUE(startsWith(heard[0], "pencil")) << heard[0];
        EXPECT_EQ(heard[1], "magic.mp3");
        seconds(0.45);
        const std::vector<std::string> later = effects();
        // The name must occur exactly once in everything recorded since the tap. For a silent item
        // the count is of empty paths, which must be zero.
        EXPECT_EQ(std::count(later.begin(), later.end(), name), name.empty() ? 0 : 1);
        EXPECT_TRUE(item->getFillSprite()->isVisible());
        // A found item stops taking taps. Game 12 keeps its painted shapes enabled, so its tests
        // check a right tap by hand instead of calling this helper.
        EXPECT_FALSE(item->isEnabled());
    }

    bool won() { return playLayer()->getHost()->isFinished(); }

    // The expected state of one item. `frame` names the outline's picture, and pictured() derives
    // the fill's from it: "an2.png" also demands "f-an2.png".
    struct Item {
        std::string frame;
        Vec2 at;
        float scale;
        bool right;
        std::string name;  // empty for silent items
    };
    // Compares item by item in menu order, so a right picture in the wrong slot fails. The sizes
    // are asserted equal first because the loop uses one index for both lists.
    void expectItems(const ColouringTapGame* game, const std::vector<Item>& expected) {
        const std::vector<AnswerItem*> items = itemsOf(game);
        ASSERT_EQ(items.size(), expected.size());
        for (size_t i = 0; i < items.size(); ++i) {
            SCOPED_TRACE("item " + std::to_string(i));
            EXPECT_TRUE(pictured(items[i], expected[i].frame));
            EXPECT_EQ(items[i]->getPosition(), expected[i].at);
            EXPECT_FLOAT_EQ(items[i]->getScale(), expected[i].scale);
            EXPECT_EQ(items[i]->right, expected[i].right);
            EXPECT_EQ(items[i]->soundName, expected[i].name);
        }
    }
};

// Shapes heart, star... from their tries: the oval out, the star, the star again, the heart, the
// triangle, the pentagon out, the square. Crayons 2, 0, 3, 1; places 1, 3, 0, 2.
const std::vector<uint32_t> kPattern = {0, 4, 4, 2, 8, 10, 6, 2, 2, 0, 3, 0, 1, 1, 1, 3, 0, 2};
// One expected shape: `shape` is the number in its picture's name, `crayon` an index into the
// colours, and `at` the place of its answer item, not of its copy in the pattern.
struct PatternShape {
    int shape;
    int crayon;
    Vec2 at;
};
// Traced from kPattern: shape draws 0, 4, 4, 2, 8, 10, 6 give pictures one higher, so sh1 and sh11
// are refused, the second sh5 is a repeat, and sh5, sh3, sh9, sh7 remain. Crayon draws 2, 2, 0, 3,
// 0, 1 reduce to 2, 0, 3, 1 in the same way, and place draws 1, 1, 3, 0, 2 to 1, 3, 0, 2. A place
// p stands at x = 276 + 200p, so the star's place 1 is 476.
const std::vector<PatternShape> kPatternShapes = {
    {5, 2, {476, 324}}, {3, 0, {876, 324}}, {9, 3, {276, 324}}, {7, 1, {676, 324}}};

TEST_F(ColouringFindAll, Game12ShowsFourDistinctShapesOfTheFiveInAPatternOfTheFourCrayons) {
    struct Case {
        const char* what;
        std::vector<uint32_t> draws;
        std::vector<PatternShape> shapes;
    };
    // The second case has no redraws: 8, 6, 4, 2 give sh9, sh7, sh5, sh3, then come crayons 3, 2,
    // 1, 0 and places 0 to 3, twelve draws against the eighteen of kPattern.
    const Case cases[] = {
        {"draws outside the five and repeats", kPattern, kPatternShapes},
        {"each draw fits", {8, 6, 4, 2, 3, 2, 1, 0, 0, 1, 2, 3},
         {{9, 3, {276, 324}}, {7, 2, {476, 324}}, {5, 1, {676, 324}}, {3, 0, {876, 324}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dravo_Game12* game = showGame<Dravo_Game12>(12, c.draws);
        ASSERT_NE(game, nullptr);
        // The board has to be the game's first child; the cast fails the test if some other kind
        // of node comes before it.
        auto* board = dynamic_cast<engine::Sprite*>(game->getChildren().front());
        ASSERT_NE(board, nullptr);
        EXPECT_TRUE(shows(board, "bg-little.png"));
        EXPECT_EQ(board->getPosition(), Vec2(576, 480));

        const std::vector<AnswerItem*> items = itemsOf(game);
        ASSERT_EQ(items.size(), 4u);
        std::vector<int> crayons;
        for (size_t i = 0; i < items.size(); ++i) {
            SCOPED_TRACE(i);
            const PatternShape& expected = c.shapes[i];
            const std::string frame = "sh" + std::to_string(expected.shape) + ".png";
            EXPECT_TRUE(pictured(items[i], frame));
            EXPECT_EQ(items[i]->getPosition(), expected.at);
            EXPECT_EQ(items[i]->getFillSprite()->getPosition(), expected.at);
            EXPECT_EQ(items[i]->number, expected.crayon);
            crayons.push_back(items[i]->number);

            // The pattern in drawing order, left to right, each fill in its crayon's colour
            // under its outline.
            const Vec2 at(396 + 120 * static_cast<float>(i), 480);
            // The pattern's x runs 396, 516, 636, 756, centred on the board's 576. It follows
            // drawing order while the answer items follow the drawn places, so the first shape of
            // kPattern leads the pattern but stands second in the row below.
            engine::Sprite* outline = game->getPatternShape(static_cast<int>(i));
            engine::Sprite* fill = game->getPatternFill(static_cast<int>(i));
            EXPECT_TRUE(shows(outline, frame));
            EXPECT_TRUE(shows(fill, "f-" + frame));
            for (engine::Sprite* part : {outline, fill}) {
                EXPECT_EQ(part->getPosition(), at);
                EXPECT_FLOAT_EQ(part->getScale(), 0.5f);
                EXPECT_EQ(part->getParent(), game);
            }
            EXPECT_EQ(outline->getZOrder(), 255);
            EXPECT_EQ(fill->getZOrder(), 0);
            EXPECT_TRUE(fill->isVisible());
            EXPECT_EQ(fill->getColor(), colours()[static_cast<size_t>(expected.crayon)]);
        }
        // Sorting removes the drawing order, leaving a check that the four shapes use each crayon
        // exactly once.
        std::sort(crayons.begin(), crayons.end());
        EXPECT_EQ(crayons, (std::vector<int>{0, 1, 2, 3}));
        EXPECT_EQ(game->getTitleLabel()->getString(), "Use the pattern and paint the shapes.");
        EXPECT_EQ(effects(), (std::vector<std::string>{"page.mp3", "qgame12.mp3"}));
    }
}

TEST_F(ColouringFindAll, Game12JudgesATapByTheCrayonAPaintedShapeToo) {
    Dravo_Game12* game = showGame<Dravo_Game12>(12, kPattern);
    ASSERT_NE(game, nullptr);
    const std::vector<AnswerItem*> items = itemsOf(game);
    AnswerItem* star = items[0];  // crayon 2

    // The first crayon is active: not the star's.
    expectCorrectionAtOnce(tapHeard(star));
    EXPECT_FALSE(star->getFillSprite()->isVisible());
    // A wrong tap must leave no burst behind, which gives the later count of 1 its meaning.
    EXPECT_EQ(bursts(), 0u);

    tapCrayon(2);
    std::vector<std::string> heard = tapHeard(star);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_TRUE(startsWith(heard[0], "pencil")) << heard[0];
    EXPECT_EQ(heard[1], "magic.mp3");
    EXPECT_TRUE(star->getFillSprite()->isVisible());
    EXPECT_EQ(star->getFillSprite()->getColor(), colours()[2]);
    EXPECT_EQ(bursts(), 1u);
    // The painted shape stays enabled because later taps on it are still judged by the crayon in
    // hand.
    EXPECT_TRUE(star->isEnabled());
    EXPECT_EQ(game->getAnswered(), 1);

    // Painted: another crayon is corrected and changes nothing, its own crayon does nothing.
    tapCrayon(0);
    expectCorrectionAtOnce(tapHeard(star));
    EXPECT_EQ(star->getFillSprite()->getColor(), colours()[2]);
    tapCrayon(2);
    // Complete silence is expected: neither praise nor correction, and the count below must not
    // rise for a shape painted twice.
    EXPECT_TRUE(tapHeard(star).empty());
    EXPECT_EQ(game->getAnswered(), 1);

    for (size_t i = 1; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        // Checked before each tap, so the game may not end at one, two or three painted shapes;
        // only the fourth wins.
        EXPECT_FALSE(won());
        tapCrayon(items[i]->number);
        tapHeard(items[i]);
        EXPECT_EQ(items[i]->getFillSprite()->getColor(), colours()[static_cast<size_t>(items[i]->number)]);
    }
    EXPECT_TRUE(won());
    EXPECT_EQ(game->getAnswered(), 4);
    EXPECT_TRUE(playLayer()->isScheduled(&PlayLayer::nextQuestion));
    // Crayon 0 is wrong for the star and was corrected earlier, so silence now shows that taps are
    // no longer judged once the game is won.
    tapCrayon(0);
    EXPECT_TRUE(tapHeard(star).empty());
}

TEST_F(ColouringFindAll, Game12JudgesAndPaintsByTheSameCheckedCrayonWhenTheStoreIsDamaged) {
    // With four crayons the valid indices are 0 to 3, so 9 is out of range. No crayon is tapped in
    // this test, so both judging and painting have to work from the stored value.
    store().setInt("whichCrayon", 9);
    Dravo_Game12* game = showGame<Dravo_Game12>(12, kPattern);
    ASSERT_NE(game, nullptr);
    const std::vector<AnswerItem*> items = itemsOf(game);
    // The heart asks for the first crayon, which the damaged value stands for.
    tapHeard(items[1]);
    EXPECT_TRUE(items[1]->getFillSprite()->isVisible());
    EXPECT_EQ(items[1]->getFillSprite()->getColor(), colours()[0]);
    expectCorrectionAtOnce(tapHeard(items[0]));
    EXPECT_FALSE(items[0]->getFillSprite()->isVisible());
    EXPECT_EQ(game->getAnswered(), 1);
}

TEST_F(ColouringFindAll, Game13AsksInTwoPartsInEnglishAndOneSoundBySideElsewhere) {
    // The first draw picks the picture, 1 giving an2.png; the second picks the side in item order:
    // left, top, right, bottom, middle. Draw 3 therefore makes the item at y = 253 right, as y
    // grows upwards.
    Dravo_Game13* game = showGame<Dravo_Game13>(13, {1, 3});
    ASSERT_NE(game, nullptr);
    expectItems(game, {{"an2.png", {414, 373}, 0.6f, false, ""},
                       {"an2.png", {576, 493}, 0.6f, false, ""},
                       {"an2.png", {738, 373}, 0.6f, false, ""},
                       {"an2.png", {576, 253}, 0.6f, true, ""},
                       {"an2.png", {576, 373}, 0.6f, false, ""}});
    EXPECT_EQ(game->getTitleLabel()->getString(), "Can you paint the bottom one?");
    EXPECT_EQ(effects(), (std::vector<std::string>{"page.mp3", "qgame13.mp3"}));
    // The word for the side must start after frame 46 and no later than frame 50, so the two parts
    // neither overlap early nor drift apart.
    frames(46);
    EXPECT_EQ(effects().back(), "qgame13.mp3");
    frames(4);
    EXPECT_EQ(effects().back(), "bottom.mp3");

    struct Case {
        uint32_t side;
        const char* question;
    };
    // The question numbers do not follow the side's index: side 0 asks with sound 3 and side 1
    // with sound 1. The pairs are therefore spelled out rather than computed.
    const Case cases[] = {{0, "fr_qgame13-3.mp3"}, {1, "fr_qgame13-1.mp3"}, {2, "fr_qgame13-4.mp3"},
                          {3, "fr_qgame13-2.mp3"}, {4, "fr_qgame13-5.mp3"}};
    speak("fr");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        showGame<Dravo_Game13>(13, {0, c.side});
        // The wait gives a second part time to sound, so the exact list below proves that the
        // question is a single file here.
        seconds(1);
        EXPECT_EQ(effects(), (std::vector<std::string>{"page.mp3", c.question}));
        ASSERT_EQ(itemsOf(findAll<Dravo_Game13>().front())[c.side]->right, true);
    }
}

TEST_F(ColouringFindAll, Game13NamesNothingAndCorrects0_7sLater) {
    Dravo_Game13* game = showGame<Dravo_Game13>(13, {1, 3});
    ASSERT_NE(game, nullptr);
    const std::vector<AnswerItem*> items = itemsOf(game);
    // Index 4 is the middle item, wrong because draw 3 asks for the bottom one. It must stay
    // enabled and unpainted, so a mistake costs nothing.
    expectCorrectionLater(tapHeard(items[4]));
    EXPECT_TRUE(items[4]->isEnabled());
    EXPECT_FALSE(items[4]->getFillSprite()->isVisible());
    expectFound(items[3], tapHeard(items[3]), "");
    EXPECT_TRUE(won());
}

TEST_F(ColouringFindAll, Game15PaintsBothFacesOfTheMoodAndNamesEveryFaceTapped) {
    // Draw 1 selects the second mood. Faces come in pairs by mood, so mood m owns indices 2m and
    // 2m + 1, here 2 and 3.
    Dravo_Game15* game = showGame<Dravo_Game15>(15, {1});
    ASSERT_NE(game, nullptr);
    expectItems(game, {{"face1.png", {316, 266}, 1, false, "happy.mp3"},
                       {"face2.png", {316, 436}, 1, false, "happy.mp3"},
                       {"face3.png", {576, 266}, 1, true, "sad.mp3"},
                       {"face4.png", {576, 436}, 1, true, "sad.mp3"},
                       {"face5.png", {836, 266}, 1, false, "angry.mp3"},
                       {"face6.png", {836, 436}, 1, false, "angry.mp3"}});
    const std::vector<AnswerItem*> faces = itemsOf(game);
    EXPECT_EQ(game->getTitleLabel()->getString(), "Paint all the sad faces.");
    EXPECT_EQ(effects(), (std::vector<std::string>{"page.mp3", "qgame15-2.mp3"}));

    expectCorrectionLater(tapHeard(faces[0]));
    // The helper above only compares readings, so this line is what shows that the wrong face was
    // named first, before its correction.
    EXPECT_EQ(effects().front(), "happy.mp3");
    expectFound(faces[2], tapHeard(faces[2]), "sad.mp3");
    // One of the two sad faces is not enough to win.
    EXPECT_FALSE(won());
    expectFound(faces[3], tapHeard(faces[3]), "sad.mp3");
    EXPECT_TRUE(won());
}

// Counts the answer items on show whenever a chosen sound starts.
class CountingAudio : public engine::AudioBackend {
public:
    // The counter is called at the moment of the sound, not now. The results go to the caller's
    // vector by reference, so it must still exist whenever the chosen sound starts.
    CountingAudio(std::string sound, std::function<size_t()> count, std::vector<size_t>& counts)
        : sound_(std::move(sound)), count_(std::move(count)), counts_(counts) {}
    void playEffect(uint32_t, const std::string& path, bool) override {
        // Compares the end of the path. The length test comes first because the subtraction is
        // unsigned and would wrap round for a path shorter than the sound.
        if (path.size() >= sound_.size() && path.compare(path.size() - sound_.size(), sound_.size(), sound_) == 0)
            counts_.push_back(count_());
    }

private:
    std::string sound_;
    std::function<size_t()> count_;
    std::vector<size_t>& counts_;
};

TEST_F(ColouringFindAll, Game16AsksBeforeItsItemsExistAndNamesTheObjectTapped) {
    std::vector<size_t> itemsWhenAsked;
    // Installed before the game is shown, since the question sounds during the showing. The
    // leading slash makes the whole file name match, not just its ending.
    audio().setBackend(std::make_unique<CountingAudio>(
        "/qgame163.mp3", [this] { return findAll<AnswerItem>().size(); }, itemsWhenAsked));
    Dravo_Game16* game = showGame<Dravo_Game16>(16, {2});
    ASSERT_NE(game, nullptr);
    // One entry means the question started once, and its value 0 means no answer item existed yet.
    EXPECT_EQ(itemsWhenAsked, std::vector<size_t>{0});
    EXPECT_EQ(effects(), (std::vector<std::string>{"page.mp3", "qgame163.mp3"}));

    expectItems(game, {{"obj1.png", {326, 424}, 0.8f, false, "umbrella.mp3"},
                       {"obj4.png", {486, 280}, 0.8f, false, "scissors.mp3"},
                       {"obj2.png", {646, 424}, 0.8f, true, "airplane.mp3"},
                       {"obj5.png", {806, 280}, 0.8f, false, "socks2.mp3"}});
    const std::vector<AnswerItem*> items = itemsOf(game);
    EXPECT_EQ(game->getTitleLabel()->getString(), "Paint the object you can fly on.");

    expectCorrectionLater(tapHeard(items[3]));
    EXPECT_EQ(effects().front(), "socks2.mp3");
    // Clearing first leaves the speaker's repeat as the only sound to compare.
    audio().clearRecord();
    tapNode(game->getSpeakerButton());
    EXPECT_EQ(effects(), std::vector<std::string>{"qgame163.mp3"});
    expectFound(items[2], tapHeard(items[2]), "airplane.mp3");
    EXPECT_TRUE(won());
}

TEST_F(ColouringFindAll, Game17PaintsTheThreeBalloonsAndCorrectsTheOddPictureAtOnce) {
    // The balloon drawn for the odd picture is drawn again.
    Dravo_Game17* game = showGame<Dravo_Game17>(17, {5, 2, 1});
    ASSERT_NE(game, nullptr);
    expectItems(game, {{"obj6.png", {326, 424}, 0.8f, true, ""},
                       {"obj3.png", {486, 280}, 0.8f, false, ""},
                       {"obj6.png", {646, 424}, 0.8f, true, ""},
                       {"obj6.png", {806, 280}, 0.8f, true, ""}});
    const std::vector<AnswerItem*> items = itemsOf(game);
    EXPECT_EQ(game->getTitleLabel()->getString(), "Paint all the balloons.");
    EXPECT_EQ(effects(), (std::vector<std::string>{"page.mp3", "qgame17.mp3"}));

    expectCorrectionAtOnce(tapHeard(items[1]));
    EXPECT_TRUE(items[1]->isEnabled());
    for (size_t i : {0, 2, 3}) {
        // Tested before each balloon, so the win may come only with the third.
        EXPECT_FALSE(won());
        expectFound(items[i], tapHeard(items[i]), "");
    }
    EXPECT_TRUE(won());
}

TEST_F(ColouringFindAll, OutsideEnglishTheQuestionTheTitleAndTheNamesAreTheLanguages) {
    struct Case {
        int game;
        std::vector<uint32_t> draws;
        const char* question;
        const char* title;
        const char* firstName;  // the first item's
    };
    // Questions and item names carry the language's prefix here, and the titles come from the
    // harness's table. An empty first name marks a game whose items stay silent in every language
    // tested.
    const Case cases[] = {
        {11, {0, 5, 2, 1}, "fr_qgame11.mp3", "Peins le nombre qui vient ensuite.", "fr_3.mp3"},
        {12, kPattern, "fr_qgame12.mp3", "Suis le modele et peins les formes.", ""},
        {13, {0, 3}, "fr_qgame13-2.mp3", "Peux-tu peindre celui du bas ?", ""},
        {14, {0, 2, 2, 10, 8, 4}, "fr_qgame14.mp3", "Peins la forme qui vient ensuite.", "fr_s3.mp3"},
        {15, {1}, "fr_qgame15-2.mp3", "Peins tous les visages tristes.", "fr_happy.mp3"},
        {16, {2}, "fr_qgame16-3.mp3", "Peins l'objet sur lequel on vole.", "fr_umbrella.mp3"},
        {17, {0, 0}, "fr_qgame17.mp3", "Peins tous les ballons.", ""},
    };
    speak("fr");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        // The shared base type lets one loop hold all seven games.
        ColouringTapGame* game = showGame<ColouringTapGame>(c.game, c.draws);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(effects(), (std::vector<std::string>{"page.mp3", c.question}));
        EXPECT_EQ(game->getTitleLabel()->getString(), c.title);
        EXPECT_EQ(itemsOf(game).front()->soundName, c.firstName);
        audio().clearRecord();
        // The speaker must repeat the same single sound, without the page sound that came with the
        // opening.
        tapNode(game->getSpeakerButton());
        EXPECT_EQ(effects(), std::vector<std::string>{c.question});
    }
}

}  // namespace
