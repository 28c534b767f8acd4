/*
 * Plays the game of joining capitals with their small letters by touch and checks the deal, the
 * drags, the kept lines and the move to the next game. Random draws are scripted before the scene
 * is built, so every test knows which letter stands in which slot. A drag then starts at a slot's
 * point and ends on the partner, elsewhere or in a cancel, and the test reads the outcome from the
 * pairs, lines, letter states and recorded sounds. For drawing, a recording renderer takes the
 * place of the real one and keeps the game's lines.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "GameFrameHarness.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "sets/letters/GameLetterConnect.h"
#include "sets/letters/Vesk_Cat.h"

namespace {

using engine::Random;
using engine::Vec2;

// Holds only the French title; the English one comes from the game's code.
constexpr const char* kConnectTable = R"({
  "connect_lower_upper": {"fr": "Relie les minuscules aux majuscules !"}
})";

// Where slot j of a row stands on a 1152 by 640 window.
Vec2 top(int j) { return Vec2(496 + 160.0f * j, 350); }
// Slots 0 to 3 stand at x 496, 656, 816 and 976 in both rows. Letters are anchored at the middle
// of their bottom edge, so these points are their feet.
Vec2 bottom(int j) { return Vec2(496 + 160.0f * j, 120); }

// Keeps the lines the game draws in its own colour.
class LineRecorder : public engine::Renderer {
public:
    // One recorded line, with ends and width after the layer's scale has been applied.
    struct Drawn {
        Vec2 from, to;
        float width;
    };
    // Pictures are dropped, as only lines matter here.
    void drawTriangles(engine::Texture2D*, const engine::Vertex*, int, const int*, int, engine::BlendFunc) override {}
    void drawLine(const Vec2& from, const Vec2& to, float width, engine::Color4B color) override {
        // The colour is the filter: if the game's line colour changes, this must change too or
        // nothing is recorded.
        if (color == engine::Color4B(213, 52, 116, 255)) lines.push_back({from, to, width});
    }
    std::vector<Drawn> lines;
};

class LetterConnect : public testing_support::LettersGameHarness {
protected:
    // The base SetUp writes its own vesk.j and empties the frame and animation caches, so the
    // table and the cat's animations have to be put in after it.
    void SetUp() override {
        LettersGameHarness::SetUp();
        testing_support::writeFile(assets / "vesk.j", kConnectTable);
        useLanguage("en");
        for (const char* name : {"cat_good_not_done", "cat_wrong", "cat_good_done"}) addAnimation(name, 2, 0.1f);
    }

    // The script must be in place before the scene is built, because the deal uses it up during
    // creation. The first draw picks the first letter, then each letter draws a slot for its
    // capital and one for its small letter, drawing again while the slot is taken.
    GameLetterConnect* start(const std::vector<uint32_t>& draws) {
        Random::scriptArc4(draws);
        show(GameLetterConnect::scene());
        game = only<GameLetterConnect>();
        return game;
    }
    // A to D, capital i over slot i of the top row and small letter i over slot i of the bottom row.
    GameLetterConnect* startInOrder() { return start({0, 0, 0, 1, 1, 2, 2, 3, 3}); }

    // A capital and its small letter share a tag, so the row tells them apart. The limit of 200
    // fits a layer 640 units high, with rows at 350 and 120; in one 864 high the small letters
    // stand at 232 and would pass for capitals.
    engine::Sprite* letter(int tag, bool capital) const {
        for (engine::Sprite* s : game->getLetters())
            if (s->getTag() == tag && (s->getPositionY() > 200) == capital) return s;
        return nullptr;
    }
    // Counts by the start of the name, so a test need not know which of several "wrong_" or
    // "correct_" sounds was picked.
    size_t playedStartingWith(const std::string& prefix) {
        size_t n = 0;
        for (const std::string& name : effects()) n += name.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    size_t timesPlayed(const std::string& name) {
        const std::vector<std::string> all = effects();
        return static_cast<size_t>(std::count(all.begin(), all.end(), name));
    }
    // A drag, then a little time for the cat's reaction to speak.
    void line(const Vec2& from, const Vec2& to) {
        drag(from, to, 0.2);
        frames(2);
    }

    // Set by start and replaced by each later start. It belongs to the running scene, so do not
    // use it once the next game has opened.
    GameLetterConnect* game = nullptr;
};

struct WrapCase {
    uint32_t draw;
    std::vector<int> letters;
};

// The first letter is the draw modulo 26 plus one, and the others follow it round the alphabet.
// Draw 24 gives 25, 26, 1, 2, and draw 33 leaves 7 and so begins with 8.
TEST_F(LetterConnect, FourLettersInARowWrapAroundTheAlphabet) {
    const std::vector<WrapCase> cases = {
        {0, {1, 2, 3, 4}},   {22, {23, 24, 25, 26}},   {24, {25, 26, 1, 2}},  // Y, Z, A, B
        {25, {26, 1, 2, 3}}, {26 + 7, {8, 9, 10, 11}},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.draw);
        // Removes draws left from the round before, which would otherwise come first in the new
        // deal.
        Random::clearScripts();
        start({c.draw, 0, 0, 1, 1, 2, 2, 3, 3});
        std::vector<engine::Sprite*> letters = game->getLetters();
        ASSERT_EQ(letters.size(), 8u);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const std::string n = std::to_string(c.letters[i]);
            // Letters are listed in pairs in the order they were dealt: the capital at 2i and its
            // small letter at 2i + 1.
            EXPECT_EQ(letters[2 * i]->getTag(), c.letters[i]);
            EXPECT_EQ(letters[2 * i + 1]->getTag(), c.letters[i]);
            EXPECT_EQ(textureOf(letters[2 * i]), "Vesk_trc-" + n + ".png");
            EXPECT_EQ(textureOf(letters[2 * i + 1]), "Vesk_trcl-" + n + ".png");
        }
    }
}

TEST_F(LetterConnect, EachLetterTakesTheNextFreeSlotDrawnInItsRow) {
    // Taken slots come up again and are drawn past; 7 & 3 is slot 3.
    start({5, /*A*/ 2, 1, /*B*/ 2, 0, 1, 1, 7, /*C*/ 3, 0, /*D*/ 0, 3, 1, 1, 0, 2});
    // Nothing left over means that each try took exactly one draw. The second small letter, for
    // example, used 1, 1 and 7 before it found slot 3.
    EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
    const std::vector<Vec2> expected = {top(2), bottom(1), top(0), bottom(3), top(3), bottom(0), top(1), bottom(2)};
    std::vector<engine::Sprite*> letters = game->getLetters();
    ASSERT_EQ(letters.size(), 8u);
    for (size_t i = 0; i < letters.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(letters[i]->getPosition(), expected[i]);
        EXPECT_FLOAT_EQ(letters[i]->getScale(), 0.3f);
        EXPECT_EQ(letters[i]->getAnchorPoint(), Vec2(0.5f, 0));
        EXPECT_EQ(letters[i]->getZOrder(), 0);
        EXPECT_EQ(letters[i]->getOpacity(), GameLetterConnect::kLoose);
    }
}

