/*
 * Hands the grenade's frame update, collisions and launch to the shared ExplosiveProjectile
 * functions, which receive the grenade itself and so work on its own fields. Only the launch speed
 * and the name passed along with a collision are chosen here.
 */
#include "game/framework/combat/GenericPhyGrenade.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/combat/ExplosiveProjectile.h"
#include "game/framework/combat/GenericWeapon.h"
#include "game/framework/combat/MainCharacter.h"

REGISTER_COMPONENT(GenericPhyGrenade, ExplosionableObject) {
    FIELDS(counterBetweenExplosions, counterBeforeBeDestroyed, isWorking, damageWhenExploding, lastShooter,
           linkedWeapon);
}

void GenericPhyGrenade::Update() {
    combat::ExplosiveProjectile::UpdateFlight(*this);
}

void GenericPhyGrenade::OnCollisionEnterExtended(const Collision& col) {
    combat::ExplosiveProjectile::Collide(*this, col, "GenericPhyGrenade");
}

void GenericPhyGrenade::LaunchGrenade(::MainCharacter* shooter, ::GenericWeapon* weapon) {
    combat::ExplosiveProjectile::Launch(*this, shooter, weapon, kSpeed);
}
