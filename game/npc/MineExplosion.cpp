#include "game/npc/MineExplosion.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/weapons/WeaponEffects.h"

REGISTER_COMPONENT(MineExplosion, Behaviour) {
    type.Field("WeaponEffectsComponent", &MineExplosion::WeaponEffectsComponent)
        .Field("explosionDamage", &MineExplosion::explosionDamage)
        .Field("damageDelay", &MineExplosion::damageDelay)
        .Field("blastForce", &MineExplosion::blastForce)
        .Field("explosionFX", &MineExplosion::explosionFX)
        .Field("beepFx", &MineExplosion::beepFx)
        .Field("radius", &MineExplosion::radius)
        .Field("isRadiusCollider", &MineExplosion::isRadiusCollider)
        .Field("blastMask", &MineExplosion::blastMask)
        .Field("initPosMask", &MineExplosion::initPosMask)
        .Field("myTransform", &MineExplosion::myTransform)
        .Field("audioPlayed", &MineExplosion::audioPlayed)
        .Field("triggered", &MineExplosion::triggered)
        .Field("detonated", &MineExplosion::detonated);
}
