/*
 * Tests game 11, where nine foods lie on nine slots and the healthy ones must be tapped. Foods are
 * known by their index in the answers' item list: 0 to 3 are unhealthy, 4 to 8 healthy, and the
 * tests depend on that order. The first two tests pin down how random draws turn into slots and
 * pictures, even when the draws keep repeating a taken slot. The other two start from the plain
 * deal of inOrder and tap foods, checking sounds, the found count and the end of the game.
 */
#include <cstdint>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "kids/CookingGamesHarness.h"
#include "sets/cooking/Orvi_Game11.h"
#include "sets/cooking/Orvi_ItemChoice.h"
#include "shell/DrawAgain.h"

namespace {

using engine::Vec2;

class CookingHealthyFood : public testing_support::CookingGamesHarness {
protected:
    // Food i on slot i with picture 1: the draws after the pick.
    Orvi_Game11* inOrder() {
        std::vector<uint32_t> draws;
        // The draws alternate slot and picture: 0, 0, 1, 0, 2, 0 and so on. No slot repeats, so no
        // draw is spent on a second try and the pairs stay aligned with the foods.
        for (uint32_t i = 0; i < 9; ++i) draws.insert(draws.end(), {i, 0});
        return showGame<Orvi_Game11>(11, draws);
    }

    // Lists the foods in the order of the answers' items, which is the index the tests use to tell
    // healthy from unhealthy.
    static std::vector<Orvi_ItemChoice*> foods(const Orvi_Game11* game) {
        std::vector<Orvi_ItemChoice*> out;
        for (engine::MenuItem* item : game->getAnswers().items())
            out.push_back(engine::nodeCast<Orvi_ItemChoice>(item, "food"));
        return out;
    }
};

TEST_F(CookingHealthyFood, FourUnhealthyAndFiveHealthyFoodsLieOnTheirDrawnSlots) {
    // Each food draws its slot (again while taken), then its picture.
    const std::vector<uint32_t> draws = {4, 2, 4, 13, 7, 0, 0, 1, 8, 2, 9, 1, 1, 5, 1, 6, 0, 15, 2, 2, 3, 2};
    // 13 is slot 4 again, 9 is slot 0 again and 15 slot 6 again.
    const int slots[] = {4, 7, 0, 8, 1, 5, 6, 2, 3};
    // The number in the name is the picture draw plus one. Food 1 draws slots 4 and 13, both
    // taken, then 7, and its picture draw 0 gives nhf1.png.
    const char* frames[] = {"nhf3.png", "nhf1.png", "nhf2.png", "nhf3.png", "hf2.png",
                            "hf2.png",  "hf1.png",  "hf3.png",  "hf3.png"};
    // Indexed by slot, not by food. The x values are offsets from 576 while the y values are
    // absolute, so food 0 on slot 4 is expected at (196.4, 402).
    const Vec2 at[] = {{-147.3f, 126},   {-25.4f, 445.7f}, {255.2f, 289.3f},
                       {413.9f, 411.2f}, {-379.6f, 402},   {-312.9f, 238.7f},
                       {-46.1f, 289.3f}, {87.3f, 149},     {183.9f, 425}};
    Orvi_Game11* game = showGame<Orvi_Game11>(11, draws);
    ASSERT_NE(game, nullptr);
    const std::vector<Orvi_ItemChoice*> items = foods(game);
    ASSERT_EQ(items.size(), 9u);
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE("food " + std::to_string(i));
        Orvi_ItemChoice* food = items[i];
        // The item's own flag and the answer list's verdict are checked separately, as both must
        // agree on which foods count.
        EXPECT_EQ(food->right, i >= 4);
        EXPECT_EQ(game->getAnswers().isRight(food), i >= 4);
        EXPECT_TRUE(shows(static_cast<engine::Sprite*>(food->getNormalImage()), frames[i]));
        EXPECT_TRUE(shows(static_cast<engine::Sprite*>(food->getSelectedImage()), frames[i]));
        const Vec2& slot = at[slots[i]];
        EXPECT_NEAR(food->getPositionX(), 576 + slot.x, 0.01f);
        EXPECT_NEAR(food->getPositionY(), slot.y, 0.01f);
        // Alone in its menu at the game's origin.
        ASSERT_NE(food->getParent(), nullptr);
        EXPECT_EQ(food->getParent()->getChildrenCount(), 1u);
        EXPECT_EQ(food->getParent()->getPosition(), Vec2(0, 0));
        EXPECT_EQ(food->getParent()->getParent(), game);
    }
    EXPECT_EQ(game->getTitleLabel()->getString(), "Touch all the healthy fruits and vegetables.");
}

