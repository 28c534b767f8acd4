/*
 * Runs the same tests over the two sets' drag sprites, which have to behave alike when they enter
 * a scene: they become draggable and note where they stand. Two further tests check the starting
 * values of the fields that only one of them has.
 */
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "sets/cooking/Orvi_DragSprite.h"
#include "shell/DragSprite.h"
#include "ShellHarness.h"

namespace {

// The home set's drag sprite and the cooking set's share their entry rule.
template <class Piece>
class ShellDragPiece : public testing_support::ShellHarness {
protected:
    // The frame's size of 40 by 30 on the larger sheet is what the content size is compared with.
    void SetUp() override {
        ShellHarness::SetUp();
        engine::Texture2D* sheet = engine::TextureCache::shared().addVirtual("drag-sheet.png", engine::Size(128, 128));
        engine::SpriteFrameCache::shared().addSpriteFrame(
            engine::SpriteFrame::create(sheet, engine::Rect(0, 0, 40, 30)), "drag-piece.png");
    }
};

using Pieces = ::testing::Types<DragSprite, Orvi_DragSprite>;
TYPED_TEST_SUITE(ShellDragPiece, Pieces);

// A piece outside any scene is not draggable and has no start point; both come with the entry.
TYPED_TEST(ShellDragPiece, ShowsTheFrameAndStartsBlank) {
    TypeParam* piece = TypeParam::itemWithSpriteFrameName1("drag-piece.png");
    EXPECT_EQ(piece->getSpriteFrame(), engine::SpriteFrameCache::shared().findSpriteFrame("drag-piece.png"));
    EXPECT_EQ(piece->getContentSize(), engine::Size(40, 30));
    EXPECT_FALSE(piece->draggable);
    EXPECT_EQ(piece->startPoint, engine::Vec2());
    EXPECT_EQ(piece->targetPoint, engine::Vec2());
}

TYPED_TEST(ShellDragPiece, CapturesItsStartPointAtEveryEntry) {
    engine::Scene* s = engine::Scene::create();
    // The scene must be running first, so that adding the piece counts as an entry.
    this->show(s);
    TypeParam* piece = TypeParam::itemWithSpriteFrameName1("drag-piece.png");
    // Holds the piece while it has no parent; removing it could otherwise free it before it is
    // added again.
    engine::RefPtr<TypeParam> keep(piece);
    piece->setPosition(10, 20);
    piece->setPosition(300, 200);  // moved by the game before it is shown
    s->addChild(piece);
    EXPECT_TRUE(piece->draggable);
    EXPECT_EQ(piece->startPoint, engine::Vec2(300, 200));

    piece->setPosition(500, 100);
    // Set to false so that the second entry can be seen to set it again. Moving the piece inside
    // the scene must not touch the start point.
    piece->draggable = false;
    EXPECT_EQ(piece->startPoint, engine::Vec2(300, 200));

    piece->removeFromParentAndCleanup(false);
    s->addChild(piece);
    EXPECT_TRUE(piece->draggable);
    EXPECT_EQ(piece->startPoint, engine::Vec2(500, 100));
}

using ShellDragSprite = ShellDragPiece<DragSprite>;

TEST_F(ShellDragSprite, TheHomePieceStartsWithoutExtraTargetsSoundOrNode) {
    DragSprite* piece = DragSprite::itemWithSpriteFrameName1("drag-piece.png");
    EXPECT_EQ(piece->targetPoint4, engine::Vec2());
    EXPECT_TRUE(piece->sound.empty());
    EXPECT_EQ(piece->targetNode, nullptr);
}

using OrviDragSprite = ShellDragPiece<Orvi_DragSprite>;

TEST_F(OrviDragSprite, TheCookingPieceStartsWithoutFlavourAndNotRight) {
    Orvi_DragSprite* piece = Orvi_DragSprite::itemWithSpriteFrameName1("drag-piece.png");
    EXPECT_EQ(piece->flavourTag, 0);
    EXPECT_FALSE(piece->rightPiece);
}

}  // namespace
