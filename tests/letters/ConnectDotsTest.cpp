/*
 * Plays the connect-the-dots game with scripted touches and checks the dots, the lines and the
 * finale. A test picks a letter through the scripted random draw, shows the scene, then moves a
 * finger over the dots and reads the game's state. That state is the index of the dot to reach
 * next, the fixed segments between reached dots and the rubber line that follows the finger.
 * Reaching the last dot closes the picture and starts a timed finale, which the tests follow by
 * running frames.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "TracingHarness.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "sets/letters/GameConnectDots.h"
#include "sets/letters/Vesk_Cat.h"
#include "shell/MenuItemSpriteScale.h"

namespace {

using engine::Vec2;
using Line = GameConnectDots::Line;

// The picture's centre on the 1152 by 640 window.
const Vec2 kCentre(696, 260);

// The harness supplies the touches and the entries with the dots; the pictures are written here
// because the fit scale and the caption's place depend on their heights.
class ConnectDots : public testing_support::TracingHarness {
protected:
    void SetUp() override {
        TracingHarness::SetUp();
        // An outline of 200 by 500: 1.5 × 500 is past 63 % of 640, so the pictures shrink to 0.806.
        writePicture("Vesk_obo-1.png", 200, 500);
        writePicture("Vesk_obj-1.png", 200, 400);
    }
    // Letters count from 1 and the draw from 0, so showLetter(1) scripts a 0. The layer belongs to
    // the shown scene and the pointer lasts as long as that scene does.
    GameConnectDots* showLetter(int letter) {
        engine::Random::scriptArc4({static_cast<uint32_t>(letter - 1)});
        show(GameConnectDots::scene());
        audio().clearRecord();
        return only<GameConnectDots>();
    }
    // In the layer's units. They equal window points on the 1152 by 640 window; at twice that size
    // a touch needs them doubled.
    Vec2 dot(GameConnectDots* game, int i) const { return game->getDots()[i]->getPosition(); }
    // Reaches the dots in order with one finger that starts at the side of the picture.
    void connectAll(GameConnectDots* game) {
        // The first point lies away from the dots, so the first dot is reached by a move, as in
        // play, and not by the press.
        std::vector<Vec2> points{Vec2(300, 300)};
        for (int i = 0; i < game->getDotCount(); ++i) points.push_back(dot(game, i));
        trace(points);
    }
    std::vector<std::string> dotSounds() {
        std::vector<std::string> out;
        for (const std::string& e : effects()) {
            // Keeps names made of digits followed by c.mp3, such as 12c.mp3. A name without
            // leading digits gives 0, and one of digits alone gives npos, which must be ruled out
            // before substr.
            const size_t digits = e.find_first_not_of("0123456789");
            if (digits > 0 && digits != std::string::npos && e.substr(digits) == "c.mp3") out.push_back(e);
        }
        return out;
    }
};

struct FitCase {
    const char* what;
    uint32_t height;
    float fit;
};

// The limit is 0.63 × 640 = 403.2 units. For a height of 500, 0.806 gives 403 and 0.807 would give
// 403.5; for 403, 1.0 fits and 1.001 gives 403.4. A height of 100 takes just 150 units at the full
// 1.5.
TEST_F(ConnectDots, ThePictureShrinksInThousandthsToSixtyThreePercentOfTheHeight) {
    const std::vector<FitCase> cases = {
        {"tall: the largest step under 403.2 units", 500, 0.806f},
        {"small: stays at 1.5", 100, 1.5f},
        {"just under 63 % at 1.0", 403, 1.0f},
        {"far taller than the window, at the picture bound", 4000, 0.1f},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.what);
        writePicture("Vesk_obo-1.png", 200, c.height);
        // The picture is rewritten under the same name, and the cache would otherwise hand back
        // the one of the former height.
        engine::TextureCache::shared().removeAllTextures();
        GameConnectDots* game = showLetter(1);
        EXPECT_NEAR(game->getFitScale(), c.fit, 1e-4);
        EXPECT_LE(game->getFitScale() * c.height, 0.63f * 640 + 1e-3f);
        EXPECT_FLOAT_EQ(game->getOutlinePicture()->getScale(), game->getFitScale());
        EXPECT_FLOAT_EQ(game->getObjectPicture()->getScale(), game->getFitScale());
    }
}

TEST_F(ConnectDots, AMissingOutlineKeepsTheFullScale) {
    // Both the cached texture and the file have to go, or the outline would still be found.
    engine::TextureCache::shared().removeAllTextures();
    std::remove((assets / "Vesk_obo-1.png").c_str());
    GameConnectDots* game = showLetter(1);
    // The placeholder is 64 high: 1.5 × 64 fits.
    EXPECT_FLOAT_EQ(game->getFitScale(), 1.5f);
}

TEST_F(ConnectDots, DotsLieOnThePictureInFileOrderWithTheirLetters) {
    for (bool caps : {true, false}) {
        SCOPED_TRACE(caps ? "capitals" : "small letters");
        // Stored before the screen is built, since the dots and the caption choose their pictures
        // then.
        store().setBool("isCaps", caps);
        GameConnectDots* game = showLetter(1);
        ASSERT_EQ(game->getDotCount(), 3);
        // The file's offsets are scaled with the picture. At 0.806 the first dot stands 80.6 units
        // left of the centre, at x = 615.4.
        const float f = game->getFitScale();
        // The file's -100.9 is read as -100, its text "100" as 100.
        EXPECT_EQ(dot(game, 0), kCentre + Vec2(-100, 0) * f);
        EXPECT_EQ(dot(game, 1), kCentre + Vec2(0, 100) * f);
        EXPECT_EQ(dot(game, 2), kCentre + Vec2(100, 0) * f);
        for (int i = 0; i < 3; ++i) {
            engine::Sprite* d = game->getDots()[i].get();
            EXPECT_EQ(textureOf(d), std::string(caps ? "Vesk_cc-" : "Vesk_cl-") + std::to_string(i + 1) + ".png");
            EXPECT_EQ(d->getTag(), i);
            // Earlier dots lie over later ones, so where two overlap the one to reach first is on
            // top.
            EXPECT_EQ(d->getZOrder(), 27 - i);
        }
        EXPECT_EQ(textureOf(game->getCaptionPicture()), caps ? "Vesk_tc-1.png" : "Vesk_tl-1.png");
        // The caption, the outline and the object are all in place from the start but unseen, by
        // scale or opacity, until the finale brings them up.
        EXPECT_FLOAT_EQ(game->getCaptionPicture()->getScale(), 0);
        EXPECT_FALSE(game->getOutlinePicture()->isVisible());
        EXPECT_EQ(game->getOutlinePicture()->getOpacity(), 0);
        EXPECT_TRUE(game->getObjectPicture()->isVisible());
        EXPECT_EQ(game->getObjectPicture()->getOpacity(), 0);
        EXPECT_EQ(game->getObjectPicture()->getPosition(), kCentre);
        EXPECT_TRUE(logs().contains("USING : 1"));
        EXPECT_TRUE(logs().contains("ARRAY SIZE : 4"));
    }
}

TEST_F(ConnectDots, TheFrameTitleQuestionAndCat) {
    struct Case {
        const char* language;
        const char* title;
        const char* question;
    };
    for (const Case& c : {Case{"en", "Can you connect all the dots?", "connectdots.mp3"},
                          Case{"fr", "Relie les points", "fr_connect_dots.mp3"}}) {
        SCOPED_TRACE(c.language);
        useLanguage(c.language);
        GameConnectDots* game = showLetter(1);
        EXPECT_EQ(game->getTitleLabel()->getString(), c.title);
        EXPECT_EQ(game->getCat()->getZOrder(), 255);
        // The question starts by itself within this time; the speaker button then plays the same
        // file again.
        seconds(0.5);
        EXPECT_EQ(effects(), std::vector<std::string>{c.question});
        tapItem(game->getSpeakerButton());
        EXPECT_EQ(effects(), (std::vector<std::string>{c.question, c.question}));
    }
}

TEST_F(ConnectDots, TheFirstStrokeStartsAtTheLastDotAndReachingTheFirstDrawsNoSegment) {
    GameConnectDots* game = showLetter(1);
    touchBegin(0, Vec2(300, 300));
    // With no dot reached yet, the line hangs from the last dot, wherever the finger went down.
    EXPECT_EQ(game->getRubberLine().from, dot(game, 2));
    EXPECT_EQ(game->getRubberLine().to, dot(game, 2));
    frames(1);
    touchMove(0, Vec2(400, 320));
    EXPECT_EQ(game->getRubberLine().from, dot(game, 2));
    EXPECT_EQ(game->getRubberLine().to, Vec2(400, 320));
    frames(1);
    // Within a dot's width (64) of the first dot, though not on it.
    touchMove(0, dot(game, 0) + Vec2(-60, 0));
    EXPECT_EQ(game->getCurrentDot(), 1);
    EXPECT_FALSE(game->getDots()[0]->isVisible());
    EXPECT_EQ(dotSounds(), std::vector<std::string>{"1c.mp3"});
    for (const Line& segment : game->getSegments()) EXPECT_TRUE(segment.isZero());
    // Reaching a dot moves both ends of the rubber line onto it, so the line has no length until
    // the next move.
    EXPECT_EQ(game->getRubberLine().from, dot(game, 0));
    EXPECT_EQ(game->getRubberLine().to, dot(game, 0));

    frames(1);
    touchMove(0, dot(game, 1));
    // Segment i joins dot i to dot i + 1, so the first one appears when the second dot is reached.
    EXPECT_EQ(game->getSegments()[0].from, dot(game, 0));
    EXPECT_EQ(game->getSegments()[0].to, dot(game, 1));
    EXPECT_EQ(dotSounds(), (std::vector<std::string>{"1c.mp3", "2c.mp3"}));
    touchEnd(0);
    EXPECT_TRUE(game->getRubberLine().isZero());
}

TEST_F(ConnectDots, OnlyTheCurrentDotCanBeReached) {
    GameConnectDots* game = showLetter(1);
    // The finger jumps from point to point. An extra point on the straight way to dot 2 would pass
    // within reach of dot 0 and change the result.
    trace({Vec2(300, 300), dot(game, 2), dot(game, 1)});
    EXPECT_EQ(game->getCurrentDot(), 0);
    EXPECT_TRUE(dotSounds().empty());
}

TEST_F(ConnectDots, AStrokeReleasedAwayLeavesNoLineAndTheNextStartsAtTheLastDotReached) {
    GameConnectDots* game = showLetter(1);
    trace({Vec2(300, 300), dot(game, 0), Vec2(900, 500)});
    EXPECT_EQ(game->getCurrentDot(), 1);
    EXPECT_TRUE(game->getRubberLine().isZero());
    // The new stroke starts far from dot 0, yet its line hangs from there: progress outlives the
    // release, the loose line does not.
    touchBegin(0, Vec2(100, 100));
    EXPECT_EQ(game->getRubberLine().from, dot(game, 0));
    touchEnd(0);
}

TEST_F(ConnectDots, ASecondFingerIsRefusedWhileALineIsDrawn) {
    GameConnectDots* game = showLetter(1);
    touchBegin(0, Vec2(300, 300));
    touchBegin(1, Vec2(320, 300));
    frames(1);
    // The refused finger goes over the current dot and must not reach it or move the line.
    touchMove(1, dot(game, 0));
    EXPECT_EQ(game->getCurrentDot(), 0);
    EXPECT_EQ(game->getRubberLine().from, dot(game, 2));
    // Lifting the refused finger must not end the stroke of the first one.
    touchEnd(1);
    EXPECT_FALSE(game->getRubberLine().isZero());
    touchEnd(0);
    // With the first finger up a new one is taken.
    touchBegin(1, Vec2(320, 300));
    frames(1);
    touchMove(1, dot(game, 0));
    EXPECT_EQ(game->getCurrentDot(), 1);
    touchEnd(1);
}

TEST_F(ConnectDots, TheCurrentDotPulsesAlone) {
    GameConnectDots* game = showLetter(1);
    auto running = [&] {
        std::vector<unsigned> out;
        for (const auto& d : game->getDots()) out.push_back(d->numberOfRunningActions());
        return out;
    };
    EXPECT_EQ(running(), (std::vector<unsigned>{1, 0, 0}));
    // The pulse is near its peak here, a quarter larger than the dot's normal size.
    frames(8);  // 0.15 s after the show
    EXPECT_NEAR(game->getDots()[0]->getScale(), 1.25f, 0.01f);
    trace({Vec2(300, 300), dot(game, 0)});
    EXPECT_EQ(running(), (std::vector<unsigned>{0, 1, 0}));
    // The pulse may be cut off at any size, so the dot has to be put back to 1 when it stops.
    EXPECT_FLOAT_EQ(game->getDots()[0]->getScale(), 1);
    trace({Vec2(300, 300), dot(game, 1), dot(game, 2)});
    EXPECT_EQ(running(), (std::vector<unsigned>{0, 0, 0}));
}

TEST_F(ConnectDots, TheLastDotClosesThePictureAndTheFinaleRunsOnTime) {
    GameConnectDots* game = showLetter(1);
    const float f = game->getFitScale();
    connectAll(game);
    ASSERT_TRUE(game->isDone());
    EXPECT_EQ(game->getSegments()[1].from, dot(game, 1));
    EXPECT_EQ(game->getSegments()[1].to, dot(game, 2));
    // The closing line from the last dot back to the first has its fixed place at index 25,
    // however few dots there are. With three dots, entries 0 and 1 hold the other lines and 2 to
    // 24 stay zero.
    EXPECT_EQ(game->getSegments()[25].from, dot(game, 2));
    EXPECT_EQ(game->getSegments()[25].to, dot(game, 0));
    for (int k = 2; k < 25; ++k) EXPECT_TRUE(game->getSegments()[k].isZero()) << k;
    EXPECT_EQ(dotSounds(), (std::vector<std::string>{"1c.mp3", "2c.mp3", "3c.mp3"}));
    EXPECT_EQ(effects().back(), "magic.mp3");
    for (const auto& d : game->getDots()) EXPECT_FALSE(d->isVisible());
    // No new line once the picture is closed.
    touchBegin(0, Vec2(300, 300));
    EXPECT_TRUE(game->getRubberLine().isZero());
    touchEnd(0);

    // Time from the last dot: trace() ran two frames after it.
    seconds(0.3);
    // The times below add up from 2/60 s: 0.33 s here, then 0.48, 1.23, 1.58, 2.58, 7.43 and 7.58
    // s.
    EXPECT_TRUE(game->getOutlinePicture()->isVisible());
    seconds(0.15);
    EXPECT_EQ(game->getOutlinePicture()->getOpacity(), 255);
    EXPECT_EQ(game->getObjectPicture()->getOpacity(), 0);
    seconds(0.75);  // 1.23 s
    // The outline has come and gone by now, and the flash brings in the object and its caption.
    EXPECT_EQ(game->getOutlinePicture()->getOpacity(), 0);
    EXPECT_EQ(effects().back(), "flash1.mp3");
    EXPECT_TRUE(game->getCaptionPicture()->isVisible());
    seconds(0.35);  // 1.58 s
    EXPECT_EQ(game->getObjectPicture()->getOpacity(), 255);
    EXPECT_FLOAT_EQ(game->getCaptionPicture()->getScale(), 1);
    // The caption sits 25 units above the top of the object picture, which is 400 high: 260 + 400
    // × 0.806 / 2 + 25 = 446.2.
    EXPECT_NEAR(game->getCaptionPicture()->getPositionY(), kCentre.y + 400 * f * 0.5f + 25, 1e-3);
    EXPECT_FALSE(game->getCat()->isAllDone());
    seconds(1.0);  // 2.58 s
    EXPECT_TRUE(game->getCat()->isAllDone());
    seconds(4.85);  // 7.43 s
    // The same game must still be on screen just before the change. After it the pointer is no
    // longer used, and the running scene is checked by name.
    EXPECT_EQ(only<GameConnectDots>(), game);
    seconds(0.15);
    EXPECT_EQ(runningName().rfind("game ", 0), 0u) << runningName();
}

TEST_F(ConnectDots, ATouchEndingAfterTheGameIsDoneIsHarmless) {
    GameConnectDots* game = showLetter(4);
    ASSERT_EQ(game->getDotCount(), 1);
    touchBegin(0, Vec2(300, 300));
    frames(1);
    // The only dot is the first and the last: reaching it closes the picture at once.
    touchMove(0, dot(game, 0));
    ASSERT_TRUE(game->isDone());
    EXPECT_EQ(game->getSegments()[25].from, dot(game, 0));
    // Drops the sounds of the closing, so whatever the late move and release might play would show
    // up.
    audio().clearRecord();
    frames(1);
    touchMove(0, dot(game, 0) + Vec2(5, 0));
    touchEnd(0);
    EXPECT_TRUE(effects().empty());
    EXPECT_TRUE(game->getRubberLine().isZero());
    EXPECT_EQ(game->getCurrentDot(), 1);
}

TEST_F(ConnectDots, LinesAreDrawnOverTheChildrenAndFadeOnceThePictureIsClosed) {
    // Set before the game is shown, which then scales its layer by 2304 / 1152 = 2.
    setWindow(2304, 1280);
    GameConnectDots* game = showLetter(1);
    ASSERT_FLOAT_EQ(game->getScale(), 2);
    // Window points are twice the layer's units.
    touchBegin(0, Vec2(600, 600));
    frames(1);
    touchMove(0, dot(game, 0) * 2);
    frames(1);
    touchMove(0, dot(game, 1) * 2);
    // Forgets what was drawn before, so the next frame's lines and pictures alone are counted.
    recorder.forget();
    frames(1);
    std::vector<testing_support::DrawRecorder::Line> lines = recorder.lines;
    // Segment 0 and the rubber line, which sits on the dot just reached.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].from, dot(game, 0) * 2);
    EXPECT_EQ(lines[0].to, dot(game, 1) * 2);
    // In window points: 4 of the layer's units at this scale of 2.
    EXPECT_FLOAT_EQ(lines[0].width, 8);
    EXPECT_EQ(lines[0].colour, engine::Color4B(213, 52, 116, 255));
    EXPECT_EQ(lines[1].from, dot(game, 1) * 2);
    // Drawn after every child of the layer.
    ASSERT_FALSE(recorder.quads.empty());
    EXPECT_GT(lines[0].sequence, recorder.quads.back().sequence);

    touchMove(0, dot(game, 2) * 2);
    ASSERT_TRUE(game->isDone());
    std::vector<uint8_t> alphas;
    // Takes one alpha for each frame until no line is drawn any more. The bound of 10 ends the
    // loop even if the lines stay.
    for (int frame = 0; frame < 10; ++frame) {
        recorder.forget();
        frames(1);
        if (recorder.lines.empty()) break;
        alphas.push_back(recorder.lines.front().colour.a);
        for (const auto& line : recorder.lines) EXPECT_EQ(line.colour.a, alphas.back());
    }
    touchEnd(0);
    // 1/30 less each frame until the outline picture shows, 0.1 s after the last dot.
    ASSERT_GE(alphas.size(), 4u);
    ASSERT_LE(alphas.size(), 7u);
    // The first frame after the last dot already fades: 255 × 29/30 = 246.5, then 238, 229.5 and
    // so on.
    for (size_t i = 0; i < alphas.size(); ++i) EXPECT_NEAR(alphas[i], 255 * (1 - (i + 1) / 30.0), 1.0) << i;
    EXPECT_TRUE(game->getOutlinePicture()->isVisible());
    // The fade stops where it stood when the outline took over: after 6 drawn frames the opacity
    // stays at 0.8.
    EXPECT_NEAR(game->getLineOpacity(), 1 - alphas.size() / 30.0, 1e-4);
}

TEST_F(ConnectDots, AnEntryOfMoreThanTwentySixDotsIsCutToTheAlphabet) {
    GameConnectDots* game = showLetter(2);
    EXPECT_EQ(game->getDotCount(), 26);
    EXPECT_TRUE(logs().contains("using the first 26"));
    EXPECT_EQ(textureOf(game->getDots().back().get()), "Vesk_cc-26.png");
    // The last dot kept has index 25, so its z is 27 - 25 = 2.
    EXPECT_EQ(game->getDots().back()->getZOrder(), 2);
}

TEST_F(ConnectDots, AnEntryWithoutDotsLeavesOnlyTheBackButton) {
    GameConnectDots* game = showLetter(3);
    EXPECT_EQ(game->getDotCount(), 0);
    EXPECT_TRUE(logs().contains("has no dots"));
    trace({Vec2(300, 300), Vec2(700, 300)});
    EXPECT_TRUE(game->getRubberLine().isZero());
    EXPECT_FALSE(game->isDone());
    // Longer than the 7.6 s in which a finished game would have moved on, so no finale can have
    // started for the empty entry.
    seconds(8);
    EXPECT_EQ(only<GameConnectDots>(), game);
    tapItem(game->getBackButton());
    EXPECT_EQ(runningName(), kTitleMenuName);
}

TEST_F(ConnectDots, LeavingTheScreenStopsTakingTouches) {
    GameConnectDots* game = showLetter(1);
    // Keeps the layer alive after its scene is replaced, so that the last check asks about an
    // object that still exists.
    engine::RefPtr<GameConnectDots> keep(game);
    EXPECT_TRUE(engine::TouchDispatcher::shared().isRegistered(game));
    show(engine::Scene::create());
    EXPECT_FALSE(engine::TouchDispatcher::shared().isRegistered(game));
}

}  // namespace
