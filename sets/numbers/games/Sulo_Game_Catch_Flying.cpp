/*
 * Runs a catching game in which flying numbers are tapped until enough copies of the target are
 * caught. The constructor draws the target and launches the first wave; FlyingWaves calls back to
 * makeNumber for its items, and each item's tap arrives at tappedNumber. There the tag is compared
 * with target_, and caught_ counts up to kNeeded. The spoken question comes in two parts, with
 * finishGameSound adding the number after the opening phrase.
 */
#include "sets/numbers/games/Sulo_Game_Catch_Flying.h"

#include <string>

#include "engine/AudioEngine.h"
#include "engine/Random.h"
#include "engine/SpriteFrameCache.h"
#include "sets/numbers/NumbersDifficulty.h"
#include "sets/numbers/NumbersPrompt.h"
#include "sets/numbers/NumbersWords.h"
#include "sets/numbers/Sulo_Game.h"
#include "sets/numbers/Sulo_Utilities.h"
#include "shell/MenuItemSpriteScale.h"

namespace {

void play(const std::string& sound) { engine::AudioEngine::shared().playEffect(sound); }

const NumbersPrompt& prompt() {
    // The number is a separate clip from the phrase, so how long to wait for it depends on the
    // language; English has its own constant outside this table.
    static const LanguageDelays delays({{"jp", 1.02f},
                                        {"fr", 1.70f},
                                        {"ge", 1.23f},
                                        {"tc", 1.40f},
                                        {"sc", 1.34f},
                                        {"ko", 0.001f},
                                        {"sp", 1.62f},
                                        {"ru", 1.53f},
                                        {"fa", 0.88f},
                                        {"bp", 1.54f},
                                        {"ar", 1.42f}},
                                       0);
    static const NumbersPrompt p{"game3-part1.mp3", Sulo_Game_Catch_Flying::kEnglishNumberDelay, "find_number.mp3",
                                 delays};
    return p;
}

int highest() {
    return NumbersDifficulty::isAdvanced() ? Sulo_Game_Catch_Flying::kAdvancedHighest
                                           : Sulo_Game_Catch_Flying::kNormalHighest;
}

}  // namespace

engine::Scene* Sulo_Game_Catch_Flying::scene() { return sceneOf<Sulo_Game_Catch_Flying, Sulo_Game>(); }

Sulo_Game_Catch_Flying* Sulo_Game_Catch_Flying::create() { return engine::makeAutoreleased<Sulo_Game_Catch_Flying>(); }

Sulo_Game_Catch_Flying::Sulo_Game_Catch_Flying()
    : OverlayGame(SetId::Numbers, kGameId),
      waves_(this, {"Sulo_Game_Catch_Flying", visibleSize(), &highest, [this](int n) { return makeNumber(n); }}),
      question_(this) {
    const bool upperTens = (engine::Random::arc4random() & 1) != 0;
    const int base = NumbersDifficulty::isAdvanced() ? (upperTens ? 21 : 11) : 1;
    engine::SpriteFrameCache::shared().addSpriteFramesWithFile("Vesk_Graphics.plist");
    FlyingWaves::addWingsAnimation();
    // The remainder runs from 0 to 8, so with base 21 the target is 21 to 29 and never the round
    // 30. The waves need the target, so start() has to follow this line.
    target_ = base + static_cast<int>(engine::Random::arc4random() % 9);
    // The first wave is already flying when the scene is first drawn.
    waves_.start(target_);
}

MenuItemSpriteScale* Sulo_Game_Catch_Flying::makeNumber(int n) {
    const std::string picture = Sulo_Utilities::append("ci", n, ".png");
    return MenuItemSpriteScale::itemWithFiles(picture, picture, this, &Sulo_Game_Catch_Flying::tappedNumber);
}

void Sulo_Game_Catch_Flying::onEnter() {
    OverlayGame::onEnter();
    takeTouches();
    if (GameOverlay* overlay = getOverlay())
        overlay->setGameQuestion2("Touch all the flying " + Sulo_Utilities::toString(target_) + "s!",
                                  NumbersWords::textWithNumber("find_number_x", target_));
}

void Sulo_Game_Catch_Flying::onExit() {
    waves_.clear();
    OverlayGame::onExit();
}

bool Sulo_Game_Catch_Flying::touchBegan(engine::Touch*) { return true; }

void Sulo_Game_Catch_Flying::startGameSound(float) { prompt().ask(question_, [this] { finishGameSound(0); }); }

// English plays its own clip of the number, p7.mp3 for 7, instead of the general one that a tap
// speaks.
void Sulo_Game_Catch_Flying::finishGameSound(float) {
    if (Sulo_Utilities::isEng())
        play(Sulo_Utilities::append("p", target_, ".mp3"));
    else
        NumbersWords::sayNumber(target_);
}

void Sulo_Game_Catch_Flying::tappedNumber(engine::Ref* sender) {
    auto* item = dynamic_cast<MenuItemSpriteScale*>(sender);
    // A sender that isn't a card, or a number no longer in play, is ignored before it can be
    // spoken or counted.
    if (!item || !waves_.inPlay(item)) return;
    NumbersWords::sayNumber(item->getTag());
    if (item->getTag() != target_) {
        scheduleOnOverlay(&GameOverlay::wrongAnswer, kReactionDelay);
        play("click.mp3");
        return;
    }
    ++caught_;
    play("magic.mp3");
    play("click.mp3");
    GameOverlay* overlay = getOverlay();
    if (overlay) overlay->particle(item->getPosition());
    scheduleOnOverlay(&GameOverlay::rightAnswer, kReactionDelay);
    // The first five catches remove just the tapped number; the sixth brings caught_ to 6 and ends
    // the waves. Each catch gets the overlay's right-answer reaction, the last one preFinalAnswer
    // as well.
    if (caught_ >= kNeeded) {
        // Every number still flying goes with the last catch.
        waves_.finish();
        if (overlay) overlay->preFinalAnswer();
    } else {
        waves_.shrinkAway(item);
    }
    play("click.mp3");
}
