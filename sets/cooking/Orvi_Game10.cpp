/*
 * Adds a frying sound and steam to sorting row 10. Once the pieces are in, piecesAdded starts the
 * loop and a timer, and each tick of that timer makes one cloud. The cloud carries its whole life
 * in a single action sequence, whose last step hands it to removeSmoke. That life is 0.5 + 3 + 0.7
 * = 4.2 s and a cloud comes every 0.5 s, so eight or nine are up at once.
 */
#include "sets/cooking/Orvi_Game10.h"

#include "engine/ActionsComposite.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Sprite.h"
#include "sets/cooking/Orvi_Games.h"
#include "sets/cooking/Orvi_SortingGames.h"
#include "shell/GamePictures.h"
#include "shell/OwnedLoop.h"

uint32_t Orvi_Game10::eggSound = engine::AudioEngine::kInvalidId;

namespace {

constexpr int kCloudZ = 255;
constexpr float kCloudY = 230;
// The clouds rise over the middle of the pot: x from 350 to 649.
constexpr int kCloudFrom = 350;
constexpr int kCloudSpread = 300;
constexpr float kFadeSeconds = 0.5f;
constexpr uint8_t kFlicker = 160;
// Three flickers of 0.5 + 0.5 s last 3 s, the same as kRiseSeconds, so flicker and rise end
// together; the Spawn holding them lasts as long as the longer one.
constexpr unsigned kFlickers = 3;
constexpr float kRiseSeconds = 3;
constexpr float kRise = 200;
constexpr float kVanishSeconds = 0.7f;

}  // namespace

Orvi_Game10::Orvi_Game10() : Orvi_SortingGame(Orvi_SortingGames::row(10)) {}

void Orvi_Game10::piecesAdded() {
    loop_ = OwnedLoop::create(eggSound);
    addChild(loop_);
    loop_->start("fry-loop.mp3");
    schedule(&Orvi_Game10::smoke, kSmokeEvery);
}

void Orvi_Game10::smoke(float) {
    const float x = static_cast<float>(Orvi_Games::draw(kCloudSpread) + kCloudFrom);
    engine::Sprite* cloud = GamePictures::add(this, "cloud.png", engine::Vec2(x, kCloudY), kCloudZ);
    cloud->setOpacity(0);
    engine::FiniteTimeAction* flicker = engine::Repeat::create(
        engine::Sequence::create(engine::FadeTo::create(kFadeSeconds, kFlicker), engine::FadeTo::create(kFadeSeconds, 255)),
        kFlickers);
    cloud->runAction(engine::Sequence::create(
        engine::FadeTo::create(kFadeSeconds, 255),
        engine::Spawn::create(flicker, engine::MoveBy::create(kRiseSeconds, engine::Vec2(0, kRise))),
        engine::FadeTo::create(kVanishSeconds, 0), engine::CallFuncN::create([this](engine::Node* node) { removeSmoke(node); })));
}

void Orvi_Game10::removeSmoke(engine::Node* cloud) { removeChild(cloud); }
