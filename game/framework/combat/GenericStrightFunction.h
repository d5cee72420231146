#pragma once

#include "engine/math/Vector3.h"

// Straight-line interpolator.
struct GenericStrightFunction {
    Vector3 pointA;
    Vector3 pointB;
    Vector3 lastPosition;
    float totalLength = 100.0f;
    float actualLength = 0.0f;
    bool endState = false;
    float amount = 0.0f;
    float timePercentage = 0.0f;
    float actualDistance = 0.0f;
    float actualProportion = 0.0f;
};
