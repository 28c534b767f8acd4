/*
 * Checks what an overlay does to its surroundings when it is shown over a game of the party or the
 * numbers set: the music, the background, the children's sprite sheet and the back button. The
 * tests walk tables whose rows carry a pointer to a set's profile function, so one loop body
 * serves both sets. Audio, logs, store and chainCalls outlive a pass of the loop, so a pass that
 * reads them first puts them in a known state, then shows the overlay and compares what was
 * recorded.
 */
#include <string>
#include <vector>

#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "sets/numbers/Sulo_Game.h"
#include "sets/party/Talo_Game.h"
#include "shell/OverlayHarness.h"

namespace {

using testing_support::OverlayTestGame;

class GameOverlayShow : public testing_support::OverlayHarness {
protected:
    // A node that is null, no sprite or without a texture gives a placeholder text, so a wrong
    // node shows up as a failed comparison and not as a crash.
    static std::string pictureOf(engine::Node* node) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        return sprite && sprite->getTexture() ? sprite->getTexture()->getName() : std::string("(no picture)");
    }
    std::vector<std::string> musicPlayed() const { return engine::AudioEngine::shared().played("playMusic"); }
    // Counts the stops since the last clearRecord; the bool of each comparison adds 0 or 1.
    size_t musicStops() const {
        size_t n = 0;
        for (const engine::AudioCall& call : engine::AudioEngine::shared().record()) n += call.op == "stopMusic";
        return n;
    }
};

// The music when a game is shown, by the menu its id belongs to and that menu's switch.
struct MusicRow {
    const char* name;
    const GameOverlayProfile& (*profile)();
    int game;
    // The switches set to true for the row; the rest of the three are set to false.
    std::vector<const char*> switchesOn;
    bool playingBefore;
    const char* started;  // null: none
    // Expected after the show: 0.4 with the menu's switch on, else the 0.7 the test set
    // beforehand, which the overlay leaves alone.
    float volume;
    bool stopped;
};

TEST_F(GameOverlayShow, TheMenusMusicStartsUnlessMusicPlaysAt0_4AndItsSwitchOffLeavesOrStopsIt) {
    // Ids 18 and 19 lie on either side of the border between the two numbers menus. In the two
    // rows with their own switch off the other menu's switch is on, which shows that it has no
    // say.
    const MusicRow rows[] = {
        {"party, nothing playing", &Talo_Game::profile, 1, {"Talo_options_sound"}, false, "music.mp3", 0.4f, false},
        {"party, music playing", &Talo_Game::profile, 18, {"Talo_options_sound"}, true, nullptr, 0.4f, false},
        {"party, switch off", &Talo_Game::profile, 1, {}, true, nullptr, 0.7f, false},
        {"party, switch off, silent", &Talo_Game::profile, 1, {}, false, nullptr, 0.7f, false},
        {"numbers 18", &Sulo_Game::profile, 18, {"Sulo1_options_sound"}, false, "ZorSulo1-Music.mp3", 0.4f, false},
        {"numbers 19", &Sulo_Game::profile, 19, {"Sulo2_options_sound"}, false, "ZorSulo2-Music.mp3", 0.4f, false},
        {"numbers 5, music playing", &Sulo_Game::profile, 5, {"Sulo1_options_sound"}, true, nullptr, 0.4f, false},
        {"numbers 18, its switch off", &Sulo_Game::profile, 18, {"Sulo2_options_sound"}, true, nullptr, 0.7f, true},
        {"numbers 19, its switch off", &Sulo_Game::profile, 19, {"Sulo1_options_sound"}, true, nullptr, 0.7f, true},
    };
    for (const MusicRow& r : rows) {
        SCOPED_TRACE(r.name);
        // Starting with all three off keeps a switch of the previous row from counting in this
        // one.
        for (const char* key : {"Talo_options_sound", "Sulo1_options_sound", "Sulo2_options_sound"})
            store().setBool(key, false);
        for (const char* key : r.switchesOn) store().setBool(key, true);
        // This stop, the start and the volume come before clearRecord, so the record holds just
        // the calls of the show.
        audio().stopBackgroundMusic();
        if (r.playingBefore) audio().playBackgroundMusic("title.mp3", true);
        audio().setBackgroundMusicVolume(0.7f);
        audio().clearRecord();

        showUnderOverlay(OverlayTestGame::create(r.profile().services, r.game), r.profile());

        EXPECT_EQ(musicPlayed(), r.started ? std::vector<std::string>{r.started} : std::vector<std::string>{});
        if (r.started) {
            // This needs the music's start to be the first call recorded during the show.
            EXPECT_TRUE(audio().record().front().loop);
        }
        EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), r.volume);
        EXPECT_EQ(musicStops(), r.stopped ? 1u : 0u);
        // For numbers 18 with its switch off, music played before but the overlay stopped it, so
        // (true || false) && !true expects silence.
        EXPECT_EQ(audio().isBackgroundMusicPlaying(), (r.playingBefore || r.started) && !r.stopped);
    }
}

