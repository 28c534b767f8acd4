/*
 * Plays the camera game on the party harness, with scripted random draws where an exact pose
 * matters and with seeds for rules that hold on any deal. A play reads the stored
 * last_photo_button and then writes its own right camera there, which ties one play to the next,
 * so tests set or remove that key before playing when the order matters. A draw recorder serves as
 * the director's renderer and shows what went into the photo's snapshot. Sounds are compared as
 * pairs of name and seconds, counted from the tap or from the start of the play.
 */
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Random.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "harness/DrawRecorder.h"
#include "sets/party/games/Talo_Game_Take_Picture.h"
#include "PartyGameHarness.h"

namespace {

using engine::MenuItem;
using engine::Random;
using engine::Vec2;
using testing_support::DrawRecorder;
using Game = Talo_Game_Take_Picture;

// Sizes of the pictures made for these tests. Expectations below follow from them: the booth in
// the snapshot is 300 by 250, half of 600 by 500, and the middle camera stands at x 300, half the
// booth's width.
constexpr engine::Size kBooth{600, 500};
constexpr engine::Size kPhoto{400, 350};

class TakePicture : public testing_support::PartyGameHarness {
protected:
    void SetUp() override {
        PartyGameHarness::SetUp();
        engine::Director::shared().setRenderer(&recorder);
        pictures({"photobooth.png"}, kBooth);
        pictures({"photo.png"}, kPhoto);
        pictures({"camera.png"}, engine::Size(90, 70));
        pictures({"white.png"}, engine::Size(10, 10));
        pictures({"prop-1.png", "prop-2.png", "prop-3.png"}, engine::Size(60, 30));
        numberedPictures("kid-", 1, 7, ".png", engine::Size(150, 250));
    }
    void TearDown() override {
        PartyGameHarness::TearDown();
        // The director is shared and outlives the fixture, while recorder is a member that dies
        // with it. Without this reset the director would keep a pointer to a destroyed renderer.
        engine::Director::shared().setRenderer(nullptr);
    }
    std::vector<MenuItem*> cameras(Game* game) const { return game->getAnswers().items(); }
    MenuItem* rightCamera(Game* game) const { return firstAnswer(game->getAnswers(), true); }
    // The booth's sprites at a z, in the order they were added.
    static std::vector<engine::Sprite*> boothSprites(Game* game, int z) {
        std::vector<engine::Sprite*> out;
        // The cast gives null for children that are not sprites, so the z is read from sprites
        // only.
        for (engine::Node* child : game->getBooth()->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite && sprite->getZOrder() == z)
                out.push_back(sprite);
        return out;
    }
    // Returns null while the overlay has no white sprite, so callers have to check the result
    // before they use it.
    engine::Sprite* flash() const {
        for (engine::Node* child : overlay()->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite && pictureOf(sprite) == "white.png")
                return sprite;
        return nullptr;
    }

