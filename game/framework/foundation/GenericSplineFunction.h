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
};
