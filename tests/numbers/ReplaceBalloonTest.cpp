/*
 * Checks the game with a row of five rising numbers, one of them left out, and three candidate
 * balloons of which one fits the gap. Each test scripts the random draws, builds the game through
 * the shared harness, and most then drop candidates at chosen points and read back positions,
 * sounds, stars and log lines. The fixture registers the balloon pictures before a game is built,
 * and the tests that drag start from settled(). Delays are checked by stepping frames, so the
 * order of drops, waits and checks within a test matters.
 */
#include <set>
#include <string>
#include <vector>

#include "NumbersGameHarness.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "sets/numbers/games/Sulo_Game_Replace_Balloon.h"
#include "shell/DrawAgain.h"

namespace {

using engine::Random;
using engine::Vec2;
using Game = Sulo_Game_Replace_Balloon;

constexpr engine::Size kBalloonSize{100, 140};

std::string balloon(int n) { return "ba" + std::to_string(n) + ".png"; }

class ReplaceBalloon : public testing_support::NumbersGameHarness {
protected:
    void SetUp() override {
        NumbersGameHarness::SetUp();
        engine::TextureCache& cache = engine::TextureCache::shared();
        // One known size for all pictures lets the tests work out overlaps by arithmetic. The
        // numbers go up to 9 because the highest row runs from 5 to 9.
        for (int n = 1; n <= 9; ++n) cache.addVirtual(balloon(n), kBalloonSize);
        cache.addVirtual("ba-empty.png", kBalloonSize);
    }
    Game* settled(const std::vector<uint32_t>& draws) {
        Game* game = playBuilt<Game>(draws);
        settle();
        return game;
    }
};

// Row 1 to 5 missing 3; the candidates 3 (in the middle), 1 (left) and 9 (right).
const std::vector<uint32_t> kMissingThree = {0, 2, 2, 0, 0, 8, 1, 1, 0, 2};

struct RowCase {
    const char* what;
    std::vector<uint32_t> draws;
    int first;
    int missing;
    std::vector<int> candidates;
    std::vector<int> places;
};

TEST_F(ReplaceBalloon, TheRowCountsUpFromOneToFiveWithAFrameAndTheCandidatesDifferFromTheMissingOne) {
    // A draw counts from zero, and a refused value costs one more draw. In the first case 0 starts
    // the row at 1 and 2 empties place 2, the number 3. Then 2 gives 3 again and is refused, 0
    // gives 1, the next 0 is refused and 8 gives 9. The places come from 1, a refused 1, 0 and 2.
    // In the second case 9 wraps to 4, so the row starts at 5.
    const RowCase rows[] = {
        {"a wrong candidate may stand in the row", kMissingThree, 1, 2, {3, 1, 9}, {1, 0, 2}},
        {"the highest row; wrong candidates unlike the right one and each other",
         {9, 4, 8, 4, 4, 5, 2, 0, 1},
         5,
         4,
         {9, 5, 6},
         {2, 0, 1}},
    };
    for (const RowCase& r : rows) {
        SCOPED_TRACE(r.what);
        Game* game = playBuilt<Game>(r.draws);
        // A draw left over would mean that a repeat had been accepted instead of drawn again.
        EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
        EXPECT_EQ(game->firstNumber(), r.first);
        EXPECT_EQ(game->missingPlace(), r.missing);
        const float W = game->visibleSize().width, H = game->visibleSize().height;
        ASSERT_EQ(game->getRow().size(), 5u);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            engine::Sprite* sprite = game->getRow()[static_cast<size_t>(i)].get();
            EXPECT_EQ(sprite->getPosition(), Vec2(W / 2 - 275 + 140 * static_cast<float>(i), H / 2 + 70));
            EXPECT_EQ(textureOf(sprite), i == r.missing ? "ba-empty.png" : balloon(r.first + i));
        }
        // The frame is the very sprite that stands in the gap of the row, not an extra one laid
        // over it.
        EXPECT_EQ(game->getFrame(), game->getRow()[static_cast<size_t>(r.missing)].get());
        engine::Sprite* inner = game->innerBalloon();
        ASSERT_NE(inner, nullptr);
        EXPECT_EQ(textureOf(inner), balloon(r.first + r.missing));
        EXPECT_FALSE(inner->isVisible());
        // This position is in the frame's own coordinates, so half the picture size puts the
        // hidden balloon at the frame's centre.
        EXPECT_EQ(inner->getPosition(), Vec2(kBalloonSize.width / 2, kBalloonSize.height / 2));

        const float xs[] = {W / 2 - 220, W / 2, W / 2 + 220};
        ASSERT_EQ(game->getCandidates().size(), 3u);
        for (size_t j = 0; j < 3; ++j) {
            DragPiece* candidate = game->getCandidates()[j].get();
            EXPECT_EQ(textureOf(candidate), balloon(r.candidates[j]));
            // Tag 10 marks the right candidate, which comes first in the list; where it stands on
            // the screen is decided by the drawn places alone.
            EXPECT_EQ(candidate->getTag(), j == 0 ? 10 : 0);
            EXPECT_EQ(candidate->getPosition(), Vec2(xs[r.places[j]], 100));
        }
    }
}

