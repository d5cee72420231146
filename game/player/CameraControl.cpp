#include "game/player/CameraControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/InputControl.h"
#include "game/player/SmoothMouseLook.h"
#include "game/player/VisibleBody.h"
#include "game/player/WorldRecenter.h"
#include "game/weapons/GunSway.h"
#include "game/weapons/Ironsights.h"
#include "game/weapons/PlayerWeapons.h"

REGISTER_COMPONENT(CameraControl, Behaviour) {
    FIELDS(gun, playerObj, weaponObj, myTransform, FPSWalkerComponent, IronsightsComponent,
           MouseLookComponent, WorldRecenterComponent, VisibleBodyComponent, FPSPlayerComponent,
           InputComponent, GunSwayComponent, AnimationComponent, CameraYawAmt, CameraPitchAmt, CameraRollAmt,
           bobAngles, tempCamAngles, returnSpeedAmt, landState, landStartTime, landElapsedTime, landTime,
           landAmt, landValue, gunDown, dampOriginX, dampOriginY, allowThirdPerson, dampVel, camSmoothSpeed,
           lerpSpeedAmt, playerObjTransform, mainCameraTransform, movingTime, targetPos, targetPos2, camPos,
           tempLerpPos, rollAmt, lookRollAmt, horizontalRotateSpeed, verticalRotateSpeed, offset, offsetAmt,
           minZoom, maxZoom, vertical, horizontal, verticalMin, verticalMax, angleState, tpState,
           thirdPersonActive, tpPressTime, tpPressState, rotating, idleRotating, rotated, zoomDistance,
           sphereSizeTpCol, rayTestPadding, targetDistance, clipMask, smoothedDistance, currentDistance,
           distanceVelocity, direction, camRotation, tpSwitching, fpZoomHeadHeight, tpModeSwitchZoomDist,
           PlayerWeaponsComponent, delayon, viewUnderwater);
}
