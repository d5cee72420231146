/*
 * Holds the state of a weapon's free aim as public fields: links to the player's parts, mode
 * flags, tuning values and running offsets. The game classes are only forward-declared, so code
 * that follows a link must include that class's header.
 */
#pragma once

#include "engine/animation/Animation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class FPSPlayer;
class FPSRigidBodyWalker;
class GameObject;
class GunSway;
class InputControl;
class Ironsights;
class PlayerWeapons;
class SmoothMouseLook;
class Transform;
class WeaponBehavior;

// Free aim inside a dead zone and the weapon's lead or trail of the look.
class WeaponPivot : public Behaviour {
  public:
    Ref<GunSway> GunSwayComponent;
    Ref<SmoothMouseLook> SmoothMouseLookComponent;
    Ref<FPSPlayer> FPSPlayerComponent;
    Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    Ref<InputControl> InputComponent;
    Ref<PlayerWeapons> PlayerWeaponsComponent;
    Ref<Ironsights> IronsightsComponent;
    Ref<WeaponBehavior> WeaponBehaviorComponent;
    Ref<Animation> PivotAnimComponent;
    Ref<Transform> myTransform;
    Ref<Transform> childTransform;
    Ref<Transform> pivot;
    Ref<GameObject> playerObj;
    bool noDeadzoneAiming = false;
    // True while the weapon turns apart from the view; a sprint clears it for a time, so it can be
    // false though the player has switched free aim on.
    bool deadzoneLooking = false;
    bool deadzoneZooming = false;
    bool swayLeadingMode = false;
    bool wasDeadzoneZooming = false;
    bool swayLeadingFollowCrosshair = true;
    float verticalSpeed = 1.0f;
    float horizontalSpeed = 1.0f;
    float swayAmount = 1.0f;
    float neutralSpeed = 0.2f;
    float maxFreeAimFOV = 15.0f;
    float angleDiff = 0.0f;
    float cameraParentYaw = 0.0f;
    Vector3 rotateAmtNeutral;
    Vector3 mouseOffsetTarg;
    Vector3 velocity2;
    Vector3 velocity3;
    float x = 0.0f;
    float y = 0.0f;
    // Sideways offset in degrees: ten frames of mouse input 2 give 20, and it stops at the
    // weapon's horizontalDZ.
    float sumX = 0.0f;
    // Positive is down, so with limits of 31 up and 12 down it stays between -31 and 12.
    float sumY = 0.0f;
    bool init = false;
    bool dzSprintState = false;
    bool dzProneState = false;
    bool dzClimbState = false;
    bool dzAimState = false;
    bool dzZoomState = false;
    float swayAmt = 0.0f;
    Vector2 inputSmoothDampVel;
    float leadRoll = 0.0f;
    float leadPitch = 0.0f;

    // minimal until weapon handling lands
    void ToggleDeadzoneZooming();
};
