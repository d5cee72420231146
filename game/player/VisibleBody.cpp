#include "game/player/VisibleBody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/InputControl.h"
#include "game/player/SmoothMouseLook.h"
#include "game/weapons/GunSway.h"

REGISTER_COMPONENT(VisibleBody, Behaviour) {
    FIELDS(playerObj, playerTransform, weaponObj, InputComponent, walkerComponent, FPSPlayerComponent,
           GunSwayComponent, SmoothMouseLookComponent, CameraControlComponent, objectWithAnims,
           AnimationComponent, AnimationComponentShadow, myTransform, modelStandScale, modelCrouchScale,
           modelScaleAmt, tpMeshScale, myScale, modelPitch, modelPitchRun, modelPitchAmt, modelForward,
           modelForwardCrouch, modelForwardSwimming, modelForwardAmt, modelRightAmt, modelRightMod, idleRight,
           crouchRight, modelUpFP, modelUp, modelUpCrouchFP, modelUpCrouch, modelUpRun, modelUpAmt,
           verticalPos, tempPosX, tempPosZ, walkAnimSpeed, crouchWalkAnimSpeed, sprintAnimSpeed, speedMax,
           speedAmt, strafeAngle, rotAngleAmt, jumpAngle, crouchAngle, idleAngle, smoothedTurnAmt,
           tempBodyAngles, tempBodyPosition, tempSmoothedPos, dampvel, slerpSpeed, slerpSpeedAmt,
           camModeSwitchedTime, smoothTime, speedUpTime, shadowSkinnedMesh, fpSkinnedMesh, weaponMesh,
           accMesh, tpMeshPos, fpShadowMeshPos, muzzleflashthird, meshState1, meshState2);
}
