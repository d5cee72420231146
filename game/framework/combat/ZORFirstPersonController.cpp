/*
 * Drives a first-person player from keys, axes or a joystick. Update works per drawn frame: it
 * turns the view, notes a jump request and detects landings. FixedUpdate turns input into a
 * velocity, moves the character controller, and from the result pushes bodies, times footsteps and
 * places the camera. The two share the jump flags and the vertical part of m_MoveDir, and both do
 * nothing until Start has succeeded.
 */
#include "game/framework/combat/ZORFirstPersonController.h"

#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/services/Debug.h"
#include "engine/services/Input.h"
#include "game/framework/foundation/KeyActionManager.h"
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"
#include "game/framework/foundation/ZORNewJoystick.h"

REGISTER_COMPONENT(ZORFirstPersonController, Behaviour) {
    FIELDS(enableManualJoystickToMoveCamera, enableGyroscopeToMoveCamera, AIEnabled, automaticForwardMovement,
           m_Camera, jumpKeyCode, runKeyCode, m_UseFovKick, m_IsWalking, m_WalkSpeed, m_RunSpeed,
           m_RunstepLenghten, m_JumpSpeed, m_StickToGroundForce, m_GravityMultiplier, m_MouseLook, m_FovKick,
           m_UseHeadBob, m_HeadBob, m_JumpBob, m_StepInterval, m_FootstepSounds, m_JumpSound, m_LandSound,
           m_Jump, m_Input, m_MoveDir, m_CharacterController, m_CollisionFlags, m_PreviouslyGrounded,
           m_OriginalCameraPosition, m_StepCycle, m_NextStep, m_Jumping, m_AudioSource, movementVector);
}

namespace {

// Distance in step cycle units, not seconds, from a landing to the next footstep.
constexpr float kLandingStepDelay = 0.5f;
// Automatic forward movement reports this much forward input, a walk, for the body animation.
constexpr float kAutomaticForwardInput = 0.1f;

}  // namespace

void ZORFirstPersonController::Start() {
    m_CharacterController = GetComponent<CharacterController>();
    m_AudioSource = GetComponent<AudioSource>();
    if (!m_CharacterController) {
        Debug::LogWarning("ZORFirstPersonController on " + gameObject()->name() +
                          " has no CharacterController; it cannot move.");
        return;
    }
    if (m_Camera) m_OriginalCameraPosition = m_Camera->transform()->localPosition();
    // This also fails for a missing camera, so the lines below can use m_Camera without a test.
    // Any early return leaves started_ false, which keeps both update methods idle.
    if (!m_FovKick.Setup(m_Camera.get())) return;
    m_HeadBob.Setup(m_Camera.get(), m_StepInterval);
    m_StepCycle = 0.0f;
    m_NextStep = 0.0f;
    m_Jumping = false;
    m_MouseLook.Init(transform(), m_Camera->transform());
    started_ = true;
}

void ZORFirstPersonController::Update() {
    if (!started_ || !m_Camera) return;
    if (!AIEnabled) {
        RotateView();
        // The request is held until a grounded physics step uses it up, because a drawn frame may
        // pass without any physics step. One made in the air waits for the landing.
        if (!m_Jump) {
            m_Jump = ZORCrossPlatformInputManager::GetButtonUp("Jump") || Input::GetKeyDown(JumpKey());
        }
    }
    const bool grounded = m_CharacterController->isGrounded();
    // A landing is the change from airborne in the previous frame to grounded in this one.
    if (!m_PreviouslyGrounded && grounded) {
        StartRoutine("DoBobCycle", m_JumpBob.DoBobCycle());
        PlayLandingSound();
        m_MoveDir.y = 0.0f;
        m_Jumping = false;
    }
    // Walking off an edge drops the downward speed that held the player to the ground, so the fall
    // starts from zero. A jump is excluded, as it must keep its upward speed.
    if (!grounded && !m_Jumping && m_PreviouslyGrounded) m_MoveDir.y = 0.0f;
    m_PreviouslyGrounded = grounded;
}

