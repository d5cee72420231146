#pragma once

#include <set>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

class CameraControl;
class FPSPlayer;
class FPSRigidBodyWalker;
class GameObject;
class GunSway;
class InputControl;
class SmoothMouseLook;
class Transform;

// The player's animated body: a separate object that follows the player with damping, turns with its
// yaw plus a body angle, scales with the stance and picks one of fifteen clips from the walker and the
// input. It drives two copies of the model in step: the first-person body (legs and shadow in first
// person) and the full model, which casts only shadows in first person and is the character seen in
// third person.
class VisibleBody : public Behaviour {
  public:
    Ref<GameObject> playerObj;
    Ref<Transform> playerTransform;
    Ref<GameObject> weaponObj;
    Ref<InputControl> InputComponent;
    Ref<FPSRigidBodyWalker> walkerComponent;
    Ref<FPSPlayer> FPSPlayerComponent;
    Ref<GunSway> GunSwayComponent;
    Ref<SmoothMouseLook> SmoothMouseLookComponent;
    Ref<CameraControl> CameraControlComponent;
    Ref<GameObject> objectWithAnims;
    Ref<Animation> AnimationComponent;
    Ref<Animation> AnimationComponentShadow;
    Ref<Transform> myTransform;
    float modelStandScale = 1.4f;
    float modelCrouchScale = 1.1f;
    float modelScaleAmt = 1.1f;
    float tpMeshScale = 0.95f;
    float myScale = 0.0f;
    float modelPitch = -7.0f;
    float modelPitchRun = -20.0f;
    float modelPitchAmt = 0.0f;
    float modelForward = -0.35f;
    float modelForwardCrouch = -0.3f;
    float modelForwardSwimming = -0.65f;
    float modelForwardAmt = 0.0f;
    float modelRightAmt = 0.0f;
    float modelRightMod = 0.0f;
    float idleRight = -0.15f;
    float crouchRight = -0.12f;
    float modelUpFP = 1.8f;
    float modelUp = 1.8f;
    float modelUpCrouchFP = 1.1f;
    float modelUpCrouch = 1.1f;
    float modelUpRun = 1.1f;
    float modelUpAmt = 0.0f;
    float verticalPos = 0.0f;
    float tempPosX = 0.0f;
    float tempPosZ = 0.0f;
    float walkAnimSpeed = 1.27f;
    float crouchWalkAnimSpeed = 0.84f;
    float sprintAnimSpeed = 2.0f;
    float speedMax = 0.0f;
    float speedAmt = 0.0f;
    float strafeAngle = 40.0f;
    float rotAngleAmt = 40.0f;
    float jumpAngle = 30.0f;
    float crouchAngle = 5.0f;
    float idleAngle = -35.0f;
    float smoothedTurnAmt = 0.0f;
    Vector3 tempBodyAngles;
    Vector3 tempBodyPosition;
    Vector3 tempSmoothedPos;
    Vector3 dampvel;
    float slerpSpeed = 14.0f;
    float slerpSpeedAmt = 0.0f;
    float camModeSwitchedTime = 0.0f;
    float smoothTime = 0.01f;
    float speedUpTime = 30.0f;
    Ref<SkinnedMeshRenderer> shadowSkinnedMesh;
    Ref<SkinnedMeshRenderer> fpSkinnedMesh;
    Ref<Renderer> weaponMesh;
    Ref<GameObject> accMesh;
    Vector3 tpMeshPos;
    Vector3 fpShadowMeshPos;
    Ref<GameObject> muzzleflashthird;
    bool meshState1 = false;
    bool meshState2 = false;

    void Start() override;
    void Update() override;

  private:
    // What differs between the two views in the shared ground tree.
    struct View {
        bool thirdPerson;
        float upStand, upCrouch;
        float idleAngleStep;  // per frame
        float walkPitchRate, runPitchRate;
        float runPitch;
    };

    bool FindLinks();
    void FirstPerson(float sdt, float ts);
    void ThirdPerson(float sdt, float ts);
    void EnterFirstPerson();
    void EnterThirdPerson();
    void FollowPlayer();
    void Airborne(float sdt, float forward, float up);
    void OnTheGround(const View& view, float sdt, float ts);
    void Strafe(const View& view, float sdt, bool right);
    void TurnOnTheSpot(const View& view, float sdt);
    void MoveForwardOrBack(const View& view, float sdt, float ts);
    void ThirdPersonOverrides();
    bool InTheAir() const;
    bool Dead() const;

    // Both animations cross-fade to `clip`; a negative speed leaves the speeds as they are.
    void PlayBoth(const char* clip, float fade, float speed = kKeepSpeed);
    void PlayFull(const char* clip, float fade, float speed);
    void SetSpeed(Animation* anim, const char* clip, float speed);
    bool HasClip(Animation* anim, const char* clip);
    void SetModelShadows(Renderer* mesh, ShadowCastingMode mode);

    static constexpr float kKeepSpeed = -1000.0f;
    std::set<std::string> missingClips_;
};
