#include "game/framework/combat/ZORFirstPersonController.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"

REGISTER_COMPONENT(ZORFirstPersonController, Behaviour) {
    type.Field("enableManualJoystickToMoveCamera",
               &ZORFirstPersonController::enableManualJoystickToMoveCamera)
        .Field("enableGyroscopeToMoveCamera", &ZORFirstPersonController::enableGyroscopeToMoveCamera)
        .Field("AIEnabled", &ZORFirstPersonController::AIEnabled)
        .Field("automaticForwardMovement", &ZORFirstPersonController::automaticForwardMovement)
        .Field("m_Camera", &ZORFirstPersonController::m_Camera)
        .Field("jumpKeyCode", &ZORFirstPersonController::jumpKeyCode)
        .Field("runKeyCode", &ZORFirstPersonController::runKeyCode)
        .Field("m_UseFovKick", &ZORFirstPersonController::m_UseFovKick)
        .Field("m_IsWalking", &ZORFirstPersonController::m_IsWalking)
        .Field("m_WalkSpeed", &ZORFirstPersonController::m_WalkSpeed)
        .Field("m_RunSpeed", &ZORFirstPersonController::m_RunSpeed)
        .Field("m_RunstepLenghten", &ZORFirstPersonController::m_RunstepLenghten)
        .Field("m_JumpSpeed", &ZORFirstPersonController::m_JumpSpeed)
        .Field("m_StickToGroundForce", &ZORFirstPersonController::m_StickToGroundForce)
        .Field("m_GravityMultiplier", &ZORFirstPersonController::m_GravityMultiplier)
        .Field("m_MouseLook", &ZORFirstPersonController::m_MouseLook)
        .Field("m_FovKick", &ZORFirstPersonController::m_FovKick)
        .Field("m_UseHeadBob", &ZORFirstPersonController::m_UseHeadBob)
        .Field("m_HeadBob", &ZORFirstPersonController::m_HeadBob)
        .Field("m_JumpBob", &ZORFirstPersonController::m_JumpBob)
        .Field("m_StepInterval", &ZORFirstPersonController::m_StepInterval)
        .Field("m_FootstepSounds", &ZORFirstPersonController::m_FootstepSounds)
        .Field("m_JumpSound", &ZORFirstPersonController::m_JumpSound)
        .Field("m_LandSound", &ZORFirstPersonController::m_LandSound)
        .Field("m_Jump", &ZORFirstPersonController::m_Jump)
        .Field("m_Input", &ZORFirstPersonController::m_Input)
        .Field("m_MoveDir", &ZORFirstPersonController::m_MoveDir)
        .Field("m_CharacterController", &ZORFirstPersonController::m_CharacterController)
        .Field("m_CollisionFlags", &ZORFirstPersonController::m_CollisionFlags)
        .Field("m_PreviouslyGrounded", &ZORFirstPersonController::m_PreviouslyGrounded)
        .Field("m_OriginalCameraPosition", &ZORFirstPersonController::m_OriginalCameraPosition)
        .Field("m_StepCycle", &ZORFirstPersonController::m_StepCycle)
        .Field("m_NextStep", &ZORFirstPersonController::m_NextStep)
        .Field("m_Jumping", &ZORFirstPersonController::m_Jumping)
        .Field("m_AudioSource", &ZORFirstPersonController::m_AudioSource)
        .Field("movementVector", &ZORFirstPersonController::movementVector);
}
