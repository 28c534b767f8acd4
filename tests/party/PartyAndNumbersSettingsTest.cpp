/*
 * Checks how the three settings screens behave: what a tap does to the stored switches, sounds,
 * warnings and veils, which words the tiles carry, and how the screen is left. A test usually
 * writes the switches it needs, shows the screen, acts on it and then compares the store with what
 * it held before. The two numbers screens keep their switches under the same key prefix, games 1
 * to 18 for one and 19 to 34 for the other, so several cases make sure that neither counts the
 * other's games.
 */
#include <set>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "party/PartyStyleSettingsHarness.h"

namespace {

using testing_support::PartyStyleScreen;
using testing_support::partyStyleScreens;

class PartyAndNumbersSettings : public testing_support::PartyStyleSettingsHarness {
protected:
    // Every game's stored switch of the screen's set, 1 to 34: absent, off or on.
    std::string storedSwitches(const PartyStyleScreen& screen) {
        // Game n is the character at n - 1: with game 1 on, game 2 off and nothing else stored,
        // the text is "10" and then 32 dashes. Going up to 34 on each screen also shows a write to
        // a game outside the screen's range.
        std::string all;
        for (int game = 1; game <= 34; ++game)
            all += !store().has(key(screen, game)) ? '-' : store().getBool(key(screen, game)) ? '1' : '0';
        return all;
    }
};

// The taps of a case build on one another: each starts from the switches the tap before it left.
TEST_F(PartyAndNumbersSettings, ATapSwitchesItsGameUnlessItIsTheScreensLastOneOn) {
    struct Tap {
        int game;
        bool refused;
    };
    struct Case {
        std::string screen;
        std::string what;
        // The games on before the screen is shown; some cases include one of the other numbers
        // menu.
        std::set<int> on;
        std::vector<Tap> taps;
    };
    std::vector<Case> cases;
    for (const PartyStyleScreen& s : partyStyleScreens()) {
        // The first tap leaves only the last game on, so the second tap is the one refused.
        cases.push_back({s.name, "two games on: one goes, the other is refused", {s.first, s.last},
                         {{s.first, false}, {s.last, true}}});
        cases.push_back({s.name, "switching on beside the only game on", {s.last}, {{s.first + 3, false}}});
        // Having nothing on does not block a tap: the limit applies to switching off, not to
        // switching on.
        cases.push_back({s.name, "switching on with nothing on", {}, {{s.first + 5, false}, {s.first + 6, false}}});
    }
    // Two switches are on in the store, but only game 1 is in this screen's range, so it counts as
    // the last one and stays.
    cases.push_back({"numbers 1", "games 1 and 20 on: 20 is the other menu's", {1, 20}, {{1, true}}});
    cases.push_back({"numbers 2", "games 27 and 5 on: 5 is the other menu's", {27, 5}, {{27, true}}});
    // Games 19 to 34 without 27 give 15 cases. Each shows that a refused tap on 27 does not keep
    // another game from being switched on afterwards.
    for (int other = 19; other <= 34; ++other)
        if (other != 27)
            cases.push_back({"numbers 2", "the only game on, then game " + std::to_string(other), {27},
                             {{27, true}, {other, false}}});

    for (const Case& c : cases) {
        const PartyStyleScreen& screen = screenNamed(c.screen);
        SCOPED_TRACE(c.screen + ": " + c.what);
        switchOnly(c.on);
        // The warnings are counted over a whole case, so the count has to start at zero here.
        bridge->clearCalls();
        SettingsGrid* grid = showScreen(screen);
        ASSERT_NE(grid, nullptr);
        size_t warned = 0;
        for (const Tap& t : c.taps) {
            SCOPED_TRACE(t.game);
            std::string expected = storedSwitches(screen);
            const bool before = store().getBool(key(screen, t.game));
            // Only the tapped game's character may change. An absent switch reads as false, so its
            // dash turns into 1; a refused tap leaves the whole text as it was.
            if (!t.refused) expected[static_cast<size_t>(t.game - 1)] = before ? '0' : '1';
            audio().clearRecord();

            tapTile(grid, t.game);

            if (t.refused) ++warned;
            // The click is heard for a refused tap too; only the warning tells the two apart.
            EXPECT_EQ(effects(), std::vector<std::string>{"click.mp3"});
            EXPECT_EQ(bridge->count("warnSettings"), warned);
            EXPECT_EQ(storedSwitches(screen), expected);
            EXPECT_FALSE(store().isDirty()) << "a stored switch is flushed at once";
            // Read from the store after the tap, so picture and switch must agree: a refused game
            // is still on and its veil stays at 0.
            EXPECT_EQ(grid->veilFor(t.game)->getOpacity(), store().getBool(key(screen, t.game)) ? 0 : 255);
        }
        EXPECT_EQ(findAll<SettingsGrid>().size(), 1u) << "the screen stays";
    }
}

// A screen allows a switch-off once two games of its own range are on. Games 1 and 20 give each
// numbers menu one; adding 18 and 34 makes it two each. The party screen has its own keys, so it
// still counts only game 1 until its own 18 is set.
TEST_F(PartyAndNumbersSettings, EachScreenCountsItsOwnGamesOnly) {
    switchOnly({1, 20});
    EXPECT_FALSE(Talo_Settings::canShutDown());
    EXPECT_FALSE(Sulo_Settings1::canShutDown());
    EXPECT_FALSE(Sulo_Settings2::canShutDown());
    store().setBool("Sulo_options_18", true);
    store().setBool("Sulo_options_34", true);
    EXPECT_FALSE(Talo_Settings::canShutDown());
    EXPECT_TRUE(Sulo_Settings1::canShutDown());
    EXPECT_TRUE(Sulo_Settings2::canShutDown());
    store().setBool("Talo_options_18", true);
    EXPECT_TRUE(Talo_Settings::canShutDown());
}

TEST_F(PartyAndNumbersSettings, TheTileHandlerTakesOnlyThisScreensTiles) {
    for (const PartyStyleScreen& screen : partyStyleScreens()) {
        SCOPED_TRACE(screen.name);
        switchOnly({});
        SettingsGrid* grid = showScreen(screen);
        ASSERT_NE(grid, nullptr);
        // A button tagged like a tile, a plain picture with the tag, and nothing at all.
        MenuItemSpriteScale* stray = MenuItemSpriteScale::itemWithSprites(
            engine::Sprite::create("act1.png"), engine::Sprite::create("act1.png"), grid, &SettingsGrid::ac);
        // The tag is a valid game number here, so the handler cannot go by the tag alone.
        stray->setTag(screen.first);
        engine::Sprite* picture = engine::Sprite::create("act1.png");
        picture->setTag(screen.first);
        const std::string before = storedSwitches(screen);
        audio().clearRecord();
        logs().clear();
        // Calls the handler directly, past the menu. Each of the three must be logged and leave
        // both switches and sounds alone.
        for (engine::Ref* sender : std::vector<engine::Ref*>{stray, picture, nullptr}) grid->ac(sender);
        EXPECT_EQ(storedSwitches(screen), before);
        EXPECT_TRUE(effects().empty());
        EXPECT_EQ(logs().count("no tile of this screen"), 3u);

        // A real tile through the same call still works, which shows that the handler does not
        // simply turn everything away.
        grid->ac(grid->tileFor(screen.last));
        EXPECT_TRUE(store().getBool(key(screen, screen.last)));
        EXPECT_EQ(effects(), std::vector<std::string>{"click.mp3"});
    }
}

TEST_F(PartyAndNumbersSettings, EnglishTilesStayWithoutWordsInEveryFrame) {
    for (const PartyStyleScreen& screen : partyStyleScreens()) {
        SCOPED_TRACE(screen.name);
        switchOnly({screen.first + 1, screen.first + 4});
        SettingsGrid* grid = showScreen(screen);
        for (int frame = 0; frame < 3; ++frame) {
            // Game first + 8 starts off. The check below runs before the next frame, so it also
            // catches a word that appears at the moment of the switch.
            if (frame == 1) tapTile(grid, screen.first + 8);
            for (int game = screen.first; game <= screen.last; ++game) {
                ASSERT_NE(grid->tileFor(game), nullptr) << game;
                EXPECT_EQ(wordOn(grid->tileFor(game)), "") << game;
                EXPECT_EQ(textureOf(grid->tileFor(game)->getNormalImage()),
                          std::string(screen.setWord) + "_act" + std::to_string(game) + ".png");
            }
            frames(1);
        }
    }
}

TEST_F(PartyAndNumbersSettings, ElsewhereEachTileReadsItsWordRefittedFromScaleOneEveryFrame) {
    usePartyStyleLanguage("ge");
    for (const PartyStyleScreen& screen : partyStyleScreens()) {
        SCOPED_TRACE(screen.name);
        const int on = screen.first + 3;
        switchOnly({on});
        SettingsGrid* grid = showScreen(screen);
        frames(1);
        std::vector<int> games;
        for (int game = screen.first; game <= screen.last; ++game) games.push_back(game);
        // The list covers the whole screen, with one game on and the last one off at the start.
        // The lambda gives the shared check each game's store key, which differs between the party
        // and numbers sets.
        expectWordsFollowEachFrame(grid, screen.setWord, games, on, screen.last, kTileSize.width,
                                   [&](int game) { return key(screen, game); });
    }
}

TEST_F(PartyAndNumbersSettings, ShortWordsKeepScaleOne) {
    usePartyStyleLanguage("fr");
    for (const PartyStyleScreen& screen : partyStyleScreens()) {
        SCOPED_TRACE(screen.name);
        switchOnly({screen.first});
        SettingsGrid* grid = showScreen(screen);
        // Two frames let the refit run more than once, so a scale that shrank a little each time
        // would show.
        frames(2);
        EXPECT_EQ(grid->labelFor(screen.first)->getString(), "oui");
        EXPECT_EQ(grid->labelFor(screen.last)->getString(), "non");
        EXPECT_FLOAT_EQ(grid->labelFor(screen.first)->getScale(), 1);
        EXPECT_FLOAT_EQ(grid->labelFor(screen.last)->getScale(), 1);
    }
}

TEST_F(PartyAndNumbersSettings, BackReturnsToTheScreensOwnTitleMenuAndArmsTheReview) {
    for (const PartyStyleScreen& screen : partyStyleScreens()) {
        for (bool changed : {false, true}) {
            SCOPED_TRACE(std::string(screen.name) + (changed ? ", after a tap" : ", nothing changed"));
            switchOnly({screen.first, screen.last});
            // Cleared first, so a true value below can only come from leaving the screen. It is
            // expected even when no switch was changed.
            store().setBool("send_to_review", false);
            SettingsGrid* grid = showScreen(screen);
            ASSERT_NE(grid, nullptr);
            // Both ends of the range are on, so this tap is not refused and really changes a
            // switch.
            if (changed) tapTile(grid, screen.last);
            MenuItemSpriteScale* back = buttonShowing(std::string(screen.setWord) + "_bt_Back.png");
            ASSERT_NE(back, nullptr);
            // Drops the click of the tile tap, which would otherwise be counted with the back
            // button's.
            audio().clearRecord();
            tapItem(back);
            EXPECT_EQ(effects(), std::vector<std::string>{"click.mp3"});
            EXPECT_TRUE(store().getBool("send_to_review"));
            frames(1);
            ASSERT_NE(running(), nullptr);
            EXPECT_EQ(running()->getName(), titleMenuName(screen.titleMenu));
        }
    }
}

TEST_F(PartyAndNumbersSettings, TheBackKeyIsNotTaken) {
    for (const PartyStyleScreen& screen : partyStyleScreens()) {
        SCOPED_TRACE(screen.name);
        // With the flag down and the sounds cleared, any reaction to the key would show in one of
        // the checks below.
        store().setBool("send_to_review", false);
        showScreen(screen);
        audio().clearRecord();
        pressBack();
        frames(1);
        EXPECT_TRUE(effects().empty());
        EXPECT_FALSE(store().getBool("send_to_review"));
        EXPECT_EQ(findAll<SettingsGrid>().size(), 1u);
    }
}

}  // namespace
