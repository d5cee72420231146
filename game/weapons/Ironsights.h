/*
 * Settings, links and running state for posing the held weapon and steering the view and the bob.
 * The next fields are targets written by the pose steps, and the new fields follow them smoothly.
 * Start resolves the links; Update then runs the private steps in a fixed order, and they pass
 * results on through the fields, so a step called out of turn works with old values. Some inputs,
 * such as side, are read here and set from outside.
 */
#pragma once

#include "engine/animation/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class FPSPlayer;
class FPSRigidBodyWalker;
class GameObject;
class HorizontalBob;
class InputControl;
class PlayerWeapons;
class SmoothMouseLook;
class Transform;
class VerticalBob;
class WeaponBehavior;
class WeaponPivot;

// Aiming through the sights, the weapon's pose, field of view and bob settings.
class Ironsights : public Behaviour {
  public:
    enum class zoomType { hold, toggle, both };

    // The leading :: is needed because the member has the same name as the class and hides it in
    // this scope.
    Ref<::SmoothMouseLook> SmoothMouseLook;
    Ref<PlayerWeapons> PlayerWeaponsComponent;
    Ref<FPSRigidBodyWalker> FPSWalker;
    Ref<::VerticalBob> VerticalBob;
    Ref<::HorizontalBob> HorizontalBob;
    Ref<FPSPlayer> FPSPlayerComponent;
    Ref<InputControl> InputComponent;
    Ref<WeaponBehavior> WeaponBehaviorComponent;
    Ref<WeaponPivot> WeaponPivotComponent;
    Ref<Animation> GunAnimationComponent;
    // May be left empty: Start then takes the object this component sits on.
    Ref<GameObject> playerObj;
    Ref<GameObject> weaponObj;
    Ref<GameObject> CameraObj;
    Ref<GameObject> WeapCameraObj;
    Ref<GameObject> gunObj;
    Ref<Transform> gun;
    Ref<GameObject> pivot;
    float nextPosX = 0.0f;
    float nextPosY = 0.0f;
    float nextPosZ = 0.0f;
    // Recoil has its own target and smoothing, apart from nextPosZ, so a kick doesn't disturb the
    // pose.
    float zPosRecNext = 0.0f;
    float newPosX = 0.0f;
    float newPosY = 0.0f;
    float newPosZ = 0.0f;
    float zPosRec = 0.0f;
    // Velocities that SmoothDamp carries from frame to frame; clearing them in mid-move would make
    // the weapon falter.
    Vector3 dampVel;
    float recZDamp = 0.0f;
    Vector3 tempGunPos;
    float defaultFov = 75.0f;
    float sprintFov = 85.0f;
    // Taken off the main camera's view: 75 - 20 gives the weapon camera 55.
    float weaponCamFovDiff = 20.0f;
    float nextFov = 75.0f;
    float newFov = 75.0f;
    // A smoothing time in seconds, so a larger value makes the view change more slowly. The poses
    // set it to 0.09 or 0.18.
    float FovSmoothSpeed = 0.15f;
    float dampFOV = 0.0f;
    bool dzAiming = false;
    zoomType zoomMode = zoomType::both;
    float zoomSensitivity = 0.5f;
    Ref<AudioClip> sightsUpSnd;
    Ref<AudioClip> sightsDownSnd;
    // True while the raising sound is the next one due, false while the lowering one is.
    bool zoomSfxState = true;
    bool reloading = false;
    float sprintStrafeRoll = 2.0f;
    float walkStrafeRoll = 1.0f;
    float lookRoll = 1.0f;
    float btLookRoll = 1.0f;
    float swimLookRoll = 1.0f;
    float rollReturnSpeed = 4.0f;
    float rollReturnSpeedSwim = 2.0f;
    float idleBobAmt = 1.0f;
    float swimBobAmt = 1.0f;
    float strafeSideAmt = 0.0f;
    float pivotBobAmt = 0.0f;
    float WalkHorizontalBobAmount = 0.05f;
    float WalkVerticalBobAmount = 0.11f;
    float WalkBobPitchAmount = 0.0175f;
    float WalkBobRollAmount = 0.01f;
    float WalkBobYawAmount = 0.01f;
    float WalkBobSpeed = 12.0f;
    float CrouchHorizontalBobAmount = 0.075f;
    float CrouchVerticalBobAmount = 0.11f;
    float CrouchBobPitchAmount = 0.025f;
    float CrouchBobRollAmount = 0.055f;
    float CrouchBobYawAmount = 0.055f;
    float CrouchBobSpeed = 8.0f;
    float ProneHorizontalBobAmount = 0.25f;
    float ProneVerticalBobAmount = 0.075f;
    float ProneBobPitchAmount = 0.04f;
    float ProneBobRollAmount = 0.03f;
    float ProneBobYawAmount = 0.1f;
    float ProneBobSpeed = 8.0f;
    float ZoomHorizontalBobAmount = 0.016f;
    float ZoomVerticalBobAmount = 0.0075f;
    float ZoomBobPitchAmount = 0.001f;
    float ZoomBobRollAmount = 0.008f;
    float ZoomBobYawAmount = 0.008f;
    float ZoomBobSpeed = 8.0f;
    float SprintHorizontalBobAmount = 0.135f;
    float SprintVerticalBobAmount = 0.16f;
    float SprintBobPitchAmount = 0.12f;
    float SprintBobRollAmount = 0.075f;
    float SprintBobYawAmount = 0.075f;
    float SprintBobSpeed = 19.0f;
    // Running bob amounts, eased towards the settings of the current state. Which of GBamt and
    // HBamt is the vertical one depends on that state.
    float GBamt = 0.075f;
    float HBamt = 0.075f;
    float HRamt = 0.125f;
    float HYamt = 0.125f;
    float HPamt = 0.1f;
    float horizontalGunPosAmt = -0.02f;
    float weaponSprintXPositionAmt = 0.0f;
    float gunup = 0.015f;
    float gunRunSide = 1.0f;
    float gunRunUp = 1.0f;
    float sprintBob = 0.0f;
    float sprintBobAmtX = 0.0f;
    float sprintBobAmtY = 0.0f;
    float yDampSpeed = 0.0f;
    float zDampSpeed = 0.0f;
    float bobDir = 0.0f;
    float bobMove = 0.0f;
    float sideMove = 0.0f;
    // Added to the height targets. An interrupted sprint clears it unless prone; otherwise it is
    // just read here, as climbMove and jumpAmt are.
    float switchMove = 0.0f;
    float climbMove = 0.0f;
    float jumpmove = 0.0f;
    float jumpAmt = 0.0f;
    float idleX = 0.0f;
    float idleY = 0.0f;
    // Sway offsets, read but not set here. They count in full at the hip and are divided by 1.5
    // when aiming.
    float side = 0.0f;
    float raise = 0.0f;
    float gunAnimTime = 0.0f;
    float proneSwayX = 0.0f;
    float proneSwayY = 0.0f;
    float pivotAmt = 0.0f;
    float dampVel2 = 0.0f;
    float rotateAmtNeutral = 0.0f;
    float gunPosBack = 0.0f;
    float gunPosUp = 0.0f;
    float gunPosSide = 0.0f;
    Ref<AudioSource> aSource;

