/*
 * Checks where the settings screens of the three kids' sets put their tiles, background, Back
 * button and hint, and whether the music obeys its switch. The expected tile places are worked out
 * here from the window size and a table of cells, not read from the screen's own layout. Window
 * and language are set first, then showScreen builds the screen under test.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "kids/SettingsHarness.h"

namespace {

using engine::Vec2;
using testing_support::KidsScreen;
using testing_support::kidsScreens;

// Each screen's games by row (top first) and column (left first); 0 for an empty cell.
using Cells = std::vector<std::vector<int>>;
// A name other than home and cooking falls through to the colouring table, so a new set needs its
// own branch. Home has 16 games and two gaps; the other two fill their 18 cells.
const Cells& cellsOf(const KidsScreen& screen) {
    static const Cells home = {{2, 9, 0, 0, 8, 3}, {5, 10, 11, 12, 13, 6}, {16, 15, 14, 1, 4, 7}};
    static const Cells cooking = {{3, 5, 6, 7, 8, 1}, {9, 10, 11, 12, 13, 2}, {15, 14, 16, 17, 18, 4}};
    static const Cells colouring = {{1, 7, 6, 8, 14, 5}, {4, 10, 13, 12, 11, 2}, {15, 9, 18, 17, 16, 3}};
    const std::string name = screen.name;
    return name == "home" ? home : name == "cooking" ? cooking : colouring;
}

class KidsSettingsLayout : public testing_support::KidsSettingsHarness {
protected:
    engine::Sprite* background(const KidsScreen& screen) const {
        return spriteShowing(std::string(screen.setWord) + "_setting_bg.png");
    }
};

TEST_F(KidsSettingsLayout, TilesStandInTheirCellsWidenedAboutTheHalfWindowLine) {
    for (const engine::Size& w : windows()) {
        setWindow(w.width, w.height);
        useKidsLanguage("en");
        for (const KidsScreen& screen : kidsScreens()) {
            SCOPED_TRACE(std::string(screen.name) + " at " + std::to_string(w.width));
            SettingsGrid* grid = showScreen(screen);
            ASSERT_NE(grid, nullptr);
            // The tighter side of the 1152 by 640 design area sets the scale. x0 is half the
            // window in the layer's own units: at 1366 by 640, s is 1 and x0 is 683.
            const float s = std::min(w.width / 1152, w.height / 640);
            const float x0 = w.width / 2 / s;
            const std::vector<float> rows = {392, 240, 88};
            int tiles = 0;
            for (size_t r = 0; r < 3; ++r)
                for (size_t c = 0; c < 6; ++c) {
                    const int game = cellsOf(screen)[r][c];
                    if (game == 0) continue;
                    SCOPED_TRACE(game);
                    ++tiles;
                    ASSERT_NE(grid->tileFor(game), nullptr);
                    const Vec2 at = grid->tileFor(game)->getPosition();
                    // The 1.005 stretches the whole sum, not just the spacing: at 1152 by 640 the
                    // first column stands at (576 - 395) * 1.005 = 181.905 and the last at 961 *
                    // 1.005 = 965.805.
                    EXPECT_NEAR(at.x, (x0 - 395 + 156 * static_cast<float>(c)) * 1.005f, 0.01);
                    EXPECT_NEAR(at.y, rows[r] * 1.005f, 0.01);
                }
            // Gaps were skipped, so this ties the table to the screen's own game count: a game
            // left out of the table fails here.
            EXPECT_EQ(tiles, screen.games);

            // The background keeps the inner layer's margin on top of the half window.
            engine::Sprite* bg = background(screen);
            ASSERT_NE(bg, nullptr);
            EXPECT_NEAR(bg->getPositionX(), x0, 0.01);
            EXPECT_EQ(bg->getPositionY(), 320);
            // The width left over on one side. At 1366 by 640 it is 107, so the background's world
            // x is 683 + 107 = 790; when the width sets the scale it is 0.
            const float margin = (w.width - 1152 * s) / 2;
            EXPECT_NEAR(world(bg).x, w.width / 2 + margin, 0.01);

            expectBackInTheCorner(screen.setWord, s, w.height);
        }
    }
}

TEST_F(KidsSettingsLayout, TheHintTakesEachSetsFormInEveryLanguage) {
    struct Case {
        const char* screen;
        const char* language;
        float size;
        bool boxed;
        engine::TextAlignment alignment;
        float across;  // of the background's width, plus `plus`
        float plus;
        float y;
    };
    using A = engine::TextAlignment;
    const std::vector<Case> cases = {
        {"home", "en", 24, false, A::Center, 0.5f, 0, 615},     {"home", "fr", 22, false, A::Center, 0.5f, 0, 615},
        {"home", "ar", 24, false, A::Center, 0.5f, 0, 615},     {"home", "fa", 24, false, A::Center, 0.5f, 0, 615},
        {"cooking", "en", 24, true, A::Left, 0.4f, 12, 615},    {"cooking", "fr", 24, true, A::Left, 0.4f, 12, 615},
        {"cooking", "ar", 24, true, A::Right, 0.4f, 12, 615},   {"cooking", "fa", 24, true, A::Right, 0.4f, 12, 615},
        {"colouring", "en", 24, true, A::Left, 0.45f, 0, 715},  {"colouring", "fr", 24, true, A::Left, 0.45f, 0, 715},
        {"colouring", "ar", 24, true, A::Right, 0.435f, 0, 715}, {"colouring", "fa", 24, true, A::Right, 0.435f, 0, 715},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " in " + c.language);
        useKidsLanguage(c.language);
        const KidsScreen* screen = nullptr;
        for (const KidsScreen& s : kidsScreens())
            if (std::string(s.name) == c.screen) screen = &s;
        // A name in the table that matches no screen stops here, before the pointer is used.
        ASSERT_NE(screen, nullptr);
        showScreen(*screen);
        expectHint(background(*screen), c.language, c.size, c.boxed, c.alignment,
                   Vec2(kBackgroundSize.width * c.across + c.plus, c.y));
    }
}

TEST_F(KidsSettingsLayout, TheMusicFollowsTheSwitchAndCookingAndColouringSetTheVolumesOnShow) {
    for (const KidsScreen& screen : kidsScreens()) {
        SCOPED_TRACE(screen.name);
        // The lambda lets the helper decide when the screen is shown. It refers to this turn's
        // screen, so it must not be kept beyond the call.
        expectMusicFollowsTheSwitch(std::string(screen.setWord) + "_options_sound", screen.music,
                                    screen.setsVolumesOnShow, [&] { showScreen(screen); });
    }
}

}  // namespace
