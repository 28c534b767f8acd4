/*
 * Drives the letters settings screen by taps at fixed places and checks the switches in the store,
 * the veils and words on the tiles, the sounds played and the calls made to the platform bridge.
 * The fixture puts a small word table in a temporary asset folder and starts in English. A test
 * stores its switches, and changes the language if it needs to, before showSettings(), because the
 * screen takes both up when it is built; each tap then changes one switch at most. A parameterized
 * fixture leaves the screen by the button and by the back key with the same expectations.
 */
#include <set>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "harness/TempDir.h"
#include "sets/letters/Vesk_MainMenu.h"
#include "sets/letters/Vesk_Settings.h"
#include "shell/MenuItemSpriteScale.h"
#include "shell/ShellHarness.h"
#include "shell/Vesk_Utilities.h"

namespace {

using engine::Vec2;

// "fr" and "ge" have words, and the "ge" word for off is long enough to need shrinking. "ko" is
// absent, which gives a test its empty words.
constexpr const char* kTable = R"({
  "on": {"fr": "oui", "ge": "an"},
  "off": {"fr": "non", "ge": "ausgeschaltet und weggelegt"},
  "you_can_customize": {"fr": "Choisis les jeux", "ge": "Spiele"}
})";

// Where each game's tile stands, in design units of the centred inner layer.
struct TilePlace {
    int game;
    Vec2 at;
};
const std::vector<TilePlace>& tilePlaces() {
    // Kept apart from the screen's own layout, so a tile that moves makes the taps miss. The
    // numbers don't run in order: 4 stands left of 3, and 6 left of 5.
    static const std::vector<TilePlace> places = {
        {1, {210, 394}}, {2, {366, 394}},  {4, {210, 240}},  {3, {366, 240}},  {6, {210, 88}},
        {5, {366, 88}},  {7, {786, 394}},  {8, {942, 394}},  {9, {786, 240}},  {10, {942, 240}},
        {11, {786, 88}}, {12, {942, 88}}, {13, {576, 240}}, {14, {576, 88}}};
    return places;
}

class SettingsLetters : public testing_support::ShellHarness {
protected:
    void SetUp() override {
        ShellHarness::SetUp();
        // The table and the asset root come before the first useLanguage(), so whatever reads the
        // words from then on finds them.
        testing_support::writeFile(assets / "vesk.j", kTable);
        engine::FileUtils::setAssetRoot(assets.path());
        useLanguage("en");
    }

    void useLanguage(const char* code) {
        bridge->language = code;
        Vesk_Utilities::initUtilities();
    }
    // Stores only the switches of the games given, all true; the others stay absent.
    void switchOn(const std::set<int>& games) {
        for (int game : games) store().setBool(key(game), true);
    }
    void switchAllOn() {
        for (int game = 1; game <= 14; ++game) store().setBool(key(game), true);
    }
    static std::string key(int game) { return "Vesk_options_" + std::to_string(game); }

    Vesk_Settings* showSettings() {
        show(Vesk_Settings::scene());
        std::vector<Vesk_Settings*> found = findAll<Vesk_Settings>();
        // Null unless exactly one settings layer is on screen, so a doubled screen is caught as
        // well as a lacking one.
        return found.size() == 1 ? found.front() : nullptr;
    }
    static Vec2 placeOf(int game) {
        for (const TilePlace& p : tilePlaces())
            if (p.game == game) return p.at;
        ADD_FAILURE() << "no tile for game " << game;
        return {};
    }
    void tapTile(int game) {
        tapDesign(placeOf(game));
        frames(1);
    }
    bool onTitleMenu() const { return findAll<Vesk_MainMenu>().size() == 1; }

    testing_support::TempDir assets;
};

// The switches after a tap: nothing is written but the tapped switch, and only when allowed.
struct RefusalCase {
    const char* what;
    std::set<int> on;
    int tapped;
    bool offersNotice;
    bool tappedOnAfter;
    bool refused;
    // Switches that are on but must not count as letters games; one has a number past 14 and one
    // is the music switch.
    std::vector<std::string> alsoOn = {};
};

