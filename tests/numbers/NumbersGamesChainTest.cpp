#include <string>
#include <vector>

#include "sets/SetCatalog.h"
#include "sets/numbers/Sulo_MainMenu1.h"
#include "sets/numbers/Sulo_MainMenu2.h"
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
#include "sets/numbers/games/Sulo_Game_Replace_Balloon.h"
#include "sets/numbers/games/Sulo_Game_Set_Time.h"
#include "sets/numbers/games/Sulo_Game_Sort_Numbers_Dots.h"
#include "sets/numbers/games/Sulo_Game_Sort_Numbers_Num.h"
#include "sets/numbers/games/Sulo_Game_Touch_All_The.h"
#include "sets/numbers/games/Sulo_Game_Touch_Small_Big_Shape.h"
#include "sets/numbers/games/Sulo_Game_Trace_Number.h"
#include "sets/numbers/games/Sulo_Game_Trace_Shape.h"
#include "sets/numbers/games/Sulo_Game_What_Comes_Next.h"
#include "sets/numbers/games/Sulo_Game_What_Comes_Next_2.h"
#include "sets/numbers/games/Sulo_Game_Which_Heavier.h"
#include "shell/KidsTitleMenu.h"
#include "NumbersGameHarness.h"

namespace {

// The numbers catalogue, both title menus and the numbers overlay together, as the app runs them.
class NumbersGamesChain : public testing_support::NumbersGameHarness {
protected:
    void SetUp() override {
        NumbersGameHarness::SetUp();
        SetCatalog::registerAll();
        Sulo_MainMenu1::fromMenu = Sulo_MainMenu2::fromMenu = false;
    }
    void TearDown() override {
        Sulo_MainMenu1::fromMenu = Sulo_MainMenu2::fromMenu = false;
        NumbersGameHarness::TearDown();
    }
    // Only this game of the 34 switched on.
    void switchOnly(int game) {
        for (int n = 1; n <= 34; ++n) store().setBool("Sulo_options_" + std::to_string(n), n == game);
    }
};

struct ChainRow {
    int game;
    engine::Scene* (*menu)();
    bool (*isGame)(const engine::Node*);
    const char* question;
};

template <class T>
bool is(const engine::Node* node) {
    return dynamic_cast<const T*>(node) != nullptr;
}

TEST_F(NumbersGamesChain, PlayOpensTheOnlyGameSwitchedOnUnderTheNumbersOverlayAndTheSpeakerAsksAgain) {
    const ChainRow rows[] = {
        {1, &Sulo_MainMenu1::scene, &is<Sulo_Game_Trace_Number>, "game1.mp3"},
        {2, &Sulo_MainMenu1::scene, &is<Sulo_Game_Arrange_Numbers>, "game2.mp3"},
        {3, &Sulo_MainMenu1::scene, &is<Sulo_Game_Catch_Flying>, "game3-part1.mp3"},
        {4, &Sulo_MainMenu1::scene, &is<Sulo_Game_Elevator>, "game4.mp3"},
        {5, &Sulo_MainMenu1::scene, &is<Sulo_Game_Knock_Door>, "game5.mp3"},
        {6, &Sulo_MainMenu1::scene, &is<Sulo_Game_Connect_Dots>, "game6.mp3"},
        {7, &Sulo_MainMenu1::scene, &is<Sulo_Game_Replace_Balloon>, "game7.mp3"},
        // A fresh store asks for the lower number.
        {8, &Sulo_MainMenu1::scene, &is<Sulo_Game_Bigger_Smaller>, "game8-2.mp3"},
        // A fresh store asks for the even groups.
        {13, &Sulo_MainMenu1::scene, &is<Sulo_Game_Find_Groups>, "game13-1.mp3"},
        {9, &Sulo_MainMenu1::scene, &is<Sulo_Game_Sort_Numbers_Num>, "game10.mp3"},
        {10, &Sulo_MainMenu1::scene, &is<Sulo_Game_Sort_Numbers_Dots>, "game10.mp3"},
        {11, &Sulo_MainMenu1::scene, &is<Sulo_Game_Arrange_Small_Big>, "game11.mp3"},
        {12, &Sulo_MainMenu1::scene, &is<Sulo_Game_Arrange_Small_Big_2>, "game12.mp3"},
        {14, &Sulo_MainMenu1::scene, &is<Sulo_Game_Matching_Cards>, "game14-2.mp3"},
        {15, &Sulo_MainMenu1::scene, &is<Sulo_Game_Add_Sub>, "game15.mp3"},
        {16, &Sulo_MainMenu1::scene, &is<Sulo_Game_Add_Sub_Mult>, "game15.mp3"},
        {17, &Sulo_MainMenu1::scene, &is<Sulo_Game_Add_Sub_2>, "game17.mp3"},
        {18, &Sulo_MainMenu1::scene, &is<Sulo_Game_Add_Sub_Mult_2>, "game17.mp3"},
        {19, &Sulo_MainMenu2::scene, &is<Sulo_Game_Matching_Cards_Shadows>, "game19.mp3"},
        {20, &Sulo_MainMenu2::scene, &is<Sulo_Game_Trace_Shape>, "game20.mp3"},
        {21, &Sulo_MainMenu2::scene, &is<Sulo_Game_Touch_All_The>, "game21-part1.mp3"},
        {22, &Sulo_MainMenu2::scene, &is<Sulo_Game_How_Many_See>, "game22-part1.mp3"},
        // A fresh store asks for the smallest shape.
        {23, &Sulo_MainMenu2::scene, &is<Sulo_Game_Touch_Small_Big_Shape>, "game23-2.mp3"},
        {24, &Sulo_MainMenu2::scene, &is<Sulo_Game_Set_Time>, "game24-part1.mp3"},
        // A fresh store asks for the lighter animal, the slowest car and the group with less.
        {25, &Sulo_MainMenu2::scene, &is<Sulo_Game_Which_Heavier>, "game25-2.mp3"},
        {26, &Sulo_MainMenu2::scene, &is<Sulo_Game_Faster_Slower>, "game26-2.mp3"},
        {27, &Sulo_MainMenu2::scene, &is<Sulo_Game_Knock_Door_Levels>, "game27.mp3"},
        {28, &Sulo_MainMenu2::scene, &is<Sulo_Game_Group_Bigger>, "game28-2.mp3"},
        {29, &Sulo_MainMenu2::scene, &is<Sulo_Game_Make_Puzzle>, "game29.mp3"},
        {30, &Sulo_MainMenu2::scene, &is<Sulo_Game_Make_Pattern_Fruit>, "game33.mp3"},
        {31, &Sulo_MainMenu2::scene, &is<Sulo_Game_What_Comes_Next>, "game31.mp3"},
        {32, &Sulo_MainMenu2::scene, &is<Sulo_Game_What_Comes_Next_2>, "game31.mp3"},
        {33, &Sulo_MainMenu2::scene, &is<Sulo_Game_Make_Pattern>, "game33.mp3"},
        {34, &Sulo_MainMenu2::scene, &is<Sulo_Game_Make_Pattern_Shapes>, "game33.mp3"},
    };
    for (const ChainRow& r : rows) {
        SCOPED_TRACE(r.game);
        store().setBool("bigger_smaller_is", false);
        // Every fourth step of the chain is the reward.
        store().setInt("nb_wins_sulo_1", 0);
        switchOnly(r.game);
        show(r.menu());
        const std::vector<KidsTitleMenu*> menus = findAll<KidsTitleMenu>();
        ASSERT_EQ(menus.size(), 1u);
        tapNode(menus[0]->getPlayButton());
        frames(1);
        engine::Node* game = running()->getChildByTag(OverlayGame::kTag);
        ASSERT_NE(game, nullptr);
        EXPECT_TRUE(r.isGame(game));
        auto* overlay = dynamic_cast<Sulo_Game*>(running()->getChildByTag(GameOverlay::kTag));
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(store().getInt("gameChosen"), r.game);

        audio().clearRecord();
        seconds(0.55);
        EXPECT_EQ(countOf(r.question), 1u);
        tapNode(overlay->getSpeakerButton());
        EXPECT_EQ(countOf(r.question), 2u);
        EXPECT_EQ(effects().back(), r.question);
    }
}

}  // namespace
