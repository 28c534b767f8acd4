/*
 * Plays the letter path with scripted touches and simulated frames, then checks what was drawn,
 * played, stored and shown. The thread through the tests is one poster, a render texture that each
 * letter paints into and hands to the next until the closing screen shows it. A snapshot of the
 * poster serves a start over, and a saved poster serves a rebuild after the app was in the
 * background. Draws are read from the recorder, which keeps adding them up until it is told to
 * forget, so a test clears it just before the step it wants to measure.
 */
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "TracingHarness.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/Transition.h"
#include "sets/letters/GameLetterTracing.h"
#include "sets/letters/LettersTracingCatalog.h"
#include "sets/letters/TracingPoster.h"
#include "sets/letters/Vesk_Cat.h"
#include "sets/letters/Vesk_MenuLetters.h"
#include "sets/letters/Vesk_MenuType.h"
#include "shell/AppLifecycle.h"
#include "shell/MenuItemSpriteScale.h"

namespace {

using engine::Vec2;
using testing_support::DrawRecorder;

// Capital A's cell on a 1152 by 640 poster: the centre (576, 320) plus (-330, 197).
const Vec2 kCellOfA(246, 517);

class TracingPath : public testing_support::TracingHarness {
protected:
    void SetUp() override {
        // The base has to run first, because it writes the tracing.plist that is copied next.
        TracingHarness::SetUp();
        // Fireworks that last, so a test can find them where they went off.
        copyAsset("tracing.plist", "big_explosion.plist");
    }

    // Keeps the order of the draws, so comparing two lists also checks in which order the stamps
    // were made.
    std::vector<Vec2> centres(const std::vector<DrawRecorder::Quad>& quads) const {
        std::vector<Vec2> out;
        for (const auto& q : quads) out.push_back(q.centre);
        return out;
    }
    // Picks out the fireworks by two traits together, z order 1000 and removal when finished, so a
    // particle system that lacks either one is left out.
    std::vector<Vec2> fireworks() const {
        std::vector<Vec2> out;
        for (engine::ParticleSystem* p : findAll<engine::ParticleSystem>())
            if (p->getZOrder() == 1000 && p->isAutoRemoveOnFinish()) out.push_back(p->getPosition());
        return out;
    }
    // Sends the app away and back at once. The callers run two frames afterwards before they look
    // for the rebuilt letter.
    void backgroundAndBack() {
        AppLifecycle app;
        app.applicationDidEnterBackground();
        app.applicationWillEnterForeground();
    }
    // One finger goes through all five spots at y 260, x 496 to 896, which keeps it 150 units from
    // the forbidden spot at (696, 410).
    void traceWholeA() { trace({spot(0), spot(1), spot(2), spot(3), spot(4)}); }
};

TEST_F(TracingPath, ThePosterBrushPaintsAQuarterOfTheStrokeInTheLettersCell) {
    GameLetterTracing* game = showPathLetter(1);
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->getPoster(), poster.get());
    EXPECT_FLOAT_EQ(game->getPosterBrush()->getScale(), 0.25f);
    recorder.forget();

    // The brush starts far away: the first point only moves it.
    touchBegin(0, Vec2(496, 260));
    // Forgetting the recorder before the touch matters here: an empty list then means that this
    // touch stamped nothing.
    EXPECT_TRUE(recorder.into(poster.get(), "Vesk_trace.png").empty());
    // The touch is 200 units left of the outline's centre at x 696. A quarter of that is 50, so
    // the brush stands at (246 - 50, 517) = (196, 517).
    EXPECT_EQ(game->getPosterBrush()->getPosition(), kCellOfA + Vec2(-50, 0));
    // 16 units on the letter are 4 on the poster: a line of five stamps.
    frames(1);
    touchMove(0, Vec2(512, 260));
    std::vector<DrawRecorder::Quad> stamps = recorder.into(poster.get(), "Vesk_trace.png");
    // On the poster the line runs from x 196 to 246 + (512 - 696) / 4 = 200. The starting point is
    // stamped twice, and the last stamp lies one unit short of the end.
    EXPECT_EQ(centres(stamps),
              (std::vector<Vec2>{Vec2(196, 517), Vec2(196, 517), Vec2(197, 517), Vec2(198, 517), Vec2(199, 517)}));
    for (const auto& q : stamps) {
        EXPECT_EQ(q.size, engine::Size(16, 16));
        EXPECT_EQ(q.blend, engine::BlendFunc::normal());
    }
    // 100 units are 25 on the poster, past the 20 a line may bridge: the brush jumps.
    frames(1);
    touchMove(0, Vec2(612, 260));
    // The recorder was not cleared, so a total that is still 5 means the jump added no stamp.
    EXPECT_EQ(recorder.into(poster.get(), "Vesk_trace.png").size(), 5u);
    // The brush follows the finger even when it paints nothing: (612 - 696) / 4 = -21.
    EXPECT_EQ(game->getPosterBrush()->getPosition(), kCellOfA + Vec2(-21, 0));
    touchEnd(0);
    EXPECT_EQ(GameLetterTracing::savedPoster(), poster.get());
}

