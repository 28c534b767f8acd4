/*
 * Checks the title menu by building its scene, tapping its buttons and stepping frames, then
 * reading back what the store, the audio record, the platform bridge, the log and the node tree
 * hold. Most tests follow one path: set stored values, show the menu, clear the records, act, let
 * time pass, compare. The fixture registers the scenes and link addresses the buttons lead to.
 * Many behaviours run through a table of cases in a loop, so stored values and records carry over
 * from one case to the next unless the loop resets them. Time is counted in frames at 60 per
 * second, which makes the timing checks independent of the machine's speed.
 */
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/AnimationCache.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "sets/SetCatalog.h"
#include "sets/letters/Vesk_MainMenu.h"
#include "sets/letters/Vesk_Settings.h"
#include "shell/Intro2.h"
#include "shell/Language.h"
#include "shell/LinkAddresses.h"
#include "shell/MenuItemSpriteScale.h"
#include "shell/SetRegistry.h"
#include "TitleMenuTestSupport.h"

namespace {

using engine::Vec2;

// Name of the scene registered for "General"; the Home test recognises the hub by it.
constexpr const char* kHub = "hub";

// Gives each test a registered menu, known link addresses and a music switch that is on. Tests
// that need other values overwrite them before calling showMenu, because the menu reads them while
// it is built.
class TitleMenuLetters : public testing_support::TitleMenuHarness {
protected:
    void SetUp() override {
        // The base set-up runs first, and the lines below then write into the store it provides.
        TitleMenuHarness::SetUp();
        store().setBool("Vesk_options_sound", true);
        SetRegistry::registerTitleMenu("General", [] { return namedScene(kHub); });
        SetRegistry::registerTitleMenu("Vesk", &Vesk_MainMenu::scene);
        // These addresses reappear in the expected openURL calls, so changing one here means
        // changing the gate tests too.
        LinkAddresses::set(LinkAddresses::kSupportEmail, "help@example.org");
        LinkAddresses::set(LinkAddresses::kMakerSite, "https://example.org");
        LinkAddresses::set("store_page_Vesk", "https://store.example.org/letters");
        LinkAddresses::set(LinkAddresses::kProgramStorePage, "https://store.example.org/all");
    }
    // The two choosers are static and would outlive the test. The tracing test stores a lambda
    // that refers to one of its local variables, so a chooser left in place could later write to a
    // variable that is gone. The base tear-down comes last, mirroring SetUp.
    void TearDown() override {
        Vesk_MainMenu::flashcardsChooser = nullptr;
        Vesk_MainMenu::tracingChooser = nullptr;
        LinkAddresses::clear();
        TitleMenuHarness::TearDown();
    }

