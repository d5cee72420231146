#include "game/npc/ArrowObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/FPSPlayer.h"
#include "game/weapons/AmmoPickup.h"

REGISTER_COMPONENT(ArrowObject, Behaviour) {
    FIELDS(myRigidbody, myMeshRenderer, hit, falling, damage, damageAdd, force, damageAddAmt,
           FPSPlayerComponent, AmmoPickupComponent, hitTime, startTime, waitDuration, objectPoolIndex, hitCol,
           myBoxCol, scale, hitCheckDist, rayMask, velFactor, visibleDelay);
}

// minimal until projectiles land: a fresh flight, with the body found on the projectile itself.
void ArrowObject::InitializeProjectile() {
    hit = false;
    falling = false;
    startTime = Time::time();
    if (!myRigidbody) myRigidbody = gameObject()->GetComponent<Rigidbody>();
}
