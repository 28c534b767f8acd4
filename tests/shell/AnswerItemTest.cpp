/*
 * Checks the answer items and line items of two sets of games with typed tests, so that the
 * classes of each pair are held to the same behaviour. ItemFrames puts the needed frames into the
 * sprite frame cache and owns the target that answers are sent to. The answer items are tapped in
 * a real scene and then checked for the fill sprite they carry, while the line items are checked
 * only for their starting values.
 */
#include <vector>

#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "sets/colouring/Dravo_ItemChoice.h"
#include "sets/colouring/Dravo_ItemChoice18.h"
#include "sets/cooking/Orvi_ItemChoice.h"
#include "sets/cooking/Orvi_ItemChoice18.h"
#include "ShellHarness.h"

namespace {

struct Target {
    // One entry for each call, so comparing the list checks both the sender and that it answered
    // just once.
    std::vector<engine::Ref*> answers;
    void answer(engine::Ref* sender) { answers.push_back(sender); }
};

class ItemFrames : public testing_support::ShellHarness {
protected:
    void SetUp() override {
        ShellHarness::SetUp();
        engine::Texture2D* sheet = engine::TextureCache::shared().addVirtual("items-sheet.png", engine::Size(256, 256));
        // Both names cut the same 80 by 60 rectangle, as these tests look at sprites and frames
        // but not at pixels.
        for (const char* name : {"hf1.png", "f-hf1.png"})
            engine::SpriteFrameCache::shared().addSpriteFrame(
                engine::SpriteFrame::create(sheet, engine::Rect(0, 0, 80, 60)), name);
    }
    // Gives a new sprite at every call, so an item's normal and selected images are two separate
    // nodes.
    static engine::Sprite* picture(const char* frame) { return engine::Sprite::createWithSpriteFrameName(frame); }

    Target target;
};

// The cooking food and the colouring item are one answer item.
template <class Item>
class ShellAnswerItem : public ItemFrames {};

using AnswerItems = ::testing::Types<Orvi_ItemChoice, Dravo_ItemChoice>;
// Runs each TYPED_TEST of this suite once for each class in the list; a further item class needs
// only an entry there.
TYPED_TEST_SUITE(ShellAnswerItem, AnswerItems);

TYPED_TEST(ShellAnswerItem, AnswersAsAPlainMenuItemAndStartsAsAWrongAnswer) {
    // TypeParam is the item class under test. The fixture is a template here, so its members are
    // reached through this->.
    TypeParam* item = TypeParam::itemWithSprites(this->picture("hf1.png"), this->picture("hf1.png"),
                                                 &this->target, &Target::answer);
    EXPECT_FALSE(item->right);
    EXPECT_TRUE(item->soundName.empty());
    EXPECT_EQ(item->number, 0);
    EXPECT_EQ(item->getFillSprite(), nullptr);

    engine::Scene* scene = engine::Scene::create();
    item->setPosition(576, 320);
    // A scale other than 1, so that both growing and falling back to 1 would be noticed.
    item->setScale(0.8f);
    engine::Menu* menu = engine::Menu::create({item});
    // With the menu at the origin the item's position is also its place in the world, where the
    // touch below lands.
    menu->setPosition(0, 0);
    scene->addChild(menu);
    this->show(scene);
    this->touchBegin(0, engine::Vec2(576, 320));
    // Time enough for a growing animation to show, if pressing started one.
    this->frames(10);
    EXPECT_FLOAT_EQ(item->getScale(), 0.8f) << "no growth while pressed";
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    this->touchEnd(0);
    EXPECT_EQ(this->target.answers, std::vector<engine::Ref*>{item});
}

TYPED_TEST(ShellAnswerItem, CarriesItsFillSpriteInTheUserDataSlot) {
    TypeParam* item = TypeParam::itemWithSprites(this->picture("hf1.png"), this->picture("hf1.png"),
                                                 &this->target, &Target::answer);
    engine::Sprite* fill = this->picture("f-hf1.png");
    item->setFillSprite(fill);
    EXPECT_EQ(item->getFillSprite(), fill);
    EXPECT_EQ(static_cast<engine::Node*>(item->getUserData()), fill);

    engine::RefPtr<engine::Node> stranger(engine::Node::create());
    // Goes round setFillSprite and fills the slot directly, so the getter itself has to look at
    // what it finds. The RefPtr keeps the node alive while its bare pointer is in there.
    item->setUserData(stranger.get());
    EXPECT_EQ(item->getFillSprite(), nullptr) << "anything but a sprite is refused";
    EXPECT_TRUE(this->logs().contains("fill sprite"));
}

// The cooking and colouring line pictures are one line item.
template <class Item>
class ShellLineItem : public ItemFrames {};

using LineItems = ::testing::Types<Orvi_ItemChoice18, Dravo_ItemChoice18>;
TYPED_TEST_SUITE(ShellLineItem, LineItems);

TYPED_TEST(ShellLineItem, ShowsItsFrameAndStartsUnpairedAndNotDone) {
    TypeParam* item = TypeParam::itemWithSpriteFrameName1("hf1.png");
    // Compares pointers: the item has to show the cached frame itself, not an equal copy.
    EXPECT_EQ(item->getSpriteFrame(), engine::SpriteFrameCache::shared().findSpriteFrame("hf1.png"));
    EXPECT_EQ(item->pairNumber, 0);
    EXPECT_FALSE(item->done);
    EXPECT_FLOAT_EQ(item->baseScale, 0);
    EXPECT_TRUE(item->soundName.empty());
}

}  // namespace
