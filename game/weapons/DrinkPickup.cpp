#include "game/weapons/DrinkPickup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(DrinkPickup, Behaviour) {
    FIELDS(myTransform, removeOnUse, pickupSound, fullSound, thirstToRemove, healthToRestore, playerObj,
           FPSPlayerComponent);
}
