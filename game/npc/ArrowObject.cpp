#include "game/npc/ArrowObject.h"

#include "engine/core/TypeRegistry.h"
#include "game/player/FPSPlayer.h"
#include "game/weapons/AmmoPickup.h"

REGISTER_COMPONENT(ArrowObject, Behaviour) {
    type.Field("myRigidbody", &ArrowObject::myRigidbody)
        .Field("myMeshRenderer", &ArrowObject::myMeshRenderer)
        .Field("hit", &ArrowObject::hit)
        .Field("falling", &ArrowObject::falling)
        .Field("damage", &ArrowObject::damage)
        .Field("damageAdd", &ArrowObject::damageAdd)
        .Field("force", &ArrowObject::force)
        .Field("damageAddAmt", &ArrowObject::damageAddAmt)
        .Field("FPSPlayerComponent", &ArrowObject::FPSPlayerComponent)
        .Field("AmmoPickupComponent", &ArrowObject::AmmoPickupComponent)
        .Field("hitTime", &ArrowObject::hitTime)
        .Field("startTime", &ArrowObject::startTime)
        .Field("waitDuration", &ArrowObject::waitDuration)
        .Field("objectPoolIndex", &ArrowObject::objectPoolIndex)
        .Field("hitCol", &ArrowObject::hitCol)
        .Field("myBoxCol", &ArrowObject::myBoxCol)
        .Field("scale", &ArrowObject::scale)
        .Field("hitCheckDist", &ArrowObject::hitCheckDist)
        .Field("rayMask", &ArrowObject::rayMask)
        .Field("velFactor", &ArrowObject::velFactor)
        .Field("visibleDelay", &ArrowObject::visibleDelay);
}
