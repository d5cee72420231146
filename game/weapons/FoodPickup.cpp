#include "game/weapons/FoodPickup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(FoodPickup, Behaviour) {
    FIELDS(myTransform, removeOnUse, pickupSound, fullSound, hungerToRemove, healthToRestore, playerObj,
           FPSPlayerComponent);
}
