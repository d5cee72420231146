#pragma once

#include "engine/math/Vector3.h"

class Collider;

// Where and how a wheel touches the ground. Slips are signed: forward slip is
// (wheel surface speed - ground speed) / ground speed, sideways slip is the
// sideways speed (+ to the wheel's right) / forward speed.
struct WheelHit {
    Vector3 point;
    Vector3 normal;
    Vector3 forwardDir;
    Vector3 sidewaysDir;
    float force = 0.0f;
    float forwardSlip = 0.0f;
    float sidewaysSlip = 0.0f;
    Collider* collider = nullptr;
};
