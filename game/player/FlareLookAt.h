#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Transform;

// Flare that faces the camera while it is on screen.
class FlareLookAt : public Behaviour {
  public:
    bool canCompute = false;
    Ref<Transform> cam;

    void Start() override;
    void Update() override;
    void OnBecameVisible() override { canCompute = true; }
    void OnBecameInvisible() override { canCompute = false; }
};
