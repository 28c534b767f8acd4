/*
 * Ties each numbers game's id to the function that makes its scene, and hands these pairs to the
 * shell's registry. The table is built on the first call of games() and registerAll walks it once,
 * registering row after row under one set word. No scene is made here: only function pointers are
 * passed on, so registering is cheap and a game is built when its function is called. A new game
 * needs its header included above and a row in the table.
 */
#include "sets/numbers/NumbersGamesCatalog.h"

#include <vector>

#include "sets/numbers/games/Sulo_Game_Add_Sub.h"
#include "sets/numbers/games/Sulo_Game_Add_Sub_2.h"
#include "sets/numbers/games/Sulo_Game_Add_Sub_Mult.h"
#include "sets/numbers/games/Sulo_Game_Add_Sub_Mult_2.h"
#include "sets/numbers/games/Sulo_Game_Arrange_Numbers.h"
#include "sets/numbers/games/Sulo_Game_Arrange_Small_Big.h"
#include "sets/numbers/games/Sulo_Game_Arrange_Small_Big_2.h"
#include "sets/numbers/games/Sulo_Game_Bigger_Smaller.h"
#include "sets/numbers/games/Sulo_Game_Catch_Flying.h"
#include "sets/numbers/games/Sulo_Game_Connect_Dots.h"
#include "sets/numbers/games/Sulo_Game_Elevator.h"
#include "sets/numbers/games/Sulo_Game_Faster_Slower.h"
#include "sets/numbers/games/Sulo_Game_Find_Groups.h"
#include "sets/numbers/games/Sulo_Game_Group_Bigger.h"
#include "sets/numbers/games/Sulo_Game_How_Many_See.h"
#include "sets/numbers/games/Sulo_Game_Knock_Door.h"
#include "sets/numbers/games/Sulo_Game_Knock_Door_Levels.h"
#include "sets/numbers/games/Sulo_Game_Make_Pattern.h"
#include "sets/numbers/games/Sulo_Game_Make_Pattern_Fruit.h"
#include "sets/numbers/games/Sulo_Game_Make_Pattern_Shapes.h"
#include "sets/numbers/games/Sulo_Game_Make_Puzzle.h"
#include "sets/numbers/games/Sulo_Game_Matching_Cards.h"
#include "sets/numbers/games/Sulo_Game_Matching_Cards_Shadows.h"
#include "sets/numbers/games/Sulo_Game_Set_Time.h"
#include "sets/numbers/games/Sulo_Game_Replace_Balloon.h"
#include "sets/numbers/games/Sulo_Game_Sort_Numbers_Dots.h"
#include "sets/numbers/games/Sulo_Game_Sort_Numbers_Num.h"
#include "sets/numbers/games/Sulo_Game_Touch_All_The.h"
#include "sets/numbers/games/Sulo_Game_Touch_Small_Big_Shape.h"
#include "sets/numbers/games/Sulo_Game_Trace_Number.h"
#include "sets/numbers/games/Sulo_Game_Trace_Shape.h"
#include "sets/numbers/games/Sulo_Game_What_Comes_Next.h"
#include "sets/numbers/games/Sulo_Game_What_Comes_Next_2.h"
#include "sets/numbers/games/Sulo_Game_Which_Heavier.h"
#include "shell/SetRegistry.h"

