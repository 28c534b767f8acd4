/*
 * Plays a puzzle in which seven numbered parts are dragged into the frames of a caterpillar, with
 * a finished model shown above. A scripted deal fixes which numbers appear and which frame gets
 * which, so the tests know every place in advance. A fixture starts the game, puts a touch counter
 * below it, lets a second pass and clears the sound record before a test drags anything. A
 * recorder stands in for the renderer, which lets the tests read back what was drawn into the
 * model.
 */
#include <set>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "harness/DrawRecorder.h"
#include "sets/numbers/games/Sulo_Game_Make_Puzzle.h"
#include "NumbersGameHarness.h"

namespace {

using engine::Vec2;
using Game = Sulo_Game_Make_Puzzle;

// The frames' places at 1152 by 640, waving up and down, and the head after the last one.
const Vec2 kFramePlaces[7] = {{261, 265}, {347, 225}, {433, 265}, {519, 225}, {605, 265}, {691, 225}, {777, 265}};
// One more step of 86 units to the right of the last frame, and 40 units above it.
const Vec2 kHeadPlace(863, 305);
// The numbers 5 10 1 3 8 2 6, a second 5 drawn again.
const std::vector<uint32_t> kNumberDraws = {4, 4, 9, 0, 2, 7, 1, 5};
const std::vector<int> kNumbers = {5, 10, 1, 3, 8, 2, 6};
// The frames take the numbers at 6 0 3 1 5 2 4, a second 6 drawn again.
const std::vector<uint32_t> kOrderDraws = {6, 6, 0, 3, 1, 5, 2, 4};
// Found by looking up the order in the numbers: the first frame takes index 6, which is 6, the
// second takes index 0, which is 5, and the third takes index 3, which is 3.
const std::vector<int> kFrameNumbers = {6, 5, 3, 10, 2, 1, 8};

// The numbers come first, because the game deals them all before it draws the order of the frames.
std::vector<uint32_t> deal() {
    std::vector<uint32_t> draws = kNumberDraws;
    draws.insert(draws.end(), kOrderDraws.begin(), kOrderDraws.end());
    return draws;
}

std::string part(int n) { return "cater" + std::to_string(n) + ".png"; }

class Caterpillar : public testing_support::NumbersGameHarness {
protected:
    void SetUp() override {
        NumbersGameHarness::SetUp();
        engine::TextureCache::shared().addVirtual("cater-emtpy.png", engine::Size(80, 80));
        engine::TextureCache::shared().addVirtual("caterhead.png", engine::Size(90, 90));
        for (int n = 1; n <= 10; ++n) engine::TextureCache::shared().addVirtual(part(n), engine::Size(80, 80));
        // Set before a game starts, so that the drawing of the model is recorded too.
        engine::Director::shared().setRenderer(&recorder);
    }
    void TearDown() override {
        // The director is shared and outlives this fixture, so it must let go of the recorder
        // before the recorder is destroyed.
        engine::Director::shared().setRenderer(nullptr);
        NumbersGameHarness::TearDown();
    }
    // The record is cleared after the first second, so tests count only the sounds of their own
    // drags.
    Game* start(const std::vector<uint32_t>& draws = deal()) {
        Game* game = play<Game>(draws);
        addBelow();
        seconds(1);
        audio().clearRecord();
        return game;
    }
    // The tag is the part's number and the numbers in a deal differ, so there is one match at
    // most, or null if the number was not dealt.
    static DragPiece* partOf(Game* game, int n) {
        for (const auto& piece : game->pieces())
            if (piece->getTag() == n) return piece.get();
        return nullptr;
    }
    static engine::Sprite* frameOf(Game* game, int n) {
        for (engine::Sprite* frame : game->getFrames())
            if (frame->getTag() == n) return frame;
        return nullptr;
    }
    static int filledFrames(Game* game) {
        int filled = 0;
        for (engine::Sprite* frame : game->getFrames()) filled += ModelAndFrames::isFilled(frame) ? 1 : 0;
        return filled;
    }