TEST_F(ReplaceBalloon, AWrongBalloonOnTheFrameGoesBackWithTheMissingNumberAndATapOnlyClicks) {
    struct Drop {
        const char* what;
        size_t candidate;
        bool onFrame;
        std::vector<std::string> heard;
        bool corrected;
    };
    const Drop drops[] = {
        {"a wrong balloon on the frame", 1, true, {"3.mp3", "click.mp3"}, true},
        {"the right balloon away from the frame", 0, false, {"3.mp3", "click.mp3"}, true},
        {"a tap", 2, false, {"click.mp3"}, false},
    };
    for (const Drop& d : drops) {
        SCOPED_TRACE(d.what);
        Game* game = settled(kMissingThree);
        DragPiece* candidate = game->getCandidates()[d.candidate].get();
        const Vec2 start = candidate->getPosition();
        // The drop away from the frame moves 21 points and is judged. The tap moves by (12, 16),
        // which is exactly 20 points (144 + 256 = 400), and still counts as a tap. Keep both
        // distances on their sides of that limit.
        const Vec2 target = d.onFrame     ? game->getFrame()->getPosition()
                            : d.corrected ? start + Vec2(0, 21)
                                          : start + Vec2(12, 16);
        dropAt(candidate, target);
        EXPECT_EQ(sounds(), d.heard);
        seconds(0.4);
        EXPECT_EQ(candidate->getPosition(), start);
        // The correction comes between 0.4 and 0.55 seconds after the drop. After a tap the click
        // must still be the last sound.
        seconds(0.15);
        EXPECT_EQ(sounds().back(), d.corrected ? "correction" : "click.mp3");
        EXPECT_FALSE(game->isFinished());
        EXPECT_FALSE(game->innerBalloon()->isVisible());
    }
}

