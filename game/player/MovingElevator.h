#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class Transform;

// Lift moving between its start position and a scene transform.
class MovingElevator : public Behaviour {
  public:
    Ref<Transform> pointB;
    Vector3 pointA;
    float speed = 1.0f;
    float direction = 1.0f;
    Ref<Transform> myTransform;
};