TEST_F(SettingsLetters, RefusesToSwitchOffTheLastGameThatIsOnAndStoresNothing) {
    // With {3, 12} on, tapping 12 leaves 3, so it goes off. With {5} on, tapping 5 would leave
    // none, so it stays on and warnSettings is called, also where the platform does not offer the
    // notice. With none on, tapping 14 simply switches it on.
    const std::vector<RefusalCase> cases = {
        {"the only game on", {5}, 5, true, true, true},
        {"the only game on, platform without the notice", {5}, 5, false, true, true},
        {"an off game beside the only one on", {5}, 9, true, true, false},
        {"one of two games on", {3, 12}, 12, true, false, false},
        {"every switch off", {}, 14, true, true, false},
        {"the only letters game on among other sets' games", {5}, 5, true, true, true,
         {"Pemb_options_5", "Talo_options_1", "Vesk_options_15", "Vesk_options_sound"}},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        // switchOn() writes no false values, so switches from the row before would stay on without
        // this.
        store().clearAll();
        switchOn(c.on);
        for (const std::string& other : c.alsoOn) store().setBool(other, true);
        bridge->offersWarnSettings = c.offersNotice;
        bridge->clearCalls();
        Vesk_Settings* settings = showSettings();
        ASSERT_NE(settings, nullptr);
        audio().clearRecord();

        tapTile(c.tapped);

        // The click sounds for a refused tap too.
        EXPECT_EQ(audio().played(), std::vector<std::string>{"click.mp3"});
        EXPECT_EQ(bridge->count("warnSettings"), c.refused ? 1u : 0u);
        EXPECT_EQ(store().getBool(key(c.tapped)), c.tappedOnAfter);
        EXPECT_EQ(settings->veilFor(c.tapped)->getOpacity(), c.tappedOnAfter ? 0 : 255);
        for (int game = 1; game <= 14; ++game) {
            SCOPED_TRACE(game);
            // For {3, 12} the key of 12 is still there after the tap, holding false, so has()
            // tells a switch turned off from one never stored.
            const bool written = c.on.count(game) || (game == c.tapped && !c.refused);
            EXPECT_EQ(store().has(key(game)), written);
        }
        EXPECT_FALSE(onTitleMenu());
    }
}

TEST_F(SettingsLetters, WithTwoGamesOnEitherGoesOffAndThenTheOtherStays) {
    for (int first : {2, 13}) {
        SCOPED_TRACE(first);
        store().clearAll();
        switchOn({2, 13});
        bridge->clearCalls();
        Vesk_Settings* settings = showSettings();
        const int other = first == 2 ? 13 : 2;
        // canShutDown() answers from the switches as they are now: true with two on, false once
        // one is left.
        EXPECT_TRUE(Vesk_Settings::canShutDown());

        tapTile(first);
        EXPECT_FALSE(store().getBool(key(first)));
        EXPECT_FALSE(Vesk_Settings::canShutDown());
        tapTile(other);
        EXPECT_TRUE(store().getBool(key(other)));
        EXPECT_EQ(settings->veilFor(other)->getOpacity(), 0);
        EXPECT_EQ(bridge->count("warnSettings"), 1u);

        // Switching on is never refused, and then the other may go.
        tapTile(first);
        tapTile(other);
        EXPECT_TRUE(store().getBool(key(first)));
        EXPECT_FALSE(store().getBool(key(other)));
        EXPECT_EQ(bridge->count("warnSettings"), 1u);
    }
}

TEST_F(SettingsLetters, EachTileTogglesItsOwnSwitchAndVeil) {
    // With all fourteen on, switching one off leaves thirteen, so no tap here is refused.
    switchAllOn();
    Vesk_Settings* settings = showSettings();
    ASSERT_NE(settings, nullptr);
    for (const TilePlace& place : tilePlaces()) {
        SCOPED_TRACE(place.game);
        engine::Sprite* veil = settings->veilFor(place.game);
        ASSERT_NE(veil, nullptr);
        EXPECT_EQ(veil->getOpacity(), 0);

        tapTile(place.game);
        // All switches are read after the tap, so a tile wired to a neighbour's switch would show.
        for (int game = 1; game <= 14; ++game) EXPECT_EQ(store().getBool(key(game)), game != place.game) << game;
        EXPECT_EQ(veil->getOpacity(), 255);

        tapTile(place.game);
        EXPECT_TRUE(store().getBool(key(place.game)));
        EXPECT_EQ(veil->getOpacity(), 0);
    }
    EXPECT_EQ(bridge->count("warnSettings"), 0u);
}

