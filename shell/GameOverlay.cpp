/*
 * Builds the fixed parts shown over a running game and turns each answer into looks, sounds and
 * timed steps. The constructor places the bar, buttons and children from the visible size; onEnter
 * chooses the music and hangs the background on the sibling game layer. Feedback runs on one-shot
 * timers: an answer sets a look and usually asks for resetKids, while a win passes from
 * preFinalAnswer through finalAnswer to randomGame, which calls the menu's nextGame. The stored
 * gameChosen selects the menu each time one is needed, so it has to be set before the overlay
 * enters.
 */
#include "shell/GameOverlay.h"

#include "engine/AudioEngine.h"
#include "engine/KeyValueStore.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "shell/KidsVoices.h"
#include "shell/LabelFit.h"
#include "shell/MenuItemSpriteScale.h"
#include "shell/OverlayGame.h"
#include "shell/ServicesCommon.h"

namespace {

using Look = ReactingKids::Look;

constexpr float kBarFromTop = 40;
constexpr float kQuestionFromTop = 45;
constexpr float kButtonInset = 45;
constexpr float kButtonScale = 0.7f;
constexpr float kTitleBarScaleX = 2;
// The children stand this far in from the bottom corners.
constexpr float kKidsInset = 5;

engine::KeyValueStore& store() { return engine::KeyValueStore::shared(); }
engine::AudioEngine& audio() { return engine::AudioEngine::shared(); }

// Read afresh at each call, so a number stored while the overlay is up counts from the next step
// or tap on.
int chosenGame() { return store().getInt("gameChosen"); }

engine::ParticleSystem* burst(const char* file, const engine::Vec2& at) {
    engine::ParticleSystem* particles = engine::ParticleSystem::create(file);
    particles->setPosition(at);
    return particles;
}

}  // namespace

// The profile is kept by reference and read throughout the overlay's life, so it has to outlive
// it.
GameOverlay::GameOverlay(const GameOverlayProfile& profile)
    : profile_(profile), visible_(OverlayGame::visibleSizeOf(profile.services)) {
    titleBar_ = engine::Sprite::create("pinkbar.png");
    titleBar_->setPosition(visible_.width / 2, visible_.height - kBarFromTop);
    titleBar_->setScaleX(kTitleBarScaleX);
    addChild(titleBar_, kTitleBarZ);
    addButtons();
    engine::SpriteFrameCache::shared().addSpriteFramesWithFile("boygirl.plist");
    addKids();
}

void GameOverlay::addButtons() {
    backButton_ = MenuItemSpriteScale::itemWithFiles("bt_Back.png", "bt_Back.png", this, &GameOverlay::btnTappedBack);
    backButton_->setPosition(kButtonInset, visible_.height - kBarFromTop);
    backButton_->setScale(kButtonScale);
    speakerButton_ =
        MenuItemSpriteScale::itemWithFiles("bt_Speaker.png", "bt_Speaker.png", this, &GameOverlay::repeatGameSound);
    speakerButton_->setScale(kButtonScale);
    speakerButton_->setPosition(visible_.width - kButtonInset, visible_.height - kBarFromTop);
    engine::Menu* menu = engine::Menu::create({backButton_, speakerButton_});
    // With the menu at the origin, the buttons' positions are the overlay's own coordinates.
    menu->setPosition(0, 0);
    addChild(menu, kButtonsZ);
}

void GameOverlay::addKids() {
    kids_.addTo(this, ReactingKids::Layering{kBoyZ, kGirlZ, kBoyZ, 0});
    engine::Sprite* boy = kids_.getBoy();
    const engine::Size& b = boy->getContentSize();
    // Half the size plus the inset: a picture 200 wide gets x 105, which puts its left edge at 5
    // with a centred anchor.
    boy->setPosition(b.width / 2 + kKidsInset, b.height / 2 + kKidsInset);
    engine::Sprite* girl = kids_.getGirl();
    const engine::Size& g = girl->getContentSize();
    girl->setPosition(visible_.width - g.width / 2 - kKidsInset, g.height / 2 + kKidsInset);
}

