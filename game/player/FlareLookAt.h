#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Transform;

// Flare that faces the camera.
class FlareLookAt : public Behaviour {
  public:
    bool canCompute = false;
    Ref<Transform> cam;
};
