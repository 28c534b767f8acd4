/*
 * Deals two rows of pictures and judges the lines drawn between them. A finger goes through
 * touchBegan, which takes an item and shows a line, touchMoved, which turns and stretches it, and
 * judge, which ends in pairWith or miss. These steps share chosen_, start_, fromFirst_ and
 * matched_. matched_ is both the number of pairs made and the index of the line in use, so a miss
 * keeps the same line. The set and the rules are held by reference and must outlive the game.
 */
#include "shell/LinePairsGame.h"

#include <cmath>

#include "engine/ActionsComposite.h"
#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "shell/DrawAgain.h"
#include "shell/GameHost.h"
#include "shell/LineItem.h"
#include "shell/Remainder.h"
#include "shell/ServicesCommon.h"

namespace {

// The games' own rounding of pi.
constexpr float kDegreesPerRadian = 180.0f / 3.1416f;
constexpr int kColumns = 3;

void play(const std::string& sound) { engine::AudioEngine::shared().playEffect(sound); }

void scaleTo(LineItem* item, float scale) {
    item->runAction(engine::ScaleTo::create(LinePairsGame::kGrowSeconds, scale));
}

// The two scales are absolute, not multiples of baseScale, so items placed at different scales
// pulse between the same sizes. One full beat takes 0.8 seconds.
void pulse(LineItem* item) {
    item->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(LinePairsGame::kPulseSeconds, LinePairsGame::kPulseHigh),
                                 engine::ScaleTo::create(LinePairsGame::kPulseSeconds, LinePairsGame::kPulseLow))));
}

// The places of the three pairs in one row.
std::vector<int> drawOrder() {
    return DrawAgain::distinct(kColumns, [] { return Remainder::of(engine::Random::arc4random(), kColumns); }, 0,
                               kColumns - 1, "line pairs order");
}

}  // namespace

// With value 1.2 and a placed scale of 0.5 this gives 0.6 when timesBase is set, and 1.2 when it
// is not.
float LineScale::of(const LineItem& item) const { return timesBase ? item.baseScale * value : value; }

float LinePairsGame::lineRotation(const engine::Vec2& from, const engine::Vec2& to) {
    // atan2 counts anticlockwise and the engine clockwise, hence the minus: a finger straight
    // above the start gives about -90.
    return -std::atan2(to.y - from.y, to.x - from.x) * kDegreesPerRadian;
}

float LinePairsGame::lineScaleX(const engine::Vec2& from, const engine::Vec2& to) {
    // A finger 388 units away gives 0.5 and one 776 units away gives 1. The distance loses its
    // fraction first, so below one unit the line has no length.
    return std::trunc(from.distance(to)) / kHalfLine * 0.5f;
}

engine::Rect LinePairsGame::hitRect(const LineItem& item, float margin) {
    const engine::Size& size = item.getContentSize();
    const float w = size.width * item.getScale();
    const float h = size.height * item.getScale();
    const engine::Vec2& at = item.getPosition();
    // The rectangle is centred on the item's position, which fits a picture anchored at its
    // middle. A picture 100 wide at scale 0.5 with a margin of 10 gives a width of 70.
    return {at.x - w / 2 - margin, at.y - h / 2 - margin, w + 2 * margin, h + 2 * margin};
}

LinePairsGame::LinePairsGame(const LinePairsSet& set, const LinePairsRules& rules)
    : GameFrame(set.frame, rules.question), set_(set), rules_(rules) {}

void LinePairsGame::onEnter() {
    GameFrame::onEnter();
    takeTouches();
    needed_ = kPairs;
    matched_ = 0;
    chosen_ = nullptr;
    deal();
    addLines();
    addFrame(rules_.title);
}

void LinePairsGame::onExit() {
    // The rows hold plain pointers to child nodes, so they are emptied here and no stale item can
    // be reached through them after the exit.
    firstRow_.clear();
    secondRow_.clear();
    chosen_ = nullptr;
    GameFrame::onExit();
}

void LinePairsGame::deal() {
    const int first = Remainder::of(engine::Random::arc4random(), rules_.cycle);
    pairNumbers_.clear();
    // With a cycle of 5 and first at 4 the numbers are 5, 1 and 2. The cycle must be at least 3,
    // or a number would come up twice and an item would have two partners.
    for (int i = 0; i < kPairs; ++i) pairNumbers_.push_back((first + i) % rules_.cycle + 1);
    // Each row draws its own order, so partners need not stand in the same column.
    const std::vector<int> firstOrder = drawOrder();
    const std::vector<int> secondOrder = drawOrder();
    auto add = [this](const LineRow& row, int column, int place, std::vector<LineItem*>& items) {
        // place picks which of the three pairs the item belongs to, while column only decides
        // where it stands.
        const int n = pairNumbers_[static_cast<size_t>(place)];
        LineItem* item = set_.makeItem(ServicesCommon::append(row.prefix, n, ".png"));
        if (rules_.soundName) item->soundName = rules_.soundName(n);
        item->setScale(row.scale);
        item->baseScale = row.scale;
        item->pairNumber = n;
        item->setPosition(set_.columns[static_cast<size_t>(column)], row.y);
        addChild(item, 0);
        items.push_back(item);
    };
    firstRow_.clear();
    secondRow_.clear();
    for (int i = 0; i < kColumns; ++i) {
        add(rules_.first, i, firstOrder[static_cast<size_t>(i)], firstRow_);
        add(rules_.second, i, secondOrder[static_cast<size_t>(i)], secondRow_);
    }
}

