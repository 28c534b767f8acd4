/*
 * Follows the sounds of a visit to each kids title menu: the jingle, the set's music that starts
 * 1.8 s into a first visit, and the switch that silences or starts that music. The stored
 * didPlaySecondSong flag tells a first visit from a later one, and each menu's switch state is
 * stored under its switchKey. The main test steps through the frames, notes the time when a new
 * music start shows up in the sound record, and compares those times with the case's.
 */
#include <string>
#include <vector>

#include "KidsMenuHarness.h"
#include "engine/Director.h"

namespace {

using testing_support::KidsMenu;
using testing_support::kidsMenus;

class KidsTitleMenuMusic : public testing_support::KidsMenuHarness {};

struct MusicCase {
    const char* name;
    bool jinglePlayedBefore;  // "didPlaySecondSong" when the menu is built
    bool switchOn;
    double tapSwitchAt;  // seconds after the menu is shown, or < 0
    double leaveAt;      // seconds after the menu is shown, or < 0 to stay
    bool jingle;
    std::vector<double> musicStarts;  // when the set's music is started, in order
    float volume;                     // the music's volume at the end
};

TEST_F(KidsTitleMenuMusic, TheJingleAndTheMusicFollowTheVisitTheSwitchAndLeaving) {
    const MusicCase cases[] = {
        {"first visit from the hub", false, true, -1, -1, true, {1.8}, 1},
        {"a later visit keeps what plays", true, true, -1, -1, false, {}, 1},
        {"switch off: the jingle still plays, the music silently", false, false, -1, -1, true, {1.8}, 0},
        {"leaving before the music starts it as the menu goes", false, true, -1, 1.0, true, {1.0}, 1},
        {"leaving before the music with the switch off starts nothing", false, false, -1, 1.0, true, {}, 0},
        {"leaving after a later visit changes nothing", true, true, -1, 1.0, false, {}, 1},
        // The pending start still comes and starts the music again from its beginning.
        {"switch turned on during the jingle", false, false, 1.0, -1, true, {1.0, 1.8}, 1},
        {"switch turned off during the jingle", false, true, 1.0, -1, true, {1.8}, 0},
        {"switch turned on on a later visit", true, false, 1.0, -1, false, {1.0}, 1},
    };
    for (const KidsMenu& m : kidsMenus()) {
        for (const MusicCase& c : cases) {
            SCOPED_TRACE(std::string(m.word) + ": " + c.name);
            store().setBool("didPlaySecondSong", c.jinglePlayedBefore);
            store().setBool(switchKey(m), c.switchOn);
            // A case with the switch off ends at volume 0, so the volume is put back before the
            // next menu is built.
            audio().setBackgroundMusicVolume(1);
            // Cleared before the menu is shown, not after, because the jingle itself is checked.
            audio().clearRecord();
            ASSERT_NE(showMenu(m), nullptr);
            const uint64_t shownAt = engine::Director::shared().frameCount();
            // Time is counted in the director's frames, 60 to the second, so it does not depend on
            // the speed of the machine.
            auto now = [&] { return (engine::Director::shared().frameCount() - shownAt) / 60.0; };
            EXPECT_TRUE(store().getBool("didPlaySecondSong"));
            EXPECT_EQ(effects(), c.jingle ? std::vector<std::string>{m.jingle} : std::vector<std::string>{});

            std::vector<double> starts;
            bool tapped = false, left = false;
            // Four seconds reach well past the start at 1.8 s, so one start too many would be
            // caught. A turn does one thing, a tap, the leaving or a single frame, and the two
            // flags let the first two happen once.
            while (now() < 4) {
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
            // Asserted rather than expected, as the loop below reads both lists with the same
            // index.
            ASSERT_EQ(starts.size(), c.musicStarts.size());
            // The tolerance of 2.5 frames, about 0.04 s, allows for frames spent on showing,
            // tapping and noticing the start.
            for (size_t i = 0; i < starts.size(); ++i) EXPECT_NEAR(starts[i], c.musicStarts[i], 2.5 / 60);
            for (const engine::AudioCall& call : audio().record())
                if (call.op == "playMusic") {
                    EXPECT_EQ(call.asked, m.music);
                    EXPECT_TRUE(call.loop);
                }
            EXPECT_EQ(audio().getBackgroundMusicVolume(), c.volume);
            EXPECT_EQ(audio().getEffectsVolume(), 1);
            // A tap turns the switch round: off and tapped gives true, on and tapped gives false,
            // and an untouched switch keeps its value.
            EXPECT_EQ(store().getBool(switchKey(m)), c.switchOn != tapped);
        }
    }
}

TEST_F(KidsTitleMenuMusic, OnlyTheColouringMenuPlaysItsJingleWhileItIsBuilt) {
    for (const KidsMenu& m : kidsMenus()) {
        SCOPED_TRACE(m.word);
        store().setBool("didPlaySecondSong", false);
        store().setString("active_game", m.word);
        audio().clearRecord();
        // Building and showing are kept apart so that the sounds of each step can be read; the
        // RefPtr holds the scene in between.
        engine::RefPtr<engine::Scene> scene(m.scene());
        const bool whileBuilt = std::string(m.word) == "Dravo";
        EXPECT_EQ(effects(), whileBuilt ? std::vector<std::string>{m.jingle} : std::vector<std::string>{});
        show(scene.get());
        // The record is not cleared between the two steps, so a single entry means that a jingle
        // played during building was not played again on showing.
        EXPECT_EQ(effects(), std::vector<std::string>{m.jingle}) << "one jingle a visit";
    }
}

TEST_F(KidsTitleMenuMusic, TheMusicSwitchShowsItsStateAndKeepsItStored) {
    for (const KidsMenu& m : kidsMenus()) {
        SCOPED_TRACE(m.word);
        store().setBool(switchKey(m), true);
        ASSERT_NE(showMenu(m), nullptr);
        MenuItemSpriteScale* musicSwitch = menu->getMusicSwitch();
        EXPECT_EQ(textureOf(musicSwitch->getNormalImage()), "General_bt_music_on.png");
        EXPECT_FLOAT_EQ(musicSwitch->getScale(), 0.7f);
        audio().clearRecord();
        tapItem(musicSwitch);
        EXPECT_FALSE(store().getBool(switchKey(m)));
        EXPECT_FALSE(store().isDirty()) << "flushed at once";
        EXPECT_FALSE(audio().isBackgroundMusicPlaying());
        EXPECT_EQ(textureOf(musicSwitch->getNormalImage()), "General_bt_music_off.png");
        // Both pictures have to change, or the switch would show its old state while it is
        // pressed.
        EXPECT_EQ(textureOf(musicSwitch->getSelectedImage()), "General_bt_music_off.png");
        EXPECT_TRUE(effects().empty()) << "the switch makes no click";

        tapItem(musicSwitch);
        EXPECT_TRUE(store().getBool(switchKey(m)));
        // A single start since the record was cleared also shows that switching off started
        // nothing.
        EXPECT_EQ(musicPlayed(), std::vector<std::string>{m.music});
        EXPECT_EQ(textureOf(musicSwitch->getNormalImage()), "General_bt_music_on.png");
    }
}

}  // namespace
