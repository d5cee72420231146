#pragma once

#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

// One section of a skid trail.
struct SkidMarkSection {
    Vector3 pos;
    Vector3 normal;
    Vector4 tangent;
    Vector3 posl;
    Vector3 posr;
    float intensity = 0.0f;
    int lastIndex = 0;
};
