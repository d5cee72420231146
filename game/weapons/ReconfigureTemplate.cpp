#include "game/weapons/ReconfigureTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/FPSPlayer.h"
#include "game/weapons/WeaponBehavior.h"

REGISTER_COMPONENT(ReconfigureTemplate, Behaviour) {
    type.Field("TwoCameraSetup", &ReconfigureTemplate::TwoCameraSetup)
        .Field("MainCamera", &ReconfigureTemplate::MainCamera)
        .Field("WeaponCamera", &ReconfigureTemplate::WeaponCamera)
        .Field("WeaponObj", &ReconfigureTemplate::WeaponObj)
        .Field("twoCamWeaponScale", &ReconfigureTemplate::twoCamWeaponScale)
        .Field("oneCamWeaponScale", &ReconfigureTemplate::oneCamWeaponScale)
        .Field("oneCamNearPlane", &ReconfigureTemplate::oneCamNearPlane)
        .Field("twoCamNearPlane", &ReconfigureTemplate::twoCamNearPlane)
        .Field("weaponCamNearPlane", &ReconfigureTemplate::weaponCamNearPlane)
        .Field("shadeWeaponByRaycast", &ReconfigureTemplate::shadeWeaponByRaycast)
        .Field("mainTwoCamMask", &ReconfigureTemplate::mainTwoCamMask)
        .Field("mainOneCamMask", &ReconfigureTemplate::mainOneCamMask)
        .Field("FPSPlayerComponent", &ReconfigureTemplate::FPSPlayerComponent)
        .Field("WeaponBehaviorComponents", &ReconfigureTemplate::WeaponBehaviorComponents)
        .Field("TwoCamState", &ReconfigureTemplate::TwoCamState)
        .Field("OneCamState", &ReconfigureTemplate::OneCamState);
}
