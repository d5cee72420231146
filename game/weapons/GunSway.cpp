#include "game/weapons/GunSway.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/HorizontalBob.h"
#include "game/player/InputControl.h"
#include "game/weapons/Ironsights.h"
#include "game/weapons/WeaponBehavior.h"

REGISTER_COMPONENT(GunSway, Behaviour) {
    FIELDS(FPSWalkerComponent, IronsightsComponent, HorizontalBob, FPSPlayerComponent, InputComponent,
           CameraControlComponent, WeaponBehaviorComponent, cameraObj, playerObj, myTransform, dampSpeed,
           swayAmount, walkBobYawAmount, walkBobRollAmount, sprintBobYawAmount, sprintBobRollAmount,
           dampVelocity1, dampVelocity2, zDampVel, targetRotation, targetRotation2, tempEulerAngles,
           localSide, localRaise, swingAmt, swingSpeed, zAxis1, zAxis2, gunBobRoll, gunBobYaw, swayVal,
           dzAiming, zDamp);
}
