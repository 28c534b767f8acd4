/*
 * Builds one round of a size-comparing game, then leaves the judging of taps to TapAnswers. The
 * constructor settles the round: which extreme is asked, which picture is used and which slot
 * holds the right gift. A tap goes through tapGift into answers_, which calls back either
 * wrongAnswer or rightAnswer. The question text and the sound both follow smallest_, so they match
 * the gift that was scaled as right.
 */
#include "sets/party/games/Talo_Game_Biggest_Smallest.h"

#include "engine/AudioEngine.h"
#include "engine/MenuItem.h"
#include "engine/Random.h"
#include "sets/party/Talo_Game.h"
#include "sets/party/Talo_Utilities.h"
#include "shell/AlternatingChoice.h"
#include "shell/MenuItemSpriteScale.h"

namespace {

constexpr int kPerRow = 4;
constexpr float kTopRowAboveMiddle = 25;
constexpr float kBottomRowBelowMiddle = 195;
constexpr float kColumnsFromMiddle[kPerRow] = {-300, -100, 100, 300};

void play(const std::string& sound) { engine::AudioEngine::shared().playEffect(sound); }

// One of 0.45, 0.55, 0.65 and 0.75: never a right gift's size.
float wrongGiftScale() { return (static_cast<float>(engine::Random::arc4random() % 4) + 4.5f) / 10; }

}  // namespace

engine::Scene* Talo_Game_Biggest_Smallest::scene() { return sceneOf<Talo_Game_Biggest_Smallest, Talo_Game>(); }

Talo_Game_Biggest_Smallest* Talo_Game_Biggest_Smallest::create() {
    return engine::makeAutoreleased<Talo_Game_Biggest_Smallest>();
}

// Slots 0 to 3 fill the upper row from left to right and 4 to 7 the lower one. Slot 5 leaves
// column 1, so it stands 100 left of the middle and 195 below it.
engine::Vec2 Talo_Game_Biggest_Smallest::slotPoint(int slot, const engine::Size& visible) {
    const float y = slot < kPerRow ? visible.height / 2 + kTopRowAboveMiddle : visible.height / 2 - kBottomRowBelowMiddle;
    return engine::Vec2(visible.width / 2 + kColumnsFromMiddle[slot % kPerRow], y);
}

Talo_Game_Biggest_Smallest::Talo_Game_Biggest_Smallest()
    : OverlayGame(SetId::Party, kGameId),
      smallest_(AlternatingChoice::take("rdmBigSmall")),
      answers_(
          this, [this](engine::MenuItem* gift) { wrongAnswer(gift); },
          [this](engine::MenuItem* gift, const TapAnswers::Find&) { rightAnswer(gift); }) {
    // Drawn once for the whole round, so the gifts differ in nothing but their size.
    const std::string picture = Talo_Utilities::append("gift", static_cast<int>(engine::Random::arc4random() % 6) + 1, ".png");
    const int right = static_cast<int>(engine::Random::arc4random() % kGifts);
    for (int i = 0; i < kGifts; ++i) {
        MenuItemSpriteScale* gift =
            MenuItemSpriteScale::itemWithFiles(picture, picture, this, &Talo_Game_Biggest_Smallest::tapGift);
        const bool isRight = i == right;
        // The right gift keeps a clear gap from the others: 0.3 against at least 0.45, or 0.9
        // against at most 0.75. Wrong gifts may share a size.
        gift->setScale(isRight ? (smallest_ ? kSmallestScale : kBiggestScale) : wrongGiftScale());
        const engine::Vec2 foot = slotPoint(i, visibleSize());
        // The position is the gift's middle, so half the scaled height lifts its foot onto the
        // row's line. A picture 200 high goes up 90 at scale 0.9 and 30 at 0.3. The scale must be
        // set before this.
        gift->setPosition(foot.x, foot.y + gift->getContentSize().height * gift->getScale() / 2);
        answers_.add(gift, isRight);
    }
}

void Talo_Game_Biggest_Smallest::onEnter() {
    OverlayGame::onEnter();
    if (GameOverlay* overlay = getOverlay()) {
        if (smallest_)
            overlay->setGameQuestion("Touch the smallest gift!", "touch_smallest");
        else
            overlay->setGameQuestion("Touch the biggest gift!", "touch_biggest");
    }
}

void Talo_Game_Biggest_Smallest::startGameSound(float) {
    if (Talo_Utilities::isEng())
        play(smallest_ ? "game1-2.mp3" : "game1-1.mp3");
    else
        play(Talo_Utilities::localizedSound(smallest_ ? "touch_smallest.mp3" : "touch_biggest.mp3"));
}

void Talo_Game_Biggest_Smallest::tapGift(engine::Ref* sender) { answers_.answer(sender); }

void Talo_Game_Biggest_Smallest::wrongAnswer(engine::MenuItem*) {
    play("click.mp3");
    if (GameOverlay* overlay = getOverlay()) overlay->wrongAnswer();
}

// The burst is placed at the gift's own position, and the other gifts start shrinking before the
// overlay is told that the game is over. Without an overlay the shrinking still happens.
void Talo_Game_Biggest_Smallest::rightAnswer(engine::MenuItem* gift) {
    play("click.mp3");
    GameOverlay* overlay = getOverlay();
    if (overlay) {
        overlay->rightAnswer();
        overlay->particle(gift->getPosition());
    }
    answers_.shrinkOthers(gift, kVanishSeconds);
    if (overlay) overlay->preFinalAnswer();
}
