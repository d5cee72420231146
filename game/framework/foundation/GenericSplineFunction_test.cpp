/*
 * Checks the sampled spline from three sides: its curve against independently solved samples,
 * reads outside its table, and the two walks along it. AddAll feeds the key points and closes on
 * the last one, which triggers the build. With n points and k steps per segment the table holds (n
 * − 1)·k samples, so kKeyPoints at 5 steps gives 20 samples and a total length of 19, the figures
 * that the reading and walk tests rely on. The limit tests add LogCapture to count warnings.
 */
#include "game/framework/foundation/GenericSplineFunction.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "engine/services/LogCapture.h"

namespace {

// The curve the reference values below were computed for.
const std::vector<Vector3> kKeyPoints = {
    {0, 0, 0}, {2, 3, -1}, {5, 1, 4}, {6, -2, 2}, {10, 0, 0},
};

// The index runs through the whole table, not one segment. At 5 steps, index 7 is segment 1 with j
// = 2, so s = 2/4 and t = 1.5. At 400 steps, index 1399 is segment 3 with j = 199, so s = 199/399,
// just short of the middle.
struct ReferenceSample {
    int index;
    Vector3 value;
};

// Reference values from an independent solve: the natural cubic spline on knots t = 0, 1, …, 4 in its
// second-derivative form (M0 = M4 = 0, M[i−1] + 4 M[i] + M[i+1] = 6 (y[i+1] − 2 y[i] + y[i−1])), solved
// with exact rational arithmetic and evaluated at t = segment + j / (steps − 1), then rounded.
const std::vector<ReferenceSample> kFiveStepSamples = {
    {0, {0.000000000f, 0.000000000f, 0.000000000f}},   {1, {0.391183036f, 1.026227679f, -0.743861607f}},
    {2, {0.825892857f, 1.941964286f, -1.290178571f}},  {3, {1.347656250f, 2.636718750f, -1.441406250f}},
    {4, {2.000000000f, 3.000000000f, -1.000000000f}},  {5, {2.000000000f, 3.000000000f, -1.000000000f}},
    {6, {2.798549107f, 2.953683036f, 0.127790179f}},   {7, {3.647321429f, 2.549107143f, 1.620535714f}},
    {8, {4.422433036f, 1.869977679f, 3.053013393f}},   {9, {5.000000000f, 1.000000000f, 4.000000000f}},
    {10, {5.000000000f, 1.000000000f, 4.000000000f}},  {11, {5.305245536f, 0.034040179f, 4.154575893f}},
    {12, {5.459821429f, -0.888392857f, 3.683035714f}}, {13, {5.634486607f, -1.616629464f, 2.869977679f}},
    {14, {6.000000000f, -2.000000000f, 2.000000000f}}, {15, {6.000000000f, -2.000000000f, 2.000000000f}},
    {16, {6.683593750f, -1.933593750f, 1.300781250f}}, {17, {7.638392857f, -1.495535714f, 0.772321429f}},
    {18, {8.773995536f, -0.809709821f, 0.357700893f}}, {19, {10.000000000f, 0.000000000f, 0.000000000f}},
};

// The same solve sampled with the default 400 steps per segment.
const std::vector<ReferenceSample> kDefaultStepSamples = {
    {1, {0.0038489f, 0.0104726f, -0.0077873f}},    {123, {0.4870170f, 1.2536045f, -0.8961118f}},
    {399, {2.0000000f, 3.0000000f, -1.0000000f}},  {400, {2.0000000f, 3.0000000f, -1.0000000f}},
    {777, {4.8959127f, 1.2040114f, 3.8545503f}},   {1200, {6.0000000f, -2.0000000f, 2.0000000f}},
    {1399, {7.6330805f, -1.4984528f, 0.7746389f}}, {1598, {9.9875582f, -0.0083244f, 0.0034909f}},
};

// Absolute and per component. Floats near 10 lie about 1e-6 apart, so this leaves room for some
// twenty rounding steps in the single-precision solve and evaluation.
constexpr float kTolerance = 2e-5f;

// Only the last point passes close = true, so the curve is built once, with every point in place.
// An empty list adds nothing and never builds.
void AddAll(GenericSplineFunction& spline, const std::vector<Vector3>& points) {
    for (size_t i = 0; i < points.size(); ++i) spline.AddPoint(points[i], i + 1 == points.size());
}

void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& where) {
    // Failures are reported at the lines below whoever calls, so the trace is what tells one
    // sample from another.
    SCOPED_TRACE(where);
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

}  // namespace

