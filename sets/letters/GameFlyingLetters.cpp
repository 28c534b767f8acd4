#include "sets/letters/GameFlyingLetters.h"

#include <algorithm>

#include "engine/ActionsComposite.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsInterval.h"
#include "engine/Animate.h"
#include "engine/AnimationCache.h"
#include "engine/AudioEngine.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/letters/LetterCards.h"
#include "sets/letters/LettersBurst.h"
#include "sets/letters/Vesk_Cat.h"
#include "shell/DrawAgain.h"
#include "shell/FrameAnimations.h"
#include "shell/LanguageDelays.h"
#include "shell/MenuItemSpriteScale.h"
#include "shell/Vesk_Utilities.h"

namespace {

using engine::Vec2;

constexpr int kBurstZ = 1000;
constexpr int kBackgroundZ = 0;
constexpr int kCatZ = 255;

// How long each language's prompt runs before the letter's name; the others wait the default.
const LanguageDelays& nameDelays() {
    static const LanguageDelays delays({{"jp", 0.01f},
                                        {"fr", 0.964f},
                                        {"ge", 0.78f},
                                        {"tc", 0.987f},
                                        {"sc", 1.055f},
                                        {"ko", 0.01f},
                                        {"sp", 0.938f},
                                        {"ru", 0.921f},
                                        {"fa", 0.95f},
                                        {"bp", 1.01f},
                                        {"ar", 0.79f}},
                                       1.0f);
    return delays;
}

void play(const std::string& name) { engine::AudioEngine::shared().playEffect(name); }

int drawLetter() { return static_cast<int>(engine::Random::arc4random() % GameFlyingLetters::kLetters) + 1; }

bool isFarsi() { return Vesk_Utilities::languageString() == "fa"; }

}  // namespace

engine::Scene* GameFlyingLetters::scene() { return sceneWith(create()); }

GameFlyingLetters::GameFlyingLetters() = default;

GameFlyingLetters* GameFlyingLetters::create() {
    auto* game = engine::makeAutoreleased<GameFlyingLetters>();
    game->addCat(kCatZ);
    game->addBackground(kBackgroundZ);
    game->addTitleBar();
    game->addButtons();
    FrameAnimations::add("wings", {"wing-1.png", "wing-2.png"}, 0.2f);
    return game;
}

void GameFlyingLetters::onEnter() {
    LettersGameFrame::onEnter();
    bubbles_.clear();
    caps_ = LetterCards::capsChosen();
    target_ = drawLetter();
    caught_ = 0;

    const std::string letter = letterText(target_);
    if (Vesk_Utilities::isEng()) {
        addTitleText("Catch all the flying " + letter + "'s!");
    } else {
        const std::string text = Vesk_Utilities::localizedString(isFarsi() ? "catch_flying_x" : "choose_x");
        addTitleText(Vesk_Utilities::replaceStringWithStringFromString("XXXX", letter, text));
    }

    schedule(&GameFlyingLetters::spawnLetter, kWaveSeconds);
    spawnLetter(0);
}

void GameFlyingLetters::onExit() {
    bubbles_.clear();
    LettersGameFrame::onExit();
}

std::string GameFlyingLetters::letterText(int letter) const {
    return std::string(1, static_cast<char>((caps_ ? 'A' : 'a') + letter - 1));
}

void GameFlyingLetters::startGameSound(float) {
    engine::log("THE SOUND");
    if (Vesk_Utilities::isEng()) {
        play("catchflying.mp3");
        scheduleOnce(&GameFlyingLetters::finishGameSound, kEnglishNameDelay);
        return;
    }
    play(Vesk_Utilities::localizedSound(isFarsi() ? "catch_flying_a.mp3" : "choose.mp3"));
    scheduleOnce(&GameFlyingLetters::finishGameSound2, nameDelays().forLanguage(Vesk_Utilities::languageString()));
}

void GameFlyingLetters::finishGameSound(float) { play(Vesk_Utilities::append("", target_, "p.mp3")); }

void GameFlyingLetters::finishGameSound2(float) {
    const std::string name = LetterCards::letterName(target_);
    engine::log("WUT %s", name.c_str());
    play(name);
}

std::vector<int> GameFlyingLetters::waveLetters() const {
    const int at = static_cast<int>(engine::Random::arc4random() % kBubblesPerWave);
    std::vector<int> letters(kBubblesPerWave);
    for (int& letter : letters) letter = drawLetter();
    letters[at] = target_;
    // The two others are drawn again together while either is the target.
    const auto othersFit = [&] {
        for (int i = 0; i < kBubblesPerWave; ++i)
            if (i != at && letters[i] == target_) return false;
        return true;
    };
    const auto redrawOthers = [&] {
        for (int i = 0; i < kBubblesPerWave; ++i)
            if (i != at) letters[i] = drawLetter();
        return othersFit();
    };
    if (!othersFit() && !DrawAgain::tries(redrawOthers, "GameFlyingLetters"))
        for (int i = 0; i < kBubblesPerWave; ++i)
            if (i != at) letters[i] = target_ % kLetters + 1;
    return letters;
}

