/*
 * Plays the dot-joining game with simulated fingers and checks the deal, the joining, the
 * corrections and the drawing. A test deals with a stored level and one scripted coin, then moves
 * a finger and runs frames before it looks at the outcome. A joined dot leaves the list of dots to
 * join for the list of joined ones, so tests that go on joining first copy the full order. Sounds,
 * stars and recorded draw calls serve as evidence.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "harness/DrawRecorder.h"
#include "sets/numbers/games/Sulo_Game_Connect_Dots.h"
#include "NumbersGameHarness.h"

namespace {

using engine::Random;
using engine::Vec2;
using Game = Sulo_Game_Connect_Dots;
using Dots = std::vector<engine::RefPtr<engine::Sprite>>;

// The dots in counting order at 1152 by 640.
const Vec2 kPlaces[10] = {{276, 360}, {301, 145}, {436, 320}, {576, 90},  {606, 470},
                          {716, 320}, {816, 470}, {916, 485}, {926, 295}, {726, 150}};

// Registers the pictures by name and size and puts a recorder in the renderer's place, so a test
// can inspect the lines and quads of a frame.
class ConnectDots : public testing_support::NumbersGameHarness {
protected:
    void SetUp() override {
        NumbersGameHarness::SetUp();
        // The highest deal starts at 21 and runs to 30, so thirty number pictures cover every
        // level.
        for (int n = 1; n <= 30; ++n)
            engine::TextureCache::shared().addVirtual("ci" + std::to_string(n) + ".png", engine::Size(100, 100));
        engine::TextureCache::shared().addVirtual("frog.png", engine::Size(150, 150));
        engine::Director::shared().setRenderer(&recorder);
    }
    void TearDown() override {
        // The recorder is a member and dies with the fixture, so the director must drop its
        // address first.
        engine::Director::shared().setRenderer(nullptr);
        NumbersGameHarness::TearDown();
    }
    // The level has to be in the store before the game is dealt. The coin is the only scripted
    // draw.
    Game* playAt(int level, uint32_t coin) {
        store().setInt("Sulo_Difficulty", level);
        return play<Game>({coin});
    }
    // A dot carries its number as its tag, so a list of dots can be compared as plain integers.
    static std::vector<int> numbers(const Dots& dots) {
        std::vector<int> out;
        for (const auto& dot : dots) out.push_back(dot->getTag());
        return out;
    }
    static std::vector<int> countFrom(int first, int count) {
        std::vector<int> out;
        for (int i = 0; i < count; ++i) out.push_back(first + i);
        return out;
    }
    // One finger down on the first dot, then over each of the next ones, frame by frame.
    void slideOver(const Game* game, int dots, int finger = 0) {
        // A copy, because joining takes dots out of the game's own list while the loop still
        // indexes the original order.
        const Dots order = game->getToJoin();
        touchBegin(finger, designToWindow(order[0]->getPosition()));
        frames(1);
        for (int i = 1; i < dots; ++i) {
            touchMove(finger, designToWindow(order[i]->getPosition()));
            frames(1);
        }
    }
    // The recorded pictures of one frame drawn with this texture, in drawing order.
    std::vector<size_t> drawnWith(const std::string& picture) const {
        // Quads and lines are numbered in one sequence, so these values can be compared with those
        // of recorded lines to tell what lies on top.
        std::vector<size_t> out;
        for (const auto& q : recorder.quads)
            if (q.texture && q.texture->getName() == picture) out.push_back(q.sequence);
        return out;
    }

    testing_support::DrawRecorder recorder;
};

// One deal: the stored level, the scripted coin and the number the first dot must show.
struct LevelRow {
    int level;
    uint32_t coin;
    int first;
};

TEST_F(ConnectDots, TheTenDotsCountOnFromTheLevelsFirstNumberInTheirPlacesWithTheFrogByTheFirst) {
    // At level 0 the coin makes no difference and counting starts at 1. At levels 1 and 4 an even
    // coin gives 11 and an odd one 21, so coin 3 gives 21.
    const LevelRow rows[] = {{0, 0, 1}, {0, 1, 1}, {1, 0, 11}, {1, 1, 21}, {4, 3, 21}};
    for (const LevelRow& r : rows) {
        SCOPED_TRACE(r.first);
        Game* game = playAt(r.level, r.coin);
        // Zero left over shows that the coin is drawn at level 0 too, where it does not affect the
        // result.
        EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
        const Dots& dots = game->getToJoin();
        EXPECT_EQ(numbers(dots), countFrom(r.first, 10));
        EXPECT_TRUE(game->getJoined().empty());
        for (int k = 0; k < 10; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(dots[k]->getPosition(), kPlaces[k]);
            EXPECT_FLOAT_EQ(dots[k]->getScale(), 0.5f);
            EXPECT_EQ(dots[k]->getZOrder(), 0);
            EXPECT_EQ(dots[k]->getParent(), game);
            EXPECT_EQ(dots[k]->getTexture()->getName(), "ci" + std::to_string(r.first + k) + ".png");
        }
        engine::Sprite* frog = game->getJumper();
        // That is 100 to the left of and 100 above the first dot at (276, 360).
        EXPECT_EQ(frog->getPosition(), Vec2(176, 460));
        EXPECT_FLOAT_EQ(frog->getScale(), 0.7f);
        EXPECT_EQ(frog->getZOrder(), 20);
        EXPECT_EQ(game->getLines()->getParent(), game);
        EXPECT_EQ(game->getLines()->getZOrder(), -1);
    }
}

TEST_F(ConnectDots, OneFingerSlidingOverTheDotsInOrderJoinsThemAllWithinOneTouchAndWins) {
    Game* game = playAt(1, 0);
    seconds(1);
    audio().clearRecord();
    const Dots order = game->getToJoin();
    touchBegin(0, designToWindow(order[0]->getPosition()));
    frames(1);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"11.mp3", "click.mp3", "magic.mp3"}));
    EXPECT_EQ(numbers(game->getJoined()), std::vector<int>{11});
    ASSERT_EQ(stars().size(), 1u);
    EXPECT_EQ(stars()[0]->getPosition(), order[0]->getPosition());
    // The frog hops onto each dot in 0.4 s.
    frames(23);
    // One frame ran with the touch and 23 more here, 24 in all, which at 60 frames a second is the
    // 0.4 s of the hop.
    EXPECT_EQ(game->getJumper()->getPosition(), order[0]->getPosition());
    EXPECT_EQ(countOf("praise"), 0u);
    // The praise comes after the landing: none by frame 24, exactly one by frame 30.
    frames(6);
    EXPECT_EQ(countOf("praise"), 1u);

    for (int i = 1; i < 10; ++i) {
        SCOPED_TRACE(i);
        // The win may be scheduled only by the tenth join, so it must still be absent before each
        // of the nine remaining ones.
        EXPECT_FALSE(pending(&GameOverlay::finalAnswer));
        // Back over a joined dot on the way: it is never hit again.
        touchMove(0, designToWindow(order[i - 1]->getPosition()));
        frames(1);
        audio().clearRecord();
        touchMove(0, designToWindow(order[i]->getPosition()));
        frames(1);
        // Only the first sound is compared, as others may follow it. For i = 3 it is 14.mp3, and
        // the joined list then reads 11 to 14.
        EXPECT_EQ(sounds().front(), std::to_string(11 + i) + ".mp3");
        EXPECT_EQ(numbers(game->getJoined()), countFrom(11, i + 1));
    }
    EXPECT_TRUE(game->getToJoin().empty());
    EXPECT_TRUE(game->isFinished());
    EXPECT_TRUE(pending(&GameOverlay::finalAnswer));
    touchEnd(0);
    // Touches after the win do nothing.
    audio().clearRecord();
    tapDesign(order[3]->getPosition());
    frames(1);
    EXPECT_TRUE(effects().empty());
    seconds(4.5);
    EXPECT_EQ(countOf("correction"), 0u);
    EXPECT_EQ(chainCalls, std::vector<std::string>{"next 1"});
}

TEST_F(ConnectDots, OnlyTheNextDotIsRightAndAWrongOneIsCorrectedAtMostOnceASecond) {
    Game* game = playAt(0, 0);
    seconds(1);
    const Dots order = game->getToJoin();
    audio().clearRecord();
    touchBegin(0, designToWindow(order[1]->getPosition()));
    frames(1);
    // A wrong dot clicks before it says its number, while a right one says its number first.
    EXPECT_EQ(sounds(), (std::vector<std::string>{"click.mp3", "2.mp3"}));
    EXPECT_TRUE(game->getJoined().empty());
    // Resting on it and moving over it and another wrong dot within the second: no more.
    for (int f = 0; f < 40; ++f) {
        // Odd frames rest on the second dot and even ones on the third, shifted by 0 to 2 units so
        // that the finger really moves.
        touchMove(0, designToWindow(order[f % 2 ? 1 : 2]->getPosition() + Vec2(f % 3, 0)));
        frames(1);
    }
    EXPECT_EQ(sounds(), (std::vector<std::string>{"click.mp3", "2.mp3", "correction"}));
    EXPECT_TRUE(look(4));
    touchEnd(0);
    // Together with the 41 frames above this passes the one-second limit, so the next wrong touch
    // is answered again.
    seconds(0.7);
    audio().clearRecord();
    tap(designToWindow(order[2]->getPosition()));
    frames(1);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"click.mp3", "3.mp3"}));
    EXPECT_EQ(game->getToJoin().size(), 10u);
    EXPECT_EQ(game->getJumper()->getPosition(), Vec2(176, 460));
}

TEST_F(ConnectDots, TheFirstJoinDrawsNoLineAndTheTenthLeavesNineRedLinesBelowTheDotsAndTheFrog) {
    Game* game = playAt(0, 1);
    seconds(1);
    const Dots order = game->getToJoin();
    slideOver(game, 1);
    recorder.forget();
    frames(1);
    // A line needs two joined dots, so the first join alone must leave the frame without one.
    EXPECT_TRUE(recorder.lines.empty());

    for (int i = 1; i < 10; ++i) {
        touchMove(0, designToWindow(order[i]->getPosition()));
        frames(1);
    }
    ASSERT_TRUE(game->isFinished());
    // Lets the frog finish its last hop before the frame to be inspected is recorded.
    seconds(0.5);
    recorder.forget();
    frames(1);
    ASSERT_EQ(recorder.lines.size(), 9u);
    const size_t firstDot = drawnWith("ci1.png").front();
    const std::vector<size_t> frog = drawnWith("frog.png");
    const std::vector<size_t> background = drawnWith("bg-overlay.png");
    ASSERT_EQ(frog.size(), 1u);
    ASSERT_EQ(background.size(), 1u);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const auto& line = recorder.lines[i];
        EXPECT_EQ(line.from, designToWindow(kPlaces[i]));
        EXPECT_EQ(line.to, designToWindow(kPlaces[i + 1]));
        EXPECT_FLOAT_EQ(line.width, 5);
        EXPECT_EQ(line.colour, engine::Color4B(255, 0, 0, 255));
        // A larger sequence number means drawn later, so the lines lie over the background but
        // under the dots and the frog.
        EXPECT_GT(line.sequence, background[0]);
        EXPECT_LT(line.sequence, firstDot);
        EXPECT_LT(line.sequence, frog[0]);
    }
}

TEST_F(ConnectDots, WithTheFirstTwoDotsUnderOnePointOneTouchJoinsBoth) {
    Game* game = playAt(0, 0);
    seconds(1);
    const Dots order = game->getToJoin();
    // Both dots now lie under the same point. Once the first is joined, the second is the next one
    // due and must count as right, not as a mistake.
    order[1]->setPosition(order[0]->getPosition());
    audio().clearRecord();
    touchBegin(0, designToWindow(order[0]->getPosition()));
    frames(1);
    EXPECT_EQ(numbers(game->getJoined()), (std::vector<int>{1, 2}));
    EXPECT_EQ(numbers(game->getToJoin()), countFrom(3, 8));
    EXPECT_EQ(countOf("click.mp3"), 2u);
    EXPECT_EQ(countOf("correction"), 0u);
    touchEnd(0);
    // Waits long enough for a delayed correction to show up, should the second dot have been
    // judged wrong.
    seconds(0.6);
    EXPECT_EQ(countOf("correction"), 0u);
}

}  // namespace