    testing_support::DrawRecorder recorder;
};

TEST_F(Caterpillar, TheFramesShowTheSevenNumbersInARandomOrderAndTheLooseOnesLieInDrawnOrder) {
    Game* game = start();
    EXPECT_EQ(engine::Random::scriptedArc4Remaining(), 0u);
    EXPECT_EQ(game->getNumbers(), kNumbers);

    ASSERT_EQ(game->getFrames().size(), 7u);
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        engine::Sprite* frame = game->getFrames()[k];
        EXPECT_EQ(frame->getTag(), kFrameNumbers[k]);
        EXPECT_EQ(frame->getPosition(), kFramePlaces[k]);
        EXPECT_EQ(frame->getOpacity(), 255);
        EXPECT_EQ(frame->getTexture()->getName(), "cater-emtpy.png");
        engine::Sprite* inner = ModelAndFrames::innerOf(frame);
        ASSERT_NE(inner, nullptr);
        // The part is in its frame from the start but hidden, and a right drop reveals it.
        EXPECT_FALSE(inner->isVisible());
        EXPECT_EQ(inner->getTexture()->getName(), part(kFrameNumbers[k]));
        // The centre of the 80 by 80 frame, in the frame's own coordinates.
        EXPECT_EQ(inner->getPosition(), Vec2(40, 40));
    }
    ASSERT_EQ(game->pieces().size(), 7u);
    for (int j = 0; j < 7; ++j) {
        SCOPED_TRACE(j);
        DragPiece* loose = game->pieces()[j].get();
        EXPECT_EQ(loose->getTag(), kNumbers[j]);
        EXPECT_EQ(loose->getTexture()->getName(), part(kNumbers[j]));
        // Loose parts lie 96 units apart in drawn order: 5 at 286, 10 at 382, and 8, the fifth, at
        // 670. Later tests use these as the home places.
        EXPECT_EQ(loose->getPosition(), Vec2(286 + 96.0f * j, 78));
    }
}

TEST_F(Caterpillar, TheModelShowsTheSevenPartsAndTheHead180UnitsAboveTheFrames) {
    Game* game = start();
    engine::RenderTexture* model = game->getModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->getParent(), game);
    EXPECT_EQ(model->getPixelSize(), engine::Size(1152, 640));
    // The texture is as big as the screen and centred on it, then raised by 180, so a part drawn
    // at height 265 appears at 445.
    EXPECT_EQ(model->getPosition(), Vec2(576, 320 + 180));
    EXPECT_FLOAT_EQ(model->getScale(), 1);
    // Drawing into the texture must have been closed again.
    EXPECT_FALSE(model->isDrawing());

    // The transparent frames leave only their parts on the model, each at its frame's place.
    EXPECT_TRUE(recorder.into(model, "cater-emtpy.png").empty());
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        const auto drawn = recorder.into(model, part(kFrameNumbers[k]));
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].centre, kFramePlaces[k]);
        EXPECT_EQ(drawn[0].size, engine::Size(80, 80));
    }
    const auto head = recorder.into(model, "caterhead.png");
    ASSERT_EQ(head.size(), 1u);
    EXPECT_EQ(head[0].centre, kHeadPlace);
    EXPECT_EQ(recorder.into(model, "caterhead.png").size(), 1u);
}

TEST_F(Caterpillar, StreamsThatNeverFitStillDealSevenDifferentNumbersIntoSevenFrames) {
    // A stream of 0 keeps offering the number 1 and a stream of 9 keeps offering 10, so after the
    // first number every further draw is a repeat.
    for (uint32_t stuck : {0u, 9u}) {
        SCOPED_TRACE(stuck);
        Game* game = start(std::vector<uint32_t>(3000, stuck));
        std::set<int> numbers(game->getNumbers().begin(), game->getNumbers().end());
        EXPECT_EQ(numbers.size(), 7u);
        EXPECT_GE(*numbers.begin(), 1);
        EXPECT_LE(*numbers.rbegin(), 10);
        std::set<int> framed;
        for (engine::Sprite* frame : game->getFrames()) framed.insert(frame->getTag());
        // Equal sets mean that each number has its frame and none is framed twice.
        EXPECT_EQ(framed, numbers);
    }
}

