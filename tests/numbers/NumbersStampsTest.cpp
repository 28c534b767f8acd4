/*
 * Shows the numbers set's sticker reward, drags its stamper about and checks what gets printed,
 * where things stand and which game follows. Each showing starts with showReward(), which notes
 * the size of the static sticker board before the scene is built, so that a print can be told by
 * the board having grown. Drags are worked out in board units and turned into window points for
 * the touches. Time goes in frames, sixty to a second, and none passes after a lift, so delays can
 * be counted from it.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/TouchDispatcher.h"
#include "engine/Transition.h"
#include "kids/StickerRewardHarness.h"
#include "sets/catquiz/Pemb_Stamp.h"
#include "sets/catquiz/Pemb_Stamps.h"
#include "sets/colouring/Dravo_Stamps.h"
#include "sets/numbers/Sulo_MainMenu1.h"
#include "sets/numbers/Sulo_MainMenu2.h"
#include "sets/numbers/Sulo_Stamps2.h"
#include "sets/numbers/Sulo_Utilities.h"
#include "shell/SetRegistry.h"
#include "shell/StickerBoard.h"

namespace {

using engine::Random;
using engine::Vec2;

// French and German only; the praise test expects its English line without an entry here. The
// German text is the one long enough to need shrinking.
constexpr const char* kNumbersRewardTable = R"({
  "give_yourself": {"fr": "Bravo, un tampon !",
                    "ge": "Herzlichen Glueckwunsch, gib dir selbst einen wunderschoenen bunten Stempel"}
})";

// On 1152 by 640 the board layer is the window itself.
const Vec2 kHome(74, 82);

// Every showReward() builds a new reward, and stamper(), stickers() and window() read through the
// latest one. Before the first showing that pointer is null, so they must not be called.
class NumbersStamps : public testing_support::StickerRewardHarness {
protected:
    void SetUp() override {
        StickerRewardHarness::SetUp();
        testing_support::writeFile(assets / "sulo.j", kNumbersRewardTable);
        store().setString("active_game", "Sulo");
        useNumbersLanguage("en");
        engine::TextureCache& textures = engine::TextureCache::shared();
        textures.addVirtual("Sulo_stamper_0.png", engine::Size(100, 100));
        textures.addVirtual("Sulo_stamper_1.png", engine::Size(100, 100));
        textures.addVirtual("Sulo_bg-sulo2.png", engine::Size(1024, 600));
        // The games of both menus' chains, every one on, as stand-ins known by their numbers.
        for (int game = 1; game <= 34; ++game) {
            // Keys run from Sulo_options_1 to Sulo_options_34. The lambda copies the number, since
            // it is called after the loop has moved on.
            store().setBool("Sulo_options_" + std::to_string(game), true);
            SetRegistry::registerGameScene("Sulo", game, [game] { return namedScene(std::to_string(game)); });
        }
        Sulo_MainMenu1::fromMenu = false;
        Sulo_MainMenu2::fromMenu = false;
    }
    // The game the chain opened, sliding in or on show; 0 while none is.
    int gameOpened() const {
        // During a transition the running scene is the transition itself, so the game is read off
        // the incoming scene. An unnamed scene counts as no game; any other name has to begin with
        // a number, or std::stoi throws.
        engine::Scene* scene = running();
        if (auto* transition = dynamic_cast<engine::TransitionScene*>(scene)) scene = transition->getIncoming();
        return scene && !scene->getName().empty() ? std::stoi(scene->getName()) : 0;
    }
    // True only while the slide is under way. Once it has ended, the running scene is the game
    // itself, so ask soon after the chain goes on.
    bool sliding() const { return dynamic_cast<engine::TransitionMoveInT*>(running()) != nullptr; }
    void useNumbersLanguage(const char* code) {
        useLanguage(code);
        Sulo_Utilities::initUtilities();
    }

    Sulo_Stamps2* showReward() {
        boardBefore = Sulo_Stamps2::board().size();
        show(Sulo_Stamps2::scene());
        return reward = only<Sulo_Stamps2>();
    }
    engine::Sprite* stamper() const { return reward->getStamp(); }
    Vec2 window(const Vec2& design) const {
        // Board position plus board units times scale. On 1600 by 640 the board stands at x 224
        // with scale 1, so 74 becomes 298; on 864 by 480 it stands at 0 and 55.5 becomes 41.625.
        const engine::Layer* board = reward->getBoardLayer();
        return board->getPosition() + design * board->getScale();
    }
    // Takes the stamper where it stands and lets go after one move to the window point.
    void dragToWindow(const Vec2& lift) {
        // The lift has no point of its own and counts where the move ended. No frame runs after
        // it, so callers see the state right at the lift.
        touchBegin(0, window(stamper()->getPosition()));
        frames(1);
        touchMove(0, lift);
        touchEnd(0);
    }
    // The same by a distance in design units.
    void dragBy(const Vec2& design) { dragToWindow(window(stamper()->getPosition() + design)); }
    std::vector<engine::Sprite*> stickers(int z) const { return spritesOf(reward->getBoardLayer(), "st", z); }
    bool printed() const { return Sulo_Stamps2::board().size() > boardBefore; }
    // Six frames are a tenth of a second, enough for a running pulse to change the scale; a
    // stopped one leaves it exactly equal.
    bool pulses() {
        const float before = stamper()->getScale();
        frames(6);
        return stamper()->getScale() != before;
    }

    Sulo_Stamps2* reward = nullptr;
    size_t boardBefore = 0;
};

TEST_F(NumbersStamps, LaysOutTheBackgroundTheBoardLayerAndThePulsingStamperAtHome) {
    struct Case {
        engine::Size window;
        float scale;
        Vec2 boardAt, home;
        float backgroundScale;
    };
    // Home, in board units, is (74, 82) times the scale, less half the bottom margin. For 2048 by
    // 1536 the margin is (1536 - 1137.78) / 2 = 199.11, and y is 145.78 - 99.56 = 46.22. The side
    // margin of 224 does not move it. The background takes the larger of width / 1024 and height /
    // 640.
    const std::vector<Case> cases = {
        {{1152, 640}, 1, {0, 0}, {74, 82}, 1152.0f / 1024},
        {{864, 480}, 0.75f, {0, 0}, {55.5f, 61.5f}, 864.0f / 1024},
        // Letterboxed top and bottom: the home point sinks by half the margin. The picture, too
        // short at the width's scale, takes the height's.
        {{2048, 1536}, 2048.0f / 1152, {0, 199.111f}, {131.556f, 46.222f}, 1536.0f / 640},
        {{1600, 640}, 1, {224, 0}, {74, 82}, 1600.0f / 1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window.width);
        setWindow(c.window.width, c.window.height);
        audio().clearRecord();
        showReward();
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->getPosition(), Vec2(0, 0));
        EXPECT_FLOAT_EQ(reward->getScale(), 1);
        engine::Layer* board = reward->getBoardLayer();
        EXPECT_EQ(board->getParent(), reward);
        EXPECT_EQ(board->getAnchorPoint(), Vec2(0, 0));
        EXPECT_FLOAT_EQ(board->getScale(), c.scale);
        EXPECT_NEAR(board->getPositionX(), c.boardAt.x, 1e-3);
        EXPECT_NEAR(board->getPositionY(), c.boardAt.y, 1e-3);

        engine::Sprite* background = nullptr;
        for (engine::Node* child : reward->getChildren())
            if (textureOf(child) == "Sulo_bg-sulo2.png") background = static_cast<engine::Sprite*>(child);
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->getZOrder(), 0);
        EXPECT_EQ(background->getPosition(), Vec2(c.window.width / 2, c.window.height / 2));
        EXPECT_FLOAT_EQ(background->getScale(), c.backgroundScale);

        EXPECT_EQ(stamper()->getParent(), board);
        EXPECT_EQ(stamper()->getZOrder(), StampReward::kStampZ);
        EXPECT_EQ(textureOf(stamper()), "Sulo_stamper_0.png");
        EXPECT_NEAR(stamper()->getPositionX(), c.home.x, 1e-3);
        EXPECT_NEAR(stamper()->getPositionY(), c.home.y, 1e-3);
        // The pulse swells to 1.2 in 0.4 seconds and is back at 1 after another 0.4.
        seconds(0.4);
        EXPECT_NEAR(stamper()->getScale(), 1.2f, 0.01);
        seconds(0.4);
        EXPECT_NEAR(stamper()->getScale(), 1.0f, 0.01);

        EXPECT_EQ(effects(), std::vector<std::string>{"stamp.mp3"});
        EXPECT_EQ(audio().played("preloadEffect"), (std::vector<std::string>{"applause.mp3", "stamp-fx.mp3"}));
        EXPECT_TRUE(engine::TouchDispatcher::shared().isRegistered(reward));
    }
}

TEST_F(NumbersStamps, TheSparkleIsWarmedUpFarAwayOnTheLayerItself) {
    Sulo_Stamps2* built = Sulo_Stamps2::create();
    std::vector<engine::ParticleSystem*> sparkles;
    for (engine::Node* child : built->getChildren())
        if (auto* sparkle = dynamic_cast<engine::ParticleSystem*>(child)) sparkles.push_back(sparkle);
    ASSERT_EQ(sparkles.size(), 1u);
    EXPECT_EQ(sparkles.front()->getPosition(), Vec2(10000, 10000));
    EXPECT_EQ(sparkles.front()->getZOrder(), 1);
    EXPECT_TRUE(sparkles.front()->isAutoRemoveOnFinish());
}

struct LiftCase {
    const char* what;
    engine::Size window;
    Vec2 lift;  // window points
    bool prints;
};

// From home (74, 82) every lift below is more than 120 units away unless it says otherwise.
TEST_F(NumbersStamps, PrintsOnlyAwayFromTheWindowsEdgesAfterADragOfMoreThan120Units) {
    // The edge limits are inclusive: x from 25 to width - 25, y from 35 to height - 35, so up to
    // 1127 and 605 here. The drag has to be longer than 120 units: from x 74 to 194 is a miss, to
    // 195 a print. At scale 0.75 home is at window x 41.625, and 90 points further are 90 / 0.75 =
    // 120 units, 90.75 points 121.
    const std::vector<LiftCase> cases = {
        {"24 from the left", {1152, 640}, {24, 320}, false},
        {"25 from the left", {1152, 640}, {25, 320}, true},
        {"26 from the left", {1152, 640}, {26, 320}, true},
        {"24 from the right", {1152, 640}, {1128, 320}, false},
        {"25 from the right", {1152, 640}, {1127, 320}, true},
        {"26 from the right", {1152, 640}, {1126, 320}, true},
        {"34 from the bottom", {1152, 640}, {600, 34}, false},
        {"35 from the bottom", {1152, 640}, {600, 35}, true},
        {"36 from the bottom", {1152, 640}, {600, 36}, true},
        {"34 from the top", {1152, 640}, {600, 606}, false},
        {"35 from the top", {1152, 640}, {600, 605}, true},
        {"36 from the top", {1152, 640}, {600, 604}, true},
        {"a drag of 120 units", {1152, 640}, {194, 82}, false},
        {"a drag of 121 units", {1152, 640}, {195, 82}, true},
        // Scale 0.75: 120 units are 90 points.
        {"a drag of 120 units at three quarters", {864, 480}, {55.5f * 0.75f + 90, 61.5f * 0.75f}, false},
        {"a drag of 121 units at three quarters", {864, 480}, {55.5f * 0.75f + 90.75f, 61.5f * 0.75f}, true},
        // Letterboxed left and right: the edges are the window's, not the design area's.
        {"24 from a wide window's left", {1600, 640}, {24, 320}, false},
        {"25 from a wide window's left", {1600, 640}, {25, 320}, true},
        {"24 from a wide window's right", {1600, 640}, {1576, 320}, false},
    };
    for (const LiftCase& c : cases) {
        SCOPED_TRACE(c.what);
        setWindow(c.window.width, c.window.height);
        showReward();
        dragToWindow(c.lift);
        EXPECT_EQ(printed(), c.prints);
        EXPECT_FALSE(reward->isDragging());
        // A print takes the layer off the touch dispatcher; a miss leaves it there for another
        // try.
        EXPECT_EQ(engine::TouchDispatcher::shared().isRegistered(reward), !c.prints);
        char line[64];
        std::snprintf(line, sizeof line, "OG : %f, %f", c.lift.x, c.lift.y);
        EXPECT_TRUE(logs().contains(line)) << line;
    }
}

TEST_F(NumbersStamps, APrintLeavesAStickerWhereTheStamperStandsAndTheChainComesAfterFourPointThreeSeconds) {
    showReward();
    seconds(0.2);  // mid-pulse
    audio().clearRecord();
    // Taken in mid-pulse, so it differs from 1 and the check after the return can tell it from a
    // scale that was simply reset.
    const float grabbedAt = stamper()->getScale();
    Random::scriptArc4({18});  // 18 % 19 + 7: the last sticker, 25
    dragToWindow(Vec2(600.5f, 300.25f));
    ASSERT_TRUE(printed());
    // The record is a Pemb_Stamp although the board is this set's own. At scale 1 window and board
    // points are equal, and the record keeps the fractions.
    const StickerRecord* record = Sulo_Stamps2::board().records().back().get();
    EXPECT_NE(dynamic_cast<const Pemb_Stamp*>(record), nullptr);
    EXPECT_EQ(record->getStamp(), 25);
    EXPECT_EQ(record->getPoint(), Vec2(600.5f, 300.25f));
    EXPECT_EQ(textureOf(stamper()), "Sulo_stamper_1.png");
    // The fresh sticker lies one layer below the stamper, while those of earlier showings are
    // looked for at kStickerZ.
    std::vector<engine::Sprite*> now = stickers(StampReward::kStampZ - 1);
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now.front()->getPosition(), Vec2(600.5f, 300.25f));
    EXPECT_EQ(textureOf(now.front()), "frame:st25.png");
    EXPECT_FLOAT_EQ(now.front()->getScale(), 0.75f);
    EXPECT_EQ(effects(), std::vector<std::string>{"stamp-fx.mp3"});

    seconds(0.3);  // 18 frames since the lift
    // These three looks are upper bounds: the first picture is back by 0.3 seconds, the applause
    // has sounded by 0.55, and the stamper is home by 1.35.
    EXPECT_EQ(textureOf(stamper()), "Sulo_stamper_0.png");
    seconds(0.25);  // 33
    EXPECT_EQ(effects(), (std::vector<std::string>{"stamp-fx.mp3", "applause.mp3"}));
    seconds(0.8);  // 81
    EXPECT_EQ(stamper()->getPosition(), kHome);
    EXPECT_FLOAT_EQ(stamper()->getScale(), grabbedAt) << "the scale it was picked up with";

    // Touches are over.
    dragBy(Vec2(400, 200));
    tap(window(Vec2(900, 500)));  // 83
    EXPECT_EQ(Sulo_Stamps2::board().size(), boardBefore + 1);
    EXPECT_EQ(stamper()->getPosition(), kHome);

    audio().clearRecord();
    // 4.3 seconds are 258 frames. The refused drag and the tap passed one frame each, which makes
    // 83, so 174 more lead to frame 257, the last silent one.
    frames(258 - 83 - 1);
    EXPECT_TRUE(effects().empty());
    frames(1);  // 4.3 s after the lift the chain goes on
    EXPECT_EQ(effects(), std::vector<std::string>{"page.mp3"});
    frames(1);
    const int game = gameOpened();
    EXPECT_EQ(game, store().getInt("gameChosen"));
    seconds(6);
    EXPECT_EQ(gameOpened(), game) << "the chain went on once";
}

TEST_F(NumbersStamps, TheChainOfTheMenuWhoseGameWasPlayedLastGoesOn) {
    struct Case {
        int gameChosen;
        int first, last;
        bool slides;  // the first menu's games slide in, the second's come in plainly
    };
    for (const Case& c : {Case{1, 1, 18, true}, Case{18, 1, 18, true}, Case{19, 19, 34, false},
                          Case{34, 19, 34, false}}) {
        SCOPED_TRACE(c.gameChosen);
        store().setInt("gameChosen", c.gameChosen);
        // Both menus' chains count the win under this one key, so it is set back for every case.
        store().setInt("nb_wins_sulo_1", 0);
        showReward();
        dragToWindow(Vec2(600, 300));
        ASSERT_TRUE(printed());
        // 4.35 seconds are 261 frames, three past the moment the chain goes on, so a slide is
        // still running when sliding() looks.
        seconds(4.35);
        const int game = gameOpened();
        EXPECT_GE(game, c.first);
        EXPECT_LE(game, c.last);
        EXPECT_EQ(sliding(), c.slides);
        EXPECT_EQ(store().getInt("nb_wins_sulo_1"), 1);
    }
}

struct MissCase {
    const char* what;
    engine::Size window;
    float moved;  // design units
    bool glides;
};

TEST_F(NumbersStamps, AMissWithinFifteenTimesTheScaleIsATapAndALongerOneGlidesHome) {
    // The limit is 15 times the scale in board units, so 15 at scale 1 and 11.25 at three
    // quarters, and reaching it exactly is still a tap. The last drag ends at y 82 + 600 = 682,
    // above the 640 of the window, and misses because of its place; the others miss because they
    // are shorter than 120 units.
    const std::vector<MissCase> cases = {
        {"no move", {1152, 640}, 0, false},
        {"15 units at scale 1", {1152, 640}, 15, false},
        {"16 units at scale 1", {1152, 640}, 16, true},
        {"11.25 units at three quarters", {864, 480}, 11.25f, false},
        {"12 units at three quarters", {864, 480}, 12, true},
        {"a long drag off the edge", {1152, 640}, 600, true},
    };
    for (const MissCase& c : cases) {
        SCOPED_TRACE(c.what);
        setWindow(c.window.width, c.window.height);
        showReward();
        seconds(0.2);  // mid-pulse
        const Vec2 home = stamper()->getPosition();
        dragBy(Vec2(0, c.moved));
        ASSERT_FALSE(printed());
        EXPECT_FALSE(reward->isDragging());
        if (c.glides) {
            EXPECT_EQ(stamper()->getPosition(), home + Vec2(0, c.moved));
            seconds(0.5);
            EXPECT_GT(stamper()->getPositionY(), home.y);
            EXPECT_LT(stamper()->getPositionY(), home.y + c.moved);
            seconds(0.55);
        }
        EXPECT_EQ(stamper()->getPosition(), home);
        // A tap puts the scale straight back to 1, although the stamper was picked up in
        // mid-pulse.
        if (!c.glides) {
            EXPECT_FLOAT_EQ(stamper()->getScale(), 1);
        }
        EXPECT_TRUE(pulses());
    }
}

TEST_F(NumbersStamps, ATouchThatMissesStopsThePulseOrTheGlideAndTheStamperCanBeTakenFromThere) {
    showReward();
    seconds(0.2);
    // The point is far from the stamper, so the layer refuses the touch. It still stops the
    // stamper's actions, and the scale stays wherever the pulse had brought it.
    tap(window(Vec2(900, 500)));
    EXPECT_TRUE(logs().contains("RETURN FALSE"));
    EXPECT_EQ(stamper()->numberOfRunningActions(), 0u);
    const float scale = stamper()->getScale();
    EXPECT_GT(scale, 1);
    seconds(1);
    EXPECT_FLOAT_EQ(stamper()->getScale(), scale) << "the pulse stays off";
    EXPECT_EQ(stamper()->getPosition(), kHome);

    // Ten points below the top edge is within the border of 35, so the stamper glides home and the
    // next touch catches it on its way.
    dragToWindow(Vec2(74, 630));  // a miss off the top
    seconds(0.5);
    const Vec2 stopped = stamper()->getPosition();
    tap(window(Vec2(900, 500)));
    seconds(1);
    EXPECT_EQ(stamper()->getPosition(), stopped) << "no glide and no pulse";
    EXPECT_EQ(stamper()->numberOfRunningActions(), 0u);
    dragToWindow(Vec2(600, 300));
    EXPECT_TRUE(printed());
}

TEST_F(NumbersStamps, ACancelledDragCountsAsAMissAndANewDragPrints) {
    struct Case {
        const char* what;
        Vec2 movedTo;
        bool glides;
    };
    // A lift at (450, 300) would print, being clear of the edges and over 120 units from home, so
    // this end tells a cancel from a lift. The other is about 7 units away, under the limit of 15,
    // and returns at once.
    for (const Case& c : {Case{"far", Vec2(450, 300), true}, Case{"hardly moved", kHome + Vec2(5, 5), false}}) {
        SCOPED_TRACE(c.what);
        showReward();
        touchBegin(0, window(kHome));
        frames(1);
        touchMove(0, window(c.movedTo));
        EXPECT_TRUE(reward->isDragging());
        touchCancel(0);
        EXPECT_FALSE(reward->isDragging());
        EXPECT_FALSE(printed()) << "a cancel never prints";
        if (c.glides) {
            EXPECT_EQ(stamper()->getPosition(), c.movedTo);
            seconds(1.05);
        }
        EXPECT_EQ(stamper()->getPosition(), kHome);
        EXPECT_TRUE(pulses());
        dragToWindow(Vec2(600, 300));
        EXPECT_TRUE(printed());
    }
}

TEST_F(NumbersStamps, TheBoardAtThreeQuartersShowsEveryEarlierStickerCutToWholeUnitsInTheOrderWon) {
    setWindow(864, 480);
    showReward();
    Random::scriptArc4({0});  // sticker 7
    dragToWindow(Vec2(300.3f, 225.6f));  // (400.4, 300.8) units
    ASSERT_TRUE(printed());
    showReward();
    Random::scriptArc4({5});  // sticker 12
    dragToWindow(Vec2(675, 150));  // (900, 200) units
    ASSERT_TRUE(printed());

    // On this third showing both stickers come from the static board. The first was printed at
    // (400.4, 300.8) and is expected at (400, 300): the fraction is dropped, as rounding would
    // give 301.
    showReward();
    expectShowsBoard(Sulo_Stamps2::board(), stickers(StampReward::kStickerZ), "frame:st", 0.75f,
                     {{"frame:st7.png", {400, 300}}, {"frame:st12.png", {900, 200}}});
}

TEST_F(NumbersStamps, TheFirstRewardOfAProcessShowsAnEmptyBoardWhateverTheOthersHold) {
    // The lambda gives true when a showing has a reward, no sticker on it and an empty board. The
    // boards of two other sets go in beside it, because their stickers must not turn up here.
    expectFirstRewardEmpty({&Pemb_Stamps::board(), &Dravo_Stamps::board()}, [this] {
        showReward();
        return reward && stickers(StampReward::kStickerZ).empty() && Sulo_Stamps2::board().size() == 0;
    });
}

TEST_F(NumbersStamps, ThePraiseLineIsShrunkOnlyOutsideEnglish) {
    struct Case {
        const char* language;
        engine::Size window;
        std::string text;
        const char* cue;
        bool shrunk;
    };
    const std::vector<Case> cases = {
        {"en", {1152, 640}, "Congratulations, give yourself a stamp!", "stamp.mp3", false},
        {"en", {864, 480}, "Congratulations, give yourself a stamp!", "stamp.mp3", false},
        {"fr", {864, 480}, "Bravo, un tampon !", "fr_stamp.mp3", false},
        {"ge", {1152, 640}, "Herzlichen Glueckwunsch, gib dir selbst einen wunderschoenen bunten Stempel",
         "ge_stamp.mp3", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.window.width));
        setWindow(c.window.width, c.window.height);
        useNumbersLanguage(c.language);
        audio().clearRecord();
        showReward();
        std::vector<engine::Label*> labels = labelsOn(reward);
        ASSERT_EQ(labels.size(), 1u);
        engine::Label* praise = labels.front();
        EXPECT_EQ(praise->getString(), c.text);
        EXPECT_EQ(praise->getFontName(), "GROBOLDpro.ttf");
        EXPECT_FLOAT_EQ(praise->getFontSize(), 32);
        EXPECT_EQ(praise->getColor(), engine::Color3B::white());
        EXPECT_EQ(praise->getZOrder(), 350);
        // Placed on the window and not on the board: centred, and 45 points below the top whatever
        // the scale, so y is 595 on 640 and 435 on 480.
        EXPECT_EQ(praise->getPosition(), Vec2(c.window.width / 2, c.window.height - 45));
        const float s = Sulo_Utilities::getScaleNeededForInnerLayer();
        if (c.shrunk) {
            EXPECT_LT(praise->getScale(), s);
            EXPECT_LE(praise->getContentSize().width * praise->getScale(), Sulo_Stamps2::kPraiseWidth);
        } else {
            EXPECT_FLOAT_EQ(praise->getScale(), s);
        }
        EXPECT_EQ(effects(), std::vector<std::string>{c.cue});
    }
}

}  // namespace
