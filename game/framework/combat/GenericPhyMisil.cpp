/*
 * Flies a missile through the same shared ExplosiveProjectile steps as the grenade, with its own
 * speed and name. It adds one thing: after the updates of a frame, a working missile turns its
 * nose along its velocity.
 */
#include "game/framework/combat/GenericPhyMisil.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "game/framework/combat/ExplosiveProjectile.h"
#include "game/framework/combat/GenericWeapon.h"
#include "game/framework/combat/MainCharacter.h"

REGISTER_COMPONENT(GenericPhyMisil, ExplosionableObject) {
    FIELDS(counterBetweenExplosions, counterBeforeBeDestroyed, isWorking, damageWhenExploding, lastShooter,
           linkedWeapon);
}

void GenericPhyMisil::Update() {
    combat::ExplosiveProjectile::UpdateFlight(*this);
}

void GenericPhyMisil::LateUpdate() {
    if (!isWorking) return;
    auto* body = GetComponent<Rigidbody>();
    // A zero velocity has no direction to face, so a stopped missile keeps its last heading.
    if (body != nullptr && body->velocity().sqrMagnitude() > 0.0f) transform()->SetForward(body->velocity());
}

void GenericPhyMisil::OnCollisionEnterExtended(const Collision& col) {
    combat::ExplosiveProjectile::Collide(*this, col, "GenericPhyMisil");
}

void GenericPhyMisil::ThrowMisil(::MainCharacter* shooter, ::GenericWeapon* weapon) {
    combat::ExplosiveProjectile::Launch(*this, shooter, weapon, kSpeed);
}
