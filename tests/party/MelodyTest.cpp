/*
 * Checks a game in which lit notes are tapped in the order of a fixed tune. The game keeps a step
 * into that tune; the note due at the step is lit and hangs lower than the others. A right tap
 * moves the step on, a wrong one changes nothing, and the last right tap leads to the song and the
 * next game. The tests follow this through the step, the lights, the heights and the recorded
 * sounds.
 */
#include <string>
#include <vector>

#include "engine/Menu.h"
#include "sets/SetCatalog.h"
#include "sets/party/games/Talo_Game_Music.h"
#include "shell/SetRegistry.h"
#include "PartyGameHarness.h"

namespace {

using engine::MenuItem;
using engine::Vec2;
using Game = Talo_Game_Music;

// Note numbers from 1, one for each step. Only 1 to 5 occur, so 6 to 8 are wrong at every step.
constexpr int kTune[Game::kTuneNotes] = {1, 1, 2, 1, 4, 3, 1, 1, 2, 1, 5, 4};

class Melody : public testing_support::PartyGameHarness {
protected:
    void SetUp() override {
        PartyGameHarness::SetUp();
        numberedPictures("note", 1, 8, ".png", engine::Size(80, 120));
        pictures({"note-top.png"}, engine::Size(700, 40));
        pictures({"note-light.png"}, engine::Size(60, 60));
    }
    Game* start() {
        Game* game = play<Game>({});
        // Without this wait the question would land in the record of the first tap, and the first
        // note would still be moving.
        seconds(0.6);  // past the question, the first note lowered
        return game;
    }
    // Notes are numbered from 1 and stored from 0; n must be from 1 to 8.
    static MenuItem* note(Game* game, int n) { return game->getNotes()[static_cast<size_t>(n - 1)].get(); }
    // The notes whose light shows.
    static std::vector<int> lit(Game* game) {
        std::vector<int> out;
        for (const auto& n : game->getNotes())
            if (Game::lightOf(n.get())->isVisible()) out.push_back(n->getTag());
        return out;
    }
    // Plays the tune's notes from the game's step on, up to the given step, a third of a second apart.
    void playTo(Game* game, int step) {
        // The loop ends only because each tap is right and raises the step. The wait is longer
        // than the slide of a note, which is over within a quarter of a second, so every note is
        // at rest again when this returns.
        while (game->getStep() < step) {
            tapNode(note(game, kTune[game->getStep()]));
            seconds(0.3);
        }
    }
};

TEST_F(Melody, EightNotesHangUnderTheBarTheFirstLitAndLoweredAsTheGameIsShown) {
    for (float width : {1152.f, 1500.f}) {
        SCOPED_TRACE(width);
        setWindow(width, 640);
        Game* game = play<Game>({});
        // With top at 440, a note at rest hangs at 375 and the lowered one at 305.
        const float top = 640 - 200;
        ASSERT_EQ(game->getNotes().size(), 8u);
        // The start is cut to a whole number: 261 for the width 1152 and 435 for 1500.
        const float x0 = static_cast<float>(static_cast<int>(width / 2 - 315));
        for (int n = 1; n <= 8; ++n) {
            SCOPED_TRACE(n);
            MenuItem* item = note(game, n);
            EXPECT_EQ(item->getTag(), n);
            EXPECT_EQ(dynamic_cast<MenuItemSpriteScale*>(item), nullptr) << "a plain sprite menu item";
            EXPECT_EQ(pictureOf(item), "note" + std::to_string(n) + ".png");
            EXPECT_FLOAT_EQ(item->getPositionX(), x0 + 90 * static_cast<float>(n - 1));
            engine::Node* light = Game::lightOf(item);
            ASSERT_NE(light, nullptr);
            EXPECT_EQ(pictureOf(light), "note-light.png");
            // The middle of the 80 by 120 picture given in SetUp.
            EXPECT_EQ(light->getPosition(), Vec2(40, 60));
            // Each note sits alone in a parent of its own, directly under the game.
            EXPECT_EQ(item->getParent()->getChildrenCount(), 1u);
            EXPECT_EQ(item->getParent()->getParent(), game);
            // Note 1 is already moving down and is checked after the loop.
            if (n > 1) {
                EXPECT_FLOAT_EQ(item->getPositionY(), top - 65);
            }
        }
        EXPECT_EQ(lit(game), std::vector<int>{1});
        EXPECT_GT(note(game, 1)->getPositionY(), top - 135) << "sliding down";
        seconds(0.3);
        EXPECT_FLOAT_EQ(note(game, 1)->getPositionY(), top - 135);
    }
}

TEST_F(Melody, TheTwelveRightNotesInOrderEndInTheSongHalfASecondLaterAndTheNextGameAfterIt) {
    Game* game = start();
    // Stops one short of the end: the last note has no successor to light and brings on the
    // finish, which is checked separately.
    for (int step = 0; step < Game::kTuneNotes - 1; ++step) {
        SCOPED_TRACE(step);
        const size_t starsBefore = stars().size();
        tapAndListen(note(game, kTune[step]), 0.3);
        expectHeard({{"note" + std::to_string(kTune[step]) + ".mp3", 0}});
        EXPECT_EQ(game->getStep(), step + 1);
        EXPECT_EQ(lit(game), std::vector<int>{kTune[step + 1]});
        EXPECT_EQ(stars().size(), starsBefore + 1);
    }
    EXPECT_FALSE(game->isAnswered());
    // The cheer and the song start together at half a second and the next game follows at 7, so
    // 7.5 covers them all.
    tapAndListen(note(game, 4), 7.5);
    expectHeard({{"note4.mp3", 0}, {"cheer", 0.5}, {"birthdaysong.mp3", 0.5}, {"next game", 7.0}});
    EXPECT_TRUE(game->isAnswered());
    EXPECT_TRUE(lit(game).empty());
    EXPECT_FLOAT_EQ(note(game, 4)->getPositionY(), game->restHeight());
    EXPECT_TRUE(look(3));
}

TEST_F(Melody, NotesSixToEightAndAnyUnlitNoteAreCorrectedAndChangeNothing) {
    Game* game = start();
    // The first four steps are 1, 1, 2, 1, which leaves the game at step 4, where note 4 is due.
    playTo(game, 4);  // note 4 lit
    const float lowered = note(game, 4)->getPositionY();
    // First the notes that the tune never uses, then those it does use but not at this step.
    for (int n : {6, 7, 8, 1, 2, 3, 5}) {
        SCOPED_TRACE(n);
        tapAndListen(note(game, n), 0.3);
        expectHeard({{"note" + std::to_string(n) + ".mp3", 0}, {"correction", 0}});
        EXPECT_EQ(game->getStep(), 4);
        EXPECT_EQ(lit(game), std::vector<int>{4});
        EXPECT_FLOAT_EQ(note(game, 4)->getPositionY(), lowered);
        // The wrongly tapped note does not move, and the lit one keeps its lowered place.
        EXPECT_FLOAT_EQ(note(game, n)->getPositionY(), game->restHeight());
    }
}

TEST_F(Melody, NoteOneTappedAtTheFirstStepJumpsUpAtOnceAndSlidesDownAgainAtTheSecondItSlidesUp) {
    Game* game = start();
    MenuItem* one = note(game, 1);
    ASSERT_FLOAT_EQ(one->getPositionY(), game->loweredHeight());
    // The tune starts with note 1 twice, so this note is both the one just played and the next one
    // due. It returns to its rest height without a slide, which lets it slide down once more as
    // the sign for the second tap.
    tapNode(one);
    EXPECT_EQ(game->getStep(), 1);
    EXPECT_EQ(lit(game), std::vector<int>{1});
    EXPECT_GT(one->getPositionY(), game->restHeight() - 5) << "up at once";
    seconds(0.25);
    EXPECT_FLOAT_EQ(one->getPositionY(), game->loweredHeight());

    // Now note 2 is due, so note 1 goes back by sliding: right after the tap it is still near its
    // lowered place.
    tapNode(one);
    EXPECT_EQ(game->getStep(), 2);
    EXPECT_EQ(lit(game), std::vector<int>{2});
    EXPECT_LT(one->getPositionY(), game->loweredHeight() + 20) << "sliding up";
    seconds(0.25);
    EXPECT_FLOAT_EQ(one->getPositionY(), game->restHeight());
    EXPECT_FLOAT_EQ(note(game, 2)->getPositionY(), game->loweredHeight());
}

TEST_F(Melody, AfterTheEndEveryTapStillPlaysItsToneAndNothingElse) {
    Game* game = start();
    playTo(game, Game::kTuneNotes);
    // Passes the cheer and the song at half a second. The eight taps then take about 2.4 seconds
    // and end well before the next game at 7, so neither mixes with the tones.
    seconds(1);
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        tapAndListen(note(game, n), 0.3);
        expectHeard({{"note" + std::to_string(n) + ".mp3", 0}});
        EXPECT_EQ(game->getStep(), Game::kTuneNotes);
        EXPECT_TRUE(lit(game).empty());
    }
}