    DrawRecorder recorder;
};

// Draws: the two kids (the second again while it is the first), their props, the right camera
// (again while it is the stored one).
TEST_F(TakePicture, TheBoothPosesTwoDifferentKidsInPropsAndThePhotoWaitsBelowWithTheirSnapshot) {
    store().setInt("last_photo_button", 1);
    // A kid's number is its draw plus one: 2 gives kid 3, two more 2s are refused as the same kid,
    // and 4 gives kid 5. Then 0 and 2 pick prop-1 and prop-3. The 1 is refused because it is the
    // stored camera, and 0 makes the left camera the right answer.
    Game* game = play<Game>({2, 2, 2, 4, 0, 2, 1, 0});
    // Nothing left over shows that the three refused draws were used up as well, so the redraws
    // did take place.
    EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
    EXPECT_EQ(game->getKid(0), 3);
    EXPECT_EQ(game->getKid(1), 5);

    engine::Sprite* booth = game->getBooth();
    EXPECT_EQ(booth->getParent(), game);
    EXPECT_EQ(booth->getPosition(), Vec2(576, 280));
    EXPECT_FLOAT_EQ(booth->getScale(), 0.93f);
    const std::vector<engine::Sprite*> kids = boothSprites(game, -2);
    // An assertion that stops the test, because the lines below index both entries.
    ASSERT_EQ(kids.size(), 2u);
    EXPECT_EQ(pictureOf(kids[0]), "kid-3.png");
    EXPECT_EQ(pictureOf(kids[1]), "kid-5.png");
    EXPECT_EQ(kids[0]->getPosition(), Vec2(160, 300));
    EXPECT_EQ(kids[1]->getPosition(), Vec2(440, 300));
    // The mustache on the first kid, the hat on the second.
    const std::vector<engine::Sprite*> props = boothSprites(game, -1);
    ASSERT_EQ(props.size(), 2u);
    EXPECT_EQ(pictureOf(props[0]), "prop-1.png");
    // A prop shares its kid's x and has its own height above the kid's position: 6 for prop-1 (306
    // against 300) and 77 for prop-3 (377 against 300).
    EXPECT_EQ(props[0]->getPosition(), Vec2(160, 306));
    EXPECT_EQ(pictureOf(props[1]), "prop-3.png");
    EXPECT_EQ(props[1]->getPosition(), Vec2(440, 377));

    engine::Sprite* photo = game->getPhoto();
    EXPECT_EQ(photo->getParent(), game);
    EXPECT_FLOAT_EQ(photo->getRotation(), 180);
    // That is y -210, further below zero than half the photo's height of 175.
    EXPECT_EQ(photo->getPosition(), Vec2(576, -0.6f * kPhoto.height));
    engine::RenderTexture* snapshot = game->getSnapshot();
    EXPECT_EQ(snapshot->getParent(), photo);
    // The point (200, 175) is the middle of the 400 by 350 photo, and the snapshot sits 94 above
    // it.
    EXPECT_EQ(snapshot->getPosition(), Vec2(200, 175 + 94));
    EXPECT_EQ(snapshot->getPixelSize(), engine::Size(1152, 640));

    // Drawn once, half size and 12 lower than the booth first stood: the kids and props, no camera.
    listen(1);
    const std::vector<DrawRecorder::Quad> drawnBooth = recorder.into(snapshot, "photobooth.png");
    // A second of frames has gone by here, so a single quad also shows that the snapshot is not
    // filled again with every frame.
    ASSERT_EQ(drawnBooth.size(), 1u);
    EXPECT_EQ(drawnBooth[0].centre, Vec2(576, 320 - 60 - 12));
    EXPECT_EQ(drawnBooth[0].size, engine::Size(300, 250));
    for (const char* picture : {"kid-3.png", "kid-5.png", "prop-1.png", "prop-3.png"})
        EXPECT_EQ(recorder.into(snapshot, picture).size(), 1u) << picture;
    EXPECT_TRUE(recorder.into(snapshot, "camera.png").empty());
    EXPECT_TRUE(recorder.into(snapshot, "kid-1.png").empty());

    ASSERT_EQ(cameras(game).size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(cameras(game)[i]->getParent()->getParent(), booth);
        // The index is cast before 1 is subtracted, since an unsigned 0 - 1 would wrap round to a
        // huge number. The cameras come out at x 125, 300 and 475.
        EXPECT_EQ(cameras(game)[i]->getPosition(), Vec2(300 + 175 * (static_cast<float>(i) - 1), 105));
        EXPECT_EQ(game->getAnswers().isRight(cameras(game)[i]), i == 0);
    }
}

struct CameraRow {
    const char* name;
    int stored;  // negative: never written
    // Draws for the camera alone; the test puts four fixed draws for the kids and props in front
    // of them.
    std::vector<uint32_t> cameraDraws;
    int right;
};

// The camera is drawn again while it equals the stored one, and a missing key counts as 0, the
// left camera. With a fresh store the draws 0, 0, 0, 2 therefore end at camera 2. A thousand zeros
// against a stored 0 must still end at another camera, here 1.
TEST_F(TakePicture, TheRightCameraIsNeverTheLastOneSoAFreshStoreNeverAsksForTheLeft) {
    const CameraRow rows[] = {
        {"fresh store", -1, {0, 0, 0, 2}, 2},
        {"after the middle", 1, {1, 0}, 0},
        {"after the right", 2, {2, 2, 1}, 1},
        {"a stream stuck on the last one", 0, std::vector<uint32_t>(1000, 0), 1},
    };
    for (const CameraRow& r : rows) {
        SCOPED_TRACE(r.name);
        // The row before left its own right camera in the store, so the key has to go before a row
        // can count as never written.
        store().remove("last_photo_button");
        if (r.stored >= 0) store().setInt("last_photo_button", r.stored);
        // Kids 1 and 2, then prop-1 for both, with no redraw among them, so the next draw is the
        // camera's.
        std::vector<uint32_t> draws = {0, 1, 0, 0};
        draws.insert(draws.end(), r.cameraDraws.begin(), r.cameraDraws.end());
        Game* game = play<Game>(draws);
        EXPECT_EQ(game->getRightCamera(), r.right);
        EXPECT_EQ(rightCamera(game), cameras(game)[static_cast<size_t>(r.right)]);
        EXPECT_EQ(store().getInt("last_photo_button"), r.right);
    }

    store().remove("last_photo_button");
    // Drops what the last row's thousand zeros left over, so that the seeds decide the games from
    // here on.
    Random::clearScripts();
    // Starts at 0 because the removed key reads as 0, so even the first seeded game may not choose
    // the left camera.
    int last = 0;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        Random::seedArc4(seed);
        Game* game = showUnderOverlay(Game::create(), Talo_Game::profile());
        EXPECT_NE(game->getRightCamera(), last);
        EXPECT_NE(game->getKid(0), game->getKid(1));
        // The game stored the same value, so the next turn compares against what that game really
        // has to avoid.
        last = game->getRightCamera();
    }
}

