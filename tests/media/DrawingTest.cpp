/*
 * Draws small generated pictures, layers, lines and particles through the real renderer and
 * compares the pixels read back with colours worked out by hand. The usual path is to write a PNG
 * into the asset folder, build a scene, hand it to show() and call frame(), which draws and
 * returns the image that img.at() samples. Sample points are in window units with y growing
 * upwards, while picture rows count from the top, so some checks turn y round. Exact copies are
 * compared for equality; tinted, blended or turned content goes through near() with a small
 * tolerance.
 */
#include <gtest/gtest.h>

#include "engine/DrawNode.h"
#include "engine/FileUtils.h"
#include "engine/LayerColor.h"
#include "engine/ParticleSystem.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "media/MediaTestSupport.h"

using namespace engine;
using media_test::near;
using media_test::str;

namespace {

const Color4B kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255), kWhite(255, 255, 255, 255);
const Color4B kBlack(0, 0, 0, 255), kClear(0, 0, 0, 0);

class DrawingTest : public media_test::MediaTest {
protected:
    // 40×20, quadrants: red top left, green top right, blue bottom left, white bottom right.
    void writeQuadrants(const std::string& name) {
        // Here y is the row from the top, so y < 10 is the upper half of the picture.
        writePicture(name, 40, 20, [](int x, int y) {
            if (y < 10) return x < 20 ? kRed : kGreen;
            return x < 20 ? kBlue : kWhite;
        });
    }
    void writeSolid(const std::string& name, int w, int h, Color4B c) {
        writePicture(name, w, h, [c](int, int) { return c; });
    }
};

TEST_F(DrawingTest, ARotatedScaledFlippedTintedSpriteLandsWhereItsTransformSays) {
    writeQuadrants("quad.png");
    struct Case {
        float rotation, sx, sy;
        bool flipX, flipY;
    } cases[] = {{30, 2, 1.5f, true, false}, {-75, 1.5f, 2.5f, false, true}, {180, 1, 1, true, true}, {0, 3, 2, false, false}};
    const Color3B tint(255, 128, 64);
    for (const Case& k : cases) {
        SCOPED_TRACE("rotation " + std::to_string(k.rotation));
        Scene* scene = Scene::create();
        Node* parent = Node::create();
        parent->setPosition(Vec2(20, 10));  // nesting counts too
        scene->addChild(parent);
        Sprite* s = Sprite::create("quad.png");
        ASSERT_EQ(s->getContentSize(), Size(40, 20));
        // With the parent's (20,10) the sprite's centre lands at (128,128), the middle of the
        // 256×256 window, so even the largest case stays inside: 40×20 scaled by 3 and 2 is
        // 120×40.
        s->setPosition(Vec2(108, 118));
        s->setRotation(k.rotation);
        s->setScaleX(k.sx);
        s->setScaleY(k.sy);
        s->setFlipX(k.flipX);
        s->setFlipY(k.flipY);
        s->setColor(tint);
        parent->addChild(s);
        show(scene);
        PixelImage img = frame();
        // The same transform that should have placed the sprite maps the sample points, so a wrong
        // parent offset, angle or scale in the drawing shows up as a wrong colour at a known
        // point.
        AffineTransform toWorld = s->nodeToWorldTransform();
        int checked = 0;
        // Points of the node's content, 3 units away from the quadrant edges.
        for (float x = 3; x <= 37; x += 2) {
            if (x > 17 && x < 23) continue;
            for (float y = 3; y <= 17; y += 2) {
                if (y > 7 && y < 13) continue;
                // Which picture pixel shows there: flips mirror the content, rows count from the top.
                float px = k.flipX ? 40 - x : x;
                // Node y grows upwards, so an unflipped sprite shows row 20 - y, and a vertical
                // flip turns that into plain y. In the first case (flipX only) node point (5,3)
                // gives px 35 and py 17, the white bottom-right quadrant.
                float py = k.flipY ? y : 20 - y;
                Color4B pic = py < 10 ? (px < 20 ? kRed : kGreen) : (px < 20 ? kBlue : kWhite);
                // Tinting multiplies channel by channel: white becomes (255,128,64) and red stays
                // (255,0,0). The division cuts fractions off, and the tolerance of 3 below absorbs
                // such rounding.
                Color4B want(static_cast<uint8_t>(pic.r * tint.r / 255), static_cast<uint8_t>(pic.g * tint.g / 255),
                             static_cast<uint8_t>(pic.b * tint.b / 255), 255);
                Vec2 w = toWorld.apply(Vec2(x, y));
                Color4B got = img.at(w.x, w.y);
                EXPECT_TRUE(near(got, want, 3)) << "node (" << x << "," << y << ") window (" << w.x << "," << w.y
                                                << ") got " << str(got) << " want " << str(want);
                ++checked;
            }
        }
        // Guards against the loops skipping too much: x takes 16 values (3..17 and 23..37 in steps
        // of 2) and y takes 6 (3, 5, 7, 13, 15, 17), which makes 96 samples per case.
        EXPECT_GT(checked, 80);
        // Just outside the content: the black background.
        for (Vec2 out : {Vec2(-4, 10), Vec2(44, 10), Vec2(20, -4), Vec2(20, 24)}) {
            // The four points lie 4 units beyond the edges in node space, so the gap in the window
            // grows with the scale and turns with the rotation.
            Vec2 w = toWorld.apply(out);
            EXPECT_TRUE(near(img.at(w.x, w.y), kBlack, 3)) << "outside at " << w.x << "," << w.y;
        }
    }
}

