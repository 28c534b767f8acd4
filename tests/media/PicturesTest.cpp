/*
 * Writes small pictures and a sprite sheet into the assets directory, loads them through the
 * sprite, frame and texture caches, and checks sizes, identity and log lines. Where placement or
 * colour matters, a test also shows a scene, reads the drawn frame back and compares single
 * pixels. Files must be written, or removed, before the first load of their name, because a
 * texture stays cached under its name, a placeholder included. The log is shared within a test, so
 * the expected counts are running totals.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "harness/TempDir.h"
#include "media/MediaTestSupport.h"

using namespace engine;
using media_test::near;
using media_test::str;

namespace {

const Color4B kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255), kWhite(255, 255, 255, 255);
// The sheet's grey differs from the black expected where nothing is drawn, so a sample that strays
// into the sheet around a frame shows up as a failure.
const Color4B kYellow(255, 255, 0, 255), kBlack(0, 0, 0, 255), kGrey(40, 40, 40, 255);

// The picture of the rotated frame: 30×20, quadrants red (top left), green, blue, white.
Color4B framePixel(int sx, int sy) {
    if (sy < 10) return sx < 15 ? kRed : kGreen;
    return sx < 15 ? kBlue : kWhite;
}

class PicturesTest : public media_test::MediaTest {
protected:
    // A 64×64 sheet: "rot.png" stored turned a quarter clockwise at (2, 2) (20 wide, 30 high in
    // the sheet), "trim.png" a 10×10 yellow square at (30, 2) trimmed from a 16×14 picture.
    void writeSheet() {
        writePicture("sheet.png", 64, 64, [](int ax, int ay) {
            if (ax >= 2 && ax < 22 && ay >= 2 && ay < 32) {
                // Sheet (ax, ay) holds frame pixel (sx, sy) with ax = 2 + (h-1-sy), ay = 2 + sx.
                int sx = ay - 2, sy = 20 - 1 - (ax - 2);
                // Example: sheet (21, 2) gives sx 0 and sy 0, so the picture's red top left corner
                // lies at the top right of the stored block; sheet (2, 2) gives sy 19, the blue
                // bottom left.
                return framePixel(sx, sy);
            }
            if (ax >= 30 && ax < 40 && ay >= 2 && ay < 12) return kYellow;
            return kGrey;
        });
        // The rotated entry states its size as 30×20, before the turn, although it takes up 20×30
        // in the sheet. For trim.png the offset counts from the centre with y upwards, but
        // sourceColorRect from the top left with y downwards: left is (16-10)/2 + 2 = 5 and top is
        // (14-10)/2 + 1 = 3.
        writeFile("sheet.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>frames</key>
  <dict>
    <key>rot.png</key>
    <dict>
      <key>frame</key><string>{{2,2},{30,20}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><true/>
      <key>sourceColorRect</key><string>{{0,0},{30,20}}</string>
      <key>sourceSize</key><string>{30,20}</string>
    </dict>
    <key>trim.png</key>
    <dict>
      <key>frame</key><string>{{30,2},{10,10}}</string>
      <key>offset</key><string>{2,-1}</string>
      <key>rotated</key><false/>
      <key>sourceColorRect</key><string>{{5,3},{10,10}}</string>
      <key>sourceSize</key><string>{16,14}</string>
    </dict>
  </dict>
  <key>metadata</key>
  <dict>
    <key>format</key><integer>2</integer>
    <key>textureFileName</key><string>sheet.png</string>
    <key>size</key><string>{64,64}</string>
  </dict>
</dict>
</plist>
)");
    }
};

TEST_F(PicturesTest, AFrameFromARotatedSheetEntryHasTheRightSizeAndPixels) {
    writeSheet();
    SpriteFrameCache::shared().addSpriteFramesWithFile("sheet.plist");
    EXPECT_TRUE(logs().lines().empty());
    SpriteFrame* f = SpriteFrameCache::shared().findSpriteFrame("rot.png");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isRotated());
    EXPECT_EQ(f->getOriginalSize(), Size(30, 20));

    Scene* scene = Scene::create();
    Sprite* s = Sprite::createWithSpriteFrameName("rot.png");
    EXPECT_EQ(s->getContentSize(), Size(30, 20));
    s->setPosition(Vec2(100, 100));
    s->setScale(2);
    scene->addChild(s);
    show(scene);
    PixelImage img = frame();
    AffineTransform toWorld = s->nodeToWorldTransform();
    for (int sy = 1; sy < 20; sy += 2) {
        for (int sx = 1; sx < 30; sx += 2) {
            // Linear filtering mixes neighbours at the quadrant seams and, at the frame's edges, the
            // sheet around it (real sheets are padded for that).
            if (sx == 13 || sx == 15 || sy == 9 || sy == 11 || sx == 29 || sy == 19) continue;
            // Node y runs upwards while sy runs down, hence the 20 - sy, and the half aims at the
            // pixel's centre. Pixel (1, 1) becomes node point (1.5, 18.5) and, doubled about the
            // centre at (100, 100), world point (73, 117).
            Vec2 w = toWorld.apply(Vec2(sx + 0.5f, 20 - sy - 0.5f));
            EXPECT_TRUE(near(img.at(w.x, w.y), framePixel(sx, sy), 3))
                << "frame pixel " << sx << "," << sy << " got " << str(img.at(w.x, w.y));
        }
    }
    // Nothing of the sheet around it.
    EXPECT_TRUE(near(img.at(100 - 32, 100), kBlack, 2));
    EXPECT_TRUE(near(img.at(100 + 32, 100), kBlack, 2));
}

TEST_F(PicturesTest, ATrimmedFrameKeepsItsUntrimmedSizeAndOffset) {
    writeSheet();
    SpriteFrameCache::shared().addSpriteFramesWithFile("sheet.plist");
    Scene* scene = Scene::create();
    Sprite* s = Sprite::createWithSpriteFrameName("trim.png");
    EXPECT_EQ(s->getContentSize(), Size(16, 14));
    s->setAnchorPoint(Vec2(0, 0));
    s->setPosition(Vec2(50, 50));
    scene->addChild(s);
    show(scene);
    PixelImage img = frame();
    // The 10×10 square sits at (16-10)/2 + 2 = 5 across and (14-10)/2 - 1 = 1 up in the content.
    for (int y = 0; y < 14; ++y) {
        for (int x = 0; x < 16; ++x) {
            bool in = x >= 5 && x < 15 && y >= 1 && y < 11;
            // This leaves out the whole columns 5 and 14 and the whole rows 1 and 10, not just the
            // outline of the square. The pixels one step further out, such as x 4 and x 15, are
            // still checked, so a square shifted by one pixel fails.
            bool edge = x == 5 || x == 14 || y == 1 || y == 10;
            if (edge) continue;
            Color4B got = img.at(50 + x + 0.5f, 50 + y + 0.5f);
            EXPECT_TRUE(near(got, in ? kYellow : kBlack, 3)) << x << "," << y << " " << str(got);
        }
    }
}

TEST_F(PicturesTest, AMissingPictureGivesAPlaceholderAndOneLogLine) {
    Scene* scene = Scene::create();
    Sprite* a = Sprite::create("missing.png");
    Sprite* b = Sprite::create("missing.png");
    EXPECT_EQ(a->getContentSize(), Size(64, 64));
    ASSERT_NE(a->getTexture(), nullptr);
    EXPECT_TRUE(a->getTexture()->isPlaceholder());
    // Both sprites hold the same placeholder: the first failed load is kept under the name, so the
    // second request finds it and logs nothing more.
    EXPECT_EQ(a->getTexture(), b->getTexture());
    EXPECT_EQ(logs().count("missing.png"), 1u);
    EXPECT_EQ(logs().lines().size(), 1u);
    a->setPosition(Vec2(100, 100));
    scene->addChild(a);
    show(scene);
    PixelImage img = frame();
    // A visible box: the magenta border, a dark inside with the name written in light pixels.
    EXPECT_TRUE(near(img.at(100 - 31, 100), Color4B(255, 0, 255, 255), 2)) << str(img.at(69, 100));
    EXPECT_TRUE(near(img.at(100 + 31, 120), Color4B(255, 0, 255, 255), 2));
    // Red and green must both be bright, since the magenta border has full red but no green and
    // would otherwise count as writing.
    int light = 0;
    for (int y = 70; y < 130; ++y)
        for (int x = 72; x < 128; ++x)
            if (img.at(x, y).r > 150 && img.at(x, y).g > 150) ++light;
    EXPECT_GT(light, 10) << "the name is written on it";
    EXPECT_EQ(logs().lines().size(), 1u);
}

TEST_F(PicturesTest, ADamagedPictureGivesAPlaceholderAndOneLogLine) {
    // The first eight bytes are the genuine PNG signature, so the failure has to come from reading
    // the rest, not from recognising the file type.
    writeFile("broken.png", "\x89PNG\r\n\x1a\nthis is not really a picture");
    Sprite* a = Sprite::create("broken.png");
    EXPECT_TRUE(a->getTexture()->isPlaceholder());
    EXPECT_EQ(a->getContentSize(), Size(64, 64));
    Sprite::create("broken.png");
    EXPECT_EQ(logs().lines().size(), 1u);
}

TEST_F(PicturesTest, AMissingSheetIsOneLogLineAndItsFramesArePlaceholders) {
    SpriteFrameCache::shared().addSpriteFramesWithFile("nosheet.plist");
    EXPECT_EQ(logs().lines().size(), 1u);
    Sprite* s = Sprite::createWithSpriteFrameName("nothing.png");
    EXPECT_EQ(s->getContentSize(), Size(64, 64));
    EXPECT_TRUE(s->getSpriteFrame()->isPlaceholder());
    EXPECT_EQ(logs().lines().size(), 2u);
}

TEST_F(PicturesTest, ASheetWhosePictureIsMissingGivesPlaceholderFrames) {
    writeSheet();
    std::remove((assets() + "/sheet.png").c_str());
    SpriteFrameCache::shared().addSpriteFramesWithFile("sheet.plist");
    EXPECT_EQ(logs().lines().size(), 1u);
    Sprite* s = Sprite::createWithSpriteFrameName("rot.png");
    EXPECT_TRUE(s->getSpriteFrame()->isPlaceholder());
    // The placeholder's own size wins over the 30×20 that the plist gives for this frame.
    EXPECT_EQ(s->getContentSize(), Size(64, 64));
}

TEST_F(PicturesTest, PurgingNeverFreesATextureInUse) {
    writePicture("a.png", 4, 4, [](int, int) { return kRed; });
    writePicture("b.png", 4, 4, [](int, int) { return kGreen; });
    // The reference held here carries the sprite past the drain below; the b sprite belongs to the
    // pool alone and goes with it.
    RefPtr<Sprite> kept = Sprite::create("a.png");
    Sprite::create("b.png");
    AutoreleasePool::drain();  // the b sprite is gone
    TextureCache::shared().removeUnusedTextures();
    EXPECT_NE(TextureCache::shared().textureForKey("a.png"), nullptr);
    EXPECT_EQ(TextureCache::shared().textureForKey("b.png"), nullptr);
    // This empties the cache even of the picture in use, so from here the sprite's own reference
    // is what keeps the texture alive.
    TextureCache::shared().removeAllTextures();
    // The sprite still has its picture and draws it.
    Scene* scene = Scene::create();
    kept->setPosition(Vec2(10, 10));
    scene->addChild(kept.get());
    show(scene);
    PixelImage img = frame();
    EXPECT_TRUE(near(img.at(10, 10), kRed, 2)) << str(img.at(10, 10));
}

TEST_F(PicturesTest, SwappingFramesAndTextures) {
    writePicture("a.png", 4, 4, [](int, int) { return kRed; });
    writePicture("wide.png", 30, 10, [](int, int) { return kBlue; });
    Scene* scene = Scene::create();
    Sprite* s = Sprite::create("a.png");
    s->setPosition(Vec2(50, 50));
    scene->addChild(s);
    show(scene);
    s->setTexture(TextureCache::shared().addImage("wide.png"));
    EXPECT_EQ(s->getContentSize(), Size(30, 10));
    PixelImage img = frame();
    // The old picture, 4 wide, reached only from 48 to 52; the new one reaches from 35 to 65. Blue
    // at 62 therefore shows that the drawn area was resized along with the texture.
    EXPECT_TRUE(near(img.at(62, 50), kBlue, 2)) << str(img.at(62, 50));
}

}  // namespace

namespace {

TEST_F(PicturesTest, AJpegIsReadUnderAJpegNameOnly) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 24, 16, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    ASSERT_EQ(IMG_SaveJPG(s, (assets() + "/photo.jpg").c_str(), 90), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    const std::string jpeg = testing_support::readFile(assets() + "/photo.jpg");
    writeFile("photo.JPEG", jpeg);
    writeFile("photo.png", jpeg);
    writeFile("photo.bmp", jpeg);

    EXPECT_EQ(Sprite::create("photo.jpg")->getTexture()->getContentSize(), Size(24, 16));
    EXPECT_EQ(Sprite::create("photo.JPEG")->getTexture()->getContentSize(), Size(24, 16));
    EXPECT_TRUE(logs().lines().empty());
    EXPECT_TRUE(Sprite::create("photo.png")->getTexture()->isPlaceholder());
    EXPECT_TRUE(Sprite::create("photo.bmp")->getTexture()->isPlaceholder());
    // The two refusals differ: a .png name is accepted and its content is then found not to be
    // PNG, while .bmp is turned down for its extension.
    EXPECT_EQ(logs().count("not a PNG"), 1u);
    EXPECT_EQ(logs().count("only .png, .jpg and .jpeg"), 1u);
    // A JPEG's frame header is held to the bound as a PNG's is.
    writeFile("wide.jpg", testing_support::readFile(std::string(LG_FIXTURES) + "/hostile/wide.jpg"));
    // 64×64 is the placeholder's size; the file itself declares 65520×16, and a width above 4096
    // is enough for a refusal.
    EXPECT_EQ(Sprite::create("wide.jpg")->getTexture()->getContentSize(), Size(64, 64));
    EXPECT_EQ(logs().count("65520x16, more than 4096 a side"), 1u);
}

}  // namespace