TEST_F(LetterConnect, AStreamOfTakenSlotsCannotHangTheDeal) {
    // The first letter takes slot 2 in both rows, and the second capital then draws nothing but 2.
    // The deal has to give up after a limited number of tries and settle for the first free slot,
    // 0.
    std::vector<uint32_t> draws = {0, 2, 2};
    draws.insert(draws.end(), 1000, 2);  // the top row's slot 2 again and again
    start(draws);
    std::vector<engine::Sprite*> letters = game->getLetters();
    ASSERT_EQ(letters.size(), 8u);
    EXPECT_EQ(letters[0]->getPosition(), top(2));
    EXPECT_EQ(letters[1]->getPosition(), bottom(2));
    EXPECT_EQ(letters[2]->getPosition(), top(0));  // the first free one
    EXPECT_TRUE(logs().contains("GameLetterConnect slot: no fitting draw"));
}

// A drop either joins, is wrong or, with both flags false, ends quietly.
struct DropCase {
    const char* what;
    Vec2 from, to;
    bool joined;
    bool wrong;
};

TEST_F(LetterConnect, ADropOnThePartnerJoinsAFarDropIsWrongAndATapOnlyNames) {
    // A drop that misses the partner is wrong only when it ends more than 75 units from its start,
    // so 75 passes quietly and 76 does not. The third case lands 50 units beside and below the
    // foot, which the hit box still covers although the picture does not.
    const std::vector<DropCase> cases = {
        {"capital down to its small letter", top(0), bottom(0), true, false},
        {"small letter up to its capital", bottom(2), top(2), true, false},
        {"on the partner's hit box, off its picture", top(1), bottom(1) + Vec2(50, -50), true, false},
        {"far off every letter", top(0), Vec2(1000, 520), false, true},
        {"onto another letter's small letter", top(0), bottom(1), false, true},
        {"onto a capital of the same row", top(0), top(1), false, true},
        {"a tap", top(0), top(0), false, false},
        {"a short drag", top(0), top(0) + Vec2(0, 75), false, false},
        {"just beyond the distance", top(0), top(0) + Vec2(0, 76), false, true},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.what);
        Random::clearScripts();
        startInOrder();
        // Runs past the opening question, which sounds on the 29th frame, so that it cannot slip
        // into the record cleared next.
        frames(40);
        audio().clearRecord();

        line(c.from, c.to);
        EXPECT_FALSE(game->isBusy());
        EXPECT_EQ(game->getSelected(), nullptr);
        EXPECT_EQ(game->getPairs(), c.joined ? 1 : 0);
        EXPECT_EQ(playedStartingWith("wrong_"), c.wrong ? 1u : 0u);
        EXPECT_EQ(timesPlayed("magic.mp3"), c.joined ? 1u : 0u);
        EXPECT_EQ(playedStartingWith("correct_"), c.joined ? 1u : 0u);
        const GameLetterConnect::Line& kept = game->getLine(0);
        if (c.joined) {
            // The kept line runs the way the finger went and ends where it was lifted, without
            // snapping to the partner's foot.
            EXPECT_EQ(kept.from, c.from);
            EXPECT_EQ(kept.to, c.to);
        } else {
            EXPECT_EQ(kept.from, Vec2());
            EXPECT_EQ(kept.to, Vec2());
        }
        int joined = 0;
        for (engine::Sprite* s : game->getLetters()) {
            joined += s->getOpacity() == GameLetterConnect::kJoined ? 1 : 0;
            // Whatever the outcome, the wobble must be stopped and the letter set upright again.
            EXPECT_FLOAT_EQ(s->getRotation(), 0);
            EXPECT_EQ(s->numberOfRunningActions(), 0u);
        }
        EXPECT_EQ(joined, c.joined ? 2 : 0);
    }
}