TEST_F(DrawingTest, AnUnscaledSpriteOnWholePixelsIsAnExactCopyEvenBesideARotatedOne) {
    // A 1-pixel checkerboard shows any filtering at once.
    writePicture("checker.png", 16, 8, [](int x, int y) { return (x + y) % 2 ? kWhite : kRed; });
    Scene* scene = Scene::create();
    // The turned and the enlarged sprite are added before and after the exact one, so the exact
    // copy has to hold although its neighbours in the draw order need a different filter.
    Sprite* turned = Sprite::create("checker.png");
    turned->setPosition(Vec2(60, 60));
    turned->setRotation(30);
    scene->addChild(turned);
    Sprite* exact = Sprite::create("checker.png");
    exact->setPosition(Vec2(150, 150));  // corners on whole pixels: 142..158, 146..154
    scene->addChild(exact);
    Sprite* after = Sprite::create("checker.png");
    after->setPosition(Vec2(200, 60));
    after->setScale(1.5f);
    scene->addChild(after);
    show(scene);
    for (int pass = 0; pass < 2; ++pass) {  // the second frame starts with the filter the first ended with
        PixelImage img = frame();
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x) {
                Color4B want = (x + y) % 2 ? kWhite : kRed;
                Color4B got = img.at(142 + x + 0.5f, 154 - y - 0.5f);  // picture rows count from the top
                EXPECT_EQ(got, want) << x << "," << y << " " << str(got);
            }
        // The scaled one in the same frame is filtered: some pixels are neither red nor white.
        int mixed = 0;
        // The third sprite is 24×12 after scaling and covers x 188..212, y 54..66. The scan stays
        // inside it, so a mixed colour comes from filtering and not from the black background.
        for (int y = 54; y < 66; ++y)
            for (int x = 190; x < 210; ++x) {
                Color4B c = img.at(x + 0.5f, y + 0.5f);
                if (!near(c, kRed, 8) && !near(c, kWhite, 8)) ++mixed;
            }
        EXPECT_GT(mixed, 20);
    }
}

TEST_F(DrawingTest, OpacityScalesThePremultipliedColour) {
    writeSolid("white.png", 20, 20, kWhite);
    Scene* scene = Scene::create();
    Sprite* s = Sprite::create("white.png");
    s->setPosition(Vec2(50, 50));
    s->setOpacity(128);
    scene->addChild(s);
    show(scene);
    PixelImage img = frame();
    // White at opacity 128 over black gives 255 × 128 / 255 = 128 in the colour channels. The
    // frame's alpha stays full, since the opaque background fills what the sprite leaves: 128 +
    // 127 = 255.
    EXPECT_TRUE(near(img.at(50, 50), Color4B(128, 128, 128, 255), 2)) << str(img.at(50, 50));
}

