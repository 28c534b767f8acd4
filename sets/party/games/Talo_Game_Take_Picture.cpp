/*
 * Shows two dressed-up children in a photo booth and asks for a picture with the left, middle or
 * right camera. The constructor's order carries the design: children and props go into the booth,
 * the booth is drawn into the hidden photo, and only then are the cameras added. Taps run through
 * answers_, which calls wrongAnswer() or rightAnswer(). The right one shrinks the booth, brings up
 * the prepared photo with a flash and schedules endGame(). right_ ties together the marked camera,
 * the written question and the sound.
 */
#include "sets/party/games/Talo_Game_Take_Picture.h"

#include <array>

#include "engine/ActionsComposite.h"
#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/MenuItem.h"
#include "engine/Random.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "sets/party/Talo_Game.h"
#include "sets/party/Talo_Utilities.h"
#include "shell/DrawAgain.h"
#include "shell/MenuItemSpriteScale.h"
#include "shell/UnlikeLast.h"

namespace {

constexpr char kLastCamera[] = "last_photo_button";
constexpr float kBoothBelowMiddle = 60;
constexpr float kBoothShownBelowMiddle = 40;
constexpr float kKidsFromMiddle = 140;
constexpr float kKidsY = 300;
constexpr int kKidZ = -2;
constexpr int kPropZ = -1;
// More than half, so the photo starts wholly out of sight: at a height of 500 its middle is at
// -300 and its upper edge at -50.
constexpr float kPhotoBelowBottom = 0.6f;  // of the photo's height
constexpr float kPhotoStartRotation = 180;
// Added to the starting 180, this leaves the photo at -10, upright with a slight tilt.
constexpr float kPhotoTurn = -190;
constexpr float kSnapshotAboveMiddle = 94;
constexpr float kCamerasFromMiddle = 175;
constexpr float kCamerasY = 105;
constexpr float kBoothVanishSeconds = 0.15f;
constexpr float kFlashScale = 80;
constexpr float kFlashSeconds = 0.1f;
constexpr float kSideAfterQuestion = 1.66f;

struct Prop {
    const char* picture;
    // Offset from the child's position, different for each prop because each belongs on another
    // part of the face or head.
    engine::Vec2 onKid;
};
// Mustache, glasses, hat.
const std::array<Prop, 3> kProps = {{
    {"prop-1.png", {0, 6}},
    {"prop-2.png", {4, 27}},
    {"prop-3.png", {0, 77}},
}};

struct Side {
    const char* question;
    const char* key;
    const char* englishWord;
    const char* sound;
};
// By camera, left to right.
const std::array<Side, Talo_Game_Take_Picture::kCameras> kSides = {{
    {"Take a picture with the left camera!", "take_picture_left", "left.mp3", "picture_left.mp3"},
    {"Take a picture with the middle camera!", "take_picture_middle", "middle.mp3", "picture_middle.mp3"},
    {"Take a picture with the right camera!", "take_picture_right", "right.mp3", "picture_right.mp3"},
}};

int drawKid() { return engine::Random::arc4randomBelow(Talo_Game_Take_Picture::kKidPictures) + 1; }

void play(const std::string& sound) { engine::AudioEngine::shared().playEffect(sound); }

// Gives the booth the position takeSnapshot() starts from; that method moves it to its place for
// play afterwards.
engine::Sprite* newBooth(const engine::Size& visible) {
    engine::Sprite* booth = engine::Sprite::create("photobooth.png");
    booth->setPosition(visible.width / 2, visible.height / 2 - kBoothBelowMiddle);
    return booth;
}

}  // namespace

engine::Scene* Talo_Game_Take_Picture::scene() { return sceneOf<Talo_Game_Take_Picture, Talo_Game>(); }

Talo_Game_Take_Picture* Talo_Game_Take_Picture::create() { return engine::makeAutoreleased<Talo_Game_Take_Picture>(); }

// The booth is made in the initializer list because answers_ takes it in its own constructor, so
// booth_ has to be declared before answers_.
Talo_Game_Take_Picture::Talo_Game_Take_Picture()
    : OverlayGame(SetId::Party, kGameId),
      booth_(newBooth(visibleSize())),
      answers_(
          booth_, [this](engine::MenuItem* camera) { wrongAnswer(camera); },
          [this](engine::MenuItem* camera, const TapAnswers::Find&) { rightAnswer(camera); }),
      question_(this) {
    addChild(booth_);
    addKids();
    takeSnapshot();
    // Must come before addCameras(), which marks the right camera by comparing its index with
    // right_.
    right_ = UnlikeLast::draw(
        kLastCamera, [] { return engine::Random::arc4randomBelow(kCameras); }, 0, kCameras - 1,
        "Talo_Game_Take_Picture camera");
    addCameras();
}

void Talo_Game_Take_Picture::addKids() {
    // Two different children, numbered from 1. Their places are measured inside the booth, so they
    // move and scale with it.
    const std::vector<int> kids = DrawAgain::distinct(2, &drawKid, 1, kKidPictures, "Talo_Game_Take_Picture kids");
    const float middle = booth_->getContentSize().width / 2;
    const float xs[2] = {middle - kKidsFromMiddle, middle + kKidsFromMiddle};
    for (size_t i = 0; i < 2; ++i) {
        kids_[i] = kids[i];
        engine::Sprite* kid = engine::Sprite::create(Talo_Utilities::append("kid-", kids[i], ".png"));
        kid->setPosition(xs[i], kKidsY);
        booth_->addChild(kid, kKidZ);
    }
    // Each child's prop is drawn on its own, so both may wear the same one. The prop's z of -1
    // against the child's -2 puts it in front of the face.
    for (size_t i = 0; i < 2; ++i) {
        const Prop& prop =
            kProps[static_cast<size_t>(engine::Random::arc4randomBelow(static_cast<int>(kProps.size())))];
        engine::Sprite* sprite = engine::Sprite::create(prop.picture);
        sprite->setPosition(engine::Vec2(xs[i], kKidsY) + prop.onKid);
        booth_->addChild(sprite, kPropZ);
    }
}

