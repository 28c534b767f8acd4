/*
 * Plays a colour-matching game: a small coloured pattern on the board shows which crayon each of
 * four shapes needs. addItems() ties shape and crayon together by one index, storing the crayon in
 * the answer item and using it to tint the pattern. answer() then compares the item's number with
 * the crayon active in the surrounding layer. Each shape painted counts once, and the fourth wins.
 */
#include "sets/colouring/Dravo_Game12.h"

#include <vector>

#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/colouring/Dravo_GameLayer.h"
#include "sets/colouring/Dravo_Games.h"
#include "sets/colouring/Dravo_Shapes.h"
#include "shell/AnswerItem.h"
#include "shell/DrawAgain.h"
#include "shell/FreeSlots.h"
#include "shell/GameHost.h"

namespace {

constexpr ColouringTapGame::Rules kRules{Dravo_Game12::kShapes, ColouringTapGame::Naming::Silent,
                                         ColouringTapGame::Correction::AtOnce, GameFrame::TitleFit::Always};
const std::array<engine::Vec2, Dravo_Game12::kShapes> kPlaces = {{{276, 324}, {476, 324}, {676, 324}, {876, 324}}};
const engine::Vec2 kPatternFirst{396, 480};
constexpr float kPatternStep = 120;
constexpr float kPatternScale = 0.5f;
constexpr int kOutlineZ = 255;

// A crayon number or a place.
int drawOneOfFour() { return static_cast<int>(engine::Random::arc4random() & 3); }

}  // namespace

Dravo_Game12* Dravo_Game12::create() { return engine::makeAutoreleased<Dravo_Game12>(); }

Dravo_Game12::Dravo_Game12() : ColouringTapGame(Dravo_Games::taps(), kRules, "qgame12.mp3") {}

void Dravo_Game12::addItems() {
    const std::vector<int> shapes = Dravo_Shapes::drawFromPool(kShapes, "Dravo_Game12 shapes");
    // Four different draws from 0 to 3 use each number once, so no two shapes share a colour.
    const std::vector<int> crayons =
        DrawAgain::distinct(kShapes, &drawOneOfFour, 0, Dravo_GameLayer::kCrayons - 1, "Dravo_Game12 crayons");
    Dravo_Games::addBoard(this);

    FreeSlots places(kShapes);
    for (size_t i = 0; i < shapes.size(); ++i) {
        // Takes a place still free, so the shapes below are shuffled against the pattern but never
        // overlap.
        const int place = places.take(&drawOneOfFour, "Dravo_Game12 places");
        // No item is marked as the right one, because here the crayon decides and every shape has
        // to be painted.
        AnswerItem* item = addItem(Dravo_Shapes::picture(shapes[i]), kPlaces[static_cast<size_t>(place)], 1, false);
        item->number = crayons[i];
    }

    for (size_t i = 0; i < shapes.size(); ++i) {
        // The pattern keeps the drawn order, 120 apart: x is 396, 516, 636 and 756.
        const engine::Vec2 at(kPatternFirst.x + kPatternStep * static_cast<float>(i), kPatternFirst.y);
        PatternShape& shape = pattern_[i];
        shape.outline = engine::Sprite::createWithSpriteFrameName(Dravo_Shapes::picture(shapes[i]));
        shape.outline->setScale(kPatternScale);
        shape.outline->setPosition(at);
        addChild(shape.outline, kOutlineZ);
        shape.fill = engine::Sprite::createWithSpriteFrameName("f-" + Dravo_Shapes::picture(shapes[i]));
        shape.fill->setScale(kPatternScale);
        shape.fill->setPosition(at);
        shape.fill->setColor(Dravo_GameLayer::kColours[static_cast<size_t>(crayons[i])]);
        // Added without a z order, so it lies at 0, beneath the outline at 255, and the lines stay
        // visible over the colour.
        addChild(shape.fill);
    }
}

GameFrame::Title Dravo_Game12::title() const {
    return {"Use the pattern and paint the shapes.", "use_pattern_paint_shapes", ""};
}

// Outside a Dravo_GameLayer, crayon 0 counts as the active one.
int Dravo_Game12::activeCrayon() {
    Dravo_GameLayer* layer = PlayLayer::of<Dravo_GameLayer>(this);
    return layer ? layer->getActiveColorNumber() : 0;
}

void Dravo_Game12::answer(engine::Ref* sender) {
    // Once all four are painted, further taps do nothing, so the game cannot be won twice.
    if (answered_ >= getRules().needed) return;
    AnswerItem* item = answerItem(sender);
    if (!item) return;
    GameHost* h = host();
    // Tested before the shape's own state, so a wrong crayon on a shape already painted still
    // counts as a wrong answer.
    if (item->number != activeCrayon()) {
        if (h) h->wrongAnswer(1);
        return;
    }
    engine::Sprite* fill = item->getFillSprite();
    // A visible fill means the shape is painted already; without this a second tap would raise
    // answered_ again and win too early.
    if (fill && fill->isVisible()) return;
    if (h) h->particle(item);
    playPencil();
    if (h) h->rightAnswer(1);
    paint(item);
    ++answered_;
    if (answered_ >= getRules().needed) won();
}
