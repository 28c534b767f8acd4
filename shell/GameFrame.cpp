/*
 * Builds a game's title and speaker button, plays its question and reports its win. The positions
 * and touches depend on the play layer, and the win and the two-part question on the host, both
 * looked up from the game at each use, so a game should be attached to them before it calls these
 * parts. Without a play layer, margins count as zero and touches are read relative to the game
 * itself.
 */
#include "shell/GameFrame.h"

#include "engine/AudioEngine.h"
#include "engine/KeyValueStore.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "shell/GameHost.h"
#include "shell/GameTouches.h"
#include "shell/LabelFit.h"
#include "shell/MenuItemSpriteScale.h"
#include "shell/PlayLayer.h"
#include "shell/ServicesCommon.h"

namespace {

constexpr float kDesignWidth = 1152;
constexpr float kDesignHeight = 640;
constexpr const char* kWordMark = "XXXX";

}  // namespace

GameFrame::GameFrame(const GameFrameProfile& profile, std::string question)
    : profile_(profile), question_(std::move(question)) {}

bool GameFrame::english() { return engine::KeyValueStore::shared().getBool("EN"); }

GameHost* GameFrame::host() { return GameHost::of(this); }

PlayLayer* GameFrame::playLayer() { return PlayLayer::of(this); }

engine::Vec2 GameFrame::margins() {
    PlayLayer* layer = playLayer();
    return layer ? layer->margins() : engine::Vec2(0, 0);
}

engine::Vec2 GameFrame::designPoint(const engine::Touch* touch) {
    PlayLayer* layer = playLayer();
    // The cast gives both branches one pointer type, Node, which the conditional needs.
    return GameTouches::designPoint(touch, layer ? static_cast<engine::Node*>(layer) : this);
}

void GameFrame::addFrame(const Title& title) {
    addTitle(title);
    addSpeaker();
    askQuestion();
}

// English uses the title's own text and ignores key and word; other languages read the set's table
// and swap in the word only when there is one.
std::string GameFrame::titleText(const Title& title) const {
    if (english()) return title.english;
    const std::string text = SetServices::of(profile_.services).localizedString(title.key);
    return title.word.empty() ? text : ServicesCommon::replaceStringWithStringFromString(kWordMark, title.word, text);
}

engine::Label* GameFrame::addTitle(const Title& title) {
    title_ = engine::Label::create(titleText(title), SetServices::of(profile_.services).localFont(), kTitleSize);
    title_->setColor(engine::Color3B(255, 255, 255));
    // The margin moves the title up with the window's edge: 640 - 43 = 597, and a margin of 30
    // makes it 627.
    title_->setPosition(kTitleX, kDesignHeight - kFromEdge + margins().y);
    addChild(title_, profile_.titleZ);
    // Only an English title marked OutsideEnglish keeps its full size however wide it is.
    if (title.fit == TitleFit::Always || !english()) LabelFit::shrinkToWidth(title_, kTitleWidth);
    return title_;
}

MenuItemSpriteScale* GameFrame::addSpeaker() {
    const engine::Vec2 m = margins();
    // The two states need a sprite each, since a node can have only one parent.
    speaker_ = MenuItemSpriteScale::itemWithSprites(engine::Sprite::create(kSpeakerPicture),
                                                    engine::Sprite::create(kSpeakerPicture), this,
                                                    &GameFrame::speakerTapped);
    speaker_->setScale(kSpeakerScale);
    speaker_->setPosition(kDesignWidth - kFromEdge + m.x, kDesignHeight - kFromEdge + m.y);
    engine::Menu* menu = engine::Menu::create({speaker_});
    menu->setPosition(0, 0);
    addChild(menu, 0);
    return speaker_;
}

// askQuestion is virtual, so a game that overrides it also changes what the speaker does.
void GameFrame::speakerTapped(engine::Ref*) { askQuestion(); }

void GameFrame::askQuestion() {
    engine::AudioEngine::shared().playEffect(ServicesCommon::localizedSound(question_));
}

// Goes through the host because the later sound needs its timer; outside a host neither sound
// plays.
void GameFrame::askInTwoParts(float delay, const std::string& later) {
    if (GameHost* h = host()) h->playSound(ServicesCommon::localizedSound(question_), delay, later);
}

void GameFrame::takeTouches() { GameTouches::take(this); }

// The two steps are independent: a missing play layer does not keep the host from celebrating, nor
// the reverse.
void GameFrame::finishGame() {
    if (PlayLayer* layer = playLayer()) layer->schedule(&PlayLayer::nextQuestion, PlayLayer::kNextAfterWin);
    if (GameHost* h = host()) h->finalAnswer(1);
}
