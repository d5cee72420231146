#include "game/framework/combat/ZORFirstPersonController.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"

REGISTER_COMPONENT(ZORFirstPersonController, Behaviour) {
    FIELDS(enableManualJoystickToMoveCamera, enableGyroscopeToMoveCamera, AIEnabled, automaticForwardMovement,
           m_Camera, jumpKeyCode, runKeyCode, m_UseFovKick, m_IsWalking, m_WalkSpeed, m_RunSpeed,
           m_RunstepLenghten, m_JumpSpeed, m_StickToGroundForce, m_GravityMultiplier, m_MouseLook, m_FovKick,
           m_UseHeadBob, m_HeadBob, m_JumpBob, m_StepInterval, m_FootstepSounds, m_JumpSound, m_LandSound,
           m_Jump, m_Input, m_MoveDir, m_CharacterController, m_CollisionFlags, m_PreviouslyGrounded,
           m_OriginalCameraPosition, m_StepCycle, m_NextStep, m_Jumping, m_AudioSource, movementVector);
}
