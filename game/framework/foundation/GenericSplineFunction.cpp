/*
 * Turns key points into a smooth curve sampled into a table, and moves a position along that
 * table. AddPoint collects the points and its close flag triggers Build, which has Solve fit one
 * cubic per segment and then samples them into pathVector. Lengths are counted in samples, not
 * world units: GetPoint takes such an index, and the two update methods advance actualLength in
 * the same measure.
 */
#include "game/framework/foundation/GenericSplineFunction.h"

#include <string>
#include <utility>

#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/services/Debug.h"

namespace {
constexpr int kDefaultIntermediateSteps = 400;
constexpr float kDefaultExtraMultiplier = 0.4f;
// A segment samples both its ends, so it needs two samples at least.
constexpr int kMinIntermediateSteps = 2;
constexpr int kAleatResolution = 1000;
}  // namespace

REGISTER_STRUCT(GenericSplineFunction::Cubic) {
    FIELDS(a, b, c, d);
}
REGISTER_STRUCT(GenericSplineFunction) {
    FIELDS(keyPointVector, pathVector, keyPointCount, pathCount, actualLength, totalLength, endState,
           lastValue, intLength, extraMultiplier, actualSum, positions, k, gamma, delta, D, pos_cubic, C,
           initializeCubics, intermediateSteps);
}

GenericSplineFunction::GenericSplineFunction()
    : GenericSplineFunction(kDefaultIntermediateSteps, kDefaultExtraMultiplier) {}

// Scales the multiplier with the sample count so that the pace along the curve stays the same: 800
// steps give 0.8, twice the samples at twice the rate.
GenericSplineFunction::GenericSplineFunction(int steps)
    : GenericSplineFunction(steps, steps * kDefaultExtraMultiplier / kDefaultIntermediateSteps) {}

GenericSplineFunction::GenericSplineFunction(int steps, float multiplier) {
    intermediateSteps = steps;
    extraMultiplier = multiplier;
    EnsureTwoSamplesPerSegment();
    initializeCubics = false;
}

void GenericSplineFunction::AddPoint(const Vector3& point, bool close) {
    if (keyPointCount < MAX_KEYPOINTS) {
        keyPointVector[keyPointCount] = point;
        ++keyPointCount;
    } else {
        WarnCapacityOnce("more than 1000 key points");
    }
    // Builds even when this point was dropped for lack of room.
    if (close) Build();
}

Vector3 GenericSplineFunction::GetPoint(float length) {
    // Truncates, so 7.9 reads sample 7; there is no blending between samples.
    intLength = static_cast<int>(length);
    const bool inTable = intLength >= 0 && intLength <= totalLength && intLength < pathCount &&
                         intLength < static_cast<int>(pathVector.size());
    if (inTable) lastValue = pathVector[intLength];
    // Outside the table this is still the last point found.
    return lastValue;
}

float GenericSplineFunction::GetLengthProportion() const {
    // An empty curve has a totalLength of -1, so the test also covers that case.
    return totalLength > 0 ? actualLength / static_cast<float>(totalLength) : 0.0f;
}

void GenericSplineFunction::Update(float time) {
    actualLength += extraMultiplier * time;
    // Starts over from 0 without carrying the excess. With 800 samples totalLength is 799, so the
    // wrap comes just past 798.
    if (actualLength > totalLength - 1) {
        actualLength = 0.0f;
        endState = false;
    }
}

void GenericSplineFunction::UpdateUntilEnd(float time) {
    if (!endState) {
        actualSum = extraMultiplier * time;
        actualLength += actualSum;
        if (actualLength > totalLength) {
            endState = true;
            actualLength = static_cast<float>(totalLength);
        }
    }
    // A length set back to 0 from outside also clears the end, so the next call moves on again.
    if (actualLength == 0.0f) endState = false;
}

void GenericSplineFunction::Restart() {
    endState = false;
    actualLength = 0.0f;
}

void GenericSplineFunction::ForceEnd() {
    endState = true;
    actualLength = static_cast<float>(totalLength);
}