void GameOverlay::onEnter() {
    engine::Layer::onEnter();
    startMusic();
    addBackground();
}

// Takes the first menu whose lastGame is not below the id, so the list must not be empty. With
// menus ending at 10 and 20, id 10 gets the first, 11 the second, and 25 falls through to the
// second.
const GameOverlayMenu& GameOverlay::menuOf(int game) const {
    for (const GameOverlayMenu& menu : profile_.menus)
        if (game <= menu.lastGame) return menu;
    return profile_.menus.back();
}

const GameOverlayMenu& GameOverlay::menuOfChosenGame() const { return menuOf(chosenGame()); }

void GameOverlay::startMusic() {
    const GameOverlayMenu& menu = menuOfChosenGame();
    if (store().getBool(menu.musicSwitch)) {
        // Music that is already playing runs on, whatever its track, so going from game to game
        // does not restart it. The volume is set in both cases.
        if (!audio().isBackgroundMusicPlaying()) audio().playBackgroundMusic(menu.music, true);
        audio().setBackgroundMusicVolume(kMusicVolume);
    } else if (profile_.musicOffStops) {
        audio().stopBackgroundMusic();
    }
}

void GameOverlay::addBackground() {
    // Found by tag among the siblings, so the game layer has to be in the parent before the
    // overlay enters.
    engine::Node* game = getParent() ? getParent()->getChildByTag(OverlayGame::kTag) : nullptr;
    if (!game) {
        engine::log("%s: no game layer beside the overlay; no background", profile_.setWord);
        return;
    }
    engine::Sprite* background = engine::Sprite::create(profile_.background);
    background->setScale(profile_.backgroundScale);
    background->setAnchorPoint(engine::Vec2(0, 0));
    background->setPosition(0, 0);
    if (profile_.inlay) {
        engine::Sprite* inlay = engine::Sprite::create(profile_.inlay);
        const engine::Size& size = background->getContentSize();
        inlay->setPosition(size.width / 2, size.height / 2);
        inlay->setScale(profile_.inlayScale);
        // As a child of the background the inlay is scaled by both factors: 2 for the background
        // and 0.5 for the inlay draw it at its own size.
        background->addChild(inlay);
    }
    // Depth -2 keeps the picture behind game children added at the usual 0.
    game->addChild(background, -2);
}

engine::Label* GameOverlay::setGameQuestion(const std::string& englishText, const std::string& key) {
    // The lookup is made only outside English, so an English text needs no entry under the key.
    return addQuestion(ServicesCommon::isEng() ? englishText : SetServices::of(profile_.services).localizedString(key));
}

engine::Label* GameOverlay::setGameQuestion2(const std::string& englishText, const std::string& otherText) {
    return addQuestion(ServicesCommon::isEng() ? englishText : otherText);
}

// The overlay keeps no pointer to the label; whoever holds the returned one can change or remove
// it later.
engine::Label* GameOverlay::addQuestion(const std::string& text) {
    engine::Label* label =
        engine::Label::create(text, SetServices::of(profile_.services).localFont(), kQuestionSize);
    label->setColor(engine::Color3B::white());
    label->setPosition(visible_.width / 2, visible_.height - kQuestionFromTop);
    addChild(label, kQuestionZ);
    LabelFit::shrinkToWidth(label, kQuestionWidth);
    kids_.startBlinking();
    return label;
}

void GameOverlay::rightAnswer(float) {
    KidsVoices::praise();
    kids_.show(Look::Right);
    // Dropping the pending rest gives the new look its full time. With answers at 0 s and 1 s the
    // rest comes at 2.5 s; rescheduling alone would count the second already passed and bring it
    // at 1.5 s. After jump() has frozen the children, no rest is asked for.
    unschedule(&GameOverlay::resetKids);
    if (!kids_.isFrozen()) scheduleOnce(&GameOverlay::resetKids, kRestAgain);
}

void GameOverlay::wrongAnswer(float) {
    KidsVoices::correction();
    kids_.show(Look::Wrong);
    unschedule(&GameOverlay::resetKids);
    scheduleOnce(&GameOverlay::resetKids, kRestAgain);
}

