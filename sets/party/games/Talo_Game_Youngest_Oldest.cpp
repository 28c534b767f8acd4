/*
 * Builds three cakes, each with a kid and an age candle, and marks the one with the greatest or
 * the smallest age as right. The choice in oldest_ is taken once, in the constructor, and steers
 * the marking, the overlay's text and the spoken question, so the three agree. Taps go from
 * tapCake to answers_, which calls back wrongAnswer or rightAnswer.
 */
#include "sets/party/games/Talo_Game_Youngest_Oldest.h"

#include <algorithm>

#include "engine/AudioEngine.h"
#include "engine/MenuItem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/party/PartySong.h"
#include "sets/party/Talo_Game.h"
#include "sets/party/Talo_Utilities.h"
#include "shell/AlternatingChoice.h"
#include "shell/DrawAgain.h"
#include "shell/MenuItemSpriteScale.h"

namespace {

constexpr float kCakeStep = 250;
constexpr float kCakesBelowTop = 375;
constexpr float kCandleY = 240;
constexpr float kKidY = 460;

// The remainder runs from 0 to 6, so adding 1 gives picture numbers 1 to 7.
int drawKid() {
    return static_cast<int>(engine::Random::arc4random() % Talo_Game_Youngest_Oldest::kKidPictures) + 1;
}

// Both ends count: 9 - 2 + 1 = 8 ages, and a remainder of 5 gives age 7.
int drawAge() {
    constexpr int kAges = Talo_Game_Youngest_Oldest::kOldest - Talo_Game_Youngest_Oldest::kYoungest + 1;
    return static_cast<int>(engine::Random::arc4random() % kAges) + Talo_Game_Youngest_Oldest::kYoungest;
}

void play(const std::string& sound) { engine::AudioEngine::shared().playEffect(sound); }

}  // namespace

engine::Scene* Talo_Game_Youngest_Oldest::scene() { return sceneOf<Talo_Game_Youngest_Oldest, Talo_Game>(); }

Talo_Game_Youngest_Oldest* Talo_Game_Youngest_Oldest::create() {
    return engine::makeAutoreleased<Talo_Game_Youngest_Oldest>();
}

// Taking the choice also flips the stored one, so it must happen just once for each game built.
Talo_Game_Youngest_Oldest::Talo_Game_Youngest_Oldest()
    : OverlayGame(SetId::Party, kGameId),
      oldest_(AlternatingChoice::take("oldest_youngest")),
      answers_(
          this, [this](engine::MenuItem* cake) { wrongAnswer(cake); },
          [this](engine::MenuItem* cake, const TapAnswers::Find&) { rightAnswer(cake); }) {
    const std::vector<int> kids = DrawAgain::distinct(kCakes, &drawKid, 1, kKidPictures, "Talo_Game_Youngest_Oldest kids");
    // Equal ages could leave two cakes tied for oldest or youngest with only one marked right, so
    // the ages must be distinct.
    const std::vector<int> ages =
        DrawAgain::distinct(kCakes, &drawAge, kYoungest, kOldest, "Talo_Game_Youngest_Oldest ages");
    std::copy(kids.begin(), kids.end(), kids_.begin());
    std::copy(ages.begin(), ages.end(), ages_.begin());
    // Points into ages_, so it is found after the copy and compared by position below. Ages 4, 9,
    // 2 make cake 1 right for the oldest and cake 2 for the youngest.
    const auto right = oldest_ ? std::max_element(ages_.begin(), ages_.end()) : std::min_element(ages_.begin(), ages_.end());

    std::vector<TapAnswers::Entry> cakes;
    for (int i = 0; i < kCakes; ++i) {
        MenuItemSpriteScale* cake =
            MenuItemSpriteScale::itemWithFiles("cake_2.png", "cake_2.png", this, &Talo_Game_Youngest_Oldest::tapCake);
        // With i - 1 the cakes stand 250 left of the middle, on it and 250 right of it.
        cake->setPosition(visibleSize().width / 2 + kCakeStep * static_cast<float>(i - 1),
                          visibleSize().height - kCakesBelowTop);
        // Candle and kid are children of the cake and placed in its coordinates, so half the
        // cake's own width centres them.
        const float middle = cake->getContentSize().width / 2;
        engine::Sprite* candle = engine::Sprite::create(Talo_Utilities::append("candle-", ages_[i], ".png"));
        candle->setPosition(middle, kCandleY);
        cake->addChild(candle);
        engine::Sprite* kid = engine::Sprite::create(Talo_Utilities::append("ckid-", kids_[i], ".png"));
        kid->setPosition(middle, kKidY);
        cake->addChild(kid);
        cakes.push_back({cake, ages_.begin() + i == right});
    }
    answers_.addTogether(cakes);
}

void Talo_Game_Youngest_Oldest::onEnter() {
    OverlayGame::onEnter();
    if (GameOverlay* overlay = getOverlay()) {
        if (oldest_)
            overlay->setGameQuestion("Do you know who is the oldest?", "who_oldest");
        else
            overlay->setGameQuestion("Do you know who is the youngest?", "who_youngest");
    }
}

void Talo_Game_Youngest_Oldest::startGameSound(float) {
    if (Talo_Utilities::isEng())
        play(oldest_ ? "game14-1.mp3" : "game14-2.mp3");
    else
        play(Talo_Utilities::localizedSound(oldest_ ? "who_oldest.mp3" : "who_youngest.mp3"));
}

void Talo_Game_Youngest_Oldest::tapCake(engine::Ref* sender) { answers_.answer(sender); }

void Talo_Game_Youngest_Oldest::wrongAnswer(engine::MenuItem*) {
    play("click.mp3");
    if (GameOverlay* overlay = getOverlay()) overlay->wrongAnswer();
}

// Only one cake is right, so the first right tap goes straight to the ending without looking at
// the find's details.
void Talo_Game_Youngest_Oldest::rightAnswer(engine::MenuItem* cake) {
    play("click.mp3");
    GameOverlay* overlay = getOverlay();
    if (overlay) {
        overlay->rightAnswer();
        overlay->particle(cake->getPosition());
    }
    play("magic.mp3");
    PartySong::sing(overlay, PartySong::Kids::Jump);
}
