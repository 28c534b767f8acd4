/*
 * Shows a dial, a number beside it and a needle that has to be turned to that number. onEnter
 * picks one row of kTargets, shows its number, starts the needle with one full turn and hands
 * needle and target angle to the base class, which follows the finger. When the base class finds
 * the setting right, rightSetting changes the picture of the centre button. That button is created
 * in onEnter, and rightSetting relies on it.
 */
#include "sets/home/Nilka_Game7.h"

#include <algorithm>

#include "engine/ActionsInterval.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "sets/home/Nilka_Games.h"
#include "sets/home/Nilka_Pictures.h"
#include "shell/DrawAgain.h"

namespace {

// The needle turns clockwise from pointing right.
const Dial kNeedle(0, -Dial::kDegreesPerRadian);

// One position of the dial. The angle is in degrees clockwise from pointing right, so 90 is
// straight down; the two texts are the number there on the younger and the older children's face.
struct Target {
    int drawn;
    int angle;
    const char* easyNumber;
    const char* number;
};
// Never straight up, where the needle starts, nor straight right.
constexpr int kTargetDraws = 7;
// The angle of a draw is (draw + 1) * 45, so 5 would be 270, straight up. The table has no row for
// it.
constexpr int kNeverDrawn = 5;
const Target kTargets[] = {{0, 45, "4", "40"},   {1, 90, "5", "50"},   {2, 135, "6", "60"},
                           {3, 180, "7", "70"},  {4, 225, "8", "80"},  {6, 315, "2", "20"}};

const engine::Vec2 kFace{320, 330};
constexpr float kDialScale = 0.7f;
constexpr float kStartRotation = -90;
constexpr float kOpeningTurnSeconds = 0.55f;
const DialNumber kNumber{"RussoOne-Regular.ttf", 200, {832, 330}, {205, 0, 153}, 1.2f};
const engine::Vec2 kCentreOffFace{-2, 2};

// Draws 0 to 6 again while the result is 5, then looks the row up by its drawn value, because the
// row's index differs from it after the gap: draw 6 is row 5. A value without a row falls back to
// the first row, so the reference is always valid.
const Target& drawTarget() {
    const int drawn = DrawAgain::until([] { return Nilka_Games::draw(kTargetDraws); },
                                       [](int e) { return e != kNeverDrawn; }, 0, kTargetDraws - 1, "needle target");
    const auto* target = std::find_if(std::begin(kTargets), std::end(kTargets),
                                      [drawn](const Target& t) { return t.drawn == drawn; });
    return target == std::end(kTargets) ? kTargets[0] : *target;
}

engine::Sprite* centrePicture(const char* frame) { return engine::Sprite::createWithSpriteFrameName(frame); }

}  // namespace

Nilka_Game7::Nilka_Game7() : DialGame(Nilka_Games::frame(), "qgame7.mp3", kNeedle) {}

void Nilka_Game7::onEnter() {
    DialGame::onEnter();
    const bool easy = Nilka_Games::easy();
    engine::Sprite* face = Nilka_Pictures::add(this, easy ? "lk-bg-1.png" : "lk-bg.png", kFace);

    const Target& target = drawTarget();
    addNumber(easy ? target.easyNumber : target.number, kNumber);

    engine::Sprite* needle = engine::Sprite::createWithSpriteFrameName("lk-arm.png");
    // The middle of the left edge is the pivot, so the needle, which points right when not
    // rotated, turns about its end.
    needle->setAnchorPoint(engine::Vec2(0, 0.5f));
    needle->setPosition(kFace);
    needle->setRotation(kStartRotation);
    // A whole turn ends in the direction it began, straight up, so the spin does not change where
    // the needle rests.
    needle->runAction(engine::RotateBy::create(kOpeningTurnSeconds, 360));
    addChild(needle);
    needle->setScale(kDialScale);
    setHand(needle, target.angle);
    face->setScale(kDialScale);

    // The button takes one picture for its normal and one for its pressed state, and each has to
    // be a sprite of its own.
    centre_ = engine::MenuItemSprite::create(centrePicture("lk-ctr.png"), centrePicture("lk-ctr.png"), this,
                                             &Nilka_Game7::answer2);
    centre_->setPosition(kFace + kCentreOffFace);
    engine::Menu* menu = engine::Menu::create({centre_});
    menu->setPosition(0, 0);
    addChild(menu);

    addFrame({"Match the needle to this number.", "match_the_needle", ""});
}

void Nilka_Game7::answer2(engine::Ref*) {}

// Both states get the lit picture; with only the normal one changed, a press would show the unlit
// centre again.
void Nilka_Game7::rightSetting() {
    for (engine::Node* picture : {centre_->getNormalImage(), centre_->getSelectedImage()})
        if (auto* sprite = dynamic_cast<engine::Sprite*>(picture))
            sprite->setSpriteFrame(engine::SpriteFrameCache::shared().spriteFrameByName("lk-ctr-1.png"));
}
