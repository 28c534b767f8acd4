/*
 * Scatters nine objects, three kinds in each of three colours, over nine points above three
 * baskets. onEnter adds the baskets, then walks basket by basket and kind by kind, taking a free
 * point for each object and giving it that basket's position as target. For the younger children
 * an object that draws an outer point is left out, so which objects they get changes from game to
 * game while the number stays at five.
 */
#include "sets/home/Nilka_Game6.h"

#include "sets/home/Nilka_Games.h"
#include "sets/home/Nilka_Pictures.h"
#include "sets/home/Nilka_Utilities.h"
#include "shell/DragSprite.h"
#include "shell/FreeSlots.h"

namespace {

const DragRules kRules{&PieceDrag::insideBox,
                       160,
                       DragRules::WrongWhen::Moved,
                       {DragStep::shrink(0.2f), DragStep::praise(), DragStep::sound("pop.mp3")},
                       0,
                       false};

constexpr int kPoints = 9;
const engine::Vec2 kPoint[kPoints] = {{176, 420}, {376, 420}, {576, 420}, {776, 420}, {976, 420},
                                      {276, 300}, {476, 300}, {676, 300}, {876, 300}};

// The younger children play only the objects drawn onto the other points.
bool isOuter(int point) { return point == 0 || point == 4 || point == 5 || point == 8; }

// The colour is the number in the picture names of the basket and its objects: 3 gives
// basket_3.png, t3.png, s3.png and f3.png.
struct Basket {
    int colour;
    engine::Vec2 at;
};
const Basket kBaskets[] = {{3, {356, 100}}, {4, {576, 100}}, {6, {796, 100}}};
// The shirt, the shorts and the flip-flops of each basket's colour.
const char* const kObjects[] = {"t", "s", "f"};

}  // namespace

Nilka_Game6::Nilka_Game6() : DragGame(Nilka_Games::frame(), "qgame6.mp3", kRules) {}

void Nilka_Game6::onEnter() {
    DragGame::onEnter();
    const bool easy = Nilka_Games::easy();
    // Five is the nine points less the four that isOuter names; a change there has to be followed
    // here, or the game would wait for the wrong number of pieces.
    drag().setNeeded(easy ? 5 : kPoints);
    for (const Basket& basket : kBaskets)
        Nilka_Pictures::add(this, Nilka_Utilities::append("basket_", basket.colour, ".png"), basket.at);
    FreeSlots points(kPoints);
    for (const Basket& basket : kBaskets) {
        for (const char* object : kObjects) {
            // The point is taken before the test that may skip the object. All nine objects
            // therefore use up all nine points, exactly four of them fall on outer points, and
            // five pieces are left whatever the draw.
            const int point = points.take([] { return Nilka_Games::draw(kPoints); }, "object points");
            if (easy && isOuter(point)) continue;
            DragSprite* piece = DragSprite::itemWithSpriteFrameName1(Nilka_Utilities::append(object, basket.colour, ".png"));
            piece->targetPoint = basket.at;
            drag().add(this, piece, kPoint[point]);
        }
    }
    addFrame({"Drag each object in the matching color basket.", "drag_each_object", ""});
}
