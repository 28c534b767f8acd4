/*
 * Lays out the reward scene and supplies the quiz's answers to the questions StampReward asks:
 * where a drop prints, which record it makes and what comes next. build() puts the board and the
 * stamp in one scaled inner layer, so printsAt() can compare their positions directly. The
 * stickers live in a board shared by the whole class, which lets drawBoard() show earlier ones in
 * a new scene. continueChain() leaves for a fresh game scene.
 */
#include "sets/catquiz/Pemb_Stamps.h"

#include <string>

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/KeyValueStore.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "sets/catquiz/Pemb_GameScene.h"
#include "sets/catquiz/Pemb_Stamp.h"
#include "sets/catquiz/Pemb_Utilities.h"
#include "shell/FitScale.h"
#include "shell/LabelFit.h"
#include "shell/StickerBoard.h"

namespace {

using engine::Vec2;

constexpr int kTitleZ = 350;

}  // namespace

engine::Scene* Pemb_Stamps::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

Pemb_Stamps* Pemb_Stamps::create() {
    auto* reward = engine::makeAutoreleased<Pemb_Stamps>();
    reward->build();
    return reward;
}

StickerBoard& Pemb_Stamps::board() { return StickerBoard::of<Pemb_Stamps>(); }

// The cast drops the fraction before the comparison. At a content scale of 1 the factor is 2, so
// the stamp's home (74, 82) becomes (148, 164).
int Pemb_Stamps::layoutFactor() {
    return static_cast<int>(engine::Director::shared().getContentScaleFactor()) == 2 ? 1 : 2;
}

StampReward::Settings Pemb_Stamps::makeSettings() {
    Settings settings;
    settings.restingPicture = "stamp_1.png";
    settings.printingPicture = "stamp_2.png";
    settings.home = Vec2(74, 82) * static_cast<float>(layoutFactor());
    settings.tapDistance = kTapDistance;
    return settings;
}

// Both arguments come from static functions because the base is constructed before this class's
// own members exist.
Pemb_Stamps::Pemb_Stamps() : StampReward(board(), makeSettings()) {}

void Pemb_Stamps::build() {
    const engine::Size& win = engine::Director::shared().getWinSize();
    const float m = static_cast<float>(layoutFactor());
    warmUpSparkle(this);
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    // Loaded ahead so that the first play need not wait for the file.
    audio.preloadEffect("applause.mp3");
    audio.preloadEffect("stamp-fx.mp3");

    engine::Sprite* background = engine::Sprite::create("bg.png");
    background->setPosition(win.width / 2, win.height / 2);
    background->setScale(FitScale::cover(background->getContentSize().height, 960, 640));
    addChild(background, 0);

    innerLayer_ = engine::Layer::create();
    innerLayer_->setAnchorPoint(Vec2(0, 0));
    addChild(innerLayer_);
    innerLayer_->setScale(Pemb_Utilities::getScaleNeededForInnerLayer());
    innerLayer_->setPosition(Pemb_Utilities::getLayerPositionForInnerLayer());

    board_ = engine::Sprite::createWithSpriteFrameName("stampboard.png");
    // With the anchor in the corner, getPosition() is the board's lower left corner, which
    // printsAt() relies on.
    board_->setAnchorPoint(Vec2(0, 0));
    board_->setPosition(Vec2(96, 28) * m);
    innerLayer_->addChild(board_);
    addStamp(engine::Sprite::createWithSpriteFrameName("stamp_1.png"), innerLayer_, innerLayer_);
    drawBoard(innerLayer_);
    addTitle();
    audio.playEffect(Pemb_Utilities::localizedSound("stamp.mp3"));
    // Last, so that no touch arrives before the board and the stamp are in place.
    startTakingTouches();
}

void Pemb_Stamps::addTitle() {
    const bool english = engine::KeyValueStore::shared().getBool("EN");
    const std::string text =
        english ? "Congratulations, give yourself a stamp!" : Pemb_Utilities::localizedString("give_yourself");
    engine::Label* title = engine::Label::create(text, "GROBOLDpro.ttf", 32);
    title->setColor(engine::Color3B::white());
    title->setPosition(board_->getContentSize().width / 2, 500);
    // A child of the board, so its position counts from the board's corner and it moves with the
    // board.
    board_->addChild(title, kTitleZ);
    // Translations vary in length, so only they are fitted to the width; the English text keeps
    // its size.
    if (!english) LabelFit::shrinkToWidth(title, kTitleWidth);
}

bool Pemb_Stamps::printsAt(const Vec2&, const Vec2&) const {
    // The stamp's own centre decides, strictly inside the board less its margin.
    const Vec2& at = getStamp()->getPosition();
    // With a layout factor of 2 the corner is (192, 56), so the stamp's centre must lie right of
    // 252 and above 116. The board itself is unscaled, so its content size is its size in the
    // inner layer.
    const Vec2& corner = board_->getPosition();
    const engine::Size& size = board_->getContentSize();
    return at.x > corner.x + kBoardMargin && at.x < corner.x + size.width - kBoardMargin &&
           at.y > corner.y + kBoardMargin && at.y < corner.y + size.height - kBoardMargin;
}

StickerRecord* Pemb_Stamps::makeRecord(const Vec2& point, int number) const {
    return Pemb_Stamp::stampWithPosition(point, number);
}

void Pemb_Stamps::continueChain() { engine::Director::shared().replaceScene(Pemb_GameScene::create()); }