TEST_F(TracingPath, TheSnapshotIsThePosterAsTheLetterFoundIt) {
    // The recorder is left as it is, because the copy looked for below is drawn while the letter
    // is being built.
    GameLetterTracing* game = showPathLetter(1);
    ASSERT_NE(game->getPosterSnapshot(), nullptr);
    EXPECT_EQ(game->getPosterSnapshot()->getPixelSize(), engine::Size(1152, 640));
    std::vector<DrawRecorder::Quad> copied;
    // The scene was built before the recorder was cleared: the poster went into the snapshot once.
    copied = recorder.into(game->getPosterSnapshot(), poster->getTexture());
    ASSERT_EQ(copied.size(), 1u);
    // The centre of a 1152 by 640 target, so the copy lies exactly over the poster without a
    // shift.
    EXPECT_EQ(copied[0].centre, Vec2(576, 320));
}

TEST_F(TracingPath, AResetPutsTheSnapshotBackOnThePoster) {
    GameLetterTracing* game = showPathLetter(1);
    // This stroke leaves paint on the poster; without it there would be nothing for the reset to
    // take away.
    trace({spot(0), Vec2(512, 260), spot(1)});
    recorder.forget();
    // A touch on the forbidden spot makes the letter start over, which the single wrong voice
    // confirms.
    trace({Vec2(696, 410)});
    ASSERT_EQ(wrongVoices(), 1u);
    // The loop runs to the end, so this is the last clear of the poster. The pointer stays good
    // because nothing more is recorded below.
    const DrawRecorder::Clear* cleared = nullptr;
    for (const auto& c : recorder.clears)
        if (c.target == poster.get()) cleared = &c;
    ASSERT_NE(cleared, nullptr);
    std::vector<size_t> snapshotDraws;
    for (size_t i = 0; i < recorder.quads.size(); ++i)
        if (recorder.quads[i].target == poster.get() &&
            recorder.quads[i].texture == game->getPosterSnapshot()->getTexture())
            snapshotDraws.push_back(i);
    ASSERT_EQ(snapshotDraws.size(), 1u);
    // The snapshot has to be drawn after the clear, or the clear would wipe it. If 7 quads had
    // come before the clear, the snapshot's index would have to be 7 or more.
    EXPECT_GE(snapshotDraws[0], cleared->quadsBefore);
    EXPECT_EQ(recorder.quads[snapshotDraws[0]].centre, Vec2(576, 320));
}

