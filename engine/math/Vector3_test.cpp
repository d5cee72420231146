/*
 * Checks Vector3, and its conversions to and from Vector2 and Vector4, against values that can be
 * worked out by hand. Most results are compared with the types' own tolerant ==, while angles,
 * slerps, damping and orthonormalising get a wider explicit margin for rounding. Each test builds
 * its own vectors, so none depends on another or on their order. Degenerate input, such as zero,
 * parallel and opposite vectors, has a defined result that is pinned here as well.
 */
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include "engine/math/Vector4.h"

namespace {

// Checks each component on its own, so a failure names the axis that is off. A failure is reported
// at these lines, not at the caller's.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Vector3, NormalisingTinyVectorsGivesZero) {
    EXPECT_EQ(Vector3::zero.normalized(), Vector3::zero);
    // Not zero, but too short to normalise: the result must be zero, not the unit x axis.
    EXPECT_EQ(Vector3(1e-7f, 0, 0).normalized(), Vector3::zero);
    EXPECT_EQ(Vector2(0, 0).normalized(), Vector2::zero);
    EXPECT_FLOAT_EQ(Vector3(3, 4, 0).normalized().magnitude(), 1.0f);
}

TEST(Vector3, EqualityUsesSmallTolerance) {
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1.000001f, 2, 3));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1.0001f, 2, 3));
}

TEST(Vector3, HandednessOfCrossAndSignedAngle) {
    EXPECT_EQ(Vector3::Cross(Vector3::forward, Vector3::right), Vector3::up);
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    // Turning from forward to right about up counts as positive, and the opposite turn as
    // negative.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::zero, Vector3::up), 0.0f, 1e-6f);
}

TEST(Vector3, ProjectionsAndReflection) {
    Vector3 v(3, 4, 5);
    // The dot product is 8 and the squared length 4, so (0, 2, 0) is scaled by 2; the length of
    // the second vector cancels out.
    EXPECT_EQ(Vector3::Project(v, Vector3(0, 2, 0)), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::up), Vector3(3, 0, 5));
    EXPECT_EQ(Vector3::Project(v, Vector3::zero), Vector3::zero);
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up), Vector3(1, 1, 0));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 10, 0), 2.0f), Vector3(0, 2, 0));
}

TEST(Vector3, MoveTowardsStopsAtTarget) {
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, Vector3(10, 0, 0), 3.0f), Vector3(3, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, Vector3(1, 0, 0), 3.0f), Vector3(1, 0, 0));
    EXPECT_EQ(Vector3::Lerp(Vector3::zero, Vector3::one, 1.5f), Vector3::one);
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero, Vector3::one, 1.5f), Vector3::one * 1.5f);
}

TEST(Vector3, SlerpAndRotateTowardsKeepInPlane) {
    // Length is interpolated apart from direction: halfway between 1 and 3 is 2, halfway through
    // the right angle is 45 degrees.
    ExpectNear(Vector3::Slerp(Vector3::forward, Vector3::right * 3.0f, 0.5f),
               Vector3(1, 0, 1).normalized() * 2.0f);
    ExpectNear(Vector3::RotateTowards(Vector3::forward, Vector3::right, Mathf::PI / 4.0f, 0.0f),
               Vector3(1, 0, 1).normalized());
    // 10 radians is more than the right angle between them, so the turn stops at the target, while
    // the length grows from 1 by only 0.5.
    ExpectNear(Vector3::RotateTowards(Vector3::forward, Vector3::right * 2.0f, 10.0f, 0.5f),
               Vector3::right * 1.5f);
    // Opposite directions still rotate, through some perpendicular.
    Vector3 half = Vector3::Slerp(Vector3::forward, Vector3::back, 0.5f);
    // Only length and perpendicularity are checked, as no single perpendicular is the right one.
    EXPECT_NEAR(half.magnitude(), 1.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(half, Vector3::forward), 0.0f, 1e-4f);
}

TEST(Vector3, SmoothDampConvergesWithoutOvershoot) {
    Vector3 target(4, -2, 7);
    Vector3 value = Vector3::zero;
    Vector3 velocity = Vector3::zero;
    // 300 frames of 1/60 s make 5 s, twenty times the smooth time. The velocity is handed back in
    // on each call.
    for (int frame = 0; frame < 300; ++frame) {
        value = Vector3::SmoothDamp(value, target, velocity, 0.25f, Mathf::Infinity, 1.0f / 60.0f);
        // Negative once the value has passed the target, as seen along the line from the origin.
        ASSERT_GE(Vector3::Dot(target - value, target), -1e-4f) << frame;
    }
    ExpectNear(value, target, 1e-3f);
}

TEST(Vector3, OrthoNormalize) {
    // Without its y part the tangent becomes (1, 0, 0); without y and x the binormal becomes (0,
    // 0, 1).
    Vector3 normal(0, 2, 0), tangent(1, 1, 0), binormal(1, 1, 1);
    Vector3::OrthoNormalize(normal, tangent, binormal);
    ExpectNear(normal, Vector3::up);
    ExpectNear(tangent, Vector3::right);
    ExpectNear(binormal, Vector3::forward);
    // Nothing is left of the parallel vector once the normal's part is removed, so any unit
    // perpendicular will do.
    Vector3 n = Vector3::up, parallel = Vector3(0, 5, 0);
    Vector3::OrthoNormalize(n, parallel);
    EXPECT_NEAR(parallel.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(n, parallel), 0.0f, 1e-5f);
}

TEST(Vector3, Conversions) {
    // Copy initialisation compiles only while these conversions stay implicit.
    Vector3 fromTwo = Vector2(1, 2);
    EXPECT_EQ(fromTwo, Vector3(1, 2, 0));
    Vector2 toTwo = Vector3(1, 2, 3);
    EXPECT_EQ(toTwo, Vector2(1, 2));
    Vector4 four = Vector3(1, 2, 3);
    EXPECT_EQ(four, Vector4(1, 2, 3, 0));
    Vector3 back = Vector4(1, 2, 3, 4);
    EXPECT_EQ(back, Vector3(1, 2, 3));
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f, 1e-4f);
}

}  // namespace
