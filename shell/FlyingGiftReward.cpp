#include "shell/FlyingGiftReward.h"

#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "shell/Remainder.h"
#include "shell/StickerBoard.h"
#include "shell/Vesk_Utilities.h"

using engine::Vec2;

void FlyingGiftReward::startLaunching() {
    spawnStamp(0);
    schedule(&FlyingGiftReward::spawnStamp, kLaunchInterval);
}

void FlyingGiftReward::drawBoard() {
    board_.drawOn(this, [this](int number) { return makeSticker(number); }, kStickerZ);
}

engine::Size FlyingGiftReward::visibleSize() const {
    const engine::Size& win = engine::Director::shared().getWinSize();
    const float s = Vesk_Utilities::getScaleNeededForInnerLayer();
    return engine::Size(win.width / s, win.height / s);
}

void FlyingGiftReward::hopAcross(engine::Node* prize, float endX) {
    using engine::Random;
    const engine::Size visible = visibleSize();
    const int startY = Remainder::of(Random::arc4random(), static_cast<int>(visible.height));
    prize->setPosition(kStartX, static_cast<float>(startY));
    const int endY = Remainder::of(Random::arc4random(), startY);
    const int height = Remainder::of(Random::arc4random(), static_cast<int>(visible.height - startY));
    const int hops = static_cast<int>(Random::arc4random() & 1) + 1;
    prize->runAction(engine::JumpTo::create(kFlightSeconds, Vec2(endX, static_cast<float>(endY)),
                                            static_cast<float>(height), hops));
}

void FlyingGiftReward::spawnStamp(float) {
    engine::MenuItem* gift = makeGift();
    gift->setTarget(this, &FlyingGiftReward::tappedGift);
    engine::Menu* menu = engine::Menu::create({gift});
    menu->setPosition(0, 0);
    addChild(menu, kGiftZ);
}

void FlyingGiftReward::tappedGift(engine::Ref* sender) {
    auto* gift = dynamic_cast<engine::MenuItem*>(sender);
    if (!gift) {
        engine::log("FlyingGiftReward: the tapped prize is not a menu item");
        return;
    }
    unschedule(&FlyingGiftReward::spawnStamp);
    const int number = stickerNumber(gift);
    const Vec2 at = gift->getPosition();
    engine::Node* sticker = makeSticker(number);
    sticker->setPosition(at);
    addChild(sticker, kStickerZ);
    board_.add(makeRecord(at, number));

    engine::AudioEngine::shared().playEffect("applause.mp3");
    if (!isScheduled(&FlyingGiftReward::goBack)) scheduleOnce(&FlyingGiftReward::goBack, kSecondsToNextGame);

    gift->stopAllActions();
    if (engine::Node* menu = gift->getParent()) menu->removeFromParent();

    engine::ParticleSystem* burst = engine::ParticleSystem::create("big_explosion.plist");
    burst->setPosition(at);
    burst->setAutoRemoveOnFinish(true);
    addChild(burst);
    playCatchSounds();
}

void FlyingGiftReward::goBack(float) { continueChain(); }
