/*
 * Plays the two tracing games with scripted draws and touches and checks what is erased, passed,
 * heard and shown. A test starts a game on a chosen picture, feeds it touches, and reads the cuts
 * made into the cover texture from a renderer that records draws. The game holds a list of spots
 * still to pass; a touch event takes at most one out, and the picture is traced when the last has
 * gone. The coloured picture lies under the cover, so erasing brings it into view.
 */
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "engine/TouchDispatcher.h"
#include "harness/DrawRecorder.h"
#include "sets/numbers/games/Sulo_Game_Trace_Number.h"
#include "sets/numbers/games/Sulo_Game_Trace_Shape.h"
#include "NumbersGameHarness.h"

namespace {

using engine::Size;
using engine::Vec2;
using testing_support::DrawRecorder;

// The outline of tests/fixtures/numbers, 520 by 380: large enough to hold every check spot.
constexpr Size kOutline{520, 380};
// The brush picture. A cut is centred on the touch, so it reaches 30 to each side.
constexpr Size kSpot{60, 60};
const Vec2 kMiddle(576, 320);
// Outside the outline's box.
const Vec2 kAway(20, 20);

// Both tracing games on the 1152 by 640 window, where game units are window points, with a
// renderer that records every draw.
class NumbersTracingGames : public testing_support::NumbersGameHarness {
protected:
    void SetUp() override {
        NumbersGameHarness::SetUp();
        // One outline serves every digit and shape, so the area where a touch begins to scratch is
        // the same for all of them.
        const std::string outline = testing_support::readFile(std::string(LG_FIXTURES) + "/numbers/outline.png");
        for (int d = 0; d <= 9; ++d) testing_support::writeFile(assets / (std::to_string(d) + "a.png"), outline);
        for (int g = 1; g <= 10; ++g) testing_support::writeFile(assets / ("shape" + std::to_string(g) + "a.png"), outline);
        engine::TextureCache::shared().addVirtual("ci0.png", kSpot);
        engine::Director::shared().setRenderer(&recorder);
    }
    void TearDown() override {
        // The director was given a pointer to a member of this fixture, so it is cleared before
        // that member is destroyed.
        engine::Director::shared().setRenderer(nullptr);
        NumbersGameHarness::TearDown();
    }

    // The game of that picture number.
    template <class Game>
    Game* trace(int number, std::vector<uint32_t> later = {}) {
        // The first draw picks the picture, counted from the table's first number; the draws in
        // later follow it.
        later.insert(later.begin(), static_cast<uint32_t>(number - Game::table().first));
        Game* game = play<Game>(later);
        // Drops what was drawn while the game started, such as the background going into the
        // cover.
        recorder.forget();
        return game;
    }

    // One touch event each: down on the point, away off the outline, lifted there.
    void touchDownAt(const Vec2& p) {
        // The finger leaves the point in the very next event, because a move or lift at the same
        // place could take a second spot close by.
        touchBegin(0, p);
        frames(1);
        touchMove(0, kAway);
        touchEnd(0);
        frames(1);
    }
    // Every spot left, in order or the other way round.
    void passSpots(NumbersTracing* game, bool backwards = false) {
        // Copied first, because a spot leaves getSpots() when it is passed and the list must not
        // change under the loop.
        std::vector<Vec2> places;
        for (const auto& spot : game->getSpots()) places.push_back(spot->getPosition());
        if (backwards) std::reverse(places.begin(), places.end());
        for (const Vec2& p : places) touchDownAt(p);
    }

    // One finger down on the first point, moved through the others and lifted on the last: the
    // centres of the cuts it made.
    std::vector<Vec2> stroke(NumbersTracing* game, const std::vector<Vec2>& points) {
        // Needs at least one point. The lift happens where the last move ended and cuts there once
        // more, so two points give three centres, the last two equal.
        recorder.forget();
        touchBegin(0, points.front());
        for (size_t i = 1; i < points.size(); ++i) touchMove(0, points[i]);
        touchEnd(0);
        frames(1);
        std::vector<Vec2> centres;
        for (const DrawRecorder::Quad& q : cuts(game)) centres.push_back(q.centre);
        return centres;
    }

    std::vector<DrawRecorder::Quad> cuts(NumbersTracing* game) const {
        return recorder.into(game->getCover()->getTexture(), "ci0.png");
    }
    size_t pencils() {
        // Which of the two sounds is played depends on a draw, so both count.
        return countOf("pencil1.mp3") + countOf("pencil2.mp3");
    }