TEST_F(CookingHealthyFood, AStreamStuckOnOneValueStillGivesEveryFoodItsOwnSlot) {
    switchOnly(Orvi_GameLayer::profile(), {11});
    engine::Random::clearScripts();
    // Every draw is 0, so food 0 gets slot 0 at once and each later food keeps hitting that taken
    // slot. The script is sized in multiples of kMostDraws to cover those repeated tries.
    engine::Random::scriptArc4(std::vector<uint32_t>(10 * DrawAgain::kMostDraws, 0));
    // Emptied before the scene is built, so the message looked for at the end must come from this
    // deal.
    logs().clear();
    show(Orvi_GameLayer::scene());
    std::vector<Orvi_Game11*> found = findAll<Orvi_Game11>();
    ASSERT_EQ(found.size(), 1u);
    const std::vector<Orvi_ItemChoice*> items = foods(found.front());
    ASSERT_EQ(items.size(), 9u);
    // Food i on the lowest free slot, slot i: its place, in slot order.
    const Vec2 first[] = {{576 - 147.3f, 126}, {576 - 25.4f, 445.7f}, {576 + 255.2f, 289.3f}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(items[i]->getPositionX(), first[i].x, 0.01f);
        EXPECT_NEAR(items[i]->getPositionY(), first[i].y, 0.01f);
    }
    std::set<std::pair<float, float>> places;
    // Two foods on one slot would have equal coordinates and collapse into one entry, so nine
    // entries mean nine different slots.
    for (Orvi_ItemChoice* food : items) places.insert({food->getPositionX(), food->getPositionY()});
    EXPECT_EQ(places.size(), 9u);
    EXPECT_TRUE(logs().contains("no fitting draw"));
}

TEST_F(CookingHealthyFood, AnUnhealthyFoodStaysAndCorrectsAtEveryTap) {
    Orvi_Game11* game = inOrder();
    Orvi_ItemChoice* sweets = foods(game)[2];
    tapNode(sweets);
    // The second tap shows that the first one neither disabled nor removed the food: it has to be
    // answered with a wrong sound again.
    tapNode(sweets);
    EXPECT_EQ(wrongSounds(), 2);
    EXPECT_TRUE(sweets->isEnabled());
    EXPECT_FLOAT_EQ(sweets->getScale(), 1);
    EXPECT_EQ(sparkles(), 0);
    EXPECT_EQ(game->getAnswers().found(), 0);
}

TEST_F(CookingHealthyFood, EachHealthyFoodVanishesAndTheFifthWinsAfterWhichNoTapAnswers) {
    Orvi_Game11* game = inOrder();
    const std::vector<Orvi_ItemChoice*> items = foods(game);
    for (size_t i = 4; i < items.size(); ++i) {
        SCOPED_TRACE("food " + std::to_string(i));
        // The record is cleared just before the last healthy food, so the sound counts below cover
        // that tap alone.
        if (i == items.size() - 1) audio().clearRecord();
        tapNode(items[i]);
        EXPECT_FALSE(items[i]->isEnabled());
        seconds(0.1);
        EXPECT_FLOAT_EQ(items[i]->getScale(), 0);
        // The host must stay unfinished through foods 4 to 7 and be finished with food 8, the
        // fifth find.
        EXPECT_EQ(playLayer()->getHost()->isFinished(), i == items.size() - 1);
    }
    // The last find praises and ends the game: a pop, the praise and the won game's sparkle.
    EXPECT_EQ(count("pop.mp3"), 1);
    EXPECT_EQ(count("magic.mp3"), 2);
    EXPECT_EQ(sparkles(), 5);
    EXPECT_TRUE(playLayer()->isScheduled(&PlayLayer::nextQuestion));

    audio().clearRecord();
    // The four unhealthy foods are the ones still lying there. Before the win each tap on them
    // gave a wrong sound; now they must stay silent and leave the found count at 5.
    for (int i = 0; i < 4; ++i) tapNode(items[static_cast<size_t>(i)]);
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(game->getAnswers().found(), 5);
}

}  // namespace