// The photo waits upside down below the bottom edge, holding a picture of the booth as it is now:
// the kids and their props, before the cameras are added.
void Talo_Game_Take_Picture::takeSnapshot() {
    const engine::Size& visible = visibleSize();
    photo_ = engine::Sprite::create("photo.png");
    const engine::Size& photo = photo_->getContentSize();
    photo_->setRotation(kPhotoStartRotation);
    photo_->setPosition(visible.width / 2, -kPhotoBelowBottom * photo.height);
    addChild(photo_);

    // As large as the visible area, because the booth is drawn into it at its screen position.
    snapshot_ = engine::RenderTexture::create(static_cast<int>(visible.width), static_cast<int>(visible.height));
    snapshot_->setPosition(photo.width / 2, photo.height / 2 + kSnapshotAboveMiddle);
    photo_->addChild(snapshot_);
    // A copy, so it keeps the old position while the booth is moved for the drawing.
    const engine::Vec2 posed = booth_->getPosition();
    booth_->setScale(kSnapshotScale);
    booth_->setPosition(posed.x, posed.y - kSnapshotLower);
    // Draws the booth as it is at this moment, so scale and position must be set before this call
    // and may be changed freely after it.
    snapshot_->visitNode(booth_);

    // Replaces the scale and position used for the drawing with those the child sees during play.
    booth_->setScale(kBoothScale);
    booth_->setPosition(visible.width / 2, visible.height / 2 - kBoothShownBelowMiddle);
}

void Talo_Game_Take_Picture::addCameras() {
    const float middle = booth_->getContentSize().width / 2;
    std::vector<TapAnswers::Entry> cameras;
    for (int i = 0; i < kCameras; ++i) {
        MenuItemSpriteScale* camera =
            MenuItemSpriteScale::itemWithFiles("camera.png", "camera.png", this, &Talo_Game_Take_Picture::tapCamera);
        // i - 1 puts the three cameras at -175, 0 and 175 from the booth's middle, in the order of
        // kSides.
        camera->setPosition(middle + kCamerasFromMiddle * static_cast<float>(i - 1), kCamerasY);
        // right_ lies within the loop's range, so exactly one camera is marked as right.
        cameras.push_back({camera, i == right_});
    }
    answers_.addTogether(cameras);
}

void Talo_Game_Take_Picture::onEnter() {
    OverlayGame::onEnter();
    const Side& side = kSides[static_cast<size_t>(right_)];
    if (GameOverlay* overlay = getOverlay()) overlay->setGameQuestion(side.question, side.key);
}

void Talo_Game_Take_Picture::startGameSound(float) {
    const Side& side = kSides[static_cast<size_t>(right_)];
    if (!Talo_Utilities::isEng()) {
        question_.ask(Talo_Utilities::localizedSound(side.sound), {});
        return;
    }
    // The first part is the same for each side; just the side's word follows it, 1.66 s after the
    // start. Other languages have one full recording for each side.
    question_.ask("game13-part1.mp3", {SpokenQuestion::saying(kSideAfterQuestion, side.englishWord)});
}

void Talo_Game_Take_Picture::tapCamera(engine::Ref* sender) { answers_.answer(sender); }

// The camera tapped makes no difference: the reaction is a click and the overlay's correction.
void Talo_Game_Take_Picture::wrongAnswer(engine::MenuItem*) {
    play("click.mp3");
    if (GameOverlay* overlay = getOverlay()) overlay->wrongAnswer();
}

void Talo_Game_Take_Picture::rightAnswer(engine::MenuItem*) {
    GameOverlay* overlay = getOverlay();
    if (overlay) overlay->rightAnswer();
    const engine::Size& visible = visibleSize();
    booth_->runAction(engine::ScaleTo::create(kBoothVanishSeconds, 0));
    // Move and turn run side by side for kEndAfter seconds and end where the booth stood.
    // endGame() is scheduled with the same time, so it comes as the photo arrives.
    photo_->runAction(engine::Spawn::create(
        engine::MoveTo::create(kEndAfter, engine::Vec2(visible.width / 2, visible.height / 2 - kBoothShownBelowMiddle)),
        engine::RotateBy::create(kEndAfter, kPhotoTurn)));
    scheduleOnce(&Talo_Game_Take_Picture::endGame, kEndAfter);
    play("camera.mp3");

    // Only the flash needs the overlay as its parent. The test stands this late so that the photo,
    // the camera sound and the scheduled ending go ahead without one.
    if (!overlay) return;
    engine::Sprite* flash = engine::Sprite::create("white.png");
    flash->setPosition(visible.width / 2, visible.height / 2);
    flash->setScale(0);
    // Grows from nothing to 80 times its size and back, 0.1 s each way, and so ends at scale 0, no
    // longer visible.
    flash->runAction(engine::Sequence::create(engine::ScaleTo::create(kFlashSeconds, kFlashScale),
                                              engine::ScaleTo::create(kFlashSeconds, 0)));
    overlay->addChild(flash, kFlashZ);
}

// Looks up the overlay again after the delay; with none, the game ends without the particles and
// the closing step.
void Talo_Game_Take_Picture::endGame(float) {
    GameOverlay* overlay = getOverlay();
    if (!overlay) return;
    overlay->particle(engine::Vec2(visibleSize().width / 2, visibleSize().height / 2));
    overlay->preFinalAnswer();
}