    // Builds a fresh menu scene, makes it the running one and returns the menu found in it. Null
    // means none or more than one was found, so the callers' null check also catches an old menu
    // that is still around. The scene owns the menu: use the pointer only until another scene is
    // shown.
    Vesk_MainMenu* showMenu() {
        show(Vesk_MainMenu::scene());
        auto found = findAll<Vesk_MainMenu>();
        return found.size() == 1 ? found.front() : nullptr;
    }
    // Lists the files started as music since the record was last cleared, oldest first.
    std::vector<std::string> musicPlayed() { return audio().played("playMusic"); }
};

// ---- Music ----------------------------------------------------------------------------------

struct MusicCase {
    const char* name;
    bool jinglePlayedBefore;  // "didPlaySecondSong" when the menu is shown
    bool switchOn;
    double tapSwitchAt;  // seconds after the menu is shown, or < 0
    double leaveAt;      // seconds after the menu is shown, or < 0 to stay
    // Whether "intro2.mp3" must be the first effect played when the menu appears.
    bool jingle;
    std::vector<double> musicStarts;  // when "music.mp3" is started, in order
    float volume;                     // the music's volume at the end
};

// Runs six seconds of menu life for each case and notes when the music starts. Six seconds reach
// well past the delayed start at 4 s, so an extra or late start would be counted as well.
TEST_F(TitleMenuLetters, MusicFollowsTheJingleTheSwitchAndLeaving) {
    // No row has both a tap and a leave time. The loop taps through the menu pointer, which must
    // not be used once another scene has replaced the menu.
    const MusicCase cases[] = {
        {"first menu of the run", false, true, -1, -1, true, {4.0}, 1},
        {"a later visit", true, true, -1, -1, false, {}, 1},
        {"switch off: the jingle still plays, the music silently", false, false, -1, -1, true, {4.0}, 0},
        {"switch turned off during the jingle", false, true, 1.0, -1, true, {4.0}, 0},
        // The delayed start still comes and starts the music again from its beginning.
        {"switch turned on during the jingle", false, false, 1.0, -1, true, {1.0, 4.0}, 1},
        {"leaving before 4 s starts the music as the menu goes", false, true, -1, 2.0, true, {2.0}, 1},
        {"leaving before 4 s with the switch off starts nothing", false, false, -1, 2.0, true, {}, 0},
        {"leaving after a later visit changes nothing", true, true, -1, 2.0, false, {}, 1},
    };
    for (const MusicCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew for each case, because showing the menu sets this flag to true and the next
        // case would otherwise count as a later visit.
        store().setBool("didPlaySecondSong", c.jinglePlayedBefore);
        store().setBool("Vesk_options_sound", c.switchOn);
        // Cleared before the menu is built, so that the jingle and any music started during the
        // build belong to this case.
        audio().clearRecord();
        Vesk_MainMenu* menu = showMenu();
        ASSERT_NE(menu, nullptr);
        // Taken after the menu is shown, so frames spent showing it don't count: 240 frames later
        // now() gives 240 / 60 = 4.0.
        const uint64_t shownAt = engine::Director::shared().frameCount();
        auto now = [&] { return (engine::Director::shared().frameCount() - shownAt) / 60.0; };
        EXPECT_TRUE(store().getBool("didPlaySecondSong"));
        // Copied before any further frame runs, so the jingle has to start with the menu itself
        // and not later.
        const std::vector<std::string> atShow = effects();
        EXPECT_EQ(!atShow.empty() && atShow.front() == "intro2.mp3", c.jingle);

        // Filled at the end of each pass: if the record holds more music starts than noted so far,
        // each new one gets the current time.
        std::vector<double> starts;
        bool tapped = false, left = false;
        // A pass does one thing: tap, leave or advance one frame. The tapped and left flags keep
        // the first two from happening again once their time has come.
        while (now() < 6) {
            if (!tapped && c.tapSwitchAt >= 0 && now() >= c.tapSwitchAt) {
                tapped = true;
                tapItem(menu->getMusicSwitch());
            } else if (!left && c.leaveAt >= 0 && now() >= c.leaveAt) {
                left = true;
                show(engine::Scene::create());
            } else {
                frames(1);
            }
            while (starts.size() < musicPlayed().size()) starts.push_back(now());
        }
        // Stops here on a mismatch, since the next line indexes both lists by the same position.
        ASSERT_EQ(starts.size(), c.musicStarts.size());
        // Two and a half frames, about 0.042 s, allow for the frames in which a tap or a timer
        // takes effect.
        for (size_t i = 0; i < starts.size(); ++i) EXPECT_NEAR(starts[i], c.musicStarts[i], 2.5 / 60);
        for (const engine::AudioCall& call : audio().record())
            if (call.op == "playMusic") {
                EXPECT_EQ(call.asked, "music.mp3");
                EXPECT_TRUE(call.loop);
            }
        // The switch silences the music by its volume, so a silent start still counts as a start
        // above. The effects volume stays at 1 in each case, whether the switch is on or off.
        EXPECT_EQ(audio().getBackgroundMusicVolume(), c.volume);
        EXPECT_EQ(audio().getEffectsVolume(), 1);
    }
}

// Taps the switch off and on again soon after the menu appears. Both the normal and the pressed
// picture are checked, because a stale pressed picture would show just while a finger is down.
TEST_F(TitleMenuLetters, TheMusicSwitchFlipsTheStoredSwitchAndItsPictures) {
    Vesk_MainMenu* menu = showMenu();
    ASSERT_NE(menu, nullptr);
    MenuItemSpriteScale* musicSwitch = menu->getMusicSwitch();
    EXPECT_EQ(textureOf(musicSwitch->getNormalImage()), "General_bt_music_on.png");

    // Drops the sounds of the menu's appearance, so the checks below see what the taps cause.
    audio().clearRecord();
    tapItem(musicSwitch);
    EXPECT_FALSE(store().getBool("Vesk_options_sound"));
    // The new value must already be saved when the tap has been handled, not left waiting for a
    // later save.
    EXPECT_FALSE(store().isDirty());
    EXPECT_EQ(audio().getBackgroundMusicVolume(), 0);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(textureOf(musicSwitch->getNormalImage()), "General_bt_music_off.png");
    EXPECT_EQ(textureOf(musicSwitch->getSelectedImage()), "General_bt_music_off.png");
    EXPECT_TRUE(effects().empty()) << "the switch makes no click";

    // Turning the switch on starts the music at once instead of waiting for the delayed start, so
    // exactly one start is on record here.
    tapItem(musicSwitch);
    EXPECT_TRUE(store().getBool("Vesk_options_sound"));
    EXPECT_EQ(audio().getBackgroundMusicVolume(), 1);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_TRUE(menu->isMusicStarted());
    EXPECT_EQ(musicPlayed(), std::vector<std::string>{"music.mp3"});
    EXPECT_EQ(textureOf(musicSwitch->getNormalImage()), "General_bt_music_on.png");
    EXPECT_EQ(textureOf(musicSwitch->getSelectedImage()), "General_bt_music_on.png");
}

TEST_F(TitleMenuLetters, ShowingTheMenuRestartsTheRewardCount) {
    // Any count other than 0 would do; it shows that the menu writes 0 and doesn't merely find it.
    store().setInt("nbGoodInRow", 2);
    ASSERT_NE(showMenu(), nullptr);
    EXPECT_EQ(store().getInt("nbGoodInRow"), 0);
}

// ---- Parent gate ----------------------------------------------------------------------------

struct GateCase {
    const char* name;
    std::optional<std::string> answer;  // nullopt: the platform lacks getParentGuard
    // True if this answer must reset the gate and open the pending page.
    bool passes;
};

// Taps the web button first, so an action is pending and a passing answer has a visible effect.
// The answer is read as a number: " 1" passes, while "11" is eleven and doesn't, although it
// begins with a one.
TEST_F(TitleMenuLetters, TheGatePollActsOnlyOnAnAnswerOfOne) {
    const GateCase cases[] = {
        {"one", std::string("1"), true},
        {"zero", std::string("0"), false},
        {"empty", std::string(""), false},
        {"not available", std::nullopt, false},
        {"one after blanks, as C reads it", std::string(" 1"), true},
        {"eleven", std::string("11"), false},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Keeps the gate shut while the menu is shown and the button tapped. The case's own answer
        // is put in place only after the calls are cleared.
        bridge->parentGuard = std::string("0");
        Vesk_MainMenu* menu = showMenu();
        ASSERT_NE(menu, nullptr);
        tapItem(buttonShowing("Vesk_bt_web.png"));
        bridge->clearCalls();
        bridge->parentGuard = c.answer;
        // At one question each 0.2 s, one second gives about five; the bounds of 4 and 6 allow for
        // where in the interval the second begins.
        seconds(1.0);

        // Asked every 0.2 s whatever it answers.
        EXPECT_GE(bridge->count("getParentGuard"), 4u);
        EXPECT_LE(bridge->count("getParentGuard"), 6u);
        if (c.passes) {
            // Just one reset and one page in about five polls: after the reset, the following
            // polls must no longer see a pass.
            EXPECT_EQ(bridge->count("resetParentGuard"), 1u);
            EXPECT_EQ(bridge->count("openURL https://example.org"), 1u);
        } else {
            EXPECT_EQ(bridge->count("resetParentGuard"), 0u);
            EXPECT_EQ(bridge->count("openURL https://example.org"), 0u);
        }
    }
}

// One button behind the parent gate, with the state its tap must leave and the address it must
// finally open.
struct GatedButton {
    const char* picture;
    // Expected from getPendingGateAction after the tap; a new menu starts at 0, meaning nothing is
    // pending.
    int pending;
    // The value expected under "which_parent_chosen". In the rows that write it, it is the pending
    // number plus 3, such as 1 and 4 for mail.
    int codeWritten;  // 0: nothing written
    const char* opened;
};

// Follows each button through tap, wait, pass and second pass. The tap itself must only click,
// note the action and bring up the gate; opening the page is left to the poll.
TEST_F(TitleMenuLetters, EachGatedButtonOpensItsPageOnceThePollSeesThePassedGate) {
    // The space, "&" and "=" must arrive escaped as %20, %26 and %3D. An unescaped "&" would end
    // the subject and begin a new mail field.
    bridge->versionName = std::string("2.5 beta&x=1");
    const GatedButton buttons[] = {
        {"Vesk_bt_mail.png", 1, 4, "mailto:help@example.org?subject=ZorVesk%20Android%202.5%20beta%26x%3D1"},
        {"Vesk_bt_web.png", 2, 5, "https://example.org"},
        {"Vesk_bt_review.png", 3, 6, "https://store.example.org/letters"},
        {"Vesk_iconNew.png", 5, 0, "https://store.example.org/all"},
    };
    for (const GatedButton& b : buttons) {
        SCOPED_TRACE(b.picture);
        // Removes the code left by the previous row, so that has() can tell that the new-game
        // button writes none.
        store().remove("which_parent_chosen");
        Vesk_MainMenu* menu = showMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->getPendingGateAction(), 0);
        seconds(1.0);  // the new-game button slides in first
        audio().clearRecord();
        bridge->clearCalls();

        tapItem(buttonShowing(b.picture));
        EXPECT_EQ(effects(), std::vector<std::string>{"click.mp3"});
        EXPECT_EQ(menu->getPendingGateAction(), b.pending);
        EXPECT_EQ(bridge->count("popParentGuard"), 1u);
        if (b.codeWritten) {
            EXPECT_EQ(store().getInt("which_parent_chosen"), b.codeWritten);
        } else {
            EXPECT_FALSE(store().has("which_parent_chosen"));
        }
        // Long enough for at least two polls while the gate is still shut.
        seconds(0.5);
        EXPECT_EQ(bridge->count(std::string("openURL ") + b.opened), 0u) << "opened before the gate was passed";

        bridge->passGate();
        // Slightly longer than the 0.2 s poll interval, so at least one poll sees the pass.
        seconds(0.25);
        EXPECT_EQ(bridge->count(std::string("openURL ") + b.opened), 1u);
        // The gate is reset before the page opens, and the version asked only for the mail.
        std::vector<std::string> calls = bridge->calls();
        auto reset = std::find(calls.begin(), calls.end(), "resetParentGuard");
        auto opened = std::find(calls.begin(), calls.end(), std::string("openURL ") + b.opened);
        // Both iterators point into the same copied list. The opening is known to be there from
        // the count above; a missing reset would give end() and fail this comparison.
        EXPECT_LT(reset, opened);
        // Only the mail row, whose pending number is 1, puts the version into its address.
        EXPECT_EQ(bridge->count("getVersionName"), b.pending == 1 ? 1u : 0u);

        // A later pass, without a new tap, repeats the same action.
        seconds(1.0);
        // The count stays at 1 for a whole second: a pass is used up by the reset, even though the
        // action remains pending.
        EXPECT_EQ(bridge->count(std::string("openURL ") + b.opened), 1u);
        bridge->passGate();
        seconds(0.25);
        EXPECT_EQ(bridge->count(std::string("openURL ") + b.opened), 2u);
        EXPECT_EQ(menu->getPendingGateAction(), b.pending);
    }
}

