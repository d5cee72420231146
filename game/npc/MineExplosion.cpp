#include "game/npc/MineExplosion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/weapons/WeaponEffects.h"

REGISTER_COMPONENT(MineExplosion, Behaviour) {
    FIELDS(WeaponEffectsComponent, explosionDamage, damageDelay, blastForce, explosionFX, beepFx, radius,
           isRadiusCollider, blastMask, initPosMask, myTransform, audioPlayed, triggered, detonated);
}

// minimal until the explosives land
void MineExplosion::ApplyDamage(float /*damage*/) {
    if (isRadiusCollider || detonated) return;
    detonated = true;
    if (!WeaponEffectsComponent) WeaponEffectsComponent = Object::FindObjectOfType<WeaponEffects>();
    if (WeaponEffectsComponent) WeaponEffectsComponent->ExplosionEffect(transform()->position());
    gameObject()->SetActive(false);
}
// end minimal until the explosives land
