#include <gtest/gtest.h>
#include <malloc.h>

#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "media/MediaTestSupport.h"

using namespace engine;

#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// Bytes the process has allocated and not freed (what the sanitizer holds back for its own
// checks after a free does not count).
size_t liveHeap() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
#endif
}

class PresentTest : public media_test::MediaTest {
protected:
    int windowWidth() const override { return 1152; }
    int windowHeight() const override { return 640; }
};

// Frames shown as fast as they come must not pile up in the driver: Mesa's software rasterizer
// otherwise keeps the drawing of every frame still queued.
TEST_F(PresentTest, FramesShownAsFastAsTheyComeDoNotPileUp) {
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(200, 40, 40, 255)));
    std::vector<Sprite*> sprites;
    for (int i = 0; i < 30; ++i) {
        const std::string name = "tile" + std::to_string(i) + ".png";
        writePicture(name, 64, 64, [i](int x, int y) { return Color4B(x * 4, y * 4, i * 8, 200); });
        Sprite* s = Sprite::create(name);
        s->setPosition(40.0f + 36 * i, 320);
        s->setScale(1.5f);
        scene->addChild(s);
        sprites.push_back(s);
    }
    Label* label = Label::create("frame", "DejaVu Sans", 40);
    label->setPosition(576, 600);
    scene->addChild(label);
    show(scene);
    for (int i = 0; i < 20; ++i) {
        Director::shared().drawScene();
        renderer().present();
    }
    const size_t before = liveHeap();
    for (int i = 0; i < 200; ++i) {
        for (Sprite* s : sprites) s->setRotation(static_cast<float>(i));
        Director::shared().drawScene();
        renderer().present();
    }
    const size_t after = liveHeap();
    EXPECT_LT(after, before + 40 * 1024 * 1024) << "the heap went from " << before << " to " << after << " bytes";
}

}  // namespace