TEST_F(DrawingTest, NegativeZDrawsUnderTheParent) {
    writeSolid("red.png", 40, 40, kRed);
    writeSolid("green.png", 40, 40, kGreen);
    writeSolid("blue.png", 10, 10, kBlue);
    Scene* scene = Scene::create();
    Sprite* parent = Sprite::create("red.png");
    parent->setPosition(Vec2(100, 100));
    scene->addChild(parent);
    Sprite* under = Sprite::create("green.png");
    // A child's position counts from the parent's lower-left corner, here (80,80), so the green
    // square is centred at (120,100) and covers x 100..140. The red parent covers x 80..120, which
    // leaves green alone from 120 to 140.
    under->setPosition(Vec2(40, 20));  // sticks out on the right of the parent
    parent->addChild(under, -1);
    Sprite* over = Sprite::create("blue.png");
    over->setPosition(Vec2(20, 20));
    // The blue square is centred on the parent and covers x 95..105, so the sample at 110 misses
    // it and finds the spot where red and green overlap.
    parent->addChild(over, 1);
    show(scene);
    PixelImage img = frame();
    EXPECT_TRUE(near(img.at(100, 100), kBlue, 2)) << str(img.at(100, 100));  // over the parent
    EXPECT_TRUE(near(img.at(110, 100), kRed, 2)) << str(img.at(110, 100));   // parent over the green
    EXPECT_TRUE(near(img.at(135, 100), kGreen, 2)) << str(img.at(135, 100)); // green where the parent is not
    EXPECT_TRUE(near(img.at(150, 100), kBlack, 2)) << str(img.at(150, 100));
}

TEST_F(DrawingTest, TheEraserBrushClearsExactlyWhatItCovers) {
    writeSolid("brush.png", 16, 16, kWhite);
    writeSolid("soft.png", 8, 8, Color4B(255, 255, 255, 128));
    // Not in any scene yet: drawing into it works all the same.
    RefPtr<RenderTexture> rt = RenderTexture::create(64, 64);
    // Fills the target with opaque blue. The pass is closed before the erasing starts, so the
    // brushes have full colour and full alpha to take away.
    rt->beginWithClear(0, 0, 1, 1);
    rt->end();
    Sprite* brush = Sprite::create("brush.png");
    brush->setBlendFunc(BlendFunc::eraser());
    brush->setPosition(Vec2(20, 30));  // covers x 12..28, y 22..38
    // Called outside a begin/end pair, whereas the next test calls it between them; the drawing
    // has to reach the target both ways.
    rt->visitNode(brush);
    Sprite* soft = Sprite::create("soft.png");
    soft->setBlendFunc(BlendFunc::eraser());
    soft->setPosition(Vec2(50, 50));  // covers x 46..54, y 46..54, half strength
    rt->visitNode(soft);

    PixelImage img;
    ASSERT_TRUE(rt->readPixels(img));
    ASSERT_EQ(img.width, 64);
    ASSERT_EQ(img.height, 64);
    int cleared = 0, halved = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            Color4B got = img.at(x + 0.5f, y + 0.5f);
            // The ranges are half open because pixel x is sampled at its centre, x + 0.5: a brush
            // over 12..28 touches pixels 12 to 27.
            bool inHard = x >= 12 && x < 28 && y >= 22 && y < 38;
            bool inSoft = x >= 46 && x < 54 && y >= 46 && y < 54;
            if (inHard) {
                EXPECT_EQ(got, kClear) << x << "," << y << " " << str(got);
                ++cleared;
            } else if (inSoft) {
                // An alpha of 128 leaves 127/255 of what was there. Colour and alpha shrink
                // together because the target is premultiplied, so opaque blue (0,0,255,255)
                // becomes (0,0,127,127).
                EXPECT_TRUE(near(got, Color4B(0, 0, 127, 127), 2)) << x << "," << y << " " << str(got);
                ++halved;
            } else {
                EXPECT_EQ(got, kBlue) << x << "," << y << " " << str(got);
            }
        }
    }
    // The counts prove that both branches ran over the whole brush areas: 16 × 16 = 256 and 8 × 8
    // = 64.
    EXPECT_EQ(cleared, 256);
    EXPECT_EQ(halved, 64);

    // Shown in a scene through its sprite: the hole lets the background through.
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(255, 255, 0, 255)));
    rt->setPosition(Vec2(100, 100));  // the picture's centre
    scene->addChild(rt.get());
    show(scene);
    PixelImage shown = frame();
    // The 64×64 target centred at (100,100) has its lower-left corner at 68. Target point (20,30)
    // is the middle of the hole and shows the yellow layer; (40,10) was never erased and stays
    // blue.
    EXPECT_TRUE(near(shown.at(68 + 20, 68 + 30), Color4B(255, 255, 0, 255), 2)) << str(shown.at(88, 98));
    EXPECT_TRUE(near(shown.at(68 + 40, 68 + 10), kBlue, 2)) << str(shown.at(108, 78));
}