void ZORFirstPersonController::FixedUpdate() {
    if (!started_ || !m_Camera || !m_CharacterController) return;
    const float step = Time::fixedDeltaTime();
    float speed = 0.0f;
    GetInput(speed);
    const Vector3 desiredMove = DesiredMove();
    // Only x and z are replaced; y carries over from step to step, which lets gravity build up
    // during a fall.
    m_MoveDir.x = desiredMove.x * speed;
    m_MoveDir.z = desiredMove.z * speed;

    if (m_CharacterController->isGrounded()) {
        // A steady downward speed keeps contact with the ground, for instance when walking
        // downhill; a jump overrides it.
        m_MoveDir.y = -m_StickToGroundForce;
        if (m_Jump) {
            m_MoveDir.y = m_JumpSpeed;
            PlayJumpSound();
            m_Jump = false;
            m_Jumping = true;
        }
    } else {
        m_MoveDir += Physics::gravity() * m_GravityMultiplier * step;
    }
    m_CollisionFlags = static_cast<int>(m_CharacterController->Move(m_MoveDir * step));
    // These three read the velocity, contacts and grounded state that the move has just produced,
    // so they must follow it.
    PushTouchedBodies();
    ProgressStepCycle(speed);
    UpdateCameraPosition(speed);
}

bool ZORFirstPersonController::IsGrounded() const {
    return m_CharacterController && m_CharacterController->isGrounded();
}

// Takes the present rotations of body and camera as the new starting point for looking around.
void ZORFirstPersonController::RestartRotations() {
    if (m_Camera) m_MouseLook.Init(transform(), m_Camera->transform());
}

void ZORFirstPersonController::RotateView() {
    m_MouseLook.LookRotation(transform(), m_Camera->transform(), XSENSITIBITY, YSENSITIBITY,
                             enableGyroscopeToMoveCamera, enableManualJoystickToMoveCamera);
}

void ZORFirstPersonController::GetInput(float& speed) {
    Vector2 axes(ZORCrossPlatformInputManager::GetAxis("Horizontal"),
                 ZORCrossPlatformInputManager::GetAxis("Vertical"));
    // A live joystick replaces the axes even when it is at rest, and AI control then clears either
    // source.
    if (ZORNewJoystick* joystick = ZORNewJoystick::Singleton.get()) axes = joystick->JoystickInput;
    if (AIEnabled) axes = Vector2::zero;

    const bool wasWalking = m_IsWalking;
    m_IsWalking = !Input::GetKey(RunKey());
    speed = m_IsWalking ? m_WalkSpeed : m_RunSpeed;
    m_Input = axes;
    // A diagonal of (1, 1) has length 1.41 and becomes about (0.71, 0.71); shorter input keeps its
    // length.
    if (m_Input.sqrMagnitude() > 1.0f) m_Input = m_Input.normalized();

    if (m_IsWalking != wasWalking && m_UseFovKick &&
        m_CharacterController->velocity().sqrMagnitude() > 0.0f) {
        // A kick still under way is stopped first, or two routines would write the same field of
        // view. The new one continues from the current view.
        StopAllRoutines();
        StartRoutine(m_IsWalking ? "FOVKickDown" : "FOVKickUp",
                     m_IsWalking ? m_FovKick.FOVKickDown() : m_FovKick.FOVKickUp());
    }
}

// Returns a unit direction, or zero without input, so a half-pushed stick still moves at full
// speed. Automatic movement ignores sideways input for the direction but still reports it in
// movementVector.
Vector3 ZORFirstPersonController::DesiredMove() {
    Vector3 desiredMove = transform()->forward() * m_Input.y + transform()->right() * m_Input.x;
    movementVector = m_Input;
    if (automaticForwardMovement) {
        desiredMove = transform()->forward();
        movementVector.y = kAutomaticForwardInput;
    }
    // Moves follow the ground under the feet, so slopes are walked along rather than into.
    RaycastHit hit;
    const float radius = m_CharacterController->radius;
    if (Physics::SphereCast(transform()->position(), radius, Vector3::down, hit,
                            m_CharacterController->height / 2.0f, Physics::kAllLayers,
                            QueryTriggerInteraction::Ignore)) {
        desiredMove = Vector3::ProjectOnPlane(desiredMove, hit.normal);
    }
    return desiredMove.normalized();
}

