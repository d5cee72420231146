#pragma once

#include "engine/animation/Animation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

class FPSPlayer;
class FPSRigidBodyWalker;
class GameObject;
class GunSway;
class InputControl;
class Ironsights;
class PlayerWeapons;
class SmoothMouseLook;
class Transform;
class VisibleBody;
class WorldRecenter;

// Controller of "Main Camera": first- and third-person placement, landing dip and bob. Its playerObj
// is how the whole game finds the player.
class CameraControl : public Behaviour {
  public:
    Ref<GameObject> gun;
    Ref<GameObject> playerObj;
    Ref<GameObject> weaponObj;
    Ref<Transform> myTransform;
    Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    Ref<Ironsights> IronsightsComponent;
    Ref<SmoothMouseLook> MouseLookComponent;
    Ref<WorldRecenter> WorldRecenterComponent;
    Ref<VisibleBody> VisibleBodyComponent;
    Ref<FPSPlayer> FPSPlayerComponent;
    Ref<InputControl> InputComponent;
    Ref<GunSway> GunSwayComponent;
    Ref<Animation> AnimationComponent;
    float CameraYawAmt = 0.0f;
    float CameraPitchAmt = 0.0f;
    float CameraRollAmt = 0.0f;
    Vector3 bobAngles;
    Vector3 tempCamAngles;
    float returnSpeedAmt = 4.0f;
    bool landState = false;
    float landStartTime = 0.0f;
    float landElapsedTime = 0.0f;
    float landTime = 0.35f;
    float landAmt = 20.0f;
    float landValue = 0.0f;
    float gunDown = 0.0f;
    float dampOriginX = 0.0f;
    float dampOriginY = 0.0f;
    bool allowThirdPerson = true;
    Vector3 dampVel;
    float camSmoothSpeed = 0.075f;
    float lerpSpeedAmt = 0.0f;
    Ref<Transform> playerObjTransform;
    Ref<Transform> mainCameraTransform;
    float movingTime = 0.0f;
    Vector3 targetPos;
    Vector3 targetPos2;
    Vector3 camPos = Vector3(1.0f, 1.0f, 1.0f);
    Vector3 tempLerpPos = Vector3(1.0f, 1.0f, 1.0f);
    float rollAmt = 0.0f;
    float lookRollAmt = 0.0f;
    float horizontalRotateSpeed = 5.0f;
    float verticalRotateSpeed = 5.0f;
    Vector2 offset;
    Vector2 offsetAmt;
    float minZoom = 1.45f;
    float maxZoom = 10.0f;
    float vertical = 0.0f;
    float horizontal = 0.0f;
    float verticalMin = -25.0f;
    float verticalMax = 85.0f;
    bool angleState = false;
    bool tpState = false;
    bool thirdPersonActive = false;
    float tpPressTime = 0.0f;
    bool tpPressState = true;
    bool rotating = false;
    bool idleRotating = false;
    bool rotated = false;
    float zoomDistance = 0.0f;
    float sphereSizeTpCol = 0.3f;
    float rayTestPadding = -0.5f;
    float targetDistance = 0.0f;
    // result of the last ray cast; run-time only
    RaycastHit hit;
    LayerMask clipMask;
    float smoothedDistance = 0.0f;
    float currentDistance = 0.0f;
    float distanceVelocity = 0.0f;
    Vector3 direction;
    Quaternion camRotation;
    bool tpSwitching = false;
    float fpZoomHeadHeight = 1.27f;
    float tpModeSwitchZoomDist = 0.65f;
    Ref<PlayerWeapons> PlayerWeaponsComponent;
    bool delayon = false;
    bool viewUnderwater = false;

    void Start() override;
    void Update() override;

    // The view-switch button: refused on a taxi, while driving, and while aiming the sniper rifle.
    void camerachange();
    // The angle reduced modulo 360 keeping its sign (-359..359), then clamped to [min, max].
    static float ClampAngle(float angle, float min, float max);
    // The player as the main camera's controller knows it (its playerObj); before the controller has
    // one, the object named "FPS Player".
    static GameObject* MainCameraPlayer();

  private:
    bool ViewSwitchRefused() const;
    void SetView(bool thirdPerson);
    void ReadToggleCamera(float now);
    void FollowPlayer(float now);
    void UpdateFirstPerson(float now, float dt);
    void EnterFirstPerson(float now);
    void UpdateThirdPerson(float now, float sdt, float ts);
    void EnterThirdPerson(float now);
    void MoveIn(float sdt);
    void FollowOrOrbit(float now);
    void UpdateLandingDip(float now, float dt);
    bool PlayerActs() const;
    Transform* Pivot() const;
};
