/*
 * Deals two rows of letters, with each dealt letter once in either row, and lets the player join
 * equal ones by dragging a line. touchBegan picks a loose letter, touchMoved stretches the line,
 * touchEnded joins a match or drops the line, and drawAfterChildren paints what lines_ holds.
 * pairs_ counts the joins and is also the index of the line being dragged. A letter's opacity
 * marks it loose or joined, and selected_ is set just while a drag is on.
 */
#include "sets/letters/GameLetterConnect.h"

#include "engine/ActionsComposite.h"
#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "sets/letters/LetterCards.h"
#include "sets/letters/LettersBurst.h"
#include "sets/letters/Vesk_Cat.h"
#include "shell/DrawAgain.h"
#include "shell/Vesk_Utilities.h"

namespace {

using engine::Vec2;

constexpr int kBurstZ = 1000;
constexpr int kBackgroundZ = 0;
constexpr int kCatZ = 255;
// Same depth as the background: the letters show in front because onEnter deals them after create
// has added it.
constexpr int kLetterZ = 0;
constexpr int kTouchPriority = 1;
constexpr float kSlotSpacing = 160;
constexpr float kWobble = 10;
constexpr float kWobbleSeconds = 0.15f;
const engine::Color4B kLineColour(213, 52, 116, 255);

void play(const std::string& name) { engine::AudioEngine::shared().playEffect(name); }

void sayLetter(const engine::Sprite* letter) { play(LetterCards::letterName(letter->getTag())); }

// A free slot of the row, marked taken.
int drawFreeSlot(std::array<bool, GameLetterConnect::kPairs>& taken) {
    // The mask gives 0 to 3, so it fits a row of four and must change along with kPairs. A row
    // allows no more than kPairs draws, since a full one has no free slot left to find.
    const int slot = DrawAgain::until([] { return static_cast<int>(engine::Random::arc4random() & 3); },
                                      [&taken](int s) { return !taken[s]; }, 0, GameLetterConnect::kPairs - 1,
                                      "GameLetterConnect slot");
    taken[slot] = true;
    return slot;
}

}  // namespace

engine::Scene* GameLetterConnect::scene() {
    GameLetterConnect* game = create();
    engine::Scene* scene = sceneWith(game);
    engine::log("NEW POS : %f, %f", game->getPositionX(), game->getPositionY());
    engine::log("SCALE : %f  POSITION : %f, %f", game->getScale(), game->getPositionX(), game->getPositionY());
    return scene;
}

GameLetterConnect::GameLetterConnect() {
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

GameLetterConnect* GameLetterConnect::create() {
    auto* game = engine::makeAutoreleased<GameLetterConnect>();
    game->addCat(kCatZ);
    game->addBackground(kBackgroundZ);
    game->addTitleBar();
    game->addButtons();
    return game;
}

void GameLetterConnect::onEnter() {
    LettersGameFrame::onEnter();
    deal();
    addTitle("Connect lowercase letters to uppercase ones!", "connect_lower_upper");
}

void GameLetterConnect::onExit() {
    // selected_ points at a sprite held in letters_, so the two are cleared together.
    letters_.clear();
    selected_ = nullptr;
    LettersGameFrame::onExit();
}

void GameLetterConnect::deal() {
    lines_.fill(Line{});
    letters_.clear();
    const float w = visibleSize().width, h = visibleSize().height;
    const int first = static_cast<int>(engine::Random::arc4random() % kLetters);
    std::array<bool, kPairs> topTaken{}, bottomTaken{};
    for (int i = 0; i < kPairs; ++i) {
        // Counting on from z to a, so the four can run over the end of the alphabet.
        const int letter = (first + i) % kLetters + 1;
        // In a window 1024 wide the four slots stand at 432, 592, 752 and 912. The rows draw their
        // slots separately, so a letter's two pictures need not face each other.
        const float top = w / 2 - 80 + kSlotSpacing * static_cast<float>(drawFreeSlot(topTaken));
        const float bottom = w / 2 - 80 + kSlotSpacing * static_cast<float>(drawFreeSlot(bottomTaken));
        letters_.emplace_back(makeLetter("trc-", letter, Vec2(top, h / 2 + 30)));
        letters_.emplace_back(makeLetter("trcl-", letter, Vec2(bottom, h / 2 - 200)));
    }
}

engine::Sprite* GameLetterConnect::makeLetter(const char* prefix, int letter, const Vec2& at) {
    engine::Sprite* sprite = engine::Sprite::create(Vesk_Utilities::append(prefix, letter, ".png"));
    sprite->setScale(kLetterScale);
    sprite->setAnchorPoint(Vec2(0.5f, 0));
    sprite->setPosition(at);
    // Both pictures of a letter carry the same tag, and touchEnded matches on it.
    sprite->setTag(letter);
    addChild(sprite, kLetterZ);
    return sprite;
}

std::vector<engine::Sprite*> GameLetterConnect::getLetters() const {
    std::vector<engine::Sprite*> out;
    for (const auto& letter : letters_) out.push_back(letter.get());
    return out;
}

engine::Rect GameLetterConnect::hitBox(const engine::Sprite* letter) {
    const engine::Size& size = letter->getContentSize();
    const float w = size.width * kLetterScale + kHitMargin, h = size.height * kLetterScale + kHitMargin;
    return engine::Rect(letter->getPositionX() - w / 2, letter->getPositionY() - h / 2, w, h);
}

void GameLetterConnect::startGameSound(float) { play(LetterCards::spoken("connectuclc.mp3", "connect_letters.mp3")); }

bool GameLetterConnect::touchBegan(engine::Touch* touch) {
    // Refuses a second finger during a drag, and further touches once the last pair is joined and
    // no line is left to draw.
    if (busy_ || pairs_ >= kPairs) return false;
    const Vec2 p = convertToNodeSpace(touch->getLocation());
    for (const auto& letter : letters_) {
        if (letter->getOpacity() != kLoose || !hitBox(letter.get()).containsPoint(p)) continue;
        busy_ = true;
        selected_ = letter.get();
        // Both ends start at one point, which drawAfterChildren skips, so nothing shows until the
        // finger moves.
        lines_[pairs_] = Line{p, p};
        // From a start at -5 degrees, turns of +10 and -10 swing the letter between -5 and 5, one
        // full wobble in 0.3 s.
        selected_->setRotation(-kWobble / 2);
        selected_->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::RotateBy::create(kWobbleSeconds, kWobble), engine::RotateBy::create(kWobbleSeconds, -kWobble))));
        dragStart_ = p;
        sayLetter(selected_);
        return true;
    }
    return false;
}

