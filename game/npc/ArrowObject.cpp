#include "game/npc/ArrowObject.h"

#include "engine/core/TypeRegistry.h"
#include "game/player/FPSPlayer.h"
#include "game/weapons/AmmoPickup.h"

REGISTER_COMPONENT(ArrowObject, Behaviour) {
    FIELDS(myRigidbody, myMeshRenderer, hit, falling, damage, damageAdd, force, damageAddAmt,
           FPSPlayerComponent, AmmoPickupComponent, hitTime, startTime, waitDuration, objectPoolIndex, hitCol,
           myBoxCol, scale, hitCheckDist, rayMask, velFactor, visibleDelay);
}
