/*
 * Exercises the pool against a real engine and world: reuse, size matching, foreign textures and
 * idle expiry. The expiry tests drive the frame counter by hand through EndFrames.
 */
#include "engine/render/RenderTexturePool.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/render/RenderTexture.h"

namespace {

class RenderTexturePoolTest : public ::testing::Test {
  protected:
    // Ends `n` pool frames and lets the engine carry out the destroys they asked for.
    void EndFrames(int n) {
        for (int i = 0; i < n; ++i) pool.EndFrame();
        engine.Step();
    }

    Engine engine;
    // Declared after engine because members initialise in order and this one binds the current
    // world.
    RenderTexturePool pool{World::current()};
};

TEST_F(RenderTexturePoolTest, ReusesAReleasedTargetOfTheSameSizeAndDepth) {
    RenderTexture* a = pool.Get(64, 32, 0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->width(), 64);
    EXPECT_EQ(a->height(), 32);
    // This call creates a second target that stays taken, which is why the size below is 2.
    EXPECT_NE(pool.Get(64, 32, 0), a) << "taken targets are not handed out twice";
    pool.Release(a);
    EXPECT_EQ(pool.Get(64, 32, 0), a);
    EXPECT_EQ(pool.size(), 2);
}

TEST_F(RenderTexturePoolTest, SizeOrDepthMismatchGetsAnotherTarget) {
    RenderTexture* a = pool.Get(64, 32, 0);
    pool.Release(a);
    EXPECT_NE(pool.Get(64, 32, 24), a);
    // Width and height are compared separately, so a swapped pair with the same pixel count is no
    // match.
    EXPECT_NE(pool.Get(32, 64, 0), a);
    EXPECT_EQ(pool.Get(64, 32, 0), a);
}

TEST_F(RenderTexturePoolTest, SizesBelowOnePixelBecomeOne) {
    RenderTexture* t = pool.Get(0, -5, 0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width(), 1);
    EXPECT_EQ(t->height(), 1);
}

TEST_F(RenderTexturePoolTest, ReleasingAForeignTextureChangesNothing) {
    RenderTexture* own = pool.Get(16, 16, 0);
    // Same size and depth as the pool's own target, so a pool that matched by size instead of
    // identity would fail here.
    RenderTexture* foreign = World::current().CreateAsset<RenderTexture>(16, 16, 0);
    pool.Release(foreign);
    pool.Release(nullptr);
    EXPECT_EQ(pool.inUse(), 1);
    EXPECT_NE(pool.Get(16, 16, 0), foreign);
    EXPECT_NE(pool.Get(16, 16, 0), own);
}

TEST_F(RenderTexturePoolTest, IdleTargetsAreDestroyedAndTakenOnesKept) {
    // A Ref turns false once its target is destroyed, so it can be tested afterwards where a raw
    // pointer would dangle.
    Ref<RenderTexture> idle = pool.Get(8, 8, 0);
    Ref<RenderTexture> held = pool.Get(8, 8, 0);
    pool.Release(idle.get());
    EndFrames(RenderTexturePool::kIdleFrames - 1);
    EXPECT_TRUE(idle) << "kept until it has been idle the whole time";
    EndFrames(1);
    EXPECT_FALSE(idle);
    EXPECT_TRUE(held);
    EXPECT_EQ(pool.size(), 1);
}

TEST_F(RenderTexturePoolTest, TakingATargetAgainRestartsItsIdleTime) {
    Ref<RenderTexture> t = pool.Get(8, 8, 0);
    pool.Release(t.get());
    EndFrames(RenderTexturePool::kIdleFrames - 1);
    // Taken again at frame 299. The second run ends at frame 598, an age of 299 and one short of
    // the limit; counted from the first Get it would be 598.
    ASSERT_EQ(pool.Get(8, 8, 0), t.get());
    pool.Release(t.get());
    EndFrames(RenderTexturePool::kIdleFrames - 1);
    EXPECT_TRUE(t);
}

}  // namespace