TEST_F(TracingPath, ADoneLetterShowsThePosterAndSlidesInTheNext) {
    GameLetterTracing* game = showPathLetter(1);
    audio().clearRecord();
    traceWholeA();
    // Finishing A moves both the stored letter and the scene's own number on to 2 while the screen
    // of A is still showing.
    EXPECT_EQ(store().getInt("letterTraceCurrentLetter"), 2);
    EXPECT_EQ(game->getLetterNumber(), 2);
    for (engine::Node* hidden : std::vector<engine::Node*>{game->getTitleBar(), game->getTitleLabel(),
                                                           game->getBackButton(), game->getSpeakerButton()})
        EXPECT_FALSE(hidden->isVisible());
    EXPECT_EQ(poster->getParent(), game);
    EXPECT_EQ(poster->getZOrder(), 257);
    EXPECT_EQ(poster->getPosition(), Vec2(576, 320));
    EXPECT_EQ(fireworks(), std::vector<Vec2>{kCellOfA});
    const std::vector<std::string> all = effects();
    // The next check steps back two entries from the end, which needs a list of at least two.
    ASSERT_GE(all.size(), 2u);
    // The sound after the magic carries the number of the finished letter, 1, although the letter
    // number is already 2.
    EXPECT_EQ(std::vector<std::string>(all.end() - 2, all.end()), (std::vector<std::string>{"magic.mp3", "1e.mp3"}));
    EXPECT_TRUE(game->getCat()->isAllDone());

    seconds(6.5);
    auto* slide = dynamic_cast<engine::TransitionMoveInT*>(running());
    ASSERT_NE(slide, nullptr);
    EXPECT_FLOAT_EQ(slide->getDuration(), 0.6f);
    GameLetterTracing* next = findIn<GameLetterTracing>(slide->getIncoming());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getLetterNumber(), 2);
    // The next letter gets the same render texture and not a copy, so the paint of A stays on it.
    EXPECT_EQ(next->getPoster(), poster.get());
    EXPECT_EQ(textureOf(next->getOutline()), "Vesk_trc-2.png");
}

TEST_F(TracingPath, ZLeadsAtOnceToTheClosingPoster) {
    ASSERT_NE(showPathLetter(26), nullptr);
    audio().clearRecord();
    // One touch at the centre finishes this letter, and the closing screen is up within the few
    // frames that trace runs. A letter before Z waits for its slide instead.
    trace({centre()});
    auto* closing = only<Vesk_MenuLetters>();
    ASSERT_NE(closing, nullptr) << runningName();
    EXPECT_EQ(closing->getPoster(), poster.get());
    EXPECT_EQ(poster->getParent(), closing);
    // One past the alphabet. A path started with this stored value begins at A again.
    EXPECT_EQ(store().getInt("letterTraceCurrentLetter"), 27);
    EXPECT_EQ(played("26e.mp3"), 1u);
    EXPECT_EQ(played("magic.mp3"), 0u);
    EXPECT_EQ(only<GameLetterTracing>(), nullptr);
}

TEST_F(TracingPath, TheClosingPosterNamesEveryLetterThenGoesBackToTheTitleMenu) {
    engine::RefPtr<engine::RenderTexture> finished(newPoster());
    audio().clearRecord();
    show(Vesk_MenuLetters::scene(finished.get()));
    EXPECT_EQ(effects(), std::vector<std::string>{"applause.mp3"});
    auto* closing = only<Vesk_MenuLetters>();
    ASSERT_NE(closing, nullptr);
    EXPECT_EQ(finished->getParent(), closing);
    EXPECT_EQ(finished->getPosition(), Vec2(576, 320));

    // The time each letter is named and the slide to the title menu starts, in frames after
    // the screen was shown (the show is frame 1).
    std::vector<int> named;
    // Zero means that no slide was seen yet. The first frame with a transition sets it and ends
    // the loop, which otherwise gives up after 26 seconds.
    int slideFrame = 0;
    bool fireworksChecked = false;
    for (int frame = 2; frame <= 26 * 60 && slideFrame == 0; ++frame) {
        frames(1);
        const std::vector<std::string> all = effects();
        // The applause is already the first entry, so the list is one longer than the letters
        // named so far. With none named, a second entry is the first letter and must be 1c.mp3.
        if (all.size() > named.size() + 1) {
            ASSERT_EQ(all.back(), std::to_string(named.size() + 1) + "c.mp3");
            named.push_back(frame);
        }
        if (!fireworksChecked && named.size() == 26) {
            fireworksChecked = true;
            // Sets compare the cells without regard to the order in which the fireworks are found.
            std::set<std::pair<float, float>> cells, expected;
            for (const Vec2& f : fireworks()) cells.insert({f.x, f.y});
            for (int n = 1; n <= 26; ++n) {
                const Vec2 cell = Vec2(576, 320) + TracingPoster::cellOffset(n);
                expected.insert({cell.x, cell.y});
            }
            EXPECT_EQ(cells, expected);
            // The last row holds V to Z.
            EXPECT_EQ(TracingPoster::cellOffset(22), Vec2(-330, -172));
            // V and Z are four columns apart: (90 + 330) / 4 = 105 units for each column.
            EXPECT_EQ(TracingPoster::cellOffset(26), Vec2(90, -172));
        }
        if (dynamic_cast<engine::TransitionMoveInT*>(running())) slideFrame = frame;
    }
    ASSERT_EQ(named.size(), 26u);
    // Times are frames divided by 60, and the check allows one and a half frames either way.
    EXPECT_NEAR(named.front() / 60.0, 5.0, 1.5 / 60);
    // From 5.0 to 22.5 seconds there are 25 gaps between 26 letters, 0.7 seconds each on average.
    EXPECT_NEAR(named.back() / 60.0, 22.5, 1.5 / 60);
    // The switch comes on the frame after the call.
    EXPECT_NEAR((slideFrame - 1) / 60.0, 25.3, 1.5 / 60);
    auto* slide = dynamic_cast<engine::TransitionMoveInT*>(running());
    ASSERT_NE(slide, nullptr);
    EXPECT_FLOAT_EQ(slide->getDuration(), 0.6f);
    EXPECT_EQ(slide->getIncoming()->getName(), kTitleMenuName);
}

