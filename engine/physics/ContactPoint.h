#pragma once

#include "engine/math/Vector3.h"

class Collider;

// One point of contact, seen from the collider that receives the event: the
// normal points away from the other collider towards this one.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
    float separation = 0.0f;
};
