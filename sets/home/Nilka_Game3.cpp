/*
 * Sets out a row of shirts and a row of hangers in which each shirt's target is the hanger with
 * its own colour number. onEnter draws the colours first, then for each one takes a free hanger
 * column, and creates shirt and hanger in the same pass so that the two always agree. The drag
 * rules and the base class handle the moves after that.
 */
#include "sets/home/Nilka_Game3.h"

#include <vector>

#include "engine/Sprite.h"
#include "sets/home/Nilka_Games.h"
#include "sets/home/Nilka_Pictures.h"
#include "sets/home/Nilka_Utilities.h"
#include "shell/DragSprite.h"
#include "shell/DrawAgain.h"
#include "shell/FreeSlots.h"

namespace {

const DragRules kRules{&PieceDrag::nearCentre,
                       100,
                       DragRules::WrongWhen::Always,
                       {DragStep::move(0.15f), DragStep::pieceSound(), DragStep::praise(), DragStep::sound("pop.mp3")},
                       2,
                       false};

constexpr int kColours = 6;
constexpr float kFirstX = 176;
constexpr float kColumnStep = 160;
constexpr float kHangerY = 410;
constexpr float kShirtY = 250;
// The younger children's three columns stand in the middle of the six.
constexpr float kEasyShift = 250;
// A shirt belongs this far below the middle of its hanger.
constexpr float kHangerAbove = 70;
constexpr float kScale = 1.1f;

}  // namespace

Nilka_Game3::Nilka_Game3() : DragGame(Nilka_Games::frame(), "qgame3.mp3", kRules) {}

void Nilka_Game3::onEnter() {
    DragGame::onEnter();
    const bool easy = Nilka_Games::easy();
    const int shirts = easy ? 3 : kColours;
    drag().setNeeded(shirts);
    const float shift = easy ? kEasyShift : 0;
    // Both rows use these columns. The six stand at x 176 to 976 in steps of 160; the younger
    // children's three stand at 426, 586 and 746.
    auto column = [shift](int i) { return kFirstX + static_cast<float>(i) * kColumnStep + shift; };

    // The colours must differ, or two hangers would look alike while each shirt accepted only one
    // of them.
    const std::vector<int> colours =
        DrawAgain::distinct(kColours, [] { return Nilka_Games::draw(kColours) + 1; }, 1, kColours, "shirt colours");
    FreeSlots hangers(shirts);
    for (int i = 0; i < shirts; ++i) {
        const int colour = colours[static_cast<size_t>(i)];
        // Each hanger column is given out once, so no two hangers overlap. The shirt itself stays
        // in column i, which is what mixes the two rows.
        const int hanger = hangers.take([shirts] { return Nilka_Games::draw(shirts); }, "hanger places");
        DragSprite* shirt = DragSprite::itemWithSpriteFrameName1(Nilka_Utilities::append("t", colour, ".png"));
        shirt->setScale(kScale);
        shirt->sound = Nilka_Utilities::localizedSound(Nilka_Utilities::append("co", colour, ".mp3"));
        // The target is where the shirt hangs, at y 410, not the hanger's own centre, which is 70
        // higher at 480.
        shirt->targetPoint = engine::Vec2(column(hanger), kHangerY);
        drag().add(this, shirt, engine::Vec2(column(i), kShirtY));
        Nilka_Pictures::add(this, Nilka_Utilities::append("h", colour, ".png"),
                            engine::Vec2(column(hanger), kHangerY + kHangerAbove))
            ->setScale(kScale);
    }
    addFrame({"Hang each shirt on the matching color hanger.", "hang_each_shirt", ""});
}