TEST_F(LetterConnect, APickedLetterWobblesSaysItsNameAndTheLineFollowsTheFinger) {
    startInOrder();
    frames(40);
    audio().clearRecord();
    touchBegin(0, top(2));
    engine::Sprite* c = letter(3, true);
    EXPECT_TRUE(game->isBusy());
    EXPECT_EQ(game->getSelected(), c);
    EXPECT_EQ(effects(), std::vector<std::string>{"3e.mp3"});
    EXPECT_FLOAT_EQ(c->getRotation(), -5);
    EXPECT_EQ(c->numberOfRunningActions(), 1u);
    // The letter tilts to -5 at once, swings to 5 in nine frames and back in nine more.
    frames(9);
    EXPECT_NEAR(c->getRotation(), 5, 0.01);
    frames(9);
    EXPECT_NEAR(c->getRotation(), -5, 0.01);

    EXPECT_EQ(game->getLine(0).from, top(2));
    EXPECT_EQ(game->getLine(0).to, top(2));
    touchMove(0, Vec2(700, 200));
    EXPECT_EQ(game->getLine(0).from, top(2));
    EXPECT_EQ(game->getLine(0).to, Vec2(700, 200));
    touchEnd(0);
}

TEST_F(LetterConnect, ACancelledTouchClearsTheDragQuietly) {
    startInOrder();
    frames(40);
    touchBegin(0, top(0));
    // Far beyond the 75 units, so lifting the finger here would count as wrong; the cancel must
    // not.
    touchMove(0, Vec2(900, 520));
    frames(5);
    // The pick-up has already spoken the letter's name, so the record is cleared to hear only what
    // the cancel does.
    audio().clearRecord();
    touchCancel(0);
    frames(2);
    EXPECT_FALSE(game->isBusy());
    EXPECT_EQ(game->getSelected(), nullptr);
    EXPECT_EQ(game->getLine(0).from, Vec2());
    EXPECT_EQ(game->getLine(0).to, Vec2());
    EXPECT_FLOAT_EQ(letter(1, true)->getRotation(), 0);
    EXPECT_EQ(letter(1, true)->numberOfRunningActions(), 0u);
    EXPECT_TRUE(effects().empty());

    // A cancel over the partner joins nothing either.
    touchBegin(0, top(0));
    touchMove(0, bottom(0));
    touchCancel(0);
    EXPECT_EQ(game->getPairs(), 0);

    // The next touch starts a drag as usual.
    line(top(0), bottom(0));
    EXPECT_EQ(game->getPairs(), 1);
}

