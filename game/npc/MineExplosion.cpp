#include "game/npc/MineExplosion.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/weapons/WeaponEffects.h"

REGISTER_COMPONENT(MineExplosion, Behaviour) {
    FIELDS(WeaponEffectsComponent, explosionDamage, damageDelay, blastForce, explosionFX, beepFx, radius,
           isRadiusCollider, blastMask, initPosMask, myTransform, audioPlayed, triggered, detonated);
}
