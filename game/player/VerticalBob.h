/*
 * Keeps the phases, amplitudes and damping state behind the camera's bob. The private steps run
 * from Update and rely on the walker link it has checked.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class CameraControl;
class FPSPlayer;
class FPSRigidBodyWalker;
class Footsteps;
class GameObject;
class Ironsights;
class WeaponPivot;

// Vertical view bob and the footstep rhythm.
class VerticalBob : public Behaviour {
  public:
    Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    Ref<Ironsights> IronsightsComponent;
    Ref<CameraControl> CameraControlComponent;
    Ref<Footsteps> FootstepsComponent;
    Ref<WeaponPivot> WeaponPivotComponent;
    Ref<FPSPlayer> FPSPlayerComponent;
    Ref<GameObject> playerObj;
    // Phase in radians, wrapped after each full cycle and reset to 0 when the player stands or
    // leaves the ground.
    float timer = 0.0f;
    float timerRoll = 0.0f;
    // Radians per second at full input; at 0 the wave never leaves its start.
    float bobbingSpeed = 0.0f;
    float dampOrg = 0.0f;
    float dampTo = 0.0f;
    float bobbingAmount = 0.0f;
    float rollingAmount = 0.0f;
    float yawingAmount = 0.0f;
    float pitchingAmount = 0.0f;
    float midpoint = 0.0f;
    float idleYBob = 0.0f;
    float translateChange = 0.0f;
    float translateChangeRoll = 0.0f;
    float translateChangePitch = 0.0f;
    float translateChangeYaw = 0.0f;
    float waveslice = 0.0f;
    float wavesliceRoll = 0.0f;
    // Velocity that SmoothDamp hands from frame to frame; clearing it mid-motion would jolt the
    // view.
    float dampVelocity = 0.0f;
    float totalAxes = 0.0f;
    float horizontal = 0.0f;
    float vertical = 0.0f;
    float inputSpeed = 0.0f;
    Vector3 tempLocalEulerAngles;
    Vector3 dampVelocity2;

    void Start() override;
    void Update() override;

  private:
    void AdvanceTimers(float sdt);
    void Step();
    void SetTargets(float sdt);
};
