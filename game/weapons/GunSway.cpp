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
    type.Field("FPSWalkerComponent", &GunSway::FPSWalkerComponent)
        .Field("IronsightsComponent", &GunSway::IronsightsComponent)
        .Field("HorizontalBob", &GunSway::HorizontalBob)
        .Field("FPSPlayerComponent", &GunSway::FPSPlayerComponent)
        .Field("InputComponent", &GunSway::InputComponent)
        .Field("CameraControlComponent", &GunSway::CameraControlComponent)
        .Field("WeaponBehaviorComponent", &GunSway::WeaponBehaviorComponent)
        .Field("cameraObj", &GunSway::cameraObj)
        .Field("playerObj", &GunSway::playerObj)
        .Field("myTransform", &GunSway::myTransform)
        .Field("dampSpeed", &GunSway::dampSpeed)
        .Field("swayAmount", &GunSway::swayAmount)
        .Field("walkBobYawAmount", &GunSway::walkBobYawAmount)
        .Field("walkBobRollAmount", &GunSway::walkBobRollAmount)
        .Field("sprintBobYawAmount", &GunSway::sprintBobYawAmount)
        .Field("sprintBobRollAmount", &GunSway::sprintBobRollAmount)
        .Field("dampVelocity1", &GunSway::dampVelocity1)
        .Field("dampVelocity2", &GunSway::dampVelocity2)
        .Field("zDampVel", &GunSway::zDampVel)
        .Field("targetRotation", &GunSway::targetRotation)
        .Field("targetRotation2", &GunSway::targetRotation2)
        .Field("tempEulerAngles", &GunSway::tempEulerAngles)
        .Field("localSide", &GunSway::localSide)
        .Field("localRaise", &GunSway::localRaise)
        .Field("swingAmt", &GunSway::swingAmt)
        .Field("swingSpeed", &GunSway::swingSpeed)
        .Field("zAxis1", &GunSway::zAxis1)
        .Field("zAxis2", &GunSway::zAxis2)
        .Field("gunBobRoll", &GunSway::gunBobRoll)
        .Field("gunBobYaw", &GunSway::gunBobYaw)
        .Field("swayVal", &GunSway::swayVal)
        .Field("dzAiming", &GunSway::dzAiming)
        .Field("zDamp", &GunSway::zDamp);
}
