/*
 * Builds a clock face whose twelve numbers are dragged to their places, with a hand that follows
 * them. onEnter adds the face and the hand, then creates the numbers, each tagged with its hour.
 * When a number lands, landed reads that tag to turn the hand; passing plays the sound of a number
 * that can no longer be dragged. The hand has to exist before a number can land, since landed uses
 * it without a test.
 */
#include "sets/home/Nilka_Game5.h"

#include "engine/Sprite.h"
#include "sets/home/Nilka_Games.h"
#include "sets/home/Nilka_Pictures.h"
#include "sets/home/Nilka_Utilities.h"
#include "shell/DragSprite.h"
#include "shell/FreeSlots.h"

namespace {

const DragRules kRules{&PieceDrag::insideBox,
                       50,
                       DragRules::WrongWhen::Moved,
                       {DragStep::move(0.4f), DragStep::praise(), DragStep::sound("pop.mp3"), DragStep::pieceSound()},
                       0,
                       false};

constexpr int kHours = 12;
constexpr float kDegreesAnHour = 30;
// The targets below are offsets from this point: 3 belongs at 576 + 186, 290 + 6, which is 762,
// 296.
const engine::Vec2 kFace{576, 290};
// Each number's centre on the face, from the face's centre, 1 to 12.
const engine::Vec2 kOnTheFace[kHours] = {{96, 176},   {162, 110},   {186, 6},     {162, -98},
                                         {98, -160},  {-6, -186},   {-112, -160}, {-176, -98},
                                         {-200, 6},   {-176, 110},  {-112, 176},  {-8, 200}};
const engine::Vec2 kStart[kHours] = {{200, 470},  {200, 370}, {200, 270}, {200, 170},  {1020, 170}, {970, 270},
                                     {970, 370},  {970, 470}, {90, 470},  {90, 370},   {1080, 370}, {1080, 470}};
constexpr int kEasyStarts = 6;
const engine::Vec2 kEasyStart[kEasyStarts] = {{200, 470}, {200, 320}, {200, 170}, {970, 470}, {970, 320}, {970, 170}};

}  // namespace

Nilka_Game5::Nilka_Game5() : DragGame(Nilka_Games::frame(), "qgame5.mp3", kRules) {}

void Nilka_Game5::onEnter() {
    DragGame::onEnter();
    drag().setNeeded(kHours);
    Nilka_Pictures::add(this, "cl-bg2.png", kFace);
    hand_ = Nilka_Pictures::add(this, "cl-arm.png", kFace);
    // The anchor is on the picture's bottom edge, so the hand turns about its foot at the middle
    // of the face and not about its own centre.
    hand_->setAnchorPoint(engine::Vec2(0.45f, 0));
    Nilka_Pictures::add(this, "cl-ctr.png", kFace, 1)->setAnchorPoint(engine::Vec2(0.5f, 0.15f));

    const bool easy = Nilka_Games::easy();
    const int starts = easy ? kEasyStarts : kHours;
    const engine::Vec2* start = easy ? kEasyStart : kStart;
    FreeSlots places(starts);
    for (int n = 1; n <= kHours; ++n) {
        DragSprite* number = DragSprite::itemWithSpriteFrameName1(Nilka_Utilities::append("cl", n, ".png"));
        number->targetPoint = kFace + kOnTheFace[n - 1];
        number->sound = Nilka_Utilities::localizedSound(Nilka_Utilities::append("", n, "oclock.mp3"));
        // For the younger children the six odd numbers go straight to their targets and take no
        // starting place. That leaves exactly the six even numbers for the six places of
        // kEasyStart.
        const bool inPlace = easy && n % 2 == 1;
        const engine::Vec2 at =
            inPlace ? number->targetPoint : start[places.take([starts] { return Nilka_Games::draw(starts); }, "clock numbers")];
        drag().add(this, number, at);
        // landed works out the hand's angle from this tag, so it must be the hour itself, 1 to 12.
        number->setTag(n);
        if (inPlace) drag().placeAtStart(number);
    }
    // The clock's title shows the picture puzzle's text, the one the text tables hold for it.
    addFrame({"Can you build this clock?", "can_you_solve_puzzle", ""});
}

// Only a number fixed in its place answers here; one still to be placed is left to the drag.
void Nilka_Game5::passing(DragPiece* piece, const engine::Vec2& p) {
    if (!piece->draggable && piece->getBoundingBox().containsPoint(p)) pieceSound(piece);
}

// The angle is set outright, not added to the last one, so the order of placing does not matter: 4
// gives 120 degrees and 12 gives 360, the same as no turn.
void Nilka_Game5::landed(DragPiece* piece) { hand_->setRotation(static_cast<float>(piece->getTag()) * kDegreesAnHour); }