void LinePairsGame::addLines() {
    for (engine::Sprite*& line : lines_) {
        line = engine::Sprite::createWithSpriteFrameName("line.png");
        line->setScaleX(0);
        line->setVisible(false);
        // Anchored at the middle of its left edge, the line keeps its start under the first touch
        // point while rotation and x scale move the far end.
        line->setAnchorPoint(engine::Vec2(0, 0.5f));
        addChild(line, kLineZ);
    }
}

engine::Sprite* LinePairsGame::getLine(int index) const {
    return index >= 0 && index < kPairs ? lines_[static_cast<size_t>(index)] : nullptr;
}

LineItem* LinePairsGame::freeItemAt(const std::vector<LineItem*>& row, const engine::Vec2& p) const {
    for (LineItem* item : row)
        if (!item->done && hitRect(*item, rules_.hitMargin).containsPoint(p)) return item;
    return nullptr;
}

bool LinePairsGame::touchBegan(engine::Touch* touch) {
    // Every item is done once the pairs are made, so from then on no finger is taken.
    const engine::Vec2 p = designPoint(touch);
    LineItem* item = freeItemAt(firstRow_, p);
    const bool fromFirst = item != nullptr;
    if (!item) item = freeItemAt(secondRow_, p);
    if (!item) return false;
    // A second finger takes the line being drawn over.
    chosen_ = item;
    fromFirst_ = fromFirst;
    start_ = p;
    engine::Sprite* line = currentLine();
    // A fresh line has an x scale of 0, so nothing is seen of it until the finger moves.
    line->setVisible(true);
    line->setPosition(p);
    scaleTo(item, rules_.chosen.of(*item));
    return true;
}

void LinePairsGame::touchMoved(engine::Touch* touch) {
    // This check also guards currentLine: after the third pair matched_ is 3, one past the last
    // entry of lines_.
    if (!drawing()) return;
    const engine::Vec2 p = designPoint(touch);
    engine::Sprite* line = currentLine();
    line->setColor(set_.lineColour(this));
    line->setRotation(lineRotation(start_, p));
    line->setScaleX(lineScaleX(start_, p));
}

void LinePairsGame::touchEnded(engine::Touch* touch) {
    if (drawing()) judge(designPoint(touch));
}

void LinePairsGame::touchCancelled(engine::Touch* touch) {
    if (!drawing()) return;
    if (set_.cancel == LinePairsSet::Cancel::ReleaseWhereItWas)
        judge(designPoint(touch));
    else
        miss();
}

// Looks only in the row the line did not start in, and only for the partner, so a release on a
// wrong picture is the same miss as one on empty ground.
void LinePairsGame::judge(const engine::Vec2& p) {
    const LineItem* chosen = chosen_;
    const std::vector<LineItem*>& other = fromFirst_ ? secondRow_ : firstRow_;
    for (LineItem* item : other) {
        if (!item->done && item->pairNumber == chosen->pairNumber &&
            hitRect(*item, rules_.hitMargin).containsPoint(p)) {
            pairWith(item);
            return;
        }
    }
    miss();
}

void LinePairsGame::miss() {
    // The item returns to the scale it was dealt at, whatever size it had grown to.
    scaleTo(chosen_, chosen_->baseScale);
    engine::Sprite* line = currentLine();
    line->setScaleX(0);
    line->setVisible(false);
    if (GameHost* h = host()) h->wrongAnswer(1);
}

void LinePairsGame::pairWith(LineItem* partner) {
    // From here currentLine means the next line, so the one just drawn keeps its last shape. After
    // the third pair there is no next line, and drawing turns false.
    ++matched_;
    scaleTo(partner, rules_.partner.of(*partner));
    // Without a scale of its own the chosen item keeps the size it grew to when it was touched.
    if (rules_.chosenInPair) scaleTo(chosen_, rules_.chosenInPair->of(*chosen_));
    // freeItemAt and judge both skip done items, so neither picture of the pair can be taken or
    // matched again.
    partner->done = true;
    chosen_->done = true;
    if (rules_.pulses) {
        pulse(partner);
        pulse(chosen_);
    }
    play("pop.mp3");
    GameHost* h = host();
    if (h) h->particle(partner);
    if (rules_.lineSound) play("line.mp3");
    if (matched_ >= needed_) {
        // The last pair goes to the end of the game instead of the scheduled praise, so the name
        // is spoken before finishGame runs.
        say(partner, false);
        finishGame();
        return;
    }
    if (h) h->schedule(&GameHost::rightAnswer, kPraiseAfter);
    // The partner comes from the first row when the line started in the second.
    say(partner, !fromFirst_);
}

void LinePairsGame::say(LineItem* partner, bool logged) {
    // Without a naming function deal leaves every soundName empty, so there is nothing to play.
    if (!rules_.soundName) return;
    play(partner->soundName);
    if (logged) engine::log("line pair: %s", partner->soundName.c_str());
}
