/*
 * Each door is a button that carries its open picture as a hidden child, and the answer core sorts
 * its taps into a right and a wrong step. Both steps sound the knock first. The wrong one then
 * schedules the overlay's correction, while the right one stores the door in knocked_ and
 * schedules endGame. That later call reads knocked_ to know which picture to show and where the
 * sparkles go, so the door has to be stored before it runs.
 */
#include "sets/numbers/DoorGame.h"

#include "engine/AudioEngine.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/numbers/NumbersWords.h"
#include "sets/numbers/Sulo_Utilities.h"
#include "shell/GameOverlay.h"
#include "shell/MenuItemSpriteScale.h"

DoorGame::DoorGame(int gameId, Knock knock)
    : OverlayGame(SetId::Numbers, gameId),
      knock_(knock),
      doors_(
          this, [this](engine::MenuItem* door) { wrongAnswer(door); },
          [this](engine::MenuItem* door, const TapAnswers::Find&) { rightAnswer(door); }),
      question_(this) {}

MenuItemSpriteScale* DoorGame::addDoor(int picture, int tag, const engine::Vec2& at, bool right) {
    using namespace engine;
    MenuItemSpriteScale* door = doors_.button(Sulo_Utilities::append("door", picture, ".png"), tag, at);
    Sprite* open = Sprite::create(Sulo_Utilities::append("door", picture, "a.png"));
    // Its right edge on the door's right edge, as the door swings open to the left.
    open->setAnchorPoint(Vec2(1, 0.5f));
    // Measured in the door's own space, so the open picture keeps its place on the door wherever
    // the door stands.
    open->setPosition(door->getContentSize().width, door->getContentSize().height / 2);
    open->setVisible(false);
    door->addChild(open, 0, kOpenTag);
    doors_.add(door, right);
    return door;
}

engine::Sprite* DoorGame::openPictureOf(engine::MenuItem* door) {
    engine::Node* open = door ? door->getChildByTag(kOpenTag) : nullptr;
    if (!open) {
        engine::log("DoorGame: the door has no open picture");
        return nullptr;
    }
    return engine::nodeCast<engine::Sprite>(open, "open door");
}

void DoorGame::knock(engine::MenuItem* door) const {
    if (knock_.saysNumber) NumbersWords::sayNumber(door->getTag());
    engine::AudioEngine::shared().playEffect("door-knock.mp3");
}

void DoorGame::rightAnswer(engine::MenuItem* door) {
    knocked_ = door;
    knock(door);
    scheduleOnce(&DoorGame::endGame, knock_.openAfter);
}

void DoorGame::wrongAnswer(engine::MenuItem* door) {
    knock(door);
    scheduleOnOverlay(&GameOverlay::wrongAnswer, kCorrectionDelay);
}

void DoorGame::endGame(float) {
    // The mask leaves 0 to 3 and the added one makes it 1 to 4: a draw of 6 gives 2, so
    // "door3.mp3" plays.
    engine::AudioEngine::shared().playEffect(
        Sulo_Utilities::append("door", static_cast<int>(engine::Random::arc4random() & 3) + 1, ".mp3"));
    // Without a knocked door the lookup logs and returns null, and the game is still won below.
    if (engine::Sprite* open = openPictureOf(knocked_.get())) open->setVisible(true);
    if (GameOverlay* overlay = getOverlay()) {
        overlay->preFinalAnswer();
        if (knocked_) overlay->particle(knocked_->getPosition());
    }
}
