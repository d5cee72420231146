#include "game/weapons/HealthPickup.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(HealthPickup, Behaviour) {
    type.Field("myTransform", &HealthPickup::myTransform)
        .Field("removeOnUse", &HealthPickup::removeOnUse)
        .Field("pickupSound", &HealthPickup::pickupSound)
        .Field("fullSound", &HealthPickup::fullSound)
        .Field("healthToAdd", &HealthPickup::healthToAdd)
        .Field("FPSPlayerComponent", &HealthPickup::FPSPlayerComponent)
        .Field("healthPickupReticle", &HealthPickup::healthPickupReticle);
}
