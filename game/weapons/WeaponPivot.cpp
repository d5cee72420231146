#include "game/weapons/WeaponPivot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/InputControl.h"
#include "game/player/SmoothMouseLook.h"
#include "game/weapons/GunSway.h"
#include "game/weapons/Ironsights.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"

REGISTER_COMPONENT(WeaponPivot, Behaviour) {
    FIELDS(GunSwayComponent, SmoothMouseLookComponent, FPSPlayerComponent, FPSWalkerComponent, InputComponent,
           PlayerWeaponsComponent, IronsightsComponent, WeaponBehaviorComponent, PivotAnimComponent,
           myTransform, childTransform, pivot, playerObj, noDeadzoneAiming, deadzoneLooking, deadzoneZooming,
           swayLeadingMode, wasDeadzoneZooming, swayLeadingFollowCrosshair, verticalSpeed, horizontalSpeed,
           swayAmount, neutralSpeed, maxFreeAimFOV, angleDiff, cameraParentYaw, rotateAmtNeutral,
           mouseOffsetTarg, velocity2, velocity3, x, y, sumX, sumY, init, dzSprintState, dzProneState,
           dzClimbState, dzAimState, dzZoomState, swayAmt, inputSmoothDampVel, leadRoll, leadPitch);
}

// minimal until weapon handling lands
void WeaponPivot::ToggleDeadzoneZooming() {
    deadzoneZooming = !deadzoneZooming;
    wasDeadzoneZooming = deadzoneZooming;
    if (deadzoneZooming) deadzoneLooking = false;
}
