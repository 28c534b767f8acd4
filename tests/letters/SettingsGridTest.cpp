/*
 * Builds a five-game settings grid from a profile and checks what the profile settles: where tiles
 * stand, which veil covers them, what words they carry and how the screen is left. A tap runs the
 * subclass's handler, which toggles the switch named by the tile's tag; the veil changes with it,
 * and the words are read again from the switches each frame. The last part tries
 * LabelFit::shrinkToWidth() alone, the step-by-step shrinking that keeps words inside their tile.
 */
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "shell/LabelFit.h"
#include "shell/MenuItemSpriteScale.h"
#include "shell/SettingsGrid.h"
#include "shell/ShellHarness.h"

namespace {

using engine::Vec2;

// The fixture registers the frame under this name and the profile asks for it by the same name;
// they must agree.
constexpr const char* kVeilFrame = "grid_test_veil.png";
constexpr float kTileWidth = 120;

// A set whose grid keeps its words in step every frame, veils its tiles with a sprite frame,
// leaves the back key alone and fits its words to the tile's own width.
class StandInSettings : public SettingsGrid {
public:
    static StandInSettings* create() {
        auto* layer = engine::makeAutoreleased<StandInSettings>();
        SettingsGridProfile p(GameSwitches("Grid_options_", 1, 5));
        p.columns = {300, 500, 700};
        p.rows = {400, 200};
        // A row of cells goes with the same entry of rows, and a cell with the same entry of
        // columns; 0 leaves a gap. Game 4 is third in the first row, so it stands at (700, 400).
        p.cells = {{2, 0, 4}, {5, 1, 3}};
        p.english = false;
        p.onText = "an";
        // Wider than the tile, so an off tile needs its word shrunk while "an" fits at scale 1.
        p.offText = "a word far wider than any tile";
        p.labelFont = "RussoOne-Regular.ttf";
        p.labelsEveryFrame = true;
        p.veilPicture = kVeilFrame;
        p.veilOffset = Vec2(0, 18);
        p.tapSound = "button.wav";
        p.leaveSound = "button.wav";
        p.musicSwitch = "Grid_options_sound";
        p.music = "grid.mp3";
        layer->build(p);
        return layer;
    }

