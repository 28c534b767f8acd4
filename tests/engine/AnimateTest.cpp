/*
 * Checks Animate, which shows the frames of an Animation on a sprite, and AnimationCache, which
 * keeps animations by name. The fixture builds frames from one texture and puts a sprite on the
 * stage; tests run an animation on it, step frames and ask shown() which frame is up. Frames are
 * told apart by pointer, so the fixture keeps references to them. The cache is shared by the whole
 * process and is therefore purged before and after each test. Where logging matters, a LogCapture
 * is opened just before the step whose lines are counted.
 */
#include <functional>

#include "ActionTestSupport.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsInstant.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"
#include "harness/LogCapture.h"

using namespace engine;
using action_test::ActionFixture;

namespace {

// Four 16 × 16 frames of one sheet, and a sprite showing a fifth, smaller one.
class AnimateTest : public ActionFixture {
protected:
    // The base fixture comes first, since addNode relies on it; the purge drops names that earlier
    // code may have left in the shared cache.
    void SetUp() override {
        ActionFixture::SetUp();
        AnimationCache::shared().purge();
        sheet_ = makeAutoreleased<Texture2D>("sheet", Size(64, 16));
        for (int i = 0; i < 4; ++i) frames_.emplace_back(SpriteFrame::create(sheet_.get(), Rect(16.0f * i, 0, 16, 16)));
        // It overlaps the first frame's area but is an object of its own, so shown() can tell them
        // apart. Its 8 × 8 size lets a test see that the size came back too.
        original_ = SpriteFrame::create(sheet_.get(), Rect(0, 0, 8, 8));
        sprite_ = Sprite::createWithSpriteFrame(original_.get());
        addNode(sprite_.get());
    }
    // Cached animations and the sprite are released before the base fixture is taken down.
    void TearDown() override {
        AnimationCache::shared().purge();
        sprite_.reset();
        ActionFixture::TearDown();
    }
    // The first n frames as plain pointers, still owned by frames_. n must not be above 4, the
    // number of frames made in SetUp, as the index is not checked.
    std::vector<SpriteFrame*> frameList(size_t n) const {
        std::vector<SpriteFrame*> out;
        for (size_t i = 0; i < n; ++i) out.push_back(frames_[i].get());
        return out;
    }
    // Index of the frame on show, 4 for the original, -1 for anything else.
    int shown() const {
        SpriteFrame* f = sprite_->getSpriteFrame();
        if (f == original_.get()) return 4;
        for (size_t i = 0; i < frames_.size(); ++i)
            if (frames_[i].get() == f) return static_cast<int>(i);
        return -1;
    }

