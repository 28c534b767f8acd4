/*
 * Checks a scratch-off cover: pictures drawn into a render texture, which a brush then cuts away
 * at points or along strokes. The fixture puts a recording renderer into the shared Director, so
 * drawing turns into a list of quads and clears that the tests read back. A test builds its cover
 * with make(), moves or cuts with the brush, and compares the quads that landed in the cover's
 * texture.
 */
#include <string>
#include <vector>

#include "ShellHarness.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "harness/DrawRecorder.h"
#include "shell/ScratchCover.h"

namespace {

using engine::RefPtr;
using engine::Size;
using engine::Vec2;
using testing_support::DrawRecorder;

// A cover over a layer with a recording renderer; the brush picture is 100 units square, so
// a cut's quad shows the scale it was drawn at.
class ShellScratchCover : public testing_support::ShellHarness {
protected:
    void SetUp() override {
        // The base comes first here and last in TearDown, so the harness is up for as long as the
        // fixture's own objects are.
        ShellHarness::SetUp();
        engine::Director::shared().setRenderer(&recorder);
        engine::TextureCache::shared().addVirtual("brush.png", Size(100, 100));
        engine::TextureCache::shared().addVirtual("cover.png", Size(300, 200));
        engine::TextureCache::shared().addVirtual("outline.png", Size(50, 50));
        layer = engine::Layer::create();
    }
    void TearDown() override {
        // The cover was given a bare pointer to the layer, so it goes first; the renderer is
        // detached only after both are released.
        cover.reset();
        layer.reset();
        engine::Director::shared().setRenderer(nullptr);
        ShellHarness::TearDown();
    }

    // A second call replaces the cover and ends the life of the one returned before, so a
    // reference must not be kept across calls.
    ScratchCover& make(const ScratchCover::Brush& brush, Size area = Size(1152, 640)) {
        cover = std::make_unique<ScratchCover>(layer.get(), area, 253, brush);
        return *cover;
    }
    // Keeps only brush quads drawn into the current cover, leaving out its pictures and drawing
    // into other textures. Needs a cover from make().
    std::vector<DrawRecorder::Quad> cuts() const { return recorder.into(cover->getTexture(), "brush.png"); }
    std::vector<Vec2> cutCentres() const {
        std::vector<Vec2> out;
        for (const DrawRecorder::Quad& q : cuts()) out.push_back(q.centre);
        return out;
    }
    static RefPtr<engine::Node> picture(const std::string& name, const Vec2& at) {
        engine::Sprite* s = engine::Sprite::create(name);
        s->setPosition(at);
        return s;
    }

    DrawRecorder recorder;
    RefPtr<engine::Layer> layer;
    std::unique_ptr<ScratchCover> cover;
};

TEST_F(ShellScratchCover, TheCoverSpansTheAreaInWholeUnitsOnTheLayerAndTheBrushStaysHidden) {
    ScratchCover& c = make({"brush.png", 1, 0.2f}, Size(1152.8f, 640.6f));
    engine::RenderTexture* texture = c.getTexture();
    EXPECT_EQ(texture->getParent(), layer.get());
    EXPECT_EQ(texture->getZOrder(), 253);
    EXPECT_EQ(texture->getPixelSize(), Size(1152, 640));
    // The texture loses the fractions but the centre does not: 1152.8 / 2 = 576.4, not 576.
    EXPECT_EQ(texture->getPosition(), Vec2(576.4f, 320.3f));

    engine::Sprite* brush = c.getBrush();
    // Without a parent the brush is not reached when the scene is drawn, so it shows only through
    // its cuts.
    EXPECT_EQ(brush->getParent(), nullptr);
    EXPECT_EQ(brush->getBlendFunc(), engine::BlendFunc::eraser());
    EXPECT_FLOAT_EQ(brush->getScale(), 0.2f);
}

TEST_F(ShellScratchCover, ThePicturesAreDrawnOnceAndARefillClearsTheCutsAndDrawsThemAgain) {
    ScratchCover& c = make({"brush.png"});
    c.fill({picture("cover.png", Vec2(150, 100)), picture("outline.png", Vec2(600, 300))});
    ASSERT_EQ(recorder.quads.size(), 2u);
    EXPECT_EQ(recorder.quads[0].texture->getName(), "cover.png");
    EXPECT_EQ(recorder.quads[1].texture->getName(), "outline.png");
    EXPECT_EQ(recorder.quads[1].target, c.getTexture());
    EXPECT_EQ(recorder.quads[1].centre, Vec2(600, 300));
    EXPECT_TRUE(recorder.clears.empty());

    c.cutAt(Vec2(600, 300));
    // Forgetting the first fill and the cut leaves only what the refill itself does.
    recorder.forget();
    c.refill();
    ASSERT_EQ(recorder.clears.size(), 1u);
    EXPECT_EQ(recorder.clears[0].target, c.getTexture());
    // No quads before the clear means that the texture is wiped first; the other order would erase
    // the fresh pictures.
    EXPECT_EQ(recorder.clears[0].quadsBefore, 0u);
    ASSERT_EQ(recorder.quads.size(), 2u);
    EXPECT_EQ(recorder.quads[0].texture->getName(), "cover.png");
    EXPECT_EQ(recorder.quads[1].texture->getName(), "outline.png");
}

TEST_F(ShellScratchCover, ACutAtAPointErasesAtTheCutScaleAndLeavesTheBrushThereAtItsRestScale) {
    ScratchCover& c = make({"brush.png", 1, 0.2f});
    c.cutAt(Vec2(310.5f, 200.25f));
    const std::vector<DrawRecorder::Quad> drawn = cuts();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].blend, engine::BlendFunc::eraser());
    EXPECT_EQ(drawn[0].centre, Vec2(310.5f, 200.25f));
    // The brush's second value, 1, is the scale while cutting, so the 100 unit picture is drawn in
    // full; the third, 0.2, is the scale at rest.
    EXPECT_EQ(drawn[0].size, Size(100, 100));
    // What a game measures: the brush at rest, centred on the point.
    const engine::Rect box = c.getBrush()->boundingBox();
    // 100 * 0.2 = 20 units wide, so the left edge lies at 310.5 - 10 = 300.5. Unlike a stroke, a
    // single cut keeps the fractions of its point.
    EXPECT_FLOAT_EQ(box.size.width, 20);
    EXPECT_FLOAT_EQ(box.origin.x, 300.5f);
    EXPECT_FLOAT_EQ(box.origin.y, 190.25f);
}

