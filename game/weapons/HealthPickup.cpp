#include "game/weapons/HealthPickup.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(HealthPickup, Behaviour) {
    FIELDS(myTransform, removeOnUse, pickupSound, fullSound, healthToAdd, FPSPlayerComponent,
           healthPickupReticle);
}
