/*
 * Moves a player body by splitting the work between a per-frame update and a fixed-rate physics
 * update. The step helpers return nothing, so what one works out reaches the next through member
 * fields, and changing the call order can make a step read values left over from an earlier pass.
 * Tuning values, component references and live state sit side by side as public members, open to
 * reads and writes from other classes. The capsules for standing and crouching clearance share one
 * bottom point, held as private state.
 */
#pragma once

#include <string>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

// Forward declarations are enough for the Ref members below; a source file that calls into one of
// these classes needs its full header.
class FPSPlayer;
class Footsteps;
class GameObject;
class InputControl;
class SmoothMouseLook;
class Transform;
class WeaponBehavior;

// Rigid-body movement of the player: walking, sprinting, stances, leaning, jumping, falling, swimming
// and climbing.
class FPSRigidBodyWalker : public Behaviour {
  public:
    // The values number from 0 in this order, so reordering them changes the meaning of any number
    // already stored for sprintMode.
    enum class sprintType { hold, toggle, both };

    Ref<SmoothMouseLook> SmoothMouseLookComponent;
    Ref<FPSPlayer> FPSPlayerComponent;
    Ref<InputControl> InputComponent;
    Ref<Footsteps> FootstepsComponent;
    Ref<WeaponBehavior> WeaponBehaviorComponent;
    Ref<GameObject> mainObj;
    Ref<GameObject> weaponObj;
    Ref<GameObject> CameraObj;
    Ref<Transform> myTransform;
    Ref<Transform> mainCamTransform;
    Ref<Animation> CameraAnimationComponent;
    Ref<Rigidbody> RigidbodyComponent;
    Ref<CapsuleCollider> capsule;
    Ref<SphereCollider> sphereCol;
    Ref<GameObject> leanObj;
    Ref<CapsuleCollider> leanCol;
    Ref<GameObject> VisibleBody;
    bool displayVisibleBody = true;
    Ref<GameObject> staminabar;
    Ref<GameObject> crouchtrue;
    Ref<GameObject> crouchfalse;
    Ref<AudioClip> landfx;
    Ref<PhysicMaterial> playerPhysicMaterial;
    LayerMask clipMask;
    Vector3 upVec;
    Vector3 myUpVec;
    Vector3 p1;
    Vector3 p2;
    Vector3 sweepBase;
    Vector3 sweepHeight;
    Vector3 leanCheckPos;
    Vector3 leanCheckPos2;
    Vector3 eyePos;
    Vector3 velocity;
    Vector3 moveDirection;
    Vector3 velocityChange;
    // result of the last ray cast; run-time only
    RaycastHit rayHit;
    // Kept apart from rayHit, so storing a capsule result does not overwrite the last ray result.
    RaycastHit capHit;
    RaycastHit hit2;
    float InputLerpSpeed = 12.0f;
    float walkSpeed = 4.0f;
    float sprintSpeed = 9.0f;
    float swimSpeed = 4.0f;
    float jumpSpeed = 4.0f;
    float climbSpeed = 4.0f;
    float moveSpeedMult = 1.0f;
    // About 1/√2. Full input on both axes has length √(1 + 1) = 1.414, and 1.414 × 0.7071 brings
    // it back to 1, so a diagonal is no faster than a straight line.
    float diagonalStrafeAmt = 0.7071f;
    // The percentage fields hold fractions, not values from 0 to 100: 0.6 of a walkSpeed of 4.0 is
    // 2.4.
    float backwardSpeedPercentage = 0.6f;
    float crouchSpeedPercentage = 0.55f;
    float proneSpeedPercentage = 0.45f;
    float strafeSpeedPercentage = 0.8f;
    float zoomSpeedPercentage = 0.6f;
    bool allowSprinting = true;
    sprintType sprintMode = sprintType::both;
    float sprintDelay = 0.4f;
    bool limitedSprint = true;
    bool sprintRegenWait = true;
    float sprintRegenTime = 3.0f;
    float staminaForSprint = 5.0f;
    bool catchBreathSound = true;
    bool forwardSprintOnly = true;
    bool sprintReload = false;
    bool jumpCancelsSprint = false;
    bool allowProne = true;
    bool allowJumping = true;
    bool allowCrouch = true;
    bool allowLeaning = true;
    float leanDistance = 0.75f;
    float standLeanAmt = 1.0f;
    float crouchLeanAmt = 1.0f;
    bool lowerGunForClimb = true;
    bool lowerGunForSwim = true;
    bool lowerGunForHold = true;
    float holdBreathDuration = 15.0f;
    float drownDamage = 7.0f;
    // An integer, so a fractional limit such as 42.5 is cut to 42 on assignment.
    int slopeLimit = 40;
    bool lowerMoveFriction = true;
    float verticalSpeedLimit = 9.0f;
    float fallDamageThreshold = 5.5f;
    // At the default of 2.0, a fall of 6 metres costs 6 × 2.0 = 12 damage.
    float fallDamageMultiplier = 2.0f;
    float antiBunnyHopFactor = 0.35f;
    float standingCamHeight = 0.89f;
    float crouchingCamHeight = 0.45f;
    // Negative, so the camera heights are signed offsets; clamping them at zero would raise the
    // prone view.
    float proneCamHeight = -0.2f;
    float standingCapsuleheight = 2.0f;
    // At the defaults this is 0.75 shorter than the standing capsule, so rising from a crouch
    // needs that much more free height.
    float crouchingCapsuleHeight = 1.25f;
    float eyeHeight = -0.4f;
    float capsuleCastHeight = 0.75f;
    float capsuleCastDist = 0.4f;
    float rayCastHeight = 2.6f;
    float capsuleCheckRadius = 0.5f;
    // Also an integer, so fractional limits are lost here too.
    int maxVelocityChange = 5;
    float inputXSmoothed = 0.0f;
    float inputYSmoothed = 0.0f;
    float inputX = 0.0f;
    float inputY = 0.0f;
    float InputXLerpSpeed = 0.0f;
    float InputYLerpSpeed = 0.0f;
    // The speed factors start at 1, which leaves a product unchanged; a start of 0 would hold the
    // player still until they were set.
    float speedAmtX = 1.0f;
    float speedAmtY = 1.0f;
    float crouchSpeedAmt = 1.0f;
    float proneSpeedAmt = 1.0f;
    float zoomSpeedAmt = 1.0f;
    float speed = 0.0f;
    float limitStrafeSpeed = 0.0f;
    bool zoomSpeed = false;
    bool canRun = false;
    bool sprintActive = false;
    bool sprintBtnState = false;
    float sprintStartTime = 0.0f;
    // Starts below zero, unlike the other sprint times: a clock at 0 is already 2.0 past it, more
    // than the default sprintDelay of 0.4.
    float sprintStart = -2.0f;
    float sprintEnd = 0.0f;
    bool sprintEndState = false;
    bool sprintStartState = false;
    bool cancelSprint = false;
    float sprintStopTime = 0.0f;
    // Starts true while most flags here start false, as do jumpfxstate, jumpBtn and canWaterJump.
    // Code that resets the player must restore these to true rather than clear every flag.
    bool sprintStopState = true;
    // Starts at 0, not at the 5.0 of staminaForSprint, so a full reserve has to be assigned at run
    // time.
    float staminaForSprintAmt = 0.0f;
    bool staminaDepleted = false;
    bool breathFxState = false;
    bool crouched = false;
    bool crouchRisen = false;
    bool crouchState = false;
    bool prone = false;
    bool proneRisen = false;
    bool proneState = false;
    bool proneMove = false;
    bool moving = false;
    float midPos = 0.9f;
    float camDampSpeed = 0.0f;
    float lowpos = 0.0f;
    float playerHeightMod = 0.0f;
    float leanAmt = 0.0f;
    float leanPos = 0.0f;
    float leanVel = 0.0f;
    float leanFactorAmt = 0.0f;
    bool leanState = false;
    bool hideWeapon = false;
    bool holdingObject = false;
    float dropTime = 0.0f;
    bool grounded = false;
    bool rayTooSteep = false;
    bool capsuleTooSteep = false;
    bool falling = false;
    float fallStartLevel = 0.0f;
    float fallingDistance = 0.0f;
    float airTime = 0.0f;
    bool airTimeState = false;
    float landStartTime = 0.0f;
    bool landState = false;
    bool jumping = false;
    float jumpTimer = 0.0f;
    bool jumpfxstate = true;
    bool jumpBtn = true;
    bool inWater = false;
    bool holdingBreath = false;
    bool belowWater = false;
    bool swimming = false;
    bool canWaterJump = true;
    float swimmingVerticalSpeed = 0.0f;
    float swimStartTime = 0.0f;
    float diveStartTime = 0.0f;
    bool drowning = false;
    float drownStartTime = 0.0f;
    bool climbing = false;
    bool noClimbingSfx = false;
    float verticalSpeedAmt = 4.0f;
    bool parentState = false;
    bool playerParented = false;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    // Damage for a fall of `fallDistance` metres: fallDamageMultiplier per metre.
    void CalculateFallingDamage(float fallDistance);

