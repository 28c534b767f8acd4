/*
 * Builds the picture puzzle and decides where a dropped piece may land. setUp() draws two
 * different pictures, shows one or both, and creates all 21 pieces in number order, which
 * numberOf() relies on to find a piece's row in kPieces. On a drop, landing() looks for the first
 * free place in reach and notes it in landingPlace_; landed() then marks it in filled_, so that an
 * alike piece cannot take it too. landed() must therefore follow a landing() that found a place.
 */
#include "sets/home/Nilka_Game14.h"

#include <cmath>
#include <vector>

#include "engine/Sprite.h"
#include "sets/home/Nilka_Games.h"
#include "sets/home/Nilka_Pictures.h"
#include "sets/home/Nilka_Utilities.h"
#include "shell/DrawAgain.h"
#include "shell/TraySlots.h"

namespace {

using engine::Vec2;

const Nilka_BoardRow kGame{
    {"Can you solve this puzzle?", "can_you_solve_puzzle", ""},
    "qgame14.mp3",
    {&PieceDrag::insideGrownPicture,
     Nilka_Game14::kNearPlace,
     DragRules::WrongWhen::Moved,
     {DragStep::praise(), DragStep::move(Nilka_BoardGame::kSlideSeconds), DragStep::sound("pop.mp3")},
     0,
     false},
};

constexpr int kTargets = 4;
// Stands for no place: a target point made from it is out of every drop's reach.
constexpr int kNone = -1;
const Vec2 kNowhere{20000, 20000};

// Each place from the centre of its picture: places 0 to 6 belong to picture 1, 7 to 13 to
// picture 2, 14 to 20 to picture 3.
const Vec2 kPlaceOffsets[Nilka_Game14::kPlaces] = {
    {-146, 16}, {-36, 16}, {26, 16}, {136, 44}, {104, -12}, {136, -10}, {168, -12},
    {-146, 6},  {-36, 6},  {28, 6},  {106, 36}, {170, 36},  {106, -26}, {170, -26},
    {-146, 6},  {-36, 6},  {28, 6},  {106, 38}, {168, 38},  {106, -24}, {168, -24},
};

// The places each piece may take, in the order of its target points; alike pieces share them.
using Places = std::array<int, kTargets>;
const Places kPieces[Nilka_Game14::kPlaces] = {
    {0, kNone, kNone, kNone},   {1, kNone, kNone, kNone},   {2, kNone, kNone, kNone},
    {3, 4, 6, kNone},           {5, kNone, kNone, kNone},   {3, 4, 6, kNone},
    {3, 4, 6, kNone},           {7, kNone, kNone, kNone},   {8, kNone, kNone, kNone},
    {9, kNone, kNone, kNone},   {10, kNone, kNone, kNone},  {11, kNone, kNone, kNone},
    {12, kNone, kNone, kNone},  {13, kNone, kNone, kNone},  {14, kNone, kNone, kNone},
    {15, 16, kNone, kNone},     {15, 16, kNone, kNone},     {17, 18, 19, 20},
    {17, 18, 19, 20},           {17, 18, 19, 20},           {17, 18, 19, 20},
};

const Vec2 kYoungerBoard{576, 358};
const Vec2 kOlderBoard{576, 380};
// The two pictures of the older age group stand above and below the board's centre.
const Vec2 kSecondRow{0, 70};

// The younger age group's pieces stand in one row.
const std::vector<Vec2> kYoungerTray = {{576, 160}, {276, 160}, {876, 160}, {476, 160},
                                        {676, 160}, {376, 160}, {776, 160}};
// The older age group's slots 0 to 13 but 7 and 8, which take the first piece of each picture.
constexpr int kOlderSlotDraw = 14;
// Twelve slots, for the six other pieces of each of the two pictures.
const std::vector<TraySlots::Slot> kOlderTray = {
    {0, {576, 130}},  {1, {176, 466}},  {2, {976, 466}},   {3, {476, 130}},   {4, {676, 130}},
    {5, {376, 130}},  {6, {776, 130}},  {9, {276, 130}},   {10, {876, 466}},  {11, {876, 298}},
    {12, {876, 130}}, {13, {976, 298}},
};
const std::vector<TraySlots::Slot> kFirstPieceSlots = {{0, {276, 466}}, {1, {276, 298}}};

// The order has to match the columns of kPieces, because landing() reads both with the same index.
std::array<Vec2, kTargets> targetsOf(const DragSprite& piece) {
    return {piece.targetPoint, piece.targetPoint2, piece.targetPoint3, piece.targetPoint4};
}

}  // namespace

Nilka_Game14::Nilka_Game14() : Nilka_BoardGame(kGame) {}

// The range check makes kNone, like any number outside 0 to 20, count as not filled instead of
// reading outside the array.
bool Nilka_Game14::isFilled(int place) const {
    return place >= 0 && place < kPlaces && filled_[static_cast<size_t>(place)];
}

