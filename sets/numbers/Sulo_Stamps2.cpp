/*
 * Sets up the sticker reward and supplies what the base class leaves open: where a lift prints,
 * which record a print makes and which menu's chain follows. The constructor passes the shared
 * board and the settings down, then build() lays out the background, board layer, stamper,
 * stickers and praise before touches are taken. The scale and position Sulo_Utilities gives for
 * the inner layer place the board layer and also enter the stamper's home and tap distance, so all
 * of these must change together.
 */
#include "sets/numbers/Sulo_Stamps2.h"

#include <string>

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/KeyValueStore.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "sets/catquiz/Pemb_Stamp.h"
#include "sets/numbers/Sulo_MainMenu1.h"
#include "sets/numbers/Sulo_MainMenu2.h"
#include "sets/numbers/Sulo_Utilities.h"
#include "shell/FitScale.h"
#include "shell/LabelFit.h"
#include "shell/StickerBoard.h"

namespace {

using engine::Vec2;

constexpr int kPraiseZ = 350;
constexpr float kPraiseSize = 32;
constexpr float kPraiseBelowTop = 45;
constexpr float kBackgroundWidthUnits = 1024;
constexpr float kBackgroundHeightUnits = 640;
const Vec2 kHomeUnits(74, 82);

}  // namespace

engine::Scene* Sulo_Stamps2::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

Sulo_Stamps2* Sulo_Stamps2::create() {
    auto* reward = engine::makeAutoreleased<Sulo_Stamps2>();
    reward->build();
    return reward;
}

StickerBoard& Sulo_Stamps2::board() { return StickerBoard::of<Sulo_Stamps2>(); }

// The y comes to 82 times the scale less half the board layer's y. With scale 2 and layer y -40 it
// is (82 + 10) * 2 = 184, and x is 74 * 2 = 148. The scale is also a divisor, so it must not be
// zero.
Vec2 Sulo_Stamps2::homePoint() {
    const float s = Sulo_Utilities::getScaleNeededForInnerLayer();
    const float boardY = Sulo_Utilities::getLayerPositionForInnerLayer().y;
    return Vec2(kHomeUnits.x * s, (kHomeUnits.y - 0.5f * boardY / s) * s);
}

// Static, like homePoint() and board(), because the constructor calls it to feed the base class
// before this class's own members exist.
StampReward::Settings Sulo_Stamps2::makeSettings() {
    Settings settings;
    // Swapped in through the texture cache, which reads a name as it stands: "Sulo_stamper_0.png"
    // is the very file that "stamper_0.png" was read from under the set's prefix.
    settings.restingPicture = "Sulo_stamper_0.png";
    settings.printingPicture = "Sulo_stamper_1.png";
    settings.picturesAreFrames = false;
    settings.home = homePoint();
    settings.tapDistance = kTapUnits * Sulo_Utilities::getScaleNeededForInnerLayer();
    return settings;
}

Sulo_Stamps2::Sulo_Stamps2() : StampReward(board(), makeSettings()) {}

void Sulo_Stamps2::build() {
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::shared();
    for (const char* sheet : {"Pemb_game.plist", "Pemb_Settings.plist", "Pemb_stamps.plist"})
        frames.addSpriteFramesWithFile(sheet);
    warmUpSparkle(this);
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    audio.preloadEffect("applause.mp3");
    audio.preloadEffect("stamp-fx.mp3");
    addBackground();

    boardLayer_ = engine::Layer::create();
    // With the anchor in the corner, scaling leaves the layer's bottom left at the position set
    // below.
    boardLayer_->setAnchorPoint(Vec2(0, 0));
    addChild(boardLayer_);
    boardLayer_->setScale(Sulo_Utilities::getScaleNeededForInnerLayer());
    boardLayer_->setPosition(Sulo_Utilities::getLayerPositionForInnerLayer());
    addStamp(engine::Sprite::create("stamper_0.png"), boardLayer_, boardLayer_);
    drawBoard(boardLayer_);
    addPraise();
    audio.playEffect(Sulo_Utilities::localizedSound("stamp.mp3"));
    // Comes last, so that the stamper and the board are in place before the first touch is
    // handled.
    startTakingTouches();
}

void Sulo_Stamps2::addBackground() {
    const engine::Size& win = engine::Director::shared().getWinSize();
    engine::Sprite* background = engine::Sprite::create("bg-sulo2.png");
    background->setPosition(win.width / 2, win.height / 2);
    background->setScale(
        FitScale::cover(background->getContentSize().height, kBackgroundWidthUnits, kBackgroundHeightUnits));
    addChild(background, 0);
}

void Sulo_Stamps2::addPraise() {
    const engine::Size& win = engine::Director::shared().getWinSize();
    const bool english = engine::KeyValueStore::shared().getBool("EN");
    const std::string text =
        english ? "Congratulations, give yourself a stamp!" : Sulo_Utilities::localizedString("give_yourself");
    engine::Label* praise = engine::Label::create(text, "GROBOLDpro.ttf", kPraiseSize);
    praise->setColor(engine::Color3B::white());
    praise->setPosition(win.width / 2, win.height - kPraiseBelowTop);
    praise->setScale(Sulo_Utilities::getScaleNeededForInnerLayer());
    // Translations differ in length and are held to kPraiseWidth; the English sentence is fixed
    // and skips the fitting.
    if (!english) LabelFit::shrinkToWidth(praise, kPraiseWidth);
    addChild(praise, kPraiseZ);
}

// The edge test reads the window point, while the drag length is measured from the touch-down
// point to the other one. In a window 640 high a lift at y 35 or 605 still counts, but a drag of
// exactly 120 prints nothing.
bool Sulo_Stamps2::printsAt(const Vec2& point, const Vec2& window) const {
    engine::log("OG : %f, %f", window.x, window.y);
    const engine::Size& win = engine::Director::shared().getWinSize();
    const bool awayFromEdges = window.y >= kTopBottomMargin && window.y <= win.height - kTopBottomMargin &&
                               window.x >= kSideMargin && window.x <= win.width - kSideMargin;
    return awayFromEdges && touchDownPoint().distance(point) > kDragToPrint;
}

StickerRecord* Sulo_Stamps2::makeRecord(const Vec2& point, int number) const {
    return Pemb_Stamp::stampWithPosition(point, number);
}

void Sulo_Stamps2::continueChain() {
    // The last game played picks the menu: 18 goes on with the first menu's chain, 19 with the
    // second's.
    if (engine::KeyValueStore::shared().getInt("gameChosen") < kSecondMenuFirstGame)
        Sulo_MainMenu1::gameRandom();
    else
        Sulo_MainMenu2::gameRandom();
}
