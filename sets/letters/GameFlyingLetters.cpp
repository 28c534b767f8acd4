/*
 * Plays a catching round: onEnter draws a target letter, puts it in the title and starts the waves
 * of bubbles, and tappedLetter counts catches until the fifth ends the round. waves_ gets its
 * bubbles from makeBubble, whose taps come back to tappedLetter. target_, caps_ and caught_ are
 * set anew on each entry. The spoken prompt runs apart from this, as a sentence followed by a
 * timed call for the letter's name.
 */
#include "sets/letters/GameFlyingLetters.h"

#include "engine/AudioEngine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/letters/LetterCards.h"
#include "sets/letters/LettersBurst.h"
#include "sets/letters/Vesk_Cat.h"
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

GameFlyingLetters::GameFlyingLetters()
    : waves_(this, {"GameFlyingLetters", visibleSize(), [] { return kLetters; },
                    [this](int letter) { return makeBubble(letter); }}) {}

GameFlyingLetters* GameFlyingLetters::create() {
    auto* game = engine::makeAutoreleased<GameFlyingLetters>();
    // The cat goes in before the background, so the depths 255 and 0, not the order of adding, put
    // it in front.
    game->addCat(kCatZ);
    game->addBackground(kBackgroundZ);
    game->addTitleBar();
    game->addButtons();
    FlyingWaves::addWingsAnimation();
    return game;
}

void GameFlyingLetters::onEnter() {
    LettersGameFrame::onEnter();
    waves_.clear();
    // caps_ and target_ must be set before the title and the waves: letterText and makeBubble read
    // caps_, and start takes the target.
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

    waves_.start(target_);
}

void GameFlyingLetters::onExit() {
    waves_.clear();
    LettersGameFrame::onExit();
}

std::string GameFlyingLetters::letterText(int letter) const {
    // Counts on from the first character of the chosen case, so letter 3 gives 'C' or 'c'. The
    // result is a letter for 1 to 26.
    return std::string(1, static_cast<char>((caps_ ? 'A' : 'a') + letter - 1));
}

void GameFlyingLetters::startGameSound(float) {
    engine::log("THE SOUND");
    if (Vesk_Utilities::isEng()) {
        play("catchflying.mp3");
        // Sentence and name are separate sounds, so the name has to wait; played at once they
        // would overlap.
        scheduleOnce(&GameFlyingLetters::finishGameSound, kEnglishNameDelay);
        return;
    }
    play(Vesk_Utilities::localizedSound(isFarsi() ? "catch_flying_a.mp3" : "choose.mp3"));
    // The wait depends on the language, because the sentences differ in length: 0.964 s for "fr",
    // 1 s for a language that is not in the table.
    scheduleOnce(&GameFlyingLetters::finishGameSound2, nameDelays().forLanguage(Vesk_Utilities::languageString()));
}

void GameFlyingLetters::finishGameSound(float) { play(Vesk_Utilities::append("", target_, "p.mp3")); }

void GameFlyingLetters::finishGameSound2(float) {
    const std::string name = LetterCards::letterName(target_);
    engine::log("WUT %s", name.c_str());
    play(name);
}

MenuItemSpriteScale* GameFlyingLetters::makeBubble(int letter) {
    using namespace engine;
    // One of the eight bubble pictures.
    const std::string picture = Vesk_Utilities::append("wci-", static_cast<int>(Random::arc4random() & 7) + 1, ".png");
    MenuItemSpriteScale* bubble =
        MenuItemSpriteScale::itemWithFiles(picture, picture, this, &GameFlyingLetters::tappedLetter);
    const Vec2 centre(bubble->getContentSize().width / 2, bubble->getContentSize().height / 2);

    Sprite* face = Sprite::create(Vesk_Utilities::append(caps_ ? "lsc-" : "lsl-", letter, ".png"));
    face->setPosition(centre);
    bubble->addChild(face);
    return bubble;
}

void GameFlyingLetters::tappedLetter(engine::Ref* sender) {
    auto* bubble = dynamic_cast<MenuItemSpriteScale*>(sender);
    // Drops a tap on a bubble that is out of play before it can make a sound or count as a catch.
    if (!bubble || !waves_.inPlay(bubble)) return;
    play(Vesk_Utilities::append("", bubble->getTag(), "s.mp3"));
    // A wrong letter is spoken too but costs nothing: caught_ stays as it was.
    if (bubble->getTag() != target_) {
        getCat()->runAnimation(Vesk_Cat::kWrong);
        return;
    }

    ++caught_;
    play("magic.mp3");
    play("cardflip.mp3");
    LettersBurst::add(this, "big_explosion.plist", bubble->getPosition(), kBurstZ);
    // Catches one to four shrink just the tapped bubble; the fifth falls through to the end of the
    // round.
    if (caught_ < kNeeded) {
        getCat()->runAnimation(Vesk_Cat::kRight);
        waves_.shrinkAway(bubble);
        return;
    }
    // Every bubble still flying goes with the last catch.
    waves_.finish();
    // The round is won 5 s later, which leaves time for the cat's closing animation started below.
    scheduleOnce(&GameFlyingLetters::gameDone, kNextGameDelay);
    getCat()->allDoneGoToSky();
}

void GameFlyingLetters::gameDone(float dt) { winGame(dt); }