TEST_F(LetterConnect, ASecondFingerIsRefusedDuringADrag) {
    startInOrder();
    frames(40);
    touchBegin(0, top(0));
    touchBegin(1, top(1));
    EXPECT_EQ(game->getSelected(), letter(1, true));
    EXPECT_EQ(letter(2, true)->numberOfRunningActions(), 0u);
    // Moving and lifting the refused finger must neither move nor end the first finger's drag,
    // which still joins its pair below.
    touchMove(1, bottom(1));
    touchEnd(1);
    EXPECT_TRUE(game->isBusy());
    EXPECT_EQ(game->getPairs(), 0);
    touchMove(0, bottom(0));
    touchEnd(0);
    EXPECT_EQ(game->getPairs(), 1);
}

TEST_F(LetterConnect, TheHitBoxIsCentredOnTheLettersFoot) {
    startInOrder();
    frames(40);
    // A placeholder picture of 64 units at scale 0.3 and 110 more: 64.6 each side of the foot.
    struct Probe {
        Vec2 at;
        bool picks;
    };
    // The probes at 64 lie just inside the 64.6 limit and those at 66 just outside. The box
    // reaches as far below the foot as above it, although the picture stands wholly above.
    const std::vector<Probe> probes = {{top(0) + Vec2(0, -50), true},
                                       {top(0) + Vec2(-64, -64), true},
                                       {top(0) + Vec2(0, 66), false},
                                       {top(0) + Vec2(66, 0), false}};
    for (const Probe& p : probes) {
        SCOPED_TRACE(std::to_string(p.at.x) + "," + std::to_string(p.at.y));
        touchBegin(0, p.at);
        EXPECT_EQ(game->isBusy(), p.picks);
        // Lets go of a picked letter without judging a drop, so the next probe starts with no drag
        // under way.
        touchCancel(0);
    }
}

TEST_F(LetterConnect, JoinedLettersStayJoinedAndTheFourthPairEndsTheGame) {
    startInOrder();
    frames(40);
    line(top(0), bottom(0));
    ASSERT_EQ(game->getPairs(), 1);

    // A joined letter cannot be picked up again; its line stays.
    touchBegin(0, top(0));
    EXPECT_FALSE(game->isBusy());
    touchCancel(0);
    touchBegin(0, bottom(0));
    EXPECT_FALSE(game->isBusy());
    touchCancel(0);
    // The line being drawn uses the index equal to the number of pairs so far, here 1. A wrong
    // drag clears that one and leaves the joined line at 0 as it was.
    line(top(1), Vec2(1000, 520));
    EXPECT_EQ(game->getLine(0).to, bottom(0));
    EXPECT_EQ(game->getLine(1).to, Vec2());

    line(bottom(1), top(1));
    line(top(2), bottom(2));
    EXPECT_EQ(game->getPairs(), 3);
    EXPECT_FALSE(game->getCat()->isAllDone());
    audio().clearRecord();
    line(top(3), bottom(3));
    EXPECT_EQ(game->getPairs(), 4);
    EXPECT_TRUE(game->getCat()->isAllDone());
    EXPECT_EQ(timesPlayed("4e.mp3"), 2u);  // picked up and joined
    // The last pair ends the game in place of the usual praise, so no "correct_" sound may be
    // heard.
    EXPECT_EQ(playedStartingWith("correct_"), 0u);
    for (int k = 0; k < 4; ++k) EXPECT_NE(game->getLine(k).to, Vec2()) << k;

    // Nothing more can be picked up; the chain's next game 6.5 s after the last pair.
    touchBegin(0, top(3));
    EXPECT_FALSE(game->isBusy());
    touchCancel(0);
    // The two waits bracket the delay of 6.5 s: after 6.2 s the game must still be there, after
    // 6.6 s the next one must have opened.
    seconds(GameLetterConnect::kNextGameDelay - 0.3);
    EXPECT_NE(runningName().rfind("game ", 0), 0u);
    seconds(0.4);
    EXPECT_EQ(runningName().rfind("game ", 0), 0u);
}

