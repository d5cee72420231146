#include "game/weapons/AmmoPickup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"

REGISTER_COMPONENT(AmmoPickup, Behaviour) {
    FIELDS(myTransform, removeOnUse, pickupSound, fullSound, weaponNumber, ammoToAdd, objectPoolIndex,
           weaponObj, WeaponBehaviorComponent, PlayerWeaponsComponent, ammoPickupReticle);
}
