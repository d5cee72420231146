#include "game/weapons/WeaponPickup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(WeaponPickup, Behaviour) {
    FIELDS(myTransform, removeOnUse, pickupSound, fullSound, weaponNumber, weaponObj, weaponToDrop, startTime,
           weaponPickupReticle);
}