TEST_F(Melody, TheQuestionIsAskedHalfASecondAfterTheShowAndAgainByTheSpeaker) {
    testing_support::writeFile(assets / "zortalo.j", R"({"tap_notes": {"fr": "Touche les notes qui brillent."}})");
    struct Row {
        const char* language;
        const char* text;
        const char* sound;
    };
    // The French sound is made of the language and the key tap_notes; the English one has a name
    // of its own.
    const Row rows[] = {
        {"en", "Tap the notes when they light up.", "game15.mp3"},
        {"fr", "Touche les notes qui brillent.", "fr_tap_notes.mp3"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.language);
        speak(r.language);
        play<Game>({});
        expectQuestion(r.text, r.sound);
    }
}

TEST_F(Melody, ThePartyCatalogueOffersItAsGame17) {
    // The registry is asked only after the sets have registered their games.
    SetCatalog::registerAll();
    ASSERT_TRUE(SetRegistry::hasGameScene("Talo", Game::kGameId));
    engine::Scene* scene = SetRegistry::gameScene("Talo", Game::kGameId);
    // The scene must hold both layers under their tags, the game itself and the overlay of this
    // set.
    EXPECT_NE(dynamic_cast<Game*>(scene->getChildByTag(OverlayGame::kTag)), nullptr);
    EXPECT_NE(dynamic_cast<Talo_Game*>(scene->getChildByTag(GameOverlay::kTag)), nullptr);
}

}  // namespace