TEST_F(SettingsLetters, VeilsAndPicturesShowTheStoredStateWhenBuilt) {
    struct Case {
        const char* language;
        const char* picturePrefix;
    };
    for (const Case& c : std::vector<Case>{{"en", "act"}, {"fr", "l_act"}}) {
        SCOPED_TRACE(c.language);
        useLanguage(c.language);
        store().clearAll();
        switchOn({1, 4, 13});
        Vesk_Settings* settings = showSettings();
        for (int game = 1; game <= 14; ++game) {
            SCOPED_TRACE(game);
            // Must name the same games as the switchOn() call above; the other switches are
            // absent, and an absent switch reads as off.
            const bool on = game == 1 || game == 4 || game == 13;
            EXPECT_EQ(settings->veilFor(game)->getOpacity(), on ? 0 : 255);
            EXPECT_EQ(settings->veilFor(game)->getZOrder(), 1000);
            auto* picture = dynamic_cast<engine::Sprite*>(settings->tileFor(game)->getNormalImage());
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->getTexture()->getName(), c.picturePrefix + std::to_string(game) + ".png");
        }
    }
}

enum class Way { BackButton, BackKey };
// googletest finds this by argument-dependent lookup, so it must stay in the namespace of Way; it
// puts words in place of raw bytes in failure messages.
void PrintTo(Way way, std::ostream* out) { *out << (way == Way::BackKey ? "the back key" : "the back button"); }

class SettingsLettersLeaving : public SettingsLetters, public ::testing::WithParamInterface<Way> {
protected:
    // Asks for no frame itself, so callers can check what happens before the scene changes. (48,
    // 597) is the back button: 48 from the left and 43 below the top of a design area 640 high.
    void leave() {
        if (GetParam() == Way::BackKey) {
            pressBack();
        } else {
            tapDesign(Vec2(48, 597));
        }
    }
};

TEST_P(SettingsLettersLeaving, GoesBackToTheTitleMenuAndArmsTheReview) {
    switchAllOn();
    showSettings();
    tapTile(7);
    // Drops the click of the tap, so the list below starts with the sound of leaving.
    audio().clearRecord();
    EXPECT_FALSE(store().getBool("send_to_review"));

    // The title menu is built as the screen leaves and finds the review armed: it asks at once.
    leave();
    EXPECT_EQ(audio().played(), (std::vector<std::string>{"back.mp3", "please.mp3"}));
    EXPECT_FALSE(store().getBool("send_to_review")) << "the menu's prompt takes the mark";
    EXPECT_FALSE(onTitleMenu()) << "the switch waits for the next frame";
    frames(1);
    EXPECT_TRUE(onTitleMenu());
    EXPECT_FALSE(store().getBool(key(7))) << "the switch made before leaving stays";
}

TEST_P(SettingsLettersLeaving, ArmsTheReviewEvenWhenNothingChanged) {
    store().setBool("review_is_done", true);
    showSettings();
    audio().clearRecord();
    leave();
    EXPECT_EQ(audio().played(), std::vector<std::string>{"back.mp3"}) << "no prompt once a review was given";
    frames(1);
    EXPECT_TRUE(onTitleMenu());

    // Once more without the earlier yes: the mark left by this screen brings the prompt up.
    store().setBool("review_is_done", false);
    show(Vesk_Settings::scene());
    audio().clearRecord();
    leave();
    EXPECT_EQ(audio().played(), (std::vector<std::string>{"back.mp3", "please.mp3"}));
}

INSTANTIATE_TEST_SUITE_P(SettingsWays, SettingsLettersLeaving, ::testing::Values(Way::BackButton, Way::BackKey),
                         [](const ::testing::TestParamInfo<Way>& info) {
                             // googletest allows only letters, digits and underscores in these
                             // names, so the wording of PrintTo(), which has spaces, will not do.
                             return info.param == Way::BackKey ? std::string("BackKey") : std::string("BackButton");
                         });

