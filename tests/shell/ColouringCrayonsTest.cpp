/*
 * Checks the four crayons of the colouring game: which one stands raised, which colour it gives
 * and how the choice is kept in the store under "whichCrayon". The helpers show a new play scene,
 * read the crayons' heights and tap a crayon. A choice has to survive into the next play scene,
 * and a stored number that fits no crayon has to fall back to the first one.
 */
#include <string>
#include <vector>

#include "engine/KeyValueStore.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "PlayHarness.h"

namespace {

using engine::Color3B;

class ColouringCrayons : public testing_support::PlayHarness {
protected:
    // Builds a new scene at each call, so the layer starts from whatever the store holds at that
    // moment.
    Dravo_GameLayer* showColouring() {
        show(Dravo_GameLayer::scene());
        return playLayer<Dravo_GameLayer>();
    }
    // The crayons' heights, crayon 1 to 4.
    static std::vector<float> heights(Dravo_GameLayer* layer) {
        std::vector<float> ys;
        for (int i = 0; i < Dravo_GameLayer::kCrayons; ++i) ys.push_back(layer->getCrayon(i)->getPositionY());
        return ys;
    }
    // A tap on the part of the crayon above the window's bottom edge.
    void tapCrayon(Dravo_GameLayer* layer, int index) {
        engine::MenuItemSprite* crayon = layer->getCrayon(index);
        const engine::Size& size = crayon->getContentSize();
        // The crayon's foot is below the window, so the tap goes 10 points under its top.
        // Converting from the crayon's own space keeps this right whether it is raised or not.
        tap(crayon->convertToWorldSpace(engine::Vec2(size.width / 2, size.height - 10)));
        frames(1);
    }
};

TEST_F(ColouringCrayons, OnAFirstLaunchCrayonOneStandsRaisedAndColoursBlue) {
    // The key has to be absent: a stored 0 would give the same picture without testing the first
    // launch.
    ASSERT_FALSE(store().has("whichCrayon"));
    Dravo_GameLayer* layer = showColouring();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(heights(layer), (std::vector<float>{62, -8, -8, -8}));
    for (int i = 0; i < Dravo_GameLayer::kCrayons; ++i) {
        // From left to right 444, 532, 620 and 708.
        EXPECT_FLOAT_EQ(layer->getCrayon(i)->getPositionX(), 444 + 88 * i);
        EXPECT_TRUE(shows(dynamic_cast<engine::Sprite*>(layer->getCrayon(i)->getNormalImage()),
                          "cp_" + std::to_string(i + 1) + ".png"));
    }
    EXPECT_EQ(layer->getActiveColor(), Color3B(0, 124, 255));
    // Crayon numbers count from 0 here and in the store, while the picture names count from 1.
    EXPECT_EQ(layer->getActiveColorNumber(), 0);
    // Above the game and everything else of the play scene, the children below the game.
    EXPECT_EQ(layer->getCrayonMenu()->getZOrder(), 255);
    EXPECT_EQ(layer->getCrayonMenu()->getPosition(), engine::Vec2(0, 0));
    EXPECT_LT(layer->getKids().getBoy()->getZOrder(), layer->getHost()->getZOrder());
}

TEST_F(ColouringCrayons, ATappedCrayonRisesIsStoredAndStandsRaisedInTheNextPlayScene) {
    Dravo_GameLayer* layer = showColouring();
    // Forgets the sounds of showing the scene, so that effects() lists just those of the taps.
    audio().clearRecord();
    tapCrayon(layer, 2);
    EXPECT_EQ(effects(), std::vector<std::string>{"changepencil.mp3"});
    // A tap raises a crayon to 70, 8 higher than the 62 of one that a new scene shows already
    // raised.
    EXPECT_EQ(heights(layer), (std::vector<float>{-8, -8, 70, -8}));
    EXPECT_EQ(store().getInt("whichCrayon"), 2);
    // A second store reads the file, so the tap itself must have written the choice to disk; the
    // test does not flush.
    engine::KeyValueStore onDisk;
    ASSERT_TRUE(onDisk.open(storeDir()));
    EXPECT_EQ(onDisk.getInt("whichCrayon"), 2);
    EXPECT_EQ(layer->getActiveColor(), Color3B(255, 192, 0));
    EXPECT_EQ(layer->getActiveColorNumber(), 2);

    // Tapping the raised crayon again plays its sound once more but moves nothing.
    tapCrayon(layer, 2);
    EXPECT_EQ(effects().size(), 2u);
    EXPECT_EQ(heights(layer), (std::vector<float>{-8, -8, 70, -8}));

    layer->nextQuestion(0);
    // Gives the change to the next play scene time to finish before its layer is looked up.
    seconds(0.6);
    Dravo_GameLayer* next = playLayer<Dravo_GameLayer>();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, layer);
    EXPECT_EQ(heights(next), (std::vector<float>{-8, -8, 62, -8}));
}

TEST_F(ColouringCrayons, EachCrayonGivesItsColour) {
    // In crayon order, so the index is both the crayon to tap and the number it has to report.
    const Color3B colours[] = {{0, 124, 255}, {98, 214, 0}, {255, 192, 0}, {230, 0, 0}};
    Dravo_GameLayer* layer = showColouring();
    for (int i = 0; i < Dravo_GameLayer::kCrayons; ++i) {
        SCOPED_TRACE(i);
        tapCrayon(layer, i);
        EXPECT_EQ(layer->getActiveColor(), colours[i]);
        EXPECT_EQ(layer->getActiveColorNumber(), i);
    }
}

TEST_F(ColouringCrayons, AStoredCrayonOutOfRangeIsCrayonOneLoggedOnce) {
    // 4 is the first number past the last crayon, -1 the first one below, and 1000 lies far out.
    for (int stored : {4, -1, 1000}) {
        SCOPED_TRACE(stored);
        store().setInt("whichCrayon", stored);
        // Cleared in each round, so the count below belongs to this scene alone.
        logs().clear();
        Dravo_GameLayer* layer = showColouring();
        EXPECT_EQ(heights(layer), (std::vector<float>{62, -8, -8, -8}));
        EXPECT_EQ(layer->getActiveColor(), Color3B(0, 124, 255));
        EXPECT_EQ(layer->getActiveColorNumber(), 0);
        EXPECT_EQ(logs().count("whichCrayon " + std::to_string(stored) + " out of range"), 1u);
        // Falling back does not repair the store; the odd number stays there until a crayon is
        // tapped.
        EXPECT_EQ(store().getInt("whichCrayon"), stored);
        tapCrayon(layer, 3);
        EXPECT_EQ(layer->getActiveColor(), Color3B(230, 0, 0));
    }
}

}  // namespace
