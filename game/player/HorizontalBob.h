/*
 * Holds the tuning and the running wave state of the sideways camera sway.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class CameraControl;
class FPSRigidBodyWalker;
class GameObject;

// Sideways view bob.
class HorizontalBob : public Behaviour {
  public:
    Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    Ref<CameraControl> CameraControlComponent;
    Ref<GameObject> playerObj;
    // Phase in radians, back to 0 when the player stops or leaves the ground.
    float timer = 0.0f;
    float bobbingSpeed = 0.0f;
    float bobbingAmount = 0.0f;
    float translateChange = 0.0f;
    float waveslice = 0.0f;
    // Carried between frames by SmoothDamp; resetting it would jerk the motion.
    float dampVelocity = 0.0f;
    float totalAxes = 0.0f;
    float dampOrg = 0.0f;
    float dampTo = 0.0f;
    float horizontal = 0.0f;
    float vertical = 0.0f;
    float inputSpeed = 0.0f;

    void Start() override;
    void Update() override;
};
