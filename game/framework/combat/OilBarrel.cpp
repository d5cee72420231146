/*
 * Takes a barrel from intact through burning to burnt out. GetShooted costs life and lights the
 * fire, Update drains life through Burn, and Burn calls Explode when none is left. While
 * counterBetweenExplosions is above zero the barrel can neither catch fire nor explode. Explode
 * clears isWorking and nothing here sets it again, so a barrel explodes once.
 */
#include "game/framework/combat/OilBarrel.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/framework/combat/ExplosiveProjectile.h"
#include "game/framework/combat/GenericPhyBullet.h"

REGISTER_COMPONENT(OilBarrel, ExplosionableObject) {
    FIELDS(fireParticle, fireParticleInstanciated, counterBetweenExplosions, isWorking, damageWhenExploding,
           life, lifeVariationSpeed, onFire);
}

void OilBarrel::StartExtended() {
    // The integer range leaves out its upper end, so the + 1 makes 14 possible.
    lifeVariationSpeed = static_cast<float>(Random::Range(kSlowestBurn, kFastestBurn + 1));
    // Without a template the barrel still burns and explodes, only with no flames.
    if (!fireParticle) {
        Debug::Log("NOTE -> no fireParticle defined for " + gameObject()->name());
        return;
    }
    ::Transform* container = particleContainer ? particleContainer->transform() : nullptr;
    GameObject* fire =
        ::Object::Instantiate(fireParticle.get(), transform()->position(), Quaternion::identity, container);
    fire->SetName(fireParticle->name());
    fire->SetActive(false);
    fireParticleInstanciated = fire;
}

void OilBarrel::Update() {
    if (!isWorking) Blacken();
    if (onFire) Burn();
    // The fire hangs under the particle container, not the barrel, so it has to be moved along by
    // hand.
    if (fireParticleInstanciated) fireParticleInstanciated->transform()->SetPosition(transform()->position());
    counterBetweenExplosions = std::max(0.0f, counterBetweenExplosions - Time::deltaTime());
}

void OilBarrel::OnTriggerEnter(Collider& other) {
    if (other.gameObject()->GetComponent<GenericPhyBullet>() != nullptr) GetShooted();
}

void OilBarrel::DoSomethingBecauseImNearToExplosion(std::string /*zone*/) {
    GetShooted();
}

void OilBarrel::GetShooted() {
    if (!isWorking) return;
    // Life is taken before the lock is checked, so early hits count and life can fall below zero;
    // such a barrel explodes in the first Update after it catches fire.
    life -= kLifePerHit;
    if (onFire || counterBetweenExplosions > 0.0f) return;
    onFire = true;
    ShowFire(true);
}

void OilBarrel::Explode() {
    using combat::ExplosiveProjectile;
    if (!isWorking || counterBetweenExplosions > 0.0f) return;
    counterBetweenExplosions = ExplosiveProjectile::kExplosionLock;
    const Vector3 at = transform()->position();
    ExplosiveProjectile::Blast(*this, nullptr, damageWhenExploding, at, "OilBarrel", "Explode in OilBarrel");
    // Cleared before the chain reaction, so a chain that comes back to this barrel ends at once in
    // GetShooted.
    isWorking = false;
    ExplosiveProjectile::SoundAndChainReaction(*this, at);
    // Replaces any velocity the blast gave the body. The direction is the barrel's own up, so a
    // tipped barrel flies sideways.
    if (auto* body = GetComponent<Rigidbody>()) body->SetVelocity(transform()->up() * kLaunchSpeed);
}

void OilBarrel::Burn() {
    // With 90 life left, the slowest rate of 5 burns for 18 seconds and the fastest of 14 for
    // about 6.4.
    life -= lifeVariationSpeed * Time::deltaTime();
    if (life > 0.0f) return;
    life = 0.0f;
    onFire = false;
    ShowFire(false);
    Explode();
}

void OilBarrel::ShowFire(bool shown) {
    if (fireParticleInstanciated) fireParticleInstanciated->SetActive(shown);
}

void OilBarrel::Blacken() {
    auto* renderer = GetComponentInChildren<Renderer>();
    if (renderer == nullptr) return;
    if (Material* material = renderer->material()) material->SetColor(Color::black);
}