TEST_F(LetterConnect, TheLinesAreDrawnAboveEverythingInTheLayersScale) {
    setWindow(2048, 1536);
    startInOrder();
    frames(40);
    const float s = game->getScale();
    const float w = game->visibleSize().width, h = game->visibleSize().height;
    // The layer is 1152 by 864 units here, so top and bottom do not apply. The first capital
    // stands at (496, 462), its small letter at (496, 232) and the second capital at (656, 462).
    // Touches are given in window pixels, hence the factor s.
    const Vec2 a(w / 2 - 80, h / 2 + 30), aSmall(w / 2 - 80, h / 2 - 200), b(w / 2 + 80, h / 2 + 30);
    line(a * s, aSmall * s);
    ASSERT_EQ(game->getPairs(), 1);
    // This drag is left open while the scene is drawn, so the recorder sees one finished line and
    // one still following the finger.
    touchBegin(0, b * s);
    touchMove(0, Vec2(300, 300) * s);

    LineRecorder recorder;
    running()->visit(recorder, engine::AffineTransform::identity(), 1);
    ASSERT_EQ(recorder.lines.size(), 2u);
    EXPECT_NEAR(recorder.lines[0].from.x, a.x * s, 0.01);
    EXPECT_NEAR(recorder.lines[0].from.y, a.y * s, 0.01);
    EXPECT_NEAR(recorder.lines[0].to.y, aSmall.y * s, 0.01);
    EXPECT_NEAR(recorder.lines[1].to.x, 300 * s, 0.01);
    EXPECT_NEAR(recorder.lines[1].to.y, 300 * s, 0.01);
    // The width scales with the layer as well: 12 units become about 21.3 pixels at a scale of
    // 1.78.
    for (const auto& drawn : recorder.lines) EXPECT_FLOAT_EQ(drawn.width, 12 * s);
    touchEnd(0);
}

struct LanguageCase {
    const char* language;
    const char* question;
    const char* title;
};

TEST_F(LetterConnect, TheQuestionAndTitleFollowTheLanguage) {
    const std::vector<LanguageCase> cases = {
        {"en", "connectuclc.mp3", "Connect lowercase letters to uppercase ones!"},
        {"fr", "fr_connect_letters.mp3", "Relie les minuscules aux majuscules !"},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.language);
        useLanguage(c.language);
        Random::clearScripts();
        startInOrder();
        EXPECT_EQ(game->getTitleLabel()->getString(), c.title);
        frames(28);
        // Cleared one frame before the question is due, so the record holds that sound alone.
        audio().clearRecord();
        frames(1);
        EXPECT_EQ(effects(), std::vector<std::string>{c.question});
        audio().clearRecord();
        tapItem(game->getSpeakerButton());
        EXPECT_EQ(effects(), std::vector<std::string>{c.question});
    }
    // These texts suit a layer at scale 1 placed at the origin, so they depend on the window
    // keeping its default size in this test.
    EXPECT_TRUE(logs().contains("NEW POS : 0.000000, 0.000000"));
    EXPECT_TRUE(logs().contains("SCALE : 1.000000  POSITION : 0.000000, 0.000000"));
}

}  // namespace
