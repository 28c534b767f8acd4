/*
 * Checks where things stand on the party screen and the two numbers settings screens, and that
 * each screen's music obeys its own switch. One table holds the expected places per screen. The
 * tests look the screen up by name, show it, find its sprites by texture name and compare them in
 * the background's own units, so that the window scale on the background's parent drops out. Where
 * a test needs a language, a window size or certain switches, it sets them before showing the
 * screen.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "party/PartyStyleSettingsHarness.h"

namespace {

using engine::Vec2;
using testing_support::PartyStyleScreen;
using testing_support::partyStyleScreens;

// Each screen's games by row (top first) and column (left first); 0 for an empty cell.
using Cells = std::vector<std::vector<int>>;

// One screen's expected places. The screen's name is the key for screenNamed, and cells must hold
// three rows of six, because the tile test indexes them without a bounds check.
struct Layout {
    const char* screen;
    Cells cells;
    // The grid's corner in the background's units.
    float x0, y0;
    // How far the veil's centre stands above the tile's own centre, in the tile's units.
    float veilRise;
    float overlayY;
    Vec2 boy;
    float boyScale;
    int boyZ;
    // Distance from the middle of the boy's picture to the girl, in the background's units. She is
    // the boy's child, so the test divides it by his scale.
    float girlGap;
};

const std::vector<Layout>& layouts() {
    // The background is 1301 by 781: its middle is (650.5, 390.5), cut to whole units.
    static const std::vector<Layout> all = {
        {"party",
         {{5, 11, 2, 3, 8, 6}, {15, 4, 18, 1, 12, 14}, {9, 13, 7, 16, 17, 10}},
         260, 480, 0, 728, Vec2(1070, 730), 0.32f, 255, 115},
        {"numbers 1",
         {{15, 4, 3, 1, 8, 7}, {5, 6, 9, 10, 13, 12}, {14, 11, 2, 16, 17, 18}},
         260, 494, 18, 738, Vec2(1070, 740), 0.25f, 0, 115},
        {"numbers 2",
         {{20, 19, 21, 22, 23, 28}, {30, 25, 0, 0, 26, 27}, {33, 24, 29, 31, 32, 34}},
         260, 494, 18, 738, Vec2(677, 442), 0.34f, 0, 135},
    };
    return all;
}

class PartyAndNumbersSettingsLayout : public testing_support::PartyStyleSettingsHarness {
protected:
    // Puts the screen's set word before the picture name, so one name such as boy.png finds each
    // screen's own texture.
    engine::Sprite* pictureShowing(const PartyStyleScreen& screen, const std::string& picture) const {
        return spriteShowing(std::string(screen.setWord) + "_" + picture);
    }
};

TEST_F(PartyAndNumbersSettingsLayout, TilesStandInTheirCellsInTheBackgroundsOwnUnits) {
    for (const engine::Size& w : windows()) {
        setWindow(w.width, w.height);
        usePartyStyleLanguage("en");
        for (const Layout& layout : layouts()) {
            const PartyStyleScreen& screen = screenNamed(layout.screen);
            SCOPED_TRACE(std::string(layout.screen) + " at " + std::to_string(w.width));
            // One game on and the rest off lets the same pass see both a clear veil and a full
            // one.
            switchOnly({screen.first + 2});
            SettingsGrid* grid = showScreen(screen);
            ASSERT_NE(grid, nullptr);
            engine::Sprite* bg = pictureShowing(screen, "bg_Intro.png");
            ASSERT_NE(bg, nullptr);
            // The tighter of the two ratios to 1152 by 640 wins, so the picture fits both ways: a
            // window of 1024 by 768 gives min(0.889, 1.2) = 0.889.
            const float s = std::min(w.width / 1152, w.height / 640);
            // The parent is scaled by s, so the window's middle has to be divided by s: at 1024 by
            // 768 that is 512 / 0.889 = 576.
            EXPECT_NEAR(bg->getPositionX(), w.width / 2 / s, 0.01);
            EXPECT_EQ(bg->getPositionY(), 320);
            EXPECT_FLOAT_EQ(bg->getParent()->getScale(), s);

            int tiles = 0;
            for (size_t r = 0; r < 3; ++r)
                for (size_t c = 0; c < 6; ++c) {
                    const int game = layout.cells[r][c];
                    if (game == 0) continue;
                    SCOPED_TRACE(game);
                    ++tiles;
                    MenuItemSpriteScale* tile = grid->tileFor(game);
                    ASSERT_NE(tile, nullptr);
                    ASSERT_NE(dynamic_cast<engine::Menu*>(tile->getParent()), nullptr);
                    EXPECT_EQ(tile->getParent()->getParent(), bg) << "tiles stand on the background";
                    // Columns go right and rows go down by 156. Party game 18 is in row 1, column
                    // 2, so it stands at (260 + 312, 480 - 156) = (572, 324).
                    EXPECT_EQ(tile->getPosition(), Vec2(layout.x0 + 156 * static_cast<float>(c),
                                                        layout.y0 - 156 * static_cast<float>(r)));
                    engine::Sprite* veil = grid->veilFor(game);
                    EXPECT_EQ(textureOf(veil), std::string(screen.setWord) + "_item_off.png");
                    EXPECT_EQ(veil->getZOrder(), 1);
                    EXPECT_EQ(veil->getPosition(), Vec2(kTileSize.width / 2, kTileSize.height / 2 + layout.veilRise));
                    // An opacity of 0 shows the tile of a game that is on; 255 covers one that is
                    // off.
                    EXPECT_EQ(veil->getOpacity(), game == screen.first + 2 ? 0 : 255);
                }
            // Ties the table to the screen's range: the second numbers screen has 18 cells, two of
            // them empty, which leaves 16 tiles for games 19 to 34.
            EXPECT_EQ(tiles, screen.last - screen.first + 1);
            // The numbers just outside the range must find no tile, so a screen never answers for
            // its neighbour's games.
            EXPECT_EQ(grid->tileFor(screen.first - 1), nullptr);
            EXPECT_EQ(grid->tileFor(screen.last + 1), nullptr);

            expectBackInTheCorner(screen.setWord, s, w.height);
        }
    }
}

TEST_F(PartyAndNumbersSettingsLayout, TheOverlayAndTheChildrenStandAboveTheGrid) {
    for (const Layout& layout : layouts()) {
        const PartyStyleScreen& screen = screenNamed(layout.screen);
        SCOPED_TRACE(layout.screen);
        showScreen(screen);
        engine::Sprite* bg = pictureShowing(screen, "bg_Intro.png");
        engine::Sprite* overlay = pictureShowing(screen, "setting_overlay.png");
        engine::Sprite* boy = pictureShowing(screen, "boy.png");
        engine::Sprite* girl = pictureShowing(screen, "girl.png");
        // All four are dereferenced below, so a missing picture has to end the test here.
        ASSERT_TRUE(bg && overlay && boy && girl);
        EXPECT_EQ(overlay->getParent(), bg);
        EXPECT_EQ(overlay->getPosition(), Vec2(kBackgroundSize.width / 2, layout.overlayY));
        EXPECT_EQ(overlay->getScaleX(), 1);
        EXPECT_EQ(boy->getParent(), bg);
        EXPECT_EQ(boy->getPosition(), layout.boy);
        EXPECT_FLOAT_EQ(boy->getScale(), layout.boyScale);
        EXPECT_EQ(boy->getZOrder(), layout.boyZ);
        EXPECT_EQ(girl->getParent(), boy);
        // Undoes the boy's scale: on the party screen 115 / 0.32 = 359.375 of his units, counted
        // from the middle of his picture.
        EXPECT_NEAR(girl->getPositionX(), layout.girlGap / layout.boyScale + kBoySize.width / 2, 0.001);
        EXPECT_EQ(girl->getPositionY(), kBoySize.height / 2);
    }
}

// Twelve cases, three screens by four languages. Arabic and Persian turn the boxed hints to the
// right, while the second numbers screen centres an unboxed hint in each language and takes a
// smaller size in French.
TEST_F(PartyAndNumbersSettingsLayout, TheHintTakesEachScreensFormInEveryLanguage) {
    struct Case {
        const char* screen;
        const char* language;
        float size;
        bool boxed;
        engine::TextAlignment alignment;
        float across;  // of the background's width
        float y;
    };
    using A = engine::TextAlignment;
    const std::vector<Case> cases = {
        {"party", "en", 24, true, A::Left, 0.45f, 723},      {"party", "fr", 24, true, A::Left, 0.4f, 723},
        {"party", "ar", 24, true, A::Right, 0.4f, 723},      {"party", "fa", 24, true, A::Right, 0.4f, 723},
        {"numbers 1", "en", 24, true, A::Left, 0.45f, 700},  {"numbers 1", "fr", 24, true, A::Left, 0.45f, 700},
        {"numbers 1", "ar", 24, true, A::Right, 0.45f, 700}, {"numbers 1", "fa", 24, true, A::Right, 0.45f, 700},
        {"numbers 2", "en", 24, false, A::Center, 0.5f, 733}, {"numbers 2", "fr", 22, false, A::Center, 0.5f, 733},
        {"numbers 2", "ar", 24, false, A::Center, 0.5f, 733}, {"numbers 2", "fa", 24, false, A::Center, 0.5f, 733},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " in " + c.language);
        usePartyStyleLanguage(c.language);
        const PartyStyleScreen& screen = screenNamed(c.screen);
        showScreen(screen);
        expectHint(pictureShowing(screen, "bg_Intro.png"), c.language, c.size, c.boxed, c.alignment,
                   Vec2(kBackgroundSize.width * c.across, c.y));
    }
}

TEST_F(PartyAndNumbersSettingsLayout, TheMusicFollowsTheScreensSwitchWhenShown) {
    for (const PartyStyleScreen& screen : partyStyleScreens()) {
        SCOPED_TRACE(screen.name);
        // Starts from an empty store, so that no switch written for the screen before can decide
        // this one.
        store().clearAll();
        // The other numbers menu's switch always says the opposite.
        const std::string other =
            screen.musicSwitch == std::string("Sulo1_options_sound") ? "Sulo2_options_sound" : "Sulo1_options_sound";
        expectMusicFollowsTheSwitch(screen.musicSwitch, screen.music, true, [&] {
            // Written just before the show from the switch's present value, so a screen that reads
            // the wrong switch does the opposite of what is expected. The party screen has a
            // switch of its own and gets the first numbers menu's as its opposite.
            store().setBool(other, !store().getBool(screen.musicSwitch));
            showScreen(screen);
        });
    }
}

}  // namespace
