#include "game/weapons/AmmoPickup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"

REGISTER_COMPONENT(AmmoPickup, Behaviour) {
    type.Field("myTransform", &AmmoPickup::myTransform)
        .Field("removeOnUse", &AmmoPickup::removeOnUse)
        .Field("pickupSound", &AmmoPickup::pickupSound)
        .Field("fullSound", &AmmoPickup::fullSound)
        .Field("weaponNumber", &AmmoPickup::weaponNumber)
        .Field("ammoToAdd", &AmmoPickup::ammoToAdd)
        .Field("objectPoolIndex", &AmmoPickup::objectPoolIndex)
        .Field("weaponObj", &AmmoPickup::weaponObj)
        .Field("WeaponBehaviorComponent", &AmmoPickup::WeaponBehaviorComponent)
        .Field("PlayerWeaponsComponent", &AmmoPickup::PlayerWeaponsComponent)
        .Field("ammoPickupReticle", &AmmoPickup::ammoPickupReticle);
}