// ---- the curve ----

TEST(GenericSplineFunctionCurve, SamplesMatchAnIndependentNaturalSpline) {
    GenericSplineFunction spline(5, 1.0f);
    AddAll(spline, kKeyPoints);
    // A wrong count ends the test here, because reads past the table would repeat the last value
    // and bury the cause under sample mismatches.
    ASSERT_EQ(spline.pathCount, 20);
    EXPECT_EQ(spline.TotalLength(), 19);
    for (const ReferenceSample& s : kFiveStepSamples)
        ExpectNear(spline.GetPoint(static_cast<float>(s.index)), s.value,
                   "sample " + std::to_string(s.index));
}

TEST(GenericSplineFunctionCurve, DefaultSamplingMatchesTheReference) {
    GenericSplineFunction spline;
    AddAll(spline, kKeyPoints);
    ASSERT_EQ(spline.pathCount, 1600);
    for (const ReferenceSample& s : kDefaultStepSamples)
        ExpectNear(spline.GetPoint(static_cast<float>(s.index)), s.value,
                   "sample " + std::to_string(s.index));
}

TEST(GenericSplineFunctionCurve, EndsAreFree) {
    GenericSplineFunction spline;
    AddAll(spline, kKeyPoints);
    // Second derivative of a segment: 2c + 6ds; zero at s = 0 of the first and s = 1 of the last.
    const GenericSplineFunction::Cubic& first = spline.pos_cubic[0];
    // Five points make four segments. pos_cubic is allocated at full capacity, so the last used
    // segment is index 3 and not the back of the vector.
    const GenericSplineFunction::Cubic& last = spline.pos_cubic[3];
    ExpectNear(2.0f * first.c, Vector3::zero, "start");
    ExpectNear(2.0f * last.c + 6.0f * last.d, Vector3::zero, "end");
    // Inner joints: the neighbouring segments agree in value and slope.
    for (int i = 0; i < 3; ++i) {
        const GenericSplineFunction::Cubic& a = spline.pos_cubic[i];
        const GenericSplineFunction::Cubic& b = spline.pos_cubic[i + 1];
        ExpectNear(a.GetPointOnSpline(1.0f), b.a, "joint value " + std::to_string(i));
        // The slope b + 2cs + 3ds² at s = 1 must equal the next segment's slope at s = 0, which is
        // its b. The two compare directly because each segment spans one unit of s.
        ExpectNear(a.b + 2.0f * a.c + 3.0f * a.d, b.b, "joint slope " + std::to_string(i));
    }
}

// With zero curvature at both ends and no inner point, the natural spline is a straight line.
// Eleven steps put s at j / 10, so each sample moves by (1, −1, 0); sample 4 is (5, −2, 3).
TEST(GenericSplineFunctionCurve, TwoPointsGiveAnEvenlySampledLine) {
    GenericSplineFunction spline(11);
    spline.AddPoint({1, 2, 3}, false);
    spline.AddPoint({11, -8, 3}, true);
    ASSERT_EQ(spline.pathCount, 11);
    for (int j = 0; j < 11; ++j)
        ExpectNear(spline.GetPoint(static_cast<float>(j)), Vector3(1.0f + j, 2.0f - j, 3.0f),
                   "sample " + std::to_string(j));
}