void GameLetterConnect::touchMoved(engine::Touch* touch) {
    if (selected_) lines_[pairs_] = Line{dragStart_, convertToNodeSpace(touch->getLocation())};
}

void GameLetterConnect::touchEnded(engine::Touch* touch) {
    const Vec2 p = convertToNodeSpace(touch->getLocation());
    busy_ = false;
    for (const auto& letter : letters_) {
        // A match is loose, is not the picked letter itself, has its tag and lies under the
        // finger. join clears selected_, so the rest of the loop then finds nothing.
        if (selected_ && letter->getOpacity() == kLoose && letter.get() != selected_ &&
            letter->getTag() == selected_->getTag() && hitBox(letter.get()).containsPoint(p))
            join(letter.get());
    }
    // A short drop counts as a tap that just names the letter; a drop farther than kWrongDistance
    // without a match is a mistake.
    finishDrag(p.distance(dragStart_) > kWrongDistance);
}

// A cancel is no answer: the drag ends as if the finger had lifted on no letter, quietly.
void GameLetterConnect::touchCancelled(engine::Touch*) {
    busy_ = false;
    finishDrag(false);
}

void GameLetterConnect::join(engine::Sprite* letter) {
    letter->setOpacity(kJoined);
    selected_->setOpacity(kJoined);
    // Moves the index on, so the next drag writes to a new line and not over the finished one.
    ++pairs_;
    play("magic.mp3");
    LettersBurst::add(this, "star.plist", letter->getPosition(), kBurstZ);
    sayLetter(letter);
    if (pairs_ == kPairs) {
        getCat()->allDoneGoToSkyDelay();
        scheduleOnce(&GameLetterConnect::winGame, kNextGameDelay);
    } else {
        getCat()->runAnimation(Vesk_Cat::kRightSoon);
    }
    // The finished line keeps its record.
    selected_ = nullptr;
}

// Calms all the letters, since after a join selected_ is already null and no longer tells which
// one was wobbling. That null also ends the method before it can erase the joined line.
void GameLetterConnect::finishDrag(bool farDrop) {
    for (const auto& letter : letters_) {
        letter->stopAllActions();
        letter->setRotation(0);
    }
    if (!selected_) return;
    lines_[pairs_] = Line{};
    if (farDrop) getCat()->runAnimation(Vesk_Cat::kWrong);
    selected_ = nullptr;
}

void GameLetterConnect::drawAfterChildren(engine::Renderer& r, const engine::AffineTransform& toWorld, float) {
    // toWorld converts the end points but not the width, so the layer's scale is applied to it
    // here.
    const float width = kLineWidth * getScale();
    for (const Line& line : lines_)
        if (line.from != line.to) r.drawLine(toWorld.apply(line.from), toWorld.apply(line.to), width, kLineColour);
}
