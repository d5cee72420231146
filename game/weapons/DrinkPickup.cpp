#include "game/weapons/DrinkPickup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(DrinkPickup, Behaviour) {
    type.Field("myTransform", &DrinkPickup::myTransform)
        .Field("removeOnUse", &DrinkPickup::removeOnUse)
        .Field("pickupSound", &DrinkPickup::pickupSound)
        .Field("fullSound", &DrinkPickup::fullSound)
        .Field("thirstToRemove", &DrinkPickup::thirstToRemove)
        .Field("healthToRestore", &DrinkPickup::healthToRestore)
        .Field("playerObj", &DrinkPickup::playerObj)
        .Field("FPSPlayerComponent", &DrinkPickup::FPSPlayerComponent);
}
