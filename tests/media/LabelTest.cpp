/*
 * Measures and draws text through the TrueType backend in a 320×200 window. Sizes are read from
 * labels straight after creation, without a scene; where the look matters, a scene is shown and
 * the frame is scanned for lit pixels. The log is part of what is tested: fallbacks and oversized
 * texts must be reported a fixed number of times, and several ordinary cases must leave it empty.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/sdl/FontLocator.h"
#include "engine/sdl/TtfFontBackend.h"
#include "harness/TempDir.h"
#include "media/MediaTestSupport.h"

using namespace engine;
using media_test::near;
using media_test::str;

namespace {

class LabelTest : public media_test::MediaTest {
protected:
    int windowWidth() const override { return 320; }
    int windowHeight() const override { return 200; }

    // Columns (window x) in [x0, x1) that hold any pixel differing from the black background.
    static std::pair<int, int> inkColumns(const PixelImage& img, int x0, int x1, int y0, int y1) {
        // Both values stay -1 when the area is blank, so callers test the first before computing a
        // width. The second is the last lit column itself, hence the + 1 in widths: columns 10 to
        // 14 are 5 wide.
        int first = -1, last = -1;
        for (int x = x0; x < x1; ++x)
            for (int y = y0; y < y1; ++y) {
                Color4B c = img.at(x + 0.5f, y + 0.5f);
                // The threshold of 40 passes over the faintest smoothed edge pixels.
                if (c.r > 40 || c.g > 40 || c.b > 40) {
                    if (first < 0) first = x;
                    last = x;
                    // One lit pixel settles the column; this leaves the row loop only.
                    break;
                }
            }
        return {first, last};
    }
    // Null when some other backend is installed, which the first test checks for.
    TtfFontBackend* ttf() { return dynamic_cast<TtfFontBackend*>(&Label::backend()); }
};

TEST_F(LabelTest, TheTrueTypeBackendIsInstalled) { ASSERT_NE(ttf(), nullptr); }

TEST_F(LabelTest, ALabelWithAnOutlineIsWiderThanWithout) {
    Label* plain = Label::create("Hello", "DejaVu Sans", 28);
    Label* outlined = Label::create("Hello", "DejaVu Sans", 28);
    outlined->enableStroke(Color3B(255, 0, 0), 3);
    Size a = plain->getContentSize(), b = outlined->getContentSize();
    EXPECT_GT(a.width, 40);
    EXPECT_GT(a.height, 20);
    // A stroke of 3 is added on both sides, so width and height grow by 6 each.
    EXPECT_FLOAT_EQ(b.width, a.width + 6);
    EXPECT_FLOAT_EQ(b.height, a.height + 6);
    EXPECT_TRUE(logs().lines().empty()) << logs().lines()[0];

    Scene* scene = Scene::create();
    plain->setPosition(Vec2(160, 150));
    outlined->setPosition(Vec2(160, 60));
    scene->addChild(plain);
    scene->addChild(outlined);
    show(scene);
    PixelImage img = frame();
    // The bands y 120..180 and 30..90 surround the two labels' centres at 150 and 60, so neither
    // scan picks up the other label.
    auto inkPlain = inkColumns(img, 0, 320, 120, 180);
    auto inkOutlined = inkColumns(img, 0, 320, 30, 90);
    ASSERT_GE(inkPlain.first, 0);
    ASSERT_GE(inkOutlined.first, 0);
    int wPlain = inkPlain.second - inkPlain.first + 1, wOutlined = inkOutlined.second - inkOutlined.first + 1;
    // Asks for only 4 of the 6 extra columns, since smoothed outer columns can stay below the ink
    // threshold.
    EXPECT_GE(wOutlined, wPlain + 4) << wPlain << " vs " << wOutlined;
    // The outline is drawn in its colour, the text in the label's (white).
    int red = 0, white = 0;
    for (int y = 30; y < 90; ++y)
        for (int x = 0; x < 320; ++x) {
            Color4B c = img.at(x + 0.5f, y + 0.5f);
            // The strict limits count only pure outline or pure text pixels and leave out the
            // blends where the two meet.
            if (c.r > 200 && c.g < 40 && c.b < 40) ++red;
            if (c.r > 220 && c.g > 220 && c.b > 220) ++white;
        }
    EXPECT_GT(red, 50);
    EXPECT_GT(white, 20);
}

TEST_F(LabelTest, TheLabelColourTintsTheText) {
    Label* l = Label::create("IIII", "DejaVu Sans", 40);
    l->setColor(Color3B(0, 255, 0));
    l->setPosition(Vec2(160, 100));
    Scene* scene = Scene::create();
    scene->addChild(l);
    show(scene);
    PixelImage img = frame();
    int green = 0, other = 0;
    for (int y = 60; y < 140; ++y)
        for (int x = 100; x < 220; ++x) {
            Color4B c = img.at(x + 0.5f, y + 0.5f);
            if (c.g > 200 && c.r < 30 && c.b < 30) ++green;
            // Smoothed edges of green text on black are darker green, still without red or blue,
            // so a pixel counted here means the tint missed part of a glyph.
            if (c.r > 30 || c.b > 30) ++other;
        }
    EXPECT_GT(green, 50);
    EXPECT_EQ(other, 0);
}

TEST_F(LabelTest, AFontTheAppDoesNotShipFallsBackToAnInstalledOneLoggedOnce) {
    Label* a = Label::create("abc", "NoSuchFamilyForTests", 20);
    Label* b = Label::create("abcdef", "NoSuchFamilyForTests", 20);
    b->setString("xyz");
    EXPECT_GT(a->getContentSize().width, 10);
    EXPECT_GT(b->getContentSize().width, 10);
    // Two creations and one change of text ask for the missing family, yet it is reported once;
    // the next line makes sure that nothing else was logged either.
    EXPECT_EQ(logs().count("NoSuchFamilyForTests"), 1u);
    EXPECT_EQ(logs().lines().size(), 1u);
}

TEST_F(LabelTest, AFontFileInTheAssetFolderComesFirst) {
    // A monospaced font shipped as the app's own file: narrow and wide letters measure the same.
    std::string mono = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
    if (!std::filesystem::exists(mono)) GTEST_SKIP() << "no DejaVu Sans Mono installed";
    std::filesystem::create_directories(assets() + "/fonts");
    std::filesystem::copy_file(mono, assets() + "/fonts/Shipped.ttf");
    Label* narrow = Label::create("iiii", "fonts/Shipped.ttf", 20);
    Label* wide = Label::create("MMMM", "fonts/Shipped.ttf", 20);
    // Equal widths can only come from the monospaced file. The DejaVu Sans pair below is the
    // control: in a proportional font the same two texts differ.
    EXPECT_FLOAT_EQ(narrow->getContentSize().width, wide->getContentSize().width);
    Label* sans = Label::create("iiii", "DejaVu Sans", 20);
    Label* sansWide = Label::create("MMMM", "DejaVu Sans", 20);
    EXPECT_LT(sans->getContentSize().width, sansWide->getContentSize().width);
    EXPECT_TRUE(logs().lines().empty());
}

TEST_F(LabelTest, ADamagedFontFileFallsBackToAnInstalledFontLoggedOnce) {
    // writeFile() does not create folders, so this has to come first.
    std::filesystem::create_directories(assets() + "/fonts");
    writeFile("fonts/Broken.ttf", "this is not a font");
    Label* a = Label::create("abc", "fonts/Broken.ttf", 20);
    // Another size of the same damaged file must not log again, and the fallback must still honour
    // the size, so 30 measures wider than 20.
    Label* b = Label::create("abc", "fonts/Broken.ttf", 30);
    EXPECT_GT(a->getContentSize().width, 10);
    EXPECT_GT(b->getContentSize().width, a->getContentSize().width);
    EXPECT_EQ(logs().lines().size(), 1u);
    EXPECT_EQ(logs().count("Broken.ttf"), 1u);
}

TEST_F(LabelTest, ABoxWrapsAndAligns) {
    // A height of 0 leaves the box free to grow downwards, while the width of 100 is kept and
    // forces the wrapping.
    Label* l = Label::create("one two three four five six", "DejaVu Sans", 20, Size(100, 0), TextAlignment::Left);
    EXPECT_FLOAT_EQ(l->getContentSize().width, 100);
    LabelStyle s = l->style();
    std::vector<std::string> lines = ttf()->lines(s);
    EXPECT_GT(lines.size(), 1u);
    Label* one = Label::create("one", "DejaVu Sans", 20);
    // One and a half times a single line tells two lines from one without depending on the font's
    // exact line spacing.
    EXPECT_GT(l->getContentSize().height, one->getContentSize().height * 1.5f);
    // Text's own line breaks.
    Label* two = Label::create("a\nb", "DejaVu Sans", 20);
    EXPECT_GT(two->getContentSize().height, one->getContentSize().height * 1.5f);
    // A fixed box keeps its size.
    Label* boxed = Label::create("hi", "DejaVu Sans", 20, Size(120, 60), TextAlignment::Right);
    EXPECT_EQ(boxed->getContentSize(), Size(120, 60));

    // Right alignment puts the ink at the right of the box.
    boxed->setAnchorPoint(Vec2(0, 0));
    boxed->setPosition(Vec2(10, 10));
    Scene* scene = Scene::create();
    scene->addChild(boxed);
    show(scene);
    PixelImage img = frame();
    auto ink = inkColumns(img, 10, 130, 10, 70);
    ASSERT_GE(ink.first, 0);
    // The ink must start past the middle of the box, at 70, and its last column must lie within 6
    // units of the right edge at 130.
    EXPECT_GT(ink.first, 10 + 60);
    EXPECT_GE(ink.second, 130 - 6);
}

TEST_F(LabelTest, SettingTheSameTextAgainCostsNothing) {
    Label* l = Label::create("same", "DejaVu Sans", 20);
    // Compared relative to this value, so the test does not depend on how many layouts creation
    // takes.
    unsigned n = l->layoutCount();
    l->setString("same");
    l->setString("same");
    EXPECT_EQ(l->layoutCount(), n);
    l->setString("other");
    EXPECT_EQ(l->layoutCount(), n + 1);
}

TEST_F(LabelTest, EmptyTextHasNoSizeAndDrawsNothing) {
    Label* l = Label::create("", "DejaVu Sans", 20);
    EXPECT_EQ(l->getContentSize(), Size(0, 0));
    Scene* scene = Scene::create();
    l->setPosition(Vec2(100, 100));
    scene->addChild(l);
    show(scene);
    PixelImage img = frame();
    EXPECT_EQ(inkColumns(img, 0, 320, 0, 200).first, -1);
}

}  // namespace

namespace {

TEST_F(LabelTest, ALabelPastTheSurfaceBoundIsMeasuredButNotDrawn) {
    // One glyph, "A", 8000 units high and 2000 wide on an em of 16: at 40 points "AAAA" would
    // be a 20000×20000 surface; at 1 point it is a sane label.
    writeFile("absurd.ttf", testing_support::readFile(std::string(LG_FIXTURES) + "/hostile/absurd.ttf"));
    Label* label = Label::create("AAAA", "absurd.ttf", 40);
    // Past the bound the size comes from the fixed metrics instead of the font, so the label still
    // takes up a sensible place.
    EXPECT_EQ(label->getContentSize(), FixedMetricsFontBackend().measure(label->style()));
    EXPECT_EQ(ttf()->render(label->style()), nullptr);
    // The label's own layout and the direct render() both meet the bound, but the message appears
    // once. The numbers follow from the font: 8000 / 16 × 40 = 20000 high and 4 × 2000 / 16 × 40 =
    // 20000 wide.
    EXPECT_EQ(logs().count("would be 20000x20000 pixels, past the 4096x4096 bound"), 1u);
    // At 1 point the same text is 500×500 and fits, so no second line is logged.
    Label* small = Label::create("AAAA", "absurd.ttf", 1);
    EXPECT_GT(small->getContentSize().height, 0);
    EXPECT_EQ(logs().lines().size(), 1u);
    // A sane font with a text past the bound.
    Label* longText = Label::create(std::string(20000, 'x'), "DejaVu Sans", 28);
    EXPECT_EQ(ttf()->render(longText->style()), nullptr);
    // This shorter text also matches the message from the first label, so the long one adds
    // exactly one.
    EXPECT_EQ(logs().count("past the 4096x4096 bound"), 2u);
}

}  // namespace