TEST_F(DrawingTest, ANodeDrawnIntoARenderTextureUsesItsOwnLocalTransform) {
    writeSolid("red.png", 8, 8, kRed);
    writeSolid("bar.png", 12, 4, kGreen);
    Scene* scene = Scene::create();
    Node* parent = Node::create();
    parent->setPosition(Vec2(150, 120));
    parent->setScale(3);
    parent->setRotation(45);
    scene->addChild(parent);
    Sprite* dot = Sprite::create("red.png");
    // In the target the dot should cover x 6..14, y 8..16, taken from its own position alone. If
    // the parent's move, scale of 3 or turn of 45 degrees leaked in, it would land elsewhere and
    // larger.
    dot->setPosition(Vec2(10, 12));
    parent->addChild(dot);
    Sprite* bar = Sprite::create("bar.png");
    bar->setPosition(Vec2(40, 40));
    bar->setRotation(90);  // 4 wide, 12 high once turned
    parent->addChild(bar);
    show(scene);

    RefPtr<RenderTexture> rt = RenderTexture::create(64, 64);
    rt->begin();
    rt->visitNode(dot);
    rt->visitNode(bar);
    rt->end();
    PixelImage img;
    ASSERT_TRUE(rt->readPixels(img));
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            Color4B got = img.at(x + 0.5f, y + 0.5f);
            // What neither node covers must still be fully transparent, so stray drawing anywhere
            // in the target fails too.
            Color4B want = kClear;
            if (x >= 6 && x < 14 && y >= 8 && y < 16) want = kRed;
            if (x >= 38 && x < 42 && y >= 34 && y < 46) want = kGreen;
            // Skips only the outermost ring inside the bar. Pixels just beyond it are still
            // checked, so a bar that is too large or shifted by a pixel is caught.
            bool edge = (x == 38 || x == 41 || y == 34 || y == 45) && want == kGreen;  // rotation rounding
            if (edge) continue;
            EXPECT_TRUE(near(got, want, 2)) << x << "," << y << " " << str(got);
        }
    }
    // The nodes are still where they were, and drawn there in the frame.
    EXPECT_EQ(dot->getParent(), parent);
    PixelImage shown = frame();
    // (4,4) is the centre of the 8×8 dot. This conversion does go through the parent, so it checks
    // that drawing into the target left the normal drawing of the node alone.
    Vec2 w = dot->convertToWorldSpace(Vec2(4, 4));
    EXPECT_TRUE(near(shown.at(w.x, w.y), kRed, 2)) << str(shown.at(w.x, w.y));
}

TEST_F(DrawingTest, ColourLayersAreFilledWithTheirColourAndOpacity) {
    Scene* scene = Scene::create();
    LayerColor* layer = LayerColor::create(Color4B(0, 0, 255, 128), 100, 50);
    layer->setPosition(Vec2(10, 10));
    scene->addChild(layer);
    show(scene);
    PixelImage img = frame();
    // Blue at alpha 128 over black gives 255 × 128 / 255 = 128, while the frame itself stays
    // opaque.
    EXPECT_TRUE(near(img.at(50, 30), Color4B(0, 0, 128, 255), 2)) << str(img.at(50, 30));
    EXPECT_TRUE(near(img.at(120, 30), kBlack, 1));
}

TEST_F(DrawingTest, LinesOfAWidthAndColourDrawOverTheChildren) {
    writeSolid("blue.png", 20, 20, kBlue);
    Scene* scene = Scene::create();
    DrawNode* d = DrawNode::create();
    // The width is spread evenly about the line: 4 units at y 50 cover 48..52, so 48.5 and 51.5
    // are red and 53.5 is not. The green line below covers x 99..101 in the same way.
    d->drawLine(Vec2(20, 50), Vec2(80, 50), 4, kRed);
    d->drawLine(Vec2(100, 20), Vec2(100, 80), 2, Color4B(0, 255, 0, 128));
    Sprite* child = Sprite::create("blue.png");
    child->setPosition(Vec2(50, 50));
    // The child is added after the lines were recorded and still has to end up beneath them.
    d->addChild(child);
    scene->addChild(d);
    show(scene);
    PixelImage img = frame();
    EXPECT_TRUE(near(img.at(50.5f, 50.5f), kRed, 2)) << str(img.at(50.5f, 50.5f));  // over the child
    EXPECT_TRUE(near(img.at(30.5f, 48.5f), kRed, 2));
    EXPECT_TRUE(near(img.at(30.5f, 51.5f), kRed, 2));
    EXPECT_TRUE(near(img.at(30.5f, 53.5f), kBlack, 2)) << str(img.at(30.5f, 53.5f));
    EXPECT_TRUE(near(img.at(50.5f, 55.5f), kBlue, 2));  // the child where no line is
    EXPECT_TRUE(near(img.at(85.5f, 50.5f), kBlack, 2));
    EXPECT_TRUE(near(img.at(100.5f, 40.5f), Color4B(0, 128, 0, 255), 2)) << str(img.at(100.5f, 40.5f));
    EXPECT_TRUE(near(img.at(102.5f, 40.5f), kBlack, 2));
}

