/*
 * Sets up a row of coloured balloons over a panda and decides what a dropped balloon does. The
 * constructor draws the asked colour first and the others around it, and each piece carries its
 * colour as its tag. The question's text, key and sounds are all made from target_. DragPieces
 * handles the dragging and calls dropped at the release, where the tag alone decides between the
 * panda's hand and the way home.
 */
#include "sets/party/games/Talo_Game_Give_Balloon.h"

#include "engine/AudioEngine.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/party/PartyColours.h"
#include "sets/party/Talo_Game.h"
#include "sets/party/Talo_Utilities.h"
#include "shell/DrawAgain.h"

namespace {

constexpr float kRowFromMiddle = 200;
constexpr float kBalloonStep = 140;
constexpr float kBalloonsBelowTop = 190;
constexpr float kPandaAboveBottom = 25;
// Measured from the middle of the panda, so the hand must be set again if the picture changes.
const engine::Vec2 kHandFromPanda(140, 45);
// The game is won at once; the praise comes as in the other games.
constexpr float kWonAfter = 0.001f;
// A balloon grows while it is carried (at every move), so a plain tap leaves it as it is.
const DragPiecesProfile kDrag{0, 1.3f, DragChoices::Grow::AtEveryMove, 1};

void play(const std::string& sound) { engine::AudioEngine::shared().playEffect(sound); }

// The colour's name becomes part of the key, and of the sound name in startGameSound, so renaming
// a colour breaks both lookups.
std::string questionKey(int colour) { return std::string("give_panda_") + PartyColours::name(colour); }

}  // namespace

engine::Scene* Talo_Game_Give_Balloon::scene() { return sceneOf<Talo_Game_Give_Balloon, Talo_Game>(); }

Talo_Game_Give_Balloon* Talo_Game_Give_Balloon::create() { return engine::makeAutoreleased<Talo_Game_Give_Balloon>(); }

Talo_Game_Give_Balloon::Talo_Game_Give_Balloon()
    : DragPieces(SetId::Party, kGameId, kDrag),
      target_(DrawAgain::until(&PartyColours::draw, [](int c) { return c != kOrange; }, 1, PartyColours::kCount,
                               "Talo_Game_Give_Balloon target")),
      question_(this) {
    const int place = static_cast<int>(engine::Random::arc4random() % kBalloons);
    // The filter keeps the target out, so exactly one balloon is right. Orange may still appear
    // here as a wrong one.
    std::vector<int> colours = DrawAgain::distinct(
        kBalloons - 1, &PartyColours::draw, [this](int c) { return c != target_; }, 1, PartyColours::kCount,
        "Talo_Game_Give_Balloon colours");
    // With three colours drawn, place 0 to 3 is a valid spot, 3 being the end. Target 2 at place 1
    // among 4, 5, 1 gives 4, 2, 5, 1.
    colours.insert(colours.begin() + place, target_);

    // The balloons stand at -200, -60, 80 and 220 from the middle, so the row sits slightly to the
    // right.
    const float x0 = visibleSize().width / 2 - kRowFromMiddle;
    for (int i = 0; i < kBalloons; ++i) {
        const int colour = colours[static_cast<size_t>(i)];
        addPiece(Talo_Utilities::append("bal", colour, ".png"),
                 engine::Vec2(x0 + kBalloonStep * static_cast<float>(i), visibleSize().height - kBalloonsBelowTop),
                 colour);
    }
    panda_ = engine::Sprite::create("panda.png");
    panda_->setPosition(visibleSize().width / 2, panda_->getContentSize().height / 2 + kPandaAboveBottom);
    addChild(panda_);
    // Any balloon picture would do, as the mark serves for its position alone. The scene owns it
    // and the panda; the members are plain pointers.
    handMark_ = engine::Sprite::create("bal1.png");
    handMark_->setPosition(panda_->getPosition() + kHandFromPanda);
    handMark_->setOpacity(0);
    addChild(handMark_);
}

void Talo_Game_Give_Balloon::onEnter() {
    DragPieces::onEnter();
    if (GameOverlay* overlay = getOverlay())
        overlay->setGameQuestion(std::string("Can you give this panda a ") + PartyColours::name(target_) + " balloon?",
                                 questionKey(target_));
}

void Talo_Game_Give_Balloon::startGameSound(float) {
    if (!Talo_Utilities::isEng()) {
        question_.ask(Talo_Utilities::localizedSound(std::string("panda_") + PartyColours::name(target_) + ".mp3"), {});
        return;
    }
    // The English second part is found by the colour's number, the other languages' sound by its
    // name.
    question_.ask("game6-part1.mp3",
                  {SpokenQuestion::saying(kSecondPartAfter, Talo_Utilities::append("game6-balloon", target_, ".mp3"))});
}

// The release point is not used, so the right balloon wins wherever it is let go.
void Talo_Game_Give_Balloon::dropped(DragPiece* balloon, const engine::Vec2&) {
    if (balloon->getTag() == target_) {
        close();
        takeOut(balloon);
        // The burst must come before the balloon is moved to the hand, so that it shows where the
        // balloon was let go.
        if (GameOverlay* overlay = getOverlay()) overlay->particle(balloon->getPosition());
        scheduleOnOverlay(&GameOverlay::rightAnswer, kReactionDelay);
        scheduleOnOverlay(&GameOverlay::preFinalAnswer, kWonAfter);
        balloon->setPosition(handMark_->getPosition());
        play(PartyColours::word(balloon->getTag()));
        scaleBack(balloon);
    } else {
        glideHome(balloon);
        play(PartyColours::word(balloon->getTag()));
        scheduleOnOverlay(&GameOverlay::wrongAnswer, kReactionDelay);
    }
    play("click.mp3");
}
