/*
 * Checks the closed-form distance functions against brute force: random shapes are generated, the
 * exact answer is computed, and the same distance is estimated by walking points along the
 * segment. The estimate can't fall below the true minimum, so each comparison has a tight upper
 * bound and a lower bound loosened by the sample spacing. A last test covers hand-worked cases.
 * The functions return squared distances, so the random tests take a root before comparing.
 */
#include "engine/physics/QueryGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/math/Random.h"

namespace {

constexpr int kSamples = 4000;  // points along a segment for the brute-force oracle

btVector3 RandomPoint(float reach) {
    return btVector3(Random::Range(-reach, reach), Random::Range(-reach, reach),
                     Random::Range(-reach, reach));
}

// Clamping each axis on its own gives the nearest point of a box centred on the origin. A point
// inside comes back unchanged, which makes its distance zero.
btVector3 ClampToBox(const btVector3& p, const btVector3& half) {
    return btVector3(btClamped(p.x(), -half.x(), half.x()), btClamped(p.y(), -half.y(), half.y()),
                     btClamped(p.z(), -half.z(), half.z()));
}

// The closest distance found by walking the segment in small steps.
template <class PointDistance>
btScalar SampledDistance(const btVector3& a, const btVector3& b, PointDistance distance,
                         int steps = kSamples) {
    // The start is measured here and i == steps lands on b, so both ends are covered with steps +
    // 1 samples.
    btScalar best = distance(a);
    for (int i = 1; i <= steps; ++i) best = std::min(best, distance(a.lerp(b, btScalar(i) / steps)));
    return best;
}

TEST(QueryGeometry, SegmentToBoxMatchesASampledWalk) {
    // A fixed seed repeats the same shapes on each run, so the n printed by a failure identifies
    // its case.
    Random::InitState(17);
    for (int n = 0; n < 300; ++n) {
        // Ends reach 6 units out while half extents stop at 3, so segments may miss a box, cross
        // it or start inside it.
        btVector3 half(Random::Range(0.1f, 3.0f), Random::Range(0.1f, 3.0f), Random::Range(0.1f, 3.0f));
        btVector3 a = RandomPoint(6), b = n % 10 == 0 ? a : RandomPoint(6);  // some are single points
        btScalar exact = btSqrt(SegmentBoxDistanceSq(a, b, half));
        btScalar sampled =
            SampledDistance(a, b, [&](const btVector3& p) { return (p - ClampToBox(p, half)).length(); });
        // Sampling can only overestimate, by at most half a step.
        EXPECT_LE(exact, sampled + 1e-4f) << n;
        // The bound allows a whole step: a segment 12 units long gives 12 / 4000 = 0.003, plus
        // 1e-4 for rounding.
        EXPECT_GE(exact, sampled - (b - a).length() / kSamples - 1e-4f) << n;
    }
}

TEST(QueryGeometry, SegmentToSegmentMatchesASampledWalk) {
    Random::InitState(23);
    for (int n = 0; n < 300; ++n) {
        // The two remainders differ so that either segment can be a point alone, and both are when
        // n is a multiple of 35.
        btVector3 p0 = RandomPoint(4), p1 = n % 7 == 0 ? p0 : RandomPoint(4);
        btVector3 q0 = RandomPoint(4), q1 = n % 5 == 0 ? q0 : RandomPoint(4);
        btScalar exact = btSqrt(SegmentSegmentDistanceSq(p0, p1, q0, q1));
        // Distance from a point to the other segment, itself exact by projection.
        auto toQ = [&](const btVector3& p) {
            btVector3 d = q1 - q0;
            btScalar len2 = d.length2();
            // When q0 equals q1 the length is zero, so t stays 0 instead of dividing by it.
            btScalar t = len2 > 0 ? btClamped((p - q0).dot(d) / len2, btScalar(0), btScalar(1)) : btScalar(0);
            return (p - (q0 + d * t)).length();
        };
        btScalar sampled = SampledDistance(p0, p1, toQ);
        EXPECT_LE(exact, sampled + 1e-4f) << n;
        EXPECT_GE(exact, sampled - (p1 - p0).length() / kSamples - 1e-4f) << n;
    }
}

TEST(QueryGeometry, SegmentToTriangleMatchesASampledWalkOverBoth) {
    constexpr int kGrid = 60;    // samples along each side of the triangle
    constexpr int kSteps = 300;  // and along the segment
    Random::InitState(29);
    for (int n = 0; n < 60; ++n) {
        btVector3 a = RandomPoint(3), b = RandomPoint(3), c = RandomPoint(3);
        btVector3 p0 = RandomPoint(4), p1 = n % 6 == 0 ? p0 : RandomPoint(4);
        std::vector<btVector3> onTriangle;
        // Keeping i + j within kGrid keeps the points inside the triangle, edges included: 61 * 62
        // / 2 = 1891 of them.
        for (int i = 0; i <= kGrid; ++i)
            for (int j = 0; i + j <= kGrid; ++j)
                onTriangle.push_back(a + (b - a) * (btScalar(i) / kGrid) + (c - a) * (btScalar(j) / kGrid));
        auto toTriangle = [&](const btVector3& p) {
            btScalar best = (p - onTriangle[0]).length();
            for (const btVector3& q : onTriangle) best = std::min(best, (p - q).length());
            return best;
        };
        btScalar exact = btSqrt(SegmentTriangleDistanceSq(p0, p1, a, b, c));
        btScalar sampled = SampledDistance(p0, p1, toTriangle, kSteps);
        // Both walks only overestimate: by half a segment step and by the spacing of the grid.
        btScalar spacing = std::max({(b - a).length(), (c - a).length(), (c - b).length()}) / kGrid;
        EXPECT_LE(exact, sampled + 1e-4f) << n;
        EXPECT_GE(exact, sampled - (p1 - p0).length() / kSteps - spacing - 1e-4f) << n;
    }
}

TEST(QueryGeometry, SegmentsThroughABoxOrCrossingEachOtherAreAtZero) {
    const btVector3 half(1, 2, 3);
    // Enters at t = 0.4 and leaves at 0.6; the piece between lies inside on all axes.
    EXPECT_EQ(SegmentBoxDistanceSq({-5, 0, 0}, {5, 0, 0}, half), 0);
    EXPECT_EQ(SegmentBoxDistanceSq({0.5f, 1, 2}, {0.5f, 1, 2}, half), 0);
    // The nearest box point is (1, 2, 0), so the squared distance is 2 * 2 + 2 * 2 = 8.
    EXPECT_NEAR(SegmentBoxDistanceSq({3, 4, 0}, {3, 4, 0}, half), 8.0f, 1e-5f);  // off a corner edge
    EXPECT_NEAR(SegmentSegmentDistanceSq({-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}), 0.0f, 1e-6f);
    EXPECT_NEAR(SegmentSegmentDistanceSq({-1, 0, 0}, {1, 0, 0}, {-1, 2, 0}, {1, 2, 0}), 4.0f,
                1e-5f);  // parallel
}

}  // namespace