TEST_F(DrawingTest, ParticlesDrawTheirEmbeddedTexture) {
    // The fixture's embedded picture is 8×6, red on the left half and green on the right.
    std::string bytes;
    ASSERT_TRUE(FileUtils::readPath(std::string(LG_FIXTURES) + "/engine/particles/radius_embedded.plist", bytes));
    writeFile("fx.plist", bytes);
    Scene* scene = Scene::create();
    ParticleSystem* p = ParticleSystem::create("fx.plist");
    // A placeholder here would mean that the picture embedded in the plist was not decoded, and
    // the colour checks below would say nothing.
    ASSERT_FALSE(p->getTexture()->isPlaceholder());
    EXPECT_EQ(p->getTexture()->getContentSize(), Size(8, 6));
    // One still, large, opaque white particle in the middle of the window.
    p->setEmitterMode(ParticleEmitterMode::Gravity);
    // One particle with a long life, no speed and no variances makes the picture predictable:
    // nothing random is left in its place, size, angle or colour.
    p->setTotalParticles(1);
    p->setSpeed(0);
    p->setSpeedVar(0);
    p->setPosVar(Vec2());
    p->setLife(100);
    p->setLifeVar(0);
    p->setDuration(ParticleSystem::kDurationInfinity);
    p->setStartSize(60);
    p->setStartSizeVar(0);
    p->setEndSize(ParticleSystem::kStartSizeEqualToEndSize);
    p->setStartSpin(0);
    p->setStartSpinVar(0);
    p->setEndSpin(0);
    p->setEndSpinVar(0);
    // White at both ends of the life leaves the texture's own red and green unchanged.
    p->setStartColor(Color4F(1, 1, 1, 1));
    p->setStartColorVar(Color4F(0, 0, 0, 0));
    p->setEndColor(Color4F(1, 1, 1, 1));
    p->setEndColorVar(Color4F(0, 0, 0, 0));
    p->setPosition(Vec2(128, 128));
    scene->addChild(p);
    show(scene);
    frames(1);
    // Exactly one particle must be alive before the pixels are judged, otherwise an empty picture
    // would look like a texture fault.
    ASSERT_EQ(p->getParticleCount(), 1u);
    PixelImage img = frame();
    // Size 60 reaches 30 units from the centre at (128,128). The samples 20 units to the left and
    // right fall in the two halves of the texture, and y 170 is 42 units up, outside the particle.
    EXPECT_TRUE(near(img.at(108, 128), kRed, 3)) << str(img.at(108, 128));
    EXPECT_TRUE(near(img.at(148, 128), kGreen, 3)) << str(img.at(148, 128));
    EXPECT_TRUE(near(img.at(128, 170), kBlack, 3));
    EXPECT_TRUE(logs().lines().empty());
}

TEST_F(DrawingTest, TheFrameCanBeWrittenToAPng) {
    writeSolid("red.png", 10, 10, kRed);
    Scene* scene = Scene::create();
    Sprite* s = Sprite::create("red.png");
    // The 10×10 sprite covers x 0..10 and y 246..256, so a file written upside down would have
    // black as its first pixel.
    s->setPosition(Vec2(5, 251));  // top-left corner of the window
    scene->addChild(s);
    show(scene);
    Director::shared().drawScene();
    std::string path = assets() + "/frame.png";
    ASSERT_TRUE(renderer().writePNG(nullptr, path));
    SDL_Surface* read = IMG_Load(path.c_str());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->w, 256);
    EXPECT_EQ(read->h, 256);
    // Fixes the byte order to red, green, blue, alpha whatever format the loader chose, so p[0] is
    // red and p[1] is green.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
    const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels);
    EXPECT_EQ(p[0], 255);  // the file's first pixel is the top-left one: red
    EXPECT_EQ(p[1], 0);
    // Steps by pitch and not by width × 4, because a surface may pad its rows.
    const uint8_t* q = p + 255 * rgba->pitch;  // bottom row: background
    EXPECT_EQ(q[0], 0);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(read);
}

}  // namespace