    RefPtr<Texture2D> sheet_;
    std::vector<RefPtr<SpriteFrame>> frames_;
    RefPtr<SpriteFrame> original_;
    RefPtr<Sprite> sprite_;
};

TEST_F(AnimateTest, ShowsEachFrameFromItsTime) {
    // With 15 steps a frame, frame k starts at step 15 · k. Checkpoints sit on both sides of a
    // change, such as 14 and 15. With two frames and two loops, step 30 begins the second loop and
    // shows frame 0 again; both cases end at step 60.
    struct Case {
        const char* name;
        size_t frameCount;
        unsigned loops;
        std::vector<std::pair<int, int>> checkpoints;  // (step, frame shown after it)
    };
    // A quarter second a frame: 15 steps of 1/60 s.
    const std::vector<Case> cases = {
        {"four frames once", 4, 1, {{1, 0}, {14, 0}, {15, 1}, {29, 1}, {30, 2}, {44, 2}, {45, 3}, {60, 3}}},
        {"two frames twice", 2, 2, {{1, 0}, {14, 0}, {15, 1}, {29, 1}, {30, 0}, {44, 0}, {45, 1}, {60, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before leaves its last frame on show, so the sprite is set back first.
        sprite_->setSpriteFrame(original_.get());
        sprite_->runAction(Animate::create(Animation::create(frameList(c.frameCount), 0.25f, c.loops)));
        int step = 0;
        for (const auto& [at, frame] : c.checkpoints) {
            // Checkpoints count from the start of the animation, so only the difference is
            // stepped; they have to be in rising order.
            frames(at - step);
            step = at;
            EXPECT_EQ(shown(), frame) << "after step " << at;
        }
        EXPECT_EQ(sprite_->numberOfRunningActions(), 0u);
        EXPECT_EQ(shown(), static_cast<int>(c.frameCount) - 1);  // kept without the restore flag
        sprite_->stopAllActions();
    }
}

TEST_F(AnimateTest, RestoreFlagGivesTheOriginalFrameBackAtStop) {
    Animation* animation = Animation::createWithSpriteFrames(frameList(4), 0.25f);
    animation->setRestoreOriginalFrame(true);
    // Starts at a value that shown() gives for no known frame, so a callback that never ran would
    // not pass for a restored frame.
    int seenByNext = -1;
    sprite_->runAction(Sequence::create(Animate::create(animation), CallFunc::create([&] { seenByNext = shown(); })));
    frames(45);
    EXPECT_EQ(shown(), 3);
    // Four frames of 0.25 s take 60 steps, 45 of which are done.
    EXPECT_EQ(framesUntilIdle(sprite_.get()), 15);
    EXPECT_EQ(seenByNext, 4);  // back before the next action ran
    EXPECT_EQ(shown(), 4);
    EXPECT_EQ(sprite_->getContentSize(), Size(8, 8));
}

TEST_F(AnimateTest, NodeThatIsNotASpriteIsLeftAloneAndLoggedOnce) {
    testing_support::LogCapture log;
    Node* plain = addNode();
    plain->runAction(Repeat::create(Animate::create(Animation::create(frameList(4), 0.25f)), 3));
    // The time passes even though nothing is shown: 3 rounds of 60 steps. The message comes once
    // for the whole repeat, not once a round.
    EXPECT_EQ(framesUntilIdle(plain), 180);
    EXPECT_EQ(log.count("not a sprite"), 1u);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(AnimateTest, EmptyOrMissingAnimationShowsNothing) {
    struct Case {
        const char* name;
        std::function<Animate*()> make;
        // A name missing from the cache gives one line in total, so Animate adds none to the
        // cache's own. An animation without frames or loops is valid input and logs nothing.
        size_t logLines;
    };
    const std::vector<Case> cases = {
        {"missing from the cache", [] { return Animate::create(AnimationCache::shared().getAnimation("nope")); }, 1},
        {"null", [] { return Animate::create(nullptr); }, 1},
        {"no frames", [] { return Animate::create(Animation::create({}, 0.25f)); }, 0},
        {"no loops", [&] { return Animate::create(Animation::create(frameList(4), 0.25f, 0)); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened before make(), because the cache lookup in the first case happens there.
        testing_support::LogCapture log;
        sprite_->runAction(c.make());
        // Without anything to show, the action has no length and ends on its first step.
        EXPECT_EQ(framesUntilIdle(sprite_.get()), 1);
        EXPECT_EQ(shown(), 4);
        EXPECT_EQ(log.lines().size(), c.logLines);
        sprite_->stopAllActions();
    }
}

class AnimationCacheTest : public AnimateTest {};

TEST_F(AnimationCacheTest, KeepsAnimationsByNameAndReplacesOnAdd) {
    AnimationCache& cache = AnimationCache::shared();
    Animation* first = Animation::create(frameList(2), 0.1f);
    cache.addAnimation(first, "walk");
    frame();  // the pool has let go; the cache still holds it
    EXPECT_EQ(cache.getAnimation("walk"), first);
    EXPECT_EQ(cache.getAnimation("walk")->getFrames().size(), 2u);

    // Keeps the replaced animation alive so that its count can be read; a count of 1 is this
    // reference alone.
    RefPtr<Animation> watch(first);
    Animation* second = Animation::create(frameList(4), 0.2f);
    cache.addAnimation(second, "walk");
    EXPECT_EQ(cache.getAnimation("walk"), second);
    EXPECT_EQ(watch->referenceCount(), 1u);  // the cache dropped the replaced one
}

TEST_F(AnimationCacheTest, MissingNameLogsOnceAndGivesAnEmptyAnimation) {
    testing_support::LogCapture log;
    Animation* a = AnimationCache::shared().getAnimation("jump");
    // Callers get an object even for an unknown name, so they may use the result without a null
    // check.
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->getFrames().empty());
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.count("jump"), 1u);
}

TEST_F(AnimationCacheTest, RemoveAndPurgeForgetAnimations) {
    AnimationCache& cache = AnimationCache::shared();
    cache.addAnimation(Animation::create(frameList(2), 0.1f), "a");
    cache.addAnimation(Animation::create(frameList(2), 0.1f), "b");
    cache.addAnimation(Animation::create(frameList(2), 0.1f), "c");
    cache.removeAnimation("a");
    // Removing a name that is not there must leave the others alone.
    cache.removeAnimation("never added");
    EXPECT_FALSE(cache.hasAnimation("a"));
    EXPECT_TRUE(cache.hasAnimation("b"));
    cache.purge();
    EXPECT_FALSE(cache.hasAnimation("b"));
    EXPECT_FALSE(cache.hasAnimation("c"));
    // Opened only now, so the single line counted belongs to the lookup after the purge.
    testing_support::LogCapture log;
    EXPECT_TRUE(cache.getAnimation("b")->getFrames().empty());
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