// Every segment is sampled from s = 0 through s = 1, so a joint is both the end of one segment and
// the start of the next. Two segments give 2 · 400 samples, not 799.
TEST(GenericSplineFunctionCurve, JointsStandTwiceInTheTable) {
    GenericSplineFunction spline;
    AddAll(spline, {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
    EXPECT_EQ(spline.pathCount, 800);
    ExpectNear(spline.GetPoint(399), {5, 0, 0}, "end of first segment");
    ExpectNear(spline.GetPoint(400), {5, 0, 0}, "start of second segment");
}

// ---- reading outside the table ----

struct OutsideCase {
    const char* name;
    float length;
    bool inTable;
};

// GoogleTest finds this overload by its name and prints the case name in failure messages instead
// of the raw bytes of the struct.
void PrintTo(const OutsideCase& c, std::ostream* os) {
    *os << c.name;
}

class GenericSplineFunctionReading : public ::testing::TestWithParam<OutsideCase> {};

// The read at 7 comes first to give the spline a known last value, one that differs from samples 0
// and 19, which the in-table cases expect. Truncation goes toward zero, so −0.5 still reads sample
// 0 and 19.9 reads sample 19, while 20 is already one past the end.
TEST_P(GenericSplineFunctionReading, OutsideTheTableRepeatsTheLastValue) {
    GenericSplineFunction spline(5, 1.0f);
    AddAll(spline, kKeyPoints);
    const Vector3 previous = spline.GetPoint(7.0f);
    const Vector3 got = spline.GetPoint(GetParam().length);
    const int truncated = static_cast<int>(GetParam().length);
    // The reference list has an entry for each index in order, so the truncated length can address
    // it directly.
    if (GetParam().inTable)
        ExpectNear(got, kFiveStepSamples[truncated].value, "in table");
    else
        EXPECT_EQ(got, previous);
    // The truncated length is recorded even when it falls outside the table.
    EXPECT_EQ(spline.intLength, truncated);
}

INSTANTIATE_TEST_SUITE_P(Lengths, GenericSplineFunctionReading,
                         ::testing::Values(OutsideCase{"MinusHalfTruncatesToFirst", -0.5f, true},
                                           OutsideCase{"MinusOne", -1.0f, false},
                                           OutsideCase{"LastSample", 19.9f, true},
                                           OutsideCase{"PastTheEnd", 20.0f, false},
                                           OutsideCase{"FarPastTheEnd", 1e6f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GenericSplineFunctionReading, NothingEverReadGivesZero) {
    GenericSplineFunction spline;
    EXPECT_EQ(spline.GetPoint(3.0f), Vector3::zero);
}

// ---- walks ----

TEST(GenericSplineFunctionWalk, LoopingWalkWrapsBeforeTheLastSample) {
    GenericSplineFunction spline(5, 1.0f);
    AddAll(spline, kKeyPoints);  // totalLength 19
    spline.Update(17.5f);
    EXPECT_FLOAT_EQ(spline.ActualLength(), 17.5f);
    spline.Update(0.5f);  // exactly 18 = totalLength − 1: stays
    EXPECT_FLOAT_EQ(spline.ActualLength(), 18.0f);
    // 18.25 is above 18, so the walk restarts at exactly 0; the overshoot of 0.25 is not carried
    // over.
    spline.Update(0.25f);
    EXPECT_FLOAT_EQ(spline.ActualLength(), 0.0f);
    EXPECT_FALSE(spline.EndState());
}

TEST(GenericSplineFunctionWalk, OneWayWalkStopsAtTheEndUntilRestarted) {
    GenericSplineFunction spline(5, 1.0f);
    AddAll(spline, kKeyPoints);
    spline.UpdateUntilEnd(12.0f);
    EXPECT_FLOAT_EQ(spline.actualSum, 12.0f);
    EXPECT_FALSE(spline.EndState());
    // 12 + 100 would be far past the table. The position is held at 19, the index of the last
    // sample, so the resting point is still a valid read.
    spline.UpdateUntilEnd(100.0f);
    EXPECT_TRUE(spline.EndState());
    EXPECT_FLOAT_EQ(spline.ActualLength(), 19.0f);
    spline.UpdateUntilEnd(5.0f);
    EXPECT_FLOAT_EQ(spline.ActualLength(), 19.0f);
    ExpectNear(spline.GetActualPoint(), {10, 0, 0}, "rests at the end");
    spline.Restart();
    EXPECT_FALSE(spline.EndState());
    spline.UpdateUntilEnd(2.0f);
    EXPECT_FLOAT_EQ(spline.ActualLength(), 2.0f);
}

TEST(GenericSplineFunctionWalk, ForceEndThenZeroLengthRunsAgain) {
    GenericSplineFunction spline(5, 1.0f);
    AddAll(spline, kKeyPoints);
    spline.ForceEnd();
    EXPECT_TRUE(spline.EndState());
    EXPECT_TRUE(spline.MiddleStatePassed());
    // SetActualLength writes only the position and leaves the end state set. The update after it
    // has to clear that state, even with a time of zero.
    spline.SetActualLength(0.0f);
    spline.UpdateUntilEnd(0.0f);
    EXPECT_FALSE(spline.EndState());
}

// Given only a step count, the multiplier is that count divided by 1000. A finer table is thus
// crossed in the same time: 0.4 of 400 samples and 0.1 of 100 are both a thousandth of a segment.
TEST(GenericSplineFunctionWalk, WalkSpeedFollowsTheConstructor) {
    EXPECT_FLOAT_EQ(GenericSplineFunction().extraMultiplier, 0.4f);
    EXPECT_FLOAT_EQ(GenericSplineFunction(100).extraMultiplier, 0.1f);
    EXPECT_FLOAT_EQ(GenericSplineFunction(100, 3.0f).extraMultiplier, 3.0f);
}

// The upper bound is 19 · 0.999 = 18.981, so a random position truncates to index 18 at most. The
// fixed seed makes the 2000 draws repeatable.
TEST(GenericSplineFunctionWalk, RandomLengthNeverReachesTheEnd) {
    GenericSplineFunction spline(5, 1.0f);
    AddAll(spline, kKeyPoints);
    Random::InitState(7);
    for (int i = 0; i < 2000; ++i) {
        spline.SetAleatLength();
        ASSERT_GE(spline.ActualLength(), 0.0f);
        ASSERT_LE(spline.ActualLength(), 19.0f * 999.0f / 1000.0f);
    }
}

// ---- broken input ----

TEST(GenericSplineFunctionLimits, RebuildWithOnePointReadsTheLastValueNotTheOldTable) {
    GenericSplineFunction spline(5, 1.0f);
    AddAll(spline, kKeyPoints);
    const Vector3 last = spline.GetPoint(9.0f);
    // Clear resets only the key point count; the old table stays readable until the next build.
    // One point makes no segment, so that build must leave pathCount at 0, or index 3 would still
    // return a sample of the old curve.
    spline.Clear();
    spline.AddPoint({1, 1, 1}, true);
    EXPECT_EQ(spline.pathCount, 0);
    EXPECT_EQ(spline.GetPoint(3.0f), last);
    EXPECT_FLOAT_EQ(spline.GetLengthProportion(), 0.0f);
}

TEST(GenericSplineFunctionLimits, TooManyKeyPointsAreLeftOutWithOneWarning) {
    LogCapture log;
    GenericSplineFunction spline(2, 1.0f);
    for (int i = 0; i < 1005; ++i) spline.AddPoint({static_cast<float>(i), 0, 0}, false);
    EXPECT_EQ(spline.keyPointCount, GenericSplineFunction::MAX_KEYPOINTS);
    // This point is left out as well, yet its close flag must still start the build.
    spline.AddPoint({0, 0, 0}, true);
    // The build keeps to the segment tables: the first 900 points.
    EXPECT_EQ(spline.pathCount, (GenericSplineFunction::MAX_CUBICS - 1) * 2);
    // 900 points make 899 segments of 2 samples, 1798 in all. The last index is 1797, the end of
    // the segment that reaches x = 899. Both limits are hit here and still share a single warning.
    ExpectNear(spline.GetPoint(static_cast<float>(spline.TotalLength())), {899, 0, 0}, "last kept point");
    EXPECT_EQ(log.Count(LogSeverity::Warning), 1u);
}

TEST(GenericSplineFunctionLimits, FewerThanTwoStepsPerSegmentBecomeTwo) {
    // The capture has to exist before the spline, because the constructor itself raises the step
    // count and warns.
    LogCapture log;
    GenericSplineFunction spline(1, 1.0f);
    EXPECT_EQ(spline.intermediateSteps, 2);
    spline.AddPoint({0, 0, 0}, false);
    spline.AddPoint({4, 0, 0}, true);
    // With one step, s = j / (steps − 1) would divide by zero. Two steps are the fewest that give
    // both ends of a segment.
    ExpectNear(spline.GetPoint(1.0f), {4, 0, 0}, "finite end sample");
    EXPECT_EQ(log.Count(LogSeverity::Warning), 1u);
}

TEST(GenericSplineFunctionLimits, StepsSetAfterConstructionAreCheckedAtTheBuild) {
    LogCapture log;
    GenericSplineFunction spline;
    // The field is public, so this bypasses the constructor's check and the build has to repeat it
    // before sampling.
    spline.intermediateSteps = 0;
    spline.AddPoint({0, 0, 0}, false);
    spline.AddPoint({4, 0, 0}, true);
    EXPECT_EQ(spline.pathCount, 2);
    ExpectNear(spline.GetPoint(0.0f), {0, 0, 0}, "start");
    ExpectNear(spline.GetPoint(1.0f), {4, 0, 0}, "end");
    EXPECT_EQ(log.Count(LogSeverity::Warning), 1u);
}