TEST_F(SettingsLetters, BackButtonKeepsItsPlaceFromTheWindowCorner) {
    struct Case {
        float width, height;
    };
    for (const Case& c : std::vector<Case>{{1152, 640}, {2400, 1080}, {2048, 1536}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        setWindow(c.width, c.height);
        Vesk_Settings* settings = showSettings();
        const float s = Vesk_Utilities::getScaleNeededForInnerLayer();
        MenuItemSpriteScale* back = nullptr;
        // Tiles carry their game number as tag; the back button has none, which is how it is told
        // apart.
        for (MenuItemSpriteScale* item : findAll<MenuItemSpriteScale>())
            if (item->getTag() == engine::kNoTag) back = item;
        ASSERT_NE(back, nullptr);
        const Vec2 onScreen = back->getParent()->convertToWorldSpace(back->getPosition());
        EXPECT_NEAR(onScreen.x, 48 * s, 0.01);
        // At scale 1 and height 640 this is 640 - 43 = 597, the point leave() taps.
        EXPECT_NEAR(onScreen.y, c.height - 43 * s, 0.01);
        EXPECT_FLOAT_EQ(back->getScale(), 0.7f);
        // The tiles stay on the centred design area.
        const Vec2 tile = settings->tileFor(13)->getParent()->convertToWorldSpace(placeOf(13));
        EXPECT_NEAR(tile.x, c.width / 2, 0.01);
    }
}

TEST_F(SettingsLetters, StartsTheMusicOnlyWhenItsSwitchIsOnAndNothingPlays) {
    struct Case {
        const char* what;
        bool musicSwitch;
        bool alreadyPlaying;
        bool starts;
    };
    const std::vector<Case> cases = {
        {"switch on, silence", true, false, true},
        {"switch on, music going on", true, true, false},
        {"switch off", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store().setBool("Vesk_options_sound", c.musicSwitch);
        // Music from an earlier row would count as playing already.
        audio().stopBackgroundMusic();
        if (c.alreadyPlaying) audio().playBackgroundMusic("music.mp3", true);
        // Cleared after the music above is started, or that start would be counted as the screen's
        // own.
        audio().clearRecord();
        showSettings();
        const std::vector<std::string> started = audio().played("playMusic");
        EXPECT_EQ(started.size(), c.starts ? 1u : 0u);
        if (c.starts) {
            EXPECT_EQ(started.front(), "music.mp3");
            EXPECT_TRUE(audio().record().back().loop);
        }
    }
}

TEST_F(SettingsLetters, EnglishTilesCarryNoWords) {
    switchAllOn();
    Vesk_Settings* settings = showSettings();
    for (int game = 1; game <= 14; ++game) {
        EXPECT_EQ(settings->labelFor(game), nullptr) << game;
        for (engine::Node* child : settings->tileFor(game)->getChildren())
            EXPECT_EQ(dynamic_cast<engine::Label*>(child), nullptr) << game;
    }
}

TEST_F(SettingsLetters, TileWordsFollowTheirSwitchAfterEveryTap) {
    useLanguage("fr");
    switchOn({1, 2, 3});
    Vesk_Settings* settings = showSettings();
    // Needs a language other than English, where labelFor() gives null. Word n belongs to game n,
    // so a change at the wrong tile shows in the string.
    auto words = [&] {
        std::string all;
        for (int game = 1; game <= 14; ++game) all += settings->labelFor(game)->getString() + " ";
        return all;
    };
    EXPECT_EQ(words(), "oui oui oui non non non non non non non non non non non ");
    tapTile(2);
    EXPECT_EQ(words(), "oui non oui non non non non non non non non non non non ");
    tapTile(14);
    EXPECT_EQ(words(), "oui non oui non non non non non non non non non non oui ");
    engine::Label* label = settings->labelFor(14);
    EXPECT_EQ(label->getParent(), settings->tileFor(14));
    EXPECT_EQ(label->getFontSize(), 30);
    EXPECT_EQ(label->getColor(), engine::Color3B::white());
    EXPECT_FLOAT_EQ(label->getPositionY(), 18);
}

TEST_F(SettingsLetters, LongWordsShrinkToFitAndMissingOnesLeaveTheScaleAlone) {
    useLanguage("ge");
    switchOn({1});
    Vesk_Settings* settings = showSettings();

    engine::Label* off = settings->labelFor(2);
    const float width = off->getContentSize().width;
    ASSERT_GT(width, 130) << "the long word must need shrinking";
    EXPECT_LE(width * off->getScale(), 130.0f);
    // One hundredth more would pass 130, so the word is no smaller than it has to be: a width of
    // 200 would end near 0.65.
    EXPECT_GT(width * (off->getScale() + 0.01f), 130.0f);
    EXPECT_FLOAT_EQ(settings->labelFor(1)->getScale(), 1);

    // A language the table lacks: empty words, which keep scale 1 and hang nothing.
    useLanguage("ko");
    settings = showSettings();
    EXPECT_EQ(settings->labelFor(2)->getString(), "");
    EXPECT_FLOAT_EQ(settings->labelFor(2)->getScale(), 1);
}

}  // namespace