// A pass with pending action 0 must still be reset, or each later poll would find it again.
TEST_F(TitleMenuLetters, APassedGateWithNothingPendingOnlyResetsIt) {
    ASSERT_NE(showMenu(), nullptr);
    bridge->passGate();
    seconds(0.25);
    EXPECT_EQ(bridge->count("resetParentGuard"), 1u);
    // rfind with start 0 can match only at the beginning, so this is a prefix test: no call may
    // begin with "openURL".
    for (const std::string& call : bridge->calls()) EXPECT_EQ(call.rfind("openURL", 0), std::string::npos) << call;
}

// With no version from the platform, the address keeps the escaped space after "Android" and adds
// nothing, and the page still opens.
TEST_F(TitleMenuLetters, WithoutAVersionTheMailSubjectEndsAfterAndroid) {
    bridge->versionName = std::nullopt;
    ASSERT_NE(showMenu(), nullptr);
    tapItem(buttonShowing("Vesk_bt_mail.png"));
    bridge->passGate();
    seconds(0.25);
    EXPECT_EQ(bridge->count("openURL mailto:help@example.org?subject=ZorVesk%20Android%20"), 1u);
    EXPECT_TRUE(logs().contains("VERSION IS CPP : "));
}

// The poll belongs to the menu's life on screen. A second would normally bring about five
// questions; after the scene change there must be none.
TEST_F(TitleMenuLetters, TheGatePollStopsWithTheMenu) {
    ASSERT_NE(showMenu(), nullptr);
    show(engine::Scene::create());
    // Cleared after the change, because the menu may have asked while it was still showing.
    bridge->clearCalls();
    seconds(1.0);
    EXPECT_EQ(bridge->count("getParentGuard"), 0u);
}

