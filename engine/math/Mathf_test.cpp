/*
 * Pins down the scalar helpers by their edge cases: rounding ties, reversed bounds, angle
 * wrapping, degenerate ranges and noise limits. Most tests run a table of hand-worked cases
 * through one or two functions. The smoothing tests instead step a simulation frame by frame,
 * feeding value and velocity back in. One test swaps the process-wide delta time source and has to
 * put it back.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Mathf, RoundsHalvesToEven) {
    struct Case {
        float in;
        float out;
    };
    const Case cases[] = {{0.5f, 0.0f},   {1.5f, 2.0f},   {2.5f, 2.0f},  {3.5f, 4.0f}, {-0.5f, -0.0f},
                          {-1.5f, -2.0f}, {-2.5f, -2.0f}, {2.49f, 2.0f}, {2.51f, 3.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
    }
    // -0.0f == 0.0f, so the table's comparison cannot see the sign; signbit checks that it
    // survives.
    EXPECT_TRUE(std::signbit(Mathf::Round(-0.5f)));
}

TEST(Mathf, ClampTestsLowerBoundFirst) {
    struct Case {
        float v, lo, hi, out;
    };
    const Case cases[] = {
        {5.0f, 0.0f, 10.0f, 5.0f},
        {-1.0f, 0.0f, 10.0f, 0.0f},
        {11.0f, 0.0f, 10.0f, 10.0f},
        // Reversed bounds: below lo wins first, otherwise above hi.
        {5.0f, 10.0f, 0.0f, 10.0f},
        {-5.0f, 10.0f, 0.0f, 10.0f},
        {15.0f, 10.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Mathf::Clamp(c.v, c.lo, c.hi), c.out) << c.v << " " << c.lo << " " << c.hi;
    // Three ints select the int overload, which must test the bounds in the same order as the
    // float one.
    EXPECT_EQ(Mathf::Clamp(5, 10, 0), 10);
    EXPECT_EQ(Mathf::Clamp(15, 10, 0), 0);
    // Mixed argument types pick the float version instead of failing to resolve.
    EXPECT_FLOAT_EQ(Mathf::Clamp(0.5, 0, 1), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::Max(1, 2.5f), 2.5f);
}

TEST(Mathf, AngleHelpers) {
    struct Case {
        float a, b, delta;
    };
    // Exactly half a turn gives +180 in both directions, because Repeat(-180, 360) is 180 and just
    // values above 180 are shifted down. For -30 to 400 the raw difference of 430 wraps to 70.
    const Case cases[] = {{0, 90, 90},   {0, 270, -90},  {350, 10, 20}, {10, 350, -20},
                          {0, 180, 180}, {0, -180, 180}, {720, 0, 0},   {-30, 400, 70}};
    for (const Case& c : cases)
        EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.delta, 1e-4f) << c.a << "->" << c.b;

    // The result continues past the start angle and is not wrapped, hence 360 rather than 0.
    EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(10.0f, 350.0f, 0.5f), 0.0f, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(0.0f, 90.0f, 2.0f), 90.0f, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-4f);
    // When the step covers the remaining 20 degrees, the target is returned as given: 10, not 370.
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f, 1e-4f);
}

TEST(Mathf, RepeatAndPingPong) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    // PingPong repeats over twice the length and folds back: t = 4 with length 3 gives 3 - |4 - 3|
    // = 2. For t = -1 the repeat over 6 gives 5, which folds to 1.
    const Case cases[] = {{0.0f, 3.0f, 0.0f, 0.0f}, {2.0f, 3.0f, 2.0f, 2.0f},  {4.0f, 3.0f, 1.0f, 2.0f},
                          {6.0f, 3.0f, 0.0f, 0.0f}, {-1.0f, 3.0f, 2.0f, 1.0f}, {7.5f, 3.0f, 1.5f, 1.5f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-5f) << c.t;
        EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-5f) << c.t;
    }
}

TEST(Mathf, InterpolationEdges) {
    // Equal ends would divide by zero, so the result is 0 whatever the value is.
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 5.0f), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 20.0f), 1.0f);
    // Reversed ends work as well: (2.5 - 10) / (0 - 10) = 0.75.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 0.0f, 2.5f), 0.75f);
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, -1.0f), -10.0f);
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 2.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    // 3 * 0.25^2 - 2 * 0.25^3 = 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 10.0f * 0.15625f);
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    // Rising and falling targets exercise both halves of the overshoot test in SmoothDamp.
    for (float target : {10.0f, -10.0f}) {
        float value = 0.0f;
        float velocity = 0.0f;
        // 300 frames are 5 seconds, over 16 smoothing times, enough to settle within the
        // tolerances below.
        for (int frame = 0; frame < 300; ++frame) {
            value = Mathf::SmoothDamp(value, target, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
            if (target > 0) {
                ASSERT_LE(value, target) << frame;
            } else {
                ASSERT_GE(value, target) << frame;
            }
        }
        EXPECT_NEAR(value, target, 1e-3f);
        EXPECT_NEAR(velocity, 0.0f, 1e-2f);
    }
}

TEST(Mathf, SmoothDampRespectsMaxSpeedAndZeroStep) {
    float velocity = 0.0f;
    float value = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        float next = Mathf::SmoothDamp(value, 1000.0f, velocity, 0.1f, 5.0f, 1.0f / 60.0f);
        // At speed 5 a frame of 1/60 s may cover at most 5/60; the small extra allows for float
        // rounding.
        ASSERT_LE(next - value, 5.0f / 60.0f + 1e-4f);
        value = next;
    }
    float before = velocity;
    // A zero step must return the value unchanged and keep the velocity, even while in motion.
    EXPECT_EQ(Mathf::SmoothDamp(value, 1000.0f, velocity, 0.1f, 5.0f, 0.0f), value);
    EXPECT_EQ(velocity, before);
}

TEST(Mathf, SmoothDampAngleTakesShortWay) {
    float angle = 350.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 200; ++frame)
        angle = Mathf::SmoothDampAngle(angle, 10.0f, velocity, 0.2f, Mathf::Infinity, 1.0f / 60.0f);
    EXPECT_NEAR(Mathf::DeltaAngle(angle, 10.0f), 0.0f, 1e-2f);
    EXPECT_GT(angle, 350.0f);  // went up through 360, not down through 180
}

TEST(Mathf, SmoothDampDefaultStepComesFromSource) {
    // With a zero step from the source, SmoothDamp returns current, which proves the default
    // argument is read at each call.
    Mathf::SetFrameDeltaTimeSource([] { return 0.0f; });
    float velocity = 0.0f;
    EXPECT_EQ(Mathf::SmoothDamp(1.0f, 5.0f, velocity, 0.3f), 1.0f);
    // The source is static state, so without this reset later tests in the process would keep the
    // zero step.
    Mathf::SetFrameDeltaTimeSource(nullptr);
    EXPECT_GT(Mathf::SmoothDamp(1.0f, 5.0f, velocity, 0.3f), 1.0f);
}

TEST(Mathf, PerlinNoiseStaysInRangeAndVaries) {
    float lowest = 1.0f, highest = 0.0f;
    for (int i = -100; i < 100; ++i)
        for (int j = -100; j < 100; ++j) {
            // The steps are not whole numbers, so samples fall inside cells, and the negative half
            // covers coordinates below zero.
            float n = Mathf::PerlinNoise(i * 0.173f, j * 0.219f);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            lowest = std::min(lowest, n);
            highest = std::max(highest, n);
        }
    // Guards against noise that stays in range merely by being nearly flat.
    EXPECT_LT(lowest, 0.25f);
    EXPECT_GT(highest, 0.75f);
    EXPECT_EQ(Mathf::PerlinNoise(3.3f, 7.7f), Mathf::PerlinNoise(3.3f, 7.7f));
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(5.0f, 9.0f), 0.5f);
    // Continuous: a tiny step gives a tiny change.
    EXPECT_NEAR(Mathf::PerlinNoise(1.37f, 2.71f), Mathf::PerlinNoise(1.371f, 2.71f), 0.01f);
}

TEST(Mathf, PowersOfTwo) {
    struct Case {
        int in, closest, next;
        bool isPower;
    };
    // 3 and 6 lie midway between two powers and go up, 5 is nearer to 4, and zero and negatives
    // give 1.
    const Case cases[] = {{0, 1, 1, false}, {1, 1, 1, true},    {3, 4, 4, false},       {5, 4, 8, false},
                          {6, 8, 8, false}, {64, 64, 64, true}, {100, 128, 128, false}, {-4, 1, 1, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.in), c.closest) << c.in;
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.in), c.next) << c.in;
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.in), c.isPower) << c.in;
    }
}

TEST(Mathf, GammaRoundTrip) {
    // 0.01 falls on the linear part of the curve, while 0.2 and above use the power part.
    for (float v : {0.0f, 0.01f, 0.2f, 0.5f, 0.9f, 1.0f})
        EXPECT_NEAR(Mathf::LinearToGammaSpace(Mathf::GammaToLinearSpace(v)), v, 1e-5f);
    EXPECT_NEAR(Mathf::GammaToLinearSpace(0.5f), 0.214f, 1e-3f);
}

TEST(Mathf, Approximately) {
    EXPECT_TRUE(Mathf::Approximately(0.1f * 3.0f, 0.3f));
    // The tolerance scales with the larger magnitude: at 1e6 it is about 1, so a gap of 0.5
    // passes.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    // Near zero the tolerance shrinks too, here to about 1e-36, so even 1e-30 counts as different
    // from 0.
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

}  // namespace