struct StrokeCase {
    const char* what;
    Vec2 from, to;
    int steps;
    std::vector<Vec2> cuts;
};

TEST_F(ShellScratchCover, AStrokeCutsAtEvenStepsTowardsThePointInWholeUnits) {
    // Each step is the distance divided by the number of steps, and the sum is truncated, not the
    // step. From x = 20 to 10 in 4 steps, 20 - 2.5 = 17.5 becomes 17; truncating the step first
    // would give 18.
    const std::vector<StrokeCase> cases = {
        {"five steps", Vec2(500, 260), Vec2(513, 268), 5,
         {Vec2(500, 260), Vec2(502, 261), Vec2(505, 263), Vec2(507, 264), Vec2(510, 266)}},
        {"backwards, truncated towards zero", Vec2(20, 20), Vec2(10, 15), 4,
         {Vec2(20, 20), Vec2(17, 18), Vec2(15, 17), Vec2(12, 16)}},
        {"one step cuts where the brush was", Vec2(40.7f, 30.2f), Vec2(90, 90), 1, {Vec2(40, 30)}},
        {"no move", Vec2(700, 300), Vec2(700, 300), 3, {Vec2(700, 300), Vec2(700, 300), Vec2(700, 300)}},
    };
    for (const StrokeCase& k : cases) {
        SCOPED_TRACE(k.what);
        ScratchCover& c = make({"brush.png", 1, 0.5f});
        c.moveBrushTo(k.from);
        // Each pass starts from an empty record, so only this stroke's cuts are compared.
        recorder.forget();
        c.cutAlong(k.to, k.steps);
        EXPECT_EQ(cutCentres(), k.cuts);
        for (const DrawRecorder::Quad& q : cuts()) {
            EXPECT_EQ(q.blend, engine::BlendFunc::eraser());
            EXPECT_EQ(q.size, Size(100, 100));
        }
        // The brush ends on the exact target although no cut was made there: the last cut of a
        // stroke lies one step short of it.
        EXPECT_EQ(c.getBrush()->getPosition(), k.to);
        EXPECT_FLOAT_EQ(c.getBrush()->getScale(), 0.5f);
    }
}

TEST_F(ShellScratchCover, EachStrokeStartsWhereTheLastEndedUnlessTheBrushIsMoved) {
    ScratchCover& c = make({"brush.png"});
    c.moveBrushTo(Vec2(0, 0));
    c.cutAlong(Vec2(10, 0), 2);
    recorder.forget();
    c.cutAlong(Vec2(20, 0), 2);
    // The stroke to (10, 0) cut at 0 and 5 only, so this one opens with the cut at 10 and no point
    // is cut twice.
    EXPECT_EQ(cutCentres(), (std::vector<Vec2>{Vec2(10, 0), Vec2(15, 0)}));
    recorder.forget();
    c.moveBrushTo(Vec2(100, 100));
    c.cutAlong(Vec2(120, 100), 2);
    EXPECT_EQ(cutCentres(), (std::vector<Vec2>{Vec2(100, 100), Vec2(110, 100)}));
}

TEST_F(ShellScratchCover, TheStrokeServesAnyBrushAndPicture) {
    // Makes a cover only so that cuts() has a texture to look at; the stroke below must leave it
    // untouched.
    make({"brush.png"});
    RefPtr<engine::RenderTexture> poster(engine::RenderTexture::create(200, 200));
    RefPtr<engine::Sprite> pen(engine::Sprite::create("brush.png"));
    pen->setScale(0.25f);
    pen->setPosition(Vec2(50, 50));
    ScratchCover::strokeAlong(poster.get(), pen.get(), Vec2(60, 50), 2);
    const std::vector<DrawRecorder::Quad> drawn = recorder.into(poster.get(), "brush.png");
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[1].centre, Vec2(55, 50));
    // The static stroke draws with the sprite's own blend and scale, 100 * 0.25 = 25 units, and
    // sets neither the eraser nor a cutting scale.
    EXPECT_EQ(drawn[1].blend, engine::BlendFunc::normal());
    EXPECT_EQ(drawn[1].size, Size(25, 25));
    EXPECT_TRUE(cuts().empty());
    EXPECT_EQ(pen->getPosition(), Vec2(60, 50));
}

}  // namespace
