#include "game/weapons/PlayerWeapons.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/InputControl.h"
#include "game/weapons/Ironsights.h"
#include "game/weapons/WeaponBehavior.h"

REGISTER_COMPONENT(PlayerWeapons, Behaviour) {
    FIELDS(playerObj, InputComponent, FPSWalkerComponent, FPSPlayerComponent, CurrentWeaponBehaviorComponent,
           IronsightsComponent, CameraControlComponent, projectile, projBody, throwgrenade, grenadecheck,
           grenadetouch, WeaponMeshAnimationComponent, WeaponObjAnimationComponent,
           CurWeaponObjAnimationComponent, CameraAnimationComponent, firstWeapon, maxWeapons, backupWeapon,
           grenadeWeapon, totalWeapons, currentWeapon, currentGrenade, weaponOrder, weaponBehaviors,
           grenadeOrder, ammoGuiObjInstance, myTransform, mainCamTransform, waterMuzzleFlashColor, switchTime,
           sprintSwitchTime, switching, displayingGrenade, grenDisplayTime, sprintSwitching, dropWeapon,
           changesnd, audioPaused, aSources, aSource, sunLightObj, prevWepToGrenIndex, pullGrenadeState,
           grenadeThrownState, offhandThrowActive, GrenadeWeaponBehaviorComponent, katana, m1911mesh, mp5mesh,
           m4mesh, ak47mesh, snipermesh, shotgunmesh, first);
}