TEST_F(TakePicture, AStreamStuckOnOneKidStillPosesTwoDifferentOnes) {
    // The first kid takes one 4 and becomes kid 5, which leaves a thousand refused draws for the
    // second. The game then gives up drawing, logs it and takes kid 1.
    std::vector<uint32_t> draws(1001, 4);
    Game* game = play<Game>(draws);
    EXPECT_EQ(game->getKid(0), 5);
    EXPECT_EQ(game->getKid(1), 1);
    EXPECT_GE(logs().count("Talo_Game_Take_Picture kids: no fitting draw"), 1u);
}

TEST_F(TakePicture, WrongCamerasClickAndAreCorrectedAsOftenAsTheyAreTapped) {
    Game* game = play<Game>({0, 1, 0, 0, 2});
    listen(3);
    const std::vector<MenuItem*> wrong = wrongItems(game->getAnswers());
    ASSERT_EQ(wrong.size(), 2u);
    for (int tap = 0; tap < 5; ++tap) {
        SCOPED_TRACE(tap);
        // The taps alternate between the two wrong cameras, so from the third tap on a camera is
        // hit that has been corrected before. It must answer just as it did the first time.
        tapAndListen(wrong[static_cast<size_t>(tap % 2)], 0.3);
        expectHeard({{"click.mp3", 0}, {"correction", 0}});
        EXPECT_TRUE(look(4));
    }
    // The booth keeps its full scale, no win is pending and no flash was made, so wrong taps have
    // left the game open.
    EXPECT_FLOAT_EQ(game->getBooth()->getScale(), 0.93f);
    EXPECT_FALSE(pending(&GameOverlay::finalAnswer));
    EXPECT_EQ(flash(), nullptr);
}

