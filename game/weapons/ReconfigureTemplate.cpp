#include "game/weapons/ReconfigureTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/FPSPlayer.h"
#include "game/weapons/WeaponBehavior.h"

REGISTER_COMPONENT(ReconfigureTemplate, Behaviour) {
    FIELDS(TwoCameraSetup, MainCamera, WeaponCamera, WeaponObj, twoCamWeaponScale, oneCamWeaponScale,
           oneCamNearPlane, twoCamNearPlane, weaponCamNearPlane, shadeWeaponByRaycast, mainTwoCamMask,
           mainOneCamMask, FPSPlayerComponent, WeaponBehaviorComponents, TwoCamState, OneCamState);
}
