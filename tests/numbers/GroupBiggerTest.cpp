/*
 * Checks a game that shows two groups of animals and asks for the one with more or with fewer.
 * Scripted draws fix the two counts and the two pictures, and the groups are then read back
 * through their child sprites. The other tests tap a group: a wrong one is corrected and stays
 * where it is, while the right one schedules the ending and sends both groups off the screen on
 * their own paths.
 */
#include <string>
#include <vector>

#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "sets/numbers/games/Sulo_Game_Group_Bigger.h"
#include "NumbersGameHarness.h"

namespace {

using engine::MenuItem;
using engine::Vec2;
using Game = Sulo_Game_Group_Bigger;

class GroupBigger : public testing_support::NumbersGameHarness {
protected:
    void SetUp() override {
        NumbersGameHarness::SetUp();
        engine::TextureCache& textures = engine::TextureCache::shared();
        textures.addVirtual("sq_transparent_rect_6.png", engine::Size(300, 220));
        for (int n = 1; n <= Game::kAnimals; ++n)
            textures.addVirtual("je" + std::to_string(n) + ".png", engine::Size(80, 80));
    }
    Game* playFor(bool more, const std::vector<uint32_t>& draws) {
        store().setBool(Game::kKindKey, more);
        return play<Game>(draws);
    }
    // The animals standing in a group, by picture.
    static std::vector<std::string> animalsIn(MenuItem* group) {
        auto* item = dynamic_cast<engine::MenuItemSprite*>(group);
        std::vector<std::string> out;
        for (engine::Node* child : group->getChildren()) {
            // The menu item's own pictures are children as well and would add to the count of
            // animals, so they are left out.
            if (item && (child == item->getNormalImage() || child == item->getSelectedImage())) continue;
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) out.push_back(sprite->getTexture()->getName());
        }
        return out;
    }
};

struct GroupRow {
    const char* what;
    bool more;
    // A size draw picks, by its remainder by five, from the counts 1, 2, 3, 4 and 6: 4 gives 6,
    // and 7 gives 3 just as 2 does. An animal draw plus one is the picture's number.
    std::vector<uint32_t> draws;  // two sizes, then two animals
    int counts[2];
    int animals[2];
    int right;
};

TEST_F(GroupBigger, TheGroupsNeverHoldTheSameCountAndTheRightOneIsByTheKind) {
    // In the third row the sizes 2, 7, 3 mean 3, 3 again and so drawn once more, then 4. The
    // animals 3, 3, 0 mean je4, the same again, then je1.
    const std::vector<GroupRow> rows = {
        {"more, the left one", true, {4, 0, 0, 1}, {6, 1}, {1, 2}, 0},
        {"less, the left one", false, {1, 3, 2, 3}, {2, 4}, {3, 4}, 0},
        {"more, an equal size and the same animal drawn again", true, {2, 7, 3, 3, 3, 0}, {3, 4}, {4, 1}, 1},
        {"less, the right one", false, {9, 5, 1, 0}, {6, 1}, {2, 1}, 1},
    };
    for (const GroupRow& r : rows) {
        SCOPED_TRACE(r.what);
        Game* game = playFor(r.more, r.draws);
        EXPECT_EQ(engine::Random::scriptedArc4Remaining(), 0u);
        EXPECT_EQ(game->asksMore(), r.more);
        const std::vector<MenuItem*> groups = game->getGroups().items();
        ASSERT_EQ(groups.size(), 2u);
        const float W = game->visibleSize().width, H = game->visibleSize().height;
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(groups[i]->getPosition(), Vec2(W / 2 + (i == 0 ? -250 : 250), H / 2));
            EXPECT_FLOAT_EQ(groups[i]->getScale(), Game::kFrameScale);
            // A group holds one kind of animal, so a single list of equal names checks both the
            // count and the picture.
            EXPECT_EQ(animalsIn(groups[i]),
                      std::vector<std::string>(r.counts[i], "je" + std::to_string(r.animals[i]) + ".png"));
            EXPECT_EQ(game->getGroups().isRight(groups[i]), i == r.right);
        }
    }
}

TEST_F(GroupBigger, AWrongGroupIsCorrectedAndStays) {
    Game* game = playFor(true, {4, 0, 0, 1});
    seconds(1);
    MenuItem* wrong = firstAnswer(game->getGroups(), false);
    const Vec2 where = wrong->getPosition();
    // The second tap shows that the group still answers after a correction.
    for (int tap = 0; tap < 2; ++tap) {
        audio().clearRecord();
        tapNode(wrong);
        EXPECT_EQ(sounds(), (std::vector<std::string>{"correction", "click.mp3"}));
        seconds(0.5);
    }
    EXPECT_EQ(wrong->getPosition(), where);
    EXPECT_FALSE(pending(&GameOverlay::finalAnswer));
}

TEST_F(GroupBigger, AfterTheRightTapBothGroupsDriftAwayRockingAndTapsDoNothing) {
    // The right group on the left, then on the right: the two leave the same way.
    for (const std::vector<uint32_t>& draws : {std::vector<uint32_t>{4, 0, 0, 1}, std::vector<uint32_t>{0, 4, 0, 1}}) {
        Game* game = playFor(true, draws);
        seconds(1);
        const std::vector<MenuItem*> groups = game->getGroups().items();
        const Vec2 left = groups[0]->getPosition(), right = groups[1]->getPosition();
        audio().clearRecord();
        tapNode(firstAnswer(game->getGroups(), true));
        EXPECT_EQ(stars().size(), 1u);
        EXPECT_TRUE(pending(&GameOverlay::finalAnswer));
        // The rocking runs on the children, while the drift shows in the position of the group
        // itself.
        for (MenuItem* group : groups)
            for (engine::Node* child : group->getChildren()) EXPECT_GT(child->numberOfRunningActions(), 0u);

        const float W = game->visibleSize().width, H = game->visibleSize().height;
        seconds(3.05);
        // The group that began at W/2 - 250 ends at x = 0.05 W - 250 and y = 1.1 H, above the top
        // edge.
        EXPECT_NEAR(groups[0]->getPosition().x, left.x - 0.45f * W, 1);
        EXPECT_NEAR(groups[0]->getPosition().y, left.y + 0.6f * H, 1);
        // The two paths take different times: the left group has arrived after about three
        // seconds, the other arrives within the next one.
        EXPECT_LT(groups[1]->getPosition().x, right.x + 0.5f * W - 1) << "the right one still on its way";
        seconds(1);
        // Its end is x = W + 250 and y = H, beyond the right edge.
        EXPECT_NEAR(groups[1]->getPosition().x, right.x + 0.5f * W, 1);
        EXPECT_NEAR(groups[1]->getPosition().y, right.y + 0.5f * H, 1);

        audio().clearRecord();
        for (MenuItem* group : groups) tapNode(group);
        // Praise may still be heard here, so just the two sounds that a tap on a group makes are
        // ruled out.
        for (const std::string& s : sounds()) EXPECT_TRUE(s != "click.mp3" && s != "correction") << s;
        EXPECT_EQ(stars().size(), 1u);
    }
}

}  // namespace