    // One handler serves all tiles, since the tag of the tapped tile is its game number.
    void ac(engine::Ref* tile) { toggle(static_cast<engine::Node*>(tile)->getTag()); }
    int decorated = 0;

protected:
    void decorate() override { ++decorated; }
    TileAction tileAction(int) const override { return action(&StandInSettings::ac); }
};

class SettingsGridScreen : public testing_support::ShellHarness {
protected:
    // Pictures and veil must be registered before a grid is built, for the tile's size comes from
    // its picture and the expected positions rest on 120 by 100.
    void SetUp() override {
        ShellHarness::SetUp();
        for (int game = 1; game <= 5; ++game)
            engine::TextureCache::shared().addVirtual("l_act" + std::to_string(game) + ".png",
                                                      engine::Size(kTileWidth, 100));
        engine::Texture2D* veil = engine::TextureCache::shared().addVirtual("grid_test_veil_sheet.png", {80, 60});
        engine::SpriteFrameCache::shared().addSpriteFrame(engine::SpriteFrame::create(veil, {0, 0, 80, 60}),
                                                          kVeilFrame);
    }
    StandInSettings* showGrid() {
        engine::Scene* scene = engine::Scene::create();
        StandInSettings* grid = StandInSettings::create();
        scene->addChild(grid);
        show(scene);
        return grid;
    }
    static std::string key(int game) { return "Grid_options_" + std::to_string(game); }
};

TEST_F(SettingsGridScreen, LaysTheCellsOutAndSkipsTheEmptyOnes) {
    StandInSettings* grid = showGrid();
    EXPECT_EQ(grid->decorated, 1);
    struct Place {
        int game;
        Vec2 at;
    };
    for (const Place& p : std::vector<Place>{{2, {300, 400}}, {4, {700, 400}}, {5, {300, 200}}, {1, {500, 200}},
                                              {3, {700, 200}}}) {
        SCOPED_TRACE(p.game);
        ASSERT_NE(grid->tileFor(p.game), nullptr);
        EXPECT_EQ(grid->tileFor(p.game)->getPosition(), p.at);
        EXPECT_EQ(grid->tileFor(p.game)->getTag(), p.game);
    }
    // Five tiles and the back button.
    EXPECT_EQ(findAll<MenuItemSpriteScale>().size(), 6u);
    EXPECT_EQ(grid->tileFor(6), nullptr);
}

TEST_F(SettingsGridScreen, VeilsFromASpriteFrameStandWhereTheProfileSays) {
    store().setBool(key(1), true);
    StandInSettings* grid = showGrid();
    engine::SpriteFrame* frame = engine::SpriteFrameCache::shared().findSpriteFrame(kVeilFrame);
    for (int game = 1; game <= 5; ++game) {
        SCOPED_TRACE(game);
        engine::Sprite* veil = grid->veilFor(game);
        EXPECT_TRUE(veil->isFrameDisplayed(frame));
        // The offset counts from the tile's centre: (60, 50) plus (0, 18) is (60, 68).
        EXPECT_EQ(veil->getPosition(), Vec2(kTileWidth / 2, 50 + 18));
        EXPECT_EQ(veil->getZOrder(), 1);
        EXPECT_EQ(veil->getOpacity(), game == 1 ? 0 : 255);
    }
}

TEST_F(SettingsGridScreen, WordsFollowTheSwitchesEveryFrame) {
    store().setBool(key(3), true);
    store().setBool(key(4), true);
    StandInSettings* grid = showGrid();
    frames(1);
    EXPECT_EQ(grid->labelFor(3)->getString(), "an");
    EXPECT_EQ(grid->labelFor(5)->getString(), "a word far wider than any tile");

    // A switch changed behind the screen's back shows in the next frame.
    store().setBool(key(5), true);
    frames(1);
    EXPECT_EQ(grid->labelFor(5)->getString(), "an");
    // The off word had been shrunk, so scale 1 shows the fit is worked out anew for the shorter
    // text.
    EXPECT_FLOAT_EQ(grid->labelFor(5)->getScale(), 1);

    // A tap switches through the set's own handler; its sound is the set's.
    audio().clearRecord();
    tapDesign(grid->tileFor(4)->getPosition());
    frames(1);
    EXPECT_EQ(audio().played(), std::vector<std::string>{"button.wav"});
    EXPECT_FALSE(store().getBool(key(4)));
    EXPECT_EQ(grid->labelFor(4)->getString(), "a word far wider than any tile");
    EXPECT_EQ(grid->veilFor(4)->getOpacity(), 255);
}

TEST_F(SettingsGridScreen, WordsFitTheTileLessItsMarginEveryFrame) {
    StandInSettings* grid = showGrid();
    engine::Label* word = grid->labelFor(2);
    // The tile keeps 14 units free: 120 - 14 = 106.
    const float bound = kTileWidth - 14;
    const float width = word->getContentSize().width;
    ASSERT_GT(width, bound);
    const float fitted = word->getScale();
    EXPECT_LE(width * fitted, bound);
    // One hundredth more would be too wide, so the scale is the largest step that fits. A word 250
    // wide would stop near 0.42, which gives 105, as 0.43 gives 107.5.
    EXPECT_GT(width * (fitted + 0.01f), bound);
    EXPECT_EQ(word->getPosition(), Vec2(kTileWidth / 2, 18));

    // The refit starts from scale 1 each frame, so a stray scale does not stick.
    word->setScale(0.2f);
    frames(1);
    EXPECT_FLOAT_EQ(word->getScale(), fitted);
}

TEST_F(SettingsGridScreen, LeavesTheBackKeyAloneWhenTheSetDoesNotTakeIt) {
    StandInSettings* grid = showGrid();
    pressBack();
    frames(1);
    EXPECT_FALSE(store().getBool("send_to_review"));
    EXPECT_TRUE(audio().played().empty());
    EXPECT_FALSE(grid->isKeypadEnabled());
}

TEST_F(SettingsGridScreen, LeavingWithoutATitleMenuStillArmsTheReview) {
    showGrid();
    tapDesign(Vec2(48, 597));
    frames(1);
    // With no title menu to open, nothing takes the mark, and the grid stays on screen.
    EXPECT_TRUE(store().getBool("send_to_review"));
    EXPECT_EQ(audio().played(), std::vector<std::string>{"button.wav"});
    EXPECT_EQ(findAll<StandInSettings>().size(), 1u);
}

struct FitCase {
    const char* what;
    float width;
    float bound;
    float scale;
};

// The harness drains the nodes made here.
class SettingsLabelFit : public testing_support::EngineHarness {};

TEST_F(SettingsLabelFit, ShrinksInStepsOfAHundredthAndNeverRunsAway) {
    // At width 363 a scale of 0.36 gives 130.68, still too wide, and 0.35 gives 127.05, which
    // fits. Width 1e6 can't fit in 10 even at 0.02, so shrinking ends there. With a bound of 0 or
    // less the scale is left at 1.
    const std::vector<FitCase> cases = {
        {"fits already", 100, 200, 1},
        {"exactly the bound", 130, 130, 1},
        {"needs shrinking", 200, 130, 0.65f},
        {"stops at the first fitting step", 363, 130, 0.35f},
        {"empty text", 0, 130, 1},
        {"no room at all", 200, 0, 1},
        {"a negative bound", 200, -14, 1},
        {"far too wide", 1e6f, 10, 0.02f},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Node* node = engine::Node::create();
        node->setContentSize(engine::Size(c.width, 10));
        // As the grid uses it: from scale 1. Float steps may land one hundredth lower.
        node->setScale(1);
        LabelFit::shrinkToWidth(node, c.bound);
        const float scale = node->getScale();
        EXPECT_NEAR(scale, c.scale, 0.0101);
        // A scale of 0 or below would hide or mirror the text.
        EXPECT_GT(scale, 0.01f);
        // Rows with no width, no room or the 0.02 floor are left out: there the bound cannot be
        // met or says nothing.
        if (c.width > 0 && c.bound > 0 && c.scale > 0.02f) {
            EXPECT_LE(c.width * scale, c.bound);
        }
    }
}

}  // namespace
