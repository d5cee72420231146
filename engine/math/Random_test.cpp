/*
 * Exercises the shared generator through its public calls: repeatability, saved state, range ends
 * and the geometry of the shaped samples. Each test seeds first, because the state carries over
 * from whatever ran before and the statistical checks need the same draws on every run.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

std::vector<float> Draw(int count) {
    std::vector<float> values;
    for (int i = 0; i < count; ++i) values.push_back(Random::value());
    return values;
}

TEST(Random, SameSeedSameSequence) {
    Random::InitState(42);
    std::vector<float> first = Draw(100);
    Random::InitState(42);
    EXPECT_EQ(Draw(100), first);
    Random::InitState(43);
    EXPECT_NE(Draw(100), first);
}

TEST(Random, StateSaveAndRestore) {
    Random::InitState(7);
    Draw(10);
    // Saved mid-sequence, so the restore must bring back the exact position and not just the seed.
    Random::State saved = Random::GetState();
    std::vector<float> after = Draw(20);
    Random::SetState(saved);
    EXPECT_EQ(Draw(20), after);
    EXPECT_EQ(Random::state(), Random::GetState());
}

TEST(Random, IntRangeExcludesUpperEnd) {
    Random::InitState(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // With 2000 draws over five values, a missing value would mean a broken range, not bad luck.
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Random::Range(9, 10), 9);
    // The widest span possible, 2^32 - 1, which would overflow if computed in int.
    int wide = Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(Random, FloatRangeIsInclusiveAndOrderInsensitive) {
    Random::InitState(2);
    // Both start outside the range, so the first sample replaces them.
    float lowest = 10.0f, highest = -10.0f;
    for (int i = 0; i < 5000; ++i) {
        float v = Random::Range(3.0f, -1.0f);
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 3.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    // Each end's 0.01 margin is 1/400 of the range, so about 12 of the 5000 samples should fall in
    // it.
    EXPECT_LT(lowest, -0.99f);
    EXPECT_GT(highest, 2.99f);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, GeometricSamplesStayInShape) {
    Random::InitState(3);
    for (int i = 0; i < 500; ++i) {
        ASSERT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f);
        ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f);
        ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
        Quaternion q = Random::rotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        // Saturation and value are pinned to 1, so some channel must be 1 whatever the hue; alpha
        // uses its default of 1.
        Color c = Random::ColorHSV(0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f);
        ASSERT_FLOAT_EQ(c.maxColorComponent(), 1.0f);
        ASSERT_FLOAT_EQ(c.a, 1.0f);
    }
}

}  // namespace