// ---- Review prompt --------------------------------------------------------------------------

TEST_F(TitleMenuLetters, TheReviewPromptShowsOncePerSettingsVisit) {
    // This flag asks for the prompt. Building the menu uses it up, which is why it must read false
    // afterwards and a second build shows no popup.
    store().setBool("send_to_review", true);
    Vesk_MainMenu* menu = showMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->getReviewPopup(), nullptr);
    EXPECT_EQ(menu->getReviewPopup()->getZOrder(), 1000);
    EXPECT_EQ(textureOf(menu->getReviewPopup()), "Vesk_review_new.png");
    EXPECT_EQ(effects().front(), "please.mp3");
    EXPECT_FALSE(store().getBool("send_to_review"));

    // Building the menu again without a settings visit shows nothing.
    menu = showMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getReviewPopup(), nullptr);

    // After a yes no visit shows it again.
    store().setBool("review_is_done", true);
    store().setBool("send_to_review", true);
    menu = showMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getReviewPopup(), nullptr);
    // The request is cleared even when the prompt is suppressed, so it can't linger in the store.
    EXPECT_FALSE(store().getBool("send_to_review"));
}

struct AnswerCase {
    const char* language;
    bool yes;
    const char* sound;
};

// Answers the prompt with yes and no in English and French. Either answer closes the popup and
// speaks in the chosen language, but only yes sets "review_is_done".
TEST_F(TitleMenuLetters, TheReviewAnswersSpeakAndOnlyYesIsKept) {
    const AnswerCase cases[] = {
        {"en", true, "yes.mp3"},
        {"en", false, "no.mp3"},
        {"fr", true, "fr_yes.mp3"},
        {"fr", false, "fr_no.mp3"},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(std::string(c.language) + (c.yes ? " yes" : " no"));
        useLanguage(c.language);
        // A yes in the previous case leaves this true, which would keep the next popup from
        // appearing.
        store().setBool("review_is_done", false);
        store().setBool("send_to_review", true);
        Vesk_MainMenu* menu = showMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(menu->getReviewPopup(), nullptr);
        const bool english = std::string(c.language) == "en";
        // The cross is the same picture in both languages, while yes has a separate picture
        // outside English. So ("fr", yes) looks for "Vesk_review_new_yes_local.png" and ("fr", no)
        // for the plain cross.
        engine::Node* button = buttonShowing(!c.yes    ? "Vesk_review_new_cross.png"
                                             : english ? "Vesk_review_new_yes.png"
                                                       : "Vesk_review_new_yes_local.png");
        ASSERT_NE(button, nullptr);
        // Drops the spoken request that came with the popup, leaving the answer's sound as the
        // single expected effect.
        audio().clearRecord();
        bridge->clearCalls();

        tapItem(button);
        EXPECT_EQ(menu->getReviewPopup(), nullptr);
        // The veil goes with the popup; the purple column stays.
        EXPECT_EQ(findAll<engine::LayerColor>().size(), 1u);
        EXPECT_EQ(effects(), std::vector<std::string>{c.sound});
        EXPECT_EQ(store().getBool("review_is_done"), c.yes);
        EXPECT_FALSE(store().isDirty());
        // In the letters menu a yes opens no page afterwards.
        seconds(2.0);
        // Equal counts mean that the gate poll's questions were the only calls, so neither a page
        // nor a gate was opened.
        EXPECT_EQ(bridge->calls().size(), bridge->count("getParentGuard"));
    }
}