void ZORFirstPersonController::ProgressStepCycle(float speed) {
    const Vector3 velocity = m_CharacterController->velocity();
    // The cycle stands still unless the body moves and there is input, so being carried along
    // makes no footsteps.
    if (velocity.sqrMagnitude() > 0.0f && (m_Input.x != 0.0f || m_Input.y != 0.0f)) {
        m_StepCycle += StepSpeed(speed) * Time::fixedDeltaTime();
    }
    if (!(m_StepCycle > m_NextStep)) return;
    m_NextStep = m_StepCycle + m_StepInterval;
    PlayFootStepAudio();
}

void ZORFirstPersonController::UpdateCameraPosition(float speed) {
    if (!m_UseHeadBob) return;
    Transform* camera = m_Camera->transform();
    Vector3 position;
    if (m_CharacterController->velocity().magnitude() > 0.0f && m_CharacterController->isGrounded()) {
        position = m_HeadBob.DoHeadBob(StepSpeed(speed));
        position.y -= m_JumpBob.Offset();
    } else {
        // When standing or airborne, x and z stay where the last bob left them, and only the
        // height returns to rest, less the jump bob.
        position = camera->localPosition();
        position.y = m_OriginalCameraPosition.y - m_JumpBob.Offset();
    }
    camera->SetLocalPosition(position);
}

// Adds the real speed to the nominal one, the latter scaled when running: 10 and 10 with a factor
// of 0.7 give 17, while walking at 5 and 5 gives 10.
float ZORFirstPersonController::StepSpeed(float speed) const {
    return m_CharacterController->velocity().magnitude() + speed * (m_IsWalking ? 1.0f : m_RunstepLenghten);
}

void ZORFirstPersonController::PlayLandingSound() {
    // Set before the audio test, so the step timing is the same without an audio source.
    m_NextStep = m_StepCycle + kLandingStepDelay;
    if (!m_AudioSource) return;
    m_AudioSource->clip = m_LandSound;
    m_AudioSource->Play();
}

void ZORFirstPersonController::PlayJumpSound() {
    if (!m_AudioSource) return;
    m_AudioSource->clip = m_JumpSound;
    m_AudioSource->Play();
}

void ZORFirstPersonController::PlayFootStepAudio() {
    if (!m_CharacterController->isGrounded() || !m_AudioSource) return;
    const int clips = static_cast<int>(m_FootstepSounds.size());
    if (clips == 0) return;
    // The clip just played waits in the first place, so the next step picks another one; a single
    // clip simply repeats.
    const int pick = clips == 1 ? 0 : Random::Range(1, clips);
    if (AudioClip* clip = m_FootstepSounds[pick].get()) m_AudioSource->PlayOneShot(clip);
    // With clips A, B, C and a pick of 2 the order becomes C, B, A, and C cannot be picked next
    // time.
    std::swap(m_FootstepSounds[pick], m_FootstepSounds[0]);
}

void ZORFirstPersonController::PushTouchedBodies() {
    // Standing on a body only is not pushing it.
    if (static_cast<CollisionFlags>(m_CollisionFlags) == CollisionFlags::Below) return;
    const Vector3 push = m_CharacterController->velocity() * kPushShare;
    for (const ControllerColliderHit& hit : m_CharacterController->hits()) {
        // Contacts without a rigidbody, such as plain walls, and kinematic bodies, which forces do
        // not move, are passed over.
        if (hit.rigidbody == nullptr || hit.rigidbody->isKinematic) continue;
        hit.rigidbody->AddForceAtPosition(push, hit.point, ForceMode::Impulse);
    }
}

// A live key manager takes precedence over the component's own key. It is asked on each call, so a
// changed binding applies at once.
KeyCode ZORFirstPersonController::JumpKey() const {
    return KeyActionManager::Singleton ? KeyActionManager::Singleton->jumpKey : jumpKeyCode;
}

KeyCode ZORFirstPersonController::RunKey() const {
    return KeyActionManager::Singleton ? KeyActionManager::Singleton->runKey : runKeyCode;
}