    static constexpr float kAimFovSmoothing = 0.09f;     // seconds to the eye; the hip pose takes 0.18
    static constexpr float kGunLoweredClipTime = 0.35f;  // the sprint clip past this keeps the hip pose

    void Start() override;
    void Update() override;

  private:
    void FindLinks();
    void FindPivotInWeapons();
    void SmoothPosition(float sdt);
    void SmoothFieldOfView(float sdt);
    void RecoilPullBack();
    void StandingPose(float dt);
    void MovingPose(float dt);
    bool SprintPoseConsidered() const;
    void SprintPose(float dt);
    void WalkingPose(float dt);
    void BobScales();
    void TiltAroundPivot(float sdt);
    void JumpMove();
    float SprintClipTime() const;
    bool AimPoseWanted() const;
    void AimPose(float dt, float sdt);
    void HipPose(float dt, float sdt);
    bool SprintBobWanted() const;
    void SprintBob(float sdt, float j);
    void StateBob(float sdt);
    void FollowBob(float toG, float toH, float pitch, float roll, float yaw, float sdt);
    void SetBobSpeeds(float speed, bool slowerInWater);
    // The caller decides which of GBamt and HBamt goes first, to match its FollowBob call.
    void OutputBob(float sdt, float verticalAmt, float horizontalAmt);
    // Serves the hip pose and also dzAiming, which keeps the weapon at the hip.
    void HipPosition(float j, bool walkBobOnDepth);
    void PlaySightsSound(bool up);
    float BobX(float j) const;
    float BobY(float j) const;
    bool zoomed() const;
};
