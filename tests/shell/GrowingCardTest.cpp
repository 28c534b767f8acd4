#include <vector>

#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "sets/cooking/Orvi_Card.h"
#include "sets/home/Nilka_Card.h"
#include "ShellHarness.h"

namespace {

using engine::SpriteFrameCache;
using engine::Vec2;

struct Target {
    std::vector<engine::Ref*> taps;
    void touchCard(engine::Ref* sender) { taps.push_back(sender); }
};

// The home and the cooking card are one card; each is checked as its own type.
template <class Card>
class ShellFlipCard : public testing_support::ShellHarness {
protected:
    void SetUp() override {
        ShellHarness::SetUp();
        engine::Texture2D* sheet = engine::TextureCache::shared().addVirtual("cards-sheet.png", engine::Size(512, 512));
        for (const char* name : {"card_back.png", "f3.png", "s3.png"})
            SpriteFrameCache::shared().addSpriteFrame(
                engine::SpriteFrame::create(sheet, engine::Rect(0, 0, 100, 120)), name);
    }
    static engine::Sprite* picture(const char* frame) { return engine::Sprite::createWithSpriteFrameName(frame); }
    // A face-up card as the pair games add it: scaled, alone in a menu at (0, 0).
    Card* showCard(float scale) {
        scene = engine::Scene::create();
        Card* card = Card::cardWithSprite(picture("s3.png"), picture("f3.png"), &target, &Target::touchCard);
        card->setScale(scale);
        card->setPosition(576, 320);
        menu = engine::Menu::create({card});
        menu->setPosition(0, 0);
        scene->addChild(menu, 5);
        show(scene);
        return card;
    }
    static engine::SpriteFrame* frameOf(engine::Node* image) {
        return static_cast<engine::Sprite*>(image)->getSpriteFrame();
    }
    static engine::SpriteFrame* frame(const char* name) { return SpriteFrameCache::shared().findSpriteFrame(name); }

    const Vec2 middle{576, 320};
    Target target;
    engine::Scene* scene = nullptr;
    engine::Menu* menu = nullptr;
};

using Cards = ::testing::Types<Nilka_Card, Orvi_Card>;
TYPED_TEST_SUITE(ShellFlipCard, Cards);

TYPED_TEST(ShellFlipCard, StartsBlankWithOrWithoutADisabledPicture) {
    TypeParam* card = TypeParam::cardWithSprite(this->picture("s3.png"), this->picture("f3.png"), &this->target,
                                                &Target::touchCard);
    EXPECT_TRUE(card->getFileName().empty());
    EXPECT_TRUE(card->getSoundFile().empty());
    EXPECT_EQ(card->getCardNumber(), 0);
    EXPECT_EQ(card->getCardID(), 0);
    EXPECT_FALSE(card->getIsColors());
    EXPECT_EQ(card->getV(), 0);
    EXPECT_EQ(card->getDisabledImage(), nullptr);
    engine::Sprite* disabled = this->picture("card_back.png");
    TypeParam* three = TypeParam::cardWithSprite(this->picture("s3.png"), this->picture("f3.png"), disabled,
                                                 &this->target, &Target::touchCard);
    EXPECT_EQ(three->getDisabledImage(), disabled);
}

TYPED_TEST(ShellFlipCard, GrowsTwoHundredthsAFrameWhilePressedAndShrinksBack) {
    TypeParam* card = this->showCard(0.5f);
    EXPECT_FLOAT_EQ(card->getScaleBase(), 0.5f);
    EXPECT_FLOAT_EQ(card->getScaleMax(), 0.7f);
    this->touchBegin(0, this->middle);
    EXPECT_TRUE(card->isPressed());
    for (int f = 1; f <= 10; ++f) {
        this->frames(1);
        SCOPED_TRACE(f);
        EXPECT_NEAR(card->getScale(), 0.5f + 0.02f * f, 1e-4);
    }
    this->frames(5);
    EXPECT_FLOAT_EQ(card->getScale(), 0.7f) << "held at its largest";
    EXPECT_TRUE(card->getNormalImage()->isVisible()) << "the card keeps its normal picture while pressed";
    EXPECT_FALSE(card->getSelectedImage()->isVisible());

    this->touchEnd(0);
    EXPECT_EQ(this->target.taps, std::vector<engine::Ref*>{card}) << "the tap reaches the game while it is grown";
    for (int f = 1; f <= 10; ++f) {
        this->frames(1);
        SCOPED_TRACE(f);
        EXPECT_NEAR(card->getScale(), 0.7f - 0.02f * f, 1e-4);
    }
    this->frames(5);
    EXPECT_FLOAT_EQ(card->getScale(), 0.5f);
    EXPECT_FALSE(card->isScaling());
}

TYPED_TEST(ShellFlipCard, MeasuresItsRestScaleAgainAtEachEntry) {
    TypeParam* card = this->showCard(0.5f);
    engine::RefPtr<engine::Menu> keep(this->menu);
    this->menu->removeFromParentAndCleanup(false);
    card->setScale(0.8f);
    this->scene->addChild(this->menu, 5);
    EXPECT_FLOAT_EQ(card->getScaleBase(), 0.8f);
    EXPECT_FLOAT_EQ(card->getScaleMax(), 1.0f);
    this->touchBegin(0, this->middle);
    this->frames(15);
    EXPECT_FLOAT_EQ(card->getScale(), 1.0f);
    this->touchCancel(0);
    this->frames(15);
    EXPECT_FLOAT_EQ(card->getScale(), 0.8f) << "a cancelled touch shrinks it back too";
}

TYPED_TEST(ShellFlipCard, FlipsBothPicturesBetweenFaceAndBack) {
    TypeParam* card = this->showCard(1);
    card->setFileName("f3.png");
    card->flip(false);
    EXPECT_EQ(this->frameOf(card->getNormalImage()), this->frame("card_back.png"));
    EXPECT_EQ(this->frameOf(card->getSelectedImage()), this->frame("card_back.png"));
    card->flip(true);
    EXPECT_EQ(this->frameOf(card->getNormalImage()), this->frame("f3.png"));
    EXPECT_EQ(this->frameOf(card->getSelectedImage()), this->frame("f3.png"));
}

}  // namespace