// Outside English the popup uses a picture of its own and carries its message as a label, and the
// yes button has a label too. The texts must come from the French table.
TEST_F(TitleMenuLetters, TheLocalPromptCarriesTheTranslatedTexts) {
    useLanguage("fr");
    store().setBool("send_to_review", true);
    Vesk_MainMenu* menu = showMenu();
    ASSERT_NE(menu, nullptr);
    engine::Sprite* popup = menu->getReviewPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(textureOf(popup), "Vesk_review_new_local.png");
    EXPECT_EQ(effects().front(), "fr_please.mp3");
    std::vector<engine::Label*> message = labelsOn(popup);
    ASSERT_EQ(message.size(), 1u);
    EXPECT_EQ(message.front()->getString(), "Laisse un avis");
    std::vector<engine::Label*> yes = labelsOn(buttonShowing("Vesk_review_new_yes_local.png"));
    ASSERT_EQ(yes.size(), 1u);
    EXPECT_EQ(yes.front()->getString(), "oui");
}

struct GrowCase {
    const char* name;
    // Size given to the popup's texture before the menu is built.
    engine::Size picture;
    bool tablet;
    float scale;
};

// The popup's scale rises in steps until its width reaches 0.8 of the window: 1152 · 0.8 = 921.6.
// A picture 500 wide needs 1.8432 and ends on the next step, 1.85, or 925 wide. On a tablet it
// starts at 2, already 1000 wide, and stays there. A picture of width 0 could never reach the
// goal, so growing has to stop for it separately.
TEST_F(TitleMenuLetters, ThePopupGrowsToFourFifthsOfTheWindow) {
    const GrowCase cases[] = {
        {"narrow picture", {500, 400}, false, 1.85f},  // 500 · 1.85 ≥ 921.6
        {"tablet flag starts at 2", {500, 400}, true, 2},
        {"wide enough already", {1000, 400}, false, 1},
        {"a picture without width stops at once", {0, 0}, false, 1},
    };
    for (const GrowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before showMenu, since the popup is measured while the menu is built.
        engine::TextureCache::shared().addVirtual("Vesk_review_new.png", c.picture);
        store().setBool("IS_IPAD", c.tablet);
        store().setBool("send_to_review", true);
        Vesk_MainMenu* menu = showMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(menu->getReviewPopup(), nullptr);
        EXPECT_NEAR(menu->getReviewPopup()->getScale(), c.scale, 1e-4);
    }
}

// ---- Link rotation --------------------------------------------------------------------------

struct RotationCase {
    const char* name;
    // Starting values of "link_version", "link_current" and "link_number".
    int version, current, number;
    const char* url;  // "link_url" after the build; null: not written
    // Value of "link_current" after the build.
    int currentAfter;
};

TEST_F(TitleMenuLetters, TheLinkRotationStepsThroughTheHostsLinks) {
    const RotationCase cases[] = {
        {"no version: nothing read or written", 0, 2, 3, nullptr, 2},
        {"the middle link", 1, 1, 3, "https://b", 2},
        {"the last link wraps round", 1, 2, 3, "https://c", 0},
        {"no count: the counter only grows", 1, 2, 0, "https://c", 3},
        {"a counter beyond the list starts again", 1, 7, 3, "https://a", 1},
        {"a negative counter starts again", 1, -2, 3, "https://a", 1},
    };
    for (const RotationCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes a "link_url" written by the previous case, which would otherwise hide a missing
        // write. This also wipes the fixture's values, so the active game is put back below.
        store().clearAll();
        store().setString("active_game", "Vesk");
        store().setInt("link_version", c.version);
        store().setInt("link_current", c.current);
        store().setInt("link_number", c.number);
        store().setString("link_0_url", "https://a");
        store().setString("link_1_url", "https://b");
        store().setString("link_2_url", "https://c");
        ASSERT_NE(showMenu(), nullptr);
        if (c.url) {
            EXPECT_EQ(store().getString("link_url"), c.url);
        } else {
            // With version 0 the key must be absent, not merely empty.
            EXPECT_FALSE(store().has("link_url"));
        }
        EXPECT_EQ(store().getInt("link_current"), c.currentAfter);
        // The new-game button is there in every case.
        EXPECT_NE(buttonShowing("Vesk_iconNew.png"), nullptr);
    }
}

// ---- Play label -----------------------------------------------------------------------------

struct PlayLabelCase {
    const char* language;
    // False where the button must carry no label at all, as in English; the fields below are then
    // unused.
    bool label;
    const char* text;
    float size;
    float scale;
};

