/*
 * Deals twelve balloons of three drawn colours into a grid and lets the child find those of one
 * target colour. The constructor draws the colours, picks the target and registers each balloon
 * with answers_; onEnter and startGameSound then put the question for that target. A tap goes from
 * tapBalloon to answers_, which calls back wrongAnswer or rightAnswer. The balloon's tag holds its
 * colour number, from which both choose the word to speak.
 */
#include "sets/party/games/Talo_Game_Touch_Balloons.h"

#include <algorithm>
#include <cmath>

#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/MenuItem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/party/PartyColours.h"
#include "sets/party/Talo_Game.h"
#include "sets/party/Talo_Utilities.h"
#include "shell/DrawAgain.h"
#include "shell/FreeSlots.h"
#include "shell/MenuItemSpriteScale.h"

namespace {

// Half the grid's width: four columns have three steps of 160 between them, 480 in all, so
// starting 240 left of the middle centres them.
constexpr float kGridFromMiddle = 240;
constexpr float kColumnStep = 160;
constexpr float kTopRowBelowTop = 200;
constexpr float kRowStep = 165;
constexpr float kColourAfterQuestion = 1.5f;
constexpr float kLastPartAfterColour = 0.6f;

void play(const std::string& sound) { engine::AudioEngine::shared().playEffect(sound); }

std::string balloonPicture(int colour, const char* kind) {
    return Talo_Utilities::append("balloon-", colour, std::string(kind) + ".png");
}

// Serves as the overlay's question key and, with ".mp3" added, as the sound's name in languages
// other than English.
std::string questionKey(int colour) { return std::string("touch_all_") + PartyColours::name(colour); }

}  // namespace

engine::Scene* Talo_Game_Touch_Balloons::scene() { return sceneOf<Talo_Game_Touch_Balloons, Talo_Game>(); }

Talo_Game_Touch_Balloons* Talo_Game_Touch_Balloons::create() {
    return engine::makeAutoreleased<Talo_Game_Touch_Balloons>();
}

Talo_Game_Touch_Balloons::Talo_Game_Touch_Balloons()
    : OverlayGame(SetId::Party, kGameId),
      answers_(
          this, [this](engine::MenuItem* balloon) { wrongAnswer(balloon); },
          [this](engine::MenuItem* balloon, const TapAnswers::Find& find) { rightAnswer(balloon, find); }),
      question_(this) {
    // The colours must differ: one drawn twice would mark eight balloons as right while answers_
    // needs only four.
    const std::vector<int> colours =
        DrawAgain::distinct(kColoursShown, &PartyColours::draw, 1, kColours, "Talo_Game_Touch_Balloons colours");
    std::copy(colours.begin(), colours.end(), colours_.begin());
    // Picked from the colours on show, so there are balloons to find.
    target_ = colours_[static_cast<size_t>(engine::Random::arc4randomBelow(kColoursShown))];
    answers_.setNeeded(kPerColour);

    // Places 0 to 3 hold the first colour, 4 to 7 the second, 8 to 11 the third; each balloon
    // of the grid takes a free place.
    FreeSlots places(kBalloons);
    const float x0 = std::floor(visibleSize().width / 2 - kGridFromMiddle);
    const float y0 = std::floor(visibleSize().height - kTopRowBelowTop);
    for (int i = 0; i < kBalloons; ++i) {
        // As no place is taken twice, each colour gets exactly four balloons; place 6, for
        // example, gives 6 / 4 = 1, the second colour.
        const int place =
            places.take([] { return engine::Random::arc4randomBelow(kBalloons); }, "Talo_Game_Touch_Balloons places");
        const int colour = colours_[static_cast<size_t>(place / kPerColour)];
        const std::string picture = balloonPicture(colour, "a");
        MenuItemSpriteScale* balloon =
            MenuItemSpriteScale::itemWithFiles(picture, picture, this, &Talo_Game_Touch_Balloons::tapBalloon);
        // Balloon 6 stands in column 2 of row 1, at x0 + 320 and y0 - 165.
        balloon->setPosition(x0 + kColumnStep * static_cast<float>(i % kColumns),
                             y0 - kRowStep * static_cast<float>(i / kColumns));
        balloon->setTag(colour);
        answers_.add(balloon, colour == target_);
    }
}

void Talo_Game_Touch_Balloons::onEnter() {
    OverlayGame::onEnter();
    if (GameOverlay* overlay = getOverlay())
        overlay->setGameQuestion(std::string("Touch all the ") + PartyColours::name(target_) +
                                     " balloons to blow them up!",
                                 questionKey(target_));
}

void Talo_Game_Touch_Balloons::startGameSound(float) {
    if (!Talo_Utilities::isEng()) {
        question_.ask(Talo_Utilities::localizedSound(questionKey(target_) + ".mp3"), {});
        return;
    }
    question_.ask("game3-part1.mp3", {SpokenQuestion::saying(kColourAfterQuestion, PartyColours::word(target_)),
                                      SpokenQuestion::saying(kLastPartAfterColour, "game3-part3.mp3")});
}

void Talo_Game_Touch_Balloons::tapBalloon(engine::Ref* sender) { answers_.answer(sender); }

void Talo_Game_Touch_Balloons::wrongAnswer(engine::MenuItem* balloon) {
    play(PartyColours::word(balloon->getTag()));
    play("click.mp3");
    // After the colour's word.
    scheduleOnOverlay(&GameOverlay::wrongAnswer, kReactionDelay);
}

void Talo_Game_Touch_Balloons::rightAnswer(engine::MenuItem* balloon, const TapAnswers::Find& find) {
    play("click.mp3");
    scheduleOnOverlay(&GameOverlay::rightAnswer, kReactionDelay);
    GameOverlay* overlay = getOverlay();
    if (overlay) overlay->particle(balloon->getPosition());
    play("magic.mp3");
    play(PartyColours::word(balloon->getTag()));
    // Hidden, not removed: its tag and position are still read below for the picture that takes
    // its place.
    balloon->setVisible(false);

    engine::Sprite* blown = engine::Sprite::create(balloonPicture(balloon->getTag(), "b"));
    blown->setScale(kBlownScale);
    blown->setPosition(balloon->getPosition());
    // The two actions overlap: the picture grows from a quarter to full size in 0.25 s while it
    // rises 1500 in 5 s, which is 300 a second.
    blown->runAction(engine::ScaleTo::create(kBlowSeconds, 1.0f));
    blown->runAction(engine::MoveBy::create(kRiseSeconds, engine::Vec2(0, kRise)));
    addChild(blown, kBlownZ);
    play("balloonfill.mp3");

    if (find.last && overlay) overlay->preFinalAnswer();
}