    DrawRecorder recorder;
};

struct SpotsRow {
    const char* game;
    int number;
    size_t needed;
};

TEST_F(NumbersTracingGames, EachPictureNeedsItsSpotsPassedAndEndsOnTheLast) {
    std::vector<SpotsRow> rows;
    for (int d = 0; d <= 9; ++d) rows.push_back({"number", d, d == 1 ? 3u : d == 5 || d == 6 ? 5u : 4u});
    for (int g = 1; g <= 10; ++g) rows.push_back({"shape", g, g == 2 ? 6u : g == 4 ? 5u : g == 9 ? 3u : 4u});
    for (const SpotsRow& r : rows) {
        SCOPED_TRACE(std::string(r.game) + " " + std::to_string(r.number));
        // One branch is cast to the base class so that both sides of the choice have a common
        // pointer type.
        NumbersTracing* game = std::string(r.game) == "number"
                                   ? static_cast<NumbersTracing*>(trace<Sulo_Game_Trace_Number>(r.number))
                                   : trace<Sulo_Game_Trace_Shape>(r.number);
        audio().clearRecord();
        EXPECT_EQ(game->getNumber(), r.number);
        ASSERT_EQ(game->getSpots().size(), r.needed);
        // Stops with one spot left, so the checks before the last touch show that nothing ends
        // early. Passed spots leave the list, which puts a new one at its front each time.
        for (size_t left = r.needed; left > 1; --left) {
            touchDownAt(game->getSpots().front()->getPosition());
            EXPECT_EQ(game->getSpots().size(), left - 1);
            EXPECT_FALSE(game->isTraced());
        }
        EXPECT_EQ(countOf("magic.mp3"), 0u);
        touchDownAt(game->getSpots().front()->getPosition());
        EXPECT_TRUE(game->isTraced());
        EXPECT_EQ(countOf("magic.mp3"), 1u);
    }
}

TEST_F(NumbersTracingGames, ThePicturesCoverAndSpotsStandInTheirLayersAroundTheMiddleOfTheWindow) {
    for (Size window : {Size(1152, 640), Size(1600, 640)}) {
        SCOPED_TRACE(window.width);
        setWindow(window.width, window.height);
        NumbersTracing* game = trace<Sulo_Game_Trace_Number>(1);
        // On 1600 by 640 the middle is (800, 320), the name stands at y 320 - (50 + 190) = 80 and
        // digit 1's first spot at (740, 450).
        const Vec2 middle(window.width / 2, window.height / 2);
        EXPECT_EQ(game->getOutline()->getPosition(), middle);
        EXPECT_EQ(game->getOutline()->getZOrder(), 255);
        EXPECT_EQ(game->getColoured()->getPosition(), middle);
        EXPECT_EQ(game->getColoured()->getZOrder(), 0);
        EXPECT_EQ(game->getName()->getPosition(), middle - Vec2(0, 50 + kOutline.height / 2));
        EXPECT_EQ(game->getName()->getZOrder(), 350);
        engine::RenderTexture* cover = game->getCover()->getTexture();
        // The cover at 253 hides the coloured picture at 0 and stays below the outline at 255, so
        // the line remains visible over unscratched parts.
        EXPECT_EQ(cover->getZOrder(), 253);
        EXPECT_EQ(cover->getPixelSize(), window);
        // Digit 1's three spots, invisible.
        const Vec2 offsets[] = {Vec2(-60, 130), Vec2(36, 46), Vec2(26, -162)};
        ASSERT_EQ(game->getSpots().size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            const auto& spot = game->getSpots()[i];
            EXPECT_EQ(spot->getPosition(), middle + offsets[i]);
            EXPECT_EQ(spot->getZOrder(), 300);
            EXPECT_EQ(spot->getOpacity(), 0);
            EXPECT_EQ(spot->getParent(), game);
        }
    }
}

TEST_F(NumbersTracingGames, TheCoverIsTheGamesBackgroundAndTheBrushErasesItWhereTheFingerIs) {
    // Started with play() and not trace(), which would forget the background's draw into the
    // cover.
    recorder.forget();
    Sulo_Game_Trace_Number* game = play<Sulo_Game_Trace_Number>({7});
    const std::vector<DrawRecorder::Quad> background = recorder.into(game->getCover()->getTexture(), "bg-overlay.png");
    ASSERT_EQ(background.size(), 1u);
    EXPECT_EQ(background[0].size, Size(140, 84));
    EXPECT_EQ(background[0].centre, Vec2(70, 42));

    // Down, moved, lifted: a cut at each.
    EXPECT_EQ(stroke(game, {Vec2(500, 300), Vec2(510, 305)}),
              (std::vector<Vec2>{Vec2(500, 300), Vec2(510, 305), Vec2(510, 305)}));
    for (const DrawRecorder::Quad& cut : cuts(game)) {
        EXPECT_EQ(cut.size, kSpot) << "the brush cuts at its full size";
        EXPECT_EQ(cut.blend, engine::BlendFunc::eraser());
    }
    // The brush belongs to no node and has scale 0.2, which would make cuts of 12 by 12, yet those
    // above are 60 by 60.
    EXPECT_EQ(game->getCover()->getBrush()->getParent(), nullptr);
    EXPECT_FLOAT_EQ(game->getCover()->getBrush()->getScale(), 0.2f);
}

TEST_F(NumbersTracingGames, SpotsPassInAnyOrderAndOneTouchEventTakesOneSpotEvenUnderTwo) {
    Sulo_Game_Trace_Number* backwards = trace<Sulo_Game_Trace_Number>(8);
    passSpots(backwards, true);
    EXPECT_TRUE(backwards->isTraced());

    // Digit 6's second and third spots lie 38 units apart: a brush between them meets both.
    Sulo_Game_Trace_Number* six = trace<Sulo_Game_Trace_Number>(6);
    // About 19 units from the spot at (-96, 22), within the brush's reach of 30. Going down takes
    // the earlier spot in the list; a move to the same point is a new event and takes the next.
    // The lift finds none left beneath it.
    const Vec2 between = kMiddle + Vec2(-115, 20);
    touchBegin(0, between);
    frames(1);
    ASSERT_EQ(six->getSpots().size(), 4u);
    EXPECT_EQ(six->getSpots()[1]->getPosition(), kMiddle + Vec2(-96, 22)) << "the first in order went";
    touchMove(0, between);
    EXPECT_EQ(six->getSpots().size(), 3u);
    touchEnd(0);
    EXPECT_EQ(six->getSpots().size(), 3u);
}

TEST_F(NumbersTracingGames, ATouchFromOutsideTheOutlineScratchesFromItsFirstPointInside) {
    Sulo_Game_Trace_Number* game = trace<Sulo_Game_Trace_Number>(0);
    audio().clearRecord();
    // The outline's box runs from x 316 to 836 and y 130 to 510.
    EXPECT_EQ(stroke(game, {Vec2(300, 300), Vec2(310, 300), Vec2(320, 300), Vec2(330, 300)}),
              (std::vector<Vec2>{Vec2(320, 300), Vec2(330, 300), Vec2(330, 300)}));
    EXPECT_EQ(pencils(), 1u);
}

TEST_F(NumbersTracingGames, ThePencilSoundsAtMostOnceIn085Seconds) {
    for (uint32_t pick : {0u, 1u}) {
        // pick is drawn right after the picture and decides the first pencil sound: 0 for
        // pencil1.mp3, 1 for pencil2.mp3.
        Sulo_Game_Trace_Number* game = trace<Sulo_Game_Trace_Number>(3, {pick});
        audio().clearRecord();
        touchBegin(0, Vec2(500, 300));
        EXPECT_EQ(effects(), std::vector<std::string>{pick ? "pencil2.mp3" : "pencil1.mp3"});
        // 0.85 seconds are 51 frames. The 49 frames of moving stay short of that; two more reach
        // it, and the next move sounds again.
        for (int frame = 0; frame < 49; ++frame) {
            touchMove(0, Vec2(500.0f + frame, 300));
            frames(1);
        }
        EXPECT_EQ(pencils(), 1u);
        frames(2);
        touchMove(0, Vec2(560, 300));
        EXPECT_EQ(pencils(), 2u);
        touchEnd(0);
        EXPECT_FALSE(game->isTraced());
    }
}

TEST_F(NumbersTracingGames, TheEndSparklesPraisesHalfASecondLaterAndBringsTheColourUp) {
    Sulo_Game_Trace_Shape* game = trace<Sulo_Game_Trace_Shape>(4);
    seconds(1);
    audio().clearRecord();
    passSpots(game);
    EXPECT_EQ(sounds().back(), "shape4.mp3");
    EXPECT_EQ(countOf("magic.mp3"), 1u);
    ASSERT_EQ(stars().size(), 1u);
    EXPECT_EQ(stars()[0]->getPosition(), kMiddle);
    // One above the cover and one below the outline, so the whole coloured picture shows,
    // scratched free or not.
    EXPECT_EQ(game->getColoured()->getZOrder(), 254);
    EXPECT_TRUE(pending(&GameOverlay::finalAnswer));
    EXPECT_EQ(countOf("praise"), 0u);
    seconds(0.5);
    EXPECT_EQ(countOf("praise"), 1u);
    seconds(4);
    EXPECT_EQ(chainCalls, std::vector<std::string>{"next 2"});
}

TEST_F(NumbersTracingGames, AfterTheEndTouchesStillScratchAndSoundButEndNothingAgain) {
    Sulo_Game_Trace_Number* game = trace<Sulo_Game_Trace_Number>(1);
    passSpots(game);
    ASSERT_TRUE(game->isTraced());
    // Longer than the half second the praise takes, so it cannot land in the cleared record.
    seconds(1);
    audio().clearRecord();
    EXPECT_EQ(stroke(game, {kMiddle, kMiddle + Vec2(30, 40)}).size(), 3u);
    seconds(1);
    EXPECT_EQ(pencils(), 1u);
    EXPECT_EQ(sounds().size(), 1u) << "the pencil only";
    EXPECT_EQ(countOf("magic.mp3"), 0u);
    EXPECT_EQ(countOf("praise"), 0u);
    EXPECT_EQ(stars().size(), 1u);
}

struct VoiceRow {
    const char* language;
    const char* game;
    int number;
    const char* question;
    const char* asked;
    const char* closing;
};

TEST_F(NumbersTracingGames, EachGameAsksSpeaksAndNamesItsPictureInItsLanguage) {
    const VoiceRow rows[] = {
        {"en", "number", 3, "Can you trace this number?", "game1.mp3", "3.mp3"},
        {"fr", "number", 0, "Trace ce nombre", "fr_trace_number.mp3", "fr_0.mp3"},
        {"en", "shape", 10, "Can you trace this shape?", "game20.mp3", "shape10.mp3"},
        {"fr", "shape", 4, "Trace cette forme", "fr_draw_shape.mp3", "fr_st4.mp3"},
    };
    for (const VoiceRow& r : rows) {
        SCOPED_TRACE(std::string(r.language) + " " + r.game + " " + std::to_string(r.number));
        speak(r.language);
        NumbersTracing* game = std::string(r.game) == "number"
                                   ? static_cast<NumbersTracing*>(trace<Sulo_Game_Trace_Number>(r.number))
                                   : trace<Sulo_Game_Trace_Shape>(r.number);
        audio().clearRecord();
        ASSERT_EQ(questionLabels().size(), 1u);
        EXPECT_EQ(questionLabels()[0]->getString(), r.question);
        // The question is spoken within this time, after the record was cleared above; the speaker
        // button then repeats it.
        seconds(0.55);
        EXPECT_EQ(effects(), std::vector<std::string>{r.asked});
        tapNode(overlay()->getSpeakerButton());
        EXPECT_EQ(effects().back(), r.asked);
        passSpots(game);
        EXPECT_EQ(effects().back(), r.closing);
    }
}

TEST_F(NumbersTracingGames, ACancelledTouchEndsOffThePictureAndTheNextTouchTracesAsEver) {
    Sulo_Game_Trace_Number* six = trace<Sulo_Game_Trace_Number>(6);
    const Vec2 between = kMiddle + Vec2(-115, 20);
    touchBegin(0, between);
    frames(1);
    // Forgets the first touch's cut. Another event at this point would cut again and take the
    // neighbouring spot; the cancel does neither.
    recorder.forget();
    touchCancel(0);
    frames(1);
    EXPECT_EQ(six->getSpots().size(), 4u);
    EXPECT_TRUE(cuts(six).empty());
    touchBegin(1, between);
    EXPECT_EQ(six->getSpots().size(), 3u);
    EXPECT_EQ(cuts(six).size(), 1u);
    touchEnd(1);
}

TEST_F(NumbersTracingGames, LeavingGivesTheTouchesAndTheSpotsUp) {
    // The reference keeps the game alive after its scene is replaced, so it can still be asked
    // about its spots.
    engine::RefPtr<Sulo_Game_Trace_Shape> game(trace<Sulo_Game_Trace_Shape>(2));
    ASSERT_TRUE(engine::TouchDispatcher::shared().isRegistered(game.get()));
    show(engine::Scene::create());
    EXPECT_FALSE(engine::TouchDispatcher::shared().isRegistered(game.get()));
    EXPECT_TRUE(game->getSpots().empty());
}

}  // namespace
