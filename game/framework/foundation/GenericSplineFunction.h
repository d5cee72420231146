#pragma once

#include <vector>

#include "engine/math/Vector3.h"

// Natural cubic spline sampled into a table.
struct GenericSplineFunction {
    // One segment polynomial.
    struct Cubic {
        Vector3 a;
        Vector3 b;
        Vector3 c;
        Vector3 d;

        // ((d·s + c)·s + b)·s + a for s in [0, 1].
        Vector3 GetPointOnSpline(float s) const { return ((d * s + c) * s + b) * s + a; }
    };

    static constexpr int MAX_KEYPOINTS = 1000;
    static constexpr int MAX_CUBICS = 900;

    std::vector<Vector3> keyPointVector = std::vector<Vector3>(MAX_KEYPOINTS);
    std::vector<Vector3> pathVector;
    int keyPointCount = 0;
    int pathCount = 0;
    float actualLength = 0.0f;
    int totalLength = 1000;
    bool endState = false;
    Vector3 lastValue;
    int intLength = 0;
    float extraMultiplier = 0.4f;
    float actualSum = 0.0f;
    std::vector<Vector3> positions = std::vector<Vector3>(MAX_KEYPOINTS);
    float k = 0.0f;
    std::vector<Vector3> gamma = std::vector<Vector3>(MAX_CUBICS);
    std::vector<Vector3> delta = std::vector<Vector3>(MAX_CUBICS);
    std::vector<Vector3> D = std::vector<Vector3>(MAX_CUBICS);
    std::vector<::GenericSplineFunction::Cubic> pos_cubic = std::vector<Cubic>(MAX_CUBICS);
    std::vector<::GenericSplineFunction::Cubic> C = std::vector<Cubic>(MAX_CUBICS);
    bool initializeCubics = true;
    int intermediateSteps = 400;

    GenericSplineFunction();
    // Keeps the default walk speed in segments per time unit.
    explicit GenericSplineFunction(int intermediateSteps);
    GenericSplineFunction(int intermediateSteps, float extraMultiplier);

    void Clear() { keyPointCount = 0; }
    // Stores the point; `close` builds the curve through every stored point.
    void AddPoint(const Vector3& point, bool close);
    // The sample at `length` truncated toward zero; `lastValue` outside the table.
    Vector3 GetPoint(float length);
    Vector3 GetActualPoint() { return GetPoint(actualLength); }

    int TotalLength() const { return totalLength; }
    void SetTotalLength(int length) { totalLength = length; }
    float ActualLength() const { return actualLength; }
    void SetActualLength(float length) { actualLength = length; }
    bool EndState() const { return endState; }
    bool MiddleStatePassed() const { return actualLength > totalLength * 0.5f; }
    // 0 for an empty curve.
    float GetLengthProportion() const;

    // Looping walk: back to 0 once past the last segment's start.
    void Update(float time);
    // One-way walk: stops at the end until restarted.
    void UpdateUntilEnd(float time);
    void Restart();
    void ForceEnd();
    void SetAleatLength();

  private:
    void Build();
    // Natural cubic spline through positions[0..n], into C.
    void Solve(int n);
    void EnsureTwoSamplesPerSegment();
    // Capacities are exceeded by content, not by code: one warning per spline is enough.
    void WarnCapacityOnce(const char* what);

    bool capacityWarned_ = false;
};