TEST_F(TracingPath, TheClosingLabelIsEnglishInEveryLanguage) {
    useLanguage("fr");
    show(Vesk_MenuLetters::scene(newPoster()));
    std::vector<engine::Label*> labels = findAll<engine::Label>();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->getString(), "Congratulations! Here are your letters!");
    EXPECT_EQ(labels[0]->getColor(), engine::Color3B(213, 52, 116));
    EXPECT_EQ(labels[0]->getPosition(), Vec2(576, 595));
}

TEST_F(TracingPath, AReturnFromTheBackgroundRebuildsTheLetterOnACopyOfThePoster) {
    // The tests here that expect a rebuilt letter call this before they show their first screen.
    LettersTracingCatalog::registerAll();
    struct Case {
        const char* what;
        std::vector<std::vector<Vec2>> strokes;
    };
    // Before any stroke too: the copy keeps what the poster held when the letter came.
    const std::vector<Case> cases = {
        {"after a stroke", {{spot(0), Vec2(512, 260)}}},
        {"before any stroke", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameLetterTracing* game = showPathLetter(1);
        for (const auto& stroke : c.strokes) trace(stroke);
        engine::RefPtr<engine::RenderTexture> old = poster;
        recorder.forget();
        // Emptied for each case, or the restart message of the first case would satisfy the
        // second.
        logs().clear();
        backgroundAndBack();
        frames(2);
        EXPECT_TRUE(logs().contains("IS RESTARTING TRACING GAME"));
        GameLetterTracing* rebuilt = only<GameLetterTracing>();
        ASSERT_NE(rebuilt, nullptr);
        EXPECT_NE(rebuilt, game);
        EXPECT_EQ(rebuilt->getLetterNumber(), 1);
        // All five spots are open again, even in the case where the stroke had begun on the first
        // one: the paint is kept, the progress is not.
        EXPECT_EQ(rebuilt->remainingSpotCount(), 5u);
        ASSERT_NE(rebuilt->getPoster(), nullptr);
        EXPECT_NE(rebuilt->getPoster(), old.get());
        EXPECT_EQ(rebuilt->getPoster()->getPixelSize(), engine::Size(1152, 640));
        // The old poster is drawn into the new one exactly once, so the rebuilt letter works on a
        // copy.
        EXPECT_EQ(recorder.into(rebuilt->getPoster(), old->getTexture()).size(), 1u);
        EXPECT_EQ(GameLetterTracing::instanceOnShow(), rebuilt);
    }
}

TEST_F(TracingPath, AReturnFromTheBackgroundOnTheSecondLetterRebuildsIt) {
    LettersTracingCatalog::registerAll();
    showPathLetter(1);
    traceWholeA();
    // 6.5 seconds bring the slide, which lasts 0.6, and the remaining 0.1 lets it finish.
    seconds(6.5 + 0.7);
    GameLetterTracing* second = only<GameLetterTracing>();
    ASSERT_NE(second, nullptr) << runningName();
    ASSERT_EQ(second->getLetterNumber(), 2);
    // The first letter left after the second came; it does not take the second's place away.
    EXPECT_EQ(GameLetterTracing::instanceOnShow(), second);

    recorder.forget();
    backgroundAndBack();
    frames(2);
    GameLetterTracing* rebuilt = only<GameLetterTracing>();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_NE(rebuilt, second);
    EXPECT_EQ(rebuilt->getLetterNumber(), 2);
    // No stroke was made on the second letter, yet the paint of the first must survive the
    // rebuild.
    EXPECT_EQ(recorder.into(rebuilt->getPoster(), poster->getTexture()).size(), 1u);
}

TEST_F(TracingPath, ANewPathForgetsThePosterOfTheLastOne) {
    LettersTracingCatalog::registerAll();
    showPathLetter(3);
    // A stroke is needed so that this poster becomes the saved one, as the next check confirms.
    trace({Vec2(646, 260), Vec2(650, 260)});
    // Holding the old poster keeps its texture alive for the comparison at the end.
    engine::RefPtr<engine::RenderTexture> earlier = poster;
    ASSERT_EQ(GameLetterTracing::savedPoster(), earlier.get());

    engine::RefPtr<engine::RenderTexture> fresh(newPoster());
    store().setInt("letterTraceCurrentLetter", 1);
    show(Vesk_MenuType::sceneWithTexture(fresh.get()));
    // Showing the type menu with a new poster is enough to drop the saved one, before a letter is
    // chosen.
    EXPECT_EQ(GameLetterTracing::savedPoster(), nullptr);
    tapItem(only<Vesk_MenuType>()->getCapsButton());
    ASSERT_NE(only<GameLetterTracing>(), nullptr);

    recorder.forget();
    backgroundAndBack();
    frames(2);
    GameLetterTracing* rebuilt = only<GameLetterTracing>();
    ASSERT_NE(rebuilt, nullptr);
    // The rebuild must copy the poster of the new path. A draw from the earlier one would bring
    // back old paint.
    EXPECT_TRUE(recorder.into(rebuilt->getPoster(), earlier->getTexture()).empty());
    EXPECT_EQ(recorder.into(rebuilt->getPoster(), fresh->getTexture()).size(), 1u);
}

TEST_F(TracingPath, AStoredLetterOutsideTheAlphabetStartsAtA) {
    // 0 and 27 lie directly beside the valid range of 1 to 26, and 27 is also what a finished Z
    // leaves in the store.
    for (int stored : {0, 27, -3, 400}) {
        SCOPED_TRACE(stored);
        logs().clear();
        GameLetterTracing* game = showPathLetter(stored);
        EXPECT_EQ(game->getLetterNumber(), 1);
        EXPECT_TRUE(logs().contains("is not a letter"));
    }
}

TEST_F(TracingPath, InThePlayChainThePosterIsIgnored) {
    engine::RefPtr<engine::RenderTexture> handed(newPoster());
    // The scripted number is one less than the letter, so 0 gives A.
    engine::Random::scriptArc4({0});
    // The game type is still the 1 set by the harness, and that decides here: the scene is handed
    // a poster but keeps neither it nor a snapshot.
    show(GameLetterTracing::scene(handed.get()));
    GameLetterTracing* game = only<GameLetterTracing>();
    EXPECT_EQ(game->getPoster(), nullptr);
    EXPECT_EQ(game->getPosterSnapshot(), nullptr);
    recorder.forget();
    trace({spot(0), Vec2(512, 260)});
    EXPECT_TRUE(recorder.into(handed.get(), "Vesk_trace.png").empty());
    // The harness forgets the saved poster before each test, so a null here means that this stroke
    // saved none.
    EXPECT_EQ(GameLetterTracing::savedPoster(), nullptr);
}

}  // namespace
