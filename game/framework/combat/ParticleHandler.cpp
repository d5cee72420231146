/*
 * Turns hits into short-lived spark or blood effects. AddParticle chooses by the collider's
 * particle type, NewSpark and NewBlood do nothing without their template, and SpawnEffect places a
 * copy and schedules its removal. Awake makes the container the copies go under; without one they
 * are spawned with no parent.
 */
#include "game/framework/combat/ParticleHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/physics/RaycastHit.h"
#include "game/framework/combat/DecalAndParticleType.h"

REGISTER_COMPONENT(ParticleHandler, Behaviour) {
    FIELDS(sparkParticle, bloodParticle, particleContainer);
}

namespace {

constexpr const char* kContainerName = "_PARTICLES";
constexpr float kEffectLifetime = 0.5f;
// Sparks scatter around the hit point by up to this much on each axis.
constexpr float kSparkScatter = 0.15f;

}  // namespace

void ParticleHandler::Awake() {
    Singleton = this;
    particleContainer = GameObject::Create(kContainerName);
}

void ParticleHandler::AddParticle(const RaycastHit& hit) {
    if (hit.collider == nullptr) return;
    // There is no default branch, so a type without a case spawns nothing.
    switch (DecalAndParticleType::GetParticleType(hit.collider)) {
        case DecalAndParticleType::ParticleType::blood:
            NewBlood(hit.point, hit.normal);
            break;
        case DecalAndParticleType::ParticleType::metal:
            NewSpark(hit.point, hit.normal);
            break;
        case DecalAndParticleType::ParticleType::noParticle:
        case DecalAndParticleType::ParticleType::wood:
        case DecalAndParticleType::ParticleType::ground:
            break;
    }
}

void ParticleHandler::NewSpark(const Vector3& hitPoint, const Vector3& hitNormal) {
    if (!sparkParticle) return;
    // Drawn in separate statements because C++ leaves the order of evaluating arguments open; this
    // keeps x, y and z in a fixed order for a given seed.
    const float rx = Random::Range(-1.0f, 1.0f);
    const float ry = Random::Range(-1.0f, 1.0f);
    const float rz = Random::Range(-1.0f, 1.0f);
    SpawnEffect(sparkParticle.get(), hitPoint + Vector3(rx, ry, rz) * kSparkScatter, hitNormal);
}

void ParticleHandler::NewBlood(const Vector3& hitPoint, const Vector3& hitNormal) {
    if (!bloodParticle) return;
    SpawnEffect(bloodParticle.get(), hitPoint, hitNormal);
}

void ParticleHandler::SpawnEffect(const GameObject* effect, const Vector3& at, const Vector3& hitNormal) {
    Transform* container = particleContainer ? particleContainer->transform() : nullptr;
    // Turns the effect's up axis onto the surface normal: no turn on a level floor, 90 degrees on
    // an upright wall.
    GameObject* copy =
        Object::Instantiate(effect, at, Quaternion::FromToRotation(Vector3::up, hitNormal), container);
    // The copy goes after half a second, even if its effect would run longer.
    Object::Destroy(copy, kEffectLifetime);
}