GameFlyingLetters::Flight GameFlyingLetters::flightPattern(unsigned pattern) const {
    const float w = visibleSize().width, h = visibleSize().height;
    const Vec2 rise[] = {Vec2(w / 2 - 100, -120), Vec2(w / 2 + 100, -220), Vec2(w / 2 + 300, -120)};
    switch (pattern) {
        case 0:
            return {{Vec2(-100, 80), Vec2(200, -100), Vec2(400, -100)},
                    {Vec2(w + 200, 500), Vec2(w + 200, 250), Vec2(w + 200, 0)},
                    200};
        case 1:
            return {{rise[0], rise[1], rise[2]},
                    {Vec2(w / 2 - 100, h + 200), Vec2(w / 2 + 100, h + 100), Vec2(w / 2 + 300, h + 200)},
                    0};
        case 2:
            return {{rise[0], rise[1], rise[2]},
                    {rise[0], rise[1], rise[2]},
                    static_cast<float>(static_cast<int>(0.75f * h))};
        default: {
            const Vec2 drop[] = {Vec2(w / 2 - 100, h + 120), Vec2(w / 2 + 100, h + 220), Vec2(w / 2 + 300, h + 120)};
            return {{drop[0], drop[1], drop[2]},
                    {drop[0], drop[1], drop[2]},
                    static_cast<float>(static_cast<int>(-0.75f * h))};
        }
    }
}

void GameFlyingLetters::spawnLetter(float) {
    using namespace engine;
    const std::vector<int> letters = waveLetters();
    const Flight flight = flightPattern(Random::arc4random() & 3);
    for (int i = 0; i < kBubblesPerWave; ++i) {
        MenuItemSpriteScale* bubble = makeBubble(letters[i]);
        bubble->setPosition(flight.from[i]);
        Menu* menu = Menu::create({bubble});
        menu->setPosition(0, 0);
        addChild(menu, kBubbleZ);
        bubbles_.emplace_back(bubble);
        bubble->runAction(Sequence::create(JumpTo::create(kFlightSeconds, flight.to[i], flight.height, 1),
                                           CallFuncN::create([this](Node* n) { removeMenuItem(n); })));
    }
}

MenuItemSpriteScale* GameFlyingLetters::makeBubble(int letter) {
    using namespace engine;
    // One of the eight bubble pictures.
    const std::string picture = Vesk_Utilities::append("wci-", static_cast<int>(Random::arc4random() & 7) + 1, ".png");
    MenuItemSpriteScale* bubble =
        MenuItemSpriteScale::itemWithFiles(picture, picture, this, &GameFlyingLetters::tappedLetter);
    bubble->setTag(letter);
    const Vec2 centre(bubble->getContentSize().width / 2, bubble->getContentSize().height / 2);

    Sprite* wings = Sprite::createWithSpriteFrameName("wing-1.png");
    wings->setPosition(centre);
    if (AnimationCache::shared().hasAnimation("wings"))
        wings->runAction(RepeatForever::create(Animate::create(AnimationCache::shared().getAnimation("wings"))));
    bubble->addChild(wings, -1);

    Sprite* face = Sprite::create(Vesk_Utilities::append(caps_ ? "lsc-" : "lsl-", letter, ".png"));
    face->setPosition(centre);
    bubble->addChild(face);
    return bubble;
}

bool GameFlyingLetters::inPlay(const MenuItemSpriteScale* bubble) const {
    return std::any_of(bubbles_.begin(), bubbles_.end(),
                       [bubble](const engine::RefPtr<MenuItemSpriteScale>& b) { return b.get() == bubble; });
}

std::vector<MenuItemSpriteScale*> GameFlyingLetters::getBubbles() const {
    std::vector<MenuItemSpriteScale*> out;
    for (const auto& b : bubbles_) out.push_back(b.get());
    return out;
}

void GameFlyingLetters::tappedLetter(engine::Ref* sender) {
    auto* bubble = dynamic_cast<MenuItemSpriteScale*>(sender);
    if (!bubble || !inPlay(bubble)) return;
    play(Vesk_Utilities::append("", bubble->getTag(), "s.mp3"));
    if (bubble->getTag() != target_) {
        getCat()->runAnimation(Vesk_Cat::kWrong);
        return;
    }

    ++caught_;
    play("magic.mp3");
    play("cardflip.mp3");
    LettersBurst::add(this, "big_explosion.plist", bubble->getPosition(), kBurstZ);
    if (caught_ < kNeeded) {
        getCat()->runAnimation(Vesk_Cat::kRight);
        shrinkAway(bubble);
        return;
    }
    // Every bubble still flying goes with the last catch.
    const std::vector<engine::RefPtr<MenuItemSpriteScale>> flying = bubbles_;
    for (const auto& b : flying) shrinkAway(b.get());
    unschedule(&GameFlyingLetters::spawnLetter);
    scheduleOnce(&GameFlyingLetters::gameDone, kNextGameDelay);
    getCat()->allDoneGoToSky();
}

// Out of play at once; the picture shrinks away and then leaves the layer.
void GameFlyingLetters::shrinkAway(MenuItemSpriteScale* bubble) {
    using namespace engine;
    dropFromPlay(bubble);
    bubble->stopAllActions();
    bubble->runAction(Sequence::create(ScaleTo::create(kShrinkSeconds, 0),
                                       CallFuncN::create([this](Node* n) { removeMenuItem(n); })));
}

void GameFlyingLetters::dropFromPlay(const engine::Node* bubble) {
    bubbles_.erase(std::remove_if(bubbles_.begin(), bubbles_.end(),
                                  [bubble](const engine::RefPtr<MenuItemSpriteScale>& b) { return b.get() == bubble; }),
                   bubbles_.end());
}

void GameFlyingLetters::removeMenuItem(engine::Node* bubble) {
    dropFromPlay(bubble);
    if (engine::Node* menu = bubble->getParent()) menu->removeFromParent();
}

void GameFlyingLetters::gameDone(float dt) { winGame(dt); }
