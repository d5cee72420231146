#include "game/npc/ExplosiveObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/cars/VCXEnterExitCar.h"
#include "game/cars/VCXMobileButtons.h"
#include "game/player/FPSPlayer.h"
#include "game/weapons/WeaponEffects.h"

REGISTER_COMPONENT(ExplosiveObject, Behaviour) {
    FIELDS(hitPoints, initialhitpoints, explosionDamage, damageDelay, blastForce, radius, blastMask,
           obstructionMask, explosionDamageAmt, hitCollider, hitRigidbody, detonated, audioPlayed,
           objectPoolIndex, myTransform, aSource, playerObj, fps, playerTransform, cameraobj, cameraTransform,
           cameracamera, WeaponEffectsComponent, detonatecar, explosiveon, incar, nowactive, die, respawn,
           enter, mobile, rocket, rocketon, truckobjective, vip, airplane, vanhostages, flatbedgold,
           enterfinalgold, enterfinalrescue, lifebarobj, lifebar, lifebarturn, life, heightbar, objective,
           objred, objredtransform, obtrans, targetDistance100, changedistante, mydistante, deadobj, change,
           objectiveimage, objectiveimage500, objectiveimage1000);
}

// minimal until the explosives land
namespace {

constexpr float kTargetRemovalDelay = 1.0f;

Routine DeactivateAfter(GameObject* target, float seconds) {
    Ref<GameObject> keep(target);
    co_await WaitForSeconds(seconds);
    if (keep) keep->SetActive(false);
}

}  // namespace

void ExplosiveObject::ApplyDamage(float damage) {
    hitPoints -= damage;
    if (hitPoints <= 0.0f && !detonated && !detonatecar && !truckobjective && !airplane) {
        detonated = true;
        StartRoutine("Detonate", Detonate());
    }
}

Routine ExplosiveObject::Detonate() {
    co_await WaitForSeconds(damageDelay);
    if (!WeaponEffectsComponent) WeaponEffectsComponent = Object::FindObjectOfType<WeaponEffects>();
    if (WeaponEffectsComponent) WeaponEffectsComponent->ExplosionEffect(transform()->position());
    if (auto* mesh = GetComponent<MeshRenderer>()) mesh->SetEnabled(false);
    for (Collider* c : GetComponents<Collider>()) c->SetEnabled(false);
}

void ExplosiveObject::revivetruck() {
    deadobj = true;
    if (objred) objred->SetActive(false);
    StartRoutine(DeactivateAfter(gameObject(), kTargetRemovalDelay));
}

void ExplosiveObject::revivevip() {
    deadobj = true;
    if (objred) objred->SetActive(false);
    StartRoutine(DeactivateAfter(gameObject(), kTargetRemovalDelay));
}
// end minimal until the explosives land
