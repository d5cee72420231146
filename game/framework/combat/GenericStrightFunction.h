#pragma once

#include "engine/math/Vector3.h"

// Straight-line interpolation from pointA to pointB by a walked length.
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

    void SetInitialPoint(const Vector3& v);
    // Goes on from where it is now to v.
    void SetTarget(const Vector3& v);
    void setAB(const Vector3& a, const Vector3& b);
    void Restart();
    Vector3 GetPointPorLength(float length);
    // The walked length counts in units of the line's own length; the argument is not used.
    Vector3 GetPoint(float length);
    Vector3 GetActualPoint();
    void UpdateUntilEnd(float time);
    // Looping walk: back to 0 past one short of the end.
    void Update(float time);
    bool EndState() const { return endState; }
    bool MiddleStatePassed() const { return actualLength / totalLength > 0.5f; }
};
