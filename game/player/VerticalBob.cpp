#include "game/player/VerticalBob.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/Footsteps.h"
#include "game/weapons/Ironsights.h"
#include "game/weapons/WeaponPivot.h"

REGISTER_COMPONENT(VerticalBob, Behaviour) {
    type.Field("FPSWalkerComponent", &VerticalBob::FPSWalkerComponent)
        .Field("IronsightsComponent", &VerticalBob::IronsightsComponent)
        .Field("CameraControlComponent", &VerticalBob::CameraControlComponent)
        .Field("FootstepsComponent", &VerticalBob::FootstepsComponent)
        .Field("WeaponPivotComponent", &VerticalBob::WeaponPivotComponent)
        .Field("FPSPlayerComponent", &VerticalBob::FPSPlayerComponent)
        .Field("playerObj", &VerticalBob::playerObj)
        .Field("timer", &VerticalBob::timer)
        .Field("timerRoll", &VerticalBob::timerRoll)
        .Field("bobbingSpeed", &VerticalBob::bobbingSpeed)
        .Field("dampOrg", &VerticalBob::dampOrg)
        .Field("dampTo", &VerticalBob::dampTo)
        .Field("bobbingAmount", &VerticalBob::bobbingAmount)
        .Field("rollingAmount", &VerticalBob::rollingAmount)
        .Field("yawingAmount", &VerticalBob::yawingAmount)
        .Field("pitchingAmount", &VerticalBob::pitchingAmount)
        .Field("midpoint", &VerticalBob::midpoint)
        .Field("idleYBob", &VerticalBob::idleYBob)
        .Field("translateChange", &VerticalBob::translateChange)
        .Field("translateChangeRoll", &VerticalBob::translateChangeRoll)
        .Field("translateChangePitch", &VerticalBob::translateChangePitch)
        .Field("translateChangeYaw", &VerticalBob::translateChangeYaw)
        .Field("waveslice", &VerticalBob::waveslice)
        .Field("wavesliceRoll", &VerticalBob::wavesliceRoll)
        .Field("dampVelocity", &VerticalBob::dampVelocity)
        .Field("totalAxes", &VerticalBob::totalAxes)
        .Field("horizontal", &VerticalBob::horizontal)
        .Field("vertical", &VerticalBob::vertical)
        .Field("inputSpeed", &VerticalBob::inputSpeed)
        .Field("tempLocalEulerAngles", &VerticalBob::tempLocalEulerAngles)
        .Field("dampVelocity2", &VerticalBob::dampVelocity2);
}