TEST_F(Caterpillar, APartOnItsOwnFrameButNearerAnEmptyOneIsWrongAndFilledFramesAreNotSought) {
    Game* game = start();
    DragPiece* five = partOf(game, 5);
    // Over its own frame (the second) but nearer the first, which is empty.
    const Vec2 between = kFramePlaces[1] + (kFramePlaces[0] - kFramePlaces[1]) * 0.6f;
    dropAt(five, between);
    EXPECT_FALSE(ModelAndFrames::isFilled(frameOf(game, 5)));
    // Time for the rejected part to travel back to its home place.
    seconds(0.5);
    EXPECT_EQ(five->getPosition(), Vec2(286, 78));
    EXPECT_EQ(countOf("correction"), 1u);
    EXPECT_EQ(countOf("magic.mp3"), 0u);

    // Once the first frame is filled, the same drop finds its own.
    dropAt(partOf(game, 6), kFramePlaces[0]);
    EXPECT_TRUE(ModelAndFrames::isFilled(frameOf(game, 6)));
    dropAt(five, between);
    EXPECT_TRUE(ModelAndFrames::isFilled(frameOf(game, 5)));
    EXPECT_EQ(game->getFilled(), 2);
    EXPECT_EQ(countOf("correction"), 1u);
}

TEST_F(Caterpillar, ARightDropShowsThePartInItsFrameAndUsesTheLoosePartUp) {
    Game* game = start();
    DragPiece* three = partOf(game, 3);
    const size_t stars = this->stars().size();
    // About 42 units off centre, yet still nearer to this frame than to the fourth, which is 57
    // away. A drop need not be exact.
    dropAt(three, kFramePlaces[2] + Vec2(30, -30));
    engine::Sprite* frame = frameOf(game, 3);
    EXPECT_TRUE(ModelAndFrames::isFilled(frame));
    EXPECT_FALSE(three->isVisible());
    EXPECT_EQ(game->getFilled(), 1);
    EXPECT_EQ(this->stars().size(), stars + 1);
    const std::vector<std::string> heard = sounds();
    EXPECT_EQ(heard, (std::vector<std::string>{"magic.mp3", "click.mp3", "praise"}));

    // Used up: no finger takes it again, though its place is touched.
    press(2, three->getPosition());
    EXPECT_EQ(game->drag().held(), nullptr);
    release(2);
    EXPECT_EQ(game->getFilled(), 1);
}

TEST_F(Caterpillar, ATapWithoutMovingIsWrongAndNothingMoves) {
    Game* game = start();
    DragPiece* ten = partOf(game, 10);
    press(1, ten->getPosition());
    seconds(0.2);
    // A held part is enlarged, and it must be back at its normal size after the release.
    EXPECT_FLOAT_EQ(ten->getScale(), 1.15f);
    release(1);
    seconds(0.5);
    EXPECT_EQ(ten->getPosition(), Vec2(382, 78));
    EXPECT_FLOAT_EQ(ten->getScale(), 1);
    EXPECT_EQ(filledFrames(game), 0);
    // Letting go at the home place is judged like any other drop, so it counts as one mistake.
    EXPECT_EQ(countOf("correction"), 1u);
    EXPECT_EQ(countOf("click.mp3"), 1u);
}

TEST_F(Caterpillar, TheSeventhRightDropEndsTheGameAndNoTouchIsTakenAfterIt) {
    Game* game = start();
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        // Checked before each drop, so the game cannot have ended earlier than the seventh.
        EXPECT_FALSE(game->isFinished());
        dropAt(partOf(game, kFrameNumbers[k]), kFramePlaces[k]);
    }
    EXPECT_TRUE(game->isFinished());
    EXPECT_EQ(filledFrames(game), 7);
    EXPECT_EQ(countOf("praise"), 7u);
    EXPECT_EQ(below->touches, 0);

    // Until now the node below had received nothing. This touch reaches it, which shows that the
    // finished game no longer claims touches.
    press(3, kFramePlaces[0]);
    release(3);
    EXPECT_EQ(below->touches, 1);
    seconds(0.85 + 3.5 + 0.1);
    EXPECT_EQ(chainCalls, (std::vector<std::string>{"next 2"}));
}

TEST_F(Caterpillar, ACancelledDragGoesHomeAndJudgesNothing) {
    Game* game = start();
    DragPiece* eight = partOf(game, 8);
    press(1, eight->getPosition());
    // This is the part's own frame, where a release would have been right. Without praise or
    // correction, the cancelled touch was not judged at all.
    moveTo(1, kFramePlaces[6]);
    touchCancel(1);
    seconds(0.5);
    EXPECT_EQ(eight->getPosition(), Vec2(670, 78));
    EXPECT_EQ(filledFrames(game), 0);
    EXPECT_EQ(countOf("correction"), 0u);
    EXPECT_EQ(countOf("praise"), 0u);
}

}  // namespace
