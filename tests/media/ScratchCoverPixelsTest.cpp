#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/Node.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "media/MediaTestSupport.h"
#include "shell/ScratchCover.h"

using namespace engine;
using media_test::str;

namespace {

const Color4B kBlue(0, 0, 255, 255), kClear(0, 0, 0, 0);

// A 64 by 64 cover of one blue picture, cut by an 8-unit white brush at twice its size.
class ScratchCoverPixels : public media_test::MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        writePicture("cover.png", 64, 64, [](int, int) { return kBlue; });
        writePicture("brush.png", 8, 8, [](int, int) { return Color4B(255, 255, 255, 255); });
        layer = Node::create();
        cover = std::make_unique<ScratchCover>(layer.get(), Size(64, 64), 253, ScratchCover::Brush{"brush.png", 2, 0.5f});
        Sprite* picture = Sprite::create("cover.png");
        picture->setAnchorPoint(Vec2(0, 0));
        picture->setPosition(0, 0);
        cover->fill({picture});
    }
    void TearDown() override {
        cover.reset();
        layer.reset();
        MediaTest::TearDown();
    }

    // Every pixel of the cover: cleared where `cut` says, blue elsewhere.
    void expectCleared(const std::function<bool(int, int)>& cut) {
        PixelImage img;
        ASSERT_TRUE(cover->getTexture()->readPixels(img));
        int wrong = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const Color4B got = img.at(x + 0.5f, y + 0.5f);
                const Color4B want = cut(x, y) ? kClear : kBlue;
                if (!(got == want) && ++wrong <= 5) ADD_FAILURE() << x << "," << y << " " << str(got);
            }
        }
        EXPECT_EQ(wrong, 0);
    }

    RefPtr<Node> layer;
    std::unique_ptr<ScratchCover> cover;
};

TEST_F(ScratchCoverPixels, ACutClearsTheCoverUnderTheBrushAtItsCutSizeOnly) {
    cover->cutAt(Vec2(20, 30));
    expectCleared([](int x, int y) { return x >= 12 && x < 28 && y >= 22 && y < 38; });
}

TEST_F(ScratchCoverPixels, AStrokeClearsAlongItsStepsUpToThePointAndARefillCoversItAgain) {
    cover->moveBrushTo(Vec2(8, 52));
    cover->cutAlong(Vec2(48, 52), 4);
    // Cuts at x 8, 18, 28 and 38: one band from 0 to 46; the point itself is the next stroke's.
    expectCleared([](int x, int y) { return x < 46 && y >= 44 && y < 60; });
    cover->refill();
    expectCleared([](int, int) { return false; });
}

}  // namespace
