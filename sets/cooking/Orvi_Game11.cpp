/*
 * Scatters nine foods over nine places and sorts the taps on them. onEnter builds the foods and
 * registers each with answers_, together with whether it is healthy. A tap comes in through
 * answer, goes to answers_, and returns through one of the two callbacks set in the constructor:
 * wrongTap only tells the host, while rightTap also removes the food and ends the game on the last
 * find.
 */
#include "sets/cooking/Orvi_Game11.h"

#include "engine/ActionEase.h"
#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Sprite.h"
#include "sets/cooking/Orvi_Games.h"
#include "sets/cooking/Orvi_ItemChoice.h"
#include "sets/cooking/Orvi_Utilities.h"
#include "shell/FreeSlots.h"
#include "shell/GameHost.h"

namespace {

// Also the length of kSlots, so a change to either count in the header needs the same change in
// the rows there.
constexpr int kFoods = Orvi_Game11::kUnhealthy + Orvi_Game11::kHealthy;
constexpr int kPictures = 3;
constexpr float kMiddleX = 576;
// Where the foods may lie, across from the middle and up from the bottom.
const engine::Vec2 kSlots[kFoods] = {{-147.3f, 126},   {-25.4f, 445.7f}, {255.2f, 289.3f},
                                     {413.9f, 411.2f}, {-379.6f, 402},   {-312.9f, 238.7f},
                                     {-46.1f, 289.3f}, {87.3f, 149},     {183.9f, 425}};
constexpr float kShrinkSeconds = 0.1f;
constexpr float kEaseRate = 2;

}  // namespace

Orvi_Game11::Orvi_Game11()
    : GameFrame(Orvi_Games::frame(), "qgame11.mp3"),
      answers_(
          this, [this](engine::MenuItem*) { wrongTap(); },
          [this](engine::MenuItem* item, const TapAnswers::Find& find) { rightTap(item, find); }) {
    answers_.setNeeded(kHealthy);
}

void Orvi_Game11::onEnter() {
    GameFrame::onEnter();
    FreeSlots slots(kFoods);
    for (int i = 0; i < kFoods; ++i) {
        const int slot = slots.take([] { return Orvi_Games::draw(kFoods); }, "healthy food places");
        // The first four foods, 0 to 3, are unhealthy and 4 to 8 healthy; the random place hides
        // this order from the player.
        const bool healthy = i >= kUnhealthy;
        const std::string frame =
            Orvi_Utilities::append(healthy ? "hf" : "nhf", Orvi_Games::draw(kPictures) + 1, ".png");
        // The same frame is made into two sprites, one per state of the item, because a node can
        // have only one parent.
        Orvi_ItemChoice* food = Orvi_ItemChoice::itemWithSprites(engine::Sprite::createWithSpriteFrameName(frame),
                                                                 engine::Sprite::createWithSpriteFrameName(frame), this,
                                                                 &Orvi_Game11::answer);
        const engine::Vec2& at = kSlots[slot];
        food->setPosition(kMiddleX + at.x, at.y);
        food->right = healthy;
        answers_.add(food, healthy);
    }
    addFrame({"Touch all the healthy fruits and vegetables.", "touch_all_the", ""});
}

void Orvi_Game11::answer(engine::Ref* sender) { answers_.answer(sender); }

void Orvi_Game11::wrongTap() {
    if (GameHost* h = host()) h->wrongAnswer(1);
}

void Orvi_Game11::rightTap(engine::MenuItem* item, const TapAnswers::Find& find) {
    GameHost* h = host();
    if (h) h->rightAnswer(1);
    // Disabled before the 0.1 s shrink starts, so that a second tap on the shrinking food is not
    // taken as another find.
    item->setEnabled(false);
    item->runAction(engine::EaseOut::create(engine::ScaleTo::create(kShrinkSeconds, 0), kEaseRate));
    engine::AudioEngine::shared().playEffect("pop.mp3");
    // The host may be null: its score and particles are then skipped, but the food still vanishes
    // and the game can still finish.
    if (h) h->particle(item);
    if (find.last) finishGame();
}