void Nilka_Game14::setUp() {
    const bool younger = Nilka_Games::easy();
    // Hidden pieces are not part of the goal: 7 or 14 are needed, though 21 are created.
    drag().setNeeded(younger ? kPiecesEach : 2 * kPiecesEach);
    // Both are drawn in either age; the younger age group shows only the first.
    const std::vector<int> drawn =
        DrawAgain::distinct(2, [] { return Nilka_Games::draw(kPictures) + 1; }, 1, kPictures, "Nilka_Game14 pictures");
    const Vec2 board = younger ? kYoungerBoard : kOlderBoard;
    if (younger)
        Nilka_Pictures::add(this, "board-sm4.png", board);
    else
        Nilka_Pictures::addFile(this, "board-sm3.png", board);
    // Indexed by picture number, 1 to 3, so entry 0 stays null. A null entry tells the loop below
    // that the picture is not shown.
    std::array<engine::Sprite*, kPictures + 1> outline{};
    auto addOutline = [&](int n, const Vec2& at) {
        const std::string frame = Nilka_Utilities::append("board-sm4-s", n, ".png");
        outline[static_cast<size_t>(n)] = Nilka_Pictures::add(this, frame, at);
    };
    if (younger) {
        addOutline(drawn[0], board);
    } else {
        addOutline(drawn[0], board + kSecondRow);
        addOutline(drawn[1], board - kSecondRow);
    }
    filled_.fill(false);
    TraySlots tray = younger ? TraySlots(kYoungerTray, "Nilka_Game14 tray")
                             : TraySlots(kOlderSlotDraw, kOlderTray, "Nilka_Game14 tray");
    TraySlots firstSlots(static_cast<int>(kFirstPieceSlots.size()), kFirstPieceSlots, "Nilka_Game14 first pieces");
    for (int s = 1; s <= kPlaces; ++s) {
        const int index = s - 1;
        const std::string frame = Nilka_Utilities::append("sp", s, ".png");
        // Seven pieces to a picture: piece 9 has index 8, and 8 / 7 + 1 = 2.
        engine::Sprite* picture = outline[static_cast<size_t>(index / kPiecesEach + 1)];
        if (!picture) {
            // A piece of an absent picture is still added, because numberOf() counts positions in
            // the drag's list. Leaving it out would shift the later pieces onto the wrong rows of
            // kPieces.
            DragSprite* hidden = addPiece(frame, kNowhere, Vec2());
            hidden->targetPoint2 = hidden->targetPoint3 = hidden->targetPoint4 = kNowhere;
            hidden->setVisible(false);
            hidden->draggable = false;
            continue;
        }
        // True for pieces 1, 8 and 15. With two pictures shown, two of them take the two slots
        // kept for first pieces; with one picture, its first piece shares the single row.
        const bool first = index % kPiecesEach == 0;
        std::array<Vec2, kTargets> targets;
        for (size_t i = 0; i < targets.size(); ++i) {
            const int place = kPieces[index][i];
            // Places count from the picture, so one table serves any row. With picture 2 in the
            // lower row, place 7 is (576, 310) + (-146, 6) = (430, 316). An unused target ends up
            // some 20000 away.
            targets[i] = picture->getPosition() + (place == kNone ? kNowhere : kPlaceOffsets[place]);
        }
        DragSprite* piece = addPiece(frame, targets[0], !younger && first ? firstSlots.take() : tray.take());
        piece->targetPoint2 = targets[1];
        piece->targetPoint3 = targets[2];
        piece->targetPoint4 = targets[3];
        // landing() needs this for the height test and turns down a piece without it.
        piece->targetNode = picture;
    }
}

// Searches by address and counts from 1, so that 0 can mean not found; a caller subtracts 1 before
// it indexes kPieces.
int Nilka_Game14::numberOf(const DragPiece* piece) const {
    const auto& pieces = drag().pieces();
    for (size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].get() == piece) return static_cast<int>(i) + 1;
    return 0;
}

// Tries the piece's places in table order and returns the first that is free and near enough, or
// nothing if none is. Distances are measured from the piece's own position, not from the end point
// passed in.
std::optional<Vec2> Nilka_Game14::landing(const PieceDrag& drag, DragPiece* piece, const Vec2&) {
    const auto* sprite = dynamic_cast<const DragSprite*>(piece);
    const int s = numberOf(piece);
    if (!sprite || !sprite->targetNode || s == 0) return std::nullopt;
    const Vec2& at = piece->getPosition();
    const std::array<Vec2, kTargets> targets = targetsOf(*sprite);
    for (size_t i = 0; i < targets.size(); ++i) {
        const int place = kPieces[s - 1][i];
        // Piece 4 may take places 3, 4 and 6, so when 3 is filled the search goes on to 4. A
        // distance of exactly the drop radius is already too far.
        if (place == kNone || targets[i].distance(at) >= drag.rules().dropRadius || isFilled(place)) continue;
        // Measured from the picture's centre, not from the place: for the upper picture at height
        // 450, the piece has to be strictly between 400 and 500.
        if (std::fabs(at.y - sprite->targetNode->getPositionY()) >= kNearHeight) continue;
        // Kept for landed(), which is told only the piece, and a piece with several places does
        // not reveal which one it took.
        landingPlace_ = place;
        return targets[i];
    }
    return std::nullopt;
}

// landingPlace_ keeps its last value when landing() finds nothing, so a call after a failed drop
// would mark the wrong place.
void Nilka_Game14::landed(DragPiece*) { filled_[static_cast<size_t>(landingPlace_)] = true; }