// A label wider than 150 is shrunk step by step until it fits. The long "ge" text measures 303.6:
// at 0.50 it would still be 151.8, at 0.49 it is 148.8. The shorter texts keep scale 1, and "fa"
// and "ar" use 32 points instead of 24.
TEST_F(TitleMenuLetters, ThePlayLabelFollowsTheLanguageAndFitsTheButton) {
    const PlayLabelCase cases[] = {
        {"en", false, "", 0, 0},
        {"fr", true, "jeux", 24, 1},
        {"fa", true, "bazi", 32, 1},
        {"ar", true, "alab", 32, 1},
        // 23 letters at 24 points measure 303.6: shrunk to 0.49, the last step within 150.
        {"ge", true, "Spiele fuer alle Kinder", 24, 0.49f},
        // No text in the table: an empty label that the shrink leaves alone.
        {"tc", true, "", 24, 1},
    };
    for (const PlayLabelCase& c : cases) {
        SCOPED_TRACE(c.language);
        useLanguage(c.language);
        ASSERT_NE(showMenu(), nullptr);
        MenuItemSpriteScale* play = buttonShowing("Vesk_l_bt_Play.png");
        ASSERT_NE(play, nullptr);
        std::vector<engine::Label*> labels = labelsOn(play);
        if (!c.label) {
            EXPECT_TRUE(labels.empty());
            continue;
        }
        ASSERT_EQ(labels.size(), 1u);
        engine::Label* label = labels.front();
        EXPECT_EQ(label->getString(), c.text);
        EXPECT_EQ(label->getFontSize(), c.size);
        EXPECT_NEAR(label->getScale(), c.scale, 1e-4);
        // Checks the limit on the scaled width itself, so it holds for each labelled language
        // whatever scale the table names.
        EXPECT_LE(label->getContentSize().width * label->getScale(), 150.0f);
        // Centred across the button at a fixed height of 48, in the button's own coordinates.
        EXPECT_EQ(label->getPositionX(), play->getContentSize().width / 2);
        EXPECT_EQ(label->getPositionY(), 48);
    }
}

// ---- Layout ---------------------------------------------------------------------------------

struct LayoutWindow {
    const char* name;
    float width, height;
};

// Most buttons keep a scaled distance from the right edge and the middle height; the music switch
// keeps one from the top left corner. In the wide window the scale is 1.6875, so Play stands at x
// = 2400 - 745 · 1.6875, about 1142.8, and y = 540.
TEST_F(TitleMenuLetters, TheButtonsKeepTheirDistanceFromTheWindowEdges) {
    const LayoutWindow windows[] = {{"design size", 1152, 640}, {"wide", 2400, 1080}, {"tall", 1024, 768}};
    for (const LayoutWindow& w : windows) {
        SCOPED_TRACE(w.name);
        // The window is set before the menu is built and before the scale is read, because both
        // depend on its size.
        setWindow(w.width, w.height);
        const float W = w.width, H = w.height;
        Vesk_MainMenu* menu = showMenu();
        ASSERT_NE(menu, nullptr);
        seconds(1.0);  // the slides are over
        const float s = Vesk_Utilities::getScaleNeededForInnerLayer();
        struct Spot {
            const char* picture;
            Vec2 at;
        };
        // The four buttons at the top right, from flag to review, stand 88 units apart: 319, 231,
        // 143 and 55 from the right edge.
        const Spot spots[] = {
            {"Vesk_l_bt_Play.png", {W - 745 * s, H / 2}},
            {"Vesk_bt_play2.png", {W - 495 * s, H / 2 + 185 * s}},
            {"Vesk_bt_play3.png", {W - 495 * s, H / 2 - 205 * s}},
            {"Vesk_bt_Setting.png", {W - 925 * s, H / 2 + 220 * s}},
            {"Vesk_mini_l_bt_flag1.png", {W - 319 * s, H / 2 + 223 * s}},
            {"Vesk_bt_mail.png", {W - 231 * s, H / 2 + 223 * s}},
            {"Vesk_bt_web.png", {W - 143 * s, H / 2 + 223 * s}},
            {"Vesk_bt_review.png", {W - 55 * s, H / 2 + 223 * s}},
            {"Vesk_iconNew.png", {W - 187 * s, H / 2 - 153 * s}},
            {"General_bt_music_on.png", {48 * s, H - 43 * s}},
        };
        for (const Spot& spot : spots) {
            SCOPED_TRACE(spot.picture);
            MenuItemSpriteScale* item = buttonShowing(spot.picture);
            ASSERT_NE(item, nullptr);
            // An item's own position is in its parent's units, so it is converted to window
            // coordinates before comparing. This takes in the scaling and offset of the layers
            // above it.
            const Vec2 at = item->convertToWorldSpaceAR(Vec2());
            EXPECT_NEAR(at.x, spot.at.x, 0.5);
            EXPECT_NEAR(at.y, spot.at.y, 0.5);
        }
        // Home is built but parked outside the window.
        MenuItemSpriteScale* home = buttonShowing("Vesk_bt_Home.png");
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(home->getPosition(), Vec2(-1000, -1000));
        // The item sits in a menu, and that menu sits directly in the inner layer.
        EXPECT_EQ(home->getParent()->getParent(), menu->getInnerLayer());
        // The parents' scale and offset could bring -1000 back into view, so the final window
        // position is checked as well.
        const Vec2 homeAt = home->convertToWorldSpaceAR(Vec2());
        EXPECT_TRUE(homeAt.x < 0 && homeAt.y < 0);
    }
}

