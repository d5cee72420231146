/*
 * Pins down the rotation conventions first: which way positive angles turn, the order of Euler
 * axes, and the range of the angles read back. Later tests cover the builders from directions, the
 * blends, the inverse and the angle and axis form, including poles, opposite vectors and zero
 * input. Expected values are mostly turns about a single axis that can be worked out by hand.
 * Rotations are compared through Angle or by their effect on vectors, because q and -q have
 * different components but turn alike.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Angle takes the absolute dot product, so opposite signs pass. Its smallest nonzero result is
// about 0.16 degrees, so the bound is met when it returns 0.
void ExpectSameRotation(const Quaternion& a, const Quaternion& b) {
    EXPECT_LT(Quaternion::Angle(a, b), 0.01f)
        << "(" << a.x << "," << a.y << "," << a.z << "," << a.w << ") vs (" << b.x << "," << b.y << "," << b.z
        << "," << b.w << ")";
}

TEST(Quaternion, RotationDirections) {
    struct Case {
        Vector3 euler;
        Vector3 in;
        Vector3 out;
    };
    // Quarter and half turns send an axis onto another axis, so a reversed sign or handedness
    // shows up as the opposite direction.
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward, Vector3::right},  // turning right about up
        {{0, -90, 0}, Vector3::forward, Vector3::left},
        {{90, 0, 0}, Vector3::forward, Vector3::down},  // pitching nose down
        {{-90, 0, 0}, Vector3::forward, Vector3::up},
        {{0, 0, 90}, Vector3::right, Vector3::up},  // rolling left
        {{0, 0, 90}, Vector3::up, Vector3::left},
        {{0, 180, 0}, Vector3::forward, Vector3::back},
    };
    for (const Case& c : cases) {
        // Adds the input angles to a failure message, since all rows share the same assertion
        // line.
        SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        ExpectNear(Quaternion::Euler(c.euler) * c.in, c.out);
    }
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    const Vector3 angles[] = {{30, 45, 60}, {-20, 170, 5}, {80, -30, 120}, {10, 20, 30}};
    for (const Vector3& e : angles) {
        // Built from single-axis turns, which do not use the expanded product inside Euler. The
        // rightmost factor acts first.
        Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::up) *
                              Quaternion::AngleAxis(e.x, Vector3::right) *
                              Quaternion::AngleAxis(e.z, Vector3::forward);
        ExpectSameRotation(Quaternion::Euler(e), composed);
        // The same order seen on a vector: roll it first, then pitch, then yaw.
        Vector3 v(0.3f, -0.5f, 0.8f);
        Vector3 stepwise =
            Quaternion::AngleAxis(e.y, Vector3::up) *
            (Quaternion::AngleAxis(e.x, Vector3::right) * (Quaternion::AngleAxis(e.z, Vector3::forward) * v));
        ExpectNear(Quaternion::Euler(e) * v, stepwise);
    }
}

TEST(Quaternion, EulerAnglesReadBackIn0To360) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    // The inputs keep X within 90 degrees of level, where the angles read back are the input
    // wrapped into range. Negative values and 370 exercise the wrap, and 359.5 sits just below it.
    const Case cases[] = {
        {{30, 45, 60}, {30, 45, 60}},     {{-10, 0, 0}, {350, 0, 0}},     {{0, -90, 0}, {0, 270, 0}},
        {{0, 0, -45}, {0, 0, 315}},       {{0, 0, 0}, {0, 0, 0}},         {{10, 370, 20}, {10, 10, 20}},
        {{80, 200, 300}, {80, 200, 300}}, {{-85, 10, 10}, {275, 10, 10}}, {{0, 359.5f, 0}, {0, 359.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
        Vector3 back = Quaternion::Euler(c.in).eulerAngles();
        // Wider than the default tolerance, because the values are degrees in the hundreds and
        // pass through float quaternions.
        ExpectNear(back, c.out, 2e-3f);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(back[axis], 0.0f);
            // The upper end is exclusive: a full turn must read as 0, not 360.
            EXPECT_LT(back[axis], 360.0f);
        }
    }
}

TEST(Quaternion, EulerAnglesAtGimbalPolesStillDescribeTheRotation) {
    // At X = 90 the Z turn is subtracted from Y, so (90, 10, 40) reads back with Y = 330. At 270,
    // the same as -90, it is added, so (270, 0, 15) gives Y = 15.
    const Vector3 poles[] = {{90, 30, 0}, {-90, 30, 0}, {90, 10, 40}, {270, 0, 15}};
    for (const Vector3& e : poles) {
        SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
        Quaternion q = Quaternion::Euler(e);
        Vector3 back = q.eulerAngles();
        EXPECT_NEAR(back.z, 0.0f, 1e-3f);
        // The angles themselves can differ from the input, so the rebuilt rotation is compared
        // instead.
        ExpectSameRotation(Quaternion::Euler(back), q);
    }
}

TEST(Quaternion, LookRotation) {
    ExpectSameRotation(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0));
    ExpectSameRotation(Quaternion::LookRotation(Vector3::back), Quaternion::Euler(0, 180, 0));
    // Still facing forward, but with the top turned to the right, which is a roll of -90.
    ExpectSameRotation(Quaternion::LookRotation(Vector3::forward, Vector3::right),
                       Quaternion::Euler(0, 0, -90));
    // This equality compares by dot product and ignores sign, so it does not demand identical
    // components.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);

    Vector3 direction = Vector3(1, 2, 3).normalized();
    Quaternion look = Quaternion::LookRotation(direction);
    ExpectNear(look * Vector3::forward, direction);
    // Up stays in the vertical plane through forward.
    EXPECT_NEAR(Vector3::Dot(look * Vector3::right, Vector3::up), 0.0f, 1e-5f);
    // A level right axis alone would also allow an upside-down result, and this rules it out.
    EXPECT_GT((look * Vector3::up).y, 0.0f);

    // Looking straight up with the default up still points forward there.
    ExpectNear(Quaternion::LookRotation(Vector3::up) * Vector3::forward, Vector3::up);
}

TEST(Quaternion, FromToRotation) {
    struct Case {
        Vector3 from, to;
    };
    // The pairs reach each path: ordinary angles, unequal lengths, opposite vectors and identical
    // ones. Forward to back finds its axis by crossing with right, while right to left needs the
    // fallback to up.
    const Case cases[] = {{Vector3::forward, Vector3::right},   {Vector3::up, Vector3(1, 1, 0)},
                          {Vector3(2, 0, 0), Vector3(0, 0, 5)}, {Vector3::forward, Vector3::back},
                          {Vector3::right, Vector3::left},      {Vector3(1, 2, 3), Vector3(1, 2, 3)}};
    for (const Case& c : cases) {
        Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        ExpectNear(q * c.from.normalized(), c.to.normalized());
        // Comparing directions alone could miss a result that is not unit length.
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity);
}

TEST(Quaternion, InterpolationAndAngles) {
    Quaternion a = Quaternion::Euler(0, 10, 0);
    // Both turns are about Y and 100 degrees apart, so each expected value below is simple
    // addition.
    Quaternion b = Quaternion::Euler(0, 110, 0);
    EXPECT_NEAR(Quaternion::Angle(a, b), 100.0f, 1e-3f);
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 60, 0));
    // Slerp clamps t to 1 and stops at b, while the unclamped form continues to 10 + 2 * 100 =
    // 210.
    ExpectSameRotation(Quaternion::Slerp(a, b, 2.0f), b);
    ExpectSameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 210, 0));
    // Linear weights agree with Slerp at the midpoint by symmetry; at other values of t they would
    // differ.
    ExpectSameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 60, 0));
    ExpectSameRotation(Quaternion::RotateTowards(a, b, 30.0f), Quaternion::Euler(0, 40, 0));
    // A limit larger than the remaining 100 degrees ends on the target and does not pass it.
    ExpectSameRotation(Quaternion::RotateTowards(a, b, 300.0f), b);

    // Slerp takes the short way even when the quaternions have opposite signs.
    Quaternion negated(-b.x, -b.y, -b.z, -b.w);
    ExpectSameRotation(Quaternion::Slerp(a, negated, 0.5f), Quaternion::Euler(0, 60, 0));
}

TEST(Quaternion, InverseAndAngleAxis) {
    Quaternion q = Quaternion::Euler(25, -70, 140);
    Vector3 v(1, 2, 3);
    ExpectNear(Quaternion::Inverse(q) * (q * v), v);
    ExpectSameRotation(q * Quaternion::Inverse(q), Quaternion::identity);

    float angle = 0.0f;
    Vector3 axis;
    // The axis has length 5 on purpose, so the result shows that AngleAxis normalises it. At 75
    // degrees w is positive, and the axis comes back without a sign flip.
    Quaternion::AngleAxis(75.0f, Vector3(0, 3, 4)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 75.0f, 1e-3f);
    ExpectNear(axis, Vector3(0, 0.6f, 0.8f));
}

}  // namespace
