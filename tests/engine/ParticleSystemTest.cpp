/*
 * Drives ParticleSystem from property list files and from hand-set values, then looks at it from
 * three sides: its getters and counts, the log, and the triangles handed to a renderer. Particles
 * are emitted only as time passes in a running scene, so the tests build a scene, show it, step it
 * with frames() or seconds() and then look. Renderers are locals of a test, set on the shared
 * Director and unset in TearDown(). The last test calls the base64 and gzip decoders directly,
 * without a scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Director.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "harness/EngineHarness.h"

using namespace engine;

namespace {

// Records every batch of triangles.
class CaptureRenderer : public Renderer {
public:
    // Vertices are copied, so a test can read them after the draw call has returned; the texture
    // is only pointed to.
    struct Batch {
        Texture2D* texture;
        std::vector<Vertex> vertices;
        int indexCount;
        BlendFunc blend;
    };
    void drawTriangles(Texture2D* texture, const Vertex* v, int n, const int*, int indexCount, BlendFunc blend) override {
        batches.push_back(Batch{texture, std::vector<Vertex>(v, v + n), indexCount, blend});
    }
    void drawLine(const Vec2&, const Vec2&, float, Color4B) override {}
    std::vector<Batch> batches;
};

// Corners 0 and 3 are opposite ends of a diagonal, so their midpoint is the centre whatever the
// quad's size.
Vec2 centreOfQuad(const Vertex* v) {
    return Vec2((v[0].position.x + v[3].position.x) / 2, (v[0].position.y + v[3].position.y) / 2);
}

class ParticleSystemTest : public testing_support::EngineHarness {
protected:
    // The test's local renderer is already destroyed when this runs, so the Director has to let go
    // of it before the harness takes the engine down.
    void TearDown() override {
        Director::shared().setRenderer(nullptr);
        EngineHarness::TearDown();
    }

    // One still particle at the system's origin, living for a long time.
    ParticleSystem* stillParticle() {
        ParticleSystem* p = ParticleSystem::createWithTotalParticles(1);
        p->setLife(100);
        // At 1000 a second one particle is due every millisecond, so a single frame is enough to
        // fill the only slot, and a life of 100 seconds keeps it from dying during a test.
        p->setEmissionRate(1000);
        p->setStartSize(10);
        p->setEndSize(ParticleSystem::kStartSizeEqualToEndSize);
        return p;
    }
};

TEST_F(ParticleSystemTest, ReadsAGravityFile) {
    ParticleSystem* p = ParticleSystem::create("engine/particles/gravity.plist");
    EXPECT_EQ(p->getTotalParticles(), 50u);
    EXPECT_EQ(p->getEmitterMode(), ParticleEmitterMode::Gravity);
    EXPECT_EQ(p->getDuration(), ParticleSystem::kDurationInfinity);
    EXPECT_FLOAT_EQ(p->getEmissionRate(), 50.0f);  // maxParticles / particleLifespan
    EXPECT_FLOAT_EQ(p->getLife(), 1.0f);
    EXPECT_FLOAT_EQ(p->getLifeVar(), 0.25f);
    EXPECT_FLOAT_EQ(p->getGravity().y, -100.0f);
    EXPECT_FLOAT_EQ(p->getSpeed(), 120.0f);
    EXPECT_FLOAT_EQ(p->getSpeedVar(), 20.0f);
    EXPECT_FLOAT_EQ(p->getTangentialAccel(), 5.0f);
    EXPECT_FLOAT_EQ(p->getAngle(), 90.0f);
    EXPECT_FLOAT_EQ(p->getAngleVar(), 10.0f);
    EXPECT_FLOAT_EQ(p->getStartSize(), 16.0f);
    EXPECT_FLOAT_EQ(p->getEndSize(), 2.0f);
    EXPECT_FLOAT_EQ(p->getStartColor().g, 0.5f);
    EXPECT_FLOAT_EQ(p->getStartColorVar().g, 0.1f);
    EXPECT_FLOAT_EQ(p->getEndColor().b, 1.0f);
    EXPECT_FLOAT_EQ(p->getEndSpin(), 90.0f);
    // The source position places the system; its variance spreads the particles.
    EXPECT_EQ(p->getPosition(), Vec2(100, 50));
    EXPECT_EQ(p->getPosVar(), Vec2(10, 5));
    EXPECT_EQ(p->getBlendFunc(), BlendFunc::additive());  // 770, 1
    ASSERT_NE(p->getTexture(), nullptr);
    EXPECT_FALSE(p->getTexture()->isPlaceholder());
    EXPECT_EQ(p->getTexture()->getName(), "engine/particles/spark.png");
    EXPECT_EQ(p->getTexture()->getContentSize(), Size(4, 4));
    EXPECT_TRUE(p->isActive());
    EXPECT_TRUE(logs().lines().empty());
}

TEST_F(ParticleSystemTest, ReadsARadiusFileWithAnEmbeddedTexture) {
    ParticleSystem* p = ParticleSystem::create("engine/particles/radius_embedded.plist");
    EXPECT_EQ(p->getEmitterMode(), ParticleEmitterMode::Radius);
    EXPECT_EQ(p->getTotalParticles(), 20u);
    EXPECT_FLOAT_EQ(p->getDuration(), 0.5f);
    EXPECT_FLOAT_EQ(p->getEmissionRate(), 40.0f);  // given in the file
    // The file's larger radius is the start, so particles travel inwards from 80 to 10.
    EXPECT_FLOAT_EQ(p->getStartRadius(), 80.0f);   // maxRadius
    EXPECT_FLOAT_EQ(p->getEndRadius(), 10.0f);     // minRadius
    EXPECT_FLOAT_EQ(p->getRotatePerSecond(), 180.0f);
    EXPECT_EQ(p->getBlendFunc(), BlendFunc::normal());
    // The named file is not there; the embedded gzip + base64 PNG (8×6) is decoded instead.
    ASSERT_NE(p->getTexture(), nullptr);
    EXPECT_FALSE(p->getTexture()->isPlaceholder());
    EXPECT_EQ(p->getTexture()->getContentSize(), Size(8, 6));
    EXPECT_TRUE(logs().lines().empty());
    // A second system from the same file reuses the decoded texture.
    ParticleSystem* q = ParticleSystem::create("engine/particles/radius_embedded.plist");
    EXPECT_EQ(q->getTexture(), p->getTexture());
}

TEST_F(ParticleSystemTest, DamagedEmbeddedDataGivesAPlaceholderAndOneLogLine) {
    ParticleSystem* p = ParticleSystem::create("engine/particles/broken_data.plist");
    ASSERT_NE(p->getTexture(), nullptr);
    EXPECT_TRUE(p->getTexture()->isPlaceholder());
    EXPECT_EQ(logs().lines().size(), 1u);
    EXPECT_TRUE(p->isActive());  // the system itself is fine
}

TEST_F(ParticleSystemTest, AnEmbeddedPictureIsHeldToThePictureBound) {
    // A 60000×60000 PNG header, gzip + base64 in the file.
    ParticleSystem* p = ParticleSystem::create("hostile/embedded_bomb.plist");
    // At four bytes a pixel the stated size would need 14.4 GB, so the header alone has to be
    // enough to refuse it. What the system gets is the 64 by 64 placeholder.
    ASSERT_NE(p->getTexture(), nullptr);
    EXPECT_TRUE(p->getTexture()->isPlaceholder());
    EXPECT_EQ(p->getTexture()->getContentSize(), Size(64, 64));
    ASSERT_EQ(logs().lines().size(), 1u);
    EXPECT_NE(logs().lines()[0].find("60000x60000, more than 4096 a side"), std::string::npos) << logs().lines()[0];
}

TEST_F(ParticleSystemTest, SettingsPastFloatsRangeAreMadeFiniteBeforeAnyParticle) {
    // startColorAlpha and its variance 1e39, sizes ±1e39, speed NaN, gravity infinite.
    ParticleSystem* p = ParticleSystem::create("hostile/nan_particles.plist");
    // 1e39 fits a double but not a float, whose limit is about 3.4e38, so it is cut to 1e5 with
    // its sign kept. NaN and infinity become 0 instead.
    EXPECT_EQ(p->getStartColor().a, 1e5f);
    EXPECT_EQ(p->getStartColorVar().a, 1e5f);
    EXPECT_EQ(p->getStartSize(), 1e5f);
    EXPECT_EQ(p->getEndSize(), -1e5f);
    EXPECT_EQ(p->getSpeed(), 0.0f);
    EXPECT_EQ(p->getGravity(), Vec2(0, 0));
    CaptureRenderer renderer;
    Director::shared().setRenderer(&renderer);
    Scene* scene = Scene::create();
    scene->addChild(p);
    show(scene);
    frames(30);
    // Without a batch the loops below would check nothing and still pass.
    ASSERT_FALSE(renderer.batches.empty());
    for (const auto& batch : renderer.batches)
        for (const Vertex& v : batch.vertices) {
            ASSERT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
            // Alpha drawn is the clamped start alpha (1) fading out: never a converted NaN.
            EXPECT_GT(v.color.a, 0);
        }
}

TEST_F(ParticleSystemTest, AMissingFileGivesAnEmptyFinishedSystemAndOneLogLine) {
    // Held by a reference because removal takes away the scene's hold, and the parent is read
    // after that.
    RefPtr<ParticleSystem> p = ParticleSystem::create("engine/particles/nope.plist");
    EXPECT_FALSE(p->isActive());
    EXPECT_EQ(p->getParticleCount(), 0u);
    EXPECT_EQ(p->getTotalParticles(), 0u);
    ASSERT_EQ(logs().lines().size(), 1u);
    EXPECT_NE(logs().lines()[0].find("nope.plist"), std::string::npos);

    // With no particles and no emission left the system counts as finished at once, so a single
    // frame is enough to remove it.
    p->setAutoRemoveOnFinish(true);
    Scene* scene = Scene::create();
    scene->addChild(p.get());
    show(scene);
    frames(1);
    EXPECT_EQ(p->getParent(), nullptr);
    EXPECT_EQ(logs().lines().size(), 1u);
}

TEST_F(ParticleSystemTest, AFileThatIsNotAPropertyListIsOneLogLine) {
    ParticleSystem* p = ParticleSystem::create("engine/particles/not_a_plist.plist");
    EXPECT_FALSE(p->isActive());
    EXPECT_EQ(p->getTotalParticles(), 0u);
    EXPECT_EQ(logs().lines().size(), 1u);
}

TEST_F(ParticleSystemTest, AFiniteDurationStopsAndRemovesItself) {
    RefPtr<ParticleSystem> p = ParticleSystem::create("engine/particles/radius_embedded.plist");
    RefPtr<ParticleSystem> kept = ParticleSystem::create("engine/particles/radius_embedded.plist");
    // The two systems differ only in this setting, which shows that finishing alone does not take
    // a system out of the scene.
    p->setAutoRemoveOnFinish(true);
    Scene* scene = Scene::create();
    scene->addChild(p.get());
    scene->addChild(kept.get());
    show(scene);
    seconds(0.25);
    EXPECT_TRUE(p->isActive());
    EXPECT_GT(p->getParticleCount(), 0u);
    EXPECT_EQ(p->getParent(), scene);
    seconds(0.3);  // past the 0.5 s duration
    EXPECT_FALSE(p->isActive());
    EXPECT_EQ(p->getParent(), scene);  // its particles still live (0.5 s ± 0.25)
    // The last particle can start just before 0.5 s and live 0.75 s, so all are gone by 1.25 s;
    // the clock here reaches 1.55 s.
    seconds(1.0);
    EXPECT_EQ(p->getParent(), nullptr);
    EXPECT_FALSE(p->isRunning());
    // Without auto-remove it stays, finished.
    EXPECT_EQ(kept->getParent(), scene);
    EXPECT_FALSE(kept->isActive());
    EXPECT_EQ(kept->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, DrawsAllParticlesInOneCall) {
    NullRenderer counter;
    Director::shared().setRenderer(&counter);
    ParticleSystem* p = ParticleSystem::create("engine/particles/gravity.plist");
    Scene* scene = Scene::create();
    scene->addChild(p);
    show(scene);
    seconds(0.5);
    unsigned n = p->getParticleCount();
    EXPECT_GT(n, 10u);
    EXPECT_LE(n, 50u);
    // The counters run on from earlier frames, so the cost of one draw is a difference. n was read
    // before that draw and stays valid only because drawing itself neither emits nor kills
    // particles.
    uint64_t calls = counter.drawCalls(), tris = counter.triangles();
    Director::shared().drawScene();
    EXPECT_EQ(counter.drawCalls() - calls, 1u);
    EXPECT_EQ(counter.triangles() - tris, 2u * n);
}

TEST_F(ParticleSystemTest, ItNeverDrawsFromTheAppsRandomStreams) {
    Random::scriptRand({7, 8, 9});
    Random::scriptArc4({1, 2});
    ParticleSystem* p = ParticleSystem::create("engine/particles/gravity.plist");
    Scene* scene = Scene::create();
    scene->addChild(p);
    show(scene);
    seconds(0.5);
    EXPECT_GT(p->getParticleCount(), 0u);
    // 3 + 2 scripted values were queued, and a draw from either stream would use one up. The
    // particle count above shows that emission really took place.
    EXPECT_EQ(Random::scriptedRemaining(), 5u);
}

TEST_F(ParticleSystemTest, StopAndResetSystem) {
    ParticleSystem* p = ParticleSystem::create("engine/particles/gravity.plist");
    Scene* scene = Scene::create();
    scene->addChild(p);
    show(scene);
    seconds(0.5);
    ASSERT_GT(p->getParticleCount(), 0u);
    // Stopping ends emission but leaves live particles to age out; the longest of them lasts 1 +
    // 0.25 = 1.25 s.
    p->stopSystem();
    EXPECT_FALSE(p->isActive());
    seconds(1.5);  // longer than the longest life
    EXPECT_EQ(p->getParticleCount(), 0u);
    EXPECT_EQ(p->getParent(), scene);  // no auto-remove asked
    p->resetSystem();
    EXPECT_TRUE(p->isActive());
    seconds(0.2);
    EXPECT_GT(p->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, ResetKillsTheLiveParticles) {
    ParticleSystem* p = stillParticle();
    Scene* scene = Scene::create();
    scene->addChild(p);
    show(scene);
    frames(2);
    ASSERT_EQ(p->getParticleCount(), 1u);
    // Emission is shut off before the reset, as a refill in the next frame would hide the kill.
    // With 100 seconds to live the particle cannot have died of age.
    p->setEmissionRate(0);
    p->resetSystem();
    frames(1);
    EXPECT_EQ(p->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, WaitsUntilItIsInARunningScene) {
    ParticleSystem* p = stillParticle();
    Scene* scene = Scene::create();
    // No parent owns the holder until it joins the scene, so the test keeps a reference across the
    // frames in between.
    RefPtr<Node> holder = Node::create();
    holder->addChild(p);
    show(scene);
    frames(5);
    EXPECT_EQ(p->getParticleCount(), 0u);
    scene->addChild(holder.get());
    frames(1);
    EXPECT_EQ(p->getParticleCount(), 1u);
}

TEST_F(ParticleSystemTest, FreeParticlesStayWhereTheyWereEmitted) {
    CaptureRenderer capture;
    Director::shared().setRenderer(&capture);
    Scene* scene = Scene::create();
    Node* parent = Node::create();
    scene->addChild(parent);
    ParticleSystem* free = stillParticle();
    ParticleSystem* relative = stillParticle();
    ParticleSystem* grouped = stillParticle();
    relative->setPositionType(ParticlePositionType::Relative);
    grouped->setPositionType(ParticlePositionType::Grouped);
    for (ParticleSystem* p : {free, relative, grouped}) {
        p->setPosition(Vec2(50, 50));
        parent->addChild(p);
    }
    show(scene);
    // Emission happens while the parent is still at the origin, so each particle starts at (50,
    // 50) in the world as well as in the parent.
    frames(1);
    for (ParticleSystem* p : {free, relative, grouped}) {
        ASSERT_EQ(p->getParticleCount(), 1u);
        p->setEmissionRate(0);
        p->setPosition(Vec2(80, 50));  // the system moves in its parent
    }
    parent->setPosition(Vec2(0, 100));  // and the parent moves in the world
    // Drops what the earlier frame drew; the three new batches then follow the order in which the
    // systems were added.
    capture.batches.clear();
    Director::shared().drawScene();
    ASSERT_EQ(capture.batches.size(), 3u);
    // Free: where it was emitted in the world. Relative: where it was emitted in the parent.
    // Grouped: with the system.
    Vec2 f = centreOfQuad(capture.batches[0].vertices.data());
    Vec2 r = centreOfQuad(capture.batches[1].vertices.data());
    Vec2 g = centreOfQuad(capture.batches[2].vertices.data());
    // The free particle ignores both moves, the relative one gains the parent's 100 in y, and the
    // grouped one gains that and the system's 30 in x.
    EXPECT_NEAR(f.x, 50, 1e-3);
    EXPECT_NEAR(f.y, 50, 1e-3);
    EXPECT_NEAR(r.x, 50, 1e-3);
    EXPECT_NEAR(r.y, 150, 1e-3);
    EXPECT_NEAR(g.x, 80, 1e-3);
    EXPECT_NEAR(g.y, 150, 1e-3);
    // Size 10: the quad's corners are 5 from the centre.
    const auto& v = capture.batches[2].vertices;
    EXPECT_NEAR(v[3].position.x - v[0].position.x, 10, 1e-3);
}

TEST_F(ParticleSystemTest, ColoursArePremultipliedForNormalBlending) {
    CaptureRenderer capture;
    Director::shared().setRenderer(&capture);
    ParticleSystem* p = stillParticle();
    // Start and end colours are equal, so the particle's age does not matter. For alpha, 0.5 × 255
    // = 127.5 rounds to 128, and white multiplied by that alpha gives 128 as well.
    p->setStartColor(Color4F(1, 1, 1, 0.5f));
    p->setEndColor(Color4F(1, 1, 1, 0.5f));
    Scene* scene = Scene::create();
    scene->addChild(p);
    show(scene);
    capture.batches.clear();
    Director::shared().drawScene();
    ASSERT_EQ(capture.batches.size(), 1u);
    Color4B c = capture.batches[0].vertices[0].color;
    EXPECT_EQ(c.a, 128);
    EXPECT_EQ(c.r, 128);
    p->setBlendAdditive(true);
    capture.batches.clear();
    Director::shared().drawScene();
    c = capture.batches[0].vertices[0].color;
    EXPECT_EQ(c.a, 128);
    EXPECT_EQ(c.r, 255);  // the blend multiplies by alpha itself
}

TEST(ParticleDataTest, Base64AndGzip) {
    std::string out;
    // The line break inside the text is skipped, while the asterisk in the next input, outside the
    // base64 alphabet, makes the whole call fail.
    EXPECT_TRUE(base64Decode("aGVs\nbG8=", out));
    EXPECT_EQ(out, "hello");
    EXPECT_FALSE(base64Decode("aGVs*bG8=", out));
    EXPECT_FALSE(inflateBytes("not compressed at all", out));
    EXPECT_FALSE(inflateBytes("", out));
    // "hi" gzipped (no name, mtime 0).
    const unsigned char gz[] = {0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x03, 0xcb, 0xc8,
                                0x04, 0x00, 0xac, 0x2a, 0x93, 0xd8, 0x02, 0x00, 0x00, 0x00};
    std::string in(reinterpret_cast<const char*>(gz), sizeof gz);
    ASSERT_TRUE(inflateBytes(in, out));
    EXPECT_EQ(out, "hi");
    // Cut short: an error, not a partial result.
    EXPECT_FALSE(inflateBytes(in.substr(0, in.size() - 6), out));
    // out still held the earlier result, so a failed call has to clear it. The cut takes 6 of the
    // 8 trailer bytes that close a gzip stream: the packed text is whole, yet the incomplete
    // checksum and length make it a failure.
    EXPECT_TRUE(out.empty());
}

}  // namespace
