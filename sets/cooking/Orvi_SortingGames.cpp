/*
 * Holds the data of the sorting games: pictures, places, win counts, and how a drop is judged and
 * answered. rows() builds the whole map once, on the first call of row(), and later calls only
 * look a game up. Orvi_SortingGame keeps a reference to its row, which stays valid because the map
 * is static and const. The small helpers above the map build the drag rules that rows share, so a
 * change there reaches several games.
 */
#include "sets/cooking/Orvi_SortingGames.h"

#include <map>

#include "engine/Sprite.h"
#include "sets/cooking/Orvi_SortingGame.h"

namespace {

using Judge = Orvi_SortingRow::Judge;
using engine::Rect;
using engine::Vec2;

// The bread's box: from half its drawn width left and half its unscaled height below its centre,
// as wide as the unscaled picture and as high as the drawn one.
bool insideBreadBox(const engine::Sprite& piece, const Vec2& p) {
    const engine::Size& size = piece.getContentSize();
    const Vec2& at = piece.getPosition();
    const float scale = piece.getScale();
    return Rect(at.x - size.width * scale / 2, at.y - size.height / 2, size.width, size.height * scale).containsPoint(p);
}

// The size a piece is lifted to. Rows pass std::nullopt instead when lifting sets no size, as the
// bread does.
constexpr float kLift = 1.0f;
constexpr float kShrinkSeconds = 0.2f;
constexpr float kHome = DragChoices::WrongDrop::kHomeSeconds;

// Keeps the finger, start point and cancel choices the same for all the sorting games; only the
// lift and the answer to a wrong drop vary.
DragChoices choices(std::optional<float> lift, DragChoices::WrongDrop wrong) {
    return {DragChoices::SecondFinger::TakesOver, DragChoices::StartPoint::Kept, lift, wrong,
            DragChoices::Cancel::Release, true};
}

// Lifted to full size; a piece let go near its start is no wrong answer, a wrong one stops and
// shrinks back to 0.8.
DragRules shrinkingBack(float radius, const char* effect) {
    // The radius serves rows judged by PieceNear: a right piece must come nearer to its target
    // than this. Effect and praise answer a right drop before the piece shrinks away in 0.2 s.
    return {&PieceDrag::insidePicture, radius, DragRules::WrongWhen::LeftStart,
            {DragStep::sound(effect), DragStep::praise(), DragStep::shrink(kShrinkSeconds)}, 0, true,
            choices(kLift, {0.8f, true, kHome})};
}

// Lifted to full size and kept so; a piece let go near its start is no wrong answer.
DragRules stayingLifted(float radius, const char* effect) {
    // Differs from shrinkingBack() only in the wrong drop: std::nullopt in place of 0.8 leaves the
    // piece's scale alone on its way home.
    return {&PieceDrag::insidePicture, radius, DragRules::WrongWhen::LeftStart,
            {DragStep::sound(effect), DragStep::praise(), DragStep::shrink(kShrinkSeconds)}, 0, true,
            choices(kLift, {std::nullopt, true, kHome})};
}

// The slots of the fridge game; the dishwasher's add one.
const std::vector<Vec2> kFridgeSlots = {{-384, 440}, {-384, 276}, {-250, 440}, {-250, 276}, {-250, 110},
                                        {384, 440},  {384, 276},  {250, 440},  {250, 276},  {250, 110}};

std::vector<Vec2> dishwasherSlots() {
    std::vector<Vec2> slots = kFridgeSlots;
    // The dishwasher game has 5 wrong and 6 right pieces, one more than the fridge slots hold. The
    // extra place stands at the middle, (576, 466).
    slots.emplace_back(0, 466);
    return slots;
}

// Games 15, 17 and 18 leave part of their row to hooks. In 15 and 17 each asked kind has 3 pieces,
// matching the 3 needed, so asked() can choose a kind without changing the count. The 0 needed by
// game 18 is a placeholder for neededCount(), which must not exceed its 4 breads. Game 15's box
// spans x from 455.4 to 696.6 and y from 187 to 529. Game 17's target lies 60 below the bowl's
// centre, at (576, 150).
std::map<int, Orvi_SortingRow> rows() {
    // Each row with slots has exactly as many as it has pieces, and game 18 has 4 places for 4
    // breads. A changed piece count therefore needs a changed slot list, and a changed number of
    // right pieces needs a changed win count, or the game could not be won.
    std::map<int, Orvi_SortingRow> all;
    // Pictures are fixed here and some appear twice. The six pieces of kind 0 are wrong, the six
    // of kind 1 are right, and all six right ones are needed.
    all.emplace(9, Orvi_SortingRow{
                       {"Which items can be recycled?", "which_items_recycle", ""},
                       "qgame9.mp3",
                       "rbin.png",
                       {576, 100},
                       {{"nr3.png", 1, 0}, {"nr1.png", 1, 0}, {"nr2.png", 2, 0}, {"nr3.png", 1, 0}, {"nr1.png", 1, 0},
                        {"r4.png", 1, 1}, {"r3.png", 1, 1}, {"r1.png", 1, 1}, {"r2.png", 1, 1}, {"r3.png", 1, 1},
                        {"r2.png", 1, 1}},
                       0.8f,
                       6,
                       {{-374, 464}, {-238, 430}, {50, 462}, {188, 458}, {-246, 206}, {328, 466}, {-364, 318},
                        {-122, 320}, {-80, 468}, {80, 305}, {226, 206}, {412, 372}},
                       {},
                       {0, 0},
                       Judge::PieceNear,
                       {},
                       shrinkingBack(130, "game4.mp3"),
                   });
    // Four wrong pieces come from nv1.png to nv9.png and five right ones from v1.png to v5.png.
    // Each piece draws for itself, so a vegetable may appear more than once, yet five are always
    // there to be dropped.
    all.emplace(10, Orvi_SortingRow{
                        {"Can you drop all the vegetables in the pot?", "can_you_drop", ""},
                        "qgame10.mp3",
                        "vpot.png",
                        {576, 190},
                        {{"nv", 4, 0, 9, 1}, {"v", 5, 1, 5, 1}},
                        0.85f,
                        5,
                        {{0, 390}, {272.8f, 312}, {-402.6f, 416}, {-352, 254}, {-206.8f, 400}, {-99, 492},
                         {140.8f, 420}, {316.8f, 450}, {444.4f, 388}},
                        {},
                        {0, 0},
                        Judge::PieceNear,
                        {},
                        shrinkingBack(130, "fry-drop.mp3"),
                    });
    // The finger is judged, not the piece, so a piece held by its edge counts once the finger is
    // over the fridge. The radius is 0 because landing() does not use it for this judge.
    all.emplace(12, Orvi_SortingRow{
                        {"Which items go in the refrigerator?", "which_items_refrigerator", ""},
                        "qgame12.mp3",
                        "fridge.png",
                        {576, 250},
                        {{"nfri", 4, 0, 9, 1}, {"fri", 6, 1, 10, 1}},
                        0.9f,
                        6,
                        kFridgeSlots,
                        {},
                        {0, 0},
                        Judge::FingerInBox,
                        {-134, -270, 268, 540},
                        stayingLifted(0, "pop.mp3"),
                    });
    // The fri pictures that are right in the fridge game have kind 0 here and so are wrong. The
    // right ones run from dis2.png to dis5.png: a draw of 0 to 3 plus 2.
    all.emplace(13, Orvi_SortingRow{
                        {"Which items go in the dishwasher?", "which_items_dishwasher", ""},
                        "qgame13.mp3",
                        "dishwasher.png",
                        {576, 186},
                        {{"fri", 5, 0, 10, 1}, {"dis", 6, 1, 4, 2}},
                        0.85f,
                        6,
                        dishwasherSlots(),
                        {},
                        {0, 0},
                        Judge::PieceNear,
                        {},
                        stayingLifted(160, "game4.mp3"),
                    });
    // A slice dropped on the pop stays there, at its size.
    all.emplace(15, Orvi_SortingRow{
                        {},
                        "qgame15-1.mp3",
                        nullptr,  // drawn by the game
                        {576, 286},
                        {{"topping1.png", 3, 1}, {"topping2.png", 3, 2}, {"topping3.png", 3, 3}, {"topping4.png", 3, 4}},
                        1,
                        3,
                        {{-420, 312}, {288, 422}, {146, 82}, {404, 340}, {404, 492}, {-200, 452}, {248, 284},
                         {-210, 248}, {-220, 88}, {268, 112}, {-300, 352}, {-370, 472}},
                        {},
                        {0, 0},
                        Judge::PieceInBox,
                        {-120.6f, -99, 241.2f, 342},
                        {&PieceDrag::insidePicture, 0, DragRules::WrongWhen::Always,
                         {DragStep::sound("pop.mp3"), DragStep::praise()}, 0, true, choices(kLift, {})},
                    });
    // The berries of the bowl's picture are the right ones.
    all.emplace(17, Orvi_SortingRow{
                        {},
                        "qgame17-a.mp3",
                        "cereal.png",
                        {576, 210},
                        {{"cfruit1.png", 3, 1}, {"cfruit2.png", 3, 2}, {"n1.png", 3, 0}, {"n2.png", 2, 0}},
                        0.8f,
                        3,
                        {{-286, 310}, {140.8f, 460}, {316.8f, 440}, {220, 130}, {444.4f, 334}, {444.4f, 490},
                         {-8.8f, 440}, {272.8f, 302}, {-275, 130}, {-440, 410}, {-206.8f, 450}},
                        {},
                        {0, -60},
                        Judge::PieceNear,
                        {},
                        {&PieceDrag::insidePicture, 160, DragRules::WrongWhen::Always,
                         {DragStep::sound("cereal.mp3"), DragStep::praise(), DragStep::plainShrink(0.3f)}, 0, true,
                         choices(kLift, {})},
                    });
    // As many breads as the game draws go into the toaster.
    all.emplace(18, Orvi_SortingRow{
                        {},
                        "qgame18-1.mp3",
                        "toaster.png",
                        {576, 200},
                        {{"bread.png", 4, 1}},
                        0.8f,
                        0,
                        {},
                        {{276, 460}, {476, 460}, {676, 460}, {876, 460}},
                        {0, 0},
                        Judge::PieceNear,
                        {},
                        {&insideBreadBox, 160, DragRules::WrongWhen::Always,
                         {DragStep::sound("cereal.mp3"), DragStep::praise(), DragStep::shrink(kShrinkSeconds)}, 0,
                         true, choices(std::nullopt, {})},
                    });
    return all;
}

}  // namespace

// Takes only the numbers that have a row: 9, 10, 12, 13, 15, 17 and 18. For any other number at()
// throws std::out_of_range, where operator[] would not even compile on a const map.
const Orvi_SortingRow& Orvi_SortingGames::row(int game) {
    // Building the map reads kFridgeSlots, a global that is itself built at start-up. The first
    // call must therefore not come from another global's initializer, which could run before the
    // slots exist.
    static const std::map<int, Orvi_SortingRow> all = rows();
    return all.at(game);
}
