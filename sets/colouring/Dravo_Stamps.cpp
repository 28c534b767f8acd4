/*
 * Builds the stamp reward in one pass: the pictures first, then the stamp and the stickers already
 * on the board, then sound, touches and title. StampReward is given the board and the settings,
 * and is answered through printsAt, makeRecord and continueChain. The board is shared between
 * visits, so stickers printed earlier are drawn again.
 */
#include "sets/colouring/Dravo_Stamps.h"

#include <string>

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/KeyValueStore.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "sets/colouring/Dravo_GameLayer.h"
#include "sets/colouring/Dravo_Stamp.h"
#include "sets/colouring/Dravo_Utilities.h"
#include "shell/InnerLayer.h"
#include "shell/LabelFit.h"
#include "shell/StickerBoard.h"

namespace {

using engine::Vec2;

// The background and the board picture share this scale, which keeps them in proportion.
constexpr float kPictureScale = 1.15f;
constexpr int kReferenceZ = 5;
constexpr int kTitleZ = 344;
constexpr float kTitleY = 560;
const engine::Color3B kTitleColour(204, 0, 153);
// A drop prints when the finger is let go strictly inside these, in design units.
constexpr float kBoardLeft = 50;
constexpr float kBoardRight = 1015;
constexpr float kBoardTop = 540;

}  // namespace

engine::Scene* Dravo_Stamps::scene() {
    return InnerLayer::centredScene(create(), Dravo_Utilities::getScaleNeededForInnerLayer(),
                                    Dravo_Utilities::getLayerPositionForInnerLayer());
}

Dravo_Stamps* Dravo_Stamps::create() {
    auto* reward = engine::makeAutoreleased<Dravo_Stamps>();
    reward->build();
    return reward;
}

StickerBoard& Dravo_Stamps::board() { return StickerBoard::of<Dravo_Stamps>(); }

// The resting picture is the frame that build creates the stamp sprite with, so the two names have
// to change together.
StampReward::Settings Dravo_Stamps::makeSettings() {
    Settings settings;
    settings.restingPicture = "stamp_1.png";
    settings.printingPicture = "stamp_2.png";
    settings.home = Vec2(74, 135);
    return settings;
}

// Both calls run before the base is constructed, which works because they are static and touch no
// member.
Dravo_Stamps::Dravo_Stamps() : StampReward(board(), makeSettings()) {}

void Dravo_Stamps::build() {
    background_ = engine::Sprite::create("bg.png");
    background_->setPosition(576, 320);
    background_->setScale(kPictureScale);
    addChild(background_, 0);

    // Gets the same scale and position that scene passes to centredScene.
    referenceLayer_ = engine::Layer::create();
    referenceLayer_->setAnchorPoint(Vec2(0, 0));
    referenceLayer_->setScale(Dravo_Utilities::getScaleNeededForInnerLayer());
    referenceLayer_->setPosition(Dravo_Utilities::getLayerPositionForInnerLayer());
    addChild(referenceLayer_, kReferenceZ);

    // Placed in window points, though it lies in the design area.
    const engine::Size& win = engine::Director::shared().getWinSize();
    boardPicture_ = engine::Sprite::create("board.png");
    boardPicture_->setPosition(win.width / 2, win.height / 2);
    boardPicture_->setScale(kPictureScale);
    addChild(boardPicture_, 0);

    addStamp(engine::Sprite::createWithSpriteFrameName("stamp_1.png"), this, referenceLayer_);
    drawBoard(this);
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    audio.playEffect(Dravo_Utilities::localizedSound("stamp.mp3"));
    startTakingTouches();
    addTitle();
    // This sound is only loaded here; the one heard as the screen is built is stamp.mp3.
    audio.preloadEffect("stamp-fx.mp3");
    warmUpSparkle(this);
}

// Needs background_, which it measures and uses as parent. The title therefore takes on the
// background's scale of 1.15, so a width of 830 covers about 955 units of this layer. Only
// translated text is shrunk to that width; the English text keeps its size.
void Dravo_Stamps::addTitle() {
    const bool english = engine::KeyValueStore::shared().getBool("EN");
    const std::string text =
        english ? "Give yourself a magic stamp!" : Dravo_Utilities::localizedString("give_yourself");
    engine::Label* title = engine::Label::create(text, "GROBOLDpro.ttf", 32);
    title->setColor(kTitleColour);
    if (!english) LabelFit::shrinkToWidth(title, kTitleWidth);
    title->setPosition(background_->getContentSize().width / 2, kTitleY);
    background_->addChild(title, kTitleZ);
}

// There is no lower edge, so a drop at (500, -20) prints, while one at x 1015 does not because the
// comparisons are strict. The window point plays no part.
bool Dravo_Stamps::printsAt(const Vec2& point, const Vec2&) const {
    return point.x > kBoardLeft && point.x < kBoardRight && point.y < kBoardTop;
}

StickerRecord* Dravo_Stamps::makeRecord(const Vec2& point, int number) const {
    return Dravo_Stamp::stampWithPosition(point, number);
}

// Replaces the reward scene instead of stacking on it, so the child does not come back to it when
// the play scene ends.
void Dravo_Stamps::continueChain() { engine::Director::shared().replaceScene(Dravo_GameLayer::scene()); }
