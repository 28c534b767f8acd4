/*
 * Checks what taps on the settings tiles do to the stored game switches, how the screens are left
 * and what words the tiles carry. Typically a test fills the store with switchOnly, shows a
 * screen, taps, and judges the result by the store, the tile's veil and word, the sounds and the
 * calls to the bridge. The rule behind the tap tests is that a tap may not switch off the last
 * game. Store, bridge and audio record carry over between loop turns, so they are reset before a
 * check relies on them.
 */
#include <set>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "kids/SettingsHarness.h"

namespace {

using testing_support::KidsScreen;
using testing_support::kidsScreens;

class KidsSettings : public testing_support::KidsSettingsHarness {
protected:
    // Wipes the whole store, not just the switches, so other values a test needs must be stored
    // after this call. Games left out have no key, which differs from being stored as off.
    void switchOnly(const KidsScreen& screen, const std::set<int>& on) {
        store().clearAll();
        for (int game : on) store().setBool(key(screen, game), true);
    }
    // Every game's stored switch: absent, off or on.
    std::string storedSwitches(const KidsScreen& screen) {
        // Game n is at index n - 1: on home, right after switching on just 7, this reads six
        // dashes, a 1 and nine dashes.
        std::string all;
        for (int game = 1; game <= screen.games; ++game)
            all += !store().has(key(screen, game)) ? '-' : store().getBool(key(screen, game)) ? '1' : '0';
        return all;
    }
};

TEST_F(KidsSettings, TheLastGameThatIsOnIsRefusedAndNothingChanges) {
    // The tapped number must exist in each set, as it indexes the string of switches below; 16 is
    // the highest that home has.
    struct Case {
        const char* what;
        std::set<int> on;
        int tapped;
        bool refused;
        // Without the notice the refusal still holds, and warnSettings is still expected to be
        // called once.
        bool platformHasNotice = true;
    };
    const std::vector<Case> cases = {
        {"the only game on", {7}, 7, true},
        {"the only game on, a platform without the notice", {7}, 7, true, false},
        {"a game that is off beside the only one on", {7}, 12, false},
        {"one of two games on", {7, 16}, 16, false},
        {"no game on at all", {}, 3, false},
    };
    for (const char* language : {"en", "fr"}) {
        useKidsLanguage(language);
        for (const KidsScreen& screen : kidsScreens()) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(language) + ", " + screen.name + ": " + c.what);
                switchOnly(screen, c.on);
                bridge->offersWarnSettings = c.platformHasNotice;
                bridge->clearCalls();
                SettingsGrid* grid = showScreen(screen);
                ASSERT_NE(grid, nullptr);
                frames(1);
                // Taken after the screen has been shown and has run a frame, so a change made by
                // the showing itself is not blamed on the tap.
                const std::string before = storedSwitches(screen);
                const std::string wordBefore = wordOn(grid->tileFor(c.tapped));
                const uint8_t veilBefore = grid->veilFor(c.tapped)->getOpacity();
                audio().clearRecord();

                tapTile(grid, c.tapped);
                frames(1);

                EXPECT_EQ(effects(), std::vector<std::string>{screen.tapSound});
                EXPECT_EQ(bridge->count("warnSettings"), c.refused ? 1u : 0u);
                EXPECT_FALSE(store().isDirty()) << "a stored switch is flushed at once";
                std::string expected = before;
                // Switching off stores a 0 and does not remove the key, and an absent switch
                // becomes 1. With 7 and 16 on, tapping 16 puts 0 at index 15.
                if (!c.refused) expected[static_cast<size_t>(c.tapped - 1)] = c.on.count(c.tapped) ? '0' : '1';
                EXPECT_EQ(storedSwitches(screen), expected);
                if (c.refused) {
                    EXPECT_EQ(grid->veilFor(c.tapped)->getOpacity(), veilBefore);
                    EXPECT_EQ(wordOn(grid->tileFor(c.tapped)), wordBefore);
                } else {
                    EXPECT_EQ(grid->veilFor(c.tapped)->getOpacity(), store().getBool(key(screen, c.tapped)) ? 0 : 255);
                }
                EXPECT_EQ(findAll<SettingsGrid>().size(), 1u) << "the screen stays";
            }
        }
    }
}

TEST_F(KidsSettings, WithTwoGamesOnTheSecondToGoIsRefused) {
    for (const KidsScreen& screen : kidsScreens()) {
        SCOPED_TRACE(screen.name);
        switchOnly(screen, {1, screen.games});
        bridge->clearCalls();
        SettingsGrid* grid = showScreen(screen);
        // The order matters: this tap leaves game 1 as the last one on, so the next must be judged
        // by the store as it now stands. A count taken when the screen was shown would still say
        // two and let game 1 go.
        tapTile(grid, screen.games);
        tapTile(grid, 1);
        EXPECT_EQ(storedSwitches(screen).front(), '1');
        EXPECT_EQ(storedSwitches(screen).back(), '0');
        EXPECT_EQ(bridge->count("warnSettings"), 1u);
    }
}

