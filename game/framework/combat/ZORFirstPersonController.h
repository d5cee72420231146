#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/services/KeyCode.h"
#include "game/framework/combat/ZORCurveControlled.h"
#include "game/framework/combat/ZORFOVKick.h"
#include "game/framework/combat/ZORLerpControlled.h"
#include "game/framework/combat/ZORMouseLook.h"

class AudioClip;
class AudioSource;
class Camera;
class CharacterController;

// First-person movement and look of a main character.
class ZORFirstPersonController : public ::Behaviour {
  public:
    static inline float XSENSITIBITY = 2.0f;
    static inline float YSENSITIBITY = 2.0f;

    bool enableManualJoystickToMoveCamera = true;
    bool enableGyroscopeToMoveCamera = false;
    bool AIEnabled = false;
    bool automaticForwardMovement = false;
    Ref<::Camera> m_Camera;
    KeyCode jumpKeyCode = ::KeyCode::Space;
    KeyCode runKeyCode = ::KeyCode::LeftShift;
    bool m_UseFovKick = false;
    bool m_IsWalking = false;
    float m_WalkSpeed = 0.0f;
    float m_RunSpeed = 0.0f;
    float m_RunstepLenghten = 0.0f;
    float m_JumpSpeed = 0.0f;
    float m_StickToGroundForce = 0.0f;
    float m_GravityMultiplier = 0.0f;
    ::ZORMouseLook m_MouseLook;
    ::ZORFOVKick m_FovKick;
    bool m_UseHeadBob = false;
    ::ZORCurveControlled m_HeadBob;
    ::ZORLerpControlled m_JumpBob;
    float m_StepInterval = 0.0f;
    std::vector<Ref<::AudioClip>> m_FootstepSounds;
    Ref<::AudioClip> m_JumpSound;
    Ref<::AudioClip> m_LandSound;
    bool m_Jump = false;
    Vector2 m_Input;
    Vector3 m_MoveDir;
    Ref<::CharacterController> m_CharacterController;
    // Collision flags of the last move.
    int m_CollisionFlags = 0;
    bool m_PreviouslyGrounded = false;
    Vector3 m_OriginalCameraPosition;
    float m_StepCycle = 0.0f;
    float m_NextStep = 0.0f;
    bool m_Jumping = false;
    Ref<::AudioSource> m_AudioSource;
    Vector2 movementVector;

    // The impulse a touched body takes, as a share of the controller's velocity.
    static constexpr float kPushShare = 0.1f;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    bool IsGrounded() const;
    bool IsJumping() const { return m_Jump; }
    Vector2 LastMovementVector() const { return movementVector; }
    ::ZORMouseLook& GetMouseLook() { return m_MouseLook; }
    // The look starts again from the body's and the camera's current rotations (after a character switch).
    void RestartRotations();

  private:
    void RotateView();
    void GetInput(float& speed);
    Vector3 DesiredMove();
    void ProgressStepCycle(float speed);
    void UpdateCameraPosition(float speed);
    // The speed the steps and the bob follow: the body's speed plus the chosen pace.
    float StepSpeed(float speed) const;
    void PlayLandingSound();
    void PlayJumpSound();
    void PlayFootStepAudio();
    void PushTouchedBodies();
    KeyCode JumpKey() const;
    KeyCode RunKey() const;

    bool started_ = false;
};