void GameOverlay::resetKids(float) {
    if (profile_.logsSteps) engine::log("RESET");
    kids_.show(Look::Rest);
}

void GameOverlay::preFinalAnswer(float) {
    kids_.show(Look::Right);
    audio().playEffect("magic.mp3");
    // A rest left from an answer 1 s ago would come in 0.5 s, before finalAnswer at 0.85 s, and
    // take the right look away.
    unschedule(&GameOverlay::resetKids);
    scheduleOnce(&GameOverlay::finalAnswer, kFinalAfter);
}

void GameOverlay::addStamps() {
    addChild(burst("stamp.plist", kids_.getBoy()->getPosition()), 0);
    addChild(burst("stamp.plist", kids_.getGirl()->getPosition()), 0);
}

void GameOverlay::finalAnswer(float) {
    if (profile_.logsSteps) engine::log("FINAL");
    // The bursts take the children's positions as they are now, before the jump below starts.
    addStamps();
    kids_.show(Look::Won);
    KidsVoices::cheer();
    // 20 jumps in 14 s take 0.7 s each, the same pace as the 40 in 28 s of jump().
    if (!kids_.isFrozen()) kids_.jump(kJumpSeconds, kJumps);
    // A game may call this step directly, without preFinalAnswer, and then a rest can still be
    // pending that would end the won look early.
    unschedule(&GameOverlay::resetKids);
    scheduleOnce(&GameOverlay::randomGame, kNextAfter);
}

void GameOverlay::jump() {
    // The frozen state is what later keeps rightAnswer from scheduling a rest and finalAnswer from
    // starting its shorter jump.
    kids_.freeze();
    addStamps();
    KidsVoices::cheer();
    kids_.show(Look::Won);
    kids_.jump(kSongJumpSeconds, kSongJumps);
}

void GameOverlay::particle(const engine::Vec2& at) {
    engine::ParticleSystem* stars = burst("star.plist", at);
    // The burst leaves the overlay when it has finished, so repeated calls do not pile up dead
    // particle nodes.
    stars->setAutoRemoveOnFinish(true);
    addChild(stars, kParticleZ);
}

// Calling an empty std::function throws, hence the test. The step may change the scene, and both
// callers make it their last act.
void GameOverlay::callChain(const std::function<void()>& step, const char* what) const {
    if (!step) {
        engine::log("%s: no %s hooked up; the game stays", profile_.setWord, what);
        return;
    }
    step();
}

void GameOverlay::randomGame(float) { callChain(menuOfChosenGame().nextGame, "next step of the play chain"); }

void GameOverlay::btnTappedBack(engine::Ref*) {
    if (profile_.buttonsClick) audio().playEffect("click.mp3");
    const int game = chosenGame();
    if (profile_.logsSteps) engine::log("GOING BACK : %i", game);
    callChain(menuOf(game).back, "way back to the title menu");
}

// Replays only when the stored id, the set's range and the layer on show agree. For a set of games
// 1 to 20, a stored 25 stops at the range check, and a stored 7 with game 6 on show stops at the
// last one.
void GameOverlay::repeatGameSound(engine::Ref*) {
    if (profile_.buttonsClick) audio().playEffect("click.mp3");
    const int id = chosenGame();
    if (id < profile_.firstGame || id > profile_.lastGame) {
        engine::log("%s: gameChosen %d is no game of the set; the question is not repeated", profile_.setWord, id);
        return;
    }
    engine::Node* layer = getParent() ? getParent()->getChildByTag(OverlayGame::kTag) : nullptr;
    if (!layer) {
        engine::log("%s: no game layer beside the overlay; the question is not repeated", profile_.setWord);
        return;
    }
    OverlayGame* game = engine::nodeCast<OverlayGame>(layer, "game layer");
    if (!game) return;
    if (game->getGameId() != id) {
        engine::log("%s: the game on show is game %d, not game %d; the question is not repeated", profile_.setWord,
                    game->getGameId(), id);
        return;
    }
    game->startGameSound(OverlayGame::kSpeakerDt);
}
