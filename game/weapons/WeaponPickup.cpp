#include "game/weapons/WeaponPickup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(WeaponPickup, Behaviour) {
    type.Field("myTransform", &WeaponPickup::myTransform)
        .Field("removeOnUse", &WeaponPickup::removeOnUse)
        .Field("pickupSound", &WeaponPickup::pickupSound)
        .Field("fullSound", &WeaponPickup::fullSound)
        .Field("weaponNumber", &WeaponPickup::weaponNumber)
        .Field("weaponObj", &WeaponPickup::weaponObj)
        .Field("weaponToDrop", &WeaponPickup::weaponToDrop)
        .Field("startTime", &WeaponPickup::startTime)
        .Field("weaponPickupReticle", &WeaponPickup::weaponPickupReticle);
}