enum class Way { BackButton, BackKey };

class KidsSettingsLeaving : public KidsSettings, public ::testing::WithParamInterface<Way> {};

TEST_P(KidsSettingsLeaving, ReturnsToTheSetsTitleMenuAndArmsTheReview) {
    for (const KidsScreen& screen : kidsScreens()) {
        SCOPED_TRACE(screen.name);
        // Leaving the previous screen set this to true; without the reset the check below would
        // pass by itself.
        store().setBool("send_to_review", false);
        showScreen(screen);
        audio().clearRecord();
        if (GetParam() == Way::BackKey) {
            pressBack();
        } else {
            MenuItemSpriteScale* back = buttonShowing(std::string(screen.setWord) + "_bt_Back.png");
            ASSERT_NE(back, nullptr);
            tapItem(back);
        }
        EXPECT_EQ(effects(), std::vector<std::string>{"button.wav"});
        EXPECT_TRUE(store().getBool("send_to_review"));
        // The sound and the review flag are due at once, while the change of scene gets a frame
        // before running() is read.
        frames(1);
        ASSERT_NE(running(), nullptr);
        EXPECT_EQ(running()->getName(), titleMenuName(screen.setWord));
    }
}

INSTANTIATE_TEST_SUITE_P(BothWays, KidsSettingsLeaving, ::testing::Values(Way::BackButton, Way::BackKey),
                         [](const ::testing::TestParamInfo<Way>& info) {
                             // These strings become part of the test names, which GoogleTest
                             // limits to letters, digits and underscores.
                             return info.param == Way::BackKey ? std::string("BackKey") : std::string("BackButton");
                         });

TEST_F(KidsSettings, EnglishTilesStayWithoutWordsInEveryFrame) {
    for (const KidsScreen& screen : kidsScreens()) {
        SCOPED_TRACE(screen.name);
        switchOnly(screen, {2, 5});
        SettingsGrid* grid = showScreen(screen);
        for (int frame = 0; frame < 3; ++frame) {
            // Game 9 is off, so the tap is accepted and switches it on. The tiles are checked both
            // before and after the next frame, and the picture must not change with the switch.
            if (frame == 1) tapTile(grid, 9);
            for (int game = 1; game <= screen.games; ++game) {
                EXPECT_EQ(wordOn(grid->tileFor(game)), "") << game;
                EXPECT_EQ(textureOf(grid->tileFor(game)->getNormalImage()),
                          std::string(screen.setWord) + "_act" + std::to_string(game) + ".png");
            }
            frames(1);
        }
    }
}

TEST_F(KidsSettings, ElsewhereEachTileReadsItsWordRefittedFromScaleOneEveryFrame) {
    useKidsLanguage("ge");
    for (const KidsScreen& screen : kidsScreens()) {
        SCOPED_TRACE(screen.name);
        switchOnly(screen, {4});
        SettingsGrid* grid = showScreen(screen);
        frames(1);
        std::vector<int> games;
        for (int game = 1; game <= screen.games; ++game) games.push_back(game);
        // Game 4 is the one switched on and 9 is off, so the helper is given a tile in either
        // state.
        expectWordsFollowEachFrame(grid, screen.setWord, games, 4, 9, kTileSize.width,
                                   [&](int game) { return key(screen, game); });
    }
}

TEST_F(KidsSettings, ShortOrMissingWordsKeepScaleOne) {
    struct Case {
        const char* language;
        const char* on;
        const char* off;
    };
    // The tables have no Korean words: the tiles stay blank and nothing shrinks.
    for (const Case& c : std::vector<Case>{{"fr", "oui", "non"}, {"ko", "", ""}}) {
        useKidsLanguage(c.language);
        for (const KidsScreen& screen : kidsScreens()) {
            SCOPED_TRACE(std::string(c.language) + ", " + screen.name);
            switchOnly(screen, {1});
            SettingsGrid* grid = showScreen(screen);
            // Two frames, so that a fit repeated in the second would show if it shrank a word that
            // already has room.
            frames(2);
            EXPECT_EQ(grid->labelFor(1)->getString(), c.on);
            EXPECT_EQ(grid->labelFor(2)->getString(), c.off);
            EXPECT_FLOAT_EQ(grid->labelFor(1)->getScale(), 1);
            EXPECT_FLOAT_EQ(grid->labelFor(2)->getScale(), 1);
        }
    }
}

}  // namespace
