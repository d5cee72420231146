#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Transform;

// Platform moving between two scene transforms.
class MovingPlatform : public Behaviour {
  public:
    Ref<Transform> pointA;
    Ref<Transform> pointB;
    float speed = 1.0f;
    float direction = 1.0f;
    Ref<Transform> myTransform;
};
