#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Transform;

// Test tool: mouse-aimed turret firing balls.
class BallCannon : public ::Behaviour {
  public:
    Ref<::Transform> Base;
    Ref<::Transform> BallThrowingZone;

    void Start() override;
    void Update() override;
};
