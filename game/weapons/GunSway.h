/*
 * Declares the per-frame weapon sway, whose state is kept in public fields between updates. Start
 * resolves the references, and Update runs the four private steps in the order of their
 * declaration.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class CameraControl;
class FPSPlayer;
class FPSRigidBodyWalker;
class GameObject;
class HorizontalBob;
class InputControl;
class Ironsights;
class Transform;
class WeaponBehavior;

// Sway of the weapon behind the view and its bob roll and yaw.
class GunSway : public Behaviour {
  public:
    Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    Ref<Ironsights> IronsightsComponent;
    // The :: is needed because the member takes the class's own name.
    Ref<::HorizontalBob> HorizontalBob;
    Ref<FPSPlayer> FPSPlayerComponent;
    Ref<InputControl> InputComponent;
    Ref<CameraControl> CameraControlComponent;
    Ref<WeaponBehavior> WeaponBehaviorComponent;
    Ref<GameObject> cameraObj;
    Ref<GameObject> playerObj;
    Ref<Transform> myTransform;
    float dampSpeed = 0.001f;
    float swayAmount = 1.0f;
    float walkBobYawAmount = 1.0f;
    float walkBobRollAmount = 1.0f;
    float sprintBobYawAmount = 1.0f;
    float sprintBobRollAmount = 1.0f;
    // Speeds kept by the smoothing between frames; each smoothed angle needs one of its own, or
    // the motions would disturb each other.
    float dampVelocity1 = 0.0f;
    float dampVelocity2 = 0.0f;
    float zDampVel = 0.0f;
    // View angles of the current frame, in degrees.
    Vector3 targetRotation;
    // Smoothed copy that trails targetRotation; the gap between the two drives the sway.
    Vector3 targetRotation2;
    Vector3 tempEulerAngles;
    float localSide = 0.0f;
    float localRaise = 0.0f;
    // This value and swingSpeed are overwritten by SetSwing before their first use in Update.
    float swingAmt = 0.035f;
    float swingSpeed = 9.0f;
    float zAxis1 = 0.0f;
    float zAxis2 = 0.0f;
    // Starting angles, scaled by the walking amounts in Start and then moved towards the walking
    // or sprinting targets.
    float gunBobRoll = 10.0f;
    float gunBobYaw = 16.0f;
    float swayVal = 0.0f;
    bool dzAiming = false;
    float zDamp = 0.0f;

    static constexpr float kHoldAfterLook = 0.2f;  // seconds (times the time scale) the offsets hold still

    void Start() override;
    void Update() override;

  private:
    void SetSwing(const WeaponBehavior& w, float dt);
    void FollowCamera(float dt);
    void SwayBehindTurns(float dt);
    void ApplyRotation(const WeaponBehavior& w, float dt);
};