// Gives logo and cat different heights, 200 and 600, so that they can only end up level if the
// menu takes their sizes into account.
TEST_F(TitleMenuLetters, OnTheDesignWindowTheLogoLandsLevelWithTheCat) {
    engine::TextureCache::shared().addVirtual("Vesk_logo.png", engine::Size(300, 200));
    engine::TextureCache::shared().addVirtual("Vesk_cat.png", engine::Size(400, 600));
    // Built but not shown yet, so the slide has not begun and the logo's starting place can be
    // read.
    engine::Scene* scene = Vesk_MainMenu::scene();
    engine::Sprite* logo = nullptr;
    engine::Sprite* cat = nullptr;
    // A std::function, because the lambda has to call itself to walk the whole tree below the
    // scene.
    std::function<void(engine::Node*)> find = [&](engine::Node* node) {
        if (textureOf(node) == "Vesk_logo.png") logo = static_cast<engine::Sprite*>(node);
        if (textureOf(node) == "Vesk_cat.png") cat = static_cast<engine::Sprite*>(node);
        for (engine::Node* child : node->getChildren()) find(child);
    };
    find(scene);
    ASSERT_NE(logo, nullptr);
    ASSERT_NE(cat, nullptr);
    // From -195 a rise of 200 brings the logo to about 5, where the cat's own position is then
    // compared with it.
    EXPECT_NEAR(logo->convertToWorldSpace(Vec2()).y, -195, 0.5) << "starts 200 below";
    show(scene);
    // By now the slide has finished; comparing earlier would catch the logo on its way.
    seconds(0.6);
    EXPECT_NEAR(logo->convertToWorldSpace(Vec2()).y, cat->convertToWorldSpace(Vec2()).y, 0.01);
    EXPECT_NEAR(logo->getPositionX(), buttonShowing("Vesk_l_bt_Play.png")->getPositionX(), 0.01);
}

// Checks the frame order and pace of each animation. Repeated frames act as pauses: "cat_smile"
// holds picture 2 for eight frames and then shows 3, which takes 0.9 s at 0.1 s a frame.
TEST_F(TitleMenuLetters, BuildingRegistersTheFiveAnimations) {
    // Frames known by name, each on a texture of its own name, so the order can be read back.
    engine::SpriteFrameCache::shared().removeSpriteFrames();
    for (const char* name : {"wing-1.png", "wing-2.png", "Cat1.png", "Cat2.png", "Cat3.png", "Cat4.png", "Cat5.png",
                             "Cat6.png", "Cat7.png"}) {
        engine::Texture2D* texture = engine::TextureCache::shared().addVirtual(name, engine::Size(10, 10));
        engine::SpriteFrameCache::shared().addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, 10, 10)), name);
    }
    // Turns picture numbers into frame names, so {3, 2} becomes "Cat3.png" and "Cat2.png".
    auto cats = [](std::vector<int> numbers) {
        std::vector<std::string> names;
        for (int n : numbers) names.push_back("Cat" + std::to_string(n) + ".png");
        return names;
    };
    struct Expected {
        const char* name;
        std::vector<std::string> frames;
        float delay;
    };
    const Expected expected[] = {
        {"wings", {"wing-1.png", "wing-2.png"}, 0.2f},
        {"cat_smile", cats({2, 2, 2, 2, 2, 2, 2, 2, 3}), 0.1f},
        {"cat_good_not_done", cats({3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 3}), 0.1f},
        {"cat_wrong", cats({3, 4, 5, 6, 7, 4, 3}), 0.1f},
        {"cat_good_done", cats({3, 2, 1}), 0.1f},
    };
    // Animations stay cached between menus. Emptying the cache makes sure that those found below
    // were built by this menu, from the frames registered above.
    engine::AnimationCache::shared().purge();
    ASSERT_NE(showMenu(), nullptr);
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        ASSERT_TRUE(engine::AnimationCache::shared().hasAnimation(e.name));
        engine::Animation* animation = engine::AnimationCache::shared().getAnimation(e.name);
        std::vector<std::string> frames;
        for (const auto& frame : animation->getFrames()) frames.push_back(frame->getTexture()->getName());
        EXPECT_EQ(frames, e.frames);
        EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), e.delay);
    }
}

// Replaces the fixture's registrations with those of the catalog, so the way from the intro to the
// menu is tested as the catalog sets it up. The active game starts as "General" to show that it is
// changed to "Vesk" on the way.
TEST_F(TitleMenuLetters, TheLogoHandsOverToThisMenu) {
    SetRegistry::clear();
    SetCatalog::registerAll();
    store().setString("active_game", "General");
    show(Intro2::scene());
    seconds(6.2);
    EXPECT_EQ(findAll<Vesk_MainMenu>().size(), 1u);
    EXPECT_EQ(store().getString("active_game"), "Vesk");
}

// ---- Buttons --------------------------------------------------------------------------------

TEST_F(TitleMenuLetters, HomeOpensTheHubThroughTheRegistry) {
    Vesk_MainMenu* menu = showMenu();
    ASSERT_NE(menu, nullptr);
    audio().clearRecord();
    menu->menuBack(nullptr);
    // Gives the scene change a frame to take effect before the running scene is read.
    frames(1);
    ASSERT_NE(running(), nullptr);
    EXPECT_EQ(running()->getName(), kHub);
    EXPECT_EQ(effects(), std::vector<std::string>{"click.mp3"});
}

