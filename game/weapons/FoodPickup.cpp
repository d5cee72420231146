#include "game/weapons/FoodPickup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(FoodPickup, Behaviour) {
    type.Field("myTransform", &FoodPickup::myTransform)
        .Field("removeOnUse", &FoodPickup::removeOnUse)
        .Field("pickupSound", &FoodPickup::pickupSound)
        .Field("fullSound", &FoodPickup::fullSound)
        .Field("hungerToRemove", &FoodPickup::hungerToRemove)
        .Field("healthToRestore", &FoodPickup::healthToRestore)
        .Field("playerObj", &FoodPickup::playerObj)
        .Field("FPSPlayerComponent", &FoodPickup::FPSPlayerComponent);
}