namespace {

// Must stay the same as the set word in NumbersMenus.cpp, which both play chains are given. The
// second title menu is itself registered under "Sulo2", but its games are still registered under
// this word.
constexpr char kSetWord[] = "Sulo";

// Id and scene function stand side by side, so that a row can be checked at a glance: both halves
// should name the same class.
struct Row {
    int game;
    // A plain function pointer, so each game's scene function must be static and take no
    // arguments; the table stores its address without calling it.
    engine::Scene* (*scene)();
};

// One row per numbers game, by id; both title menus' games are under the one set word.
const std::vector<Row>& games() {
    // Each id is read from the game's own class, so the order of the rows decides only the order
    // of registering, not which number a game gets. Moving the first row to the end, for example,
    // would still register Sulo_Game_Trace_Number under its own kGameId. The ids must differ from
    // one another, since the set word is the same for all 34 rows and the id alone tells them
    // apart.
    static const std::vector<Row> rows = {
        {Sulo_Game_Trace_Number::kGameId, &Sulo_Game_Trace_Number::scene},
        {Sulo_Game_Catch_Flying::kGameId, &Sulo_Game_Catch_Flying::scene},
        {Sulo_Game_Elevator::kGameId, &Sulo_Game_Elevator::scene},
        {Sulo_Game_Knock_Door::kGameId, &Sulo_Game_Knock_Door::scene},
        {Sulo_Game_Connect_Dots::kGameId, &Sulo_Game_Connect_Dots::scene},
        {Sulo_Game_Bigger_Smaller::kGameId, &Sulo_Game_Bigger_Smaller::scene},
        {Sulo_Game_Find_Groups::kGameId, &Sulo_Game_Find_Groups::scene},
        {Sulo_Game_Matching_Cards::kGameId, &Sulo_Game_Matching_Cards::scene},
        {Sulo_Game_Matching_Cards_Shadows::kGameId, &Sulo_Game_Matching_Cards_Shadows::scene},
        {Sulo_Game_Trace_Shape::kGameId, &Sulo_Game_Trace_Shape::scene},
        {Sulo_Game_Touch_All_The::kGameId, &Sulo_Game_Touch_All_The::scene},
        {Sulo_Game_How_Many_See::kGameId, &Sulo_Game_How_Many_See::scene},
        {Sulo_Game_Touch_Small_Big_Shape::kGameId, &Sulo_Game_Touch_Small_Big_Shape::scene},
        {Sulo_Game_Set_Time::kGameId, &Sulo_Game_Set_Time::scene},
        {Sulo_Game_Which_Heavier::kGameId, &Sulo_Game_Which_Heavier::scene},
        {Sulo_Game_Faster_Slower::kGameId, &Sulo_Game_Faster_Slower::scene},
        {Sulo_Game_Knock_Door_Levels::kGameId, &Sulo_Game_Knock_Door_Levels::scene},
        {Sulo_Game_Group_Bigger::kGameId, &Sulo_Game_Group_Bigger::scene},
        {Sulo_Game_Make_Puzzle::kGameId, &Sulo_Game_Make_Puzzle::scene},
        {Sulo_Game_Make_Pattern_Fruit::kGameId, &Sulo_Game_Make_Pattern_Fruit::scene},
        {Sulo_Game_What_Comes_Next::kGameId, &Sulo_Game_What_Comes_Next::scene},
        {Sulo_Game_What_Comes_Next_2::kGameId, &Sulo_Game_What_Comes_Next_2::scene},
        {Sulo_Game_Make_Pattern::kGameId, &Sulo_Game_Make_Pattern::scene},
        {Sulo_Game_Make_Pattern_Shapes::kGameId, &Sulo_Game_Make_Pattern_Shapes::scene},
        {Sulo_Game_Add_Sub::kGameId, &Sulo_Game_Add_Sub::scene},
        {Sulo_Game_Add_Sub_Mult::kGameId, &Sulo_Game_Add_Sub_Mult::scene},
        {Sulo_Game_Add_Sub_2::kGameId, &Sulo_Game_Add_Sub_2::scene},
        {Sulo_Game_Add_Sub_Mult_2::kGameId, &Sulo_Game_Add_Sub_Mult_2::scene},
        {Sulo_Game_Arrange_Numbers::kGameId, &Sulo_Game_Arrange_Numbers::scene},
        {Sulo_Game_Arrange_Small_Big::kGameId, &Sulo_Game_Arrange_Small_Big::scene},
        {Sulo_Game_Arrange_Small_Big_2::kGameId, &Sulo_Game_Arrange_Small_Big_2::scene},
        {Sulo_Game_Sort_Numbers_Num::kGameId, &Sulo_Game_Sort_Numbers_Num::scene},
        {Sulo_Game_Sort_Numbers_Dots::kGameId, &Sulo_Game_Sort_Numbers_Dots::scene},
        {Sulo_Game_Replace_Balloon::kGameId, &Sulo_Game_Replace_Balloon::scene},
    };
    // The static table lives until the program ends, so handing out a reference is sound and later
    // calls do not build it again.
    return rows;
}

}  // namespace

void NumbersGamesCatalog::registerAll() {
    // The row is taken by reference and its two values are passed on, so the registry is given
    // nothing that points into the table.
    for (const Row& row : games()) SetRegistry::registerGameScene(kSetWord, row.game, row.scene);
}
