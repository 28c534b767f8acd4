/*
 * Runs a find-and-colour game whose pictures come from the derived class. Entering adds the items
 * with their hidden fills, then the title, the speaker and the question. A tap goes through
 * answer() to answers_, which calls wrongTap or rightTap, and a right one paints the item's fill.
 * The profile supplies the set's item class and crayon colour, the rules what differs between
 * games; the tap handlers also work without a host, leaving out its part.
 */
#include "shell/ColouringTapGame.h"

#include "engine/AudioEngine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "shell/AnswerItem.h"
#include "shell/GameHost.h"
#include "shell/LanguageDelays.h"
#include "shell/ServicesCommon.h"

namespace {

constexpr const char* kFillPrefix = "f-";

// An item without a spoken name has an empty string here and stays silent.
void play(const std::string& sound) {
    if (!sound.empty()) engine::AudioEngine::shared().playEffect(sound);
}

}  // namespace

// The profile is kept by reference and must outlive the game; the rules are copied.
ColouringTapGame::ColouringTapGame(const ColouringTapProfile& profile, const Rules& rules, std::string question)
    : GameFrame(profile.frame, std::move(question)),
      profile_(profile),
      rules_(rules),
      answers_(
          this, [this](engine::MenuItem* item) { wrongTap(item); },
          [this](engine::MenuItem* item, const TapAnswers::Find& find) { rightTap(item, find); }) {
    answers_.setNeeded(rules.needed);
}

void ColouringTapGame::onEnter() {
    GameFrame::onEnter();
    // Comes first because a game may call askBeforeItems() in it, which the check of asked_ below
    // relies on.
    addItems();
    Title shown = title();
    shown.fit = rules_.fit;
    addTitle(shown);
    addSpeaker();
    if (!asked_) askQuestion();
}

void ColouringTapGame::askBeforeItems() {
    asked_ = true;
    askQuestion();
}

void ColouringTapGame::won() { finishGame(); }

AnswerItem* ColouringTapGame::addItem(const std::string& frame, const engine::Vec2& at, float scale, bool right,
                                      const std::string& soundName) {
    AnswerItem* item = profile_.makeItem(engine::Sprite::createWithSpriteFrameName(frame),
                                         engine::Sprite::createWithSpriteFrameName(frame), this);
    item->setPosition(at);
    item->setScale(scale);
    item->right = right;
    item->soundName = soundName;

    // The fill shares the item's place and scale so that the two line up once it is shown.
    engine::Sprite* fill = engine::Sprite::createWithSpriteFrameName(kFillPrefix + frame);
    fill->setPosition(at);
    fill->setScale(scale);
    fill->setVisible(false);
    item->setFillSprite(fill);
    // Before the item's menu, so the item's outline draws over its own fill.
    addChild(fill, 0);
    answers_.add(item, right);
    return item;
}

void ColouringTapGame::answer(engine::Ref* sender) { answers_.answer(sender); }

AnswerItem* ColouringTapGame::answerItem(engine::Ref* sender) const {
    return engine::nodeCast<AnswerItem>(dynamic_cast<engine::Node*>(sender), "colouring answer item");
}

void ColouringTapGame::wrongTap(engine::MenuItem* tapped) {
    GameHost* h = host();
    // The name is spoken before the host is checked, so it is heard even without one.
    if (rules_.naming == Naming::Named)
        if (AnswerItem* item = answerItem(tapped)) play(item->soundName);
    if (!h) return;
    if (rules_.correction == Correction::Lagged)
        h->wrongAnswerLag(1);
    else
        h->wrongAnswer(1);
}

void ColouringTapGame::rightTap(engine::MenuItem* tapped, const TapAnswers::Find& find) {
    GameHost* h = host();
    AnswerItem* item = answerItem(tapped);
    if (h) h->particle(tapped);
    playPencil();
    if (h && item && rules_.naming == Naming::Named) h->playSound("", kNameAfterPencil, item->soundName);
    if (h) h->rightAnswer(1);
    // Disabled once found, so the same item cannot be tapped again.
    tapped->setEnabled(false);
    // A tapped item of another class still counts as found; it just has nothing to paint.
    if (item) paint(item);
    if (h) h->particle(tapped);
    if (find.last) won();
}

void ColouringTapGame::playPencil() {
    // The remainder 0 to 4 plus 1 picks pencil1.mp3 to pencil5.mp3.
    const int pencil = static_cast<int>(engine::Random::arc4random() % kPencils) + 1;
    play(ServicesCommon::append("pencil", pencil, ".mp3"));
}

void ColouringTapGame::paint(AnswerItem* item) {
    engine::Sprite* fill = item->getFillSprite();
    if (!fill) {
        if (!missingFillLogged_) engine::log("ColouringTapGame: an answer item without its fill sprite paints nothing");
        missingFillLogged_ = true;
        return;
    }
    // The colour is read at the tap, so changing crayons later leaves items already painted as
    // they are.
    fill->setColor(profile_.activeColour(this));
    fill->setVisible(true);
}

void ColouringTapGame::askWithName(const LanguageDelays& delays, const std::string& name) {
    float delay = delays.defaultSeconds();
    if (!english()) {
        const std::string& code = ServicesCommon::languageString();
        const LanguageDelays::Delay row = delays.lookup(code);
        if (!row.listed && !missingDelayLogged_)
            engine::log("ColouringTapGame: no delay for the language \"%s\"; waiting %.2f s", code.c_str(), row.seconds);
        // Once set, the flag stays set, so asking again through the speaker does not repeat the
        // log line.
        missingDelayLogged_ = missingDelayLogged_ || !row.listed;
        delay = row.seconds;
    }
    askInTwoParts(delay, name);
}
