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
    FIELDS(FPSWalkerComponent, IronsightsComponent, CameraControlComponent, FootstepsComponent,
           WeaponPivotComponent, FPSPlayerComponent, playerObj, timer, timerRoll, bobbingSpeed, dampOrg,
           dampTo, bobbingAmount, rollingAmount, yawingAmount, pitchingAmount, midpoint, idleYBob,
           translateChange, translateChangeRoll, translateChangePitch, translateChangeYaw, waveslice,
           wavesliceRoll, dampVelocity, totalAxes, horizontal, vertical, inputSpeed, tempLocalEulerAngles,
           dampVelocity2);
}