// In Korean the button shows flag 7. The picker opens at once, without the parent gate, and the
// store notes that it was reached from the main menu.
TEST_F(TitleMenuLetters, TheFlagOpensThePickerUnderTheGeneralPrefix) {
    useLanguage("ko");
    ASSERT_NE(showMenu(), nullptr);
    audio().clearRecord();
    tapItem(buttonShowing("Vesk_mini_l_bt_flag7.png"));
    EXPECT_EQ(findAll<Language>().size(), 1u);
    EXPECT_TRUE(store().getBool("IS_FROM_MAIN"));
    EXPECT_EQ(store().getString("active_game"), "General");
    EXPECT_FALSE(store().has("which_parent_chosen"));
    EXPECT_EQ(bridge->count("popParentGuard"), 0u) << "the flag is not gated";
    ASSERT_FALSE(audio().record().empty());
    // The click still resolves to the "Vesk" file although the active game ends as "General", so
    // it has to be played before the prefix is switched.
    EXPECT_EQ(audio().record().front().resolved, "Vesk_click.mp3");
}

TEST_F(TitleMenuLetters, SettingsOpensTheLettersSettings) {
    Vesk_MainMenu* menu = showMenu();
    ASSERT_NE(menu, nullptr);
    tapItem(menu->getSettingsButton());
    EXPECT_EQ(findAll<Vesk_Settings>().size(), 1u);
}

// Only option 4 of the 14 is on, so the chain has a single game to choose and the result is
// predictable.
TEST_F(TitleMenuLetters, PlayStartsThePlayChain) {
    for (int n = 1; n <= 14; ++n) store().setBool("Vesk_options_" + std::to_string(n), n == 4);
    SetRegistry::registerGameScene("Vesk", 4, [] { return namedScene("game 4"); });
    ASSERT_NE(showMenu(), nullptr);
    audio().clearRecord();
    tapItem(buttonShowing("Vesk_l_bt_Play.png"));
    EXPECT_EQ(effects().front(), "click.mp3");
    ASSERT_NE(running(), nullptr);
    EXPECT_EQ(running()->getName(), "game 4");
    // Showing the menu sets this count to 0, so the 1 comes from starting to play.
    EXPECT_EQ(store().getInt("nbGoodInRow"), 1);
}

// With a null chooser the tap clicks, logs a message and leaves the menu on screen.
TEST_F(TitleMenuLetters, WithoutTheirChoosersFlashcardsAndTracingLogAndStay) {
    // Starts at 1, unlike the 2 and 3 that flashcards and tracing store when their choosers exist,
    // so a write made before the chooser is checked would show.
    store().setInt("mainGameType", 1);
    Vesk_MainMenu* menu = showMenu();
    ASSERT_NE(menu, nullptr);
    for (const char* picture : {"Vesk_bt_play2.png", "Vesk_bt_play3.png"}) {
        SCOPED_TRACE(picture);
        audio().clearRecord();
        logs().clear();
        tapItem(buttonShowing(picture));
        frames(1);
        EXPECT_EQ(findAll<Vesk_MainMenu>().size(), 1u);
        EXPECT_EQ(effects(), std::vector<std::string>{"click.mp3"});
        EXPECT_TRUE(logs().contains("chooser is not there yet"));
        EXPECT_EQ(store().getInt("mainGameType"), 1);
    }
}

// With a chooser in place, the tap switches to the scene it returns and records game type 2.
TEST_F(TitleMenuLetters, FlashcardsOpensItsChooser) {
    Vesk_MainMenu::flashcardsChooser = [] { return namedScene("flashcards chooser"); };
    ASSERT_NE(showMenu(), nullptr);
    tapItem(buttonShowing("Vesk_bt_play2.png"));
    ASSERT_NE(running(), nullptr);
    EXPECT_EQ(running()->getName(), "flashcards chooser");
    EXPECT_EQ(store().getInt("mainGameType"), 2);
}

// The chooser receives a picture of the menu. Its size is in design units, not window pixels, so
// it stays 640 high in this window of 1080.
TEST_F(TitleMenuLetters, TracingHandsTheChooserAPosterOfTheWindowInDesignUnits) {
    setWindow(2400, 1080);
    // Keeps a reference to the poster after the chooser returns, so it still exists when its size
    // is checked at the end.
    engine::RefPtr<engine::RenderTexture> poster;
    Vesk_MainMenu::tracingChooser = [&poster](engine::RenderTexture* handed) {
        poster = handed;
        return namedScene("tracing chooser");
    };
    ASSERT_NE(showMenu(), nullptr);
    tapItem(buttonShowing("Vesk_bt_play3.png"));
    ASSERT_NE(running(), nullptr);
    EXPECT_EQ(running()->getName(), "tracing chooser");
    ASSERT_TRUE(poster);
    // 2400 by 1080 at the inner scale 1.6875: 1422.2 by 640 design units, truncated.
    EXPECT_EQ(poster->getPixelSize(), engine::Size(1422, 640));
    EXPECT_EQ(store().getInt("mainGameType"), 3);
    // The tap also sets the tracing letter to 1, along with game type 3.
    EXPECT_EQ(store().getInt("letterTraceCurrentLetter"), 1);
}

}  // namespace
