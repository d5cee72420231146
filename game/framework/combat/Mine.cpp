/*
 * Funnels bullets, collisions and neighbouring blasts into Explode, which works only while
 * isWorking holds and the countdown has reached zero. Update runs that countdown and keeps a spent
 * mine parked.
 */
#include "game/framework/combat/Mine.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "game/framework/combat/ExplosiveProjectile.h"
#include "game/framework/combat/GenericPhyBullet.h"

REGISTER_COMPONENT(Mine, ExplosionableObject) {
    FIELDS(counterBetweenExplosions, isWorking, damageWhenExploding);
}

void Mine::Update() {
    if (!isWorking) combat::ExplosiveProjectile::Park(*this);
    counterBetweenExplosions = std::max(0.0f, counterBetweenExplosions - Time::deltaTime());
}

void Mine::OnTriggerEnter(Collider& other) {
    if (other.gameObject()->GetComponent<GenericPhyBullet>() != nullptr) Explode("OnTriggerEnter");
}

void Mine::OnCollisionEnterExtended(const Collision& /*col*/) {
    Explode("OnCollisionEnter");
}

void Mine::DoSomethingBecauseImNearToExplosion(std::string zone) {
    Explode(zone);
}

void Mine::Explode(const std::string& zone) {
    using combat::ExplosiveProjectile;
    if (!isWorking || counterBetweenExplosions > 0.0f) return;
    counterBetweenExplosions = ExplosiveProjectile::kExplosionLock;
    const Vector3 at = transform()->position();
    ExplosiveProjectile::Blast(*this, nullptr, damageWhenExploding, at, "Mine", "Explode in " + zone);
    // Cleared before the chain reaction: a neighbour set off by this mine may call back into
    // Explode, which must then find it spent instead of exploding again.
    isWorking = false;
    ExplosiveProjectile::SoundAndChainReaction(*this, at);
}