  private:
    // Frame step.
    void UpdateClearancePoints();
    // The frame steps take no elapsed time as an argument, unlike several physics steps below.
    void FollowCameraYaw();
    void UpdateCrouch();
    void UpdateProne();
    void StandUpForJump();
    void UpdateMoveFriction();
    void UpdateJump();
    void StandUpFromCrouch();
    void SetCrouchButton(bool on);
    // Physics step.
    void UpdateCastGeometry();
    // The step length comes in as an argument, so the caller decides which time step the filtering
    // uses.
    void FilterInput(float dt);
    void UpdateFalling();
    void UpdateSprintButton();
    void UpdateSprintCancels();
    void UpdateRunningAndStamina(float dt);
    void UpdateSpeed(float dt);
    void UpdateCapsuleHeight(float dt);
    void UpdateLean(float dt);
    void UpdateVerticalSwimClimbSpeed();
    void UpdateDrowning();
    void UpdateGrounding();
    void FollowGroundTag(const std::string& tag);
    void ApplyMovement();
    void ApplyGravityAndSwimForces(float dt);
    void LimitVerticalSpeed();
    // Helpers.
    bool Clear(const Vector3& a, const Vector3& b, float radius) const;
    // Being const, this cannot store its hit in rayHit, capHit or hit2; callers get only the yes
    // or no, and the earlier hit data stays as it was.
    bool CastFromFeetHitsFloor() const;
    void PlayLandingSound();
    void PlayCameraClip(const char* clip);
    // Takes a plain pointer, so the signature hands over no ownership; leaving out the volume
    // plays the clip at 1.0.
    void PlayAtCamera(AudioClip* clip, float volume = 1.0f) const;
    // Const protects only this object's own fields; the bar object reached through its Ref can
    // still be changed.
    void SetStaminaBar() const;
    void SetVerticalVelocity(float y);
    bool ThirdPersonChoice() const;
    bool WeaponStartsReload() const;

    // Both clearance capsules start here, so moving this point shifts the standing and the
    // crouching test together.
    Vector3 standPoint_;  // B: bottom of the clearance capsules
    Vector3 standTop_;    // S: top of a standing capsule
    Vector3 crouchTop_;   // C: top of a crouching capsule
    // Private, unlike the other state flags, so outside code cannot read or reset it.
    bool frictionState = false;
};