TEST_F(GameOverlayShow, TheBackgroundGoesIntoTheGameLayerBehindTheGame) {
    struct Row {
        const char* name;
        const GameOverlayProfile& (*profile)();
        const char* background;
        const char* inlay;  // null: none
    };
    const Row rows[] = {
        {"party", &Talo_Game::profile, "bg.png", "bg-overlay.png"},
        {"numbers", &Sulo_Game::profile, "bg-overlay.png", nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        OverlayTestGame* game = showUnderOverlay(OverlayTestGame::create(r.profile().services, 4), r.profile());
        // The test game has no children of its own here, so the single child must be the overlay's
        // background.
        ASSERT_EQ(game->getChildrenCount(), 1u);
        engine::Node* background = game->getChildren().front();
        EXPECT_EQ(pictureOf(background), r.background);
        EXPECT_EQ(background->getZOrder(), -2);
        EXPECT_FLOAT_EQ(background->getScale(), 1.4f);
        EXPECT_EQ(background->getAnchorPoint(), engine::Vec2(0, 0));
        EXPECT_EQ(background->getPosition(), engine::Vec2(0, 0));
        if (r.inlay) {
            ASSERT_EQ(background->getChildrenCount(), 1u);
            engine::Node* inlay = background->getChildren().front();
            EXPECT_EQ(pictureOf(inlay), r.inlay);
            EXPECT_EQ(inlay->getPosition(), engine::Vec2(background->getContentSize().width / 2,
                                                         background->getContentSize().height / 2));
            EXPECT_FLOAT_EQ(inlay->getScale(), 2.25f);
        } else {
            EXPECT_EQ(background->getChildrenCount(), 0u);
        }
    }
}

TEST_F(GameOverlayShow, BothOverlaysAskForTheChildrensSheetThemselves) {
    for (const GameOverlayProfile& (*profile)() : {&Talo_Game::profile, &Sulo_Game::profile}) {
        SCOPED_TRACE(profile().setWord);
        logs().clear();
        // No sheet is shipped here: asking for it is logged.
        engine::makeAutoreleased<testing_support::TestOverlay>(profile());
        // The overlay is built alone, without a game or a scene, so the request is its own.
        EXPECT_EQ(logs().count("SpriteFrameCache: cannot read sheet 'boygirl.plist'"), 1u);
    }
}

// The back button by the set and the stored id: its click, its log line, the menu it calls.
struct BackRow {
    const char* name;
    const GameOverlayProfile& (*profile)();
    // The stored id, which decides the menu; the game on show is number 3 in all rows.
    int chosen;
    std::vector<std::string> sounds;
    const char* logLine;  // null: none
    const char* call;
};

TEST_F(GameOverlayShow, TheBackButtonLeavesForTheMenuOfTheStoredId) {
    // Ids outside a set's games still lead to a menu: numbers 0 goes to the first, numbers 35 to
    // the second and party 40 to menu 1.
    const BackRow rows[] = {
        {"party", &Talo_Game::profile, 1, {}, nullptr, "back 1"},
        {"party, a damaged id", &Talo_Game::profile, 40, {}, nullptr, "back 1"},
        {"numbers 18", &Sulo_Game::profile, 18, {"click.mp3"}, "GOING BACK : 18", "back 1"},
        {"numbers 19", &Sulo_Game::profile, 19, {"click.mp3"}, "GOING BACK : 19", "back 2"},
        {"numbers 0", &Sulo_Game::profile, 0, {"click.mp3"}, "GOING BACK : 0", "back 1"},
        {"numbers 35", &Sulo_Game::profile, 35, {"click.mp3"}, "GOING BACK : 35", "back 2"},
    };
    for (const BackRow& r : rows) {
        SCOPED_TRACE(r.name);
        showUnderOverlay(OverlayTestGame::create(r.profile().services, 3), r.profile(), r.chosen);
        // Cleared after the show, so that nothing it recorded is taken for an effect of the tap.
        audio().clearRecord();
        logs().clear();
        chainCalls.clear();
        tapNode(overlay()->getBackButton());
        EXPECT_EQ(effects(), r.sounds);
        // Counted without the id, so a party row fails on a back line with whatever id.
        EXPECT_EQ(logs().count("GOING BACK"), r.logLine ? 1u : 0u);
        if (r.logLine) {
            EXPECT_TRUE(logs().contains(r.logLine));
        }
        EXPECT_EQ(chainCalls, std::vector<std::string>{r.call});
    }
}

}  // namespace