TEST_F(TakePicture, TheRightCameraFlashesThePhotoSwingsUpAndTheGameIsWonAfterIt) {
    Game* game = play<Game>({0, 1, 0, 0, 2});
    listen(3);
    tapAndListen(rightCamera(game), 0.1);
    // Stops the test when the flash is missing, as the next lines go through the pointer.
    ASSERT_NE(flash(), nullptr);
    EXPECT_EQ(flash()->getZOrder(), Game::kFlashZ);
    EXPECT_EQ(flash()->getPosition(), Vec2(576, 320));
    // A frame's step of the flash either way.
    EXPECT_NEAR(flash()->getScale(), 80, 14);

    // Taps on the vanishing cameras do nothing: no click among what is heard.
    for (MenuItem* camera : cameras(game)) tapWhileListening(camera);
    // The 0.1 seconds after the tap and these 5 reach just past the next game at 5.05. All times
    // in the list count from the tap on the right camera.
    listen(5);
    expectHeard({{"praise", 0}, {"camera.mp3", 0}, {"magic.mp3", 0.7}, {"cheer", 1.55}, {"next game", 5.05}});
    EXPECT_FLOAT_EQ(game->getBooth()->getScale(), 0);
    // The photo ends where the booth stood, at (576, 280), once the booth has shrunk to nothing.
    EXPECT_EQ(game->getPhoto()->getPosition(), Vec2(576, 280));
    EXPECT_NEAR(game->getPhoto()->getRotation(), -10, 1e-3);
    EXPECT_FLOAT_EQ(flash()->getScale(), 0);
    ASSERT_EQ(stars().size(), 1u);
    EXPECT_EQ(stars()[0]->getPosition(), Vec2(576, 320));
}

struct QuestionRow {
    int camera;
    const char* text;
    const char* englishWord;
    const char* sound;
};

TEST_F(TakePicture, TheQuestionNamesTheCameraAndTheSpeakerStartsItAllOver) {
    const QuestionRow rows[] = {
        {0, "Take a picture with the left camera!", "left.mp3", "picture_left.mp3"},
        {1, "Take a picture with the middle camera!", "middle.mp3", "picture_middle.mp3"},
        {2, "Take a picture with the right camera!", "right.mp3", "picture_right.mp3"},
    };
    for (const char* language : {"en", "fr"}) {
        speak(language);
        // Compared as a std::string, because comparing two char pointers would compare addresses
        // and not letters.
        const bool english = std::string(language) == "en";
        for (const QuestionRow& r : rows) {
            SCOPED_TRACE(std::string(language) + " " + r.text);
            // Stores a camera other than the wanted one, so that the single camera draw is
            // accepted: for camera 2 it stores 0, for camera 0 it stores 1.
            store().setInt("last_photo_button", (r.camera + 1) % 3);
            play<Game>({0, 1, 0, 0, static_cast<uint32_t>(r.camera)});
            ASSERT_EQ(questionLabels().size(), 1u);
            if (english) {
                EXPECT_EQ(questionLabels()[0]->getString(), r.text);
            }
            // Long enough for the English camera word at 2.16, which follows the first part by
            // 1.66 seconds. In French one sound carries the whole sentence.
            listen(2.5);
            if (english)
                expectHeard({{"game13-part1.mp3", 0.5}, {r.englishWord, 2.16}});
            else
                expectHeard({{std::string("fr_") + r.sound, 0.5}});
        }
    }

    speak("en");
    store().setInt("last_photo_button", 0);
    play<Game>({0, 1, 0, 0, 2});
    listen(1);
    startListening();
    tapWhileListening(overlay()->getSpeakerButton());
    listen(1);
    tapWhileListening(overlay()->getSpeakerButton());
    listen(2);
    // Each speaker tap takes one frame, so the second one lands after a second and two frames. The
    // word belonging to the first tap was due 1.66 seconds after it and is cut off by the restart,
    // which is why right.mp3 is expected only once.
    const double again = 1 + 2 * kFrame;
    expectHeard({{"game13-part1.mp3", kFrame}, {"game13-part1.mp3", again}, {"right.mp3", again + 1.66}});
}

}  // namespace
