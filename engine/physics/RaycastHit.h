#pragma once

#include "engine/math/Vector3.h"

class Collider;
class Rigidbody;
class Transform;

// One result of a ray or shape cast.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;
    int triangleIndex = -1;

    Rigidbody* rigidbody() const;
    Transform* transform() const;
};