void GenericSplineFunction::SetAleatLength() {
    // Draws in thousandths of the curve: 250 on a length of 800 gives 200.
    actualLength = totalLength * static_cast<float>(Random::Range(0, kAleatResolution)) / kAleatResolution;
}

void GenericSplineFunction::Build() {
    pathVector.clear();
    pathCount = 0;
    EnsureTwoSamplesPerSegment();  // the field may have been set after construction
    int points = keyPointCount;
    // The cubic buffers hold fewer points than the key point list, so the points past this limit
    // stay stored but do not shape the curve.
    if (points > MAX_CUBICS) {
        WarnCapacityOnce("more than 900 key points in one curve");
        points = MAX_CUBICS;
    }
    if (points > 1) {
        for (int i = 0; i < points; ++i) positions[i] = keyPointVector[i];
        const int n = points - 1;
        Solve(n);
        // Exchanges the buffers instead of copying; the next Solve overwrites the entries of C
        // that it needs.
        std::swap(pos_cubic, C);
        pathVector.reserve(static_cast<size_t>(n) * intermediateSteps);
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < intermediateSteps; ++j) {
                // Runs from 0 to 1 inclusive, so 5 samples give 0, 0.25, 0.5, 0.75 and 1. The
                // joint between two segments is therefore stored twice.
                k = static_cast<float>(j) / static_cast<float>(intermediateSteps - 1);
                pathVector.push_back(pos_cubic[i].GetPointOnSpline(k));
                ++pathCount;
            }
        }
    }
    // Index of the last sample, or -1 with fewer than two points.
    totalLength = pathCount - 1;
}

// Solves the tridiagonal system of a natural cubic spline, where D holds the tangent at each of
// the n + 1 points. A forward sweep fills gamma and delta, then a backward one fills D. It needs n
// of at least 1 and positions already filled.
void GenericSplineFunction::Solve(int n) {
    const std::vector<Vector3>& v = positions;
    // gamma depends only on the segment count, so it is the same on every axis.
    float g = 0.5f;
    gamma[0] = Vector3(g, g, g);
    for (int i = 1; i < n; ++i) {
        // The values run 0.5, 0.286, 0.269 and settle near 0.268.
        g = 1.0f / (4.0f - g);
        gamma[i] = Vector3(g, g, g);
    }
    // The end rows have 2 on the diagonal instead of 4.
    g = 1.0f / (2.0f - g);
    gamma[n] = Vector3(g, g, g);

    delta[0] = Vector3::Scale(3.0f * (v[1] - v[0]), gamma[0]);
    for (int i = 1; i < n; ++i)
        delta[i] = Vector3::Scale(3.0f * (v[i + 1] - v[i - 1]) - delta[i - 1], gamma[i]);
    delta[n] = Vector3::Scale(3.0f * (v[n] - v[n - 1]) - delta[n - 1], gamma[n]);

    D[n] = delta[n];
    // Goes backwards because D[i] needs D[i + 1].
    for (int i = n - 1; i >= 0; --i) D[i] = delta[i] - Vector3::Scale(gamma[i], D[i + 1]);

    // The four coefficients add up to v[i + 1], so neighbouring segments meet. For two points at 0
    // and 6, both tangents come out as 6, which gives b = 6 and c = d = 0, a straight line.
    for (int i = 0; i < n; ++i) {
        C[i].a = v[i];
        C[i].b = D[i];
        C[i].c = 3.0f * (v[i + 1] - v[i]) - 2.0f * D[i] - D[i + 1];
        C[i].d = 2.0f * (v[i] - v[i + 1]) + D[i] + D[i + 1];
    }
}

void GenericSplineFunction::EnsureTwoSamplesPerSegment() {
    if (intermediateSteps >= kMinIntermediateSteps) return;
    WarnCapacityOnce("fewer than 2 samples per segment");
    intermediateSteps = kMinIntermediateSteps;
}

void GenericSplineFunction::WarnCapacityOnce(const char* what) {
    // One flag serves all the messages, so only the first problem of an object is logged.
    if (capacityWarned_) return;
    capacityWarned_ = true;
    Debug::LogWarning(std::string("GenericSplineFunction: ") + what + "; the extra is left out");
}