TEST_F(ReplaceBalloon, TheRightBalloonJustTouchingTheFrameFillsItAndTheRowIsCountedToTheEnd) {
    Game* game = settled(kMissingThree);
    DragPiece* right = game->getCandidates()[0].get();
    engine::Sprite* frame = game->getFrame();
    // An offset of (99, 139) between two pictures of 100 by 140 leaves an overlap of one point by
    // one point at a corner, which must already count as a hit.
    dropAt(right, frame->getPosition() + Vec2(kBalloonSize.width - 1, kBalloonSize.height - 1));
    EXPECT_EQ(sounds(), (std::vector<std::string>{"3.mp3", "magic.mp3", "click.mp3"}));
    EXPECT_TRUE(game->isFinished());
    EXPECT_EQ(right->getPosition(), frame->getPosition());
    EXPECT_FLOAT_EQ(right->getScale(), 0);
    EXPECT_EQ(frame->getOpacity(), 0);
    EXPECT_TRUE(game->innerBalloon()->isVisible());
    ASSERT_EQ(stars().size(), 1u);

    // Nothing can be dragged any more.
    DragPiece* other = game->getCandidates()[1].get();
    const Vec2 otherAt = other->getPosition();
    dropAt(other, otherAt + Vec2(0, 200));
    EXPECT_EQ(other->getPosition(), otherAt);

    audio().clearRecord();
    // Frames since the drop, at 60 a second; the counts come 1.25 s apart.
    int now = 4;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // At 60 frames a second 1.25 s is 75 frames, so the counts are due at frames 75, 150, 225,
        // 300 and 375. Each pass stops two frames before, expects silence, then runs to two frames
        // after. The first pass steps 75 - 2 - 4 = 69 frames to frame 73, then 4 more to 77.
        const int at = static_cast<int>(75 * (i + 1));
        frames(at - 2 - now);
        EXPECT_EQ(countOf(std::to_string(1 + i) + ".mp3"), 0u);
        frames(4);
        now = at + 2;
        EXPECT_EQ(countOf(std::to_string(1 + i) + ".mp3"), 1u);
        EXPECT_GT(game->getRow()[static_cast<size_t>(i)]->getScale(), 1);
        // The final answer may be scheduled only once the fifth number has been counted.
        EXPECT_EQ(pending(&GameOverlay::finalAnswer), i == 4);
    }
    std::vector<std::string> numbers;
    // The praise for the drop falls among the counts, so it is left out before the order of the
    // numbers is compared.
    for (const std::string& s : sounds())
        if (s != "praise") numbers.push_back(s);
    EXPECT_EQ(numbers, (std::vector<std::string>{"1.mp3", "2.mp3", "3.mp3", "4.mp3", "5.mp3", "magic.mp3"}));
    // The loop ended at frame 377. At 402 there is still the one star from the drop, and by 408
    // five more have come, about half a second after the last count at 375.
    frames(25);
    EXPECT_EQ(stars().size(), 1u);
    frames(6);
    EXPECT_EQ(stars().size(), 6u);
    seconds(1);
    EXPECT_FLOAT_EQ(game->getRow()[4]->getScale(), 1);
    EXPECT_EQ(countOf("5.mp3"), 1u);
}

TEST_F(ReplaceBalloon, ACancelledDragOfTheRightBalloonOverTheFrameGoesHomeUnjudged) {
    Game* game = settled(kMissingThree);
    // Over the frame a judged release of this balloon would finish the game, so an unfinished game
    // shows that the cancel was not taken as a drop.
    expectCancelledDragGoesHome(game->getCandidates()[0].get(), game->getFrame()->getPosition());
    EXPECT_FALSE(game->isFinished());
}

TEST_F(ReplaceBalloon, AFrameWhoseBalloonIsNoPictureIsLoggedAndTheRightDropStillEndsTheGame) {
    Game* game = settled(kMissingThree);
    game->getFrame()->removeChildByTag(Game::kRightTag);
    game->getFrame()->addChild(engine::Node::create(), 0, Game::kRightTag);
    logs().clear();
    EXPECT_EQ(game->innerBalloon(), nullptr);
    EXPECT_EQ(logs().lines().size(), 1u);
    dropAt(game->getCandidates()[0].get(), game->getFrame()->getPosition());
    EXPECT_TRUE(game->isFinished());
    EXPECT_EQ(game->getFrame()->getOpacity(), 0);
}

TEST_F(ReplaceBalloon, AStreamThatNeverGivesAnotherNumberOrPlaceStillDealsAndLogsTheWayOut) {
    logs().clear();
    // Zeros alone make the first number 1, the gap place 0 and each further candidate 1 again. The
    // redraw limit ends the search, and the free numbers 2 and 3 are dealt instead; the places
    // must likewise come out different.
    Game* game = playBuilt<Game>(std::vector<uint32_t>(10 * DrawAgain::kMostDraws, 0));
    EXPECT_EQ(game->missingNumber(), 1);
    std::vector<std::string> pictures;
    std::set<float> places;
    for (const auto& candidate : game->getCandidates()) {
        pictures.push_back(textureOf(candidate.get()));
        places.insert(candidate->getPositionX());
    }
    EXPECT_EQ(pictures, (std::vector<std::string>{balloon(1), balloon(2), balloon(3)}));
    EXPECT_EQ(places.size(), 3u);
    EXPECT_TRUE(logs().contains("Sulo_Game_Replace_Balloon candidates"));
    EXPECT_TRUE(logs().contains("Sulo_Game_Replace_Balloon places"));
}

}  // namespace
